// The play-offs: after a top-eight league finish the league scene turns into an eight-fighter
// knock-out bracket seeded by league place. The user fights each round for real, every other
// pairing goes by total strength; the bracket is rebuilt from the saved keys at every opening.
#pragma once
#include <array>

#include "career/bracket_display.h"
#include "career/bracket_rules.h"
#include "platform/scene/behaviour.h"

namespace career {

class LeagueScript;
class LoadMenuScene;

class PlayOffs : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayOffs)
  PlayOffs();
  eng::Ref<LeagueScript> league;  // on the same object when not set
  eng::Ref<LoadMenuScene> loader;
  BracketDisplay bracketView;

  int TournamentPosition = 0;  // the user's slot
  int TournamentStage2Position = 0, TournamentStage3Position = 0;
  std::array<float, bracket::kSlots> TotalStrengthTournament{};
  bool PlayerWinsBool = false, EndOfTournamentBool = false, LooseTournamentBool = false;

  eng::ObjectRef StartBtnGO, OstelLogoGO, VarniskLogo, WinTextGO, LoseTextGO, FireWorksGO;
  // Boards with the play-off gold board; the winner's pays 1000, the runner-up's 500, and the
  // losing board of an earlier round its own value.
  eng::ObjectRef TournamentWinbord, TournamentLoseBord;

  void Start() override;  // the opening, once the league enables this
  void StartPlayOffs();
  void ResetTournament();
  void YourPlayoffsPosition(int TPOs);
  void YourPlayoffsPositionStage2(int TPOs);
  void YourPlayoffsPositionStage3(int TPOs);

 private:
  void lose();
  LeagueScript* leagueScript();
};

}  // namespace career
