// Saved keys of perks, one-fight boosts and permanent boosts. The perk factors themselves
// (PunchesPerk, KickPerk, HardKickPerk) are declared with the fight that consumes them, and a
// store fighter's permanent boost (keys::PermanentBoost) with the attributes.
#pragma once
#include "fight/keys.h"
#include "fighter/attribute_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey Perks{"Perks"};            // perk points
inline constexpr eng::IntKey BoostPool{"BoostPool"};    // boost points not armed
inline constexpr eng::IntKey BoostUsable{"BoostUsable"};  // armed for the next fight, 0-10
inline constexpr eng::IntKey PermanentBoostPool{"PermanentBoostPool"};

}  // namespace keys
