// Clip and controller files: what a malformed one reports (file and field), property tracks on
// objects without a skeleton, and the single-clip player of cameras and boards.
#include "anim_support.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/controller.h"
#include "platform/animation/property_tracks.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"

using namespace animtest;

namespace {

// Writes small JSON clips and controllers, loads them, and checks either the DataError that comes
// back or what an object does while the clip plays. The fixture supplies one valid looping clip,
// Idle, whose curve Drive clashes on purpose with an int parameter in one controller row. The
// malformed-input tests walk a table and go on after a wrongly accepted row. The other tests step
// the world or advance a player by fixed amounts and compare the result with values worked out
// from the keys.
class AnimData : public AnimTest {
 protected:
  AnimData() {
    write("Clips/Idle", R"({"name":"Idle","length":1,"loop":true,
      "curves":{"Drive":[[0,0],[1,1]]}})");
  }
};

// The rows with a bad parameter type and a bad default also have an empty or absent layers list,
// yet the parameter is what gets reported: parameters are checked before layers.
TEST_F(AnimData, AMalformedControllerNamesItsFileAndField) {
  struct Case {
    const char* json;
    // Path of the offending value, with indices from 0. A fault of a whole element stops at that
    // element, as for the transition with neither a condition nor an exit time; text that breaks
    // off gives (file).
    const char* field;
  } cases[] = {
      {R"({"layers":[]})", "layers"},
      {R"({"parameters":[{"name":"A","type":"string"}],"layers":[]})", "parameters[0].type"},
      {R"({"parameters":[{"name":"A","type":"int","default":0.5}]})", "parameters[0].default"},
      {R"({"layers":[{"name":"B","states":[{"name":"S","clip":"Gone"}]}]})",
       "layers[0].states[0].clip"},
      {R"({"layers":[{"name":"B","states":[{"name":"S"}],"default":"T"}]})", "layers[0].default"},
      {R"({"layers":[{"name":"B","states":[{"name":"S"},{"name":"S"}]}]})",
       "layers[0].states[1].name"},
      {R"({"layers":[{"name":"B","states":[{"name":"S"}],
           "transitions":[{"from":"S","to":"X","hasExitTime":true}]}]})",
       "layers[0].transitions[0].to"},
      {R"({"layers":[{"name":"B","states":[{"name":"S"}],
           "transitions":[{"from":"Any State","to":"S","conditions":[{"parameter":"P","mode":"If"}]}]}]})",
       "layers[0].transitions[0].conditions[0].parameter"},
      {R"({"parameters":[{"name":"P","type":"bool"}],"layers":[{"name":"B","states":[{"name":"S"}],
           "transitions":[{"from":"S","to":"S","conditions":[{"parameter":"P","mode":"Greater","threshold":1}]}]}]})",
       "layers[0].transitions[0].conditions[0].mode"},
      {R"({"layers":[{"name":"B","states":[{"name":"S"}],"transitions":[{"from":"S","to":"S"}]}]})",
       "layers[0].transitions[0]"},
      {R"({"layers":[{"name":"B","weight":2,"states":[{"name":"S"}]}]})", "layers[0].weight"},
      {R"({"parameters":[{"name":"Drive","type":"int"}],
           "layers":[{"name":"B","states":[{"name":"S","clip":"Idle"}]}]})",
       "parameters"},
      {R"({"layers":[{"name":"B","states":[{"name":"S","blend":{"parameter":"Nope","children":[]}}]}]})",
       "layers[0].states[0].blend.parameter"},
      {R"({"layers": [)", "(file)"},
  };
  auto& anim = world->create("A").add<eng::Animator>();
  // Gives each row its own file, Bad0 to Bad13. The check after the loop counts on Bad0 being the
  // first row, the empty layers list.
  int n = 0;
  for (auto& c : cases) {
    std::string name = "Bad" + std::to_string(n++);
    write("animators/" + name, c.json);
    try {
      world->resources().get<eng::AnimatorController>("animators/" + name);
      // Records a failure without leaving the test, so the later rows still run. An exception
      // other than DataError is not caught below and ends the test.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file(), file("animators/" + name)) << c.json;
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
  // Through the animator, the same error reaches the caller.
  EXPECT_THROW(anim.setController("Bad0"), eng::DataError);
}

TEST_F(AnimData, AMalformedClipNamesItsFileAndField) {
  // A fault in one key names that key: position times of 0.5 and then 0.2 run backwards, so key 1
  // is blamed, not key 0. An event may neither lie past the clip's length nor carry both an int
  // and a float.
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"name":"C","length":0})", "length"},
      {R"({"name":"C","length":1,"joints":{"Arm":{"rotation":[[0,0,0,0,1],[0.5,0,0]]}}})",
       "joints.Arm.rotation[1]"},
      {R"({"name":"C","length":1,"joints":{"Arm":{"twist":[[0,1]]}}})", "joints.Arm.twist"},
      {R"({"name":"C","length":1,"joints":{"Arm":{"position":[[0.5,0,0,0],[0.2,0,0,0]]}}})",
       "joints.Arm.position[1]"},
      {R"({"name":"C","length":1,"events":[{"time":2,"operation":"Hit"}]})", "events[0].time"},
      {R"({"name":"C","length":1,"events":[{"time":0,"operation":"Hit","int":1,"float":2}]})",
       "events[0]"},
      {R"({"name":"C","length":1,"properties":[{"property":"position","keys":[[0,1,2,3],[1,1]]}]})",
       "properties[0].keys[1]"},
  };
  for (auto& c : cases) {
    try {
      // Parses the text directly, with no file written, so the error's file is simply the name
      // passed here.
      eng::parseClip(c.json, "clip.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file(), "clip.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
}

// An empty path means the animator's own object, and Rig/Lens walks down by child names. At 0.5 s
// of 2 s a quarter of each change is done: y is 1 + 0.25 x 2 = 1.5, z is -10 + 0.25 x 4 = -9, and
// the yaw is 0.25 x 90 = 22.5 degrees.
TEST_F(AnimData, APropertyTrackMovesACameraAndItsChildren) {
  write("Clips/Shot", R"({"name":"Shot","length":2,"properties":[
    {"path":"","property":"position","keys":[[0,0,1,-10],[2,0,3,-6]]},
    {"path":"Rig/Lens","property":"rotation","keys":[[0,0,0,0],[2,0,90,0]]},
    {"path":"Rig","property":"active","keys":[[0,1],[1,0]]}]})");
  write("animators/Camera",
        R"({"layers":[{"name":"Base","states":[{"name":"Shot","clip":"Shot"}]}]})");
  auto& cam = world->create("Camera");
  auto& rig = world->create("Rig", &cam);
  auto& lens = world->create("Lens", &rig);
  auto& anim = cam.add<eng::Animator>();
  anim.setController("Camera");
  for (int i = 0; i < 30; ++i) world->step();  // 0.5 s
  EXPECT_NEAR(cam.local().position.y, 1.5f, 1e-3f);
  EXPECT_NEAR(cam.local().position.z, -9, 1e-2f);
  EXPECT_NEAR(eng::yawOf(lens.forward()), 22.5f, 0.1f);
  EXPECT_TRUE(rig.activeSelf());
  for (int i = 0; i < 60; ++i) world->step();  // 1.5 s: the rig's step to 0 has come
  EXPECT_FALSE(rig.activeSelf());
}

