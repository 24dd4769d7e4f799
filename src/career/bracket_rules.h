// Eight-fighter knock-out brackets (the play-offs and the tournaments) as pure functions:
// pairs by strength, the rounds the user has fought, the play-off seeding and the tournament
// draw. Slots 0..7 pair (0, 1), (2, 3), (4, 5), (6, 7); the semi-finals pair the first two
// winners and the last two; the final pairs the semi-final winners.
#pragma once
#include <array>
#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace career::bracket {

inline constexpr int kSlots = 8;
inline constexpr int kOpponents = 7;  // a tournament's drawn opponents

// A pairing decided without the user: the first goes through only when strictly stronger.
inline int strongerOf(int first, int second, const std::array<float, kSlots>& strength) {
  return strength[size_t(first)] > strength[size_t(second)] ? first : second;
}

// What a bracket shows: each later round's entrants (slots), -1 where not yet known.
struct Rounds {
  std::array<int, 4> semi{-1, -1, -1, -1};
  std::array<int, 2> final{-1, -1};
  int champion = -1;
  int opponent = -1;  // the user's next opponent, -1 when the user has no fight ahead
};

// The bracket after the user at `userSlot` has fought `fought` fights (0..3), the last of them
// won when `lastWon`. Every fight the user fought goes by its result, so the user shows exactly
// as far as he got; every other pairing goes by strength. Rounds decided so far are filled:
// after a loss, or after the final, the whole bracket.
Rounds resolve(const std::array<float, kSlots>& strength, int userSlot, int fought, bool lastWon);

// Play-offs: the league place (1..8) seeded into each slot, and the slot of each place.
inline constexpr std::array<int, kSlots> kPlaceOfSlot{1, 8, 4, 5, 3, 6, 2, 7};
inline constexpr std::array<int, kSlots> kSlotOfPlace{0, 6, 4, 2, 3, 5, 7, 1};
// Semi-final position of a slot, and final position of a semi-final position.
inline int semiPosition(int slot) { return slot / 2; }
inline int finalPosition(int semi) { return semi / 2; }

// Tournament draw: seven different pool indices, drawn from 0..poolSize-2 (the pool's last
// entry is never drawn), none equal to `excluded` (the user's own store fighter, -1 for none).
// Returns nothing when the pool cannot supply seven, instead of drawing for ever.
std::optional<std::array<int, kOpponents>> drawOpponents(int poolSize, int excluded,
                                                         eng::Random& rng);
// A saved draw brought back into the pool: an index outside 0..poolSize-2, repeated or equal to
// `excluded` is replaced by the first drawable index not yet in the draw. Nothing when the pool
// cannot supply seven.
std::optional<std::array<int, kOpponents>> repairDraw(std::array<int, kOpponents> saved,
                                                      int poolSize, int excluded);

}  // namespace career::bracket
