// The arena's own pictures that the 2D bake does not make: the shading palette of the halls,
// floors, walls, windows, glows and light beams. Drawn in code, written as PNG.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace arenaart {

// Rows of the shading palette (Arena/Palette): each row runs from black at u = 0 to its colour
// at full light at u = 1, so a vertex's u is the light baked into it.
enum class Tone {
  Concrete,
  SeatRed,
  SeatBlue,
  Wall,
  Metal,
  Riser,
  Barrier,
  Gold,
  White,
  Red,
  Blue,
  Haze,
  Wood,
  Brick,
  Floor,
  Glass,
  Count
};
constexpr int kToneRows = static_cast<int>(Tone::Count);
glm::vec3 toneColor(Tone t);
// Texture coordinate of tone `t` at light level `light` (0..1).
glm::vec2 toneUv(Tone t, float light);

struct Texture {
  std::string path;  // resource path, e.g. "Arena/Palette"
  int w = 0, h = 0;
  std::vector<glm::vec4> px;  // straight RGBA 0..1, rows from the top
};

std::vector<Texture> arenaTextures();
bool writePng(const Texture& t, const std::string& file, std::string* error);

}  // namespace arenaart
