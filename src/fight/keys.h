// Saved keys that the fight's combat behaviours read and write, each declared once with its type.
// Other families live beside the behaviours that own them.
#pragma once
#include "platform/store/saved_keys.h"

namespace keys {

// Which mode runs the fight scene (see fight::Mode).
inline constexpr eng::IntKey LastScene{"LastScene"};

// One-fight damage perks: factors, 1 (or never written) meaning none; a fight uses them up.
inline constexpr eng::FloatKey PunchesPerk{"PunchesPerk"};
inline constexpr eng::FloatKey KickPerk{"KickPerk"};
inline constexpr eng::FloatKey HardKickPerk{"HardKickPerk"};

}  // namespace keys

namespace fight {

// The values of keys::LastScene.
enum class Mode : int {
  None = 0,
  QuickFight = 1,
  Tournament = 2,
  Career = 10,
  League = 15,
  PlayOffs = 16,
  StandUpChallenge = 50,
};

inline Mode currentMode(const eng::SavedKeys& store) {
  return static_cast<Mode>(store.get(keys::LastScene));
}

}  // namespace fight
