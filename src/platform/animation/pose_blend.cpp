/*
 * Builds a layer's pose in two stages: clips are added into weighted sums per joint, and the
 * finished sums are then laid over an existing pose. For each layer the accumulator is reset to
 * the joint count, accumulateClip runs once per clip with a binding from bindClip, and applyLayer
 * follows. The accumulator holds plain sums until applyLayer divides or normalises them, so it is
 * not a usable pose before that.
 */
#include "platform/animation/pose_blend.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Reflection through the model's x = 0 plane.
glm::vec3 mirrored(glm::vec3 p) { return {-p.x, p.y, p.z}; }
// The reflection keeps w and x and negates y and z, so a turn about the x axis is unchanged while
// turns about y and z reverse.
glm::quat mirrored(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }

inline glm::quat normalized(const glm::quat& q) {
  float len2 = glm::dot(q, q);
  return len2 > 0 ? q * (1.0f / std::sqrt(len2)) : glm::quat(1, 0, 0, 0);
}

// Normalised lerp on the near hemisphere: cheap and smooth enough between nearby poses.
inline glm::quat nlerp(const glm::quat& a, glm::quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return normalized(a + (b - a) * t);
}
inline glm::vec3 mixVec(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// A rotation key pair sampled without the final normalisation: the accumulator normalises
// the weighted sum once. Far-apart keys take the exact slerp (see QuatKeys).
inline glm::quat rotationAt(const QuatKeys& k, KeySpan s) {
  // The track needs at least one key. At or past the last key there is no partner to blend with,
  // so that key is returned alone.
  const size_t n = k.values.size();
  if (s.f == 0 || s.i + 1 >= n) return k.values[std::min(s.i, n - 1)];
  const glm::quat& a = k.values[s.i];
  glm::quat b = k.values[s.i + 1];
  float d = glm::dot(a, b);
  if (d < 0) b = -b, d = -d;
  // A dot of 0.94 is a turn of about 40 degrees between the keys; beyond that the straight blend
  // would drift visibly from an even turning speed.
  if (d < 0.94f) return glm::slerp(a, b, s.f);
  return a + (b - a) * s.f;
}

bool replaceOnce(std::string& s, const std::string& from, const std::string& to) {
  auto at = s.find(from);
  if (at == std::string::npos) return false;
  s.replace(at, from.size(), to);
  return true;
}

}  // namespace

void PoseAccumulator::reset(size_t joints) {
  // Rotation starts as the zero quaternion, not identity, because identity would count as an extra
  // sample in the sum.
  pose.assign(joints, JointPose{glm::vec3(0), glm::quat(0, 0, 0, 0), glm::vec3(0)});
  weight.assign(joints, glm::vec3(0));
}

std::string mirrorJointName(const std::string& name) {
  static const std::pair<const char*, const char*> kPairs[] = {
      {"Left", "Right"}, {"left", "right"}, {"_L", "_R"}, {".L", ".R"}, {"_l", "_r"}, {".l", ".r"}};
  for (auto [a, b] : kPairs) {
    std::string s = name;
    // A failed replaceOnce leaves s untouched, so the reverse direction can be tried on it. The
    // first pair that matches ends the search.
    if (replaceOnce(s, a, b) || replaceOnce(s, b, a)) return s;
  }
  return name;
}

std::vector<int> bindClip(const Clip& clip, const Skeleton& skeleton, bool mirror) {
  std::vector<int> out;
  out.reserve(clip.joints.size());
  for (auto& t : clip.joints) {
    int j = skeleton.find(mirror ? mirrorJointName(t.joint) : t.joint);
    // Unmatched tracks keep their -1 entry, so the result stays index for index with clip.joints.
    out.push_back(j);
  }
  return out;
}

