// The fight director on the fight logic object: the opening shots by mode and arena, the walk-in
// and the bell that switches the fight on, the common resets of both fighters, the end of a
// round with its corner break (start_corner.cpp), and the next challenge opponent. Beside it:
// the resumption after a knock-down (StartFightScript) and the intro skip (SkipScript).
// The knock-down paths reach its resets by operation name ("DisableAnimations", "DisableAI",
// "DisableInputScript", "DisableAnimationPlayer1", "DisableAnimationPlayer2").
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "fight/round_timer.h"
#include "platform/scene/behaviour.h"

namespace eng {
class Animator;
}

namespace fight {

class AI;
class HealthScript;
class InputScript;
class PlayerMovement;

// Reloads a fighter's controller (parameters and states reset); a fighter lying on the canvas or
// getting up from it keeps that state, so that a reset never stands him up in one frame.
void reloadKeepingTheFall(eng::Animator& animator);
// True for a state of a fighter on the canvas or getting up from it.
bool isDownState(const std::string& state);

// Where the fighters stand and face at the moments the director places them.
struct Placement {
  glm::vec3 position;
  float yaw;  // degrees
};
inline constexpr Placement kIntroPlayer1{{2.32f, 0.5725f, 2.32f}, 222.9f};
inline constexpr Placement kIntroPlayer2{{-2.32f, 0.5725f, -2.32f}, 410.0089f};
inline constexpr Placement kCornerPlayer1{{3.046f, 0.5725f, 3.112f}, 222.85f};
inline constexpr Placement kCornerPlayer2{{-3.046f, 0.5725f, -3.112f}, 44.7019f};
inline constexpr glm::vec3 kRoundStartPlayer1{2.32f, 0.5725f, 2.46f};
inline constexpr glm::vec3 kRoundStartPlayer2{-2.32f, 0.5725f, -2.46f};
inline constexpr float kWalkInSpeed = 1.1f;   // m per second of game time
inline constexpr float kWalkInStop = 1.375f;  // m apart when the walk-in ends
inline constexpr float kBellDelay = 2.5f;     // s from the meeting to the bell

class StartScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StartScript)
  StartScript();

  // ---- scene references
  eng::ObjectRef Player1, Player2;   // animator, InputScript, HealthScript, RandomRage; 2 has AI
  eng::ObjectRef GameLogicGO;        // the fight logic object (this one)
  eng::ObjectRef SoundGo, SoundsGO;  // Sounds: the opening bell; music and the round-end bell
  eng::ObjectRef RedCornerCam, BlueCornerCam, WomanGO, MainCamera, NextRoundCamGO, PowerUpBtnGo;
  eng::ObjectRef FirstStartCamBigArena, FirstStartCamSmallArena, FirstStartCamMediumArena,
      FirstStartCamGymArena;
  eng::ObjectRef RedCornerStart, BlueCornerStart;  // intro shots of the two corners
  eng::ObjectRef GroundLightsGO;                   // optional: shown during the intro only
  eng::ObjectRef RoundPointsGO;                    // the score board
  eng::ObjectRef CoachPlayer1;                     // optional, carries CoachScript
  eng::ObjectRef BigPlayerBorderGO, KOBarBorder1, KOBarBorder2, SuperPunchBorder, RingPositionsGO;

  // ---- state
  glm::vec3 StartPosPlayer1{0}, StartPosPlayer2{0};
  bool MoveBool = false;  // the walk-in moves the fighters
  bool StopBool = false;  // the walk-in has ended
  bool SkipStartBool = false;
  bool SkipCornerBool = false;
  int KOPlayer1ThisRound = 0, KOPlayer2ThisRound = 0;  // knock-downs in the running round
  // Stance pairs handed over by the set-up; restored after every controller reload.
  float Player1StanceFloat = 0, Player1IdleStancesFloat = 0;
  float Player2StanceFloat = 0, Player2IdleStancesFloat = 0;
  float addlife1 = 0, addlife2 = 0;  // recovery of the last corner break
  float Player1YScale = 1, Player2YScale = 1;
  float StartDelayTimer = 0;
  bool StartDelaybool = false;
  bool StartGameBool = true;  // the walk-in may run; false during the corner break
  bool StartOutViewTimerBool = false, RedViewTimerBool = false, StartNewRoundTimerBool = false;
  float OutViewTimer = 0, RedViewTimer = 0, StartNewRoundTimer = 0;
  int RoundHitsPlayer1 = 0, RoundHitsPlayer2 = 0;  // kept from the round end for the recovery

  // ---- the opening and the bell
  void NextFight();
  void RedCornerOn();
  void BlueCornerOn();
  void FirstStartFight();
  void EnableALL();
  // ---- resets (also by name, from the knock-down paths)
  void DisableAnimations();
  void DisableAnimationPlayer1();
  void DisableAnimationPlayer2();
  void DisableInputScript();
  void DisableAI();
  // Clears one fighter's animator booleans and attack codes and its combat controller's queue.
  static void DisableAnimatorValues(eng::Object* fighter);
  // ---- the end of a round and the corner break (start_corner.cpp)
  void NextRound();
  void NextRound1();
  void ShowNextRoundQuipment();
  void OutsideViewNextRound(int argument);
  void RedConerView(int argument);
  void BackToOldCam(int argument);
  // Asks the logic object's ad hook for a short video 1 s later, before rounds 3, 5, 8 and 11;
  // nothing in the fight starts it (a scene may).
  void ShowCommercial();
  // ---- the stand-up challenge's next opponent
  void ChallangeNextFight();

  void Start() override;
  void Update() override;

  // Collaborators on the fighters and the logic object (null when absent).
  InputScript* input(const eng::ObjectRef& fighter) const;
  HealthScript* health(const eng::ObjectRef& fighter) const;
  eng::Animator* anim(const eng::ObjectRef& fighter) const;
  AI* computer() const;
  PlayerMovement* movement() const;

 private:
  void Opening(bool nextFight);
  eng::Sequence IntroChain();
  eng::Sequence StopFight(float wait);
  eng::Sequence Commercial();
  void CornerTimers(float dt);
  void WalkIn(float dt);
  void ReloadController(const eng::ObjectRef& fighter, float stance, float idle);
  void Recover(bool player1Ahead);
  void SetBoth(const char* parameter, bool value);
};

// StartFightScript: the fight resumes after a knock-down.
class StartFightScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StartFightScript)
  StartFightScript();
  eng::ObjectRef Player1, Player2, SoundsGO, BoxingLogo;
  glm::vec3 Player1Pos{0}, Player2Pos{0}, Player1Rotation{0}, Player2Rotation{0};
  void StartFight();
  // Both fighters stand up and their controllers reload; no parameters are cleared and time
  // keeps its scale. Not an operation by name: the director's reset of the same name is.
  void DisableAnimations();

 private:
  eng::Sequence Resume();
};

// SkipScript: the intro's skip button.
class SkipScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SkipScript)
  SkipScript();
  eng::ObjectRef StartCam, StartCamSmalArena, StartCamGymArena;
  eng::ObjectRef CornerRedStartCam, CornerBlueStartCam, CornerRedCam, CornerBlueCam;
  eng::ObjectRef BtnGO, GroundLightsGO;
  eng::ObjectRef StartCamMediumArena;  // the medium arena's first shot, destroyed likewise
  void SkipIntro();
  // Once the walk-in has begun there is nothing left to skip: the button goes.
  void Update() override;
};

}  // namespace fight
