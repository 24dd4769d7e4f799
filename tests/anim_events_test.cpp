// Animation events: once per pass at any speed and frame time, never after their state was
// left, with their arguments, and checked against the object's behaviours.
#include "anim_support.h"

#include "platform/animation/controller.h"
#include "platform/core/log.h"

using namespace animtest;

namespace {

class AnimEvents : public AnimTest {
 protected:
  AnimEvents() {
    // A looping clip with an event at the start and at 0.25 of its 1 s, a one-shot clip with
    // events at its middle and at its very end, one with each kind of argument.
    write("Clips/Loop", R"({"name":"Loop","length":1,"loop":true,
      "events":[{"time":0,"operation":"Hit"},{"time":0.25,"operation":"Code","int":7}]})");
    write("Clips/Once", R"({"name":"Once","length":1,
      "events":[{"time":0.5,"operation":"Delay","float":0.5},{"time":1,"operation":"Say","string":"end"}]})");
    write("Clips/Chain", R"({"name":"Chain","length":1,
      "events":[{"time":0.2,"operation":"Leave"},{"time":0.3,"operation":"Hit"}]})");
    write("animators/Events", R"({"parameters":[{"name":"Speed","type":"float","default":1}],
      "layers":[{"name":"Base","states":[
        {"name":"Loop","clip":"Loop","speedParameter":"Speed"},
        {"name":"Once","clip":"Once","speedParameter":"Speed"},
        {"name":"Chain","clip":"Chain"}, {"name":"Still"}]}]})");
    Object& o = world->create("Fighter");
    rec = &o.add<Recorder>();
    anim = &o.add<eng::Animator>();
    anim->setController("Events");
  }
  using Object = eng::Object;
  Recorder* rec;
  eng::Animator* anim;
};

TEST_F(AnimEvents, FireOncePerPassAtAnySpeedAndFrameTime) {
  struct Case {
    float speed, dt;
    int frames;
  } cases[] = {
      {1, 1 / 60.0f, 150},  // 2.5 passes in small steps
      {0.5f, 1 / 60.0f, 300}, {3, 1 / 60.0f, 50},
      {1, 1.25f, 2},  // each frame wraps the clip more than once
      {3, 0.5f, 1},   // 1.5 passes in one frame
  };
  for (auto& c : cases) {
    anim->Play("Loop");
    anim->SetFloat("Speed", c.speed);
    rec->calls.clear();
    run(*anim, c.frames, c.dt);
    double passes = c.speed * c.dt * c.frames;
    // The start event fires at 0, 1, 2 ...; the one at 0.25 at 0.25, 1.25, 2.25 ...
    int starts = static_cast<int>(std::floor(passes + 1e-4)) + 1;
    int quarters = static_cast<int>(std::floor(passes - 0.25 + 1e-4)) + 1;
    EXPECT_EQ(rec->count("Hit"), starts) << c.speed << " x " << c.dt;
    EXPECT_EQ(rec->count("Code 7"), quarters) << c.speed << " x " << c.dt;
  }
}

TEST_F(AnimEvents, AOneShotStateFiresEachEventOnceAndStaysQuietAtItsEnd) {
  anim->Play("Once");
  run(*anim, 200, 1 / 60.0f);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"Delay 0.500000", "Say end"}));
}

TEST_F(AnimEvents, SpeedZeroFiresOnlyTheEntryEvents) {
  anim->SetFloat("Speed", 0);
  anim->Play("Loop");
  run(*anim, 10, 0.1f);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"Hit"}));
}

TEST_F(AnimEvents, NoEventFromTheStateThatACrossFadeLeaves) {
  anim->Play("Once");
  anim->advance(0.4f);
  anim->CrossFade("Loop", 0.5f);  // Once plays on under the fade, past its 0.5 and 1.0 events
  rec->calls.clear();
  run(*anim, 12, 0.1f);
  EXPECT_EQ(rec->count("Delay 0.500000"), 0);
  EXPECT_EQ(rec->count("Say end"), 0);
  EXPECT_EQ(rec->count("Hit"), 2);  // the new state's own events go on
}

// An event that leaves its state cancels that state's later events of the same frame.
class Leaver : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Leaver)
  Leaver() { expose("Leave", &Leaver::Leave); }
  void Leave() { object().get<eng::Animator>()->Play("Still"); }
};

TEST_F(AnimEvents, AnEventThatLeavesItsStateCancelsTheRest) {
  world->findIncludingHidden("Fighter")->add<Leaver>();
  anim->Play("Chain");
  anim->advance(1);  // passes 0.2 (Leave) and 0.3 (Hit) in one frame
  EXPECT_EQ(anim->currentState(0), "Still");
  EXPECT_EQ(rec->count("Hit"), 0);
}

TEST_F(AnimEvents, AreCheckedAgainstTheBehavioursWhenTheAnimatorStarts) {
  // "Leave" of the Chain clip has no receiver on this object.
  EXPECT_THROW(anim->validateEvents(), eng::WiringError);
  eng::log::Capture logs;
  world->step();  // Start runs the check; the world logs it
  EXPECT_TRUE(logs.contains("Leave"));

  // A receiver that takes another argument than the event passes is also a wiring error.
  class WrongKind : public eng::Behaviour {
   public:
    WrongKind() { expose("Leave", &WrongKind::Leave); }
    void Leave(int) {}
  };
  world->findIncludingHidden("Fighter")->add<WrongKind>();
  EXPECT_THROW(anim->validateEvents(), eng::WiringError);
}

TEST_F(AnimEvents, AnEventWithoutReceiverIsLoggedOnceAndTheOthersStillFire) {
  eng::log::Capture logs;
  anim->Play("Chain");
  anim->advance(1);
  EXPECT_TRUE(logs.contains("'Leave' reaches no behaviour"));
  EXPECT_EQ(rec->count("Hit"), 1);
}

}  // namespace
