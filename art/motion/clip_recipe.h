// A clip as the generator authors it: key poses with easing on a timeline, an optional
// procedural layer (breathing, bounce), events and float curves; baked into the engine's clip
// format by sampling the rig at a fixed rate.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "pose.h"

namespace motion {

struct Key {
  float time = 0;  // seconds
  Pose pose;
  Ease ease = Ease::InOut;  // of the segment that ends here
};

using EventArg = std::variant<std::monostate, int, float, std::string>;
struct Event {
  float time = 0;
  std::string operation;
  EventArg argument;
};

struct ClipSpec {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<Key> keys;  // sorted by time; the first at 0
  // Adds motion on top of the keys at clip time t (seconds).
  std::function<void(float t, Pose&)> overlay;
  std::vector<Event> events;
  std::map<std::string, std::vector<std::pair<float, float>>> curves;  // parameter -> (t, v)
  // For additive layers: the pose the clip is a difference from. It is written as the
  // first key, a hair before the motion starts, since the engine takes every track's first key
  // as the reference.
  const Pose* reference = nullptr;
  // Feet that move across the canvas between the keys lift by this many metres per metre per
  // second of their speed (at most 8 cm), so a step leaves the floor and a planted foot stays.
  float autoLift = 0;
  // Joints written (empty: every joint that moves).
  std::vector<std::string> joints;

  ClipSpec& at(float t, const Pose& p, Ease e = Ease::InOut) {
    keys.push_back({t, p, e});
    return *this;
  }
  ClipSpec& event(float t, std::string op, EventArg a = {}) {
    events.push_back({t, std::move(op), std::move(a)});
    return *this;
  }
};

// The pose of the clip at time t (keys, easing and overlay; no IK yet).
Pose sample(const ClipSpec& c, float t);

// Baked clip as JSON text in the engine's format; samples at `fps`.
std::string bakeClip(const ClipSpec& c, float fps = 30);

// Problems a look at the numbers can find: limbs asked to reach further than they are long.
// Returns one line per problem ("Jab: left leg overstretched at 0.30 s by 0.04 m").
std::vector<std::string> checkClip(const ClipSpec& c);

}  // namespace motion
