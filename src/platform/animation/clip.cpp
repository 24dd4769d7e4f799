/*
 * Turns clip text into checked Clip objects, samples their keyed tracks, and registers the
 * resource loaders for clips and animator controllers. parseClip reads the length first, passes
 * each list of keys through readKeys, then sorts the events and calls prepare once the joints are
 * filled. The samplers do no checking of their own: they rely on sorted times and on values that
 * match the times in number, which readKeys establishes. Bad content found on the way throws
 * DataError, so no partly read clip is returned.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/animation/controller.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace eng {

using nlohmann::json;

namespace {

// Being noreturn, this lets the code after a failed check rely on what was checked, such as a
// field's presence or type, without an else branch.
[[noreturn]] void fail(const std::string& file, const std::string& field, const std::string& why) {
  throw DataError(file, field, why);
}

// The finite test runs after narrowing to float, so a number like 1e39, which fits a double but
// not a float, is refused too.
float number(const json& j, const std::string& file, const std::string& field) {
  if (!j.is_number()) fail(file, field, "must be a number");
  float v = j.get<float>();
  if (!std::isfinite(v)) fail(file, field, "must be finite");
  return v;
}

// Reads [[t, v0, v1, ...], ...] with `n` values per key and times rising within 0..length.
void readKeys(const json& j, size_t n, float length, const std::string& file,
              const std::string& field, std::vector<float>& times, std::vector<float>& values) {
  // Refusing an empty list means a channel that is present has at least one key, so empty() on a
  // parsed channel tells whether the file gave it.
  if (!j.is_array() || j.empty()) fail(file, field, "must be a list of keys");
  times.reserve(times.size() + j.size());
  values.reserve(values.size() + j.size() * n);
  for (size_t k = 0; k < j.size(); ++k) {
    // The key's name is only spelled out for a message: clips hold many thousand keys.
    auto bad = [&](const std::string& why) {
      fail(file, field + "[" + std::to_string(k) + "]", why);
    };
    const json& key = j[k];
    // One size for all keys keeps the flat values array regular: key k starts at k * n, which
    // readVec3, readQuat and PropertyTrack::sample depend on.
    if (!key.is_array() || key.size() != n + 1)
      bad("must be [time, " + std::to_string(n) + " numbers]");
    auto value = [&](const json& v) {
      if (!v.is_number()) bad("must be a number");
      float f = v.get<float>();
      if (!std::isfinite(f)) bad("must be finite");
      return f;
    };
    float t = value(key[0]);
    // The small tolerance admits times that rounding pushed past the end: with length 0.8, a key
    // at 0.80005 passes and is stored as it is.
    if (t < 0 || t > length + 1e-4f) bad("time lies outside the clip");
    // Equal times are allowed and make a jump in value; only a step backwards is refused, because
    // findSpan searches by bisection.
    if (!times.empty() && t < times.back()) bad("keys must be sorted by time");
    times.push_back(t);
    for (size_t c = 0; c < n; ++c) values.push_back(value(key[c + 1]));
  }
}

void readVec3(const json& j, float length, const std::string& file, const std::string& field,
              Vec3Keys& out) {
  std::vector<float> v;
  // Times go straight into the track, while the components arrive flat in v and are regrouped by
  // threes. v.size() is a multiple of 3 because readKeys checked each key's size.
  readKeys(j, 3, length, file, field, out.times, v);
  for (size_t i = 0; i < v.size(); i += 3) out.values.emplace_back(v[i], v[i + 1], v[i + 2]);
}

void readQuat(const json& j, float length, const std::string& file, const std::string& field,
              QuatKeys& out) {
  std::vector<float> v;
  readKeys(j, 4, length, file, field, out.times, v);
  for (size_t i = 0; i < v.size(); i += 4) {
    // The glm constructor takes w first, hence index i + 3 before the other three.
    glm::quat q(v[i + 3], v[i], v[i + 1], v[i + 2]);  // stored x, y, z, w
    float len = glm::length(q);
    // The length test must precede the division below, which would otherwise turn a zero key into
    // NaNs. Other lengths are accepted and scaled: 0, 0, 0, 2 becomes 0, 0, 0, 1.
    if (len < 1e-6f) fail(file, field, "a rotation key is not a rotation (zero quaternion)");
    out.values.push_back(q / len);
  }
}

}  // namespace

// Needs sorted times. No keys, one key, or a time at or beyond either end gives a fraction of 0,
// which tells the samplers not to read key i + 1.
KeySpan findSpan(const std::vector<float>& times, float t) {
  size_t n = times.size();
  if (n < 2 || t <= times.front()) return {0, 0};
  if (t >= times.back()) return {n - 1, 0};
  // upper_bound finds the first key later than t, so lo is the last key at or before it. With keys
  // at 0, 0.5 and 1 and t = 0.6, hi is 2, lo is 1 and the fraction is 0.1 / 0.5 = 0.2. Among
  // interior keys with equal times the later one wins.
  size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  size_t lo = hi - 1;
  float d = times[hi] - times[lo];
  return {lo, d > 0 ? (t - times[lo]) / d : 0};
}

// An empty channel yields zero, for scale as well, so a caller that wants another default has to
// test empty() first.
glm::vec3 Vec3Keys::sample(KeySpan s) const {
  if (values.empty()) return glm::vec3(0);
  // The index is held within this channel's own values, since a span may have been found on
  // another channel's times.
  if (s.f == 0 || s.i + 1 >= values.size()) return values[std::min(s.i, values.size() - 1)];
  const glm::vec3& a = values[s.i];
  return a + (values[s.i + 1] - a) * s.f;
}

glm::quat QuatKeys::sample(KeySpan s) const {
  if (values.empty()) return glm::quat(1, 0, 0, 0);
  if (s.f == 0 || s.i + 1 >= values.size()) return values[std::min(s.i, values.size() - 1)];
  const glm::quat& a = values[s.i];
  glm::quat b = values[s.i + 1];
  float d = glm::dot(a, b);
  // q and -q are the same rotation; a negative dot product means the blend would take the longer
  // arc, so one end is negated and d is updated to match.
  if (d < 0) b = -b, d = -d;                    // the short way round
  if (d < 0.94f) return glm::slerp(a, b, s.f);  // cos of half of 40 degrees
  // A straight blend of two unit quaternions comes out shorter than 1, so it is normalised to
  // remain a rotation.
  return glm::normalize(a + (b - a) * s.f);
}

// out must have room for components floats. A track without keys leaves it untouched.
void PropertyTrack::sample(float t, bool stepped, float* out) const {
  const size_t n = static_cast<size_t>(components);
  if (times.empty()) return;
  KeySpan s = findSpan(times, t);
  // Values lie flat, key after key: with 3 components, key 2 starts at index 6.
  const float* a = &values[s.i * n];
  // At the last key the fraction is 0, so returning here also keeps b from pointing past the end
  // of the values.
  if (s.f == 0 || stepped) {
    std::copy(a, a + n, out);
    return;
  }
  const float* b = a + n;
  for (size_t c = 0; c < n; ++c) out[c] = a[c] + (b[c] - a[c]) * s.f;
}

float FloatCurve::sample(float t) const {
  if (values.empty()) return 0;
  KeySpan s = findSpan(times, t);
  // Also covers the last key, where values[s.i + 1] would be out of range.
  if (s.f == 0) return values[s.i];
  return values[s.i] + (values[s.i + 1] - values[s.i]) * s.f;
}

// Compares each keyed channel's times exactly with those of the first keyed channel. Channels
// without keys are skipped, so they don't clear the flag, and a clip with no joint keys ends up
// with true. It has to run again if joint key times change afterwards.
void Clip::prepare() {
  const std::vector<float>* first = nullptr;
  sharedKeyTimes = true;
  auto check = [&](const std::vector<float>& t) {
    if (t.empty()) return;
    if (!first)
      first = &t;
    else if (t != *first)
      sharedKeyTimes = false;
  };
  for (auto& j : joints) {
    check(j.position.times);
    check(j.rotation.times);
    check(j.scale.times);
  }
}

// Returns a pointer into curves, valid only while that vector is unchanged, or null when no curve
// drives the parameter.
const FloatCurve* Clip::curve(std::string_view parameter) const {
  for (auto& c : curves)
    if (c.parameter == parameter) return &c;
  return nullptr;
}

Clip parseClip(std::string_view text, const std::string& file) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number past a double
    fail(file, "(file)", std::string("is not valid JSON: ") + e.what());
  }
  if (!j.is_object()) fail(file, "(file)", "must hold an object");
  Clip c;
  c.file = file;
  if (!j.contains("name") || !j["name"].is_string()) fail(file, "name", "must be a text");
  c.name = j["name"].get<std::string>();
  if (!j.contains("length")) fail(file, "length", "is missing");
  // Read before the tracks and events, because their times are checked against it.
  c.length = number(j["length"], file, "length");
  // Playback divides by the length to turn seconds into passes, so zero can't be let through.
  if (c.length <= 0) fail(file, "length", "must be above 0 seconds");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) fail(file, "loop", "must be true or false");
    c.loop = j["loop"].get<bool>();
  }

  if (j.contains("joints")) {
    const json& js = j["joints"];
    if (!js.is_object()) fail(file, "joints", "must map joint names to tracks");
    for (auto& [joint, tj] : js.items()) {
      std::string f = "joints." + joint;
      if (!tj.is_object()) fail(file, f, "must hold position, rotation or scale keys");
      JointTrack t;
      t.joint = joint;
      for (auto& [channel, keys] : tj.items()) {
        std::string cf = f;
        cf.append(".").append(channel);
        // An unknown channel name is an error rather than ignored, so a misspelt one is reported
        // with its full field name, such as joints.Hand_L.rotaton.
        if (channel == "position")
          readVec3(keys, c.length, file, cf, t.position);
        else if (channel == "rotation")
          readQuat(keys, c.length, file, cf, t.rotation);
        else if (channel == "scale")
          readVec3(keys, c.length, file, cf, t.scale);
        else
          fail(file, cf, "is not a joint channel (position, rotation, scale)");
      }
      c.joints.push_back(std::move(t));
    }
  }

  if (j.contains("properties")) {
    const json& ps = j["properties"];
    if (!ps.is_array()) fail(file, "properties", "must be a list");
    for (size_t i = 0; i < ps.size(); ++i) {
      std::string f = "properties[" + std::to_string(i) + "]";
      const json& p = ps[i];
      if (!p.is_object()) fail(file, f, "must be an object");
      PropertyTrack t;
      if (p.contains("path")) {
        if (!p["path"].is_string()) fail(file, f + ".path", "must be a text");
        t.path = p["path"].get<std::string>();
      }
      if (!p.contains("property") || !p["property"].is_string())
        fail(file, f + ".property", "must name a property");
      t.property = p["property"].get<std::string>();
      // The first key is checked here because its size sets the component count: [0.2, 1, 2, 3]
      // gives 3. readKeys then holds the remaining keys to that same count.
      if (!p.contains("keys") || !p["keys"].is_array() || p["keys"].empty() ||
          !p["keys"][0].is_array() || p["keys"][0].size() < 2 || p["keys"][0].size() > 5)
        fail(file, f + ".keys", "must be a list of [time, 1 to 4 numbers]");
      t.components = static_cast<int>(p["keys"][0].size()) - 1;
      readKeys(p["keys"], static_cast<size_t>(t.components), c.length, file, f + ".keys", t.times,
               t.values);
      c.properties.push_back(std::move(t));
    }
  }

  if (j.contains("curves")) {
    const json& cs = j["curves"];
    if (!cs.is_object()) fail(file, "curves", "must map parameter names to keys");
    for (auto& [name, keys] : cs.items()) {
      FloatCurve fc;
      fc.parameter = name;
      readKeys(keys, 1, c.length, file, "curves." + name, fc.times, fc.values);
      c.curves.push_back(std::move(fc));
    }
  }

  if (j.contains("events")) {
    const json& es = j["events"];
    if (!es.is_array()) fail(file, "events", "must be a list");
    for (size_t i = 0; i < es.size(); ++i) {
      std::string f = "events[" + std::to_string(i) + "]";
      const json& e = es[i];
      if (!e.is_object()) fail(file, f, "must be an object");
      ClipEvent ev;
      if (!e.contains("time")) fail(file, f + ".time", "is missing");
      ev.time = number(e["time"], file, f + ".time");
      if (ev.time < 0 || ev.time > c.length + 1e-4f)
        fail(file, f + ".time", "lies outside the clip");
      // Pulls a time admitted by the tolerance back to the end. A clip played once stops at
      // exactly 1 pass, so an event left at 0.80005 in a 0.8 second clip would lie beyond it and
      // not fire.
      ev.time = std::min(ev.time, c.length);
      if (!e.contains("operation") || !e["operation"].is_string() ||
          e["operation"].get<std::string>().empty())
        fail(file, f + ".operation", "must name an operation");
      ev.operation = e["operation"].get<std::string>();
      int args = 0;
      if (e.contains("int")) {
        // A value written as 1.0 is a floating-point number to the parser and is refused here.
        if (!e["int"].is_number_integer()) fail(file, f + ".int", "must be a whole number");
        ev.argument = e["int"].get<int>();
        ++args;
      }
      if (e.contains("float")) {
        ev.argument = number(e["float"], file, f + ".float");
        ++args;
      }
      if (e.contains("string")) {
        if (!e["string"].is_string()) fail(file, f + ".string", "must be a text");
        ev.argument = e["string"].get<std::string>();
        ++args;
      }
      // Each kind found overwrites ev.argument, so the count is what catches an event that gives
      // two. With none, the argument keeps its default.
      if (args > 1) fail(file, f, "takes at most one argument (int, float or string)");
      c.events.push_back(std::move(ev));
    }
    // The stable sort keeps events of equal time in file order, which is the order forward play
    // fires them in.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  c.prepare();
  return c;
}

// call_once makes repeated and concurrent calls harmless, so each ClipPlayer constructor can call
// this.
void registerAnimationLoaders() {
  static std::once_flag once;
  std::call_once(once, [] {
    Resources::registerLoader<Clip>([](Resources& r, const std::string& path) {
      auto text = r.text(path);
      // A missing clip is logged and gives a null pointer, whereas a malformed one throws from
      // parseClip; callers have to handle both.
      if (!text) {
        log::error("animation clip \"{}\" is missing", path);
        return std::shared_ptr<Clip>();
      }
      return std::make_shared<Clip>(parseClip(text->text, text->path));
    });
    Resources::registerLoader<AnimatorController>([](Resources& r, const std::string& path) {
      auto text = r.text(path);
      if (!text) {
        log::error("animator controller \"{}\" is missing", path);
        return std::shared_ptr<AnimatorController>();
      }
      // Its clips are the bulk of the work: they parse on the resource workers meanwhile.
      auto names = json::parse(text->text, nullptr, false);
      // This parse runs without exceptions: bad JSON merely skips the prefetch, and the text still
      // goes to parseController below.
      if (!names.is_discarded()) {
        // A std::function rather than auto, because the lambda calls itself. It finds string
        // fields called "clip" at any depth, without knowing the controller's layout.
        std::function<void(const json&)> each = [&](const json& v) {
          if (v.is_object()) {
            if (auto c = v.find("clip"); c != v.end() && c->is_string())
              r.prefetch<Clip>("Clips/" + c->get<std::string>());
            for (auto& [key, inner] : v.items()) each(inner);
          } else if (v.is_array()) {
            for (auto& inner : v) each(inner);
          }
        };
        each(names);
      }
      // Uses the same "Clips/" names as the prefetch; if the two differed, the prefetched clips
      // would not be the ones asked for.
      auto c = parseController(text->text, text->path, [&r](const std::string& clip) {
        return r.get<Clip>("Clips/" + clip);
      });
      // Drops the part up to the first slash, so "animators/Boxer" becomes "Boxer". Without a
      // slash, find gives npos, npos + 1 wraps to 0, and the whole path is kept.
      c->name = path.substr(path.find('/') + 1);
      return c;
    });
  });
}

}  // namespace eng
