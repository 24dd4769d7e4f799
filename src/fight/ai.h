// AI: drives player 2. Every five seconds it picks a fighting mode; when the fighters are
// close it throws random punches and kicks through its own combat controller, sometimes
// follows up at once, throws a super kick whenever its hit total is a multiple of nine, and
// answers the user's attacks with counter attacks.
#pragma once
#include "platform/scene/behaviour.h"

namespace eng {
class Random;
}

namespace fight {

class InputScript;

// The AI's draws, from the game's generator. Integer ranges exclude their upper end.
namespace rules {
int drawMode(eng::Random& r);           // 0 keep, 1 aggressive, 2 defensive
int drawAttackNumber(eng::Random& r);   // 1..21; 21 half as likely
int drawCounterNumber(eng::Random& r);  // 1..18
// A counter attack throws a hard kick when the hit total is new, not 0, and a multiple of 3
// or of 8.
bool counterIsHardKick(int hitTotal, int oldKick);
}  // namespace rules

class AI : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AI)
  AI();

  eng::Ref<InputScript> InputScriptPlayer2;  // every move goes through it
  eng::ObjectRef Player1;
  eng::ObjectRef PlayerMovementGO;
  bool PracticeBool = false;
  float PunchInterval = 4, StartPunchInterval = 4;              // seconds between attacks
  float CounterAttackChance = 0, StartCounterAttackChance = 0;  // percent
  float PunchTimer = 0, TriggerTimer = 0, LittleDelayF = 0, ComboDoneTimer = 0;
  bool PunchRandomBool = false;  // attack now
  bool AttackBool = false;       // follow-up armed
  bool HitStrikes = false;       // follow-up wanted
  bool ComboDoneBool = false;    // pause after a special of the user
  bool NoEnergyHitOnce = false;
  int PunchesInt = 0, CounterAttackInt = 0;
  int SpecialKickCounter = 0, KickCounterINT = 0, regularKickCounter = 0;
  int OldKick = 0;  // hit total at the last counter attack

  // Called through player 1's combat controller by an event of player 1's attack clip.
  void CounterAttack(float DeleayTime);
  void AgressionFunc();
  void AgressivTrigger();
  void DefensivTrigger();
  void SpecialRandomHits();  // draws and throws one attack
  void RandomHits();
  void RandomHitsCounter();
  void RegularKicksRandomHits();

  void Update() override;

 private:
  InputScript* player1Input() const;
  bool player1Attacking() const;
  float distance() const;
};

}  // namespace fight
