/*
 * Works out the league's pairings, results, table order and payouts from the arguments alone; only
 * the generator passed to simulateFight changes. A day becomes a rotation, and the rotation's
 * mirrored entries become the simulated pairs. The order from tableOrder gives placeOf the place
 * that payout turns into gold.
 */
#include "career/league_rules.h"

#include <algorithm>
#include <numeric>

#include "fighter/wrap_chooser.h"
#include "platform/core/random.h"

namespace career::league {

int clampDay(int gameDays) { return std::clamp(gameDays, 0, kGameDays); }

std::array<int, kComputerFighters> rotation(int day) {
  day = clampDay(day);
  std::array<int, kComputerFighters> sorted{};
  // A shift by the day with wrap-around: on day 3, i = 0..11 give 3..14 and i = 12..14 give 0..2,
  // so after the reversal entry 0 is 2. On day 15 the second branch subtracts 0.
  for (int i = 0; i < kComputerFighters; ++i)
    sorted[size_t(i)] = i + day <= 14 ? i + day : i - std::max(0, 15 - day);
  std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

std::array<std::pair<int, int>, 7> simulatedPairs(int day) {
  auto r = rotation(day);
  std::array<std::pair<int, int>, 7> pairs{};
  for (int i = 1; i <= 7; ++i) pairs[size_t(i - 1)] = {r[size_t(i)], r[size_t(15 - i)]};
  return pairs;
}

SimulatedFight simulateFight(float strengthFirst, float strengthSecond, eng::Random& rng) {
  float a = strengthFirst * (1 + rng.range(1.0f, 3500.0f) / 100000.0f);
  float b = strengthSecond * (1 + rng.range(1.0f, 3500.0f) / 100000.0f);
  SimulatedFight f;
  f.firstWins = a > b;
  // Equal strengths count as a win for the second fighter, never by knock-out, since k alone stays
  // below 350. A lead of 20 gives 260, so k must exceed 90.
  float k = rng.range(1.0f, 200.0f);
  f.knockOut = f.firstWins ? knockOutWin(a, b, k) : knockOutWin(b, a, k);
  return f;
}

std::array<int, kFighters> tableOrder(const std::array<int, kFighters>& points) {
  std::array<int, kFighters> ascending{};
  std::iota(ascending.begin(), ascending.end(), 0);
  // Equal rows 3 and 15 sort as 3, 15 and the reversal makes them 15, 3; a stable descending sort
  // would leave 3 on top.
  std::stable_sort(ascending.begin(), ascending.end(),
                   [&](int x, int y) { return points[size_t(x)] < points[size_t(y)]; });
  std::reverse(ascending.begin(), ascending.end());  // the table fills from the bottom
  return ascending;
}

int placeOf(const std::array<int, kFighters>& order, int position) {
  auto it = std::find(order.begin(), order.end(), position);
  // A position missing from the order gives 0, which payout answers with 20.
  return it == order.end() ? 0 : int(it - order.begin()) + 1;
}

int payout(int place) {
  static constexpr std::array<int, kTopPlaces> kGold{1000, 800, 600, 500, 400, 300, 200, 100};
  return place >= 1 && place <= kTopPlaces ? kGold[size_t(place - 1)] : 20;
}

int chooserStep(int position, int step, int owned, bool createdFighterAllowed) {
  // Returning here also keeps the clamp below from getting an upper bound under 0, which is
  // undefined.
  if (owned <= 0) return 0;  // position 0 = n: the created fighter
  int last = createdFighterAllowed ? owned : owned - 1;
  return fighter::wrapStep(std::clamp(position, 0, owned), step, last);
}

}  // namespace career::league
