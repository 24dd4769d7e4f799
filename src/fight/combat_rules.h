// The combat controller's rules as small pure functions: damage of a move, blocked damage,
// the attack queue's limits and clearing, the attack lock, block and dodge rolls.
#pragma once
#include <cstddef>
#include <vector>

namespace fight::rules {

// Perk and skill factors below 1 count as 1 (a key never written reads 0).
float atLeastOne(float factor);

// Damage of punch `code` (1..12) as it starts: base x skill factor x perk. The punch perk
// counts squared for the left hook, once for every other punch.
float punchDamage(int code, float base, float punchesExtra, float punchPerk);
// Hard kicks (codes 33..35): base x skill factor x kick perk.
float hardKickDamage(float base, float kicksExtra, float kickPerk);
// Specials: base x the hard-kick perk.
float specialDamage(float base, float hardKickPerk);

// What a guard lets through of a blow, by the attacker's defence: rage x damage x
// (0.5 - defence / 250). Never below 0: a defence above 125 would otherwise heal the defender.
float blockedDamage(float sendDamage, float rage, float defense);

// Scales a damage table in place by a strength percentage.
void scaleByPercentage(std::vector<float>& table, float percentage);
// A fresh challenge opponent: the unscaled table x percentage / 100 x 4.
std::vector<float> challengeTable(const std::vector<float>& unscaled, float percentage);

// A regular request that cannot start is queued while the queue holds at most 2 codes on
// player 1's controller, at most 1 on the computer's.
bool mayQueueRegular(std::size_t queued, bool player1);
// At a move's end on player 1's controller: when a special (30 or more) waits, every regular
// code (28 or less) goes and the specials keep their order. Returns the number removed.
int clearListOfRegular(std::vector<int>& queue);
// The big step backward joins a non-empty queue whose head is not 13, once. Returns true when
// the step should start now instead (empty queue, or 13 at its head).
bool queueBigStep(std::vector<int>& queue);

// How long a start of the opponent's move keeps this side from attacking, in seconds.
inline float attackLockSeconds(bool lockedIsComputer) { return lockedIsComputer ? 0.7f : 0.45f; }

// Block roll: r drawn from 0 to 10000; the guard goes up when r / 100 <= chance (percent).
bool blockRollSucceeds(float r, float chance);
// The body chance is halved while the defender's life is below a third of its start
// (start / 3.33).
float bodyBlockChance(float chance, float defenderLife, float defenderStartLife);
// Dodge roll: r drawn from 0 to 10000; dodged when dodgeChance >= r / 60.
bool dodgeRollSucceeds(float r, float dodgeChance);

// Index into the special list for a super button's press number `press` (0, 1, ...): the cycle
// walks `cycle` in turn, and an index beyond a short list falls back to the cycle's lowest.
// Returns -1 for an empty list.
int superCycleIndex(const std::vector<int>& cycle, int press, std::size_t listSize);

}  // namespace fight::rules
