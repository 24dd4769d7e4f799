#include "scenes/arena/crowd.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/random.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"

namespace arena {

namespace {

constexpr int kCells = 16;
// Light bands: fans are tinted by the light of their seat, in this many steps.
constexpr int kBands = 4;
// The atlas cells of one look in its four poses: arms down, both up, one up, clapping.
constexpr int kGroups[][4] = {{4, 1, 2, 7}, {8, 5, 6, 3}, {12, 5, 10, 15}, {0, 9, 14, 11}};
constexpr int kGroupCount = int(std::size(kGroups));
constexpr float kPi = 3.14159265f;

int bandOf(float light) { return std::clamp(int(light * kBands), 0, kBands - 1); }

}  // namespace

std::vector<Seat> seatsOf(const eng::Model& model) {
  std::vector<Seat> out;
  const eng::MeshData* m = nullptr;
  for (auto& mesh : model.meshes)
    if (mesh->name == "Seats") m = mesh.get();
  if (!m) return out;
  for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
    // The loader swaps two corners of each triangle: the feet are corner 0 either way, and
    // the step towards the ring is the corner that stays at the feet' height.
    glm::vec3 a = m->positions[m->indices[t]], b = m->positions[m->indices[t + 1]],
              c = m->positions[m->indices[t + 2]];
    glm::vec3 step = std::abs(b.y - a.y) < std::abs(c.y - a.y) ? b - a : c - a;
    step.y = 0;
    if (glm::length(step) < 1e-5f) step = -a;
    out.push_back({a, glm::normalize(step), m->uvs[m->indices[t]].x});
  }
  return out;
}

void CrowdMotion::fill(const std::vector<Seat>& seats) {
  eng::Random& r = eng::Random::cosmetic();
  renderers_.assign(size_t(kBands * kCells), {});
  for (const Seat& s : seats) {
    Fan f;
    f.feet = s.feet;
    f.group = r.range(0, kGroupCount);
    f.pose = r.range(0, 4);
    f.band = bandOf(s.light);
    f.phase = r.range(0.0f, 2 * kPi);
    f.rate = r.range(1.4f, 2.6f);
    f.nextChange = r.range(0.5f, 6.0f);
    fans_.push_back(f);
  }
  // Brightest (nearest) band first, so the nearer cards hide the farther from the depth test.
  for (int band = kBands - 1; band >= 0; --band)
    for (int cell = 0; cell < kCells; ++cell) {
      eng::Object& o =
          world().create("Fans" + std::to_string(band) + "_" + std::to_string(cell), &object());
      auto& mr = o.add<eng::MeshRenderer>();
      mr.setModel("Models/CrowdFigure", "Fan" + std::to_string(cell));
      mr.castShadows = false;
      mr.receiveShadows = false;
      // Lit as their seats are; the darkest band keeps a little light to stay readable.
      float l = 0.1f + 0.9f * (float(band) + 0.5f) / kBands;
      mr.setColor("_Color", {l, l, l * 1.04f, 1});
      renderers_[size_t(band * kCells + cell)] = &mr;
    }
  place();
}

void CrowdMotion::Update() {
  float dt = world().deltaTime();
  time_ += dt;
  eng::Random& r = eng::Random::cosmetic();
  for (Fan& f : fans_) {
    f.nextChange -= dt;
    if (f.nextChange > 0) continue;
    // Excited crowds throw their arms up; calm ones clap and stand.
    float up = 0.15f + 0.6f * excitement;
    float pick = r.value01();
    f.pose = pick < up ? 1 + r.range(0, 2) : (pick < up + 0.3f ? 3 : 0);
    f.nextChange = r.range(1.0f, 5.0f) * (1.3f - 0.6f * excitement);
  }
  place();
}

void CrowdMotion::place() {
  for (auto& rr : renderers_)
    if (auto* mr = rr.get()) mr->instances.clear();
  glm::vec3 eye(0, 2, -6);
  if (eng::Camera* cam = eng::Camera::main(world())) eye = cam->object().position();
  glm::mat4 toLocal = glm::inverse(object().worldMatrix());
  eye = glm::vec3(toLocal * glm::vec4(eye, 1));
  // Near to far, for the same reason.
  order_.resize(fans_.size());
  for (size_t i = 0; i < fans_.size(); ++i) order_[i] = {glm::length(fans_[i].feet - eye), i};
  std::sort(order_.begin(), order_.end());
  for (const auto& [distance, index] : order_) {
    const Fan& f = fans_[index];
    // A hop when cheering, a sway otherwise.
    float beat = std::sin(f.phase + time_ * f.rate * 2 * kPi);
    float lift =
        f.pose == 1 || f.pose == 2 ? (0.05f + 0.1f * excitement) * std::abs(beat) : 0.015f * beat;
    glm::vec3 look = eye - f.feet;
    float yaw = std::atan2(look.x, look.z);
    glm::mat4 m = glm::translate(glm::mat4(1), f.feet + glm::vec3(0, lift, 0));
    m = glm::rotate(m, yaw, glm::vec3(0, 1, 0));
    int cell = kGroups[f.group][f.pose];
    if (auto* mr = renderers_[size_t(f.band * kCells + cell)].get()) mr->instances.push_back(m);
  }
  for (auto& rr : renderers_)
    if (auto* mr = rr.get()) mr->enabled = !mr->instances.empty();
}

}  // namespace arena
