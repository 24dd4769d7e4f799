// InputScript: the heavy moves (specials and hard kicks), their counters and damage events, the
// super-button cycles and the two rows of buttons with their bars.
#include <array>

#include "fight/ai.h"
#include "fight/combat_rules.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace {

// What a heavy move's damage event does besides its flags, its damage and its sound.
enum class Extra { None, MidKickLog, NoAgain, CissorKick, LowKick };

// A move's event is described in two tables: this row gives flags, sound and extra, while the
// damage entry comes from the move's row in kHeavyMoves. Flag slots that are null are skipped.
struct DamageEventRow {
  Move move;
  std::array<bool InputScript::*, 3> flags;  // reaction and state flags set, null for none
  int sound;                                 // StartHardSound 1..3, 0 for none
  Extra extra;
};

using I = InputScript;
// clang-format off
constexpr std::array<DamageEventRow, 11> kDamageEvents{{
  {Move::SuperJab, {&I::HeadLegKickRightBool, &I::HeadKickBoolRight, &I::SuperPunchActivBool},
   1, Extra::None},
  {Move::SuperHook, {&I::SuperPunchActivBool, &I::HeavyKickActivBool, &I::HeadLegKickRightBool},
   2, Extra::None},
  {Move::SuperUppercut, {&I::BigStromatchHitBool, &I::SuperPunchActivBool, nullptr},
   3, Extra::None},
  {Move::HardKick1, {&I::LowKickHard1, &I::HeavyKickActivBool, &I::LowKickBool},
   0, Extra::LowKick},
  {Move::HardKick2, {&I::HeavyKickActivBool, &I::BodyRightBool, &I::MidKickBool},
   0, Extra::None},
  {Move::HardKick3, {&I::HeavyKickActivBool, &I::HeadLegKickRightBool, nullptr},
   0, Extra::None},
  {Move::SuperMidKick, {&I::BigStromatchHitBool, &I::SuperPunchActivBool, nullptr},
   3, Extra::MidKickLog},
  {Move::SuperFrontKick, {&I::BigStromatchHitBool, &I::SuperPunchActivBool, &I::BodyPunchBool},
   3, Extra::None},
  {Move::SuperJumpKick, {&I::HeadLeftKickBool, &I::HeadKickBoolRight, &I::SuperPunchActivBool},
   3, Extra::NoAgain},
  {Move::SuperCissorKick, {&I::SuperPunchActivBool, nullptr, nullptr},
   3, Extra::CissorKick},
  {Move::SuperStitchKick, {&I::HeadLeftKickBool, &I::HeadKickBoolRight, &I::SuperPunchActivBool},
   3, Extra::NoAgain},
}};
// clang-format on

// A heavy move without its row would deal no damage of its own.
constexpr bool everyHeavyMoveHasADamageEvent() {
  // Runs at compile time for the static_assert below: a move added to kHeavyMoves stops the build
  // until kDamageEvents has a row for it.
  for (const HeavyRow& h : kHeavyMoves) {
    bool found = false;
    for (const DamageEventRow& d : kDamageEvents) found = found || d.move == h.move;
    if (!found) return false;
  }
  return true;
}
static_assert(everyHeavyMoveHasADamageEvent(), "a heavy move lacks its row in kDamageEvents");

// Searches by move, so the order of kDamageEvents is free. The order of kHeavyMoves is not, since
// heavyRow indexes it by code minus 30.
const DamageEventRow* damageEventRow(Move m) {
  for (const auto& row : kDamageEvents)
    if (row.move == m) return &row;
  return nullptr;
}

}  // namespace

// ---- requests and counters

