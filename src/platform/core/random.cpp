#include "platform/core/random.h"

#include <random>

namespace eng {

std::string randomIdentifier() {
  // std::random_device reads the kernel's generator here; no seeded engine in between, so
  // two runs, or two copies of the game, never make the same identifier.
  std::random_device source;
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (int group : {8, 4, 4, 4, 12}) {
    if (!out.empty()) out += '-';
    for (int i = 0; i < group; i += 8) {
      unsigned bits = source();  // 32 random bits: eight digits
      for (int d = i; d < group && d < i + 8; ++d, bits >>= 4) out += kHex[bits & 15];
    }
  }
  return out;
}

static uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Random::reseed(uint64_t seed) {
  s_[0] = splitmix(seed);
  s_[1] = splitmix(seed);
}

// xorshift128+
uint64_t Random::next() {
  uint64_t a = s_[0];
  const uint64_t b = s_[1];
  s_[0] = b;
  a ^= a << 23;
  s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
  return s_[1] + b;
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

float Random::value01() { return static_cast<float>((next() >> 40) / double((1ull << 24) - 1)); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value01(); }

Random& Random::game() {
  static Random r(20261229);
  return r;
}
Random& Random::cosmetic() {
  static Random r(7);
  return r;
}

}  // namespace eng
