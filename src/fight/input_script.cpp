// InputScript: initialisation, the frame, the punches, the queue and its dispatcher, the attack
// lock, the big step backward and the clip events of every move.
#include "fight/input_script.h"

#include <algorithm>

#include "fight/ai.h"
#include "fight/combat_rules.h"
#include "fight/health_script.h"
#include "fight/keys.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fight {

// The macro turns the method's identifier into the exposed string, so the name callers look up is
// exactly the C++ name. Renaming a method renames its entry too, and clips, buttons or scene
// bindings that use the old string have to change with it.
#define FIGHT_EXPOSE(name) expose(#name, &InputScript::name)

InputScript::InputScript() {
  // Requests, counters and the super buttons (buttons, keys, the tutorial, scene bindings).
  FIGHT_EXPOSE(LeftJab);
  FIGHT_EXPOSE(LeftHook);
  FIGHT_EXPOSE(LeftUppercut);
  FIGHT_EXPOSE(RightJab);
  FIGHT_EXPOSE(RightHook);
  FIGHT_EXPOSE(RightUppercut);
  FIGHT_EXPOSE(LeftJabBody);
  FIGHT_EXPOSE(LeftHookBody);
  FIGHT_EXPOSE(LeftUppercutBody);
  FIGHT_EXPOSE(RightJabBody);
  FIGHT_EXPOSE(RightHookBody);
  FIGHT_EXPOSE(RightUppercutBody);
  FIGHT_EXPOSE(LeftJabCounter);
  FIGHT_EXPOSE(LeftHookCounter);
  FIGHT_EXPOSE(LeftUppercutCounter);
  FIGHT_EXPOSE(RightJabCounter);
  FIGHT_EXPOSE(RightHookCounter);
  FIGHT_EXPOSE(RightUppercutCounter);
  FIGHT_EXPOSE(LeftJabBodyCounter);
  FIGHT_EXPOSE(LeftHookBodyCounter);
  FIGHT_EXPOSE(LeftUppercutBodyCounter);
  FIGHT_EXPOSE(RightJabBodyCounter);
  FIGHT_EXPOSE(RightHookBodyCounter);
  FIGHT_EXPOSE(RightUppercutBodyCounter);
  FIGHT_EXPOSE(SuperJab);
  FIGHT_EXPOSE(SuperHook);
  FIGHT_EXPOSE(SuperUppercut);
  FIGHT_EXPOSE(HardKick1);
  FIGHT_EXPOSE(HardKick2);
  FIGHT_EXPOSE(HardKick3);
  FIGHT_EXPOSE(SuperMidKick);
  FIGHT_EXPOSE(SuperFrontKick);
  FIGHT_EXPOSE(SuperJumpKick);
  FIGHT_EXPOSE(SuperCissorKick);
  FIGHT_EXPOSE(SuperStitchKick);
  FIGHT_EXPOSE(SuperJabCounter);
  FIGHT_EXPOSE(SuperHookCounter);
  FIGHT_EXPOSE(SuperUppercutCounter);
  FIGHT_EXPOSE(HardKick1Counter);
  FIGHT_EXPOSE(HardKick2Counter);
  FIGHT_EXPOSE(HardKick3Counter);
  FIGHT_EXPOSE(SuperMidKickCounter);
  FIGHT_EXPOSE(SuperFrontKickCounter);
  FIGHT_EXPOSE(SuperJumpKickCounter);
  FIGHT_EXPOSE(SuperCissorKickCounter);
  FIGHT_EXPOSE(SuperJumpStitchCounter);
  FIGHT_EXPOSE(SuperKick1);
  FIGHT_EXPOSE(SuperKick2);
  FIGHT_EXPOSE(SuperKick3);
  FIGHT_EXPOSE(SuperKick1Counter);
  FIGHT_EXPOSE(SuperKick2Counter);
  FIGHT_EXPOSE(SuperKick3Counter);
  FIGHT_EXPOSE(SpecialKicksFunc);
  FIGHT_EXPOSE(SpecialKicksCounterFunc);
  FIGHT_EXPOSE(StartBigStepBackward);
  FIGHT_EXPOSE(AttackListFunc);
  FIGHT_EXPOSE(ResetInputScript);
  FIGHT_EXPOSE(RecalcDamage);
  // Events of the move clips.
  FIGHT_EXPOSE(ResetInteger);
  FIGHT_EXPOSE(CancleAttack);
  FIGHT_EXPOSE(BigStepBackward);
  FIGHT_EXPOSE(TotalPunchesStartedFunc);
  FIGHT_EXPOSE(TotalKickStartedFunc);
  FIGHT_EXPOSE(ZReplayAttackFunction);
  FIGHT_EXPOSE(SendAttack);
  FIGHT_EXPOSE(PunchSound);
  FIGHT_EXPOSE(LegKickSound);
  FIGHT_EXPOSE(BlockSoundFunc);
  FIGHT_EXPOSE(StartHardSoundFunc1);
  FIGHT_EXPOSE(StartHardSoundFunc2);
  FIGHT_EXPOSE(StartHardSoundFunc3);
  FIGHT_EXPOSE(HardPunchSoundSoundFunc);
  FIGHT_EXPOSE(ClearList);
  FIGHT_EXPOSE(SuperJabFunc);
  FIGHT_EXPOSE(SuperHookFunc);
  FIGHT_EXPOSE(SuperUppercutFunc);
  FIGHT_EXPOSE(SuperMidKickFunc);
  FIGHT_EXPOSE(SuperFrontKickFunc);
  FIGHT_EXPOSE(SuperJumpKickFunc);
  FIGHT_EXPOSE(SuperStitchKickFunc);
  FIGHT_EXPOSE(SuperCissorKickFunc);
  FIGHT_EXPOSE(HardKick1Func);
  FIGHT_EXPOSE(HardKick2Func);
  FIGHT_EXPOSE(HardKick3Func);
  FIGHT_EXPOSE(HeadPunchFunc);
  FIGHT_EXPOSE(BodyPunchFunc);
  FIGHT_EXPOSE(HeadLegFunc);
  FIGHT_EXPOSE(BodyLegFunc);
  FIGHT_EXPOSE(ResetPassivKO);
  FIGHT_EXPOSE(ResetKOValues);
  FIGHT_EXPOSE(SendLegKickBlock);
  FIGHT_EXPOSE(SendLowLegKickBlock);
  FIGHT_EXPOSE(SendMidKickBlock);
  FIGHT_EXPOSE(DodgeStartFunc);
  FIGHT_EXPOSE(DodgeHooksFunc);
  FIGHT_EXPOSE(DodgeHooksRightFunc);
  FIGHT_EXPOSE(CancleDodge);
  FIGHT_EXPOSE(CancleHooksDodge);
  FIGHT_EXPOSE(CancleHooksRightDodge);
  FIGHT_EXPOSE(BlockHeadFunc);
  FIGHT_EXPOSE(BlockBodyFunc);
  // Buttons and sliders.
  FIGHT_EXPOSE(ComboBarFunc);
  FIGHT_EXPOSE(SuperPunchBarFunc);
  FIGHT_EXPOSE(HideUIComboButton1);
  FIGHT_EXPOSE(HideUIComboButton2);
  FIGHT_EXPOSE(HideUIComboButton3);
  FIGHT_EXPOSE(HideUISuperButton1);
  FIGHT_EXPOSE(HideUISuperButton2);
  FIGHT_EXPOSE(HideUISuperButton3);
  FIGHT_EXPOSE(HideUiBtn);
  FIGHT_EXPOSE(AutoBlockingON);
  FIGHT_EXPOSE(AutoBlockingOff);
  FIGHT_EXPOSE(BlockChanceHeadSlider);
  FIGHT_EXPOSE(BlockChanceBodySlider);
}

