// Saved keys of the career skill tree: the free skill points and one level key per skill. The
// fight set-up reads the levels in career fights.
#pragma once
#include <array>
#include <string_view>

#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey SkillPoints{"SkillPoints"};
// The career's stage, 0 to 140; written by the career, read here for the skill points.
inline constexpr eng::IntKey CareerStage{"CareerStage"};

inline constexpr eng::IntKey REGULARKICKS{"REGULARKICKS"};
inline constexpr eng::IntKey HARDKICKS{"HARDKICKS"};
inline constexpr eng::IntKey HARDPUNCHES{"HARDPUNCHES"};
inline constexpr eng::IntKey LIFE{"LIFE"};
inline constexpr eng::IntKey STAMINA{"STAMINA"};
inline constexpr eng::IntKey SPEED{"SPEED"};
inline constexpr eng::IntKey DEFENSE{"DEFENSE"};
inline constexpr eng::IntKey REDUCEDDAMAGE{"REDUCEDDAMAGE"};

// Every skill level key, the family the tree's buttons must carry.
inline constexpr std::array<eng::IntKey, 8> kSkillLevels{
    REGULARKICKS, HARDKICKS, HARDPUNCHES, LIFE, STAMINA, SPEED, DEFENSE, REDUCEDDAMAGE};

}  // namespace keys
