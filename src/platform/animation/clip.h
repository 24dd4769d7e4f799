// Animation clips: keyed joint poses, object properties, float curves and events over a length
// in seconds. Clips are resources ("Clips/Jab" is Clips/Jab.json under a resource root); the
// art bake writes the fighters' clips, cameras and boards have hand-written ones.
//
// File format (JSON; times in seconds from the clip start, keys sorted by time):
//   {
//     "name": "Jab", "length": 0.8, "loop": false,
//     "joints": {                                  // skeletal tracks, by joint name
//       "Hand_L": { "position": [[t, x, y, z], ...],
//                   "rotation": [[t, x, y, z, w], ...],   // local rotation quaternion
//                   "scale":    [[t, x, y, z], ...] } },  // each channel optional
//     "properties": [                              // tracks of non-skeletal objects
//       { "path": "" | "Child/Sub", "property": "position", "keys": [[t, v...], ...] } ],
//     "curves": { "MovingCurve": [[t, v], ...] },  // drive animator floats of that name
//     "events": [ { "time": 0.3, "operation": "CancleAttack",
//                   "int": 1 | "float": 0.5 | "string": "x" } ]  // at most one argument
//   }
// Joint keys interpolate linearly (rotations by slerp). Property values have as many numbers as
// the property takes (see property_tracks.h): "position" and "scale" 3, "rotation" 3 (Euler
// degrees), "active" 1 (stepped: 0.5 and above shows). A track whose joint the skeleton lacks
// is ignored, so one clip serves rigs with fewer joints.
#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/operations.h"

namespace eng {

// Where a time falls among a track's keys: key i and the fraction toward key i + 1.
struct KeySpan {
  size_t i = 0;
  float f = 0;
};
KeySpan findSpan(const std::vector<float>& times, float t);  // clamps outside the keys

struct Vec3Keys {
  std::vector<float> times;
  std::vector<glm::vec3> values;
  bool empty() const { return times.empty(); }
  glm::vec3 sample(float t) const { return sample(findSpan(times, t)); }
  glm::vec3 sample(KeySpan s) const;
};

// Rotations interpolate by slerp; between keys less than 40 degrees apart (any baked clip) a
// normalised lerp stands in for it, which differs by under 0.1 degree and costs no trigonometry.
struct QuatKeys {
  std::vector<float> times;
  std::vector<glm::quat> values;  // normalised on load
  bool empty() const { return times.empty(); }
  glm::quat sample(float t) const { return sample(findSpan(times, t)); }
  glm::quat sample(KeySpan s) const;
};

struct JointTrack {
  std::string joint;
  Vec3Keys position;
  QuatKeys rotation;
  Vec3Keys scale;
};

struct PropertyTrack {
  std::string path;      // "" for the animated object itself, "Child/Sub" below it
  std::string property;  // a registered property kind
  int components = 0;    // numbers per key
  std::vector<float> times;
  std::vector<float> values;  // times.size() x components
  // Writes `components` numbers; stepped tracks hold each key until the next.
  void sample(float t, bool stepped, float* out) const;
};

struct FloatCurve {
  std::string parameter;
  std::vector<float> times, values;
  float sample(float t) const;
};

struct ClipEvent {
  float time = 0;  // seconds, 0..length
  std::string operation;
  Arg argument;
};

struct Clip {
  std::string name;
  std::string file;  // where it came from, for messages
  float length = 0;  // seconds, > 0
  bool loop = false;
  std::vector<JointTrack> joints;
  std::vector<PropertyTrack> properties;
  std::vector<FloatCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time
  // True when every joint channel has the same key times (as baked clips do), so a sample
  // finds its keys once for all joints. Set by prepare().
  bool sharedKeyTimes = false;

  const FloatCurve* curve(std::string_view parameter) const;
  // Works out sharedKeyTimes; parseClip calls it, code that builds clips should too.
  void prepare();
};

// Parses a clip file; throws DataError naming the file and the field.
Clip parseClip(std::string_view json, const std::string& file);

// Makes Resources::get<Clip>("Clips/<name>") load clip files. Idempotent; the animation
// classes call it themselves.
void registerAnimationLoaders();

// Calls fire(event) for every event the playhead passes from `from` to `to`, both in passes of
// the clip (1.5 = halfway into the second pass). A looping clip repeats its events each pass;
// a clip that does not loop has one pass. `from` itself counts only when includeFrom is set
// (the first advance after a state is entered). Backward play (to < from) fires in reverse.
// At most kMaxPasses passes are walked per call, against absurd frame times.
constexpr int kMaxPasses = 1000;
template <class F>
void forEachEventPassed(const Clip& clip, double from, double to, bool includeFrom, bool loop,
                        F&& fire) {
  if (clip.events.empty() || clip.length <= 0) return;
  const double len = clip.length;
  if (to >= from) {
    long first = loop ? static_cast<long>(std::floor(from)) : 0;
    long last = loop ? static_cast<long>(std::floor(to)) : 0;
    if (last - first > kMaxPasses) first = last - kMaxPasses;
    for (long k = first; k <= last; ++k)
      for (const ClipEvent& e : clip.events) {
        double at = k + e.time / len;
        if ((at > from || (includeFrom && at == from)) && at <= to) fire(e);
      }
  } else {
    long first = loop ? static_cast<long>(std::floor(from)) : 0;
    long last = loop ? static_cast<long>(std::floor(to)) : 0;
    if (first - last > kMaxPasses) last = first - kMaxPasses;
    for (long k = first; k >= last; --k)
      for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
        double at = k + it->time / len;
        if ((at < from || (includeFrom && at == from)) && at >= to) fire(*it);
      }
  }
}

}  // namespace eng
