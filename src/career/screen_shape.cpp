/*
 * Computes the clamped layout factor; a height of zero or less gives 1.
 */
#include "career/screen_shape.h"

#include <algorithm>

namespace career {

float screenShapeFactor(float w, float h) {
  if (h <= 0) return 1;
  return std::clamp(2.7777777f - w / h, kMinScreenShape, kMaxScreenShape);
}

}  // namespace career
