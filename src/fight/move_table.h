// The move table: one row per punch and per heavy move, holding what its request, its counter
// and its start do. The named operations of InputScript are one-line calls into these rows.
#pragma once
#include <array>

#include "fight/moves.h"

namespace fight {

// The block roll a start makes for the opponent.
enum class Roll { None, Head, Body };

struct PunchRow {
  Move move;
  const char* request;  // operation that starts or queues it; its counter adds "Counter"
  int damageEntry;      // index into the punch damage table
  Roll roll;            // the request's roll
  // Counters that differ from their request:
  Roll counterRoll;
  bool counterLowersBodyGuard;  // false: lowers only the head guard
  bool counterClearsAgain;      // false: leaves AttackAgainBool as it is
  bool counterNeedsEnergy;      // false: no energy condition
};

// clang-format off
inline constexpr std::array<PunchRow, 12> kPunches{{
  //                               entry  roll      counter: roll, body guard, again, energy
  {Move::LeftJab,           "LeftJab",            0, Roll::Head, Roll::Head, true,  true,  true},
  {Move::LeftHook,          "LeftHook",           1, Roll::Head, Roll::Head, true,  true,  true},
  {Move::LeftUppercut,      "LeftUppercut",       2, Roll::Head, Roll::Head, true,  true,  true},
  {Move::RightJab,          "RightJab",           3, Roll::Head, Roll::Head, true,  true,  true},
  {Move::RightHook,         "RightHook",          4, Roll::Head, Roll::Body, true,  false, true},
  // A head punch that rolls the body guard.
  {Move::RightUppercut,     "RightUppercut",      5, Roll::Body, Roll::Body, false, true,  true},
  {Move::LeftJabBody,       "LeftJabBody",        6, Roll::Body, Roll::Body, true,  true,  true},
  {Move::LeftHookBody,      "LeftHookBody",       7, Roll::Body, Roll::Body, true,  true,  true},
  {Move::LeftUppercutBody,  "LeftUppercutBody",   8, Roll::Body, Roll::Body, true,  true,  true},
  {Move::RightJabBody,      "RightJabBody",       9, Roll::Body, Roll::Body, true,  true,  true},
  {Move::RightHookBody,     "RightHookBody",     10, Roll::Body, Roll::Body, true,  true,  true},
  {Move::RightUppercutBody, "RightUppercutBody", 11, Roll::Body, Roll::Body, true,  true,  false},
}};
// clang-format on

// What the computer does with a heavy move that cannot start (player 1 always queues it).
enum class ComputerQueue { Queue, QueueWhileAtMostOne, LockOnly, Nothing };
struct Queueing {
  ComputerQueue computer;
  bool lock;  // the opponent is locked (on player 1's side, and the computer's unless Nothing)
};

// One step of a heavy move's start or counter, in the order of its row.
enum class Step {
  End,
  GuardHead,             // own head guard lowered
  GuardBody,             // own body guard lowered
  RollHead,              // head block roll for the opponent
  RollBody,              // body block roll
  HalvedRollBody,        // body roll with both of this side's block chances halved for it
  OpponentBlockDownOff,  // the opponent's animator "BlockDown" := false
  OpponentBlockUpOff,    // the opponent's animator "BlockUp" := false
  Reset,                 // player 1 only: the computer's controller is reset
  Pause,                 // player 1 only: the computer pauses, its timer starting at `value`
  Again,                 // AttackAgainBool := false
  StopAnim,              // StopAnimOnHit
  SetAttack,             // animator "Attack" := the code
  Lock,                  // the opponent is locked
  Layer,                 // the opponent's animator layer 2 weight := 1
  ArmSuperJab,           // head-kick flags and the special flag, the opponent's "BlockDown" off
  HardSound1,            // StartHardSound1 plays
  HardKickDamage,        // SendDamage := the hard-kick damage of the row's entry
};
struct StepArg {
  Step step = Step::End;
  float value = 0;
};
using Steps = std::array<StepArg, 10>;

enum class CounterCondition { None, EnergyAndShortQueue, ShortQueue };

struct HeavyRow {
  Move move;
  const char* request;
  const char* counter;
  int damageEntry;     // index into the kick damage table
  int comboButton;     // 1..3: the hard kick's combo button; 0: a special (super buttons)
  Queueing ownLock;    // cannot start: this side is locked
  Queueing movePlays;  // cannot start: not locked, a move still plays
  Steps start;
  CounterCondition counterCondition;
  Steps counterSteps;  // before the common AttackAgainBool, StopAnimOnHit, "Attack", lock
};

namespace detail {
using S = Step;
using Q = ComputerQueue;
inline constexpr Queueing kBoth{Q::Queue, true};
inline constexpr Queueing kKick{Q::Nothing, false};
}  // namespace detail

// clang-format off
inline constexpr std::array<HeavyRow, 11> kHeavyMoves = [] {
  using namespace detail;
  return std::array<HeavyRow, 11>{{
    {Move::SuperJab, "SuperJab", "SuperJabCounter", 3, 0,
     kBoth, {Q::QueueWhileAtMostOne, true},
     {{{S::GuardHead}, {S::RollHead}, {S::OpponentBlockDownOff}, {S::Reset}, {S::Pause, -0.5f},
       {S::Again}, {S::StopAnim}, {S::SetAttack}, {S::Layer}}},  // does not lock
     CounterCondition::None,
     {{{S::GuardHead}, {S::RollHead}, {S::ArmSuperJab}, {S::Layer}, {S::HardSound1}}}},
    {Move::SuperHook, "SuperHook", "SuperHookCounter", 4, 0,
     kBoth, kBoth,
     {{{S::GuardHead}, {S::RollHead}, {S::OpponentBlockDownOff}, {S::Pause, 0}, {S::Reset},
       {S::Again}, {S::StopAnim}, {S::SetAttack}, {S::Lock}}},
     CounterCondition::None,
     {{{S::GuardHead}}}},
    {Move::SuperUppercut, "SuperUppercut", "SuperUppercutCounter", 5, 0,
     kBoth, kBoth,
     {{{S::GuardHead}, {S::OpponentBlockDownOff}, {S::StopAnim}, {S::SetAttack}, {S::Lock},
       {S::RollBody}, {S::Pause, 0}, {S::Reset}}},  // AttackAgainBool stays
     CounterCondition::None,
     {{{S::GuardHead}, {S::RollHead}, {S::Layer}}}},
    {Move::HardKick1, "HardKick1", "HardKick1Counter", 0, 1,
     kKick, kKick,
     {{{S::GuardHead}, {S::GuardBody}, {S::RollBody}, {S::Lock}, {S::StopAnim}, {S::Again},
       {S::SetAttack}, {S::Pause, 0.45f}}},
     CounterCondition::EnergyAndShortQueue,
     {{{S::GuardBody}, {S::GuardHead}, {S::RollBody}, {S::HardKickDamage}}}},
    {Move::HardKick2, "HardKick2", "HardKick2Counter", 1, 2,
     kKick, kKick,
     {{{S::GuardBody}, {S::GuardHead}, {S::RollHead}, {S::Pause, 0.45f}, {S::Again},
       {S::StopAnim}, {S::SetAttack}, {S::Lock}}},
     CounterCondition::EnergyAndShortQueue,
     {{{S::GuardBody}, {S::GuardHead}, {S::RollBody}, {S::HardKickDamage}}}},
    {Move::HardKick3, "HardKick3", "HardKick3Counter", 2, 3,
     kKick, kKick,
     {{{S::GuardBody}, {S::GuardHead}, {S::RollHead}, {S::Pause, 0}, {S::Again},
       {S::StopAnim}, {S::SetAttack}, {S::Lock}, {S::Layer}}},
     CounterCondition::EnergyAndShortQueue,
     {{{S::GuardBody}, {S::GuardHead}, {S::RollHead}}}},
    {Move::SuperMidKick, "SuperMidKick", "SuperMidKickCounter", 6, 0,
     kBoth, kBoth,
     {{{S::GuardBody}, {S::OpponentBlockUpOff}, {S::HalvedRollBody}, {S::Again}, {S::StopAnim},
       {S::SetAttack}, {S::Lock}}},  // no pause, no reset
     CounterCondition::None,
     {{{S::GuardBody}}}},
    {Move::SuperFrontKick, "SuperFrontKick", "SuperFrontKickCounter", 7, 0,
     {Q::LockOnly, true}, kBoth,
     {{{S::GuardHead}, {S::RollBody}, {S::Pause, 0}, {S::Reset}, {S::Again}, {S::StopAnim},
       {S::SetAttack}, {S::Lock}}},
     CounterCondition::ShortQueue,
     {{{S::GuardHead}, {S::RollBody}, {S::Layer}}}},
    {Move::SuperJumpKick, "SuperJumpKick", "SuperJumpKickCounter", 8, 0,
     {Q::LockOnly, true}, kBoth,
     {{{S::GuardHead}, {S::RollHead}, {S::Pause, 0}, {S::Reset}, {S::StopAnim}, {S::SetAttack},
       {S::Lock}}},  // AttackAgainBool stays
     CounterCondition::None,
     {{{S::GuardHead}, {S::Layer}}}},
    {Move::SuperCissorKick, "SuperCissorKick", "SuperCissorKickCounter", 9, 0,
     kBoth, {Q::QueueWhileAtMostOne, true},
     {{{S::GuardBody}, {S::RollHead}, {S::Pause, 0}, {S::Reset}, {S::Again}, {S::StopAnim},
       {S::SetAttack}, {S::Lock}}},
     CounterCondition::None,
     {{{S::GuardHead}}}},
    // Deals the damage of entry 8, the same as the jump kick.
    {Move::SuperStitchKick, "SuperStitchKick", "SuperJumpStitchCounter", 8, 0,
     {Q::LockOnly, true}, kBoth,
     {{{S::GuardHead}, {S::RollHead}, {S::Pause, 0}, {S::Reset}, {S::StopAnim}, {S::SetAttack},
       {S::Lock}}},  // AttackAgainBool stays
     CounterCondition::None,
     {{{S::GuardHead}, {S::Layer}}}},
  }};
}();
// clang-format on

// The row of a code, or null.
constexpr const PunchRow* punchRow(int c) {
  return isPunch(c) ? &kPunches[static_cast<std::size_t>(c - 1)] : nullptr;
}
constexpr const HeavyRow* heavyRow(int c) {
  return isHeavy(c) ? &kHeavyMoves[static_cast<std::size_t>(c - 30)] : nullptr;
}

// The special numbers 1..8 of a fighter's special list, in the order of their moves.
inline constexpr std::array<Move, 8> kSpecialNumbers{
    Move::SuperJab,       Move::SuperHook,     Move::SuperUppercut,   Move::SuperMidKick,
    Move::SuperFrontKick, Move::SuperJumpKick, Move::SuperCissorKick, Move::SuperStitchKick};

}  // namespace fight
