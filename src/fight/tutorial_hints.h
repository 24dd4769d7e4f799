// What the tutorial's panels show besides their text: the words for the device in use (a
// finger on a touch screen, the mouse on a desktop) and a pointer that plays the gesture a
// step asks for, over and over, on the part of the screen where it must be made.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
}

namespace fight {

// One text in two wordings; the localised entry of the key when there is one. The keyboard
// counts as the mouse: the keys alone do not play the tutorial.
class DeviceWords : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DeviceWords)
  struct Wording {
    std::string english, key;
  };
  Wording touch, mouse;
  eng::Ref<eng::TextWidget> text;     // the localised line
  eng::Ref<eng::TextWidget> caption;  // the English line beneath it (may be empty)
  void Update() override;
  bool touchWords() const;  // the last device was a touch screen

 private:
  int shown_ = -1;
};

// The pointer of a demonstration: a fingertip (touch) or an arrow (mouse) that travels from
// `from` to `to` (fractions of its panel's parent rectangle, which is the screen), presses
// and releases; `fingers` 2 shows the two-finger hold (the right button for a mouse).
class GestureDemo : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GestureDemo)
  struct Motion {
    glm::vec2 from{0.5f}, to{0.5f};
    float seconds = 0.35f;  // press to release
    float pause = 0.2f;     // before the next motion
  };
  std::vector<Motion> motions;  // played in turn, then again
  int fingers = 1;
  float hold = 0;  // a hold's length, seconds
  eng::Ref<eng::TextWidget> pointer, second, trail;
  void OnEnable() override;
  void Update() override;

 private:
  float t_ = 0;
  size_t index_ = 0;
};

}  // namespace fight
