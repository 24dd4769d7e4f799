/*
 * Turns touches into punches, turns and a guard, and uses them to lead the player through numbered
 * steps that end in free practice. TouchTutorial::Update follows one finger, classifies the
 * finished gesture and throws the move, then hands a step number to a coroutine that calls
 * TutorialScript::TutorialStep a second later. The two share StepCounter: a gesture counts when
 * its step equals the counter, and the stepper raises the counter as steps complete. Later steps
 * come from buttons, a timed rage and the mashing bar. Several steps stop world time, so the ways
 * out set the time scale back to 1.
 */
#include "fight/practice_tutorial.h"

#include <algorithm>
#include <cmath>

#include "career/progress_keys.h"
#include "career/scene_loaders.h"
#include "fight/ai.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/touch_script.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace keys {
// 1 once the tutorial has been completed (its reward is paid once).
inline constexpr eng::IntKey Tutorial{"Tutorial"};
}  // namespace keys

namespace fight {

namespace tutorial {

// Expects a unit vector or zero. A component beyond 0.9 leaves less than 0.44 for the other, so a
// swipe must lie within about 26 degrees of an axis. A diagonal such as (0.8, 0.6) gives None.
Gesture swipeOf(glm::vec2 d) {
  const bool level = d.y > -0.45f && d.y < 0.45f;
  const bool upright = d.x > -0.45f && d.x < 0.45f;
  if (d.x < -0.9f && level) return Gesture::SwipeLeft;
  if (d.y < -0.9f && upright) return Gesture::SwipeDown;
  if (d.y > 0.9f && upright) return Gesture::SwipeUp;
  if (d.x > 0.9f && level) return Gesture::SwipeRight;
  return Gesture::None;
}

// Pixels count from the bottom left and the edges belong to the areas. On an 1800 x 1000 screen
// both areas are 400 wide; the left one is 400 high, the right one 250.
bool inButtonArea(glm::vec2 p, glm::vec2 s) {
  const float w = s.x / 4.5f;
  const bool left = p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= s.y / 2.5f;
  const bool right = p.x >= s.x - w && p.x <= s.x && p.y >= 0 && p.y <= s.y * 0.25f;
  return left || right;
}

// Step 2 takes the first head tap of a series. The other punches must be the second of their
// series, so that the player has thrown both hands; a first one gives 0, which HandOver ignores.
// Turns do not depend on `even`.
int stepOf(Kind k, bool even) {
  switch (k) {
    case Kind::HeadTap:
      return even ? 3 : 2;
    case Kind::BodyTap:
      return even ? 6 : 0;
    case Kind::HeadHook:
      return even ? 4 : 0;
    case Kind::BodyHook:
      return even ? 7 : 0;
    case Kind::Uppercut:
      return even ? 5 : 0;
    case Kind::BodyUppercut:
      return even ? 8 : 0;
    case Kind::TurnLeft:
      return 12;
    case Kind::TurnRight:
      return 13;
  }
  return 0;
}

}  // namespace tutorial

namespace {
// Switches input only, not visibility. The image needs its own raycastTarget cleared, or it would
// go on catching touches after the button stops reacting.
void setButton(const eng::ObjectRef& o, bool shown) {
  if (!o) return;
  if (auto* b = o->get<eng::Button>()) {
    b->interactable = shown;
    b->raycastTarget = shown;
  }
  if (auto* i = o->get<eng::ImageWidget>()) i->raycastTarget = shown;
}
}  // namespace

// ---------------------------------------------------------------- the tutorial's touches

TouchTutorial::TouchTutorial() { expose("Restart", &TouchTutorial::Restart); }

InputScript* TouchTutorial::input(const eng::ObjectRef& o) const {
  return eng::componentOn<InputScript>(o);
}

// A tutorial panel may have stopped time, so the scale goes back to 1 before the scene is loaded
// again.
void TouchTutorial::Restart() {
  world().setTimeScale(1);
  world().loadScene("Practice");
}

void TouchTutorial::Label(const char* text) {
  if (InputTouchText) {
    InputTouchText->text = text;
    InputTouchText->object().setActive(true);
  }
}

void TouchTutorial::HandOver(int n) {
  if (n > 0) StartCoroutine(Step(n));
}

// The counter is compared before the wait, not after. Two first head taps within a second both
// pass with the counter at 2, and StepOnce in TutorialStep drops the second. A second tap that
// asks for step 3 while the counter is still 2 ends here and has to be made again.
eng::Sequence TouchTutorial::Step(int n) {
  if (StepCounter != n) co_return;
  co_await eng::Seconds{1};
  if (auto* script = eng::componentOn<TutorialScript>(GameLogicGO)) script->TutorialStep(n);
}

// Follows one finger from its start to its end and leaves the result in startPos, direction,
// directionChosen and EndBool for Update. The followed finger has priority; without it, the first
// touch that has just begun and was not consumed by something else is taken.
void TouchTutorial::Track() {
  auto& in = world().input();
  const eng::Touch* t = nullptr;
  if (tracking_)
    for (const auto& c : in.touches())
      if (c.fingerId == finger_) t = &c;
  if (!t)
    for (const auto& c : in.touches())
      if (!in.consumed(c.fingerId) && c.phase == eng::TouchPhase::Began) {
        t = &c;
        break;
      }
  // With no touch to follow, the fields keep their last values, so a finished gesture stays
  // pending until Update clears it.
  if (!t) return;
  // A few pixels of jitter still make a tap.
  const float jitter = static_cast<float>(world().screenSize().x) / 150;
  switch (t->phase) {
    case eng::TouchPhase::Began:
      tracking_ = true;
      finger_ = t->fingerId;
      // The start decides head or body, left or right part and button area. It stays valid after
      // the finger lifts, which is when Update reads it.
      startPos = t->position;
      directionChosen = false;
      EndBool = false;
      break;
    case eng::TouchPhase::Moved:
    case eng::TouchPhase::Stationary:
      // The threshold scales with the width: on a 1500 pixel screen, travel up to 10 pixels leaves
      // directionChosen false, and the touch ends as a tap.
      if (t->travelled > jitter) {
        direction = t->position - startPos;
        directionChosen = true;
      }
      break;
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled:
      // Measured once more at the end, since a quick swipe may have no Moved frame with its full
      // length.
      if (t->travelled > jitter) {
        direction = t->position - startPos;
        directionChosen = true;
      }
      EndBool = true;
      tracking_ = false;
      break;
  }
}

// Throws one punch of a series. The count goes up first, so odd moves use the left hand and even
// ones the right: the first call throws `left`, the second `right`. The count is shared by the
// kinds of punch, so a hook after a tap is already the second move.
void TouchTutorial::Move(tutorial::Kind k, void (InputScript::*left)(),
                         void (InputScript::*right)(), const char* leftLabel,
                         const char* rightLabel) {
  ++HitCountLeftRight;
  HitCountTimer = 0;
  const bool even = HitCountLeftRight % 2 == 0;
  Label(even ? rightLabel : leftLabel);
  if (auto* p1 = input(Player1)) (p1->*(even ? right : left))();
  HandOver(tutorial::stepOf(k, even));
}

void TouchTutorial::Update() {
  const float dt = world().deltaTime();
  // A series ends after more than one second without a move, and the next punch starts with the
  // left hand again.
  if (HitCountLeftRight > 0) {
    HitCountTimer += dt;
    if (HitCountTimer > 1) HitCountLeftRight = 0, HitCountTimer = 0;
  }
  Track();
  auto& in = world().input();
  const glm::vec2 screen = world().screenSize();
  glm::vec2 cam = screen;
  if (auto* c = eng::Camera::main(world())) cam = c->pixelSize();
  // startPos outlives its touch, so this also holds after the finger has gone. Before the first
  // touch it is (0, 0), which lies in the left area, and Update stops here. Clearing the flags
  // keeps a button press from turning into a punch.
  if (tutorial::inButtonArea(startPos, screen)) {
    if (EndBool) directionChosen = EndBool = false;
    return;
  }

  int fingers = 0;
  for (const auto& t : in.touches())
    if (!in.consumed(t.fingerId) && t.phase != eng::TouchPhase::Ended &&
        t.phase != eng::TouchPhase::Canceled)
      ++fingers;
  auto* p2 = input(Player2);
  // Exactly two live fingers start the guard exercise, in which Player2 is told to jab with both
  // hands on each frame they stay down. The punch series is dropped, so the next punch begins at
  // the left.
  if (fingers == 2) {
    if (p2) {
      p2->AutoBlockingON();
      p2->LeftJab();
      p2->RightJab();
    }
    BlockingBool = true;
    HitCountLeftRight = 0;
    HitCountTimer = 0;
  } else if (p2) {
    p2->AutoBlockingOff();
    // Emptied on each frame that gets here without two fingers, so that Player2 does not work
    // through jabs queued during the exercise.
    p2->AttackList.clear();
  }
  // Once started, the exercise lasts until the last live finger lifts, even if just one remains.
  // The timer must pass 1.25 s to complete step 9. HandOver then repeats each frame, which
  // StepOnce reduces to one run of the step.
  if (BlockingBool) {
    BlockTimer += dt;
    if (BlockTimer > 1.25f) {
      if (p2) p2->AutoBlockingOff();
      HandOver(9);
    }
    // Ended touches can still be listed, hence the separate test of live fingers. Clearing the
    // flags here keeps the release from being read as a tap.
    if (in.touchCount() == 0 || fingers == 0) {
      directionChosen = BlockingBool = EndBool = false;
      BlockTimer = 0;
    }
    return;
  }
  if (!EndBool) return;

  using I = InputScript;
  using tutorial::Kind;
  // A start above 40 percent of the camera's height aims at the head: above pixel 400 when the
  // height is 1000.
  const bool head = startPos.y > 0.4f * cam.y;
  if (!directionChosen) {
    if (head)
      Move(Kind::HeadTap, &I::LeftJab, &I::RightJab, "左侧拳", "右侧拳");
    else
      Move(Kind::BodyTap, &I::LeftJabBody, &I::RightJabBody, "左勾拳", "右钩拳");
    // Marks the gesture as used; otherwise the next frame would throw the same punch again.
    directionChosen = EndBool = false;
    return;
  }
  const float l = glm::length(direction);
  // A finger that travels and returns to its start has length 0. The zero vector avoids the
  // division and reads as no swipe, so nothing is thrown.
  const glm::vec2 d = l > 0 ? direction / l : glm::vec2(0);
  const tutorial::Gesture g = tutorial::swipeOf(d);
  // The left part, for turning, ends at half the camera's pixel height from the left edge.
  const bool rightSide = startPos.x > 0.5f * cam.y;
  // The back step completes no step and does not join the series, but it restarts the one-second
  // timer, so a running series survives it.
  if (g == tutorial::Gesture::SwipeLeft) {
    if (auto* p1 = input(Player1)) p1->StartBigStepBackward();
    Label("后撤步");
    HitCountTimer = 0;
  }
  if (rightSide && g == tutorial::Gesture::SwipeDown)
    Move(Kind::BodyUppercut, &I::LeftUppercutBody, &I::RightUppercutBody, "左侧上勾拳",
         "右侧上勾拳");
  if (rightSide && g == tutorial::Gesture::SwipeUp)
    Move(Kind::Uppercut, &I::LeftUppercut, &I::RightUppercut, "左上钩", "右上钩");
  // On the left part a vertical swipe turns the fighter instead of throwing an uppercut: up is
  // left (step 12), down is right (step 13).
  if (!rightSide && (g == tutorial::Gesture::SwipeDown || g == tutorial::Gesture::SwipeUp)) {
    auto* mv = eng::componentOn<PlayerMovement>(GameLogicGO);
    const bool down = g == tutorial::Gesture::SwipeDown;
    if (mv) down ? mv->TurnRight() : mv->Turnleft();
    Label(down ? "向右转" : "向左转");
    HitCountTimer = 0;
    HandOver(tutorial::stepOf(down ? Kind::TurnRight : Kind::TurnLeft, false));
  }
  if (g == tutorial::Gesture::SwipeRight) {
    if (head)
      Move(Kind::HeadHook, &I::LeftHook, &I::RightHook, "左钩", "右钩");
    else
      Move(Kind::BodyHook, &I::LeftHookBody, &I::RightHookBody, "左钩身体", "右钩身体");
  }
  directionChosen = EndBool = false;
}

// ---------------------------------------------------------------- the stepper

TutorialScript::TutorialScript() {
  expose("TutorialStart", &TutorialScript::TutorialStart);
  expose("TutorialSkip", &TutorialScript::TutorialSkip);
  expose("ComboBtnTutorial", &TutorialScript::ComboBtnTutorial);
  expose("SuperPunchBtnTutorial", &TutorialScript::SuperPunchBtnTutorial);
  expose("TutorialStep15", &TutorialScript::TutorialStep15);
  expose("TutorialStep17", &TutorialScript::TutorialStep17);
  expose("TutorialStep19", &TutorialScript::TutorialStep19);
  expose("TutorialStep20", &TutorialScript::TutorialStep20);
  expose("TutorialStep21", &TutorialScript::TutorialStep21);
  expose("Fight", &TutorialScript::Fight);
  expose("Continue", &TutorialScript::Continue);
  expose("NormalSpeed", &TutorialScript::NormalSpeed);
  expose("SucessSound", &TutorialScript::SucessSound);
}

TouchTutorial* TutorialScript::touch() const { return object().get<TouchTutorial>(); }
PlayerMovement* TutorialScript::movement() const { return object().get<PlayerMovement>(); }
InputScript* TutorialScript::player1() const { return eng::componentOn<InputScript>(Player1); }
void TutorialScript::SetButton(const eng::ObjectRef& o, bool shown) { setButton(o, shown); }

// Both switches count from 0 and read odd as off, so one press each leaves the partner without
// attack and guard during the tutorial.
void TutorialScript::Start() {
  if (auto* clock = object().get<RoundPracitceTimer>()) {
    clock->AttackBtnFunc();
    clock->BlockBtnFunc();
    if (clock->RoundTimerText) clock->RoundTimerText->text = "0:00";
  }
  if (auto* ring = eng::componentOn<eng::MeshRenderer>(RingMat); ring && !ring->materials.empty())
    ring->materials.front().textures["_MainTex"] = world().resources().image("Ring/Ring1");
}

// Step 1 has its own fields and 2 to 13 use the arrays. Other numbers do nothing, which also keeps
// the index within bounds.
void TutorialScript::ShowStep(int n, bool shown) {
  if (n == 1) {
    FirstStepGO.setActive(shown);
    FirstAnimation.setActive(shown);
  } else if (n >= 2 && n <= 13) {
    Step[n].setActive(shown);
    Animation[n].setActive(shown);
  }
}

// Raises StepCounter from 0 to 2, the step that the first head tap completes. Until then gestures
// throw moves but complete nothing.
void TutorialScript::TutorialStart() {
  for (auto* o :
       {&AttackBtn, &BlockBtn, &ComboBtn1, &ComboBtn2, &ComboBtn3, &ComboBar, &TutorialBorderGO})
    o->setActive(false);
  ShowStep(1, true);
  if (auto* t = touch()) {
    t->setEnabled(true);
    t->StepCounter += 2;
  }
}

// Plays the three clips in turn. The counter moves on even when the clip is empty or there is no
// audio source.
void TutorialScript::SucessSound() {
  const std::string* clips[3] = {&SucessfullSound1, &SucessfullSound2, &SucessfullSound3};
  const std::string& clip = *clips[SoundCounter % 3];
  SoundCounter = (SoundCounter + 1) % 3;
  if (auto* source = object().get<eng::AudioSource>(); source && !clip.empty()) {
    source->setClip(clip);
    source->play();
  }
}

// Completes a step after a delay without looking at StepCounter, so a repeated step from 2 to 15
// is stopped by StepOnce alone.
eng::Sequence TutorialScript::After(float seconds, int step) {
  co_await eng::Seconds{seconds};
  TutorialStep(step);
}

eng::Sequence TutorialScript::Rage() {
  co_await eng::Seconds{5};
  Step14.setActive(false);
  RageImg.setActive(false);
  RageIcon.setActive(false);
  TutorialStep(16);
  SucessSound();
}

// Hiding the button is also the guard against a second press: during the two seconds before step
// 10 the button is inactive and the method returns at once.
void TutorialScript::ComboBtnTutorial() {
  if (!object().activeInHierarchy() || !ComboButton || !ComboButton->activeInHierarchy()) return;
  ComboButton.setActive(false);
  ComboBar.setActive(false);
  SetButton(ComboButton, false);
  if (auto* p1 = player1()) p1->HardKick1();
  StartCoroutine(After(2, 10));
}

void TutorialScript::SuperPunchBtnTutorial() {
  if (!SuperPunchJab || !SuperPunchJab->activeInHierarchy()) return;
  SuperBarBorder.setActive(false);
  SuperPunchJab.setActive(false);
  if (auto* p1 = player1()) p1->SuperJab();
  StartCoroutine(After(1, 11));
}

// Step n means that the task of panel n - 1 was done: its panel goes and panel n appears. Gestures
// bring steps 2 to 9, 12 and 13, the two special buttons 10 and 11; from 14 on the number picks a
// case of its own.
void TutorialScript::TutorialStep(int n) {
  // Steps 2 to 15 run once each.
  if (n >= 2 && n <= 15) {
    // Delayed calls can reach the same step more than once. A second run would raise StepCounter
    // again and skip a gesture, so the flag is set before any other work.
    if (StepOnce[n]) return;
    StepOnce[n] = true;
  }
  auto* t = touch();
  auto next = [&] {
    if (t) ++t->StepCounter;
  };
  // The move's name belongs to the step it completed: the next step starts without it.
  if (t && t->InputTouchText) t->InputTouchText->object().setActive(false);
  auto& w = world();
  if (n >= 2 && n <= 13) {
    ShowStep(n - 1, false);
    // Step 13 runs step 14 inside itself, which hides panel 13 and stops time. Control then
    // returns here, and the outer call plays the sound and raises the counter from 13 to 14.
    if (n == 13) {
      ShowStep(13, true);
      TutorialStep(14);
    } else {
      ShowStep(n, true);
    }
    SucessSound();
    next();
    // After the guard exercise no gesture leads on: the combo button shown here brings step 10
    // when pressed, and the super punch button shown there brings step 11.
    if (n == 9) {
      ComboButton.setActive(true);
      ComboBar.setActive(true);
      SetButton(ComboButton, true);
    }
    if (n == 10) {
      SuperBarBorder.setActive(true);
      SuperBarBorderRealOne.setActive(false);
      SuperPunchJab.setActive(true);
      SetButton(SuperPunchJab, true);
    }
    // The turn swipes of steps 12 and 13 go through PlayerMovement, so it is switched on just
    // before they are asked for.
    if (n == 11)
      if (auto* mv = movement()) mv->setEnabled(true);
    return;
  }
  switch (n) {
    // Time stands still while this panel is read; step 15 starts it again.
    case 14:
      ShowStep(13, false);
      w.setTimeScale(0);
      Step14.setActive(true);
      break;
    case 15:
      w.setTimeScale(1);
      Step14.setActive(false);
      RageImg.setActive(true);
      RageIcon.setActive(true);
      next();
      StartCoroutine(Rage());
      break;
    case 16:
      w.setTimeScale(0);
      Step15.setActive(true);
      next();
      break;
    // The next step comes from the mashing bar: TutorialMiniGame::Full calls step 18.
    case 17:
      w.setTimeScale(1);
      Step15.setActive(false);
      MiniGameBtn.setActive(true);
      break;
    case 18:
      w.setTimeScale(1);
      MiniGameBtn.setActive(false);
      Step18.setActive(true);
      SucessSound();
      break;
    case 19:
      w.setTimeScale(0);
      Step18.setActive(false);
      Step19.setActive(true);
      break;
    case 20:
      w.setTimeScale(0);
      Step19.setActive(false);
      Step20.setActive(true);
      break;
    case 21: {
      w.setTimeScale(0);
      Step20.setActive(false);
      CongratulationBorder.setActive(true);
      auto& s = w.store();
      // A stored value other than 0 means the reward was paid before, so the coin display is
      // hidden. Otherwise the mark is stored together with the points, and a repeat of the
      // tutorial adds nothing.
      if (s.get(keys::Tutorial) != 0) {
        CoinsGO.setActive(false);
        CoinsTextGO.setActive(false);
      } else {
        s.set(keys::Tutorial, 1);
        s.set(keys::PlayerPoints, s.get(keys::PlayerPoints) + Reward);
      }
      break;
    }
    default:
      break;
  }
}

// Step 21 leaves time stopped, so the scale is restored before leaving. Without a LoadLevel
// component the scene is loaded directly.
void TutorialScript::Fight() {
  world().setTimeScale(1);
  if (auto* loader = object().get<career::LoadLevel>())
    loader->LoadLevelFunc(FightScene);
  else
    world().loadScene(FightScene);
}

// Goes on to free practice from the closing board. The board is hidden here because TutorialSkip,
// which does the rest of the clean-up, does not touch it.
void TutorialScript::Continue() {
  world().setTimeScale(1);
  for (auto* o : {&ComboBtn1, &ComboBtn2, &ComboBtn3, &ComboBar}) o->setActive(true);
  CongratulationBorder.setActive(false);
  if (auto* t = touch()) t->setEnabled(false);
  if (auto* ts = object().get<TouchScript>()) ts->setEnabled(true);
  TutorialSkip();
}

// Can follow any step, so it hides the panels and demonstrations of the whole tutorial rather than
// the current one.
void TutorialScript::TutorialSkip() {
  world().setTimeScale(1);
  AttackBtn.setActive(true);
  BlockBtn.setActive(true);
  TutorialBorderGO.setActive(false);
  for (int i = 1; i <= 13; ++i) ShowStep(i, false);
  for (auto* o : {&Step14, &Step15, &Step18, &Step19, &Step20, &MiniGameBtn, &ComboButton,
                  &SuperBarBorder, &SuperPunchJab})
    o->setActive(false);
  SuperBarBorderRealOne.setActive(true);
  for (auto* o : {&ComboBtn1, &ComboBtn2, &ComboBtn3, &ComboBar}) o->setActive(true);
  if (auto* mv = movement()) mv->setEnabled(true);
  auto* clock = object().get<RoundPracitceTimer>();
  if (clock) {
    // These flip the switches instead of setting them. After the one press in
    // TutorialScript::Start (count 1, off) this gives 2, on; RoundPracitceTimer::Start presses
    // them once more. Adding or removing a call reverses the state in which practice begins.
    clock->AttackBtnFunc();
    clock->BlockBtnFunc();
  }
  // The tutorial's controller goes off before the normal one comes on, so that one touch does not
  // throw two moves.
  if (auto* t = touch()) t->setEnabled(false);
  if (auto* ts = object().get<TouchScript>()) ts->setEnabled(true);
  if (clock) clock->setEnabled(true);
}

void TutorialScript::NormalSpeed() { world().setTimeScale(1); }

// ---------------------------------------------------------------- the mashing bar

TutorialMiniGame::TutorialMiniGame() {
  expose("ButtonPushEnergy", &TutorialMiniGame::ButtonPushEnergy);
}

void TutorialMiniGame::Awake() {
  // The full height is read once, with -1 meaning not yet read, because the bar is then set to 0
  // and a second reading would find that 0.
  if (layoutHeight_ < 0) layoutHeight_ = ProgressBarImg ? ProgressBarImg->sizeDelta.y : 0;
  MaxSizeF = layoutHeight_;
  // With a height of 300 and IntervallGet 15 a press adds 20. Zero or less gives a factor of 0,
  // and the bar stays flat.
  SizeMultiplicator = IntervallGet > 0 ? MaxSizeF / IntervallGet : 0;
  CurrentSize = 0;
  if (ProgressBarImg) ProgressBarImg->sizeDelta.y = 0;
  object().setActive(false);
}

// Empties the bar before hiding it, so it starts from nothing when shown again, then reports to
// the stepper.
void TutorialMiniGame::Full() {
  CurrentSize = 0;
  timer = 0;
  if (ProgressBarImg) ProgressBarImg->sizeDelta.y = 0;
  object().setActive(false);
  if (auto* script = eng::componentOn<TutorialScript>(GameLogicGO)) script->TutorialStep(18);
}

void TutorialMiniGame::ButtonPushEnergy() {
  if (!object().activeInHierarchy()) return;
  CurrentSize += 1;
  eng::log::info("Press");
  const float h = CurrentSize * SizeMultiplicator;
  if (ProgressBarImg) ProgressBarImg->sizeDelta.y = h;
  // The height must exceed the maximum. At 20 a press and a maximum of 300, fifteen presses
  // without drain reach 300 exactly and the sixteenth completes the bar.
  if (h > MaxSizeF) Full();
}

void TutorialMiniGame::Update() {
  const float h = CurrentSize * SizeMultiplicator;
  if (ProgressBarImg) ProgressBarImg->sizeDelta.y = std::min(h, MaxSizeF);
  timer += world().deltaTime();
  if (timer > Interval) {
    // The drain grows with the filling: with HardTime 0.5, KoCounter 0 and IntervallGet 15, a size
    // of 12 loses 0.5 * 12 / 15 = 0.4 per interval. The lower limit keeps strong settings from
    // going below empty.
    CurrentSize =
        std::max(0.0f, CurrentSize - (HardTime + 0.5f * KoCounter) * CurrentSize / IntervallGet);
    timer = 0;
    if (h > MaxSizeF) Full();
  }
}

// ---------------------------------------------------------------- the practice clock

RoundPracitceTimer::RoundPracitceTimer() {
  expose("AttackBtnFunc", &RoundPracitceTimer::AttackBtnFunc);
  expose("BlockBtnFunc", &RoundPracitceTimer::BlockBtnFunc);
  expose("ResetTimer", &RoundPracitceTimer::ResetTimer);
}

void RoundPracitceTimer::Start() {
  RoundsInt = 1;
  if (RoundTimerText) RoundTimerText->text = "0:00";
  AttackBtnFunc();
  BlockBtnFunc();
}

// Flips the partner's attack: odd counts are off, even ones on. Off also empties Player2's queue,
// since punches already listed would otherwise remain after the AI stops.
void RoundPracitceTimer::AttackBtnFunc() {
  ++AttackInt;
  const bool off = AttackInt % 2 != 0;
  if (AttackText) AttackText->text = off ? "攻击 关" : "攻击 开";
  if (auto* ai = eng::componentOn<AI>(Player2)) {
    ai->setEnabled(!off);
    ai->CounterAttackChance = off ? 0.0f : 30.0f;
  }
  if (off)
    if (auto* in = eng::componentOn<InputScript>(Player2)) in->AttackList.clear();
}

// The guard chance is kept on Player1's InputScript, the one who punches, although it describes
// how often the opponent blocks.
void RoundPracitceTimer::BlockBtnFunc() {
  ++BlockInt;
  const bool off = BlockInt % 2 != 0;
  if (BLockText) BLockText->text = off ? "防御 关" : "防御 开";
  if (auto* in = eng::componentOn<InputScript>(Player1))
    in->EnemyBlockChance = in->EnemyBlockChanceBody = off ? 0.0f : 50.0f;
}

void RoundPracitceTimer::ResetTimer() {
  timer = 0;
  TimeInt = 0;
  if (RoundTimerText) RoundTimerText->text = "0:00";
}

void RoundPracitceTimer::Update() {
  timer += world().deltaTime() * SpeedTime;
  if (RoundTimerText)
    RoundTimerText->text =
        std::to_string(TimeInt) + (timer < 9.49f ? ":0" : ":") + eng::wholeText(timer);
  // The text is written before the carry, so the new minute shows on the next frame. The timer
  // restarts at 0 and drops the fraction beyond the limit.
  if (timer > 59.49f) {
    ++TimeInt;
    timer = 0;
  }
}

}  // namespace fight
