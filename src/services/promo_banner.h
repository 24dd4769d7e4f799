// The cross-promotion banner of the main menu: every fifth start of its scene it offers our
// other game's store page; the popup's button also pays a one-time 1000 gold a moment later.
// A never-again box stops the banner (and its counting) until the box is cleared. Without
// PromotedGameStoreUrl nothing is counted, shown or opened.
#pragma once
#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
}

namespace promo {

inline constexpr int kBannerEvery = 5;        // scene starts
inline constexpr int kDownloadReward = 1000;  // gold, once per save
inline constexpr float kRewardDelay = 1.25f;  // seconds of game time after the press

// GetReward5 values.
inline constexpr int kStorePageOpened = 1;
inline constexpr int kRewardPaid = 2;

// True when the banner is due at this scene start count.
inline bool bannerDue(int count) { return count > 0 && count % kBannerEvery == 0; }
bool promotionConfigured();

class CheckDownload : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CheckDownload)
  CheckDownload();
  eng::ObjectRef ShowDownloadBannerGO;  // the banner, hidden until due
  eng::ObjectRef ShowRewardBannerGO;    // the notice that the gold was paid
  eng::ObjectRef ShowBorderGOSHOW;
  eng::Ref<eng::TextWidget> DontShowItAgainText;  // the never-again box's mark
  bool BannerBool = false;                        // kept for the scene; nothing reads it
  int ClickCounterInt = 0;                        // presses of the never-again box in this scene

  void Start() override { CheckIt(); }
  void OnDisable() override;

  void CheckIt();
  void ShowBorderGO();
  void DoNotShotItAgain();
  // Opens the store page and, unless a reward step is pending or the gold was paid before,
  // pays kDownloadReward kRewardDelay game seconds later.
  void ClickOnDownloadPopup();
  // Opens the store page; never pays.
  void ClickOnDownloadBanner();

 private:
  void markStorePageOpened();
  eng::Sequence RewardStep();
  bool rewardPending_ = false;
};

}  // namespace promo
