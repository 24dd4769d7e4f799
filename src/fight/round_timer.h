// The round clock (RoundTimer), the score board (RoundPoints), the between-round power-up
// button (PowerUpScript) and the next-round camera's marker. A round shows "3:00" and runs three
// clock minutes, faster than game time but for its last ten clock seconds.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
struct Image;
}  // namespace eng

namespace fight {

namespace rules {
// The clock text of minute `minute` and `seconds` left in it: "2:05", "0:10". A minute whose
// seconds round to 60 reads as the next minute's full turn ("3:00", not "2:60").
std::string clockText(int minute, double seconds);
// A round's scores, 10 to the winner on landed hits (a tie goes to player 1) and 9 to the
// other, less one point per knock-down each fighter suffered.
struct RoundScore {
  int player1, player2;
};
RoundScore roundScore(bool player1WonRound, int knockDownsPlayer1, int knockDownsPlayer2);
// Clock seconds per second after round 1, and in the last ten seconds of a round.
inline constexpr float kLaterRoundsClockSpeed = 2.1f;
}  // namespace rules

class RoundTimer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RoundTimer)
  RoundTimer();
  eng::Ref<eng::TextWidget> RoundTimerText, RoundsText;
  eng::ObjectRef GameLogicGO;   // carries the director and WinningByPoints
  float SpeedTime = 2.1f;       // clock seconds per second of game time
  float timer = 0;              // seconds left in the shown minute
  int TimeInt = 3;              // the minute shown; -1 once the round is over
  int RoundsInt1 = 1;           // 1..3, 4 after the third round
  eng::ObjectRef WomanPlaneGO;  // the ring card: its first renderer's "_MainTex" shows the round
  std::vector<std::shared_ptr<const eng::Image>> RoundTextrue;  // cards before rounds 2 and 3
  eng::ObjectRef SoundsGO;
  bool PlaySoundOnce = false;
  void ResetTimer();
  void Awake() override;
  void Update() override;
};

class RoundPoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RoundPoints)
  std::vector<eng::Ref<eng::TextWidget>> RoundsTextPlayer1, RoundsTextPlayer2;  // one per round
  int RoundCounter = 0;
  eng::Ref<eng::TextWidget> Player1Name, Player2Name;
  eng::ObjectRef GameLogicGO;  // carries WinningByPoints
  void CalcRoundText(bool player1WonRound, int knockDownsPlayer1, int knockDownsPlayer2);
};

class PowerUpScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PowerUpScript)
  PowerUpScript();
  eng::ObjectRef Player1GO, GameLogicGO;
  void PowerUpBtnClicked();
};

// Marks the next-round camera.
class NextRoundCam : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(NextRoundCam)
  eng::ObjectRef GameLogicGo;
};

}  // namespace fight
