// Turns an authored pose into the fighter's joint transforms: forward kinematics for the hips,
// spine and head, two-bone IK with a pole for each arm (shoulder, elbow, wrist) and each leg
// (hip, knee, ankle), foot roll about the ball of the foot. Works on the joint table of the
// baked model (art/fighter/skeleton.h), whose rest rotations are all the identity.
#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "pose.h"
#include "skeleton.h"

namespace motion {

constexpr size_t kJointCount = fighterart::kJoints.size();

struct JointXf {
  glm::vec3 position{0};  // local, relative to the parent
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

struct Solved {
  std::array<JointXf, kJointCount> local;
  std::array<glm::mat4, kJointCount> model;  // model-space joint matrices
  glm::vec3 at(int joint) const { return glm::vec3(model[joint][3]); }
  glm::quat rotationOf(int joint) const;
};

// Rest position of a joint in model space.
glm::vec3 restPosition(int joint);
// Degrees (yaw, pitch, roll) to a rotation: yaw about y, then pitch about x, then roll about z.
glm::quat euler(glm::vec3 yawPitchRoll);

Solved solve(const Pose& pose);

// Points of the body the hit zones sit on, as the rig places them (model space).
glm::vec3 headCentre(const Solved& s);  // middle of the skull
glm::vec3 bodyCentre(const Solved& s);  // middle of the chest and belly

// How far a limb is asked to stretch: distance from its root (shoulder, hip) to its target
// (knuckles, ankle) over its length; above 1 it cannot reach. limb: 0, 1 arms, 2, 3 legs.
float stretch(const Pose& pose, int limb);
// The smallest step-in s in [0, maxS] at which `limb` of make(s) stretches no more than k.
float stepInToReach(const std::function<Pose(float)>& make, int limb, float k, float maxS = 0.8f);

// Where to put the ball of the foot so the ankle lands on `ankle` with the foot turned by
// yaw and lift (side 0 left, 1 right).
glm::vec3 ballForAnkle(glm::vec3 ankle, float yaw, float lift, int side);

// Lengths of the limbs from shoulder to knuckles and hip to ankle, for reach checks.
float armReach();
float legReach();

}  // namespace motion
