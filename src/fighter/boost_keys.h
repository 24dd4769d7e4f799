// Saved keys of perks, one-fight boosts and permanent boosts. The perk factors themselves
// (PunchesPerk, KickPerk, HardKickPerk) are declared with the fight that consumes them, and a
// store fighter's permanent boost with the attributes.
#pragma once
#include "fight/keys.h"
#include "fight/setup_keys.h"  // BoostUsable, as the fight reads it
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey Perks{"Perks"};          // perk points
inline constexpr eng::IntKey BoostPool{"BoostPool"};  // boost points not armed; armed ones
                                                      // wait in BoostUsable, 0-10
inline constexpr eng::IntKey PermanentBoostPool{"PermanentBoostPool"};

}  // namespace keys
