// Saved keys that the fight set-up reads (and the few it writes), each declared once with its
// type. The two hand-over slots live with the roster (fighter/roster_keys.h).
#pragma once
#include <string>

#include "career/menu_keys.h"
#include "fight/keys.h"
#include "fighter/look_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// Fight hand-over.
inline constexpr eng::IntKey PowerUps{"PowerUps"};  // between-round power-ups left this fight
inline constexpr eng::IntKey YourFighter{"YourFighter"};
inline constexpr eng::IntKey TOURNAMENTPLAYER{"TOURNAMENTPLAYER"};
inline constexpr eng::IntKey LeaguePlayer{"LeaguePlayer"};
inline constexpr eng::IntKey StandUpPlayer{"StandUpPlayer"};
inline constexpr eng::IntKey TournamentStage{"TournamentStage"};
inline constexpr eng::IntKey PlayOFFStage{"PlayOFFStage"};
inline constexpr eng::IntKey WinPlayOFFS{"WinPlayOFFS"};
inline constexpr eng::IntKey LeagueGameStarted{"LeagueGameStarted"};
inline constexpr eng::IntKey CareerStage{"CareerStage"};
inline constexpr eng::IntKey HardCore{"HardCore"};
inline constexpr eng::IntKey StandUpChallangeStage1{"StandUpChallangeStage1"};

// The created fighter's style, height and attributes.
inline constexpr eng::IntKey PlayerStandardStyle{"PlayerStandardStyle"};
inline constexpr eng::IntKey PlayerBoxerStyle{"PlayerBoxerStyle"};
inline constexpr eng::IntKey PlayerKickBoxerStyle{"PlayerKickBoxerStyle"};
inline constexpr eng::IntKey PlayerMaoThaiStyle{"PlayerMaoThaiStyle"};
inline constexpr eng::FloatKey PlayerPunchesOrKicks{"PlayerPunchesOrKicks"};
inline constexpr eng::FloatKey PlayerHeight{"PlayerHeight"};
inline constexpr eng::FloatKey PlayerHealth{"PlayerHealth"};
inline constexpr eng::FloatKey PlayerPower{"PlayerPower"};
inline constexpr eng::FloatKey PlayerStamina{"PlayerStamina"};
inline constexpr eng::FloatKey PlayerSpeed{"PlayerSpeed"};
inline constexpr eng::FloatKey PlayerDefense{"PlayerDefense"};

// Skill-tree levels that the fight reads.
inline constexpr eng::IntKey REGULARKICKS{"REGULARKICKS"};
inline constexpr eng::IntKey HARDKICKS{"HARDKICKS"};
inline constexpr eng::IntKey HARDPUNCHES{"HARDPUNCHES"};
inline constexpr eng::IntKey LIFE{"LIFE"};
inline constexpr eng::IntKey STAMINA{"STAMINA"};
inline constexpr eng::IntKey SPEED{"SPEED"};
inline constexpr eng::IntKey DEFENSE{"DEFENSE"};
inline constexpr eng::IntKey REDUCEDDAMAGE{"REDUCEDDAMAGE"};

// Boost points of the next fight; a fight uses them up.
inline constexpr eng::IntKey BoostUsable{"BoostUsable"};

// A roster fighter's permanent boost in percent, by surname.
inline eng::BuiltKey<int> permanentBoost(const std::string& surname) {
  return {surname + "PermanentBoost"};
}

}  // namespace keys
