/*
 * Maps points on the fighter's body to texture coordinates. The chart table is built on the first
 * call to charts(), partly from joint positions, and is only read after that. chartOfJoint picks a
 * chart, chartUV turns a point into an angle and a distance along that chart's axis, and chartUVAt
 * places the two in the texture. Ears bypass the cylinders: earChartOf gives a triangle a flat
 * chart or -1, and earUV projects points into it.
 */
#include "uv_layout.h"

#include <cmath>
#include <string>

#include "body.h"
#include "field.h"
#include "skeleton.h"

namespace fighterart {

namespace {

constexpr float kPi = 3.14159265f;

Chart limb(std::string_view name, glm::vec3 from, glm::vec3 to, float before, glm::vec3 front,
           float radius, float scale, glm::vec2 corner) {
  glm::vec3 axis = glm::normalize(to - from);
  // Drops the part of front that lies along the limb, so callers may pass a rough direction; it
  // must not be parallel to the limb, or there is nothing left to normalise.
  front = glm::normalize(front - axis * glm::dot(front, axis));
  return Chart{name, from - axis * before, axis, front, radius, scale, corner, true};
}

std::array<Chart, kChartCount> makeCharts() {
  const float s = 2.185f;  // metres per texture unit for all but the head
  std::array<Chart, kChartCount> c{};
  // The head is drawn finer than the rest, the face finest: close-ups look at it.
  c[Head] = Chart{"head", {0, 1.87f, -0.005f}, {0, -1, 0}, {0, 0, 1}, 0.090f,
                  1.178f, {0.01f, 0.01f},      false,      0.80f,     0.75f};
  c[Torso] =
      Chart{"torso", {0, 1.66f, -0.01f}, {0, -1, 0}, {0, 0, 1}, 0.160f, s, {0.52f, 0.01f}, false};
  // Limb seams run along the back of the arms and the inside of the legs.
  for (int side = 0; side < 2; ++side) {
    const char* n = side ? "Left" : "Right";
    float sx = side ? -1.0f : 1.0f;
    auto jp = [&](const char* part) { return jointPos((std::string(n) + part).c_str()); };
    // Adding side works because each Left id directly follows its Right id in ChartId.
    c[RightArm + side] = limb(side ? "left arm" : "right arm", jp("UpperArm"), jp("Hand"), 0.08f,
                              {0, 0.3f, 1}, 0.055f, s, {0.01f + 0.32f * side, 0.43f});
    c[RightLeg + side] = limb(side ? "left leg" : "right leg", jp("Thigh"), jp("Foot"), 0.06f,
                              {sx, 0, 0}, 0.080f, s, {0.02f + 0.5f * side, 0.62f});
    glm::vec3 ankle = jp("Foot");
    c[RightFoot + side] = Chart{side ? "left foot" : "right foot",
                                {ankle.x, 0.04f, ankle.z - 0.08f},
                                {0, 0, 1},
                                {0, 1, 0},
                                0.045f,
                                s,
                                {0.66f + 0.16f * side, 0.43f},
                                true};
  }
  return c;
}

}  // namespace

const std::array<Chart, kChartCount>& charts() {
  static const auto c = makeCharts();
  return c;
}

ChartId chartOfJoint(int j) {
  std::string n(kJoints[j].name);
  auto has = [&](const char* s) { return n.find(s) != std::string::npos; };
  bool left = n.rfind("Left", 0) == 0;
  if (n == "Head" || n == "Jaw" || has("Eye") || n == "HeadTop") return Head;
  if (has("UpperArm") || has("Forearm") || has("Hand") || has("Fist"))
    return left ? LeftArm : RightArm;
  if (has("Thigh") || has("Shin")) return left ? LeftLeg : RightLeg;
  if (has("Foot") || has("Toe")) return left ? LeftFoot : RightFoot;
  // Any joint not matched above lands on the torso.
  return Torso;
}

float chartPeriod(ChartId id) {
  const Chart& c = charts()[id];
  return 2 * kPi * c.radius / c.scale;
}

glm::vec2 chartUVAt(ChartId id, float angle, float along) {
  const Chart& c = charts()[id];
  // x + b sin(pi x) / pi keeps its ends and period and, for b < 1, its order.
  float x = angle / kPi;
  // The slope is 1 + b at the front and 1 - b at the seam. On the head (b = 0.75) a quarter turn,
  // x = 0.5, moves to about 0.74, so the front half takes 74% of the width.
  float warped = (x + c.frontBias * std::sin(kPi * x) / kPi) * kPi;
  float a = (warped + kPi) * c.radius / c.scale;
  float l = along / (c.alongScale > 0 ? c.alongScale : c.scale);
  return c.alongU ? c.corner + glm::vec2(l, a) : c.corner + glm::vec2(a, l);
}

int earChartOf(glm::vec3 centroid, glm::vec3 normal) {
  // The bare head, to tell what stands off it.
  static const Field bare = [] {
    Field f;
    addCranium(f, joint("Head"));
    addFaceMass(f, joint("Head"));
    f.finish();
    return f;
  }();
  float s = centroid.x < 0 ? -1.0f : 1.0f;
  EarFrame e = earFrame(s);
  glm::vec3 d = centroid - e.root;
  float a = glm::dot(d, e.w), b = glm::dot(d, e.up);
  if (a < -0.004f || a > 0.037f || b < -0.037f || b > 0.036f) return -1;
  // Near the ear root, only triangles whose field value clears the bare head by this margin count
  // as ear; the scalp behind stays on the head chart.
  if (std::abs(glm::dot(d, e.out)) > 0.016f || bare.eval(centroid) < 0.0025f) return -1;
  bool back = glm::dot(normal, e.out) < 0;
  return kChartCount + (s < 0 ? 0 : 2) + (back ? 1 : 0);
}

glm::vec2 earUV(int chart, glm::vec3 p) {
  const int k = chart - kChartCount;
  const float scale = 0.85f;  // metres per texture unit
  EarFrame e = earFrame(k < 2 ? -1.0f : 1.0f);
  glm::vec3 d = p - e.root;
  float a = glm::dot(d, e.w), b = glm::dot(d, e.up);
  // Front and back share one projection and differ only in k. A column needs at most (0.037 +
  // 0.008) / 0.85 = 0.053 for centroids in range, within the 0.075 pitch.
  return glm::vec2(0.02f + 0.075f * float(k) + (a + 0.008f) / scale, 0.905f + (0.040f - b) / scale);
}

glm::vec2 chartUV(ChartId id, glm::vec3 p, float* angleOut) {
  const Chart& c = charts()[id];
  glm::vec3 d = p - c.origin;
  float along = glm::dot(d, c.axis);
  glm::vec3 q = d - c.axis * along;
  glm::vec3 side = glm::cross(c.axis, c.front);
  float angle = std::atan2(glm::dot(q, side), glm::dot(q, c.front));
  // This is the angle before the front bias. Adding a full turn to it and calling chartUVAt shifts
  // the result by exactly chartPeriod, which lets a triangle be carried across the seam.
  if (angleOut) *angleOut = angle;
  return chartUVAt(id, angle, along);
}

}  // namespace fighterart
