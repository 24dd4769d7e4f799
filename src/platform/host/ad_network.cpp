#include "platform/host/ad_network.h"

namespace eng {

namespace {
// No ad network on this platform: nothing is fetched and no video is ever ready.
class NoAdNetwork : public AdNetwork {
 public:
  void start(const std::string&) override {}
  void fetchRewarded() override {}
  bool rewardedAvailable() const override { return false; }
  void showRewarded() override {}
  void setRewardedListener(Listener) override {}
  void setInterstitialListener(Listener) override {}
};

std::unique_ptr<AdNetwork>& slot() {
  static std::unique_ptr<AdNetwork> s = std::make_unique<NoAdNetwork>();
  return s;
}
}  // namespace

AdNetwork& adNetwork() { return *slot(); }

void installAdNetwork(std::unique_ptr<AdNetwork> network) {
  slot() = network ? std::move(network) : std::make_unique<NoAdNetwork>();
}

}  // namespace eng
