/*
 * Holds the one framework in use and passes its messages to listeners kept by key. On the local
 * framework a rewarded request plays the reel, and a reel watched to its end goes through deliver
 * to the listener under the event id. Listeners belong to the framework object, so installing
 * another one leaves them behind.
 */
#include "platform/host/publisher.h"

#include "platform/core/log.h"
#include "platform/host/ad_network.h"

namespace eng {

void PublisherFramework::addListener(const std::string& key, Listener listener) {
  listeners_[key] = std::move(listener);
}

void PublisherFramework::removeListener(const std::string& key) { listeners_.erase(key); }

bool PublisherFramework::hasListener(const std::string& key) const {
  return listeners_.count(key) != 0;
}

void PublisherFramework::deliver(const std::string& key, const std::string& message) {
  auto it = listeners_.find(key);
  // A message without a listener is dropped, not kept for a later one.
  if (it == listeners_.end()) return;
  Listener listener = it->second;  // the listener may remove itself
  listener(message);
}

namespace {

// The desktop's framework: no ad service behind it. Its rewarded video is the game's reel.
class LocalPublisher : public PublisherFramework {
 public:
  void requestInterstitial() override { log::info("interstitial: no ad on this channel"); }
  void requestVideoInterstitial() override {
    log::info("video interstitial: no ad on this channel");
  }
  void requestTreasureBox(const std::string&) override {
    log::info("treasure box: no ad on this channel");
  }
  void requestRewardedVideo(const std::string& eventId) override {
    // The framework may be replaced while the reel plays: the end then reaches nobody.
    std::weak_ptr<int> alive = alive_;
    bool playing = playOnRewardedScreen([this, alive, eventId](bool watched) {
      // The alive test comes first: once the framework is destroyed, `this` dangles and deliver
      // must not be reached. A reel closed early sends no message.
      if (alive.expired() || !watched) return;
      deliver(eventId, "rewarded video paid out");
    });
    if (!playing) log::info("rewarded video {}: not ready", eventId);
  }
  int channel() const override { return 0; }
  void hideLoadingPanel() override {}
  void showLogCanvas(bool) override {}

 private:
  // Only its lifetime matters: it dies with the framework and so expires the weak copies.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

std::unique_ptr<PublisherFramework>& slot() {
  static std::unique_ptr<PublisherFramework> s = std::make_unique<LocalPublisher>();
  return s;
}

}  // namespace

PublisherFramework& publisher() { return *slot(); }

void installPublisher(std::unique_ptr<PublisherFramework> framework) {
  // The old framework is destroyed here, so references from publisher() must not be kept across
  // this call.
  slot() = framework ? std::move(framework) : std::make_unique<LocalPublisher>();
}

}  // namespace eng
