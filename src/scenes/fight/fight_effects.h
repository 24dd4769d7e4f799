// Small pieces of the fight scene's show: the logo swoop that wipes across the screen between
// shots (played by its animator's state "BoxingLogoAnim"), confetti that falls while its object
// is shown, and the ring card that the carrier holds up before rounds 2 and 3.
#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {
class Animator;
class ImageWidget;
}  // namespace eng

namespace game {

// On the logo: when its animator enters "BoxingLogoAnim", the emblem sweeps across the screen
// and the animator goes back to "Idle".
class LogoSwoop : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LogoSwoop)
  eng::Ref<eng::ImageWidget> logo;
  float duration = 0.8f;  // s of game time
  void Update() override;

 private:
  float t_ = -1;  // < 0: not sweeping
};

// Makes the logo object: an animator with the two states, the image and the swoop.
eng::Object& buildLogoSwoop(eng::World& w, eng::Object& canvas);

// Confetti over the ring for as long as the object stays shown.
class ConfettiOnShow : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ConfettiOnShow)
  float seconds = 9;
  void OnEnable() override;
};

// On a panel that pauses the game: while it is shown time stands still, whatever the fight asks
// meanwhile (a knock-down's slow motion, a reset to normal speed); closing the panel lets it run.
class HoldPause : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HoldPause)
  void Update() override;
};

// On the ring-card carrier: each time she is shown she holds the card up in both hands, and
// keeps the pose for as long as she stays (her animator stands still on the raised arms).
class HoldUpCard : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HoldUpCard)
  eng::Ref<eng::Animator> animator;
  void OnEnable() override;
};

// On the pause and camera buttons: they sit where `underClock` says while `frame` (the top of
// the fight display) shows, and where `corner` says while it is hidden (the opening shots, the
// knock-out replay, the celebrations), out of the way of the pictures.
class MenuDock : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MenuDock)
  struct Spot {
    float anchorX, anchorY, x, y, width, height, pivotX, pivotY;
  };
  eng::ObjectRef frame;
  Spot underClock{}, corner{};
  void Update() override;
};

// The ring card: a board with the round's picture (the first renderer's "_MainTex") held over
// the carrier's head. Returns the card's object (the round clock swaps its picture).
eng::Object& buildRingCard(eng::World& w, eng::Object& carrier);

}  // namespace game
