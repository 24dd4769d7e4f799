// The attribute formulas: the value that spent training points give, and the step that one
// raise or lower moves, which depends on how many points are free.
#pragma once
#include <algorithm>

namespace fighter {

// Value of an attribute for p spent points (single precision, as stored): 5 at 0 points, 90 at
// 400, and 150 from 2320 points on.
inline float attributeValue(int spentPoints) {
  float p = float(spentPoints);
  return std::min(p / (p + 400) * 170, 145.0f) + 5;
}

// A raise is refused once the attribute would no longer grow (from 2320 points on).
inline bool canRaise(int spentPoints) {
  float p = float(spentPoints);
  return p / (p + 400) * 170 + 5 < 150;
}

// Points moved by one press for the free points at the moment of the press.
inline int attributeStep(int freePoints) {
  if (freePoints > 500) return 25;
  if (freePoints > 70) return 10;
  return 1;
}

}  // namespace fighter