#undef FIGHT_EXPOSE

// ---- links

InputScript* InputScript::other() const {
  return OtherPlayer ? OtherPlayer->get<InputScript>() : nullptr;
}
eng::Animator* fighterAnimator(const eng::ObjectRef& fighter) {
  if (!fighter) return nullptr;
  auto* in = fighter->get<InputScript>();
  if (in && in->PlayerAnim) return in->PlayerAnim.get();
  return fighter->get<eng::Animator>();
}
// Null both without an opponent and with an opponent whose PlayerAnim is unset. Unlike
// fighterAnimator, this does not fall back to an animator on the fighter itself.
eng::Animator* InputScript::otherAnim() const {
  auto* o = other();
  return o ? o->PlayerAnim.get() : nullptr;
}
HealthScript* InputScript::health() const { return object().get<HealthScript>(); }
HealthScript* InputScript::otherHealth() const {
  return OtherPlayer ? OtherPlayer->get<HealthScript>() : nullptr;
}
PlayerMovement* InputScript::movement() const {
  return PlayerMovementGO ? PlayerMovementGO->get<PlayerMovement>() : nullptr;
}
AI* InputScript::computer() const {
  if (!Player1Bool) return object().get<AI>();
  return OtherPlayer ? OtherPlayer->get<AI>() : nullptr;
}
RandomRage* InputScript::rage() const { return object().get<RandomRage>(); }

