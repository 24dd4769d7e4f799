// Saved keys of the promotion pieces: the cross-promotion banner on the main menu, the like
// reward and the results board's links and community boards.
#pragma once
#include "platform/store/saved_keys.h"

namespace keys {

// Main-menu starts counted while the banner is allowed (only grows).
inline constexpr eng::IntKey CheckItCounter{"CheckItCounter"};
// 1: never show the banner again; 0 or unset: allowed.
inline constexpr eng::IntKey DoNotShowItAgainBro5{"DoNotShowItAgainBro5"};
// 1: the promoted game's store page was opened from the banner; 2: its gold was paid.
inline constexpr eng::IntKey GetReward5{"GetReward5"};
// 1 once the like reward has been taken; never cleared.
inline constexpr eng::IntKey FBlike{"FBlike"};
// Results boards counted while the boards' never-again box is not ticked.
inline constexpr eng::IntKey FacebookWin{"FacebookWin"};
// 1: the results board's never-again box is ticked.
inline constexpr eng::IntKey CheckBoxInt{"CheckBoxInt"};

}  // namespace keys
