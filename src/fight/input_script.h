// InputScript: a fighter's combat controller. It turns move requests (controls, tutorial,
// computer opponent, replay) into animations of its own fighter, queues what cannot start yet,
// locks the opponent out for a moment whenever one of its moves starts, fixes each move's
// damage, resolves the blows its armed limbs land or see blocked, and keeps the statistics
// that rounds and results boards read.
//
// Initialises in Awake, so it is ready before the first frame even though the fight switches
// it on only at the bell. The fight set-up must wake first (first in the scene's wake order).
// Split by topic: input_script.cpp (queue, dispatcher, lock, punches, frame), input_specials.cpp
// (heavy moves and the buttons), input_hits.cpp (arming, guards, rolls, dodges, resolution).
#pragma once
#include <string>
#include <vector>

#include "fight/move_table.h"
#include "fight/moves.h"
#include "platform/scene/behaviour.h"

namespace eng {
class Animator;
class Collider;
class ImageWidget;
class RectTransform;
}  // namespace eng

namespace fight {

class AI;
class HealthScript;
class PlayerMovement;
class RandomRage;

// A fighter's animator: the one its controller drives, else the fighter's own; null for none.
eng::Animator* fighterAnimator(const eng::ObjectRef& fighter);

class InputScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(InputScript)
  InputScript();

  // ---- identity and links (scene values)
  bool Player1Bool = false;  // player 1's controller
  bool AIBool = false;       // the computer's controller (player 2)
  bool PracticeBool = false;
  eng::ObjectRef OtherPlayer;  // the opponent fighter
  eng::Ref<eng::Animator> PlayerAnim;
  eng::ObjectRef PlayerMovementGO;  // carries PlayerMovement, shared by both fighters
  eng::ObjectRef MainCameraGO;      // carries CameraScript
  // Sound clip paths, played on this fighter's audio source.
  std::string HeadPunch, LegKick, BlockSound, StartHardSound1, StartHardSound2, StartHardSound3,
      HardPainSound1, HardPainSound2;
  int PainSoundCounter = 0;

  // ---- move state
  std::vector<int> AttackList;   // the attack queue, oldest first
  bool CantAttackBool = false;   // the lock the opponent's move start sets
  float CantAttackTimer = 0;     // seconds
  bool AttackAgainBool = false;  // a regular move may start now
  bool NextAttackBool = false;   // a queued move is being taken up
  float SendDamage = 0;          // damage of the move under way
  int ReplayAttackNow = 0;       // code the running clip reports for the replay
  int ReplayAttack = 0;          // that code at this fighter's last landed hit
  bool ListTrue = false;
  int SuperPunch = 0, RemovedInt = 0;
  // Ring movement interrupted by a move start, resumed later: 0 nothing, 1 circling left,
  // 2 circling right, 3 forward walk, 4 backward walk.
  bool StartRotationBool = false;
  float timer = 0;
  int RecordTurnInt = 0;

  // ---- damage
  std::vector<float> AttackDamageList;          // 12 punch bases, entry code - 1
  std::vector<float> AttackDamageLegKicksList;  // hard kicks 0..2, specials 3..9
  std::vector<float> StartAttackDamageList, StartAttackDamageLegKicksList;  // challenge copies
  float DamagePercentage = 100, DamagePercentageKicks = 100;  // percent, from the set-up
  float PunchesExtraDmg = 1, RegulartKicksExtraDmg = 1;       // skill-tree factors
  float PerkPunchDamage = 1, PerkKickDamage = 1, PerkHardKickDamage = 1;  // one-fight perks
  float AddRageDamageValue = 1;  // damage factor of the rage; 1 outside one

  // ---- statistics
  int TotalPunchesStarted = 0, TotalKicksStarted = 0;
  int TotalPunches = 0, TotalKicks = 0;  // landed hits
  int TotalBlocks = 0;                   // this fighter's hits the opponent blocked
  int RoundHits = 0;
  int HitStrike = 0;  // landed and blocked hits in the running five-second window
  float HitStrikeTimer = 0;

