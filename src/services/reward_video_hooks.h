// The ad hooks of the menu and fight scenes and the ad network's rewarded-video route: a video
// watched to its end pays one prize-wheel draw or one gold roll through the behaviours on the
// same object. Without a publisher id (an outside setting, empty by default) nothing is
// started or shown, and the panel that offers the videos stays hidden.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace ads {

// The publisher id of the ad network, "" when none is set.
const std::string& publisherId();
// True when rewarded videos can be offered at all.
bool rewardedVideosConfigured();

class DaxiloTestAd : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DaxiloTestAd)
  DaxiloTestAd();
  eng::ObjectRef RollBorderGO;  // the panel that offers a rewarded draw or roll
  eng::ObjectRef NotReadyText;
  std::vector<eng::ObjectRef> HideGameObjects;
  bool IsReadyBool = false;  // set by TestDaxiloIsReady, kept for the scene's life

  // The short-video, banner and video-play hooks: this game shows none of those ads.
  void ShowShortVideoADS() {}
  void ShowRewardVideoADS() {}
  void ShowRewardVideoADSGold() {}
  void ShowDaxiloVideo() {}
  void UnlockGym() {}
  void TestDaxiloIsReady();
  // One prize-wheel draw (GetItems on this object), then the offer panel is hidden.
  void GetItemsFunc();
  // The offer panel is hidden, then one gold roll (GetGold on this object).
  void GetGoldFunc();

 private:
  eng::Sequence ReadyNextFrame();
};

// Starts the ad network when its scene starts and plays the rewarded videos of the scene's
// buttons; the last button pressed decides what the next watched video pays.
class MyFennrok : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MyFennrok)
  MyFennrok();
  void Start() override;
  void OnDisable() override;  // a scene that is gone pays nothing
  void StartVideoItem();
  void StartVideoGold();
  void Callback();

 private:
  void play(const char* payout);
  // The network may outlive the scene: its listener checks this first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ads
