// The ring: a printed canvas on a platform with an apron skirt, four padded corner posts
// (red +x +z, blue -x -z), four ropes a side, and steps at the two fighters' corners. Each
// side's ropes are a mesh of their own, so the game can fade the side nearest the camera.
#include <cmath>

#include "arena.h"

namespace arenaart {

namespace {

constexpr float kRopeHeights[4] = {0.45f, 0.76f, 1.07f, 1.38f};  // above the canvas
constexpr float kRopeRadius = 0.021f;
constexpr float kRopeTile = 1.1f;  // metres of rope per repeat of its picture

// A padded post cover: a box round the post, the picture once round each face.
void pad(Mesh& m, int material, glm::vec2 at, float half, float y0, float y1) {
  glm::vec3 c0(at.x - half, y0, at.y - half), c1(at.x + half, y1, at.y + half);
  auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 n) {
    m.quad(material, {a.x, y1, a.z}, {b.x, y1, b.z}, {b.x, y0, b.z}, {a.x, y0, a.z}, n, {0, 0},
           {1, 0}, {1, 1}, {0, 1});
  };
  face({c0.x, 0, c0.z}, {c1.x, 0, c0.z}, {0, 0, -1});
  face({c1.x, 0, c0.z}, {c1.x, 0, c1.z}, {1, 0, 0});
  face({c1.x, 0, c1.z}, {c0.x, 0, c1.z}, {0, 0, 1});
  face({c0.x, 0, c1.z}, {c0.x, 0, c0.z}, {-1, 0, 0});
  m.quad(material, {c0.x, y1, c0.z}, {c1.x, y1, c0.z}, {c1.x, y1, c1.z}, {c0.x, y1, c1.z},
         {0, 1, 0}, {0.1f, 0.02f}, {0.9f, 0.02f}, {0.9f, 0.08f}, {0.1f, 0.08f});
}

// Three steps up to the apron, against the platform's side `sideNormal`, centred at `along`.
void steps(Mesh& m, int material, glm::vec3 sideNormal, float along) {
  const float width = 1.0f, tread = 0.32f;
  for (int k = 0; k < 3; ++k) {
    float top = kCanvasY * float(k + 1) / 3.0f;
    float out0 = kCanvasHalf, out1 = kCanvasHalf + tread * float(3 - k);
    glm::vec3 lo, hi;
    if (sideNormal.x != 0) {
      float s = sideNormal.x;
      lo = {std::min(s * out0, s * out1), 0, along - width / 2};
      hi = {std::max(s * out0, s * out1), top, along + width / 2};
    } else {
      float s = sideNormal.z;
      lo = {along - width / 2, 0, std::min(s * out0, s * out1)};
      hi = {along + width / 2, top, std::max(s * out0, s * out1)};
    }
    m.box(material, lo, hi, 1.0f, 63 & ~4u);
  }
}

}  // namespace

