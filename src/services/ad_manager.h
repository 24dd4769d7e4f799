// The game's side of the publisher framework's ads: one stateless manager that asks for an
// interstitial, a video interstitial or a treasure box, and pays a watched video's gold.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace ads {

// Gold that a rewarded video of the publisher route pays.
inline constexpr int kVideoGold = 5000;

// Holds no state: any instance serves, and none is kept.
class ADManager {
 public:
  static ADManager Instance() { return {}; }

  void ShowWhiteAd();
  // A video interstitial on the channel that has them, an ordinary one elsewhere. A request
  // that fails is logged as an error and goes no further.
  void ShowBlackAd();
  void ShowBox();
  // kVideoGold onto Gold, then the scene's gold display (if any) refreshes.
  void GetVideoReward(eng::World& world);
  // The desktop has no app to leave from here and no shortcut to make.
  void ExitApplication() {}
  void CreateShortcutButton() {}
};

struct Tools {
  // `origin` with every occurrence of `clear` removed; an empty `clear` removes nothing.
  static std::string T_Replace(const std::string& origin, const std::string& clear);
};

}  // namespace ads