  // ---- specials and buttons
  std::vector<int> SpecialKicks;  // special numbers 1..8 in button order
  int SpecialKicksLength = 0;
  int LastSpecialInt = 0;  // super button (1..3) whose press started the current request
  int SuperPunchCounter1 = 0, SuperPunchCounter2 = 0, SuperPunchCounter3 = 0;
  bool SuperPunchActivBool = false;  // the blow under way is a special
  bool HeavyKickActivBool = false;   // the blow under way is a heavy kick
  // Button objects carry an ImageWidget and a Button; hidden means the object is hidden.
  eng::ObjectRef ComboBtn1, ComboBtn2, ComboBtn3;
  eng::ObjectRef ComboBar;  // its scale shows the progress
  int ComboBarHits = 0;
  int ComboBarInterval = 5;  // landed hits per refill
  int ComboBarBtnCounter = 0;
  eng::ObjectRef SuperPunchBtn1, SuperPunchBtn2, SuperPunchBtn3;
  eng::Ref<eng::RectTransform> SuperPunchBar;  // its width shows the progress
  int SuperPunchHits = 0;
  int SuperPunchIntervall = 10;  // landed hits per refill
  float SuperBarMultiplicator = 0;
  int SuperPunchBtnCounter = 0;
  int HardKicksFastReload = 0;  // skill level that shortens the super refill

  // ---- hit arming, contact and reactions
  bool HeadPunchBool = false, BodyPunchBool = false;  // the blow aims at the head, the body
  bool HeadBool = false, BodyBool = false;            // a limb touched the head, the body
  eng::Ref<eng::Collider> LeftHandCollider, RightHandCollider, LeftLegCollider, RightLegCollider;
  bool FrontBool = false, UpBool = false, RightBool = false, LeftBool = false,
       HeadKickBoolRight = false, HeadLeftKickBool = false;  // head reactions
  bool BodyLeftBool = false, BodyRightBool = false, LowKickBool = false,
       BigStromatchHitBool = false;  // body reactions
  bool MidKickBool = false;
  bool HeadLegKickRightBool = false, LowKickHard1 = false, LegBlockBool = false,
       MidKickBlockBool = false, LowLegKickBlock = false;  // leg blocks

  // ---- guards and block chances
  bool BlockUPBool = false, BlockDownBool = false;       // this fighter's head, body guard is up
  float EnemyBlockChance = 0, EnemyBlockChanceBody = 0;  // percent: the opponent guards
  float StartBlockChance = 0;
  bool NoBlockBool = false;  // no-guard pause after a guard was released
  float BlockTimer = 0;
  bool BlockHeadBool = false, BlockBodyBool = false;  // guard holds being timed (scene values)
  float BlockOffChance = 0;                           // percent per second
  float DefenseF = 0;                                 // shrinks blocked damage

  // ---- dodge
  float DodgeChance = 0;
  bool DodgeBool = false;  // a dodge window is open

  // ---- effects
  eng::ObjectRef LeftHitDrops, RightHitDrops, FrontHitDrops, LeftHitBlood, RightHitBlood,
      FrontHitBlood;
  bool BloodDropsBool = false;  // this fighter bleeds
  bool OnceBool = false;        // governs the punch-or-kick count

