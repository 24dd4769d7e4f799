// The body's texture layout: one cylindrical chart per part (head, torso, arms, legs, feet),
// shared by the skin, normal, tattoo and cut textures. u runs right, v down (row 0 at the top).
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

namespace fighterart {

struct Chart {
  std::string_view name;
  glm::vec3 origin;      // where the along-axis coordinate is 0
  glm::vec3 axis;        // unit, along the part
  glm::vec3 front;       // unit, across the axis: angle 0 (the seam is opposite)
  float radius;          // metres of surface per radian of angle
  float scale;           // metres per texture unit
  glm::vec2 corner;      // texture position of (along 0, angle -pi)
  bool alongU;           // limbs: along the axis runs in u, the angle in v
  float alongScale = 0;  // metres per texture unit along the axis; 0: `scale`
  // Texel share of the front: the angle is warped so that the front gets 1 + frontBias times
  // the even density and the seam 1 - frontBias (0..0.9; the face on the head chart).
  float frontBias = 0;
};

enum ChartId {
  Head,
  Torso,
  RightArm,
  LeftArm,
  RightLeg,
  LeftLeg,
  RightFoot,
  LeftFoot,
  kChartCount
};

const std::array<Chart, kChartCount>& charts();

// The ears stand off the head, so the head's cylinder would lay their fronts, backs and the
// scalp behind them on the same texels: each ear side has a flat chart of its own in the
// strip under the legs. Chart ids kChartCount + 0..3: left front, left back, right front,
// right back.
constexpr int kEarCharts = 4;
// The ear chart of a triangle of the head (centroid, face normal), or -1.
int earChartOf(glm::vec3 centroid, glm::vec3 normal);
glm::vec2 earUV(int chart, glm::vec3 p);

// Chart of a vertex from its strongest joint.
ChartId chartOfJoint(int joint);

// Texture position of a point in a chart; `angle` returns the unwrapped angle in radians.
glm::vec2 chartUV(ChartId c, glm::vec3 p, float* angle = nullptr);
// Texture position of chart coordinates: angle in radians (0 at `front`), along in metres.
glm::vec2 chartUVAt(ChartId c, float angle, float along);
// Texture units of one full turn of the chart's angle.
float chartPeriod(ChartId c);

}  // namespace fighterart
