// The publisher framework of the app-store channels as the game sees it: ad requests
// (interstitial, video interstitial, treasure box, rewarded video), the native-message receiver
// that calls the listener registered under a video's event id once that video has paid out,
// the current channel code and the framework's compliance panels.
//
// On the desktop the framework is the game's own offline one: interstitials and treasure
// boxes find no ad, and a rewarded video is the game's reel on the scene's RewardedScreen;
// watched to its end, it reports the payout through the receiver when the reel ends, never
// inside the call that asked for it. A test may install its own framework instead.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

// The channel on which a video interstitial replaces the ordinary one.
inline constexpr int kChannelLunquet = 103;

class PublisherFramework {
 public:
  using Listener = std::function<void(const std::string& message)>;
  virtual ~PublisherFramework() = default;

  virtual void requestInterstitial() = 0;
  virtual void requestVideoInterstitial() = 0;
  virtual void requestTreasureBox(const std::string& argument) = 0;
  virtual void requestRewardedVideo(const std::string& eventId) = 0;
  virtual int channel() const = 0;
  // The compliance component's start: its loading panel hidden, its log canvas switched off.
  virtual void hideLoadingPanel() = 0;
  virtual void showLogCanvas(bool on) = 0;

  // The native-message receiver. Adding under a key that is taken replaces that listener.
  void addListener(const std::string& key, Listener listener);
  void removeListener(const std::string& key);
  bool hasListener(const std::string& key) const;
  // Delivers a message to the listener under `key`, if any; from the game thread.
  void deliver(const std::string& key, const std::string& message);

 private:
  std::map<std::string, Listener> listeners_;
};

// The framework in use: the desktop's own unless one was installed.
PublisherFramework& publisher();
// Installs a framework (null puts the desktop's own back). From the game thread.
void installPublisher(std::unique_ptr<PublisherFramework> framework);

}  // namespace eng
