// The arrow step of every fighter chooser: positions 0..last, wrapping at both ends.
#pragma once

namespace fighter {

// One step (+1 right, -1 left) from `position` within 0..last.
inline int wrapStep(int position, int step, int last) {
  long long p = static_cast<long long>(position) + step;  // a damaged save may hold any int
  if (p > last) return 0;
  if (p < 0) return last;
  return static_cast<int>(p);
}

}  // namespace fighter
