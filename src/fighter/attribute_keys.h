// The created fighter's five attributes (floats 5 to 150; the keys PlayerHealth .. PlayerDefense
// live with the fight set-up that reads them) and the permanent boost of a store fighter, with
// the one rule that applies that boost wherever the fighter is shown.
#pragma once
#include <string>

#include "fight/setup_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// Percentage added to every attribute of the store fighter with this surname.
inline eng::BuiltKey<int> PermanentBoost(const std::string& surname) {
  return {surname + "PermanentBoost"};
}

}  // namespace keys

namespace fighter {

// An attribute with a permanent boost of `percent` applied (0 leaves it as it is).
inline float boosted(float attribute, int percent) {
  // In floats: a damaged save may hold any int.
  return percent == 0 ? attribute : attribute * (float(percent) + 100.0f) / 100.0f;
}

}  // namespace fighter
