// Position, rotation and scale of an object relative to its parent.
// Space: y up; yaw 0 faces +z, yaw 90 degrees faces +x (left-handed, as the scenes are laid out).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

struct Pose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  glm::mat4 matrix() const;
};

// Euler angles in degrees, applied yaw (y), then pitch (x), then roll (z), like the scene files.
glm::quat fromEuler(glm::vec3 degrees);
glm::vec3 toEuler(const glm::quat& q);
// Yaw in degrees of a direction on the ground plane (0 for +z, 90 for +x).
float yawOf(glm::vec3 direction);
glm::quat yawRotation(float degrees);

// Critically damped approach toward a target, in the manner of a spring; velocity is kept
// by the caller between frames. smoothTime in seconds, dt the frame time.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float dt);

}  // namespace eng
