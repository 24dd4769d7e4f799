/*
 * Blends and mirrors key poses and shapes the timing between them. lerp and mirrored return new
 * poses and leave their inputs alone. A field added to Pose needs its own line in lerp, which
 * otherwise leaves it at its default, while mirrored would carry it over unreflected.
 */
#include "pose.h"

#include <cmath>
#include <utility>

namespace motion {

namespace {
glm::vec3 mx(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Yaw and roll change sign in the mirror; pitch stays.
glm::vec3 mAngles(glm::vec3 a) { return {-a.x, a.y, -a.z}; }
}  // namespace

Pose lerp(const Pose& a, const Pose& b, float t) {
  // Angles blend as plain numbers with no wrap: halfway from 170 to -170 degrees is 0, not 180.
  auto L = [t](auto x, auto y) { return x + (y - x) * t; };
  Pose p;
  p.hips = L(a.hips, b.hips);
  p.hipsRot = L(a.hipsRot, b.hipsRot);
  p.chest = L(a.chest, b.chest);
  p.head = L(a.head, b.head);
  for (int i = 0; i < 2; ++i) {
    p.arm[i].fist = L(a.arm[i].fist, b.arm[i].fist);
    p.arm[i].pole = L(a.arm[i].pole, b.arm[i].pole);
    p.arm[i].roll = L(a.arm[i].roll, b.arm[i].roll);
    p.arm[i].reach = L(a.arm[i].reach, b.arm[i].reach);
    p.leg[i].ball = L(a.leg[i].ball, b.leg[i].ball);
    p.leg[i].yaw = L(a.leg[i].yaw, b.leg[i].yaw);
    p.leg[i].lift = L(a.leg[i].lift, b.leg[i].lift);
    p.leg[i].toe = L(a.leg[i].toe, b.leg[i].toe);
    p.leg[i].pole = L(a.leg[i].pole, b.leg[i].pole);
  }
  p.jaw = L(a.jaw, b.jaw);
  p.eyes = L(a.eyes, b.eyes);
  return p;
}

Pose mirrored(const Pose& p) {
  // Starting from a copy keeps jaw and eyes, which have no side.
  Pose m = p;
  m.hips = mx(p.hips);
  m.hipsRot = mAngles(p.hipsRot);
  m.chest = mAngles(p.chest);
  m.head = mAngles(p.head);
  for (int i = 0; i < 2; ++i) {
    const ArmPose& a = p.arm[1 - i];
    // Roll keeps its sign because the rig already reverses it for the right arm.
    m.arm[i] = {mx(a.fist), mx(a.pole), a.roll, a.reach};
    const LegPose& l = p.leg[1 - i];
    m.leg[i] = {mx(l.ball), -l.yaw, l.lift, l.toe, mx(l.pole)};
  }
  return m;
}

float ease(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Snap:
      // Halfway through the segment this has covered 0.875 of the way.
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::Hold:
      return t < 1 ? 0.0f : 1.0f;
  }
  return t;
}

}  // namespace motion
