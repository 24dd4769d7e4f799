#include "platform/host/ad_network.h"

namespace eng {

namespace {
RewardedScreen*& currentScreen() {
  static RewardedScreen* s = nullptr;
  return s;
}
bool& reelPlaying() {
  static bool p = false;
  return p;
}

// The desktop's network: no outside ad service, so its rewarded video is the game's own reel,
// played by whichever scene offers a screen. A started network always has one "fetched".
class LocalAdNetwork : public AdNetwork {
 public:
  void start(const std::string& publisherId) override {
    if (!publisherId.empty()) state_->started = true;
  }
  void fetchRewarded() override {
    if (state_->started) state_->fetched = true;
  }
  bool rewardedAvailable() const override {
    return state_->started && state_->fetched && !state_->playing && rewardedScreenReady();
  }
  void showRewarded() override {
    if (!rewardedAvailable()) return;
    // The network may be replaced while the reel plays: the end then reaches nobody.
    std::weak_ptr<State> weak = state_;
    bool playing = playOnRewardedScreen([weak](bool watched) {
      auto s = weak.lock();
      if (!s) return;
      s->playing = false;
      s->fetched = true;  // the reel is local: the next one is ready at once
      if (s->rewarded) s->rewarded(watched ? kRewardedComplete : kRewardedIncomplete, "local");
    });
    if (playing) {
      state_->playing = true;
      state_->fetched = false;
    }
  }
  void setRewardedListener(Listener listener) override { state_->rewarded = std::move(listener); }
  void setInterstitialListener(Listener) override {}  // this network shows no interstitials

 private:
  struct State {
    bool started = false, fetched = false, playing = false;
    Listener rewarded;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

std::unique_ptr<AdNetwork>& slot() {
  static std::unique_ptr<AdNetwork> s = std::make_unique<LocalAdNetwork>();
  return s;
}
}  // namespace

AdNetwork& adNetwork() { return *slot(); }

void installAdNetwork(std::unique_ptr<AdNetwork> network) {
  slot() = network ? std::move(network) : std::make_unique<LocalAdNetwork>();
}

void offerRewardedScreen(RewardedScreen* screen) { currentScreen() = screen; }

void withdrawRewardedScreen(RewardedScreen* screen) {
  if (currentScreen() == screen) currentScreen() = nullptr;
}

bool rewardedScreenReady() { return currentScreen() && !reelPlaying(); }

bool playOnRewardedScreen(std::function<void(bool watched)> ended) {
  if (!rewardedScreenReady()) return false;
  reelPlaying() = true;
  currentScreen()->play([ended = std::move(ended)](bool watched) {
    reelPlaying() = false;
    ended(watched);
  });
  return true;
}

}  // namespace eng
