// Saved keys of the league, the play-offs and the tournaments. The keys that the fight set-up
// and the results board also write (LeaguePlayer, LeagueGameStarted, GameDays, PlayOFFStage,
// WinPlayOFFS, TOURNAMENTPLAYER, TournamentStage, WinTournament, LeagueEnemy and the table
// keys) are declared with them and come in through progress_keys.h.
#pragma once
#include <string>

#include "career/progress_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// ---- league
// 1 while a league runs (spelled so).
inline constexpr eng::IntKey LeageStarted{"LeageStarted"};
// 1 after a top-eight finish: the play-offs are open.
inline constexpr eng::IntKey LeagueCompleted{"LeagueCompleted"};
// The league fighter's choice again, written beside LeaguePlayer; only log lines read it.
inline constexpr eng::IntKey PLAYOFFSPLAYER{"PLAYOFFSPLAYER"};
// Surname + Name of the chosen fighter, no separator; restores a store fighter's choice.
inline constexpr eng::TextKey LeaguePlayerName{"LeaguePlayerName"};

// ---- play-offs
// Slot (0..7) of the winner of quarter-final pair 1..4.
inline eng::BuiltKey<int> PlayOffsWinner(int pair) {
  return {"PlayOffsWinner" + std::to_string(pair)};
}
// Slot of the winner of the lower semi-final.
inline constexpr eng::IntKey PlayOffs2Winner1{"PlayOffs2Winner1"};

// ---- tournaments
// Tier: 0 easy, 1 medium, 2 hard, 3 legendary.
inline constexpr eng::IntKey TournamentChoose{"TournamentChoose"};
// Pool index of the drawn opponent at bracket position 0..6.
inline eng::BuiltKey<int> TournamentStartSetup(int position) {
  return {"TournamentStartSetup" + std::to_string(position)};
}
// Pool index of the fighter in semi-final slot 0..3 (slot 0: the user's quarter-final
// opponent, whoever won that fight).
inline eng::BuiltKey<int> TournamentStartStage2(int slot) {
  return {"TournamentStartStage2" + std::to_string(slot)};
}

// The value of LeaguePlayer, TOURNAMENTPLAYER and PLAYOFFSPLAYER that stands for the created
// fighter; any other value is a position in the owned store fighters.
inline constexpr int kCreatedFighter = 1000;

}  // namespace keys
