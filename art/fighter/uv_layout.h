// The body's texture layout: one cylindrical chart per part (head, torso, arms, legs, feet),
// shared by the skin, normal, tattoo and cut textures. u runs right, v down (row 0 at the top).
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

namespace fighterart {

struct Chart {
  std::string_view name;
  glm::vec3 origin;  // where the along-axis coordinate is 0
  glm::vec3 axis;    // unit, along the part
  glm::vec3 front;   // unit, across the axis: angle 0 (the seam is opposite)
  float radius;      // metres of surface per radian of angle
  float scale;       // metres per texture unit
  glm::vec2 corner;  // texture position of (along 0, angle -pi)
  bool alongU;       // limbs: along the axis runs in u, the angle in v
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

// Chart of a vertex from its strongest joint.
ChartId chartOfJoint(int joint);

// Texture position of a point in a chart; `angle` returns the unwrapped angle in radians.
glm::vec2 chartUV(ChartId c, glm::vec3 p, float* angle = nullptr);
// Texture position of chart coordinates: angle in radians (0 at `front`), along in metres.
glm::vec2 chartUVAt(ChartId c, float angle, float along);
// Texture units of one full turn of the chart's angle.
float chartPeriod(ChartId c);

}  // namespace fighterart