  // ---- requests: the twelve punches (start or queue)
  void LeftJab() { RequestPunch(Move::LeftJab); }
  void LeftHook() { RequestPunch(Move::LeftHook); }
  void LeftUppercut() { RequestPunch(Move::LeftUppercut); }
  void RightJab() { RequestPunch(Move::RightJab); }
  void RightHook() { RequestPunch(Move::RightHook); }
  void RightUppercut() { RequestPunch(Move::RightUppercut); }
  void LeftJabBody() { RequestPunch(Move::LeftJabBody); }
  void LeftHookBody() { RequestPunch(Move::LeftHookBody); }
  void LeftUppercutBody() { RequestPunch(Move::LeftUppercutBody); }
  void RightJabBody() { RequestPunch(Move::RightJabBody); }
  void RightHookBody() { RequestPunch(Move::RightHookBody); }
  void RightUppercutBody() { RequestPunch(Move::RightUppercutBody); }
  // Their counters (start at once).
  void LeftJabCounter() { CounterPunch(Move::LeftJab); }
  void LeftHookCounter() { CounterPunch(Move::LeftHook); }
  void LeftUppercutCounter() { CounterPunch(Move::LeftUppercut); }
  void RightJabCounter() { CounterPunch(Move::RightJab); }
  void RightHookCounter() { CounterPunch(Move::RightHook); }
  void RightUppercutCounter() { CounterPunch(Move::RightUppercut); }
  void LeftJabBodyCounter() { CounterPunch(Move::LeftJabBody); }
  void LeftHookBodyCounter() { CounterPunch(Move::LeftHookBody); }
  void LeftUppercutBodyCounter() { CounterPunch(Move::LeftUppercutBody); }
  void RightJabBodyCounter() { CounterPunch(Move::RightJabBody); }
  void RightHookBodyCounter() { CounterPunch(Move::RightHookBody); }
  void RightUppercutBodyCounter() { CounterPunch(Move::RightUppercutBody); }
  // The heavy moves (start or queue) and their counters.
  void SuperJab() { RequestHeavy(Move::SuperJab); }
  void SuperHook() { RequestHeavy(Move::SuperHook); }
  void SuperUppercut() { RequestHeavy(Move::SuperUppercut); }
  void HardKick1() { RequestHeavy(Move::HardKick1); }
  void HardKick2() { RequestHeavy(Move::HardKick2); }
  void HardKick3() { RequestHeavy(Move::HardKick3); }
  void SuperMidKick() { RequestHeavy(Move::SuperMidKick); }
  void SuperFrontKick() { RequestHeavy(Move::SuperFrontKick); }
  void SuperJumpKick() { RequestHeavy(Move::SuperJumpKick); }
  void SuperCissorKick() { RequestHeavy(Move::SuperCissorKick); }
  void SuperStitchKick() { RequestHeavy(Move::SuperStitchKick); }
  void SuperJabCounter() { CounterHeavy(Move::SuperJab); }
  void SuperHookCounter() { CounterHeavy(Move::SuperHook); }
  void SuperUppercutCounter() { CounterHeavy(Move::SuperUppercut); }
  void HardKick1Counter() { CounterHeavy(Move::HardKick1); }
  void HardKick2Counter() { CounterHeavy(Move::HardKick2); }
  void HardKick3Counter() { CounterHeavy(Move::HardKick3); }
  void SuperMidKickCounter() { CounterHeavy(Move::SuperMidKick); }
  void SuperFrontKickCounter() { CounterHeavy(Move::SuperFrontKick); }
  void SuperJumpKickCounter() { CounterHeavy(Move::SuperJumpKick); }
  void SuperCissorKickCounter() { CounterHeavy(Move::SuperCissorKick); }
  void SuperJumpStitchCounter() { CounterHeavy(Move::SuperStitchKick); }

  // The super buttons: each starts the next special of its cycle.
  void SuperKick1();
  void SuperKick2();
  void SuperKick3();
  void SuperKick1Counter();
  void SuperKick2Counter();
  void SuperKick3Counter();
  void SpecialKicksFunc(int index);
  void SpecialKicksCounterFunc(int index);

  void StartBigStepBackward();
  void AttackListFunc();  // the dispatcher
  void ResetInputScript();
  void RecalcDamage();  // a fresh challenge opponent
  // Starts `code` at once through the operation that starts it (its counter, or the big step);
  // the replay re-issues a recorded blow with it.
  void StartCounter(int code);

  // ---- animation events of the move clips
  void ResetInteger();
  void CancleAttack();
  void BigStepBackward();
  void TotalPunchesStartedFunc() { ++TotalPunchesStarted; }
  void TotalKickStartedFunc() { ++TotalKicksStarted; }
  void ZReplayAttackFunction(int c) { ReplayAttackNow = c; }
  void SendAttack(float delay);
  void PunchSound() { PlayClip(HeadPunch); }
  void LegKickSound() { PlayClip(LegKick); }
  void BlockSoundFunc() { PlayClip(BlockSound); }
  void StartHardSoundFunc1() { PlayClip(StartHardSound1); }
  void StartHardSoundFunc2() { PlayClip(StartHardSound2); }
  void StartHardSoundFunc3() { PlayClip(StartHardSound3); }
  void HardPunchSoundSoundFunc() {
    PlayClip(PainSoundCounter % 2 != 0 ? HardPainSound2 : HardPainSound1);
  }
  void ClearList() {}
  // Damage events of the heavy moves.
  void SuperJabFunc() { DamageEvent(Move::SuperJab); }
  void SuperHookFunc() { DamageEvent(Move::SuperHook); }
  void SuperUppercutFunc() { DamageEvent(Move::SuperUppercut); }
  void SuperMidKickFunc() { DamageEvent(Move::SuperMidKick); }
  void SuperFrontKickFunc() { DamageEvent(Move::SuperFrontKick); }
  void SuperJumpKickFunc() { DamageEvent(Move::SuperJumpKick); }
  void SuperStitchKickFunc() { DamageEvent(Move::SuperStitchKick); }
  void SuperCissorKickFunc() { DamageEvent(Move::SuperCissorKick); }
  void HardKick1Func() { DamageEvent(Move::HardKick1); }
  void HardKick2Func() { DamageEvent(Move::HardKick2); }
  void HardKick3Func() { DamageEvent(Move::HardKick3); }
  // Arming and reactions.
  void HeadPunchFunc(int left) { Arm(true, false, left); }
  void BodyPunchFunc(int left) { Arm(false, false, left); }
  void HeadLegFunc(int left) { Arm(true, true, left); }
  void BodyLegFunc(int left) { Arm(false, true, left); }
  void ResetPassivKO(int kind);
  void ResetKOValues();
  void SendLegKickBlock();
  void SendLowLegKickBlock();
  void SendMidKickBlock();
  void DodgeStartFunc() { Dodge("DodgeBool"); }
  void DodgeHooksFunc() { Dodge("DodgeHookBool"); }
  void DodgeHooksRightFunc() { Dodge("DodgeRightHookBool"); }
  void CancleDodge() { EndDodge("DodgeBool"); }
  void CancleHooksDodge() { EndDodge("DodgeHookBool"); }
  void CancleHooksRightDodge() { EndDodge("DodgeRightHookBool"); }
  void BlockHeadFunc();
  void BlockBodyFunc();

