// Saved keys of the career skill tree: the free skill points, and the family of the eight level
// keys, which the fight set-up reads in career fights.
#pragma once
#include <array>
#include <string_view>

#include "fight/setup_keys.h"  // the level keys and CareerStage, as the fight reads them
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey SkillPoints{"SkillPoints"};

// Every skill level key, the family the tree's buttons must carry.
inline constexpr std::array<eng::IntKey, 8> kSkillLevels{
    REGULARKICKS, HARDKICKS, HARDPUNCHES, LIFE, STAMINA, SPEED, DEFENSE, REDUCEDDAMAGE};

}  // namespace keys
