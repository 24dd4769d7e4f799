/*
 * Turns a button press into a rewarded video, and a video watched to its end into one payout.
 * StartVideoItem and StartVideoGold hand play the name of a payout operation; play shows or
 * fetches a video and leaves a listener with the network, which later calls that operation on the
 * DaxiloTestAd of the same object. Each use of the network is behind the check for a publisher id.
 */
#include "services/reward_video_hooks.h"

#include "platform/host/ad_network.h"
#include "platform/host/outside_settings.h"

namespace ads {

const std::string& publisherId() { return eng::outsideSetting("AdPublisherId"); }
bool rewardedVideosConfigured() { return !publisherId().empty(); }

DaxiloTestAd::DaxiloTestAd() {
  expose("ShowShortVideoADS", &DaxiloTestAd::ShowShortVideoADS);
  expose("ShowRewardVideoADS", &DaxiloTestAd::ShowRewardVideoADS);
  expose("ShowRewardVideoADSGold", &DaxiloTestAd::ShowRewardVideoADSGold);
  expose("ShowDaxiloVideo", &DaxiloTestAd::ShowDaxiloVideo);
  expose("UnlockGym", &DaxiloTestAd::UnlockGym);
  expose("TestDaxiloIsReady", &DaxiloTestAd::TestDaxiloIsReady);
  // MyFennrok reaches the two payouts through call with these exact strings, so a renamed
  // operation must change in StartVideoItem and StartVideoGold too.
  expose("GetItemsFunc", &DaxiloTestAd::GetItemsFunc);
  expose("GetGoldFunc", &DaxiloTestAd::GetGoldFunc);
}

void DaxiloTestAd::TestDaxiloIsReady() { StartCoroutine(ReadyNextFrame()); }

eng::Sequence DaxiloTestAd::ReadyNextFrame() {
  // The flag turns true a frame after the request, never inside the call that asked for it.
  co_await eng::NextFrame{};
  IsReadyBool = true;
}

void DaxiloTestAd::GetItemsFunc() {
  object().sendMessage("GetItems");
  RollBorderGO.setActive(false);
}

void DaxiloTestAd::GetGoldFunc() {
  RollBorderGO.setActive(false);
  object().sendMessage("GetGold");
}

MyFennrok::MyFennrok() {
  expose("StartVideoItem", &MyFennrok::StartVideoItem);
  expose("StartVideoGold", &MyFennrok::StartVideoGold);
  expose("Callback", &MyFennrok::Callback);
}

void MyFennrok::Start() {
  if (!rewardedVideosConfigured()) return;
  auto& network = eng::adNetwork();
  network.start(publisherId());
  network.fetchRewarded();
}

void MyFennrok::OnDisable() {
  if (rewardedVideosConfigured()) eng::adNetwork().setRewardedListener({});
}

void MyFennrok::StartVideoItem() { play("GetItemsFunc"); }
void MyFennrok::StartVideoGold() { play("GetGoldFunc"); }

void MyFennrok::play(const char* payout) {
  if (!rewardedVideosConfigured()) return;
  auto& network = eng::adNetwork();
  // With no video ready the press only fetches one, but the listener below is still set to this
  // button's payout.
  if (network.rewardedAvailable())
    network.showRewarded();
  else
    network.fetchRewarded();
  // Only a video watched to its end pays, and only while this scene is still there.
  std::weak_ptr<int> alive = alive_;
  DaxiloTestAd* hook = object().get<DaxiloTestAd>();
  std::string operation = payout;
  network.setRewardedListener(
      [alive, hook, operation](const std::string& state, const std::string&) {
        // The alive test comes before hook is used, because hook is a plain pointer that does not
        // tell when its object has gone.
        if (state != eng::kRewardedComplete || alive.expired() || !hook) return;
        hook->call(operation);
      });
}

void MyFennrok::Callback() {
  if (!rewardedVideosConfigured()) return;
  eng::adNetwork().setInterstitialListener([](const std::string&, const std::string&) {});
}

}  // namespace ads
