// The ad network's rewarded videos as the game sees them: start the network with the
// publisher id, fetch a video, show it when one is ready, and hear how it ended through one
// display listener. On the desktop the network is the game's own: its rewarded video is a
// short reel that the running scene plays full-screen (a RewardedScreen), ready whenever the
// network was started with a publisher id and a scene offers a screen. A test may install
// its own network instead.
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

// The network in use: the desktop's own unless one was installed.
AdNetwork& adNetwork();
// Installs a network (null puts the desktop's own back, not started). From the game thread.
void installAdNetwork(std::unique_ptr<AdNetwork> network);

// Where the desktop network plays its video: a scene object that can show the reel.
class RewardedScreen {
 public:
  virtual ~RewardedScreen() = default;
  // Plays the reel once; calls `ended(true)` when it ran to its end and `ended(false)` when
  // the player closed it early (or its scene went first). Called again only after it ended.
  virtual void play(std::function<void(bool watched)> ended) = 0;
};
// A scene offers its screen while it stands and withdraws it before it goes; the last offer
// wins, and withdrawing a screen that is not the current one does nothing.
void offerRewardedScreen(RewardedScreen* screen);
void withdrawRewardedScreen(RewardedScreen* screen);
// Plays the reel on the offered screen for either ad platform, one reel at a time. False (and
// `ended` never called) when no scene offers a screen or a reel is already playing.
bool playOnRewardedScreen(std::function<void(bool watched)> ended);
bool rewardedScreenReady();

}  // namespace eng
