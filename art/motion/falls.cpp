// Knock-outs: six falls by the blow that caused them, ending on the face (left hook, body
// shot, any other knock-out) or on the back (right hook, straight, heavy hit); the two lying
// loops; the get-ups from the front and from the back, whose first frame is the lying pose
// (the game holds a get-up on its first frame while the count runs).
#include <cmath>

#include "library.h"

namespace motion {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;
constexpr float kDown = -0.86f;  // hips offset that lays the pelvis on the canvas
// Toe bend of a kneeling foot (heel raised over 100 degrees): the toes bent back flat on the
// canvas instead of dug into it.
constexpr float kToesFlat = -90;

Pose lyingFront() {
  Pose p;
  p.hips = {0.0f, kDown + 0.008f, 0.05f};
  p.hipsRot = {0, 90, 0};
  p.chest = {0, 10, 0};
  p.head = {-90, 0, -84};  // face to the left, right cheek on the canvas
  p.arm[0] = {{-0.34f, 0.07f, 0.58f}, {-1, -0.2f, -0.2f}, 60, 0.3f};
  p.arm[1] = {{0.36f, 0.07f, 0.41f}, {1, -0.2f, -0.3f}, 60, 0.3f};
  p.leg[0] = {{-0.16f, 0.05f, 0.05f - 1.07f}, 8, 150, 0, {0, -1, 0}};
  p.leg[1] = {{0.2f, 0.05f, 0.05f - 1.04f}, -10, 150, 0, {0.2f, -1, 0}};
  p.eyes = 0.1f;
  p.jaw = 8;
  return p;
}

Pose lyingBack() {
  Pose p;
  p.hips = {0.0f, kDown + 0.02f, -0.42f};
  p.hipsRot = {0, -90, 0};
  p.chest = {0, -7, 0};
  p.head = {30, -89, 0};
  p.arm[0] = {{-0.5f, 0.07f, -0.75f}, {-0.3f, 1, 0}, 0, 0.4f};
  p.arm[1] = {{0.48f, 0.07f, -0.4f}, {0.3f, 1, 0}, 0, 0.3f};
  p.leg[0] = {{-0.2f, 0.18f, -0.42f + 0.95f}, -12, -70, 0, {-0.2f, 1, 0}};
  p.leg[1] = {{0.12f, 0.16f, -0.42f + 0.78f}, 20, -60, 0, {0.3f, 1, 0.3f}};
  p.eyes = 0.1f;
  p.jaw = 12;
  return p;
}

// Soft, heavy limbs on the way down.
Pose limp(Pose p) {
  p.arm[0].pole = {-0.6f, -1, 0.3f};
  p.arm[1].pole = {0.6f, -1, 0.3f};
  p.eyes = 0.3f;
  p.jaw = 10;
  return p;
}

struct Fall {
  const char* name;
  bool front;     // ends face down
  float whipYaw;  // the head's whip from the blow
  float whipPitch;
  float spin;  // the body's turn on the way down
  float length;
};

ClipSpec fall(const Fall& f) {
  const Pose base = stance(Style::Standard);
  const Pose end = f.front ? lyingFront() : lyingBack();
  Pose whip = base;
  whip.head = {f.whipYaw, f.whipPitch, -f.whipYaw * 0.3f};
  whip.chest += vec3(f.whipYaw * 0.3f, f.whipPitch * 0.3f, 0);
  whip.hipsRot.x += f.spin * 0.15f;
  whip.hips.y -= 0.04f;
  for (auto& a : whip.arm) a.fist.y -= 0.08f;
  // Knees go: the body sinks and turns, the arms drop.
  Pose buckle = limp(base);
  buckle.hips += vec3(0, -0.3f, f.front ? 0.12f : -0.1f);
  buckle.hipsRot = {base.hipsRot.x + f.spin * 0.5f, f.front ? 25.0f : -12.0f, f.spin * 0.05f};
  buckle.chest = {f.spin * 0.2f, f.front ? 20.0f : -18.0f, 0};
  buckle.head = {f.whipYaw * 0.8f, f.front ? 30.0f : -30.0f, 0};
  buckle.arm[0].fist = {-0.3f, 0.85f, f.front ? 0.3f : 0.0f};
  buckle.arm[1].fist = {0.3f, 0.82f, f.front ? 0.25f : -0.05f};
  buckle.leg[0].pole = {-0.3f, 0, 1};
  buckle.leg[1].pole = {0.3f, 0, 1};
  // Near the canvas: the body tips over onto it.
  Pose drop = lerp(buckle, end, 0.65f);
  drop.hips.y = kDown + 0.25f;
  // Face down the legs are already stretched back, so the knees cannot fold through the canvas
  // while the hips come down.
  if (f.front)
    for (int i = 0; i < 2; ++i) {
      drop.leg[i] = end.leg[i];
      drop.leg[i].ball.y += 0.06f;  // and the toes drag clear of it
    }
  drop.arm[0].fist.y += 0.1f;
  drop.arm[1].fist.y += 0.1f;
  Pose bounce = end;
  bounce.hips.y += 0.035f;
  bounce.head.y += f.front ? -6 : 6;
  for (auto& a : bounce.arm) a.fist.y += 0.03f;
  for (auto& l : bounce.leg) l.ball.y += 0.03f;

  ClipSpec c;
  c.name = f.name;
  c.length = f.length;
  const float L = f.length;
  c.at(0, base)
      .at(0.1f, whip, Ease::Snap)
      .at(0.34f * L, buckle, Ease::InOut)
      .at(0.56f * L, drop, Ease::In)
      .at(0.66f * L, end, Ease::In)
      .at(0.74f * L, bounce, Ease::Out)
      .at(0.86f * L, end, Ease::In)
      .at(L, end);
  c.event(0.0f, "ResetInteger");
  return c;
}

// The body shot: down to the knees clutching the belly, then over onto the face.
ClipSpec stomachFall() {
  const Pose base = stance(Style::Standard);
  Pose clutch = base;
  clutch.chest += vec3(0, 40, 0);
  clutch.head = {0, 40, 0};
  clutch.hips.y -= 0.08f;
  clutch.arm[0] = {{-0.08f, 1.02f, 0.25f}, {-0.4f, -1, 0.2f}, 30, 0};
  clutch.arm[1] = {{0.08f, 1.0f, 0.22f}, {0.4f, -1, 0.2f}, 30, 0};
  Pose knees = clutch;
  knees.hips = {0.02f, -0.46f, -0.05f};
  knees.hipsRot = {10, 20, 0};
  knees.chest = {0, 40, 0};
  knees.leg[0] = {{-0.15f, 0.03f, -0.25f}, 0, 120, kToesFlat, {0, -0.2f, 1}};
  knees.leg[1] = {{0.17f, 0.03f, -0.33f}, 10, 120, kToesFlat, {0.2f, -0.2f, 1}};
  knees.arm[0].fist = {-0.08f, 0.55f, 0.32f};
  knees.arm[1].fist = {0.08f, 0.53f, 0.3f};
  const Pose end = lyingFront();
  Pose tip = lerp(knees, end, 0.6f);
  tip.hips.y = kDown + 0.36f;
  for (int i = 0; i < 2; ++i) {  // knees and toes off the canvas as he tips over
    tip.leg[i] = end.leg[i];
    tip.leg[i].ball.y += 0.06f;
  }
  ClipSpec c;
  c.name = "StromatchKO";
  c.length = 2.0f;
  c.at(0, base)
      .at(0.16f, clutch, Ease::Snap)
      .at(0.7f, knees, Ease::InOut)
      .at(1.25f, tip, Ease::In)
      .at(1.4f, end, Ease::In)
      .at(2.0f, end);
  c.event(0.0f, "ResetInteger");
  return c;
}

ClipSpec lying(const char* name, const Pose& p) {
  ClipSpec c;
  c.name = name;
  c.length = 3;
  c.loop = true;
  c.at(0, p);
  c.overlay = [](float t, Pose& q) {
    float b = std::sin(2 * kPi * t / 3);
    q.chest.y += 1.2f * b;
    q.hips.y += 0.004f * b;
  };
  return c;
}

ClipSpec getUpFront() {
  const Pose lie = lyingFront();
  Pose push = lie;
  push.hips = {0.0f, -0.68f, 0.3f};
  push.hipsRot = {0, 70, 0};
  push.chest = {0, -30, 0};
  push.head = {0, 20, 0};
  push.arm[0] = {{-0.24f, 0.05f, 0.78f}, {-0.3f, 0, -1}, 90, 0.3f};
  push.arm[1] = {{0.24f, 0.05f, 0.76f}, {0.3f, 0, -1}, 90, 0.3f};
  push.eyes = 0.6f;
  Pose fours = push;
  fours.hips = {0.0f, -0.46f, -0.05f};
  fours.hipsRot = {0, 78, 0};
  fours.chest = {0, -8, 0};
  fours.head = {0, 35, 0};
  fours.leg[0] = {{-0.14f, 0.03f, -0.52f}, 0, 120, kToesFlat, {0, -1, 0.3f}};
  fours.leg[1] = {{0.16f, 0.03f, -0.55f}, 0, 120, kToesFlat, {0, -1, 0.3f}};
  fours.arm[0].fist = {-0.22f, 0.05f, 0.5f};
  fours.arm[1].fist = {0.22f, 0.05f, 0.48f};
  Pose knee = fours;
  knee.hips = {0.0f, -0.42f, -0.15f};
  knee.hipsRot = {10, 10, 0};
  knee.chest = {0, 20, 0};
  knee.head = {0, 10, 0};
  knee.leg[0] = {{-0.15f, 0.022f, 0.3f}, 0, 0, 0, {0, 0, 1}};
  knee.leg[1] = {{0.16f, 0.03f, -0.52f}, 10, 110, kToesFlat, {0.1f, -0.4f, 1}};
  knee.arm[0] = {{-0.18f, 0.62f, 0.32f}, {-1, 0, 0}, 60, 0};
  knee.arm[1] = {{0.2f, 0.45f, 0.1f}, {1, -0.3f, 0}, 60, 0};
  knee.eyes = 1;
  Pose rise = stance(Style::Standard);
  rise.hips.y -= 0.12f;
  rise.chest.y += 14;
  rise.head.y += 8;
  ClipSpec c;
  c.name = "GetUpFront";
  c.length = 2.6f;
  c.autoLift = 0.03f;
  c.at(0, lie)
      .at(0.7f, push, Ease::InOut)
      .at(1.25f, fours, Ease::InOut)
      .at(1.75f, knee, Ease::InOut)
      .at(2.25f, rise, Ease::InOut)
      .at(2.6f, stance(Style::Standard), Ease::InOut);
  return c;
}

ClipSpec getUpBack() {
  const Pose lie = lyingBack();
  Pose sit = lie;
  sit.hips = {0.0f, kDown + 0.02f, -0.38f};
  sit.hipsRot = {0, -30, 0};
  sit.chest = {0, 20, 0};
  sit.head = {0, 10, 0};
  sit.arm[0] = {{-0.3f, 0.05f, -0.6f}, {-0.4f, 0, -1}, 0, 0};
  sit.arm[1] = {{0.3f, 0.05f, -0.62f}, {0.4f, 0, -1}, 0, 0};
  sit.leg[0] = {{-0.18f, 0.03f, 0.28f}, -10, 0, 0, {-0.2f, 1, 1}};
  sit.leg[1] = {{0.16f, 0.1f, 0.4f}, 10, -40, 0, {0.2f, 0.6f, 1}};
  sit.eyes = 0.6f;
  Pose kneel = sit;
  kneel.hips = {0.05f, -0.45f, -0.22f};
  kneel.hipsRot = {20, 10, 0};
  kneel.chest = {-10, 20, 0};
  kneel.head = {0, 8, 0};
  kneel.leg[0] = {{-0.15f, 0.022f, 0.2f}, 0, 0, 0, {0, 0, 1}};
  kneel.leg[1] = {{0.2f, 0.03f, -0.62f}, 20, 110, kToesFlat, {0.2f, -0.4f, 1}};
  kneel.arm[0] = {{-0.2f, 0.62f, 0.2f}, {-1, 0, 0}, 60, 0};
  kneel.arm[1] = {{0.26f, 0.05f, -0.25f}, {1, 0, -0.3f}, 0, 0};
  kneel.eyes = 1;
  Pose rise = stance(Style::Standard);
  rise.hips.y -= 0.12f;
  rise.chest.y += 14;
  ClipSpec c;
  c.name = "GetUpBack";
  c.length = 2.6f;
  c.autoLift = 0.03f;
  c.at(0, lie)
      .at(0.7f, sit, Ease::InOut)
      .at(1.4f, kneel, Ease::InOut)
      .at(2.1f, rise, Ease::InOut)
      .at(2.6f, stance(Style::Standard), Ease::InOut);
  return c;
}

}  // namespace

void addFalls(Library& lib) {
  const Fall falls[] = {
      {"LeftHitKO", true, -55, 0, -70, 1.6f},      // left hook: spins left, onto the face
      {"RightHitKO", false, 55, -10, 60, 1.6f},    // right hook: spins right, onto the back
      {"FrontHitKO", false, 0, -40, 0, 1.5f},      // straight or uppercut: straight back
      {"HardRightKO", false, 70, -20, 110, 1.7f},  // heavy head hit: a big spin to the back
      {"AnyKOFront", true, 0, 10, 0, 1.6f},        // any other: crumples forward
  };
  for (const Fall& f : falls) lib.push_back(fall(f));
  lib.push_back(stomachFall());
  lib.push_back(lying("LyingFront", lyingFront()));
  lib.push_back(lying("LyingBack", lyingBack()));
  lib.push_back(getUpFront());
  lib.push_back(getUpBack());
}

}  // namespace motion
