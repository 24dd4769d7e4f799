// The screen-shape factor that several screens divide positions or scales by: 2.7777777 minus
// the width / height ratio, 1 on a 16:9 screen. Unclamped it reaches zero at 25:9 and turns
// negative beyond, which would blow layouts up or mirror them, so it is kept in a range where
// everything stays on screen from 4:3 to 32:9.
#pragma once

namespace career {

inline constexpr float kMinScreenShape = 0.45f;
inline constexpr float kMaxScreenShape = 1.45f;

float screenShapeFactor(float pixelWidth, float pixelHeight);

}  // namespace career
