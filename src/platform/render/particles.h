// Small CPU particle effects (sweat and blood drops, confetti, firework bursts): simulated in
// game time, so they freeze at time scale 0, and drawn as textured quads that face the camera
// (or tumble, like paper), one draw item per system, into every frame.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace eng {

struct ParticleLook {
  // One picture, or a flipbook that each particle plays once over its life.
  std::vector<std::shared_ptr<const Image>> frames;
  int atlasColumns = 1, atlasRows = 1;  // a sheet of cells: each particle shows one at random
  std::string shader = "transparent";   // "transparent" (lit, blended) or "additive"
  glm::vec4 color{1};
  float glossiness = 0.5f;
  glm::vec2 lifetime{0.6f, 1.0f};  // seconds, drawn in this range
  glm::vec2 size{0.03f, 0.06f};    // metres across, drawn in this range
  float endSize = 1;               // size at the end of life, as a share of the start
  glm::vec2 speed{1, 3};           // metres a second at emission
  float spread = 30;               // degrees round the emission direction
  float gravity = 9.81f;           // metres a second squared, downwards
  float drag = 0;                  // share of the speed lost per second
  float spin = 0;                  // degrees a second at most, either way
  bool tumble = false;             // turn in 3D like paper instead of facing the camera
  bool stretch = false;            // drawn longer along the velocity, like drops
  float floorY = -1e9f;            // a particle dies on falling to this height
  size_t maxParticles = 2000;      // emission beyond this is dropped
};

class ParticleSystem : public Component {
 public:
  ParticleLook look;

  // Emits `count` particles at `at` (world), within `look.spread` of `dir`.
  void burst(int count, glm::vec3 at, glm::vec3 dir);
  // Emits `rate` particles a second for `seconds` from random points in the box of half size
  // `half` round the object's position, within the spread of `dir`.
  void play(float seconds, float rate, glm::vec3 half, glm::vec3 dir);
  void stop() { emitTime_ = 0; }
  bool emitting() const { return emitTime_ > 0; }
  size_t count() const { return particles_.size(); }

  // Moves every particle on by dt seconds of game time; the particle phase of the frame calls
  // it for every shown system.
  void advance(float dt);
  // Adds this system's quads, turned to `camera`, to the frame; nothing when empty.
  void draw(const CameraDesc& camera, FrameDesc& frame);

  void onAttach() override;

 private:
  struct Particle {
    glm::vec3 pos, vel, axis;
    float age, life, size, angle, spinRate;
    int cell;
  };
  void emit(glm::vec3 at, glm::vec3 dir);
  void updateMaterials();
  void warm(FrameDesc& frame);
  std::vector<Particle> particles_;
  float emitTime_ = 0, emitRate_ = 0, emitCarry_ = 0;
  glm::vec3 emitHalf_{0}, emitDir_{0, -1, 0};
  MeshData mesh_;
  MeshData warmMesh_;  // drawn only to ready the renderer's code (see DrawItem::warmOnly)
  std::vector<MaterialDesc> materials_;
};

// The quads of every shown particle system, for the frame's last camera. Registered as a frame
// contributor when the first system is made; tests may call it directly.
void drawParticles(World& world, FrameDesc& frame);

}  // namespace eng
