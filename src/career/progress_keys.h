// Saved keys of a fight's outcome that the results boards write; the career stage, skill
// points, training points and perks come from the headers of their owners.
#pragma once
#include <string>

#include "career/menu_keys.h"
#include "fighter/boost_keys.h"
#include "fighter/skill_keys.h"
#include "fighter/training_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::FloatKey PlayerPoints{"PlayerPoints"};  // experience

// Career wins, counted up to 100 (every tenth sets SkillPoints), and the stage fight's mark.
inline constexpr eng::IntKey CareerGames{"CareerGames"};
inline constexpr eng::IntKey WinCareer{"WinCareer"};  // 1 once a stage's own fight was fought

// Tournament fights fought in the running one (0..3), and whether the last one was won.
inline constexpr eng::IntKey TournamentStage{"TournamentStage"};
inline constexpr eng::IntKey WinTournament{"WinTournament"};
inline constexpr eng::IntKey WinPlayOFFS{"WinPlayOFFS"};  // the last play-off fight won
inline constexpr eng::IntKey HardCore{"HardCore"};        // 1 the hard-core challenge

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
