// Saved keys of the training points: earned in total and spent per attribute. The attribute
// values derived from the spent points live in attribute_keys.h.
#pragma once
#include "fighter/attribute_keys.h"  // the five value keys, PlayerHealth .. PlayerDefense
#include "platform/store/saved_keys.h"

namespace keys {

// Every training point ever earned (career fights, the gym, prizes); free = this − the spent.
inline constexpr eng::IntKey Training{"Training"};
// Points spent per attribute, never negative ("Defence" with a c, unlike the value key).
inline constexpr eng::IntKey HealthPoints{"HealthPoints"};
inline constexpr eng::IntKey PowerPoints{"PowerPoints"};
inline constexpr eng::IntKey StaminaPoints{"StaminaPoints"};
inline constexpr eng::IntKey DefencePoints{"DefencePoints"};
inline constexpr eng::IntKey SpeedPoints{"SpeedPoints"};

}  // namespace keys

namespace keys {

// Written 0 by the gym's training entry; nothing reads them.
inline constexpr eng::IntKey TrainingPunchingBag{"TrainingPunchingBag"};
inline constexpr eng::IntKey TrainingSparring{"TrainingSparring"};

}  // namespace keys