// A fighter without a HealthScript counts as having 0 energy, which fails the "above 20" test, so
// its punch requests are refused.
float InputScript::Energy() const {
  auto* h = health();
  return h ? h->energy : 0.0f;
}

int InputScript::AttackParam() const { return PlayerAnim ? PlayerAnim->GetInteger("Attack") : 0; }

void InputScript::SetAttack(int c) {
  if (PlayerAnim) PlayerAnim->SetInteger("Attack", c);
}

void InputScript::LockOpponent() {
  if (auto* o = other()) {
    o->CantAttackBool = true;
    o->CantAttackTimer = 0;
  }
}

// All sounds of a fighter share its one audio source, so the clip is switched before each play. An
// empty path leaves the source untouched.
void InputScript::PlayClip(const std::string& path) {
  auto* source = object().get<eng::AudioSource>();
  if (!source || path.empty()) return;
  source->setClip(path);
  source->play();
}

// ---- initialisation

void InputScript::Awake() {
  auto& store = world().store();
  if (Player1Bool) {
    // The super bar; a skill level at or above the interval still leaves one hit per refill (a
    // negative level, from a damaged save, shortens nothing).
    SuperPunchIntervall = std::max(1, SuperPunchIntervall - std::max(0, HardKicksFastReload));
    ComboBar.setActive(true);
    if (SuperPunchBar) {
      // The width set in the scene is taken as the full bar, so it must be read before the next
      // line zeroes it, and after the interval is shortened. With a width of 300, an interval of
      // 10 and a skill level of 4, the interval becomes 6 and each hit is worth 50.
      SuperBarMultiplicator = SuperPunchBar->sizeDelta.x / static_cast<float>(SuperPunchIntervall);
      SuperPunchBar->sizeDelta.x = 0;
    }
    // A perk lasts one fight; practice and sparring leave it armed for the next real one.
    if (!PracticeBool) {
      PerkPunchDamage = store.get(keys::PunchesPerk);
      PerkKickDamage = store.get(keys::KickPerk);
      PerkHardKickDamage = store.get(keys::HardKickPerk);
      // These writes must follow the reads above. From here on the perk lives only in this
      // object's fields, while the store holds the neutral factor 1.
      store.set(keys::PunchesPerk, 1.0f);
      store.set(keys::KickPerk, 1.0f);
      store.set(keys::HardKickPerk, 1.0f);
    }
  }
  // Runs for both fighters and after the store has been read, so a loaded perk passes through
  // atLeastOne as well as a scene value.
  PerkPunchDamage = rules::atLeastOne(PerkPunchDamage);
  PerkKickDamage = rules::atLeastOne(PerkKickDamage);
  PerkHardKickDamage = rules::atLeastOne(PerkHardKickDamage);
  if (currentMode(store) == Mode::StandUpChallenge) {
    // The copies must be taken before the scaling below, because RecalcDamage starts again from
    // them for each new opponent. Scaled values would carry one opponent's percentage into the
    // next. Insert appends, so the copies have to be empty beforehand for their entries to keep
    // the same positions.
    StartAttackDamageList.insert(StartAttackDamageList.end(), AttackDamageList.begin(),
                                 AttackDamageList.end());
    StartAttackDamageLegKicksList.insert(StartAttackDamageLegKicksList.end(),
                                         AttackDamageLegKicksList.begin(),
                                         AttackDamageLegKicksList.end());
  }
  rules::scaleByPercentage(AttackDamageList, DamagePercentage);
  rules::scaleByPercentage(AttackDamageLegKicksList, DamagePercentageKicks);
  // Keeps the head block chance from the set-up, since the slider and the auto-blocking switches
  // overwrite EnemyBlockChance later.
  StartBlockChance = EnemyBlockChance;
  PunchesExtraDmg = rules::atLeastOne(PunchesExtraDmg);
  RegulartKicksExtraDmg = rules::atLeastOne(RegulartKicksExtraDmg);
}

