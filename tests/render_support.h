// Shared set-up of the renderer tests: one offscreen renderer for the whole run (no display or
// GPU needed), small meshes built in code, a camera aimed at a point, and pixel reading.
#pragma once
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/string_cast.hpp>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"

namespace rendertest {

inline eng::Renderer& renderer() {
  static std::unique_ptr<eng::Renderer> r = [] {
    std::string error;
    auto made = eng::Renderer::createOffscreen(160, 120, &error);
    if (!made) ADD_FAILURE() << "no offscreen renderer: " << error;
    return made;
  }();
  if (!r) throw std::runtime_error("no offscreen renderer");
  return *r;
}

// A box around the origin: 24 vertices so each face keeps its own normal. Faces follow our
// winding (the plain cross product of the corners points out of the box).
inline std::shared_ptr<eng::MeshData> box(glm::vec3 half) {
  auto m = std::make_shared<eng::MeshData>();
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      glm::vec3 n = axes[a] * sign;
      glm::vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      if (glm::dot(glm::cross(u, v), n) < 0) std::swap(u, v);
      auto base = uint32_t(m->positions.size());
      const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (glm::vec2 c : corners) {
        m->positions.push_back((n + u * c.x + v * c.y) * half);
        m->normals.push_back(n);
        m->uvs.push_back(c * 0.5f + 0.5f);
      }
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
  m->submeshes.push_back({0, uint32_t(m->indices.size()), 0});
  m->boundsMin = -half;
  m->boundsMax = half;
  return m;
}

// A sphere of `rings` x `segments` quads with normals and uvs (u round the y axis).
inline std::shared_ptr<eng::MeshData> sphere(float radius, int rings = 24, int segments = 48) {
  auto m = std::make_shared<eng::MeshData>();
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      float v = float(r) / rings, u = float(s) / segments;
      float theta = v * 3.14159265f, phi = u * 6.2831853f;
      glm::vec3 n(std::sin(theta) * std::sin(phi), std::cos(theta),
                  std::sin(theta) * std::cos(phi));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.emplace_back(u, v);
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = uint32_t(r * (segments + 1) + s), b = a + uint32_t(segments + 1);
      for (uint32_t i : {a, b + 1, a + 1, a, b, b + 1}) m->indices.push_back(i);
    }
  m->submeshes.push_back({0, uint32_t(m->indices.size()), 0});
  m->boundsMin = glm::vec3(-radius);
  m->boundsMax = glm::vec3(radius);
  return m;
}

inline eng::CameraDesc camera(glm::vec3 eye, glm::vec3 target, float fov = 40,
                              glm::vec3 up = {0, 1, 0}) {
  eng::CameraDesc c;
  c.position = eye;
  c.view = glm::lookAtLH(eye, target, up);
  c.fieldOfView = fov;
  c.background = {0.1f, 0.2f, 0.3f, 1};
  return c;
}

// Screen pixel (rows from the top) of a world point for a camera on the 160x120 test frame.
inline glm::ivec2 screenOf(const eng::CameraDesc& cam, glm::vec3 p) {
  glm::mat4 vp =
      glm::perspectiveLH_NO(glm::radians(cam.fieldOfView), 160.f / 120, 0.05f, 200.f) * cam.view;
  glm::vec4 c = vp * glm::vec4(p, 1);
  glm::vec2 n = glm::vec2(c) / c.w;
  return {int((n.x * 0.5f + 0.5f) * 160), int((0.5f - n.y * 0.5f) * 120)};
}

// A frame of the test size with a white key light from above and in front.
inline eng::FrameDesc frame(glm::ivec2 size = {160, 120}) {
  eng::FrameDesc f;
  f.size = size;
  eng::LightDesc key;
  key.direction = glm::normalize(glm::vec3(0.3f, -1.0f, 0.6f));
  key.shadows = true;
  f.lights.push_back(key);
  return f;
}

inline eng::DrawItem item(const eng::MeshData& mesh, const eng::MaterialDesc& material,
                          glm::mat4 model = glm::mat4(1)) {
  eng::DrawItem d;
  d.mesh = &mesh;
  d.material = &material;
  d.model = model;
  return d;
}

inline eng::MaterialDesc colored(glm::vec4 c, std::string shader = "lit") {
  eng::MaterialDesc m;
  m.shader = std::move(shader);
  m.colors["_Color"] = c;
  return m;
}

// Pixel at x, y (rows from the top) as 0..1 colour.
inline glm::vec4 at(const eng::Image& img, int x, int y) {
  const uint8_t* p = img.rgba.data() + (size_t(y) * img.width + x) * 4;
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

inline eng::Image draw(const eng::FrameDesc& f) {
  renderer().draw(f);
  eng::Image img = renderer().readPixels();
  // RENDER_TEST_PICTURES=folder keeps every picture the tests draw, to look at.
  if (const char* dir = std::getenv("RENDER_TEST_PICTURES")) {
    static int n = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    img.savePng(std::string(dir) + "/" + test->name() + "_" + std::to_string(n++) + ".png");
  }
  return img;
}

inline std::shared_ptr<eng::Image> solidImage(int w, int h, glm::u8vec4 c) {
  auto img = std::make_shared<eng::Image>();
  img->width = w;
  img->height = h;
  img->revision = 1;
  img->rgba.resize(size_t(w) * h * 4);
  for (size_t i = 0; i < img->rgba.size(); ++i) img->rgba[i] = c[int(i % 4)];
  return img;
}

}  // namespace rendertest
