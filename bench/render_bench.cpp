// Frame time of the offscreen renderer at 1280x720: two skinned, blend-shaped figures of about
// 19,000 triangles each on a floor, a key light with and without its shadow map, and two
// more lights. Each iteration draws and reads the frame back, which waits for the drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kJoints = 80;

// An upright ellipsoid of rings x segments quads whose joints run up its height, with nine
// blend shapes that swell it in different bands.
std::shared_ptr<eng::MeshData> figure(int rings, int segments) {
  auto m = std::make_shared<eng::MeshData>();
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      float theta = float(r) / rings * 3.14159265f, phi = float(s) / segments * 6.2831853f;
      glm::vec3 n(std::sin(theta) * std::sin(phi), std::cos(theta),
                  std::sin(theta) * std::cos(phi));
      m->positions.push_back(glm::vec3(0.35f, 0.9f, 0.25f) * n + glm::vec3(0, 0.9f, 0));
      m->normals.push_back(n);
      m->uvs.emplace_back(float(s) / segments, float(r) / rings);
      float h = float(r) / rings * (kJoints - 1);
      auto j = uint16_t(h);
      m->joints.emplace_back(j, uint16_t(std::min(j + 1, kJoints - 1)), 0, 0);
      m->weights.emplace_back(1 - (h - j), h - j, 0, 0);
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = uint32_t(r * (segments + 1) + s), b = a + uint32_t(segments + 1);
      for (uint32_t i : {a, b + 1, a + 1, a, b, b + 1}) m->indices.push_back(i);
    }
  m->submeshes.push_back({0, uint32_t(m->indices.size()), 0});
  m->blendShapes.resize(9);
  for (size_t k = 0; k < 9; ++k) {
    auto& d = m->blendShapes[k].positionDeltas;
    for (size_t i = 0; i < m->positions.size(); ++i)
      d.push_back(m->normals[i] * 0.05f * std::sin(float(k + 1) * m->positions[i].y));
  }
  m->boundsMin = {-0.4f, 0, -0.3f};
  m->boundsMax = {0.4f, 1.8f, 0.3f};
  return m;
}

std::shared_ptr<eng::MeshData> floorMesh() {
  auto m = std::make_shared<eng::MeshData>();
  m->positions = {{-6, 0, -6}, {-6, 0, 6}, {6, 0, 6}, {6, 0, -6}};
  m->normals.assign(4, glm::vec3(0, 1, 0));
  m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  m->indices = {0, 1, 2, 0, 2, 3};
  m->submeshes.push_back({0, 6, 0});
  m->boundsMin = {-6, 0, -6};
  m->boundsMax = {6, 0, 6};
  return m;
}

void frame(benchmark::State& state, bool shadows) {
  std::string error;
  auto renderer = eng::Renderer::createOffscreen(1280, 720, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto body = figure(96, 100);  // 19,200 triangles
  auto floor = floorMesh();
  eng::MaterialDesc skin, canvas;
  skin.shader = "skin";
  skin.colors["_Color"] = {0.9f, 0.7f, 0.55f, 1};
  canvas.colors["_Color"] = {0.6f, 0.62f, 0.68f, 1};
  std::vector<float> weights = {0, 0, 0, 0, 30, 60, 0, 0, 100};
  std::vector<glm::mat4> skins[2];

  eng::FrameDesc f;
  f.size = {1280, 720};
  f.shadowDistance = shadows ? 15.f : 0.f;
  eng::LightDesc key, fill, spot;
  key.direction = glm::normalize(glm::vec3(0.5f, -1, 0.4f));
  key.color = {1, 0.9f, 0.8f};
  key.shadows = true;
  fill.kind = eng::LightDesc::Kind::Point;
  fill.position = {-2, 2, -2};
  fill.range = 6;
  spot.kind = eng::LightDesc::Kind::Spot;
  spot.position = {0, 5, 0};
  spot.direction = {0, -1, 0};
  spot.range = 8;
  f.lights = {key, fill, spot};
  eng::CameraDesc cam;
  cam.position = {0, 1.4f, -3.5f};
  cam.view = glm::lookAtLH(cam.position, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
  f.cameras.push_back(cam);

  float t = 0;
  auto build = [&] {
    t += 1.0f / 60;
    f.items.clear();
    eng::DrawItem ground;
    ground.mesh = floor.get();
    ground.material = &canvas;
    f.items.push_back(ground);
    for (int i = 0; i < 2; ++i) {
      // A sway up the spine, and the figure standing at its corner.
      glm::mat4 place = glm::translate(glm::mat4(1), glm::vec3(i ? 0.7f : -0.7f, 0, 0));
      skins[i].resize(kJoints);
      for (int j = 0; j < kJoints; ++j) {
        float a = 0.15f * std::sin(t * 3 + j * 0.05f) * float(j) / kJoints;
        skins[i][size_t(j)] = place * glm::rotate(glm::mat4(1), a, glm::vec3(0, 0, 1));
      }
      eng::DrawItem d;
      d.mesh = body.get();
      d.material = &skin;
      d.model = place;
      d.skin = &skins[i];
      d.blendWeights = &weights;
      f.items.push_back(d);
    }
  };
  build();
  renderer->draw(f);  // uploads and shader builds happen once, outside the timing
  renderer->readPixels();
  for (auto _ : state) {
    build();
    renderer->draw(f);
    benchmark::DoNotOptimize(renderer->readPixels());
  }
  state.counters["triangles"] = double(2 * body->indices.size() / 3 + 2);
}

void BM_RenderFrameWithShadows(benchmark::State& s) { frame(s, true); }
void BM_RenderFrameWithoutShadows(benchmark::State& s) { frame(s, false); }
BENCHMARK(BM_RenderFrameWithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFrameWithoutShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