// Set both percentages for the new opponent before calling this. Awake fills the start tables only
// in the stand-up challenge, so the call belongs to that mode.
void InputScript::RecalcDamage() {
  AttackDamageList = rules::challengeTable(StartAttackDamageList, DamagePercentage);
  AttackDamageLegKicksList =
      rules::challengeTable(StartAttackDamageLegKicksList, DamagePercentageKicks);
}

// ---- the frame

void InputScript::Update() {
  // The order of the steps matters: the lock runs out first, so a queued move can start in the
  // same frame, and hits and guards come last, so they work on the state the dispatcher left.
  const float dt = world().deltaTime();
  if (Player1Bool) ButtonTint();

  // The attack lock: the computer waits 0.7 s after each start of player 1's moves, player 1
  // waits 0.45 s after each start of the computer's.
  if (CantAttackBool) {
    CantAttackTimer += dt;
    if (CantAttackTimer > rules::attackLockSeconds(!Player1Bool)) {
      // The lock must be lifted before the dispatcher runs. RequestPunch tests CantAttackBool and
      // would otherwise put the code back in the queue instead of starting it.
      CantAttackBool = false;
      CantAttackTimer = 0;
      AttackListFunc();
    }
  }

  // The computer's specials queue beyond the punches' limit; it keeps its two oldest codes.
  if (!Player1Bool && AttackList.size() > 2) AttackList.resize(2);

  if (PlayerAnim) {
    if (PlayerAnim->IsInState(3, "None")) PlayerAnim->SetBool("Break", false);
    if (PlayerAnim->IsInState(3, "NoAttack")) {
      // A started punch keeps its code in the Attack parameter, so this cannot reopen attacks
      // until that is back at 0. While codes are still queued, CancleAttack gives the permission
      // instead and takes up the next one.
      if (AttackList.empty() && AttackParam() == 0) AttackAgainBool = true;
      NextAttackBool = false;
      SetOwnAttacker(false);
    }
  }

  // Hit streak: four hits within one fixed five-second window push the pair.
  HitStrikeTimer += dt;
  // The window does not restart with a hit. Counting from a fresh window, hits at 4.0, 4.5, 5.5
  // and 6.0 s cause no push: the first two are discarded just after 5 s and the next window holds
  // only two.
  if (HitStrikeTimer > 5) {
    HitStrike = 0;
    HitStrikeTimer = 0;
  } else if (HitStrike >= 4) {
    if (auto* mv = movement()) {
      mv->MovementTimer = 0;
      mv->StopMovement();
      if (Player1Bool)
        mv->PlayerForward();
      else
        mv->PlayerBackward();
    }
    HitStrike = 0;
    HitStrikeTimer = 0;
  }

  // Resumes the ring movement that a move start interrupted.
  if (StartRotationBool) {
    timer += dt;
    if (timer > 1.45f) {
      if (auto* mv = movement()) {
        switch (RecordTurnInt) {
          case 1:
            mv->TurnAroundLeft = true;
            break;
          case 2:
            mv->TurnAroundRight = true;
            break;
          case 3:
            mv->Player1MovementBool = true;
            break;
          case 4:
            mv->Player2MovementBool = true;
            break;
          default:
            break;
        }
      }
      // StartRotationBool stays set, so the timer keeps cycling. With 0 recorded, later expiries
      // resume nothing until StopAnimOnHit notes another movement.
      RecordTurnInt = 0;
      timer = 0;
    }
  }

  ResolveHits();
  BlockFunc();
}

// ---- punches

