#include "rig.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace motion {

using fighterart::joint;
using fighterart::kJoints;
using glm::quat;
using glm::vec3;

namespace {

const int kRoot = joint("Root"), kHips = joint("Hips"), kSpine = joint("Spine"),
          kChest = joint("Chest"), kUpperChest = joint("UpperChest"), kNeck = joint("Neck"),
          kHead = joint("Head"), kJaw = joint("Jaw");
struct ArmJoints {
  int clavicle, upper, fore, hand, fist;
};
struct LegJoints {
  int thigh, shin, foot, toe;
};
const ArmJoints kArm[2] = {{joint("LeftShoulder"), joint("LeftUpperArm"), joint("LeftForearm"),
                            joint("LeftHand"), joint("LeftFist")},
                           {joint("RightShoulder"), joint("RightUpperArm"), joint("RightForearm"),
                            joint("RightHand"), joint("RightFist")}};
const LegJoints kLeg[2] = {
    {joint("LeftThigh"), joint("LeftShin"), joint("LeftFoot"), joint("LeftToe")},
    {joint("RightThigh"), joint("RightShin"), joint("RightFoot"), joint("RightToe")}};
const int kEyes[2] = {joint("LeftEye"), joint("RightEye")};

quat fromTo(vec3 a, vec3 b) { return glm::rotation(glm::normalize(a), glm::normalize(b)); }

// Rotation that takes the frame (dir0, normal0) onto (dir1, normal1).
quat frameTo(vec3 d0, vec3 n0, vec3 d1, vec3 n1) {
  auto basis = [](vec3 d, vec3 n) {
    d = glm::normalize(d);
    n = glm::normalize(n - d * glm::dot(n, d));
    return glm::mat3(d, n, glm::cross(d, n));
  };
  return glm::quat_cast(basis(d1, n1) * glm::transpose(basis(d0, n0)));
}

// Elbow or knee for a chain root -> mid -> end of lengths a, b reaching for `target`, bent
// toward `pole`. Clamps the reach just short of straight so the bend plane stays defined.
vec3 twoBone(vec3 root, vec3 target, vec3 pole, float a, float b, vec3* end) {
  vec3 d = target - root;
  float len = glm::length(d);
  vec3 dir = len > 1e-6f ? d / len : vec3(0, -1, 0);
  float reach = std::clamp(len, std::abs(a - b) + 1e-3f, (a + b) * 0.9995f);
  *end = root + dir * reach;
  float cosA = std::clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1.0f, 1.0f);
  vec3 side = pole - dir * glm::dot(pole, dir);
  if (glm::length(side) < 1e-5f) side = glm::abs(dir.y) < 0.9f ? vec3(0, -1, 0) : vec3(0, 0, 1);
  side = glm::normalize(side);
  return root + a * (cosA * dir + std::sqrt(1 - cosA * cosA) * side);
}

// Hinge axis of a bent chain: normal of its bend plane, oriented so that the bend points
// along cross(bone, hinge). Falls back on the pole when the chain is straight.
vec3 hinge(vec3 root, vec3 mid, vec3 end, vec3 pole) {
  vec3 d = glm::normalize(end - root);
  vec3 side = (mid - root) - d * glm::dot(mid - root, d);
  if (glm::length(side) < 1e-6f) side = pole - d * glm::dot(pole, d);
  return glm::normalize(glm::cross(glm::normalize(side), mid - root));
}

}  // namespace

vec3 restPosition(int j) { return {kJoints[j].x, kJoints[j].y, kJoints[j].z}; }

quat euler(vec3 ypr) {
  ypr = glm::radians(ypr);
  return glm::angleAxis(ypr.x, vec3(0, 1, 0)) * glm::angleAxis(ypr.y, vec3(1, 0, 0)) *
         glm::angleAxis(ypr.z, vec3(0, 0, 1));
}

quat Solved::rotationOf(int j) const {
  glm::mat3 m(model[j]);
  return glm::normalize(
      glm::quat_cast(glm::mat3(glm::normalize(m[0]), glm::normalize(m[1]), glm::normalize(m[2]))));
}

float armReach() {
  const auto& a = kArm[0];
  return glm::length(restPosition(a.fore) - restPosition(a.upper)) +
         glm::length(restPosition(a.hand) - restPosition(a.fore)) +
         glm::length(restPosition(a.fist) - restPosition(a.hand));
}
float legReach() {
  const auto& l = kLeg[0];
  return glm::length(restPosition(l.shin) - restPosition(l.thigh)) +
         glm::length(restPosition(l.foot) - restPosition(l.shin));
}

