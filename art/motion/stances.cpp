// The four fighting stances with their breathing and bounce, the guards and the relaxed pose,
// and the fight geometry the blows are aimed with.
#include <cmath>

#include "library.h"
#include "rig.h"

namespace motion {

namespace {

constexpr float kPi = 3.14159265f;

struct StyleRow {
  Style style;
  const char* name;
  glm::vec3 hips, hipsRot, chest, head;
  glm::vec3 lead, rear;  // fists
  float guardRoll;       // glove turn
  glm::vec3 leadBall, rearBall;
  float leadYaw, leadLift, rearYaw, rearLift;
  float loop;              // seconds, a whole number of bounces and breaths
  float bounceHz, bounce;  // hips dip (m)
  float sway;              // side to side (m), at half the bounce rate
  float heelPump;          // degrees of heel lift that follow the bounce
  float breathHz;
};

// KickBoxing stands square and upright; Boxing crouches and bounces on the balls of the
// feet; Muay Thai stands tall on the back leg with the lead heel light and rocks slowly.
const StyleRow kRows[] = {
    {Style::KickBoxing,
     "KickBoxing",
     {0.01f, -0.05f, 0.0f},
     {16, 3, 0},
     {5, 4, 0},
     {-4, 4, 0},
     {-0.12f, 1.51f, 0.31f},
     {0.11f, 1.50f, 0.22f},
     60,
     {-0.16f, 0.022f, 0.24f},
     {0.19f, 0.022f, -0.20f},
     6,
     0,
     38,
     10,
     2.5f,
     1.6f,
     0.010f,
     0.008f,
     4,
     0.8f},
    {Style::Standard,
     "Standard",
     {0.02f, -0.065f, -0.02f},
     {25, 5, 0},
     {8, 5, 0},
     {-6, 5, 0},
     {-0.07f, 1.49f, 0.31f},
     {0.09f, 1.47f, 0.18f},
     70,
     {-0.15f, 0.022f, 0.27f},
     {0.20f, 0.022f, -0.19f},
     12,
     0,
     50,
     14,
     2.0f,
     2.0f,
     0.012f,
     0.004f,
     5,
     0.5f},
    {Style::Boxing,
     "Boxing",
     {0.02f, -0.085f, -0.03f},
     {30, 7, 0},
     {8, 7, 0},
     {-8, 0, 0},
     {-0.06f, 1.46f, 0.31f},
     {0.07f, 1.45f, 0.21f},
     80,
     {-0.14f, 0.022f, 0.27f},
     {0.20f, 0.022f, -0.18f},
     15,
     8,
     52,
     20,
     4.0f,
     2.5f,
     0.020f,
     0.014f,
     10,
     0.5f},
    {Style::MuayThai,
     "MuayThai",
     {0.0f, -0.05f, 0.0f},
     {8, 2, 0},
     {3, 6, 0},
     {-2, 5, 0},
     {-0.14f, 1.55f, 0.33f},
     {0.13f, 1.55f, 0.29f},
     25,
     {-0.14f, 0.022f, 0.21f},
     {0.16f, 0.022f, -0.17f},
     5,
     25,
     22,
     0,
     4.8f,
     1.25f,
     0.022f,
     0.0f,
     12,
     0.833333f},
};

const StyleRow& row(Style s) { return kRows[static_cast<int>(s)]; }

}  // namespace

const char* styleName(Style s) { return row(s).name; }

Pose stance(Style s) {
  const StyleRow& r = row(s);
  Pose p;
  p.hips = r.hips;
  p.hipsRot = r.hipsRot;
  p.chest = r.chest;
  p.head = r.head;
  p.arm[0] = {r.lead, {-0.4f, -1, -0.35f}, r.guardRoll, 0.2f};
  p.arm[1] = {r.rear, {0.6f, -1, -0.35f}, r.guardRoll, 0.1f};
  p.leg[0] = {r.leadBall, r.leadYaw, r.leadLift, -r.leadLift, {-0.15f, 0, 1}};
  p.leg[1] = {r.rearBall, r.rearYaw, r.rearLift, -r.rearLift, {0.35f, 0, 1}};
  return p;
}

void stanceMotion(Style s, float t, Pose& p) {
  const StyleRow& r = row(s);
  // Bounce: a dip on every beat, soft at the bottom.
  float beat = 0.5f - 0.5f * std::cos(2 * kPi * r.bounceHz * t);  // 0 top .. 1 bottom
  float dip = r.bounce * beat;
  float sway = r.sway * std::sin(kPi * r.bounceHz * t);
  float breath = std::sin(2 * kPi * r.breathHz * t);
  p.hips.y -= dip;
  p.hips.x += sway;
  p.chest.y += 1.2f * breath;
  p.head.y -= 0.8f * breath;
  for (auto& a : p.arm) {
    a.fist.y += -dip * 0.8f + 0.006f * breath;
    a.fist.x += sway * 0.8f;
  }
  // Heels come up as the body rises off the bottom of the bounce.
  for (auto& l : p.leg) {
    float pump = r.heelPump * (1 - beat);
    l.lift += pump;
    l.toe -= pump;
  }
  if (s == Style::MuayThai) {
    // The lead knee lifts a touch on each rock, weight on the back leg.
    p.leg[0].lift += 10 * beat;
    p.leg[0].toe -= 10 * beat;
    p.hipsRot.y -= 2 * beat;
  }
}

Pose guardHigh(const Pose& from) {
  Pose p = from;
  p.arm[0] = {{-0.075f, 1.60f, 0.21f}, {-0.2f, -1, -0.1f}, 15, 0};
  p.arm[1] = {{0.075f, 1.59f, 0.19f}, {0.2f, -1, -0.1f}, 15, 0};
  p.arm[0].fist.y += from.hips.y + 0.065f;
  p.arm[1].fist.y += from.hips.y + 0.065f;
  p.chest.y += 6;
  p.head.y += 10;
  p.hips.y -= 0.02f;
  return p;
}

Pose guardLow(const Pose& from) {
  Pose p = from;
  p.arm[0] = {{-0.13f, 1.16f, 0.24f}, {-0.1f, -1, 0}, 40, 0};
  p.arm[1] = {{0.13f, 1.15f, 0.2f}, {0.1f, -1, 0}, 40, 0};
  p.chest += glm::vec3(-4, 14, 0);
  p.head.y += 4;
  p.hips.y -= 0.04f;
  return p;
}

Pose relaxed() {
  Pose p;
  p.hips = {0, -0.01f, 0};
  p.head = {0, 2, 0};
  p.arm[0] = {{-0.28f, 0.96f, 0.06f}, {-0.3f, 0, -1}, 0, 0};
  p.arm[1] = {{0.28f, 0.96f, 0.06f}, {0.3f, 0, -1}, 0, 0};
  p.leg[0] = {{-0.13f, 0.022f, 0.11f}, -6, 0, 0, {-0.1f, 0, 1}};
  p.leg[1] = {{0.13f, 0.022f, 0.11f}, 6, 0, 0, {0.1f, 0, 1}};
  return p;
}

glm::vec3 opponentHead() {
  glm::vec3 h = headCentre(solve(stance(Style::Standard)));
  return {-h.x, h.y, kFightDistance - h.z};
}
glm::vec3 opponentBody() {
  glm::vec3 b = bodyCentre(solve(stance(Style::Standard)));
  return {-b.x, b.y, kFightDistance - b.z};
}

void addStances(Library& lib) {
  for (Style s : kStyles) {
    const StyleRow& r = row(s);
    ClipSpec c;
    c.name = std::string("Stance") + r.name;
    c.length = r.loop;
    c.loop = true;
    c.at(0, stance(s));
    c.overlay = [s](float t, Pose& p) { stanceMotion(s, t, p); };
    lib.push_back(std::move(c));
  }
}

}  // namespace motion