// The binding must be made with the same mirror flag: it picks the twin joint, while this function
// reflects the values.
void accumulateClip(const Clip& clip, const std::vector<int>& binding, float seconds, float weight,
                    bool mirror, bool additive, const float* mask, PoseAccumulator& acc) {
  if (weight <= 0) return;
  const size_t tracks = std::min(binding.size(), clip.joints.size());
  // Baked clips key every channel at the same times: find the keys once.
  KeySpan shared;
  if (clip.sharedKeyTimes)
    for (auto& t : clip.joints) {
      const auto& times = !t.rotation.empty()   ? t.rotation.times
                          : !t.position.empty() ? t.position.times
                                                : t.scale.times;
      if (!times.empty()) {
        shared = findSpan(times, seconds);
        break;
      }
    }
  auto spanOf = [&](const std::vector<float>& times) {
    return clip.sharedKeyTimes ? shared : findSpan(times, seconds);
  };
  for (size_t i = 0; i < tracks; ++i) {
    const int j = binding[i];
    if (j < 0 || (mask && mask[j] <= 0)) continue;
    const JointTrack& t = clip.joints[i];
    JointPose& p = acc.pose[j];
    glm::vec3& w = acc.weight[j];
    // Weighted sums; applyLayer divides them by the weights.
    if (!t.position.empty()) {
      glm::vec3 v = t.position.sample(spanOf(t.position.times));
      if (additive) v -= t.position.values.front();
      if (mirror) v = mirrored(v);
      p.position += v * weight;
      w.x += weight;
    }
    if (!t.rotation.empty()) {
      glm::quat q = rotationAt(t.rotation, spanOf(t.rotation.times));
      // The change since the first key, expressed in that key's own frame; applyLayer multiplies
      // it on the right to match.
      if (additive) q = glm::inverse(t.rotation.values.front()) * q;
      if (mirror) q = mirrored(q);
      if (glm::dot(p.rotation, q) < 0) q = -q;  // sum on one hemisphere
      p.rotation = p.rotation + q * weight;
      w.y += weight;
    }
    if (!t.scale.empty()) {
      glm::vec3 v = t.scale.sample(spanOf(t.scale.times));
      // Additive scale is a ratio: a first key of 2 and a sample of 3 give 1.5. The floor avoids
      // division by zero.
      if (additive) v /= glm::max(t.scale.values.front(), glm::vec3(1e-6f));
      p.scale += v * weight;
      w.z += weight;
    }
  }
}

void applyLayer(std::vector<JointPose>& pose, const PoseAccumulator& acc, float layerWeight,
                const float* mask, bool additive) {
  const size_t n = std::min(pose.size(), acc.pose.size());
  for (size_t j = 0; j < n; ++j) {
    const glm::vec3& w = acc.weight[j];
    if (w.x <= 0 && w.y <= 0 && w.z <= 0) continue;
    const float k = layerWeight * (mask ? mask[j] : 1.0f);
    if (k <= 0) continue;
    const JointPose& a = acc.pose[j];
    JointPose& p = pose[j];
    // A joint that the layer's clips gave less than full weight (a fade from a state that
    // leaves it alone) shows the pose below by the rest.
    const glm::vec3 f = glm::min(w, glm::vec3(1)) * k;
    if (f.x > 0) {
      glm::vec3 v = a.position / w.x;
      p.position = additive ? p.position + v * f.x : mixVec(p.position, v, f.x);
    }
    if (f.y > 0) {
      // Normalising replaces the division by w.y, since scaling a quaternion does not change its
      // rotation.
      glm::quat q = normalized(a.rotation);
      if (additive)
        p.rotation = normalized(p.rotation * (f.y >= 1 ? q : nlerp(glm::quat(1, 0, 0, 0), q, f.y)));
      else
        p.rotation = f.y >= 1 ? q : nlerp(p.rotation, q, f.y);
    }
    if (f.z > 0) {
      glm::vec3 v = a.scale / w.z;
      // The additive ratio fades from 1, not 0: a ratio of 1.5 at f.z 0.5 multiplies the scale by
      // 1.25.
      p.scale = additive ? p.scale * mixVec(glm::vec3(1), v, f.z) : mixVec(p.scale, v, f.z);
    }
  }
}

}  // namespace eng