Solved solve(const Pose& p) {
  Solved s;
  std::array<quat, kJointCount> modelRot;
  modelRot.fill(quat(1, 0, 0, 0));
  for (size_t j = 0; j < kJointCount; ++j) {
    int parent = kJoints[j].parent;
    s.local[j].position = parent < 0 ? restPosition(static_cast<int>(j))
                                     : restPosition(static_cast<int>(j)) - restPosition(parent);
  }
  // Model-space rotation wanted for each joint; the locals follow from the parents.
  auto setModel = [&](int j, quat q) { modelRot[j] = glm::normalize(q); };
  auto finish = [&](int j) {
    int parent = kJoints[j].parent;
    s.local[j].rotation =
        parent < 0 ? modelRot[j] : glm::normalize(glm::inverse(modelRot[parent]) * modelRot[j]);
  };
  auto place = [&](int j) {
    int parent = kJoints[j].parent;
    glm::mat4 local = glm::translate(glm::mat4(1), s.local[j].position) *
                      glm::mat4_cast(s.local[j].rotation) *
                      glm::scale(glm::mat4(1), s.local[j].scale);
    s.model[j] = parent < 0 ? local : s.model[parent] * local;
  };

  s.local[kHips].position += p.hips;
  quat hips = euler(p.hipsRot);
  setModel(kRoot, quat(1, 0, 0, 0));
  setModel(kHips, hips);
  // The upper body turn spreads over the three spine joints, most of it high up.
  const float share[3] = {0.3f, 0.35f, 0.35f};
  quat acc = hips;
  const int spine[3] = {kSpine, kChest, kUpperChest};
  for (int i = 0; i < 3; ++i) {
    acc = acc * euler(p.chest * share[i]);
    setModel(spine[i], acc);
  }
  // The head holds its model-space aim; the neck takes 40 % of the turn from the chest.
  quat headWant = euler(p.head);
  quat rel = glm::inverse(acc) * headWant;
  setModel(kNeck, acc * glm::slerp(quat(1, 0, 0, 0), rel, 0.4f));
  setModel(kHead, headWant);
  setModel(kJaw, headWant * glm::angleAxis(glm::radians(p.jaw), vec3(1, 0, 0)));
  for (int j : {kRoot, kHips, kSpine, kChest, kUpperChest, kNeck, kHead, kJaw}) {
    finish(j);
    place(j);
  }
  for (int e : kEyes) {
    setModel(e, headWant);
    finish(e);
    s.local[e].scale = vec3(1, std::clamp(p.eyes, 0.08f, 1.0f), 1);
    place(e);
  }
  const int headTop = joint("HeadTop");
  setModel(headTop, headWant);
  finish(headTop);
  place(headTop);

  // Arms.
  for (int side = 0; side < 2; ++side) {
    const ArmJoints& J = kArm[side];
    const ArmPose& A = p.arm[side];
    // Collarbone: turns toward the fist by `reach`, at most about 25 degrees.
    vec3 clav0 = restPosition(J.upper) - restPosition(J.clavicle);
    glm::mat4 chestM = s.model[kUpperChest];
    vec3 clavRoot =
        vec3(chestM * glm::vec4(restPosition(J.clavicle) - restPosition(kUpperChest), 1));
    vec3 clavWorld = glm::normalize(glm::mat3(chestM) * clav0);
    vec3 toFist = A.fist - clavRoot;
    quat clav = modelRot[kUpperChest];
    if (A.reach > 0 && glm::length(toFist) > 1e-4f) {
      vec3 wantDir = glm::normalize(glm::mix(clavWorld, glm::normalize(toFist), 0.35f * A.reach));
      clav = fromTo(clavWorld, wantDir) * clav;
    }
    setModel(J.clavicle, clav);
    finish(J.clavicle);
    place(J.clavicle);

    vec3 S = s.at(J.clavicle) +
             glm::mat3(s.model[J.clavicle]) * (restPosition(J.upper) - restPosition(J.clavicle));
    // The forearm, hand and knuckles solve as one bone (the wrist kept straight), so the
    // knuckles land on the target; the glove's turn twists the forearm about that bone.
    const vec3 up0 = restPosition(J.fore) - restPosition(J.upper);
    const vec3 fk0 = restPosition(J.fist) - restPosition(J.fore);
    const float a = glm::length(up0), b = glm::length(fk0);
    const vec3 n0 =
        hinge(restPosition(J.upper), restPosition(J.fore), restPosition(J.fist), {0, -1, 0});
    vec3 K;
    vec3 E = twoBone(S, A.fist, A.pole, a, b, &K);
    vec3 n1 = hinge(S, E, K, A.pole);
    quat upper = frameTo(up0, n0, E - S, n1);
    float sgn = side == 0 ? 1.0f : -1.0f;
    quat fore = glm::angleAxis(glm::radians(A.roll * sgn), glm::normalize(K - E)) *
                frameTo(fk0, n0, K - E, n1);
    quat hand = fore;
    setModel(J.upper, upper);
    setModel(J.fore, fore);
    setModel(J.hand, hand);
    setModel(J.fist, hand);
    for (int j : {J.upper, J.fore, J.hand, J.fist}) {
      finish(j);
      place(j);
    }
  }

  // Legs.
  for (int side = 0; side < 2; ++side) {
    const LegJoints& J = kLeg[side];
    const LegPose& L = p.leg[side];
    // Foot roll about the ball: the ankle sits where the turned foot puts it.
    quat foot = euler({L.yaw, L.lift, 0});
    vec3 ankle = L.ball + foot * (restPosition(J.foot) - restPosition(J.toe));
    vec3 S = vec3(s.model[kHips] * glm::vec4(restPosition(J.thigh) - restPosition(kHips), 1));
    const vec3 th0 = restPosition(J.shin) - restPosition(J.thigh);
    const vec3 sh0 = restPosition(J.foot) - restPosition(J.shin);
    const float a = glm::length(th0), b = glm::length(sh0);
    vec3 H;
    vec3 K = twoBone(S, ankle, L.pole, a, b, &H);
    // Rest legs are all but straight: their hinge is the x axis, the knee bending to +z.
    const vec3 n0(1, 0, 0);
    vec3 n1 = hinge(S, K, H, L.pole);
    quat thigh = frameTo(th0, n0, K - S, n1);
    quat shin = frameTo(sh0, n0, H - K, n1);
    setModel(J.thigh, thigh);
    setModel(J.shin, shin);
    setModel(J.foot, foot);
    setModel(J.toe, foot * euler({0, L.toe, 0}));
    for (int j : {J.thigh, J.shin, J.foot, J.toe}) {
      finish(j);
      place(j);
    }
  }
  for (const char* end : {"LeftToeEnd", "RightToeEnd"}) {
    int j = joint(end);
    setModel(j, modelRot[kJoints[j].parent]);
    finish(j);
    place(j);
  }
  return s;
}

