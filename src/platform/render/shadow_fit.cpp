#include "platform/render/shadow_fit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

ShadowCamera fitShadowCamera(const CameraDesc& cam, float aspect, glm::vec3 lightDir,
                             float distance, int mapSize, float reach) {
  float n = std::max(cam.nearPlane, 0.0f);
  float f = std::max(std::min(cam.farPlane, distance), n + 0.01f);
  // Smallest sphere about the view axis around the slice n..f: its centre sits at depth zc
  // where the near and far corners are equally far, k being the squared corner slope.
  float zc, radius;
  if (cam.orthographic) {
    float h = cam.orthoSize, w = cam.orthoSize * aspect;
    zc = (n + f) * 0.5f;
    radius = std::sqrt(w * w + h * h + (f - zc) * (f - zc));
  } else {
    float ty = std::tan(glm::radians(cam.fieldOfView) * 0.5f), tx = ty * aspect;
    float k = tx * tx + ty * ty;
    zc = std::min(f, (k + 1) * (f + n) * 0.5f);
    radius = std::sqrt(k * f * f + (f - zc) * (f - zc));
  }
  radius = std::ceil(radius * 16.0f) / 16.0f;  // steady size against rounding
  glm::mat4 camToWorld = glm::inverse(cam.view);
  glm::vec3 center = glm::vec3(camToWorld * glm::vec4(0, 0, zc, 1));

  glm::vec3 dir = glm::length(lightDir) > 1e-6f ? glm::normalize(lightDir) : glm::vec3(0, -1, 0);
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 lightView = glm::lookAtLH(glm::vec3(0), dir, up);
  glm::vec3 c = glm::vec3(lightView * glm::vec4(center, 1));
  float texel = 2 * radius / float(std::max(mapSize, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  glm::mat4 proj = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                   c.z - radius - reach, c.z + radius);
  return {proj * lightView, texel};
}

}  // namespace eng
