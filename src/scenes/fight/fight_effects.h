// Small pieces of the fight scene's show: the logo swoop that wipes across the screen between
// shots (played by its animator's state "BoxingLogoAnim"), confetti that falls while its object
// is shown, the ring card that the carrier holds up before rounds 2 and 3, and the pictures loaded
// with the fight but shown only later: their pixels let go, and read back ahead of their showing.
#pragma once
#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {
class Animator;
class ImageWidget;
struct Image;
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

// Lets the decoded pixels of `pictures` go once the loader's hold on them has passed (the
// scene builder reads some of them on its thread), then stops. The round cards and the results
// board are read back ahead (below); a picture nothing reads ahead, as the loading screen at the
// way out, is read back by the renderer in the frame that first draws it.
class LetPicturesGo : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LetPicturesGo)
  std::vector<std::shared_ptr<const eng::Image>> pictures;
  void Update() override;
};

// On a camera shown a while before `pictures` are (the closing shots before the results board):
// reads back on a worker the pixels they let go, so that the frame showing them only uploads.
class ReadPicturesSoon : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ReadPicturesSoon)
  std::vector<std::shared_ptr<const eng::Image>> pictures;
  void OnEnable() override;
};

// On the fight's logic, beside its round clock: in a round's last ten seconds a worker reads back
// the card that the round's end puts on the ring card, so that the frame first showing it (as the
// carrier comes out, 2.5 s after the bell) only uploads it.
class ReadRoundCardSoon : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ReadRoundCardSoon)
  void Update() override;

 private:
  int asked_ = 0;  // the round whose card was asked for
};

// The ring card: a board with the round's picture (the first renderer's "_MainTex") held over
// the carrier's head. Returns the card's object (the round clock swaps its picture).
eng::Object& buildRingCard(eng::World& w, eng::Object& carrier);

}  // namespace game
