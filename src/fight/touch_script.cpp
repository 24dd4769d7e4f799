/*
 * Turns finger touches and key presses into moves of player 1, and into automatic blocking on
 * player 2's controller. In each frame TouchScript first lets Track store one finger's start,
 * drift and release in fields, then reads those fields as a guard, a tap or a swipe.
 * directionChosen tells a swipe from a tap and EndBool marks a release not yet handled, so both
 * have to be cleared once a gesture is used. KeyInputScript calls the same operations from the
 * keyboard and rests whenever the touch controls are disabled.
 */
#include "fight/touch_script.h"

#include <cmath>

#include "fight/ai.h"
#include "fight/fight_sounds.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace rules {

// Expects d as a unit vector, or zero, which gives None. A part above 0.9 means within about 26
// degrees of an axis: (0.95, 0.31) is a swipe to the right, while the diagonal (0.8, 0.6) is
// nothing.
Gesture swipeOf(glm::vec2 d, glm::vec2 length, glm::vec2 minimum) {
  const bool level = d.y > -0.45f && d.y < 0.45f;
  const bool upright = d.x > -0.45f && d.x < 0.45f;
  if (d.x < -0.9f && level && length.x > minimum.x) return Gesture::SwipeLeft;
  if (d.y < -0.9f && upright && length.y > minimum.y) return Gesture::SwipeDown;
  if (d.y > 0.9f && upright && length.y > minimum.y) return Gesture::SwipeUp;
  // The one direction without a length test; Update makes that test itself, and only for the upper
  // half of the screen.
  if (d.x > 0.9f && level) return Gesture::SwipeRight;
  return Gesture::None;
}

// Two areas along the lower edge, with y growing upward. On a 1950 by 900 screen the left one is
// 500 wide and 400 high, the right one 500 wide and about 257 high.
bool inButtonZone(glm::vec2 p, glm::vec2 screen) {
  const float w = screen.x / 3.9f;
  const bool left = p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= screen.y / 2.25f;
  const bool right = p.x >= screen.x - w && p.x <= screen.x && p.y >= 0 && p.y <= screen.y / 3.5f;
  return left || right;
}

}  // namespace rules

namespace {
InputScript* controller(const eng::ObjectRef& o) { return o ? o->get<InputScript>() : nullptr; }
// The keyboard's guard key; while it is held the touch guard does not lower the guard.
constexpr const char* kGuardKey = "right shift";
}  // namespace

// ---- touch

InputScript* TouchScript::input1() const {
  // Looked up on first use and then kept; a lookup that finds nothing is tried again on the next
  // call. An unset Player1 gives null even when a controller is cached.
  if (!input1_ && Player1) input1_ = controller(Player1);
  return Player1 ? input1_.get() : nullptr;
}
InputScript* TouchScript::input2() const {
  if (!input2_ && Player2) input2_ = controller(Player2);
  return Player2 ? input2_.get() : nullptr;
}
AI* TouchScript::computer() const {
  if (!ai_ && Player2) ai_ = Player2->get<AI>();
  return Player2 ? ai_.get() : nullptr;
}
PlayerMovement* TouchScript::movement() const { return object().get<PlayerMovement>(); }

void TouchScript::Start() {
  // Both minimums come from the width, so a swipe needs the same number of pixels either way: 38.4
  // on a screen 1920 wide.
  const float w = static_cast<float>(world().screenSize().x);
  swipeminlengthX = w / 50;
  swipeminlengthY = w / 50;
}

void TouchScript::Label(const char* text) {
  if (InputTouchText) InputTouchText->text = text;
}

// Alternates hands by one count shared by all touch punches: the first is a left, the second a
// right, whatever their kind. After 1.25 s without a punch Update clears the count, so the next
// series opens with a left again.
void TouchScript::Punch(void (InputScript::*left)(), void (InputScript::*right)(),
                        const char* leftLabel, const char* rightLabel) {
  ++HitCountLeftRight;
  HitCountTimer = 0;
  const bool odd = HitCountLeftRight % 2 != 0;
  Label(odd ? leftLabel : rightLabel);
  if (auto* in = input1()) (in->*(odd ? left : right))();
}

void TouchScript::Track() {
  const auto& touches = world().input().touches();
  const eng::Touch* t = nullptr;
  // Follows the first finger that no button has consumed. With no such finger the fields stay as
  // they are, so a release waits until Update handles it.
  for (const auto& candidate : touches)
    if (!world().input().consumed(candidate.fingerId)) {
      t = &candidate;
      break;
    }
  if (!t) return;
  // A few pixels of jitter still make a tap.
  const float jitter = swipeminlengthX / 3;
  switch (t->phase) {
    case eng::TouchPhase::Began:
      startPos_x = t->position.x;
      startPos_y = t->position.y;
      directionChosen = false;
      EndBool = false;  // a touch that ended in a button zone waits no longer
      break;
    case eng::TouchPhase::Moved:
      // With a minimum of 38.4 the limit is 12.8 pixels. Once passed, the touch counts as a swipe
      // even if the finger comes back to its start.
      if (t->travelled > jitter) {
        directionChosen = true;
        // Raw pixels for now; Update normalises the pair when the finger has lifted.
        direction_x = t->position.x - startPos_x;
        direction_y = t->position.y - startPos_y;
      }
      break;
    case eng::TouchPhase::Ended:
      EndPos_x = t->position.x;
      EndPos_y = t->position.y;
      SwipeXLength = std::abs(EndPos_x - startPos_x);
      SwipeYLength = std::abs(EndPos_y - startPos_y);
      EndBool = true;
      break;
    default:
      break;
  }
}

