/*
 * Makes the arena's four particle effects as named children of one shared object and sets them
 * off. The burst and start calls go through system(), which returns the effect already there or
 * builds it and gives it its look, so calling readyEffects first only moves that cost earlier.
 * Sweat and blood are short bursts at a point in the world; confetti and fireworks play for a
 * given time from a fixed place above the ring. DropsBurst lets a scene object set off a burst
 * simply by being shown.
 */
#include "scenes/arena/effects.h"

#include <string>

#include "career/small_behaviours.h"
#include "platform/render/particles.h"
#include "platform/resources/resources.h"
#include "scenes/arena/arena.h"

namespace arena {

namespace {

// The order must match kNames, because system() uses the value as an index into it; a new kind
// needs an entry in both, a case in setUp and a place in readyEffects.
enum class Kind { Sweat, Blood, Confetti, Fireworks };
constexpr const char* kNames[] = {"Sweat", "Blood", "Confetti", "FireWorks"};

// Fills in only what differs from the defaults of ParticleLook, so a field not named in a case
// keeps its default; blood, for one, sets no gravity.
void setUp(eng::World& world, Kind kind, eng::ParticleLook& l) {
  auto& res = world.resources();
  switch (kind) {
    case Kind::Sweat:
      l.frames = {res.image("Effects/Sweat")};
      l.color = {0.9f, 0.95f, 1.0f, 0.85f};
      l.glossiness = 0.9f;
      l.lifetime = {0.45f, 0.8f};
      l.size = {0.06f, 0.13f};  // the picture's drop fills half of it
      l.endSize = 0.6f;
      l.speed = {1.6f, 3.6f};
      l.spread = 38;
      l.gravity = 9.81f;
      l.drag = 0.6f;
      l.stretch = true;
      l.floorY = kCanvasY;
      break;
    case Kind::Blood:
      l.frames = {res.image("Effects/Blood")};
      l.color = {0.75f, 0.05f, 0.05f, 0.95f};
      l.glossiness = 0.7f;
      l.lifetime = {0.5f, 0.9f};
      l.size = {0.06f, 0.12f};
      l.endSize = 0.7f;
      l.speed = {1.2f, 3.0f};
      l.spread = 32;
      l.drag = 0.5f;
      l.stretch = true;
      l.floorY = kCanvasY;
      break;
    case Kind::Confetti:
      l.frames = {res.image("Effects/Confetti")};
      l.atlasColumns = l.atlasRows = 4;
      l.glossiness = 0.35f;
      l.lifetime = {5.5f, 8.0f};
      l.size = {0.06f, 0.1f};
      l.speed = {0.3f, 1.8f};  // blown up out of the rig, then drifting down
      l.spread = 75;
      l.gravity = 1.6f;
      l.drag = 0.8f;
      l.spin = 540;
      l.tumble = true;
      l.floorY = kCanvasY + 0.01f;
      l.maxParticles = 2500;
      break;
    case Kind::Fireworks:
      for (int i = 0; i < 9; ++i)
        l.frames.push_back(res.image("FireWorks/Fire" + std::to_string(i)));
      l.shader = "additive";
      l.lifetime = {1.8f, 1.8f};  // nine pictures, a fifth of a second each
      l.size = {3.5f, 6.5f};
      l.speed = {0, 0};
      l.gravity = 0;
      l.maxParticles = 40;
      break;
  }
}

// The child's name is the key: a second call for the same kind finds the first one's child and
// returns its system. The look and position are set only on the call that creates it.
eng::ParticleSystem& system(eng::World& world, Kind kind) {
  eng::Object& root = arenaEffects(world);
  const char* name = kNames[int(kind)];
  if (eng::Object* o = root.findChild(name))
    if (auto* p = o->get<eng::ParticleSystem>()) return *p;
  eng::Object& o = world.create(name, &root);
  auto& p = o.add<eng::ParticleSystem>();
  setUp(world, kind, p.look);
  if (kind == Kind::Confetti) o.setPosition({0, 4.2f, 0});
  if (kind == Kind::Fireworks) {
    o.setPosition({0, 7, 0});
    o.add<career::FireWorks>().setEnabled(false);  // its sound only: the pictures play here
  }
  return p;
}

}  // namespace

eng::Object& arenaEffects(eng::World& world) {
  // A destroyed object can still be found by name, so it is passed over and a new root is made in
  // its place.
  if (eng::Object* o = world.findIncludingHidden("ArenaEffects"); o && !o->destroyed()) return *o;
  return world.create("ArenaEffects");
}

void readyEffects(eng::World& world) {
  for (Kind k : {Kind::Sweat, Kind::Blood, Kind::Confetti, Kind::Fireworks}) system(world, k);
}

void burstSweat(eng::World& world, glm::vec3 at, glm::vec3 dir) {
  system(world, Kind::Sweat).burst(28, at, dir);
}

void burstBlood(eng::World& world, glm::vec3 at, glm::vec3 dir) {
  // One blood hit sends 30 drops in all: 22 of blood and 8 of sweat.
  system(world, Kind::Blood).burst(22, at, dir);
  // A little sweat flies with the blood.
  system(world, Kind::Sweat).burst(8, at, dir);
}

void startConfetti(eng::World& world, float seconds) {
  system(world, Kind::Confetti).play(seconds, 320, {4.2f, 0.6f, 4.2f}, {0, 1, 0});
}

void startFireworks(eng::World& world, float seconds) {
  auto& p = system(world, Kind::Fireworks);
  p.play(seconds, 3.5f, {10, 1.5f, 10}, {0, 1, 0});
  if (auto* f = p.object().get<career::FireWorks>()) f->PlayFireWorksSound();
}

void stopEffects(eng::World& world) {
  // When no effect was made yet, this creates the empty root and the loop has nothing to stop.
  for (auto* p : arenaEffects(world).getInChildren<eng::ParticleSystem>()) p->stop();
}

void DropsBurst::OnEnable() {
  eng::Object& o = object();
  (blood ? burstBlood : burstSweat)(world(), o.position(), o.forward());
}

// Hiding waits for the first update instead of happening inside OnEnable, so the object is not
// switched off while it is still being switched on.
void DropsBurst::Update() { object().setActive(false); }

}  // namespace arena