void InputScript::RequestPunch(Move m) {
  // The row is dereferenced without a test, so the move must be one of the punches in the table.
  // The public wrappers pass only those.
  const PunchRow& row = *punchRow(code(m));
  // Exactly 20 energy is still too little. A request refused here is not queued either, and one
  // that came from the dispatcher is lost, because AttackListFunc then removes its code.
  if (!enabled() || Energy() <= 20) return;
  const bool blockDown = PlayerAnim && PlayerAnim->GetBool("BlockDown");
  if (!CantAttackBool && !blockDown && AttackAgainBool)
    StartPunch(row, row.roll, true, true);
  else if (rules::mayQueueRegular(AttackList.size(), Player1Bool))
    AttackList.push_back(code(m));
}

// A counter ignores the attack lock, AttackAgainBool and the queue. If the body guard is up in the
// animator it is dropped, not kept for later.
void InputScript::CounterPunch(Move m) {
  const PunchRow& row = *punchRow(code(m));
  if (!enabled() || (PlayerAnim && PlayerAnim->GetBool("BlockDown"))) return;
  if (row.counterNeedsEnergy && Energy() <= 20) return;
  StartPunch(row, row.counterRoll, row.counterLowersBodyGuard, row.counterClearsAgain);
}

void InputScript::StartPunch(const PunchRow& row, Roll roll, bool lowerBodyGuard, bool clearAgain) {
  if (lowerBodyGuard) MyResetBodyBlock();
  MyResetBlock();
  if (roll == Roll::Head) BlockingCalc();
  if (roll == Roll::Body) BlockingBodyCalc();
  StopAnimOnHit();
  SetAttack(code(row.move));
  // When a counter's row leaves this flag alone, a regular punch requested right afterwards may
  // still start at once instead of being queued.
  if (clearAgain) AttackAgainBool = false;
  LockOpponent();
  // Damage is worked out at the start of the punch from the factors as they stand now. A table too
  // short for this entry gives a base of 0 rather than a read past its end.
  const auto entry = static_cast<std::size_t>(row.damageEntry);
  const float base = entry < AttackDamageList.size() ? AttackDamageList[entry] : 0.0f;
  SendDamage = rules::punchDamage(code(row.move), base, PunchesExtraDmg, PerkPunchDamage);
}

// Goes through the counters, so neither the lock nor the queue can hold the move back. A code that
// belongs to no table and is not the big step is ignored without a log line.
void InputScript::StartCounter(int c) {
  if (const PunchRow* p = punchRow(c))
    CounterPunch(p->move);
  else if (const HeavyRow* h = heavyRow(c))
    CounterHeavy(h->move);
  else if (c == code(Move::BigStepBackward))
    StartBigStepBackward();
}

// ---- queue and dispatcher

void InputScript::AttackListFunc() {
  if (AttackList.empty()) return;
  // The code is copied, not referenced, because the request below may append to the vector and
  // move its storage.
  const int c = AttackList.front();
  // A code that still cannot start is appended again by its request before its old place
  // goes, so it moves to the back.
  if (const PunchRow* p = punchRow(c))
    RequestPunch(p->move);
  else if (c == code(Move::BigStepBackward))
    StartBigStepBackward();
  else if (const HeavyRow* h = heavyRow(c))
    RequestHeavy(h->move);
  else
    eng::log::info("Incorrect RandomHit Int!");
  // With codes 1 and 2 queued and 1 unable to start, the list goes from 1, 2 to 1, 2, 1 and then
  // to 2, 1. If mayQueueRegular refuses the append, code 1 is dropped. The list is tested again
  // because a request may have changed it, and erasing from an empty vector is undefined.
  if (!AttackList.empty()) AttackList.erase(AttackList.begin());
}

void InputScript::CancleAttack() {
  SuperPunchActivBool = false;
  SetAttack(0);
  // Must be set before the dispatcher is called, since RequestPunch starts nothing without it. If
  // the lock still holds, the code goes back to the queue and Update dispatches again when the
  // lock ends.
  AttackAgainBool = true;
  if (AttackList.empty()) {
    NextAttackBool = false;
    return;
  }
  NextAttackBool = true;
  // Player 1's queue is filtered before the dispatcher takes its front, so the next move need not
  // be the oldest one requested. If nothing is left, AttackListFunc returns at once.
  if (Player1Bool) ClearListOfRegular();
  AttackListFunc();
}

