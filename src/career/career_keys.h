// Saved keys of the career map: the one-time coach messages and milestone rewards, and the
// award clothes that the title unlocks. The stage itself (CareerStage) is declared with the
// skill tree, the title flag (Champion) and Gold with the menus.
#pragma once
#include <string>

#include "career/menu_keys.h"
#include "fighter/skill_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// 1 once coach message n (0..8) was shown.
inline eng::BuiltKey<int> CoachCareer(int n) { return {"CoachCareer" + std::to_string(n)}; }
// Non-zero once milestone n was paid (1..20; there is no 16).
inline eng::BuiltKey<int> FirstTimeStage(int n) { return {"FirstTimeStage" + std::to_string(n)}; }
// Ownership of the four award clothes (1 owned), written with the title.
inline eng::BuiltKey<int> AwardCloth(int n) { return {"AWARDCLOTH" + std::to_string(n)}; }

}  // namespace keys
