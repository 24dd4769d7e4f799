// The one seeded generator of game logic, with our own range mapping so that a seed
// gives the same run on every compiler. Cosmetic draws use a separate instance.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  // [lo, hi): an empty or inverted range gives lo.
  int range(int lo, int hi);
  // [lo, hi], both ends included.
  float range(float lo, float hi);
  float value01();  // [0, 1]

  // Game logic's generator; the driver and tests seed it.
  static Random& game();
  // Drawing's generator (sparks, crowd), never read by rules.
  static Random& cosmetic();

 private:
  uint64_t s_[2];
};

// A fresh identifier from the system's random source (never the seeded generators): 32
// lower-case hexadecimal digits in groups of 8-4-4-4-12, 36 characters in all.
std::string randomIdentifier();

}  // namespace eng
