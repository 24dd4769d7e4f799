// The banner and full-screen ad hooks of the fight, practice and selection scenes. The game
// shows no banners and no full-screen videos: every hook does nothing, in any order and any
// number of times. They stand so that the scenes' messages and buttons find a receiver.
#pragma once
#include <initializer_list>

#include "platform/core/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace ads {

// Offers each named hook as an operation that does nothing.
class AdHooks : public eng::Behaviour {
 public:
  void HideBanner() {}

 protected:
  explicit AdHooks(std::initializer_list<const char*> hooks);

 private:
  void none() {}
};

// On the fight logic object (ShowBanner when a round ends, HideBanner at the bell) and on the
// older selection screens (TestFullScreen when a tournament is won).
class GameSceneADS : public AdHooks {
 public:
  BEHAVIOUR_NAME(GameSceneADS)
  GameSceneADS();
  void TestFullScreen() {}
};

class PracticeADS : public AdHooks {
 public:
  BEHAVIOUR_NAME(PracticeADS)
  PracticeADS();
};

class SelectionADS : public AdHooks {
 public:
  BEHAVIOUR_NAME(SelectionADS)
  SelectionADS();
};

// When its scene starts: HideBanner of the GameSceneADS, SelectionADS and PracticeADS that
// ADSGO carries, in that order.
class HideCommercialOnLoad : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HideCommercialOnLoad)
  eng::ObjectRef ADSGO;
  void Start() override;
};

// A scene button's HideBanner: the hook of type Hooks on ADS, then an information line.
template <class Hooks>
class BannerHider : public eng::Behaviour {
 public:
  eng::ObjectRef ADS;
  BannerHider() { expose("HideBanner", &BannerHider::HideBanner); }
  void HideBanner() {
    if (auto* hooks = ADS ? ADS->get<Hooks>() : nullptr) hooks->HideBanner();
    eng::log::info("Hide CurrentBanner");
  }
};

class HideGameSceneADS : public BannerHider<GameSceneADS> {
 public:
  BEHAVIOUR_NAME(HideGameSceneADS)
};
class HidePracticeScene : public BannerHider<PracticeADS> {
 public:
  BEHAVIOUR_NAME(HidePracticeScene)
};
class HideSelectionBanner : public BannerHider<SelectionADS> {
 public:
  BEHAVIOUR_NAME(HideSelectionBanner)
};

// Puts the scene's hooks on `carrier`, with a HideCommercialOnLoad that hides their banners
// when the scene starts.
template <class... Hooks>
void placeAdHooks(eng::Object& carrier) {
  (carrier.add<Hooks>(), ...);
  carrier.add<HideCommercialOnLoad>().ADSGO = &carrier;
}

}  // namespace ads
