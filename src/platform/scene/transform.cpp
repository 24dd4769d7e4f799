/*
 * Converts between poses, matrices and yaw-pitch-roll angles, and eases values toward a target.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::mat4 Pose::matrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
  // Scale acts on a point first, then rotation, then translation.
  return glm::scale(m, scale);
}

glm::quat fromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Rounding can push the sine of the pitch just past 1, where asin gives NaN, hence the clamp.
// Negative results are moved up a turn: -90 becomes 270.
glm::vec3 toEuler(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; column 2 is the rotated forward axis.
  float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  float yaw = std::atan2(m[2][0], m[2][2]);
  float roll = std::atan2(m[0][1], m[1][1]);
  glm::vec3 d = glm::degrees(glm::vec3(pitch, yaw, roll));
  for (int i = 0; i < 3; ++i)
    if (d[i] < 0) d[i] += 360;
  return d;
}

float yawOf(glm::vec3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

glm::quat yawRotation(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the caller passes zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Going from 0 to 10, an out of 10.2 is past the target, so it becomes 10 and the velocity 0.
  // Coming from above, the test catches an out at or below the target.
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

glm::vec3 smoothDamp(glm::vec3 c, glm::vec3 t, glm::vec3& v, float st, float dt) {
  return {smoothDamp(c.x, t.x, v.x, st, dt), smoothDamp(c.y, t.y, v.y, st, dt),
          smoothDamp(c.z, t.z, v.z, st, dt)};
}

}  // namespace eng