void InputScript::ClearListOfRegular() {
  // Counted before the next line filters the list. Codes 2, 31, 5 and 30 give 2.
  SuperPunch = static_cast<int>(
      std::count_if(AttackList.begin(), AttackList.end(), [](int c) { return c >= 30; }));
  RemovedInt = rules::clearListOfRegular(AttackList);
}

void InputScript::ResetInputScript() {
  AttackList.clear();
  HitStrike = 0;
  HitStrikeTimer = 0;
  CantAttackBool = false;
  CantAttackTimer = 0;
  // Clears both the aim of a blow and any contact already noted, so a blow from before the reset
  // does not stay armed. The animator's Attack parameter and SendDamage are not touched here.
  HeadPunchBool = BodyPunchBool = HeadBool = BodyBool = false;
  AttackAgainBool = true;
}

// Clears only the animator's code. Unlike CancleAttack it neither permits the next attack nor
// dispatches the queue.
void InputScript::ResetInteger() { SetAttack(0); }

// Only player 1's clips pass this on. For them computer() finds the AI on the opponent, which
// receives the delay unchanged.
void InputScript::SendAttack(float delay) {
  if (!Player1Bool) return;
  if (auto* ai = computer()) ai->CounterAttack(delay);
}

// ---- ring movement around a move

void InputScript::StopAnimOnHit() {
  StartRotationBool = true;
  timer = 0;
  auto* mv = movement();
  if (!mv) return;
  auto* mid = mv->MidPositionGO ? mv->MidPositionGO->get<MidPosition>() : nullptr;
  // Without both fighters in the ring nothing is recorded or stopped, and the current movement
  // carries on.
  if (!mid || mid->PlayersInTheRing != 2) return;
  // A circle resumes 0.25 s after the start (1.45 - 1.2), a walk 1.45 s after it.
  bool& turnFlag = Player1Bool ? mv->Player2TurnBool : mv->Player1TurnBool;
  if (mv->TurnAroundLeft) {
    timer = 1.2f;
    RecordTurnInt = 1;
    turnFlag = true;
  }
  if (mv->TurnAroundRight) {
    timer = 1.2f;
    RecordTurnInt = 2;
    turnFlag = true;
  }
  // The walks are tested last, so a walk replaces a circle if both flags are set. With no flag
  // set, RecordTurnInt keeps what an earlier start recorded, and the timer, now at 0, puts off
  // that resume by the full 1.45 s.
  if (mv->Player1MovementBool) RecordTurnInt = 3;
  if (mv->Player2MovementBool) RecordTurnInt = 4;
  // Must come after the flags have been read, because they are the record of which movement is
  // being interrupted.
  mv->StopMovement();
}

// ---- the big step backward (player 1 only; needs no energy and sets no lock)

void InputScript::StartBigStepBackward() {
  if (!enabled()) return;
  ListTrue = false;
  // The queue call stands first so that it runs for either fighter. With the operands swapped, the
  // computer's list would never reach it.
  if (!rules::queueBigStep(AttackList) || !Player1Bool) return;
  eng::log::info("BIIIIGStepBackward START");
  auto* mv = movement();
  if (mv) mv->StopMovement();
  if (auto* oa = otherAnim()) {
    oa->SetBool("BlockUp", false);
    oa->SetBool("BlockDown", false);
  }
  if (mv) {
    mv->BigStepBackwardPlayer1 = true;
    mv->BackWardTimer = 0;
  }
  // Stays true until the clip's BigStepBackward event sets it back, which also ends the movement
  // begun here.
  if (PlayerAnim) PlayerAnim->SetBool("BigStepBackward", true);
}

// Closes what StartBigStepBackward opened: the animator flag falls, and the shared movement
// switches from its step flag to its end flag. The opponent's guard flags are lowered again
// because they may have been raised during the step.
void InputScript::BigStepBackward() {
  if (!Player1Bool) return;
  eng::log::info("BIIIIGStepBackward");
  if (PlayerAnim) PlayerAnim->SetBool("BigStepBackward", false);
  if (auto* mv = movement()) {
    mv->StopMovement();
    mv->BigStepBackwardPlayer1 = false;
    mv->EndStepBackwardPalyer1 = true;
  }
  if (auto* oa = otherAnim()) {
    oa->SetBool("BlockUp", false);
    oa->SetBool("BlockDown", false);
  }
}

}  // namespace fight
