// The animator's state machine: transitions test a parameter's level each frame (triggers are
// used up when taken), exit times, Play and CrossFade, and the reload rule.
#include "anim_support.h"

#include "platform/animation/controller.h"
#include "platform/core/log.h"

using namespace animtest;

namespace {

// Drives an Animator with small controllers and checks which state each layer is in and how far
// that state has played. The fixture writes the clips and the Fighter controller and attaches it;
// tests that need other transitions install their own controller over it. Parameters are set first
// and take effect in the next advance, which tests the transitions and then moves time. Where a
// sum must land exactly on an exit time, the steps are multiples of 0.125, which a float holds
// exactly.
const char* kClips[][2] = {
    {"Clips/Idle", R"({"name":"Idle","length":1,"loop":true})"},
    {"Clips/Punch", R"({"name":"Punch","length":0.5})"},
    {"Clips/Hook", R"({"name":"Hook","length":0.5})"},
};

// Idle -> Punch while "Hold" is true; Punch -> Idle at its end. Any State -> Hook while
// "Attack" equals 2 or "Go" is triggered.
const char* kController = R"({
  "parameters": [
    {"name":"Hold","type":"bool"}, {"name":"Attack","type":"int"},
    {"name":"Go","type":"trigger"}, {"name":"Stances","type":"float","keepOnReload":true},
    {"name":"Speed","type":"float","default":1}
  ],
  "layers": [
    {"name":"Base","default":"Idle","states":[
      {"name":"Idle","clip":"Idle"}, {"name":"Punch","clip":"Punch","speedParameter":"Speed"},
      {"name":"Hook","clip":"Hook"}],
     "transitions":[
      {"from":"Idle","to":"Punch","conditions":[{"parameter":"Hold","mode":"If"}]},
      {"from":"Punch","to":"Idle","hasExitTime":true,"exitTime":1},
      {"from":"Hook","to":"Idle","hasExitTime":true,"exitTime":1},
      {"from":"Any State","to":"Hook","conditions":[{"parameter":"Attack","mode":"Equals","threshold":2}]},
      {"from":"Any State","to":"Hook","conditions":[{"parameter":"Go","mode":"If"}]}]},
    {"name":"Upper","weight":0.5,"states":[{"name":"None"},{"name":"Guard","clip":"Idle"}]}
  ]})";

class AnimStateMachine : public AnimTest {
 protected:
  // The files must be written before setController, which loads the controller by its name.
  AnimStateMachine() {
    for (auto& c : kClips) write(c[0], c[1]);
    write("animators/Fighter", kController);
    anim = &world->create("Fighter").add<eng::Animator>();
    anim->setController("Fighter");
  }
  eng::Animator* anim;
};

// Upper names no default state, so it starts in None, the first one listed.
TEST_F(AnimStateMachine, StartsInTheDefaultStates) {
  EXPECT_EQ(anim->controllerName(), "Fighter");
  ASSERT_EQ(anim->layerCount(), 2);
  EXPECT_EQ(anim->currentState(0), "Idle");
  EXPECT_EQ(anim->currentState(1), "None");
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.5f);
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1);
}

// The advance that takes a transition also plays the new state, so the first call leaves Punch at
// 0.125 s and three more bring it to exactly 0.5 s. The exit is seen only by the following
// advance. Going back to Idle and on to Punch takes two advances, because the layer does not chain
// both transitions in one.
TEST_F(AnimStateMachine, AHeldLevelFiresAgainAfterTheStateReturns) {
  anim->SetBool("Hold", true);
  anim->advance(0.125f);
  EXPECT_EQ(anim->currentState(0), "Punch");
  run(*anim, 3, 0.125f);  // the punch runs out (0.5 s) ...
  EXPECT_EQ(anim->currentState(0), "Punch");
  EXPECT_FLOAT_EQ(anim->normalizedTime(0), 1.0f);
  anim->advance(0.125f);  // ... returns to Idle ...
  EXPECT_EQ(anim->currentState(0), "Idle");
  anim->advance(0.125f);  // ... and the held level sends it straight back
  EXPECT_EQ(anim->currentState(0), "Punch");
}

// Setting a parameter only stores its value; the conditions see what is there when advance runs.
TEST_F(AnimStateMachine, ALevelThatCameAndWentBeforeTheFrameDoesNotFire) {
  anim->SetBool("Hold", true);
  anim->SetBool("Hold", false);
  anim->advance(0.1f);
  EXPECT_EQ(anim->currentState(0), "Idle");
}