void InputScript::RequestHeavy(Move m) {
  if (!enabled()) return;
  // The move must be a heavy one: heavyRow gives null for other codes and the result is
  // dereferenced at once.
  const HeavyRow& row = *heavyRow(code(m));
  // A start needs all three: this side is not locked, it may attack again, and AttackParam() is 0.
  // Otherwise the request is queued, only locks, or is dropped.
  if (!CantAttackBool && AttackAgainBool && AttackParam() == 0) {
    RunSteps(row, row.start);
  } else {
    // The lock is tested first, so ownLock applies even if a move also plays. Example: the
    // computer's SuperFrontKick is not queued while its side is locked but still locks the
    // opponent; while a move merely plays, it is queued and locks.
    const Queueing& q = CantAttackBool ? row.ownLock : row.movePlays;
    bool queue = true, lock = q.lock;
    // Player 1 keeps the defaults: the request is queued, and the opponent is locked if the row
    // says so. A hard kick (kKick) therefore waits for player 1 without a lock, but is dropped for
    // the computer.
    if (!Player1Bool) {
      switch (q.computer) {
        case ComputerQueue::Queue:
          break;
        // The size is read before the push, so this case adds a second entry but not a third. The
        // lock applies even when the move is not queued.
        case ComputerQueue::QueueWhileAtMostOne:
          queue = AttackList.size() <= 1;
          break;
        case ComputerQueue::LockOnly:
          queue = false;
          break;
        case ComputerQueue::Nothing:
          queue = lock = false;
          break;
      }
    }
    if (queue) AttackList.push_back(code(m));
    if (lock) LockOpponent();
  }
  // The button that asked for it goes, whether the move started or waits.
  if (Player1Bool) {
    // Hard kicks name their own button. Specials have comboButton 0 and rely on HideUiBtn, which
    // reads the button that SuperCycle stored in LastSpecialInt.
    switch (row.comboButton) {
      case 1:
        HideUIComboButton1();
        break;
      case 2:
        HideUIComboButton2();
        break;
      case 3:
        HideUIComboButton3();
        break;
      default:
        HideUiBtn();
        break;
    }
  }
}

// Unlike a request, a counter never waits: it tests no lock and no playing move, and sets "Attack"
// at once. A counter whose condition fails is dropped, not queued.
void InputScript::CounterHeavy(Move m) {
  if (!enabled()) return;
  const HeavyRow& row = *heavyRow(code(m));
  const bool shortQueue = AttackList.size() <= 1;
  // Energy must be above 20 and at most one move may be waiting: energy 20 is refused, 21 with one
  // queued move passes.
  if (row.counterCondition == CounterCondition::EnergyAndShortQueue &&
      !(Energy() > 20 && shortQueue))
    return;
  if (row.counterCondition == CounterCondition::ShortQueue && !shortQueue) return;
  // The counter rows hold only what differs between moves. The four calls after this one are
  // common to every counter, and without them no counter would set its "Attack" code.
  RunSteps(row, row.counterSteps);
  AttackAgainBool = false;
  StopAnimOnHit();
  SetAttack(code(m));
  LockOpponent();
}

// Carries out a row's steps strictly in their order, for starts and counters alike. Slots a row
// leaves unfilled default to Step::End, which ends the run; a row that used all ten slots would
// end with the loop.
void InputScript::RunSteps(const HeavyRow& row, const Steps& steps) {
  auto* oa = otherAnim();
  for (const StepArg& s : steps) {
    switch (s.step) {
      case Step::End:
        return;
      case Step::GuardHead:
        MyResetBlock();
        break;
      case Step::GuardBody:
        MyResetBodyBlock();
        break;
      case Step::RollHead:
        BlockingCalc();
        break;
      case Step::RollBody:
        BlockingBodyCalc();
        break;
      // Both chances are halved for this one roll and doubled again right after it, so the roll
      // must stay between the two pairs of lines.
      case Step::HalvedRollBody:
        EnemyBlockChance /= 2;
        EnemyBlockChanceBody /= 2;
        BlockingBodyCalc();
        EnemyBlockChance *= 2;
        EnemyBlockChanceBody *= 2;
        break;
      case Step::OpponentBlockDownOff:
        if (oa) oa->SetBool("BlockDown", false);
        break;
      case Step::OpponentBlockUpOff:
        if (oa) oa->SetBool("BlockUp", false);
        break;
      case Step::Reset:
        // A special of player 1 empties the computer's queue and lifts its lock.
        if (Player1Bool)
          if (auto* o = other()) o->ResetInputScript();
        break;
      case Step::Pause:
        if (Player1Bool)
          if (auto* ai = computer()) {
            // The timer starts at the step's value, so a larger value means a shorter pause: -0.5
            // gives 1.75 seconds, 0 gives 1.25 and 0.45 gives 0.8.
            ai->ComboDoneBool = true;
            ai->ComboDoneTimer = s.value;  // pauses 1.25 - value seconds
          }
        break;
      case Step::Again:
        AttackAgainBool = false;
        break;
      case Step::StopAnim:
        StopAnimOnHit();
        break;
      case Step::SetAttack:
        SetAttack(code(row.move));
        break;
      case Step::Lock:
        LockOpponent();
        break;
      case Step::Layer:
        SetOpponentLayer2(1);
        break;
      // Raises the same three flags as SuperJab's row in kDamageEvents, so the counter has them
      // from its start instead of from the damage event.
      case Step::ArmSuperJab:
        HeadLegKickRightBool = HeadKickBoolRight = true;
        if (oa) oa->SetBool("BlockDown", false);
        SuperPunchActivBool = true;
        break;
      case Step::HardSound1:
        StartHardSoundFunc1();
        break;
      // Sets the damage when the counter starts, with the formula DamageEvent uses for hard kicks.
      // An entry outside the list gives a base of 0.
      case Step::HardKickDamage: {
        const auto e = static_cast<std::size_t>(row.damageEntry);
        const float base = e < AttackDamageLegKicksList.size() ? AttackDamageLegKicksList[e] : 0;
        SendDamage = rules::hardKickDamage(base, RegulartKicksExtraDmg, PerkKickDamage);
        break;
      }
    }
  }
}

