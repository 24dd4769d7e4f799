/*
 * Turns timers, random draws and the state of both fighters into moves on player 2's InputScript.
 * Each frame Update may switch the mode, sits out the pause after a combo, throws an armed
 * follow-up and, within reach, the timed attack. CounterAttack is entered separately and picks its
 * own move. The modes only set PunchInterval, read by Update, and CounterAttackChance, read by
 * CounterAttack. On both paths the sum of TotalKicks and TotalPunches can replace the drawn move
 * with a kick.
 */
#include "fight/ai.h"

#include <algorithm>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"

namespace fight {

namespace rules {

// Truncation gives near-equal thirds: below 1000 is 0, 1000 up to 2000 is 1, the rest is 2.
int drawMode(eng::Random& r) { return static_cast<int>(r.range(1.0f, 2999.0f) / 1000.0f); }
int drawAttackNumber(eng::Random& r) { return r.range(1000, 21498) / 1000; }
int drawCounterNumber(eng::Random& r) { return std::min(r.range(1501, 18498) / 1000, 18); }

// Totals 3, 6, 8 and 9 qualify, 4 and 7 do not. A second counter at an unchanged total gets false
// and becomes a punch.
bool counterIsHardKick(int hitTotal, int oldKick) {
  return hitTotal != 0 && hitTotal != oldKick && (hitTotal % 3 == 0 || hitTotal % 8 == 0);
}

}  // namespace rules

AI::AI() {
  expose("CounterAttack", &AI::CounterAttack);
  expose("AgressionFunc", &AI::AgressionFunc);
  expose("AgressivTrigger", &AI::AgressivTrigger);
  expose("DefensivTrigger", &AI::DefensivTrigger);
}

InputScript* AI::player1Input() const { return Player1 ? Player1->get<InputScript>() : nullptr; }

bool AI::player1Attacking() const {
  auto* p1 = player1Input();
  if (!p1) return false;
  return p1->NextAttackBool || (p1->PlayerAnim && p1->PlayerAnim->GetInteger("Attack") != 0);
}

// Without a PlayerMovement the distance is huge, so the 1.5 reach tests keep timed attacks and
// counters from starting.
float AI::distance() const {
  auto* mv = PlayerMovementGO ? PlayerMovementGO->get<PlayerMovement>() : nullptr;
  return mv ? mv->distanceToPlayers : 1e9f;
}

// ---- modes

void AI::AgressionFunc() {
  switch (rules::drawMode(eng::Random::game())) {
    case 1:
      AgressivTrigger();
      break;
    case 2:
      DefensivTrigger();
      break;
    default:
      break;  // keeps the current values
  }
}

// Both modes scale the Start values, not the current ones, so repeated switches do not pile up.
// From a start interval of 4 s the defensive mode gives 4.8 s, while this one returns to 4 s.
void AI::AgressivTrigger() {
  PunchInterval = StartPunchInterval;
  CounterAttackChance = StartCounterAttackChance * 1.25f;
}

void AI::DefensivTrigger() {
  PunchInterval = StartPunchInterval * 1.2f;
  CounterAttackChance = StartCounterAttackChance * 0.85f;
}

// ---- attacks

void AI::SpecialRandomHits() {
  PunchesInt = rules::drawAttackNumber(eng::Random::game());
  RandomHits();
}

void AI::RandomHits() {
  InputScript* in = InputScriptPlayer2.get();
  if (!in) return;
  // A hit total that is a multiple of nine (0 included) brings the next super kick.
  if ((in->TotalKicks + in->TotalPunches) % 9 == 0) {
    switch (SpecialKickCounter) {
      case 0:
        in->SuperKick1();
        break;
      case 1:
        in->SuperKick2();
        break;
      default:
        in->SuperKick3();
        break;
    }
    SpecialKickCounter = (SpecialKickCounter + 1) % 3;
    return;
  }
  using Op = void (InputScript::*)();
  static constexpr Op kPunches[] = {
      &InputScript::LeftJab,      &InputScript::LeftHook,      &InputScript::LeftUppercut,
      &InputScript::RightJab,     &InputScript::RightHook,     &InputScript::RightUppercut,
      &InputScript::LeftJabBody,  &InputScript::LeftHookBody,  &InputScript::LeftUppercutBody,
      &InputScript::RightJabBody, &InputScript::RightHookBody, &InputScript::RightUppercutBody};
  static constexpr Op kKicks[] = {&InputScript::HardKick1Counter, &InputScript::HardKick2Counter,
                                  &InputScript::HardKick3Counter};
  // Numbers 2 and 14 both reach index 1, the left hook, so each head punch is twice as likely as a
  // body punch.
  if (PunchesInt >= 1 && PunchesInt <= 12) {
    (in->*kPunches[PunchesInt - 1])();
  } else if (PunchesInt >= 13 && PunchesInt <= 18) {
    (in->*kPunches[PunchesInt - 13])();  // the head punches once more
  } else if (PunchesInt >= 19 && PunchesInt <= 21) {
    (in->*kKicks[KickCounterINT])();
    KickCounterINT = (KickCounterINT + 1) % 3;
  } else {
    eng::log::info("Incorrect RandomHit Int!");
  }
}

void AI::RandomHitsCounter() {
  InputScript* in = InputScriptPlayer2.get();
  if (!in) return;
  using Op = void (InputScript::*)();
  static constexpr Op kCounters[] = {
      &InputScript::LeftJabCounter,          &InputScript::LeftHookCounter,
      &InputScript::LeftUppercutCounter,     &InputScript::RightJabCounter,
      &InputScript::RightHookCounter,        &InputScript::RightUppercutCounter,
      &InputScript::LeftJabBodyCounter,      &InputScript::LeftHookBodyCounter,
      &InputScript::LeftUppercutBodyCounter, &InputScript::RightJabBodyCounter,
      &InputScript::RightHookBodyCounter,    &InputScript::RightUppercutBodyCounter};
  if (CounterAttackInt >= 1 && CounterAttackInt <= 12)
    (in->*kCounters[CounterAttackInt - 1])();
  else if (CounterAttackInt >= 13 && CounterAttackInt <= 18)
    (in->*kCounters[CounterAttackInt - 13])();
  else
    eng::log::info("Incorrect RandomHit Int!");
}

void AI::RegularKicksRandomHits() {
  InputScript* in = InputScriptPlayer2.get();
  if (!in) return;
  switch (regularKickCounter) {
    case 0:
      in->HardKick1Counter();
      break;
    case 1:
      in->HardKick2Counter();
      break;
    default:
      in->HardKick3Counter();
      break;
  }
  regularKickCounter = (regularKickCounter + 1) % 3;
}

void AI::CounterAttack(float) {
  InputScript* in = InputScriptPlayer2.get();
  auto* h = in ? in->health() : nullptr;
  if (!in || distance() >= 1.5f || !h || h->energy <= 25 || ComboDoneBool) return;
  auto& random = eng::Random::game();
  // The percentage times ten is held against a draw from 1 to 1000: a chance of 25 passes below
  // 250, and a chance of 0 never passes.
  if (!(random.range(1.0f, 1000.0f) < CounterAttackChance * 10)) return;
  CounterAttackInt = rules::drawCounterNumber(random);
  eng::log::info("COUNTER ATTACK!");
  const int total = in->TotalKicks + in->TotalPunches;
  if (rules::counterIsHardKick(total, OldKick))
    RegularKicksRandomHits();
  else
    RandomHitsCounter();
  // This is the total read before the counter was thrown, the value the next call compares with.
  OldKick = total;
  if (auto* p1 = player1Input()) {
    p1->CantAttackBool = true;
    p1->CantAttackTimer = 0;
  }
}

// ---- the frame

void AI::Update() {
  const float dt = world().deltaTime();
  InputScript* in = InputScriptPlayer2.get();
  auto* h = in ? in->health() : nullptr;
  auto* rage = in ? in->rage() : nullptr;
  auto& random = eng::Random::game();

  // When one of these conditions fails, the mode timer stops but keeps its value.
  if (!PracticeBool && h && h->life > 0 && !h->koBarShown() && !(rage && rage->RageBool)) {
    TriggerTimer += dt;
    if (TriggerTimer > 5) {
      AgressionFunc();
      TriggerTimer = 0;
    }
  }

  // During this pause everything below stands still, including PunchTimer and LittleDelayF; only
  // the mode timer above runs on.
  if (ComboDoneBool) {
    ComboDoneTimer += dt;
    if (ComboDoneTimer <= 1.25f) return;
    ComboDoneBool = false;
    ComboDoneTimer = 0;
  }

  // Low energy drops a wanted follow-up, but one already armed in AttackBool is still thrown.
  if (h && h->energy < 25) HitStrikes = false;

  // An armed follow-up goes out after half a second at whatever distance, because this block
  // stands before the reach test. About half the time it is two attacks. Clearing PunchTimer makes
  // the next timed attack wait a full interval.
  if (AttackBool) {
    LittleDelayF += dt;
    if (LittleDelayF > 0.5f) {
      AttackBool = false;
      LittleDelayF = 0;
      const float r = random.range(1.0f, 1000.0f);
      SpecialRandomHits();
      if (r >= 500) SpecialRandomHits();
      PunchTimer = 0;
      PunchRandomBool = false;
      HitStrikes = false;
    }
  }

  // The follow-up waits until player 1 is not attacking.
  if (HitStrikes && !player1Attacking() && !AttackBool) AttackBool = true;

  if (distance() >= 1.5f) return;

  PunchTimer += dt;
  // Above 50 energy the wait is shorter: 4 s becomes about 3.48 s.
  const float interval = h && h->energy > 50 ? PunchInterval / 1.15f : PunchInterval;
  // The timer runs on while player 1 attacks, so within reach an overdue attack starts as soon as
  // he stops.
  if (PunchTimer > interval && !player1Attacking()) {
    NoEnergyHitOnce = false;
    PunchRandomBool = true;
    PunchTimer = 0;
  }

  if (PunchRandomBool) {
    SpecialRandomHits();
    if (random.range(1.0f, 1000.0f) > 500) HitStrikes = true;
    PunchRandomBool = false;
  }
}

}  // namespace fight