TEST_F(AnimStateMachine, AnyStateDoesNotRestartTheStateItLeadsTo) {
  anim->SetInteger("Attack", 2);
  anim->advance(0.1f);
  EXPECT_EQ(anim->currentState(0), "Hook");
  run(*anim, 2, 0.1f);
  // Three advances of 0.1 s in a 0.5 s clip give 0.6. Restarting on every frame that Attack equals
  // 2 would leave it at 0.2.
  EXPECT_NEAR(anim->normalizedTime(0), 0.6f, 1e-4f);  // not restarted while held
}

TEST_F(AnimStateMachine, ATriggerIsUsedUpByTheTransitionItFires) {
  anim->SetTrigger("Go");
  // A trigger is read through GetBool: true while it is pending, false once a transition has used
  // it.
  EXPECT_TRUE(anim->GetBool("Go"));
  anim->advance(0.1f);
  EXPECT_EQ(anim->currentState(0), "Hook");
  EXPECT_FALSE(anim->GetBool("Go"));
  // Not taken: it stays set.
  anim->Play("Punch");
  anim->SetTrigger("Go");
  // Withdraws the trigger before an advance has read it, so the Any State transition to Hook is
  // not taken.
  anim->ResetTrigger("Go");
  anim->advance(0.1f);
  EXPECT_EQ(anim->currentState(0), "Punch");
}

TEST_F(AnimStateMachine, SpeedParameterScalesTheState) {
  anim->Play("Punch");
  anim->SetFloat("Speed", 0.25f);
  anim->speed = 2;
  anim->advance(0.5f);  // 0.5 s x 0.25 x 2 of a 0.5 s clip
  EXPECT_NEAR(anim->normalizedTime(0), 0.5f, 1e-5f);
  // Zero is a usable speed: a whole second adds nothing, so Punch stays short of its exit time of
  // 1 and is not left.
  anim->SetFloat("Speed", 0);
  anim->advance(1);
  EXPECT_NEAR(anim->normalizedTime(0), 0.5f, 1e-5f);
}

TEST_F(AnimStateMachine, PlayFindsTheStateOnAnyLayerOrTheGivenOne) {
  // Without a layer argument the state is looked up by name across the layers. Guard exists only
  // on layer 1, so layer 0 is left alone.
  anim->Play("Guard");
  EXPECT_EQ(anim->currentState(1), "Guard");
  EXPECT_EQ(anim->currentState(0), "Idle");
  // The third argument is a start position as a fraction of the state's length, not seconds.
  anim->Play("Punch", 0, 0.5f);
  EXPECT_FLOAT_EQ(anim->normalizedTime(0), 0.5f);
  eng::log::Capture logs;
  // A state that is not found leaves the layer's current state as it was.
  anim->Play("Punch", 1);  // not on layer 1
  anim->Play("Nowhere");
  EXPECT_EQ(anim->currentState(1), "Guard");
  EXPECT_TRUE(logs.contains("Nowhere"));
}

TEST_F(AnimStateMachine, CrossFadeEntersTheNewStateAtOnceAndEndsAfterItsDuration) {
  anim->CrossFade("Punch", 0.2f);
  EXPECT_EQ(anim->currentState(0), "Punch");  // the state faded to counts from the start
  EXPECT_TRUE(anim->inTransition(0));
  // The fade of 0.2 is still running after 0.125 s and over after 0.25 s.
  anim->advance(0.125f);
  EXPECT_TRUE(anim->inTransition(0));
  anim->advance(0.125f);
  EXPECT_FALSE(anim->inTransition(0));
}

TEST_F(AnimStateMachine, ExitTimeBelowOneFiresOnEachLoopCrossing) {
  write("animators/Loop", R"({
    "parameters":[{"name":"Ready","type":"bool"}],
    "layers":[{"name":"Base","states":[{"name":"Idle","clip":"Idle"},{"name":"Punch","clip":"Punch"}],
      "transitions":[{"from":"Idle","to":"Punch","hasExitTime":true,"exitTime":0.5,
                      "conditions":[{"parameter":"Ready","mode":"If"}]}]}]})");
  anim->setController("Loop");
  // The exit time is tested at the frame after the advance that crossed it.
  anim->advance(0.625f);
  anim->advance(0.125f);  // crossed 0.5 with Ready false
  anim->SetBool("Ready", true);
  // Ready is true now, but the last advance went from 0.625 to 0.75 and passed no exit point. The
  // crossing made while Ready was false is not remembered.
  anim->advance(0.25f);
  anim->advance(0.5f);                       // reaches 1.5
  EXPECT_EQ(anim->currentState(0), "Idle");  // waits for the next pass's 0.5
  // The previous advance ended exactly on 1.5, and reaching the exit time counts as crossing it,
  // so the transition is taken here.
  anim->advance(0.125f);
  EXPECT_EQ(anim->currentState(0), "Punch");
}

