/*
 * Prints how near each attack comes to its target, for tuning clips against the fight distance.
 * printReport first lists the opponent's zones and the head position in each stance, then takes
 * the clips in turn. It finds the event that arms the strike, solves the sampled poses and
 * measures the limb against the zone with limbToZone.
 */
#include "report.h"

#include <cstdio>
#include <string>

#include "rig.h"

namespace motion {

namespace {

using fighterart::joint;

// Nearest distance between segments [a0,a1] and [b0,b1].
float segmentDistance(glm::vec3 a0, glm::vec3 a1, glm::vec3 b0, glm::vec3 b1) {
  // Walks 21 points along the first segment and projects each exactly onto the second, so the
  // result can slightly exceed the true distance but not undercut it.
  float best = 1e9f;
  for (int i = 0; i <= 20; ++i) {
    glm::vec3 p = glm::mix(a0, a1, i / 20.0f);
    glm::vec3 d = b1 - b0;
    // The floor on the divisor covers a zone given as a single point, where d is zero: t becomes 0
    // and the distance is taken to b0.
    float t = glm::clamp(glm::dot(p - b0, d) / glm::max(glm::dot(d, d), 1e-9f), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (b0 + t * d)));
  }
  return best;
}

// How far the striking limb is from its zone: the shin-to-foot segment for kicks, the fist
// for punches; the head zone is a point, the body zone an upright segment of 0.38 m.
float limbToZone(const Solved& s, bool leg, bool left, bool toHead, glm::vec3 head,
                 glm::vec3 body) {
  glm::vec3 a, b;
  if (leg) {
    a = s.at(joint(left ? "LeftShin" : "RightShin"));
    b = s.at(joint(left ? "LeftFoot" : "RightFoot"));
  } else {
    // Equal ends turn the fist into a segment of no length.
    a = b = s.at(joint(left ? "LeftFist" : "RightFist"));
  }
  return toHead
             ? segmentDistance(a, b, head, head)
             : segmentDistance(a, b, body - glm::vec3(0, 0.19f, 0), body + glm::vec3(0, 0.19f, 0));
}

}  // namespace

void printReport(const Library& lib) {
  const glm::vec3 head = opponentHead(), body = opponentBody();
  std::printf("opponent head %.3f %.3f %.3f, body %.3f %.3f %.3f\n", head.x, head.y, head.z, body.x,
              body.y, body.z);
  for (Style s : kStyles) {
    Solved st = solve(stance(s));
    glm::vec3 h = headCentre(st);
    std::printf("stance %-10s head %.3f %.3f %.3f\n", styleName(s), h.x, h.y, h.z);
  }
  for (const ClipSpec& c : lib) {
    for (const std::string& p : checkClip(c)) std::printf("  %s\n", p.c_str());
    // With several matching events the last one wins, as the loop does not stop at the first.
    const Event* arm = nullptr;
    for (const Event& e : c.events)
      if (e.operation == "HeadPunchFunc" || e.operation == "BodyPunchFunc" ||
          e.operation == "HeadLegFunc" || e.operation == "BodyLegFunc")
        arm = &e;
    if (!arm) continue;
    const bool leg = arm->operation.find("Leg") != std::string::npos;
    const bool toHead = arm->operation.rfind("Head", 0) == 0;
    // The argument must hold an int, since std::get throws otherwise; 1 selects the left limb.
    const bool left = std::get<int>(arm->argument) == 1;
    float best = 1e9f, bestAt = 0, atArm = 0;
    float perStance[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    glm::vec3 heads[4], bodies[4];
    for (int k = 0; k < 4; ++k) {
      Solved st = solve(stance(kStyles[k]));
      glm::vec3 h = headCentre(st), b = bodyCentre(st);
      // The opponent faces this fighter, so x flips and z counts back from the fight distance: a
      // head 0.2 m forward of its origin lands at 1.175.
      heads[k] = {-h.x, h.y, kFightDistance - h.z};
      bodies[k] = {-b.x, b.y, kFightDistance - b.z};
    }
    for (float t = 0; t <= c.length; t += 1.0f / 120) {
      Solved s = solve(sample(c, t));
      for (int k = 0; k < 4; ++k) {
        float dk = limbToZone(s, leg, left, toHead, heads[k], bodies[k]);
        // The stance distances count only from the armed moment on, whereas best below covers the
        // whole clip.
        if (t >= arm->time) perStance[k] = std::min(perStance[k], dk);
      }
      float d = limbToZone(s, leg, left, toHead, head, body);
      // Half a sample step either way picks out the sample nearest the armed time.
      if (std::abs(t - arm->time) < 1.0f / 240) atArm = d;
      if (d < best) best = d, bestAt = t;
    }
    std::printf(
        "%-18s %-13s closest %.3f at %.2f s (armed %.2f s at %.3f) by stance %.3f %.3f %.3f %.3f\n",
        c.name.c_str(), arm->operation.c_str(), best, bestAt, arm->time, atArm, perStance[0],
        perStance[1], perStance[2], perStance[3]);
  }
}

}  // namespace motion
