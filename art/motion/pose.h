// A key pose of the fighter as the animator authors it: where the hips go, how the torso and
// head turn, and where the fists and the balls of the feet should be (model space, metres;
// y up, the fighter faces +z, its left hand on -x). The rig turns it into joint rotations.
#pragma once
#include <glm/glm.hpp>

namespace motion {

// Angles are degrees: yaw turns +z toward +x (the fighter's right), pitch tips the top toward
// +z (forward), roll tips it toward -x (the fighter's left).
struct ArmPose {
  glm::vec3 fist{0};  // knuckles
  glm::vec3 pole{0};  // direction the elbow points to
  float roll = 0;     // glove turn about the forearm, degrees (0: palm in, 90: palm down)
  float reach = 0;    // 0..1: how far the collarbone follows the fist
};

struct LegPose {
  glm::vec3 ball{0};        // ball of the foot (the toe joint)
  float yaw = 0;            // foot direction
  float lift = 0;           // heel raised about the ball (degrees); a pointed foot in the air too
  float toe = 0;            // toe bend, degrees (negative curls the toes up)
  glm::vec3 pole{0, 0, 1};  // direction the knee points to
};

struct Pose {
  glm::vec3 hips{0};     // offset of the hips from rest
  glm::vec3 hipsRot{0};  // yaw, pitch, roll in model space
  glm::vec3 chest{0};    // yaw, pitch, roll of the upper body relative to the hips
  glm::vec3 head{0};     // yaw, pitch, roll of the head in model space
  ArmPose arm[2];        // 0 left, 1 right
  LegPose leg[2];
  float jaw = 0;   // degrees open
  float eyes = 1;  // 1 open, 0 shut
};

Pose lerp(const Pose& a, const Pose& b, float t);
// The same pose reflected through x = 0, left and right swapped.
Pose mirrored(const Pose& p);

// Easing of the segment that ends at a key.
enum class Ease { Linear, In, Out, InOut, Snap /* fast start, long settle */, Hold };
float ease(Ease e, float t);

}  // namespace motion