void TouchScript::Guard(int touches, float dt) {
  auto* p1 = input1();
  auto* p2 = input2();
  eng::Animator* anim1 = p1 ? p1->PlayerAnim.get() : nullptr;
  if (touches == 2) {
    // Stays set until all fingers are up, so the finger that lifts last after a guard is not taken
    // for a tap.
    BlockingBool = true;
    HitCountLeftRight = 0;
    HitCountTimer = 0;
    // The guard needs two fingers held for more than 0.175 s, so a brief double touch does not
    // raise it. SendBlockUpOnce makes the calls below run once per guard.
    if (BlockTimer > 0.175f && !SendBlockUpOnce) {
      if (p2) p2->AutoBlockingON();
      if (p1) p1->ResetInputScript();
      if (anim1) anim1->SetBool("BlockUp", true);
      SendBlockUpOnce = true;
      if (auto* ai = computer()) ai->PunchInterval = 0.6f;
    }
  } else {
    if (SendBlockUpOnce) {
      if (anim1) {
        anim1->SetBool("BlockUp", false);
        anim1->SetBool("BlockDown", false);
      }
      SendBlockUpOnce = false;
      // Puts back the computer's own interval, which was replaced by 0.6 while the guard was up.
      if (auto* ai = computer()) ai->PunchInterval = ai->StartPunchInterval;
    }
    if (p2 && !world().input().key(kGuardKey)) p2->AutoBlockingOff();
  }
  // The timer runs on with one finger left. It returns to 0 only when none is left, so a new guard
  // of full length needs both fingers lifted first.
  if (BlockingBool) {
    BlockTimer += dt;
    // A guard lasts at most 2.25 s even while the fingers stay.
    if (BlockTimer > 2.25f) {
      if (p2) p2->AutoBlockingOff();
      if (anim1) {
        anim1->SetBool("BlockUp", false);
        anim1->SetBool("BlockDown", false);
      }
    }
    if (touches == 0) {
      directionChosen = BlockingBool = EndBool = false;
      BlockTimer = 0;
    }
  }
}

void TouchScript::Update() {
  const float dt = world().deltaTime();
  if (HitCountLeftRight > 0) {
    HitCountTimer += dt;
    if (HitCountTimer > 1.25f) {
      HitCountLeftRight = 0;
      HitCountTimer = 0;
    }
  }
  Track();

  // The fight camera fills the screen, so its pixel size is the screen's.
  const glm::vec2 screen = world().screenSize();
  const glm::vec2 px = screen;
  // Uses the place where the touch began, so a finger that slides out of a button area still gives
  // no punch, swipe or guard.
  if (rules::inButtonZone({startPos_x, startPos_y}, screen)) return;

  int touches = 0;
  for (const auto& t : world().input().touches())
    if (!world().input().consumed(t.fingerId)) ++touches;

  const bool rightSide = startPos_x > 0.4f * px.x;
  if (!NoPunchingBool) {
    Guard(touches, dt);
    // A tap is a release without a swipe direction, short on both axes, on the right part of the
    // screen and not during a guard. A start above 45 % of the height aims at the head, a lower
    // one at the body.
    if (rightSide && EndBool && !directionChosen && !BlockingBool &&
        SwipeXLength < swipeminlengthX && SwipeYLength < swipeminlengthY) {
      if (startPos_y > 0.45f * px.y)
        Punch(&InputScript::LeftJab, &InputScript::RightJab, "左侧拳", "右侧拳");
      else
        Punch(&InputScript::LeftJabBody, &InputScript::RightJabBody, "左勾拳", "右钩拳");
      EndBool = false;
    }
  }

  // Drops a release that was no tap, such as one on the left side, so it cannot act later.
  if (!directionChosen) {
    EndBool = false;
    return;
  }
  // The finger is still down in mid-swipe; keep the direction and wait for the release.
  if (!EndBool) return;
  glm::vec2 d{direction_x, direction_y};
  const float l = glm::length(d);
  // Avoids dividing by zero when the finger came back to its start; the zero vector then matches
  // no gesture.
  d = l < 0.00001f ? glm::vec2(0) : d / l;
  direction_x = d.x;
  direction_y = d.y;
  const glm::vec2 length{SwipeXLength, SwipeYLength};
  const glm::vec2 minimum{swipeminlengthX, swipeminlengthY};
  const rules::Gesture g = rules::swipeOf(d, length, minimum);
  if (g == rules::Gesture::SwipeLeft) {
    // The step back works from either side, even with punching off, and keeps the left-right
    // series alive for another 1.25 s.
    HitCountTimer = 0;
    Label("后撤步");
    if (auto* in = input1()) in->StartBigStepBackward();
  }
  if (!NoPunchingBool && rightSide) {
    if (g == rules::Gesture::SwipeDown)
      Punch(&InputScript::LeftUppercutBody, &InputScript::RightUppercutBody, "左上钩", "右上钩");
    else if (g == rules::Gesture::SwipeUp)
      Punch(&InputScript::LeftUppercut, &InputScript::RightUppercut, "左上钩", "右上钩");
    else if (g == rules::Gesture::SwipeRight) {
      if (startPos_y > 0.5f * px.y) {
        // A hook to the head needs the minimum length, while the body hook below takes a shorter
        // swipe.
        if (SwipeXLength > swipeminlengthX)
          Punch(&InputScript::LeftHook, &InputScript::RightHook, "左钩", "右钩");
      } else {
        Punch(&InputScript::LeftHookBody, &InputScript::RightHookBody, "左钩身体", "右钩身体");
      }
    }
  }
  // The left part of the screen steers: down turns right and up turns left, as the arrow keys do.
  if (!rightSide) {
    if (g == rules::Gesture::SwipeDown) {
      if (auto* mv = movement()) mv->TurnRight();
      Label("右转");
    } else if (g == rules::Gesture::SwipeUp) {
      if (auto* mv = movement()) mv->Turnleft();
      Label("左转");
    }
  }
  // One swipe gives one move; with the flags left set, the same punch would be thrown again in the
  // next frame.
  directionChosen = EndBool = false;
}

