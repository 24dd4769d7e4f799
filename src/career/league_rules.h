// The league's rules as small pure functions: the day rotation of the fifteen computer
// fighters, the simulated fight, the order of the table and the payout by place.
// League positions: 0..14 the computer fighters in list order, 15 the user's fighter.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Random;
}

namespace career::league {

inline constexpr int kFighters = 16;
inline constexpr int kComputerFighters = 15;
inline constexpr int kUserPosition = 15;
inline constexpr int kGameDays = 15;  // the user's fights; day 15 is the closing visit
inline constexpr int kTopPlaces = 8;

// A saved game day brought into 0..15, so a damaged key never indexes outside the list.
int clampDay(int gameDays);

// The day's rotation of the computer fighters (league positions), as the user's opponent and the
// simulated pairs read it: entry 0 meets the user, entries (1, 14), (2, 13) .. (7, 8) meet each
// other. Over days 0..14 every pair meets exactly once; from day 15 on the rotation is reversed
// list order.
std::array<int, kComputerFighters> rotation(int day);
inline int opponentOf(int day) { return rotation(day)[0]; }
// The seven simulated pairs of the day, first fighter first.
std::array<std::pair<int, int>, 7> simulatedPairs(int day);

// One simulated fight between two fighters of these total strengths.
struct SimulatedFight {
  bool firstWins = false;
  bool knockOut = false;
};
// Each strength is multiplied by 1 + r / 100000, r drawn from 1..3500 (first fighter first); the
// first wins only when strictly stronger. The win is a knock-out when (winner - loser) x 13 + k
// exceeds 350, k drawn from 1..200.
SimulatedFight simulateFight(float strengthFirst, float strengthSecond, eng::Random& rng);
inline bool knockOutWin(float winner, float loser, float k) {
  return (winner - loser) * 13.0f + k > 350.0f;
}

// Table order: the league positions from the top row down. Rows sort by points, ties keep the
// later league position higher (the user's fighter above everyone with the same points).
std::array<int, kFighters> tableOrder(const std::array<int, kFighters>& points);
// The user's place 1..16 in that order.
int placeOf(const std::array<int, kFighters>& order, int position);

// Gold for a final place: 1000, 800, 600, 500, 400, 300, 200, 100 for places 1..8, 20 below.
int payout(int place);

// Owned store fighters are chosen by position; the created fighter stands after them, at n.
// One chooser step that never lands on a store position that does not exist: with no store
// fighter owned the created fighter is the only choice.
int chooserStep(int position, int step, int owned, bool createdFighterAllowed);

}  // namespace career::league
