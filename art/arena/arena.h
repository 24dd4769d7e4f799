// The arena models: the ring, the gym, the three halls, the challenge ring, the title set and
// the crowd figure. All in game space, the canvas at kCanvasY, red corner on +x +z.
#pragma once
#include <vector>

#include "mesh.h"
#include "textures.h"

namespace arenaart {

constexpr float kCanvasY = 0.57f;
constexpr float kRopeHalf = 3.6f;     // the ropes' distance from the centre
constexpr float kCanvasHalf = 4.04f;  // the platform's edge (the canvas print's outer band)
constexpr float kPostHalf = 3.72f;

// Materials shared by the halls.
struct Shade {
  int palette = -1;  // unlit, the shading palette
  int glow = -1;     // additive lamp faces
  int beam = -1;     // additive light beams
};
Shade shades(Model& m);

// A seat marker: every seat is one tiny triangle of the mesh "Seats" (corner 0 the feet, corner
// 1 a step towards where the fan looks, corner 2 a step up), with the light there in u.
void addSeat(Model& m, glm::vec3 feet, glm::vec3 facing, float light);

enum class RingStyle { Title, Challenge };
void buildRing(Model& m, RingStyle style);

Model ringModel();
Model challengeRingModel();
Model gymModel();
Model hallModel(int size);  // 1 small, 2 medium, 3 big
Model titleSetModel();
Model crowdFigureModel();

std::vector<Model> arenaModels();

}  // namespace arenaart
