// Saved keys of the created fighter's five attributes (floats 5 to 150) and the permanent boost
// of a store fighter, with the one rule that applies that boost wherever the fighter is shown.
#pragma once
#include <string>

#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::FloatKey PlayerHealth{"PlayerHealth"};
inline constexpr eng::FloatKey PlayerPower{"PlayerPower"};
inline constexpr eng::FloatKey PlayerStamina{"PlayerStamina"};
inline constexpr eng::FloatKey PlayerSpeed{"PlayerSpeed"};
inline constexpr eng::FloatKey PlayerDefense{"PlayerDefense"};

// Percentage added to every attribute of the store fighter with this surname.
inline eng::BuiltKey<int> PermanentBoost(const std::string& surname) {
  return {surname + "PermanentBoost"};
}

}  // namespace keys

namespace fighter {

// An attribute with a permanent boost of `percent` applied (0 leaves it as it is).
inline float boosted(float attribute, int percent) {
  return percent == 0 ? attribute : attribute * float(percent + 100) / 100.0f;
}

}  // namespace fighter