void buildRing(Model& model, RingStyle style) {
  const bool dark = style == RingStyle::Challenge;
  int canvas = model.material({"Canvas", "lit", "../Ring/Ring1.png",
                               dark ? glm::vec4(0.78f, 0.74f, 0.70f, 1) : glm::vec4(1), 0.12f});
  int apron = model.material({"Apron", "lit", "../Ring/Apron.png", glm::vec4(1), 0.3f});
  int steel = model.material({"Steel", "lit", "", {0.72f, 0.74f, 0.78f, 1}, 0.75f});
  int stepMat = model.material({"Steps", "lit", "", {0.12f, 0.12f, 0.14f, 1}, 0.3f});
  int padRed = model.material({"PadRed", "lit", "../Ring/PostRed.png", glm::vec4(1), 0.45f});
  int padBlue = model.material({"PadBlue", "lit", "../Ring/PostBlue.png", glm::vec4(1), 0.45f});
  int padNeutral =
      model.material({"PadNeutral", "lit", "../Ring/PostNeutral.png", glm::vec4(1), 0.45f});
  // Ropes from the top: red, white, blue, white; in the challenge ring gold over black.
  glm::vec4 gold(1.0f, 0.78f, 0.35f, 1), black(0.25f, 0.25f, 0.27f, 1);
  int ropeRed = model.material({"RopeRed", "lit", dark ? "../Ring/Rope.png" : "../Ring/RopeRed.png",
                                dark ? gold : glm::vec4(1), 0.55f});
  int ropeWhite =
      model.material({"RopeWhite", "lit", "../Ring/Rope.png", dark ? black : glm::vec4(1), 0.55f});
  int ropeBlue =
      model.material({"RopeBlue", "lit", dark ? "../Ring/Rope.png" : "../Ring/RopeBlue.png",
                      dark ? gold : glm::vec4(1), 0.55f});
  const int ropeOrder[4] = {ropeWhite, ropeBlue, ropeWhite, ropeRed};  // bottom to top

  // Canvas and apron: they take shadows and cast none (the platform is a closed box).
  Mesh& base = model.mesh("Canvas");
  const float s = kCanvasHalf, y = kCanvasY;
  base.quad(canvas, {-s, y, s}, {s, y, s}, {s, y, -s}, {-s, y, -s}, {0, 1, 0}, {0, 0}, {1, 0},
            {1, 1}, {0, 1});
  const float tile = 4 * y;  // the apron picture is four times as long as it is high
  const glm::vec3 corners[4] = {{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}};
  for (int i = 0; i < 4; ++i) {
    glm::vec3 a = corners[i], b = corners[(i + 1) % 4];
    glm::vec3 n = glm::normalize(glm::cross(b - a, glm::vec3(0, 1, 0)));
    float len = glm::length(b - a) / tile;
    base.quad(apron, {a.x, y, a.z}, {b.x, y, b.z}, {b.x, 0.02f, b.z}, {a.x, 0.02f, a.z}, -n, {0, 0},
              {len, 0}, {len, 1}, {0, 1});
  }

  // Posts, pads and steps cast shadows.
  Mesh& posts = model.mesh("Posts");
  const float p = kPostHalf;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 c((i == 1 || i == 2) ? p : -p, (i >= 2) ? p : -p);
    int mat = (c.x > 0 && c.y > 0) ? padRed : (c.x < 0 && c.y < 0) ? padBlue : padNeutral;
    posts.tube(steel, {c.x, y, c.y}, {c.x, y + 1.62f, c.y}, 0.055f, 10, 1, true);
    pad(posts, mat, c, 0.13f, y + 0.3f, y + 1.48f);
  }
  steps(posts, stepMat, {1, 0, 0}, 2.6f);    // red corner
  steps(posts, stepMat, {-1, 0, 0}, -2.6f);  // blue corner

  // Ropes, one mesh per side.
  struct Side {
    const char* name;
    glm::vec3 a, b;
  };
  const float r = kRopeHalf;
  const Side sides[4] = {{"RopesNorth", {-r, 0, r}, {r, 0, r}},
                         {"RopesSouth", {-r, 0, -r}, {r, 0, -r}},
                         {"RopesEast", {r, 0, -r}, {r, 0, r}},
                         {"RopesWest", {-r, 0, -r}, {-r, 0, r}}};
  for (const Side& sd : sides) {
    Mesh& m = model.mesh(sd.name);
    for (int k = 0; k < 4; ++k) {
      glm::vec3 h(0, y + kRopeHeights[k], 0);
      m.tube(ropeOrder[k], sd.a + h, sd.b + h, kRopeRadius, 8, 1 / kRopeTile);
    }
    // Two ties per side hold the ropes together.
    for (float t : {0.33f, 0.67f}) {
      glm::vec3 at = glm::mix(sd.a, sd.b, t);
      m.tube(ropeWhite, at + glm::vec3(0, y + kRopeHeights[0] - 0.02f, 0),
             at + glm::vec3(0, y + kRopeHeights[3] + 0.02f, 0), 0.012f, 6, 1 / kRopeTile);
    }
  }
}

Model ringModel() {
  Model m;
  m.name = "Ring";
  buildRing(m, RingStyle::Title);
  return m;
}

}  // namespace arenaart