// ---- damage events of the heavy moves' clips

void InputScript::DamageEvent(Move m) {
  // Joins the move's two rows; a move that lacks either one changes nothing.
  const DamageEventRow* ev = damageEventRow(m);
  const HeavyRow* row = heavyRow(code(m));
  if (!ev || !row) return;
  // Flags are only raised here, so one that is already true stays true.
  for (bool InputScript::*flag : ev->flags)
    if (flag) this->*flag = true;
  const auto e = static_cast<std::size_t>(row->damageEntry);
  const float base = e < AttackDamageLegKicksList.size() ? AttackDamageLegKicksList[e] : 0;
  // A combo button marks a hard kick, which uses the regular kick bonus and PerkKickDamage.
  // Specials use PerkHardKickDamage alone.
  SendDamage = row->comboButton != 0
                   ? rules::hardKickDamage(base, RegulartKicksExtraDmg, PerkKickDamage)
                   : rules::specialDamage(base, PerkHardKickDamage);
  switch (ev->extra) {
    case Extra::None:
      break;
    case Extra::MidKickLog:
      eng::log::info("MIDKICK");
      break;
    // The start rows of the jump and stitch kicks leave AttackAgainBool as it is, so it is cleared
    // here.
    case Extra::NoAgain:
      AttackAgainBool = false;
      break;
    case Extra::CissorKick:
      BodyPunchBool = false;
      AttackAgainBool = false;
      break;
    // Repeats at the event the body roll, the lock and the clearing that HardKick1's start already
    // made.
    case Extra::LowKick:
      BlockingBodyCalc();
      AttackAgainBool = false;
      StopAnimOnHit();
      LockOpponent();
      break;
  }
  // Applies to every heavy move, including those such as SuperHook whose start has no Layer step.
  SetOpponentLayer2(1);
  switch (ev->sound) {
    case 1:
      StartHardSoundFunc1();
      break;
    case 2:
      StartHardSoundFunc2();
      break;
    case 3:
      StartHardSoundFunc3();
      break;
    default:
      break;
  }
}

// ---- super-button cycles

namespace {
// Entries are zero-based positions in SpecialKicks, not special numbers. The first three cycles
// together cover positions 0 to 7 once each; only button 1 has a separate cycle for counters.
const std::vector<int> kCycle1{0, 3, 7}, kCycle2{4, 1}, kCycle3{2, 5, 6}, kCounterCycle1{3, 0};
}

void InputScript::SuperKick1() { SuperCycle(1, kCycle1, SuperPunchCounter1, false); }
void InputScript::SuperKick2() { SuperCycle(2, kCycle2, SuperPunchCounter2, false); }
void InputScript::SuperKick3() { SuperCycle(3, kCycle3, SuperPunchCounter3, false); }
void InputScript::SuperKick1Counter() { SuperCycle(1, kCounterCycle1, SuperPunchCounter1, true); }
void InputScript::SuperKick2Counter() { SuperCycle(2, kCycle2, SuperPunchCounter2, true); }
void InputScript::SuperKick3Counter() { SuperCycle(3, kCycle3, SuperPunchCounter3, true); }

void InputScript::SuperCycle(int button, const std::vector<int>& cycle, int& counter,
                             bool counters) {
  // Stored before the move is requested, because RequestHeavy may hide the button through
  // HideUiBtn within the same call.
  LastSpecialInt = button;
  const int index = rules::superCycleIndex(cycle, counter, SpecialKicks.size());
  // The index is taken before the counter moves on. With kCycle1 the counter runs 0, 1, 2, 0. It
  // advances even if the special then proves invalid.
  counter = (counter + 1) % static_cast<int>(cycle.size());
  if (counters)
    SpecialKicksCounterFunc(index);
  else
    SpecialKicksFunc(index);
}

