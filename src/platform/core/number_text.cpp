#include "platform/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

std::string fixedText(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  double r = std::round(value * scale);  // std::round: halves away from zero
  if (r == 0 || std::isnan(r)) r = 0;    // drops the sign of -0; a damaged number reads 0
  // Past what a long long holds (infinity included) the conversion below is undefined: such a
  // number, from a damaged save, reads as the largest that it holds.
  constexpr double kLargest = 9.2e18;
  r = std::clamp(r, -kLargest, kLargest);
  bool negative = r < 0;
  long long whole = static_cast<long long>(std::fabs(r));
  std::string digits = std::to_string(whole);
  if (decimals > 0) {
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(0, "0");
    digits.insert(digits.size() - decimals, ".");
  }
  return negative ? "-" + digits : digits;
}

std::string wholeText(double value) { return fixedText(value, 0); }

std::string shortestText(double value) {
  if (value == 0) return "0";
  // Six significant digits: a sum of floats such as 98.100006 reads 98.1, as a player expects;
  // the figures shown are never finer than that.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(static_cast<float>(value)));
  return buf;
}

}  // namespace eng
