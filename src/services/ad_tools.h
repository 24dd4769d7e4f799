// Small components that ask the ad manager for an ad: when their object is shown, or when the
// button on their object is pressed. None of them holds state of its own.
#pragma once
#include "platform/scene/behaviour.h"
#include "services/ad_manager.h"

namespace ads {

using AdRequest = void (ADManager::*)();

// Asks for its ad each time its object is shown (or the component switched on).
class AdOnShow : public eng::Behaviour {
 public:
  void OnEnable() override { (ADManager::Instance().*request_)(); }

 protected:
  explicit AdOnShow(AdRequest request) : request_(request) {}

 private:
  AdRequest request_;
};

class ShowAD : public AdOnShow {
 public:
  BEHAVIOUR_NAME(ShowAD)
  ShowAD() : AdOnShow(&ADManager::ShowWhiteAd) {}
};
class ShowBlackAd : public AdOnShow {
 public:
  BEHAVIOUR_NAME(ShowBlackAd)
  ShowBlackAd() : AdOnShow(&ADManager::ShowBlackAd) {}
};
class ShowBox : public AdOnShow {
 public:
  BEHAVIOUR_NAME(ShowBox)
  ShowBox() : AdOnShow(&ADManager::ShowBox) {}
};

// Asks for its ad on OnClick; when `clicks` is set, the button on the same object (if there
// is one) gets a click listener that does the same once the object wakes. That listener
// captures nothing of the component, and it goes with the button, which goes with the object.
class AdButton : public eng::Behaviour {
 public:
  void Awake() override;
  void OnClick() { (ADManager::Instance().*request_)(); }

 protected:
  AdButton(AdRequest request, bool clicks);

 private:
  AdRequest request_;
  bool clicks_;
};

class BtnAddToDesk : public AdButton {
 public:
  BEHAVIOUR_NAME(BtnAddToDesk)
  BtnAddToDesk() : AdButton(&ADManager::CreateShortcutButton, true) {}
};
class BtnBlackAD : public AdButton {
 public:
  BEHAVIOUR_NAME(BtnBlackAD)
  BtnBlackAD() : AdButton(&ADManager::ShowBlackAd, true) {}
};
class BtnBox : public AdButton {
 public:
  BEHAVIOUR_NAME(BtnBox)
  BtnBox() : AdButton(&ADManager::ShowBox, true) {}
};
class BtnWhiteAD : public AdButton {
 public:
  BEHAVIOUR_NAME(BtnWhiteAD)
  BtnWhiteAD() : AdButton(&ADManager::ShowWhiteAd, true) {}
};
// Pressed through the scene (a button bound to OnClick, or a message), never by itself.
class PluvoBtnBlackAD : public AdButton {
 public:
  BEHAVIOUR_NAME(PluvoBtnBlackAD)
  PluvoBtnBlackAD() : AdButton(&ADManager::ShowBlackAd, false) {}
};

// The publisher framework's compliance component: when its scene starts, the framework's
// loading panel is hidden and its on-screen log switched off.
class GameScene : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GameScene)
  void Start() override;
};

}  // namespace ads
