/*
 * Plain arithmetic that keeps no state: integer division turns random draws and hit counts into
 * indexes and points, so fractions are dropped.
 */
#include "fighter/training_rules.h"

#include <cmath>

#include "platform/core/random.h"

namespace fighter::training {

std::array<int, kDrawnAttacks> drawAttacks(eng::Random& random, int upper) {
  std::array<int, kDrawnAttacks> out{};
  // With upper 6498, index 0 comes from 999 values (1..999), 1 to 5 from 1000 each and 6 from 499.
  for (int& a : out) a = random.range(1, upper + 1) / 1000;
  return out;
}

Grade grade(bool perfect, bool good) {
  if (perfect) return Grade::Perfect;
  return good ? Grade::Good : Grade::Miss;
}

int hitPoints(Grade g) { return g == Grade::Perfect ? 3 : g == Grade::Good ? 1 : 0; }

int traineeAttack(const std::string& name) {
  static const char* const kNames[] = {"Jab",      "Left Hook", "Right Hook", "Uppercut",
                                       "Low Kick", "Mid Kick",  "High Kick"};
  for (int i = 0; i < 7; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

int bagPoints(int hits) { return hits / 12; }

int cardioPoints(float barWidth, float fullWidth) {
  // An unset bar width pays nothing instead of dividing by zero.
  if (fullWidth <= 0) return 0;
  // A hair of rounding must not cost a full bar its third point.
  return static_cast<int>(std::floor(barWidth / (fullWidth / 3) + 1e-4f));
}

// 59 hits still pay 3; from 60 on it stays at 4.
int sparringPoints(int hits) { return hits < 60 ? hits / 15 : 4; }

float cardioPush(float x, float maxPosition, float optimal1) {
  const float input = (x - maxPosition * 0.5f) / -100.0f + 9;
  return input + (optimal1 - x) / 50;
}

}  // namespace fighter::training
