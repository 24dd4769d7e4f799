// The two endings of a fight. WinScript: the knock-out (freeze, hide the fight display, hand
// over to the replay) and the closing camera sequence that both endings finish with. The last
// closing camera's event opens the results board. WinningByPoints: the points decision after
// the third round and its celebration. `Player1KOs` is the result the board reads: true when
// player 1 (the user's side) lost.
#pragma once
#include <functional>

#include "platform/scene/behaviour.h"

namespace fight {

class WinScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinScript)
  WinScript();
  eng::ObjectRef HidePlayerBorder;
  eng::ObjectRef Player1, Player2;
  eng::ObjectRef OldCarema;
  eng::ObjectRef WinCamera1, WinCamera2, WinCamera1LightGO, WinCameraGym;
  eng::ObjectRef BigBorderGO, ButtonsGO, ButtonsGO1, ButtonsGO2, ButtonsGO3, KOBarBorder1,
      KOBarBorder2, SuperPunchBorder;
  bool StartWinBoardBool = false;
  float timer = 0;
  bool Player1KOs = false;

  void Win(int player1KnockedOut);  // 1: player 1 was knocked out
  void ActivaceWinAgain();
  void WinAnimation(int) {}
  void Update() override;

 private:
  eng::Sequence SecondCamera();
  void ShowDisplay(bool shown);
  bool closing_ = false;  // the closing cameras have been started
};

class WinningByPoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinningByPoints)
  WinningByPoints();
  eng::ObjectRef Player1, Player2, MainCamera, SoundsGO, KOImage, MiniGameGO, BigBorderGO,
      ComboBarGO, GameLogicGO, BoxingLogo, ParticlePapersGO, WinCamera1, CelebrationWinCamera,
      ButtonsGO, ButtonsGO1, ButtonsGO2, ButtonsGO3, KOBarBorder1, KOBarBorder2, SuperPunchBorder;
  int Player1Points = 0, Player2Points = 0;
  // Told when the fight is decided on points (the results board books it so).
  std::function<void()> onDecision;
  void WinPoints();

 private:
  eng::Sequence Celebration();
  bool decided_ = false;
};

}  // namespace fight
