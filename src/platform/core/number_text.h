// Numbers shown to the player: halves round away from zero, never "-0", no locale. Not-a-number
// reads 0, and a magnitude past 9.2e18 (infinity included) reads as 9.2e18.
#pragma once
#include <string>

namespace eng {

std::string wholeText(double value);                // 2.5 -> "3", -0.4 -> "0"
std::string fixedText(double value, int decimals);  // 1.25, 1 -> "1.3"
std::string shortestText(double value);  // 0.1f -> "0.1", 3.0 -> "3", 98.100006f -> "98.1"

}  // namespace eng
