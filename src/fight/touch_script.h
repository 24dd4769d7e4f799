// Player 1's controls. TouchScript turns taps and swipes on the right part of the screen into
// punches, swipes on the left part into circling, a leftward swipe into the big step backward
// and a two-finger hold into a guard against the computer's blows; touches that begin in the
// two bottom corner zones (the buttons' home) or on any interface widget are left alone.
// KeyInputScript maps keys to the same moves, the specials and hard kicks, the guard, circling
// and slow motion. A fighter in trouble cannot punch: the health behaviour sets
// `NoPunchingBool` for the length of the trouble phase.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
}

namespace fight {

class InputScript;
class AI;
class PlayerMovement;

namespace rules {
// The touch gestures, as the controls read a finished touch.
enum class Gesture { None, Tap, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };
// `direction` is the normalised movement; `length` the absolute pixel lengths on both axes;
// `minimum` the minimum swipe lengths. A rightward swipe needs no length here: its head
// variant checks it (see TouchScript).
Gesture swipeOf(glm::vec2 direction, glm::vec2 length, glm::vec2 minimum);
// The two bottom corner zones that keep their touches out of the gestures (screen pixels
// from the bottom left).
bool inButtonZone(glm::vec2 pixel, glm::vec2 screen);
}  // namespace rules

class TouchScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TouchScript)
  eng::ObjectRef Player1, Player2;
  eng::Ref<eng::TextWidget> InputTouchText;
  float startPos_x = 0, startPos_y = 0, EndPos_x = 0, EndPos_y = 0;
  float direction_x = 0, direction_y = 0;
  bool directionChosen = false;
  bool EndBool = false;
  float SwipeXLength = 0, SwipeYLength = 0;
  float swipeminlengthX = 0, swipeminlengthY = 0;
  int HitCountLeftRight = 0;
  float HitCountTimer = 0;
  bool BlockingBool = false;
  float BlockTimer = 0;
  bool SendBlockUpOnce = false;
  bool NoPunchingBool = false;
  bool FirstStatBool = false;
  float minSwipeDistance = 0.3f;

  void Start() override;
  void Update() override;

 private:
  InputScript* input1() const;
  InputScript* input2() const;
  AI* computer() const;
  PlayerMovement* movement() const;
  void Track();
  void Guard(int touches, float dt);
  void Punch(void (InputScript::*left)(), void (InputScript::*right)(), const char* leftLabel,
             const char* rightLabel);
  void Label(const char* text);
  // Looked up once: the fighters' parts stay for the scene.
  mutable eng::Ref<InputScript> input1_, input2_;
  mutable eng::Ref<AI> ai_;
};

class KeyInputScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(KeyInputScript)
  eng::ObjectRef Player1GO, Player2GO, SlowMotionGO;
  int HitCounter = 0;
  int SlowMotionCounter = 0;
  void Update() override;

 private:
  InputScript* input1() const;
  InputScript* input2() const;
  mutable eng::Ref<InputScript> input1_;
  eng::Ref<TouchScript> touch_;
};

}  // namespace fight
