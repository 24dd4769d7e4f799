/*
 * Turns a ClipSpec into JSON clip text or into a list of reach problems. Both paths run through
 * sample(), which blends the keys, then lifts moving feet, then applies the overlay; the resulting
 * Pose goes to solve(), which yields the joint transforms. Nothing is kept between calls, so the
 * same spec can be baked and checked in either order. The keys must already be sorted by time, as
 * they are searched but never sorted here.
 */
#include "clip_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "rig.h"

namespace motion {

using nlohmann::json;

namespace {
// Holds the first or last pose outside the keyed range and returns a default Pose when there are
// no keys.
Pose keysAt(const ClipSpec& c, float t) {
  Pose p;
  if (c.keys.empty()) return p;
  if (t <= c.keys.front().time) {
    p = c.keys.front().pose;
  } else if (t >= c.keys.back().time) {
    p = c.keys.back().pose;
  } else {
    size_t i = 1;
    while (i < c.keys.size() && c.keys[i].time < t) ++i;
    const Key& a = c.keys[i - 1];
    const Key& b = c.keys[i];
    // With sorted keys, a.time < t <= b.time, so the fraction stays above 0 and at most 1. The
    // floor matters only for keys less than 0.00001 s apart.
    float span = std::max(b.time - a.time, 1e-5f);
    p = lerp(a.pose, b.pose, ease(b.ease, (t - a.time) / span));
  }
  return p;
}
}  // namespace

Pose sample(const ClipSpec& c, float t) {
  Pose p = keysAt(c, t);
  // Foot speed is horizontal and comes from the keys alone, so overlay motion raises no foot. With
  // autoLift 0.02, a foot moving at 2 m/s rises 0.04 m and gains 10 on its lift angle; the cap is
  // reached at 4 m/s.
  if (c.autoLift > 0) {
    const float dt = 0.02f;
    Pose a = keysAt(c, std::max(0.0f, t - dt)), b = keysAt(c, std::min(c.length, t + dt));
    for (int side = 0; side < 2; ++side) {
      glm::vec3 d = b.leg[side].ball - a.leg[side].ball;
      float speed = std::sqrt(d.x * d.x + d.z * d.z) / (2 * dt);
      float lift = std::min(0.08f, c.autoLift * speed);
      p.leg[side].ball.y += lift;
      p.leg[side].lift += lift * 250;
    }
  }
  // Runs last, so an overlay that assigns a field overrides both the keys and the foot lift.
  if (c.overlay) c.overlay(t, p);
  return p;
}

namespace {

float r4(float v) { return std::round(v * 10000.0f) / 10000.0f; }

// An event without an argument matches none of the three types and gets only its time and
// operation.
json eventJson(const Event& e) {
  json j = {{"time", r4(e.time)}, {"operation", e.operation}};
  if (auto* i = std::get_if<int>(&e.argument)) j["int"] = *i;
  if (auto* f = std::get_if<float>(&e.argument)) j["float"] = *f;
  if (auto* s = std::get_if<std::string>(&e.argument)) j["string"] = *s;
  return j;
}

}  // namespace

std::string bakeClip(const ClipSpec& c, float fps) {
  // The small subtraction stops float error from adding a frame. A 0.55 s clip at 30 fps gives 17
  // frames, the last clamped from 0.567 to 0.55 s; even a zero length yields two samples.
  const int frames = std::max(1, static_cast<int>(std::ceil(c.length * fps - 1e-4f)));
  std::vector<float> times;
  for (int f = 0; f <= frames; ++f) times.push_back(std::min(c.length, f / fps));
  std::vector<Solved> solved;
  solved.reserve(times.size());
  for (float t : times) solved.push_back(solve(sample(c, t)));
  std::vector<float> outTimes = times;
  // Both vectors gain an entry at the front, so index k still pairs a pose with its time. The
  // 0.0001 offset survives the four-decimal rounding; a much smaller one would collapse to 0.
  if (c.reference) {
    solved.insert(solved.begin(), solve(*c.reference));
    outTimes.insert(outTimes.begin(), 0.0f);
    outTimes[1] = 0.0001f;
  }

  json joints = json::object();
  for (size_t j = 0; j < kJointCount; ++j) {
    const std::string name(fighterart::kJoints[j].name);
    if (!c.joints.empty() && std::find(c.joints.begin(), c.joints.end(), name) == c.joints.end())
      continue;
    // This tests for departure from identity, not change over time, so a joint held bent still
    // gets a track. The absolute value is needed because q and -q are the same rotation; turns
    // under about half a degree count as none.
    bool moves = false, scales = false;
    for (auto& s : solved) {
      const glm::quat& q = s.local[j].rotation;
      if (std::abs(q.w) < 0.99999f) moves = true;
      if (glm::length(s.local[j].scale - glm::vec3(1)) > 1e-4f) scales = true;
    }
    const bool hips = name == "Hips";
    if (!moves && !scales && !hips) continue;
    json track = json::object();
    json rot = json::array(), pos = json::array(), scl = json::array();
    // Starting from identity gives the first key a non-negative w.
    glm::quat prev(1, 0, 0, 0);
    for (size_t k = 0; k < solved.size(); ++k) {
      glm::quat q = solved[k].local[j].rotation;
      if (glm::dot(q, prev) < 0) q = -q;  // keep neighbours on one hemisphere
      prev = q;
      rot.push_back({r4(outTimes[k]), r4(q.x), r4(q.y), r4(q.z), r4(q.w)});
      const glm::vec3& p = solved[k].local[j].position;
      if (hips) pos.push_back({r4(outTimes[k]), r4(p.x), r4(p.y), r4(p.z)});
      const glm::vec3& sc = solved[k].local[j].scale;
      if (scales) scl.push_back({r4(outTimes[k]), r4(sc.x), r4(sc.y), r4(sc.z)});
    }
    track["rotation"] = rot;
    if (hips) track["position"] = pos;
    if (scales) track["scale"] = scl;
    joints[name] = track;
  }
  json out = {{"name", c.name}, {"length", r4(c.length)}, {"loop", c.loop}, {"joints", joints}};
  if (!c.curves.empty()) {
    json curves = json::object();
    for (auto& [param, keys] : c.curves) {
      json k = json::array();
      for (auto [t, v] : keys) k.push_back({r4(t), r4(v)});
      curves[param] = k;
    }
    out["curves"] = curves;
  }
  if (!c.events.empty()) {
    // Events may be added in any order, and those sharing a time keep the order they were added
    // in.
    std::vector<Event> ev = c.events;
    std::stable_sort(ev.begin(), ev.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    json e = json::array();
    for (auto& x : ev) e.push_back(eventJson(x));
    out["events"] = e;
  }
  return out.dump();
}

// Reports at most one line per limb, for its worst moment, and only when the miss exceeds 1 cm.
std::vector<std::string> checkClip(const ClipSpec& c) {
  std::vector<std::string> problems;
  using fighterart::joint;
  const char* legs[2][3] = {{"LeftThigh", "LeftFoot", "left leg"},
                            {"RightThigh", "RightFoot", "right leg"}};
  const float legLen = legReach();
  float worst[2] = {0, 0}, worstAt[2] = {0, 0};
  float armWorst[2] = {0, 0}, armAt[2] = {0, 0};
  for (float t = 0; t <= c.length + 1e-4f; t += 1.0f / 30) {
    Pose p = sample(c, t);
    Solved s = solve(p);
    for (int side = 0; side < 2; ++side) {
      // Where the foot was asked to be against where the leg could put it.
      glm::vec3 hip = s.at(joint(legs[side][0]));
      // The pose targets the ball of the foot, so the wanted ankle is found by turning the rest
      // offset from toe to foot by the yaw and lift.
      glm::vec3 ankleWant =
          p.leg[side].ball + euler({p.leg[side].yaw, p.leg[side].lift, 0}) *
                                 (restPosition(joint(legs[side][1])) -
                                  restPosition(joint(side ? "RightToe" : "LeftToe")));
      float over = glm::length(ankleWant - hip) - legLen * 0.9995f;
      if (over > worst[side]) worst[side] = over, worstAt[side] = t;
      // Arms are judged after solving, by the gap left between fist and target.
      float shortBy = glm::length(s.at(joint(side ? "RightFist" : "LeftFist")) - p.arm[side].fist);
      if (shortBy > armWorst[side]) armWorst[side] = shortBy, armAt[side] = t;
    }
  }
  for (int side = 0; side < 2; ++side)
    if (worst[side] > 0.01f) {
      char line[160];
      std::snprintf(line, sizeof line, "%s: %s overstretched at %.2f s by %.3f m", c.name.c_str(),
                    legs[side][2], worstAt[side], worst[side]);
      problems.emplace_back(line);
    }
  for (int side = 0; side < 2; ++side)
    if (armWorst[side] > 0.01f) {
      char line[160];
      std::snprintf(line, sizeof line, "%s: %s arm short of its fist target at %.2f s by %.3f m",
                    c.name.c_str(), side ? "right" : "left", armAt[side], armWorst[side]);
      problems.emplace_back(line);
    }
  return problems;
}

}  // namespace motion