// Rows whose value equals the threshold pin down that Greater and Less are strict.
TEST_F(AnimStateMachine, ConditionModesCompareTheLevel) {
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool fires;
  } cases[] = {
      {"bool", "If", 0, 1, true},
      {"bool", "IfNot", 0, 1, false},
      {"bool", "IfNot", 0, 0, true},
      {"float", "Greater", 0.5f, 0.6f, true},
      {"float", "Greater", 0.5f, 0.5f, false},
      {"float", "Less", 0.5f, 0.4f, true},
      {"int", "Less", 3, 3, false},
      {"int", "Equals", 3, 3, true},
      {"int", "Equals", 3, 4, false},
      {"int", "NotEquals", 3, 4, true},
  };
  for (auto& c : cases) {
    // Bool conditions are written without a threshold. For the others to_string gives text such as
    // 3.000000, which the parser must accept for an int parameter too.
    std::string cond =
        std::string(R"({"parameter":"P","mode":")") + c.mode + R"(")" +
        (std::string(c.type) == "bool" ? "" : ",\"threshold\":" + std::to_string(c.threshold)) +
        "}";
    // The callback turns clip names into clips. Both states use Idle, so only the state's name
    // shows whether the transition fired.
    auto ctl = eng::parseController(
        std::string(R"({"parameters":[{"name":"P","type":")") + c.type + R"("}],
          "layers":[{"name":"B","states":[{"name":"A","clip":"Idle"},{"name":"B","clip":"Idle"}],
          "transitions":[{"from":"A","to":"B","conditions":[)" +
            cond + "]}]}]}",
        "case",
        [&](const std::string&) { return world->resources().get<eng::Clip>("Clips/Idle"); });
    anim->setController(ctl);
    // The setter has to match the declared type: a mismatched one is ignored, and the row would
    // then test the parameter's default instead of its value.
    std::string type = c.type;
    if (type == "bool")
      anim->SetBool("P", c.value != 0);
    else if (type == "int")
      anim->SetInteger("P", static_cast<int>(c.value));
    else
      anim->SetFloat("P", c.value);
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentState(0), c.fires ? "B" : "A")
        << c.type << " " << c.mode << " " << c.value;
  }
}

TEST_F(AnimStateMachine, UnknownParametersAndWrongTypesAreLoggedAndIgnored) {
  eng::log::Capture logs;
  anim->SetBool("Nope", true);
  // The value is dropped, not converted; otherwise 3 would have made Hold true.
  anim->SetFloat("Hold", 3);  // a bool
  EXPECT_FALSE(anim->GetBool("Hold"));
  EXPECT_FALSE(anim->hasParameter("Nope"));
  EXPECT_TRUE(logs.contains("Nope"));
  EXPECT_TRUE(logs.contains("Hold"));
}

TEST_F(AnimStateMachine, ReloadResetsButKeepsAStatePlayedThatFrameAndKeptParameters) {
  world->step();
  anim->SetBool("Hold", true);
  anim->SetFloat("Stances", 1);
  anim->SetLayerWeight(1, 1);
  anim->Play("Guard", 1);  // played in this frame ...
  anim->advance(0.1f);
  // Moves on to a new frame, so that Guard's Play lies in an earlier frame than the reload and
  // Hook's Play in the same one.
  world->step();  // ... not in this one
  // Hold had already sent layer 0 to Punch; this Play replaces that, and both the state and its
  // position of 0.25 must outlast the reload.
  anim->Play("Hook", 0, 0.25f);
  anim->setController("Fighter");
  EXPECT_FALSE(anim->GetBool("Hold"));
  EXPECT_FLOAT_EQ(anim->GetFloat("Stances"), 1);  // marked keepOnReload
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.5f);
  EXPECT_EQ(anim->currentState(0), "Hook");
  EXPECT_FLOAT_EQ(anim->normalizedTime(0), 0.25f);
  EXPECT_EQ(anim->currentState(1), "None");  // Guard was played a frame earlier
}

// A controller that does not exist is logged, whereas a malformed one throws. The Fighter
// controller is not kept: no layers remain, asking for layer 0 gives an empty name, and advance
// must cope with having nothing to play.
TEST_F(AnimStateMachine, AMissingControllerLeavesTheAnimatorEmpty) {
  eng::log::Capture logs;
  anim->setController("Absent");
  EXPECT_EQ(anim->layerCount(), 0);
  EXPECT_EQ(anim->currentState(0), "");
  anim->advance(0.1f);
  EXPECT_TRUE(logs.contains("Absent"));
}

}  // namespace