// ---- keys

InputScript* KeyInputScript::input1() const {
  if (!input1_ && Player1GO) input1_ = controller(Player1GO);
  return Player1GO ? input1_.get() : nullptr;
}
InputScript* KeyInputScript::input2() const { return controller(Player2GO); }

void KeyInputScript::Update() {
  // The keys live and rest with the touch controls, and stand still while a panel pauses.
  if (!touch_) touch_ = object().get<TouchScript>();
  // Without a TouchScript on the object the keys work whenever time is not stopped.
  if ((touch_ && !touch_->enabled()) || world().timeScale() == 0) return;
  auto& keys = world().input();
  auto* p1 = input1();
  if (!p1) return;
  using Op = void (InputScript::*)();
  struct Direct {
    const char* key;
    Op op;
  };
  static const Direct kDirect[] = {
      {"1", &InputScript::HardKick1},  {"2", &InputScript::HardKick2},
      {"3", &InputScript::HardKick3},  {"4", &InputScript::SuperKick1},
      {"5", &InputScript::SuperKick2}, {"6", &InputScript::SuperKick3},
  };
  for (const Direct& d : kDirect)
    if (keys.keyPressed(d.key)) (p1->*d.op)();
  struct Punch {
    const char* key;
    Op left, right;
  };
  static const Punch kPunches[] = {
      {"e", &InputScript::LeftUppercut, &InputScript::RightUppercut},
      {"w", &InputScript::LeftHook, &InputScript::RightHook},
      {"q", &InputScript::LeftJab, &InputScript::RightJab},
      {"d", &InputScript::LeftUppercutBody, &InputScript::RightUppercutBody},
      {"s", &InputScript::LeftHookBody, &InputScript::RightHookBody},
      {"a", &InputScript::LeftJabBody, &InputScript::RightJabBody},
  };
  for (const Punch& p : kPunches)
    if (keys.keyPressed(p.key)) {
      // One count for all six punch keys, without a time limit: a left jab on "q" is followed by a
      // right hook on "w", however long the gap.
      ++HitCounter;
      (p1->*(HitCounter % 2 != 0 ? p.left : p.right))();
    }
  if (keys.keyPressed("space")) {
    if (SlowMotionGO)
      if (auto* slow = SlowMotionGO->get<Slowmotion>()) slow->SlowMotionFunc(SlowMotionCounter);
    // Slowmotion receives the count of earlier presses; the count rises even when there is no
    // slow-motion object.
    ++SlowMotionCounter;
  }
  // The guard key: every blow of the computer is guarded while it is held.
  if (keys.keyPressed(kGuardKey)) {
    if (auto* p2 = input2()) p2->AutoBlockingON();
    if (p1->PlayerAnim) p1->PlayerAnim->SetBool("BlockUp", true);
  }
  if (keys.keyReleased(kGuardKey)) {
    if (auto* p2 = input2()) p2->AutoBlockingOff();
    if (p1->PlayerAnim) p1->PlayerAnim->SetBool("BlockUp", false);
  }
  if (auto* mv = object().get<PlayerMovement>()) {
    if (keys.keyPressed("up")) mv->Turnleft();
    if (keys.keyPressed("down")) mv->TurnRight();
  }
  if (keys.keyPressed("left")) p1->StartBigStepBackward();
}

}  // namespace fight
