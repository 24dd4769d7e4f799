/*
 * Plays a bracket forward from the user's record, and draws or mends a tournament's seven
 * opponents. resolve works out all three rounds through Decider, then publishes those already
 * decided. drawOpponents and repairDraw both test drawable first, which guarantees that enough
 * indices exist for their search loops to end.
 */
#include "career/bracket_rules.h"

#include <algorithm>

#include "platform/core/random.h"

namespace career::bracket {

namespace {

// The winner of one fight: the user's fights go by their result, the others by strength.
struct Decider {
  const std::array<float, kSlots>& strength;
  int user;
  int fought;  // fights the user has fought
  bool lastWon;

  // Round 0 quarter-finals, 1 semi-finals, 2 final.
  int winner(int a, int b, int round) const {
    if (a == user || b == user) {
      int other = a == user ? b : a;
      // Fights before the last one must have been won, or the user could not have gone on. With
      // fought 2 and lastWon false, round 0 is a win and round 1 a loss.
      bool won = round < fought - 1 || (round == fought - 1 && lastWon);
      if (round < fought) return won ? user : other;
    }
    return strongerOf(a, b, strength);
  }
};

}  // namespace

Rounds resolve(const std::array<float, kSlots>& strength, int userSlot, int fought, bool lastWon) {
  fought = std::clamp(fought, 0, 3);
  userSlot = std::clamp(userSlot, 0, kSlots - 1);
  if (fought == 0) lastWon = true;  // nothing lost yet
  Decider d{strength, userSlot, fought, lastWon};
  // After a loss the user has no results to come, so the whole bracket can be filled; one fight
  // won fills the semi-finalists only.
  int decided = (!lastWon || fought == 3) ? 3 : fought;
  Rounds r;
  std::array<int, 4> semi{};
  for (int j = 0; j < 4; ++j) semi[size_t(j)] = d.winner(2 * j, 2 * j + 1, 0);
  std::array<int, 2> fin{d.winner(semi[0], semi[1], 1), d.winner(semi[2], semi[3], 1)};
  int champion = d.winner(fin[0], fin[1], 2);
  if (decided >= 1) r.semi = semi;
  if (decided >= 2) r.final = fin;
  if (decided >= 3) r.champion = champion;
  if (lastWon && fought < 3) {
    // XOR with 1 gives the other side of a pair: slot 5 meets slot 4, then from semi-final
    // position 2 the winner at position 3, then from final position 1 the finalist at 0.
    if (fought == 0) r.opponent = userSlot ^ 1;
    if (fought == 1) r.opponent = semi[size_t(semiPosition(userSlot) ^ 1)];
    if (fought == 2) r.opponent = fin[size_t(finalPosition(semiPosition(userSlot)) ^ 1)];
  }
  return r;
}

namespace {
int drawable(int poolSize, int excluded) {
  int n = std::max(0, poolSize - 1);
  return excluded >= 0 && excluded < n ? n - 1 : n;
}
}  // namespace

std::optional<std::array<int, kOpponents>> drawOpponents(int poolSize, int excluded,
                                                         eng::Random& rng) {
  if (drawable(poolSize, excluded) < kOpponents) return std::nullopt;
  std::array<int, kOpponents> out{};
  int accepted = 0;
  while (accepted < kOpponents) {
    int index = rng.range(0, poolSize - 1);  // 0..poolSize-2: the last entry is never drawn
    // Only the accepted prefix is searched, because the unfilled zeros behind it would make index
    // 0 look taken.
    bool taken = std::find(out.begin(), out.begin() + accepted, index) != out.begin() + accepted;
    if (taken || index == excluded) continue;
    out[size_t(accepted++)] = index;
  }
  return out;
}

std::optional<std::array<int, kOpponents>> repairDraw(std::array<int, kOpponents> saved,
                                                      int poolSize, int excluded) {
  if (drawable(poolSize, excluded) < kOpponents) return std::nullopt;
  auto usable = [&](int index, int upTo) {
    if (index < 0 || index > poolSize - 2 || index == excluded) return false;
    return std::find(saved.begin(), saved.begin() + upTo, index) == saved.begin() + upTo;
  };
  for (int p = 0; p < kOpponents; ++p) {
    if (usable(saved[size_t(p)], p)) continue;
    int fresh = 0;
    // Later entries are avoided too, so a valid later pick keeps its place. With poolSize 10,
    // excluded 2 and saved 4, 4, 0, 1, 9, 5, 6, the second 4 becomes 3 and the 9 becomes 7.
    while (!usable(fresh, p) || std::find(saved.begin() + p + 1, saved.end(), fresh) != saved.end())
      ++fresh;
    saved[size_t(p)] = fresh;
  }
  return saved;
}

}  // namespace career::bracket
