// Saved keys of the older screens: the selection panels' positions, the tournament bracket
// those screens draw, and the older skill panel's damage bonus. No other screen reads them.
#pragma once
#include <string>

#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey PanelPlayer1{"Player1"};  // panel 1's template position
inline constexpr eng::IntKey PanelPlayer2{"Player2"};  // panel 2's template position
inline constexpr eng::IntKey TournamentPlayer{"TournamentPlayer"};
// The seven drawn first-round opponents' names.
inline eng::BuiltKey<std::string> TournamentEnemys(int i) {
  return {"TournamentEnemys" + std::to_string(i)};
}
inline constexpr eng::TextKey TournamentVS{"TournamentVS"};  // the user's next opponent
// The older skill panel's damage node: its bonus in percent (presses x 2.5, 0 after a reset).
inline constexpr eng::FloatKey SkillTreeDamage{"SkillTreeDamage"};

}  // namespace keys
