// The shadow camera holds the whole shadowed part of the view, whichever way the camera and
// the light look, and keeps its size while the camera turns, so shadow edges do not swim.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/shadow_fit.h"

namespace {

TEST(RenderShadowFit, CoversTheViewUpToTheShadowDistance) {
  const struct {
    glm::vec3 eye, target, light;
    float fov, distance;
    bool ortho;
  } cases[] = {
      {{0, 2, -5}, {0, 1, 0}, {0.3f, -1, 0.4f}, 60, 15, false},
      {{3, 8, 1}, {0, 0, 0}, {0, -1, 0}, 40, 10, false},  // light straight down
      {{-4, 1, 4}, {2, 1, -3}, {-1, -0.2f, 0}, 90, 25, false},
      {{0, 5, 0.01f}, {0, 0, 0}, {0.5f, -1, 0}, 60, 8, true},
  };
  for (auto c : cases) {
    eng::CameraDesc cam;
    cam.position = c.eye;
    cam.view = glm::lookAtLH(c.eye, c.target, glm::vec3(0, 1, 0));
    cam.fieldOfView = c.fov;
    cam.orthographic = c.ortho;
    cam.orthoSize = 3;
    float aspect = 16.f / 9;
    eng::ShadowCamera s = eng::fitShadowCamera(cam, aspect, c.light, c.distance, 2048);
    glm::mat4 camToWorld = glm::inverse(cam.view);
    float far = std::min(cam.farPlane, c.distance);
    for (float z : {cam.nearPlane, far})
      for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f}) {
          float h = c.ortho ? cam.orthoSize : z * std::tan(glm::radians(c.fov) / 2);
          glm::vec3 corner = glm::vec3(camToWorld * glm::vec4(x * h * aspect, y * h, z, 1));
          glm::vec4 p = s.viewProj * glm::vec4(corner, 1);
          EXPECT_LE(glm::abs(p.x / p.w), 1.0f) << glm::length(corner);
          EXPECT_LE(glm::abs(p.y / p.w), 1.0f);
          EXPECT_LE(glm::abs(p.z / p.w), 1.0f);
        }
    // A caster between the view and the light, out of the view, still lands in the map.
    glm::vec3 mid = glm::vec3(camToWorld * glm::vec4(0, 0, far * 0.5f, 1));
    glm::vec4 caster = s.viewProj * glm::vec4(mid - glm::normalize(c.light) * 20.f, 1);
    EXPECT_LE(glm::abs(caster.z / caster.w), 1.0f);
  }
}

TEST(RenderShadowFit, TurningTheCameraKeepsTheTexelSize) {
  eng::CameraDesc cam;
  float first = 0;
  for (float yaw = 0; yaw < 360; yaw += 37) {
    glm::vec3 dir(std::sin(glm::radians(yaw)), -0.2f, std::cos(glm::radians(yaw)));
    cam.view = glm::lookAtLH(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3) + dir, glm::vec3(0, 1, 0));
    float texel = eng::fitShadowCamera(cam, 1.5f, {0.3f, -1, 0.2f}, 15, 2048).texelSize;
    if (yaw == 0) first = texel;
    EXPECT_FLOAT_EQ(texel, first);
  }
}

}  // namespace
