/*
 * Simulates particles on the CPU and turns them into textured quads. Emission appends to a capped
 * list, the late-update phase moves and removes particles, and a frame contributor later rebuilds
 * each shown system's mesh from what is left. A system with pictures but no live particles submits
 * a warm-up quad instead. Draw items hold pointers to the system's own meshes and materials, so
 * the system must stay alive and unchanged until the frame has been drawn.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>

#include "platform/core/random.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265f;

// Advances every shown system after the frame's updates and animators.
struct ParticlePhase : System {
  void lateUpdate(World& world) override {
    float dt = world.deltaTime();
    for (ParticleSystem* p : world.findAll<ParticleSystem>())
      if (p->object().activeInHierarchy()) p->advance(dt);
  }
};

// A direction within `spread` degrees of `dir`, uniform over the cone's cap.
glm::vec3 within(glm::vec3 dir, float spread, Random& r) {
  float len = glm::length(dir);
  glm::vec3 d = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
  // The helper axis must not be parallel to d, or the cross product would be zero and normalising
  // it would give NaN. It switches to x once d is nearly vertical.
  glm::vec3 a = std::abs(d.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  glm::vec3 s = glm::normalize(glm::cross(a, d)), t = glm::cross(d, s);
  float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  // Equal steps in the cosine cover equal areas of a sphere, so picking c evenly avoids crowding
  // at the middle, which picking the angle evenly would cause. A spread of 180 gives cosMax = -1,
  // the whole sphere.
  float c = r.range(cosMax, 1.0f), sn = std::sqrt(std::max(0.0f, 1 - c * c));
  float phi = r.range(0.0f, 2 * kPi);
  return d * c + (s * std::cos(phi) + t * std::sin(phi)) * sn;
}

}  // namespace

void ParticleSystem::onAttach() {
  world().system<ParticlePhase>();
  static std::once_flag once;
  // The contributor list is shared by all worlds and drawParticles visits every system, so a
  // second registration would draw each one twice.
  std::call_once(once, [] { addFrameContributor(drawParticles); });
}

void ParticleSystem::emit(glm::vec3 at, glm::vec3 dir) {
  if (particles_.size() >= look.maxParticles) return;
  Random& r = Random::cosmetic();
  Particle p;
  p.pos = at;
  p.vel = within(dir, look.spread, r) * r.range(look.speed.x, look.speed.y);
  p.axis = within({0, 1, 0}, 180, r);
  p.age = 0;
  // The lower bound keeps age / life in draw from dividing by zero.
  p.life = std::max(r.range(look.lifetime.x, look.lifetime.y), 1e-3f);
  p.size = r.range(look.size.x, look.size.y);
  p.angle = r.range(0.0f, 360.0f);
  p.spinRate = r.range(-look.spin, look.spin);
  int cells = std::max(look.atlasColumns, 1) * std::max(look.atlasRows, 1);
  p.cell = r.range(0, cells);
  particles_.push_back(p);
}

void ParticleSystem::burst(int count, glm::vec3 at, glm::vec3 dir) {
  for (int i = 0; i < count; ++i) emit(at, dir);
}

void ParticleSystem::play(float seconds, float rate, glm::vec3 half, glm::vec3 dir) {
  // Replaces an emission still running. The fraction in emitCarry_ survives, so it counts towards
  // the next particle.
  emitTime_ = std::max(seconds, 0.0f);
  emitRate_ = std::max(rate, 0.0f);
  emitHalf_ = glm::abs(half);
  emitDir_ = dir;
}

void ParticleSystem::advance(float dt) {
  if (dt <= 0) return;
  if (emitTime_ > 0) {
    // Only the part of the step inside the emission time counts. With 0.5 s left, dt = 1 and rate
    // 5, the carry grows by 2.5: from zero, two particles come out and 0.5 waits. The loop empties
    // the carry even when emit drops particles at the cap.
    float span = std::min(dt, emitTime_);
    emitTime_ -= dt;
    emitCarry_ += span * emitRate_;
    Random& r = Random::cosmetic();
    glm::vec3 centre = object().position();
    for (; emitCarry_ >= 1; emitCarry_ -= 1)
      emit(
          centre + glm::vec3(r.range(-emitHalf_.x, emitHalf_.x), r.range(-emitHalf_.y, emitHalf_.y),
                             r.range(-emitHalf_.z, emitHalf_.z)),
          emitDir_);
  }
  // Clamped so that strong drag on a long step stops a particle instead of reversing it. Drag 2
  // over 0.1 s keeps 0.8 of the speed.
  float keep = std::max(0.0f, 1 - look.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel.y -= look.gravity * dt;
    p.vel *= keep;
    p.pos += p.vel * dt;
    p.angle += p.spinRate * dt;
  }
  // Particles emitted during this step have already been moved by the whole dt. The velocity test
  // lets one that starts below the floor rise before it can die there.
  std::erase_if(particles_, [&](const Particle& p) {
    return p.age >= p.life || (p.pos.y <= look.floorY && p.vel.y < 0);
  });
}

void ParticleSystem::draw(const CameraDesc& camera, FrameDesc& frame) {
  if (look.frames.empty()) return;
  if (particles_.empty()) {
    warm(frame);
    return;
  }
  const glm::mat4 camToWorld = glm::inverse(camera.view);
  const glm::vec3 right(camToWorld[0]), up(camToWorld[1]), forward(camToWorld[2]);
  const int frames = int(look.frames.size());
  const int cols = std::max(look.atlasColumns, 1), rows = std::max(look.atlasRows, 1);

  // Corners are stored relative to the mean position, and the item's model matrix adds it back.
  glm::vec3 centre(0);
  for (const Particle& p : particles_) centre += p.pos;
  centre /= float(particles_.size());

  mesh_.positions.clear();
  mesh_.normals.clear();
  mesh_.uvs.clear();
  mesh_.indices.clear();
  mesh_.submeshes.clear();
  // Quads grouped by flipbook frame: one submesh (and material) per frame.
  std::vector<std::vector<const Particle*>> byFrame(static_cast<size_t>(frames));
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // At t = 1 the product equals the frame count, so min holds the last picture. With 4 frames, t
    // = 0.6 gives 2.4, hence frame 2.
    int f = std::min(int(t * float(frames)), frames - 1);
    byFrame[size_t(f)].push_back(&p);
  }
  glm::vec3 lo(1e30f), hi(-1e30f);
  // Frames without particles still get a submesh with no indices, which keeps submesh and material
  // numbers equal.
  for (int f = 0; f < frames; ++f) {
    Submesh sm;
    sm.firstIndex = uint32_t(mesh_.indices.size());
    sm.material = f;
    for (const Particle* p : byFrame[size_t(f)]) {
      float t = std::clamp(p->age / p->life, 0.0f, 1.0f);
      float half = 0.5f * p->size * glm::mix(1.0f, look.endSize, t);
      if (half <= 0) continue;
      glm::vec3 a, b, n;
      if (look.tumble) {
        // Paper turning about its own axis: the card's two edges rotate with the spin.
        glm::quat q = glm::angleAxis(glm::radians(p->angle), p->axis);
        a = q * glm::vec3(half, 0, 0);
        b = q * glm::vec3(0, 0, half * 0.7f);
        n = q * glm::vec3(0, 1, 0);
      } else {
        float ang = glm::radians(p->angle);
        a = (right * std::cos(ang) + up * std::sin(ang)) * half;
        b = (-right * std::sin(ang) + up * std::cos(ang)) * half;
        n = -forward;
        if (look.stretch) {
          // Drops the part of the velocity along the view, so the quad stays facing the camera. A
          // particle flying straight along the view keeps its spun edges from above.
          glm::vec3 v = p->vel - forward * glm::dot(p->vel, forward);
          float speed = glm::length(v);
          if (speed > 1e-3f) {
            glm::vec3 along = v / speed;
            // The length factor runs from 1 to 3: speed 5 gives 1.6, and the cap is reached near
            // 16.7.
            b = along * half * (1 + std::min(speed * 0.12f, 2.0f));
            a = glm::cross(forward, along) * half;
          }
        }
      }
      glm::vec3 c = p->pos - centre;
      auto base = uint32_t(mesh_.positions.size());
      for (glm::vec3 corner : {c - a + b, c + a + b, c + a - b, c - a - b}) {
        mesh_.positions.push_back(corner);
        mesh_.normals.push_back(n);
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
      }
      // Cells count along rows. In a sheet of 4 by 2, cell 6 is column 2, row 1, so u0 = 0.5 and
      // v0 = 0.5.
      float u0 = float(p->cell % cols) / float(cols),
            v0 = float(p->cell / cols % rows) / float(rows);
      float u1 = u0 + 1.0f / float(cols), v1 = v0 + 1.0f / float(rows);
      mesh_.uvs.insert(mesh_.uvs.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
      // Both windings would do: see-through surfaces are drawn from both sides.
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(base + i);
    }
    sm.indexCount = uint32_t(mesh_.indices.size()) - sm.firstIndex;
    mesh_.submeshes.push_back(sm);
  }
  if (mesh_.indices.empty()) return;
  mesh_.boundsMin = lo;
  mesh_.boundsMax = hi;
  // The arrays changed in place under the same serial, so the revision marks the new content.
  ++mesh_.revision;

  updateMaterials();
  DrawItem item;
  item.mesh = &mesh_;
  item.materials = &materials_;
  item.model = glm::translate(glm::mat4(1), centre);
  item.castShadows = false;
  item.receiveShadows = false;
  item.layer = object().layer();
  frame.items.push_back(std::move(item));
}

void ParticleSystem::updateMaterials() {
  const size_t frames = look.frames.size();
  materials_.resize(frames);
  for (size_t f = 0; f < frames; ++f) {
    MaterialDesc& m = materials_[f];
    m.shader = look.shader;
    m.textures["_MainTex"] = look.frames[f];
    m.colors["_Color"] = look.color;
    m.floats["_Glossiness"] = look.glossiness;
  }
}

// A quad per flipbook frame at the system's place, for the renderer to ready its code with.
void ParticleSystem::warm(FrameDesc& frame) {
  const auto frames = uint32_t(look.frames.size());
  if (warmMesh_.submeshes.size() != frames) {
    // A fresh MeshData also brings a new serial, so no revision bump is needed. Its submeshes
    // share one quad and differ only in material.
    warmMesh_ = MeshData{};
    warmMesh_.positions = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    warmMesh_.normals.assign(4, {0, 0, -1});
    warmMesh_.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    warmMesh_.indices = {0, 1, 2, 0, 2, 3};
    for (uint32_t f = 0; f < frames; ++f) warmMesh_.submeshes.push_back({0, 6, int(f)});
    warmMesh_.boundsMin = {-0.5f, -0.5f, 0};
    warmMesh_.boundsMax = {0.5f, 0.5f, 0};
  }
  if (materials_.size() != look.frames.size()) updateMaterials();
  DrawItem item;
  item.mesh = &warmMesh_;
  item.materials = &materials_;
  item.model = object().worldMatrix();
  item.castShadows = false;
  item.receiveShadows = false;
  item.layer = object().layer();
  item.warmOnly = true;
  frame.items.push_back(std::move(item));
}

void drawParticles(World& world, FrameDesc& frame) {
  if (frame.cameras.empty()) return;
  // Quads are turned to one camera only, so cameras must be in the frame before contributors run.
  const CameraDesc& camera = frame.cameras.back();
  for (ParticleSystem* p : world.findAll<ParticleSystem>())
    if (p->object().activeInHierarchy()) p->draw(camera, frame);
}

}  // namespace eng
