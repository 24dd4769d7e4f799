// The ad network's rewarded videos as the game sees them: start the network with the
// publisher id, fetch a video, show it when one is ready, and hear how it ended through one
// display listener. The desktop has no ad network: its stand-in never has a video ready, and
// a test installs its own network to play a video to its end.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

// The state that a rewarded video that was watched to its end reports.
inline constexpr const char* kRewardedComplete = "incentivized_result_complete";
inline constexpr const char* kRewardedIncomplete = "incentivized_result_incomplete";

class AdNetwork {
 public:
  // Called on the game thread with the video's end state and the network's tag.
  using Listener = std::function<void(const std::string& state, const std::string& tag)>;
  virtual ~AdNetwork() = default;
  // Starts the network for this publisher; an empty id starts nothing.
  virtual void start(const std::string& publisherId) = 0;
  virtual void fetchRewarded() = 0;
  virtual bool rewardedAvailable() const = 0;
  virtual void showRewarded() = 0;
  // Replaces the one rewarded-video display listener (and the interstitial one).
  virtual void setRewardedListener(Listener listener) = 0;
  virtual void setInterstitialListener(Listener listener) = 0;
};

// The network in use: the desktop's stand-in unless one was installed.
AdNetwork& adNetwork();
// Installs a network (null puts the stand-in back). From the game thread.
void installAdNetwork(std::unique_ptr<AdNetwork> network);

}  // namespace eng