namespace {
// The move of the special number at `index` of the list, or null (logged).
const Move* specialAt(const std::vector<int>& list, int index) {
  // Two lookups: the index picks a number from the fighter's list, and the number picks the move.
  // A 5 in the list gives kSpecialNumbers[4], SuperFrontKick. An index past a short list or a
  // number outside 1 to 8 gives null, and the callers then do nothing.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
    const int n = list[static_cast<std::size_t>(index)];
    if (n >= 1 && n <= 8) return &kSpecialNumbers[static_cast<std::size_t>(n - 1)];
  }
  eng::log::info("Incorrect RandomHit Int!");
  return nullptr;
}
}  // namespace

void InputScript::SpecialKicksFunc(int index) {
  if (const Move* m = specialAt(SpecialKicks, index)) RequestHeavy(*m);
}

void InputScript::SpecialKicksCounterFunc(int index) {
  if (const Move* m = specialAt(SpecialKicks, index)) CounterHeavy(*m);
}

// ---- buttons and bars (player 1)

void InputScript::ShowButton(const eng::ObjectRef& button, bool shown) { button.setActive(shown); }

void InputScript::ButtonTint() {
  // Both rows share this limit of 25. Below it the buttons turn grey and stop reacting, but stay
  // shown.
  const bool usable = Energy() >= 25;
  const glm::vec4 tint = usable ? glm::vec4(1) : glm::vec4(0.5f, 0.5f, 0.5f, 1);
  for (const auto* b :
       {&ComboBtn1, &ComboBtn2, &ComboBtn3, &SuperPunchBtn1, &SuperPunchBtn2, &SuperPunchBtn3}) {
    eng::Object* o = b->get();
    if (!o) continue;
    if (auto* image = o->get<eng::ImageWidget>()) image->color = tint;
    if (auto* button = o->get<eng::Button>()) button->interactable = usable;
  }
}

namespace {
// One landed hit on a refill counter; every `interval` hits the next button of 1, 2, 3
// returns. Returns the button number shown, 0 for none.
int refill(int& hits, int interval, int& nextButton) {
  // With an interval of 5, four hits return 0 and the fifth clears the count and returns a button.
  // The modulo takes nextButton from 0 to 1, 2, 3 and back to 1.
  if (++hits < interval) return 0;
  hits = 0;
  nextButton = nextButton % 3 + 1;
  return nextButton;
}
}  // namespace

void InputScript::ComboBarFunc() {
  if (!Player1Bool) return;
  const eng::ObjectRef* buttons[] = {&ComboBtn1, &ComboBtn2, &ComboBtn3};
  if (int shown = refill(ComboBarHits, ComboBarInterval, ComboBarBtnCounter)) {
    ShowButton(*buttons[shown - 1], true);
    if (ComboBarBtnCounter >= 3) ComboBarBtnCounter = 0;
  }
  if (eng::Object* bar = ComboBar.get()) {
    // The cast keeps the fraction: 3 hits of 5 give 0.6. An interval of 0 gives an empty bar
    // instead of a division by zero. On the hit that returns a button the count is already 0, so
    // the bar empties.
    const float s = ComboBarInterval > 0 ? static_cast<float>(ComboBarHits) / ComboBarInterval : 0;
    bar->local().scale = glm::vec3(s);
    if (auto* rect = bar->get<eng::RectTransform>()) rect->scale = glm::vec2(s);
  }
}

void InputScript::SuperPunchBarFunc() {
  if (!Player1Bool) return;
  const eng::ObjectRef* buttons[] = {&SuperPunchBtn1, &SuperPunchBtn2, &SuperPunchBtn3};
  if (int shown = refill(SuperPunchHits, SuperPunchIntervall, SuperPunchBtnCounter)) {
    ShowButton(*buttons[shown - 1], true);
    if (SuperPunchBtnCounter >= 3) SuperPunchBtnCounter = 0;
  }
  if (SuperPunchBar) SuperPunchBar->sizeDelta.x = SuperBarMultiplicator * SuperPunchHits;
}

void InputScript::HideUiBtn() {
  switch (LastSpecialInt) {
    case 1:
      HideUISuperButton1();
      break;
    case 2:
      HideUISuperButton2();
      break;
    case 3:
      HideUISuperButton3();
      break;
    default:
      break;
  }
  // Cleared so that a later special requested without a super button does not hide one.
  LastSpecialInt = 0;
}

}  // namespace fight