TEST_F(AnimData, RegisteredPropertiesReachTheirSetter) {
  // Lies outside the track's range of 0 to 1, so a setter that is not called cannot pass for one
  // that is.
  float seen = -1;
  eng::registerPropertyTrack("testFill", 1, [&](eng::Object&, const float* v) { seen = v[0]; });
  write("Clips/Fill", R"({"name":"Fill","length":1,"properties":[
    {"property":"testFill","keys":[[0,0],[1,1]]}, {"property":"noSuchThing","keys":[[0,0]]}]})");
  auto& board = world->create("Board");
  auto& player = board.add<eng::ClipPlayer>();
  eng::log::Capture logs;
  // An unknown property is logged by Play itself, before any advance, and does not make Play fail;
  // the capture therefore has to exist by now.
  ASSERT_TRUE(player.Play("Fill"));
  EXPECT_TRUE(logs.contains("noSuchThing"));
  player.advance(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  // The first setter refers to the local variable seen, which ends with this test. Registering the
  // name again with a lambda that captures nothing keeps later use of testFill away from it.
  eng::registerPropertyTrack("testFill", 1, [](eng::Object&, const float*) {});
}

TEST_F(AnimData, TheClipPlayerWrapsAndFiresEventsOncePerPass) {
  write("Clips/Swoop", R"({"name":"Swoop","length":1,"properties":[
      {"property":"position","keys":[[0,0,0,0],[1,10,0,0]]}],
    "events":[{"time":0.75,"operation":"Hit"}]})");
  auto& board = world->create("Board");
  auto& rec = board.add<Recorder>();
  auto& player = board.add<eng::ClipPlayer>();
  struct Case {
    eng::WrapMode mode;
    float seconds;  // played in steps of 0.1 s
    float x;        // where the board ends
    int hits;
    // The only column that tells Default from ClampForever: both end at x = 10 with one hit, but
    // only the clamped player still counts as playing.
    bool playing;
  } cases[] = {
      {eng::WrapMode::Default, 1.5f, 10, 1, false},  // the clip does not loop: once
      {eng::WrapMode::Loop, 2.5f, 5, 2, true},
      {eng::WrapMode::PingPong, 1.5f, 5, 2, true},  // 0.75 forth, then 0.75 back at 1.25
      {eng::WrapMode::ClampForever, 3, 10, 1, true},
  };
  for (auto& c : cases) {
    player.wrapMode = c.mode;
    // All rows share one board, player and recorder, so hits of the previous row must go before
    // Play starts the clip again.
    rec.calls.clear();
    ASSERT_TRUE(player.Play("Swoop"));
    // Rounds so that a quotient just under a whole number does not lose a step; the rows take 15,
    // 25, 15 and 30 steps.
    int steps = static_cast<int>(std::lround(c.seconds / 0.1f));
    for (int i = 0; i < steps; ++i) player.advance(0.1f);
    EXPECT_NEAR(board.local().position.x, c.x, 1e-3f) << int(c.mode);
    EXPECT_EQ(rec.count("Hit"), c.hits) << int(c.mode);
    EXPECT_EQ(player.isPlaying(), c.playing) << int(c.mode);
  }
  EXPECT_FALSE(player.Play("Missing"));
}

}  // namespace
