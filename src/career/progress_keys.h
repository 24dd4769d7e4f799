// Saved keys of a fight's outcome that the results boards write; the career stage, the
// tournament and play-off keys, skill points, training points and perks come from the headers
// that declare them.
#pragma once
#include <string>

#include "career/menu_keys.h"
#include "fight/setup_keys.h"  // CareerStage, TournamentStage, WinPlayOFFS, HardCore
#include "fighter/boost_keys.h"
#include "fighter/skill_keys.h"
#include "fighter/training_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::FloatKey PlayerPoints{"PlayerPoints"};  // experience

// Career wins, counted up to 100 (every tenth sets SkillPoints), and the stage fight's mark.
inline constexpr eng::IntKey CareerGames{"CareerGames"};
inline constexpr eng::IntKey WinCareer{"WinCareer"};  // 1 once a stage's own fight was fought

// Whether the last tournament fight was won (TournamentStage counts them).
inline constexpr eng::IntKey WinTournament{"WinTournament"};

// League: the surname of the user's current opponent, and each fighter's table.
inline constexpr eng::TextKey LeagueEnemy{"LeagueEnemy"};
inline eng::BuiltKey<int> LeagueWins(const std::string& surname) {
  return {"League" + surname + "Wins"};
}
inline eng::BuiltKey<int> LeagueLooses(const std::string& surname) {
  return {"League" + surname + "Looses"};
}
inline eng::BuiltKey<int> LeagueKOs(const std::string& surname) {
  return {"League" + surname + "KOs"};
}
inline eng::BuiltKey<int> LeaguePoints(const std::string& surname) {
  return {"League" + surname + "Points"};
}

}  // namespace keys
