/*
 * Passes ad requests on to the publisher framework and pays the video reward into the save. Only
 * the video interstitial catches what a request throws; the other requests let it reach their
 * caller.
 */
#include "services/ad_manager.h"

#include <exception>

#include "career/gold_displays.h"
#include "career/menu_keys.h"
#include "platform/core/log.h"
#include "platform/host/publisher.h"
#include "platform/scene/world.h"

namespace ads {

void ADManager::ShowWhiteAd() { eng::publisher().requestInterstitial(); }

void ADManager::ShowBlackAd() {
  try {
    auto& framework = eng::publisher();
    if (framework.channel() == eng::kChannelLunquet)
      framework.requestVideoInterstitial();
    else
      framework.requestInterstitial();
  } catch (const std::exception& e) {
    eng::log::error("video interstitial failed: {}", e.what());
  } catch (...) {
    eng::log::error("video interstitial failed: unknown error");
  }
}

void ADManager::ShowBox() { eng::publisher().requestTreasureBox(""); }

void ADManager::GetVideoReward(eng::World& world) {
  // The save is changed first, because the refresh after it is meant to show the new amount.
  world.store().addInt(keys::Gold.name, kVideoGold);
  career::refreshGoldDisplay(world);
}

std::string Tools::T_Replace(const std::string& origin, const std::string& clear) {
  if (clear.empty()) return origin;
  std::string out;
  out.reserve(origin.size());
  size_t from = 0;
  // Removing "ab" from "abcab" hits at 0 and 3 and leaves "c". Joined remains are not searched
  // again: "aabb" gives "ab".
  for (size_t hit; (hit = origin.find(clear, from)) != std::string::npos; from = hit + clear.size())
    out.append(origin, from, hit - from);
  out.append(origin, from, std::string::npos);
  return out;
}

}  // namespace ads