float stretch(const Pose& pose, int limb) {
  Solved s = solve(pose);
  if (limb < 2) {
    const ArmJoints& J = kArm[limb];
    return glm::length(pose.arm[limb].fist - s.at(J.upper)) / armReach();
  }
  const LegJoints& J = kLeg[limb - 2];
  const LegPose& L = pose.leg[limb - 2];
  vec3 ankle = L.ball + euler({L.yaw, L.lift, 0}) * (restPosition(J.foot) - restPosition(J.toe));
  return glm::length(ankle - s.at(J.thigh)) / legReach();
}

vec3 ballForAnkle(vec3 ankle, float yaw, float lift, int side) {
  const LegJoints& J = kLeg[side];
  return ankle - euler({yaw, lift, 0}) * (restPosition(J.foot) - restPosition(J.toe));
}

float stepInToReach(const std::function<Pose(float)>& make, int limb, float k, float maxS) {
  if (stretch(make(0), limb) <= k) return 0;
  float lo = 0, hi = maxS;
  for (int i = 0; i < 24; ++i) {
    float mid = 0.5f * (lo + hi);
    (stretch(make(mid), limb) <= k ? hi : lo) = mid;
  }
  return hi;
}

vec3 headCentre(const Solved& s) { return vec3(s.model[kHead] * glm::vec4(0, 0.10f, 0.03f, 1)); }
vec3 bodyCentre(const Solved& s) { return vec3(s.model[kSpine] * glm::vec4(0, 0.12f, 0.02f, 1)); }

}  // namespace motion