  // ---- buttons (player 1's controller; elsewhere they return at once)
  void ComboBarFunc();
  void SuperPunchBarFunc();
  void HideUIComboButton1() { ShowButton(ComboBtn1, false); }
  void HideUIComboButton2() { ShowButton(ComboBtn2, false); }
  void HideUIComboButton3() { ShowButton(ComboBtn3, false); }
  void HideUISuperButton1() { ShowButton(SuperPunchBtn1, false); }
  void HideUISuperButton2() { ShowButton(SuperPunchBtn2, false); }
  void HideUISuperButton3() { ShowButton(SuperPunchBtn3, false); }
  void HideUiBtn();

  // ---- guards and rolls, called by the controllers
  void BlockingCalc();      // head roll for the opponent
  void BlockingBodyCalc();  // body roll for the opponent
  void MyResetBlock();      // lower own head guard
  void MyResetBodyBlock();  // lower own body guard
  void AutoBlockingON() { EnemyBlockChance = EnemyBlockChanceBody = 100; }
  void AutoBlockingOff() { EnemyBlockChance = EnemyBlockChanceBody = 0; }
  void BlockChanceHeadSlider(float v) { EnemyBlockChance = v * 100; }
  void BlockChanceBodySlider(float v) { EnemyBlockChanceBody = v * 100; }
  void StopAnimOnHit();

  // ---- collaborators, found through the links (null when absent)
  InputScript* other() const;
  eng::Animator* otherAnim() const;
  HealthScript* health() const;
  HealthScript* otherHealth() const;
  PlayerMovement* movement() const;
  AI* computer() const;  // player 2's AI: this one on the computer's side, the other's on ours
  RandomRage* rage() const;

  void Awake() override;
  void Update() override;

 private:
  void RequestPunch(Move m);
  void CounterPunch(Move m);
  void StartPunch(const PunchRow& row, Roll roll, bool lowerBodyGuard, bool clearAgain);
  void RequestHeavy(Move m);
  void CounterHeavy(Move m);
  void RunSteps(const HeavyRow& row, const Steps& steps);
  void DamageEvent(Move m);
  void LockOpponent();
  void PlayClip(const std::string& path);
  void SetAttack(int c);
  int AttackParam() const;
  float Energy() const;
  void SuperCycle(int button, const std::vector<int>& cycle, int& counter, bool counters);
  void ButtonTint();
  void ShowButton(const eng::ObjectRef& button, bool shown);
  void ClearListOfRegular();
  void Arm(bool head, bool leg, int left);
  void Dodge(const char* opponentBool);
  void EndDodge(const char* ownBool);
  eng::Sequence DodgeWindow();
  void ActivateBlock();
  void ActivateBlockBody();
  void resetBlock();
  void resetBlockBody();
  void BlockFunc();
  void ResolveHits();
  void ResolveBlockedBody();
  void ResolveBlockedHead();
  void ResolveLandedHead();
  void ResolveLandedBody();
  void HitSoundAndKoBar();
  void Count();
  void Effect(const eng::ObjectRef& blood, const eng::ObjectRef& drops);
  void ShakeCamera(float strength);
  void ClearOpponentAttacker();
  void SetOwnAttacker(bool on);
  void SetOpponentLayer2(float weight);
};

}  // namespace fight
