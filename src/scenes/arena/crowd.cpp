#include "scenes/arena/crowd.h"

#include <algorithm>
#include <array>
#include <cmath>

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
// Metres the camera may move before the fans are sorted by distance again.
constexpr float kResortDistance = 0.5f;

int bandOf(float light) { return std::clamp(int(light * kBands), 0, kBands - 1); }

// Beats a second of the fans' bobbing. Fans share a few rates, so that a frame takes one sine
// per rate rather than one per fan; their own starting phases keep them out of step.
constexpr float kSlowestBeat = 1.4f, kFastestBeat = 2.6f;
constexpr int kTempos = 24;
int tempoOf(float rate) {
  float t = (rate - kSlowestBeat) / (kFastestBeat - kSlowestBeat);
  return std::clamp(int(t * kTempos), 0, kTempos - 1);
}
float rateOf(int tempo) {
  return kSlowestBeat + (kFastestBeat - kSlowestBeat) * (float(tempo) + 0.5f) / kTempos;
}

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
    float phase = r.range(0.0f, 2 * kPi);
    f.sinPhase = std::sin(phase);
    f.cosPhase = std::cos(phase);
    f.tempo = tempoOf(r.range(kSlowestBeat, kFastestBeat));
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
  sorted_ = false;
  drawHook();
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
}

void CrowdMotion::BeforeDraw() { place(); }

void CrowdMotion::place() {
  // Looked up once: a reference costs a search of the world each time it is read.
  std::array<eng::MeshRenderer*, size_t(kBands * kCells)> out{};
  for (size_t i = 0; i < renderers_.size() && i < out.size(); ++i)
    if ((out[i] = renderers_[i].get())) out[i]->instances.clear();
  glm::vec3 eye(0, 2, -6);
  if (eng::Camera* cam = eng::Camera::main(world())) eye = cam->object().position();
  glm::mat4 toLocal = glm::inverse(object().worldMatrix());
  eye = glm::vec3(toLocal * glm::vec4(eye, 1));
  // Near to far, for the same reason: the fans themselves are kept in that order. It only saves
  // overdraw (the depth test keeps the picture right either way), so it stands until the
  // camera has gone a good step.
  if (!sorted_ || glm::length(eye - sortedFrom_) > kResortDistance) {
    sorted_ = true;
    sortedFrom_ = eye;
    auto away = [&](const Fan& f) {
      glm::vec3 d = f.feet - eye;
      return glm::dot(d, d);
    };
    std::sort(fans_.begin(), fans_.end(),
              [&](const Fan& a, const Fan& b) { return away(a) < away(b); });
  }
  // Each rate's angle now, whole beats dropped (the sine of a large angle is slow and rough).
  std::array<glm::vec2, kTempos> now;  // sin, cos
  for (int k = 0; k < kTempos; ++k) {
    float beats = time_ * rateOf(k);
    float a = (beats - std::floor(beats)) * 2 * kPi;
    now[size_t(k)] = {std::sin(a), std::cos(a)};
  }
  for (const Fan& f : fans_) {
    // A hop when cheering, a sway otherwise: sin(phase + angle now).
    glm::vec2 at = now[size_t(f.tempo)];
    float beat = f.sinPhase * at.y + f.cosPhase * at.x;
    float lift =
        f.pose == 1 || f.pose == 2 ? (0.05f + 0.1f * excitement) * std::abs(beat) : 0.015f * beat;
    // Turned about the vertical to face the eye: the card's +z points at it on the ground plane.
    glm::vec2 look(eye.x - f.feet.x, eye.z - f.feet.z);
    float across = glm::length(look);
    glm::vec2 cs = across > 1e-6f ? look / across : glm::vec2(0, 1);  // sin, cos of the yaw
    glm::mat4 m(1);
    m[0] = {cs.y, 0, -cs.x, 0};
    m[2] = {cs.x, 0, cs.y, 0};
    m[3] = {f.feet.x, f.feet.y + lift, f.feet.z, 1};
    if (auto* mr = out[size_t(f.band * kCells + kGroups[f.group][f.pose])])
      mr->instances.push_back(m);
  }
  for (auto* mr : out)
    if (mr) mr->enabled = !mr->instances.empty();
}

}  // namespace arena
