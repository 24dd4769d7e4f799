// The boards that close a fight and write its outcome into the saved keys: the regular results
// board (quick fight, tournament, career, league, play-offs) with its step-by-step statistics
// and experience, the stand-up challenge's gold board, the tournament and play-off prize boards,
// and the closing camera's hook that opens a board. (The career-ending board of the title fight
// lives with the celebration, career_ending.h.)
#pragma once
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class SavedKeys;
class TextWidget;
}  // namespace eng

namespace career {

// ---- rules (pure; the boards apply them)

// What the regular board books at once when it opens: the result line and the base points.
struct BoardOpening {
  std::string verdict;   // "胜利" (won), "失败" (lost) or "" (a mode without a board line)
  bool hasBase = false;  // false: the scene's base stays
  float base = 0;
};

// Surnames of the league fight's two sides: the user's league fighter and the opponent.
struct LeagueSides {
  std::string user, opponent;
};

// Books a finished fight for mode `lastScene` (fight::Mode values) into the store: tournament
// stage and result, career games, skill points, stage, title and training points, the league
// table, the play-off result. The title counts only for the title fight itself: a career win
// at stage 69 writes Champion only when the opponent was the stage-69 fighter.
BoardOpening bookFight(eng::SavedKeys& store, int lastScene, bool player1Lost,
                       const LeagueSides& league, bool winningByPoints);

// The numbers a fighter brings to the board.
struct FightTally {
  int punchesLanded = 0, punchesThrown = 0, kicksLanded = 0, kicksThrown = 0;
  int blocked = 0;  // this fighter's attacks that met the other's guard
};
// The experience credited to PlayerPoints on top of the base: hits of player 1 and the life
// left (lifeLeft = life / start life), weighed 500 in a quick fight or the career, else 250.
float creditedExperience(int lastScene, const FightTally& player1, float lifeLeft);
// What the board's total shows on top of the base: hits, the opponent's attacks the user
// blocked (x2 in a quick fight) and the life left (x50 in a quick fight, else x250).
float shownTotal(int lastScene, const FightTally& player1, const FightTally& player2,
                 float lifeLeft);
// "73 %", rounded; a fighter who threw none shows "0 %".
std::string accuracyText(int landed, int thrown);

// The challenge's gold by its row (stage reached, + 1 for a won normal challenge), 0 outside.
int challengeGold(int row, bool hardCore);
// The tournament's prize by tier (0 easy .. 3 legendary), 0 for another tier.
int tournamentGold(int tier);

// ---- behaviours

// On the closing camera: its animation event opens the board of the mode.
class DisableAnimator : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DisableAnimator)
  DisableAnimator();
  eng::ObjectRef WinBoard, WinBoardChallange, GameLogicGO;
  void ShowWinBoard();  // the challenge board in mode 50, the regular board otherwise
  void DisableAnim();   // switches off the animator on this object
};

class WinBoard : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinBoard)
  WinBoard();
  eng::ObjectRef Player1, Player2;  // the fighters (InputScript, HealthScript)
  eng::ObjectRef GameLogicGO;       // carries WinScript with the result
  std::string CashSound = "Sounds/Cash";
  eng::Ref<eng::TextWidget> VictoryLooseText, NamePlayer1, NamePlayer2;
  eng::Ref<eng::TextWidget> VerdictCaption;  // the verdict's English, under it
  eng::Ref<eng::TextWidget> TotalPunchesPlayer1, TotalPunchesPlayer2, TotalPunchesStartedPlayer1,
      TotalPunchesStartedPlayer2, PunchPercentagePlayer1, PunchPercentagePlayer2;
  eng::Ref<eng::TextWidget> TotalKicksPlayer1, TotalKicksPlayer2, TotalKicksStartedPlayer1,
      TotalKicksStartedPlayer2, KicksPercentagePlayer1, KicksPercentagePlayer2;
  eng::Ref<eng::TextWidget> TotalStrikesPlayer1, TotalStrikesPlayer2, TotalStrikesStartedPlayer1,
      TotalStrikesStartedPlayer2, TotalStrikesPercentagePlayer1, TotalStrikesPercentagePlayer2;
  eng::Ref<eng::TextWidget> TotalPointsText;
  float TotalPointsF = 0;           // the shown total (starts at the scene's base)
  float TotalPointsF1 = 0;          // the experience credited
  eng::ObjectRef MyLeaguePlayerGO;  // carries the user's league fighter record
  bool WinningByPointsBool = false;
  float RevealStep = 0.65f;  // seconds of game time between reveal steps

  // Runs once, when the board's object is first shown.
  void Start() override;
  void CashSoundFunc();

 private:
  eng::Sequence Reveal();
  FightTally tally(const eng::ObjectRef& fighter) const;
  float lifeLeft() const;
  LeagueSides leagueSides();
};

class WinBoardChallange : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinBoardChallange)
  WinBoardChallange();
  eng::ObjectRef GameLogicGO;  // carries ChallangeInGame with the opponent being fought
  std::string CashSound = "Sounds/Cash";
  eng::Ref<eng::TextWidget> GoldText, StageText, WinLooseText;
  eng::ObjectRef Player1GO, Player2GO;
  void Start() override;
  void CashSoundFunc();
};

// The tournament's and the play-offs' prize boards, in their own scenes.
class WinTournament : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinTournament)
  WinTournament();
  std::string CashSound = "Sounds/Cash";
  eng::ObjectRef TotalPointsText;  // carries a text; shown with the amount
  eng::ObjectRef GloabalGold;      // the gold display, told "ReCalc"
  int TournamentChooseInt = 0;     // the tier, set by the tournament screen
  void Start() override;
  void CashSoundFunc();

 private:
  eng::Sequence Pay();
};

class WinPlayOffs : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinPlayOffs)
  WinPlayOffs();
  std::string CashSound = "Sounds/Cash";
  eng::ObjectRef TotalPointsText, GloabalGold;
  int PlayoffsGold = 0;  // the prize: 1000 winner, 500 runner-up
  void Start() override;
  void CashSoundFunc();

 private:
  eng::Sequence Pay();
};

}  // namespace career
