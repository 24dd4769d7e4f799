// The gym (daylight through tall windows, heavy bags, posters), the challenge ring's
// warehouse, the title set and the crowd figure.
#include <cmath>
#include <string>

#include "arena.h"

namespace arenaart {

namespace {

constexpr float kPi = 3.14159265f;

// A wall quad facing `n`, u along it and v down it in `tile` metres per picture.
void wall(Mesh& m, int mat, glm::vec3 a, glm::vec3 b, float y0, float y1, glm::vec3 n, float tile) {
  float len = glm::length(glm::vec2(b.x - a.x, b.z - a.z)) / tile;
  m.quad(mat, {a.x, y1, a.z}, {b.x, y1, b.z}, {b.x, y0, b.z}, {a.x, y0, a.z}, n, {0, 0}, {len, 0},
         {len, (y1 - y0) / tile}, {0, (y1 - y0) / tile});
}

// A flat picture on a wall: centre, the wall's inward normal, width and height.
void picture(Mesh& m, int mat, glm::vec3 c, glm::vec3 n, float w, float h) {
  glm::vec3 side = glm::normalize(glm::cross(n, glm::vec3(0, 1, 0))) * (w / 2);
  glm::vec3 up(0, h / 2, 0);
  // Seen from the room, u runs left to right.
  m.quad(mat, c - side + up, c + side + up, c + side - up, c - side - up, n, {0, 0}, {1, 0}, {1, 1},
         {0, 1});
}

void lamp(Mesh& m, int shell, int glow, glm::vec3 at, float r, float ceiling) {
  m.tube(shell, at, at + glm::vec3(0, 0.35f, 0), r, 12, 1, false);
  m.disc(shell, at + glm::vec3(0, 0.35f, 0), {0, 1, 0}, r, 12);
  m.disc(glow, at - glm::vec3(0, 0.01f, 0), {0, -1, 0}, r * 0.92f, 12);
  m.tube(shell, at + glm::vec3(0, 0.35f, 0), glm::vec3(at.x, ceiling, at.z), 0.015f, 4, 1);
}

}  // namespace

Model gymModel() {
  Model model;
  model.name = "Gym";
  Mesh& m = model.mesh("Hall");
  int floor = model.material({"GymFloor", "lit", "../Gym/Floor.png", glm::vec4(1), 0.35f});
  int wallMat = model.material({"GymWall", "lit", "../Gym/Wall.png", glm::vec4(1), 0.1f});
  int window =
      model.material({"GymWindow", "unlit", "../Gym/Window.png", {1.1f, 1.1f, 1.1f, 1}, 0});
  int dado = model.material({"GymDado", "lit", "", {0.55f, 0.1f, 0.1f, 1}, 0.3f});
  int beam = model.material({"GymBeam", "lit", "", {0.2f, 0.2f, 0.22f, 1}, 0.3f});
  int ceiling = model.material({"GymCeiling", "lit", "", {0.62f, 0.6f, 0.56f, 1}, 0.05f});
  int bag = model.material({"GymBag", "lit", "", {0.62f, 0.06f, 0.06f, 1}, 0.55f});
  int bagBlack = model.material({"GymBagBlack", "lit", "", {0.08f, 0.08f, 0.09f, 1}, 0.5f});
  int chrome = model.material({"GymChrome", "lit", "", {0.8f, 0.82f, 0.85f, 1}, 0.85f});
  int mat = model.material({"GymMat", "lit", "", {0.1f, 0.22f, 0.55f, 1}, 0.25f});
  int shell = model.material({"LampShell", "lit", "", {0.12f, 0.14f, 0.13f, 1}, 0.6f});
  int glow = model.material({"Glow", "additive", "../Arena/Glow.png", glm::vec4(1), 0});
  int posters[4];
  for (int i = 0; i < 4; ++i)
    posters[i] =
        model.material({"Poster" + std::to_string(i + 1), "lit",
                        "../Gym/Poster" + std::to_string(i + 1) + ".png", glm::vec4(1), 0.2f});

  const float hx = 10, z0 = -9, z1 = 10, top = 6.5f;
  m.quad(floor, {-hx, 0, z1}, {hx, 0, z1}, {hx, 0, z0}, {-hx, 0, z0}, {0, 1, 0}, {0, 0},
         {2 * hx / 4, 0}, {2 * hx / 4, (z1 - z0) / 4}, {0, (z1 - z0) / 4});
  m.quad(ceiling, {-hx, top, z0}, {hx, top, z0}, {hx, top, z1}, {-hx, top, z1}, {0, -1, 0});
  const glm::vec3 c[4] = {{-hx, 0, z0}, {hx, 0, z0}, {hx, 0, z1}, {-hx, 0, z1}};
  for (int i = 0; i < 4; ++i) {
    glm::vec3 a = c[i], b = c[(i + 1) % 4];
    glm::vec3 n = glm::normalize(glm::cross(b - a, glm::vec3(0, 1, 0)));  // inward
    wall(m, dado, a, b, 0, 1.1f, n, 3);
    wall(m, wallMat, a, b, 1.1f, top, n, 3);
  }
  // Tall windows along both long walls, the daylight comes in through them.
  for (float side : {-1.f, 1.f})
    for (float z : {-5.5f, -1.0f, 3.5f, 8.0f}) {
      glm::vec3 n(-side, 0, 0);
      picture(m, window, {side * (hx - 0.02f), 3.4f, z}, n, 2.2f, 4.2f);
    }
  // Posters on the end walls.
  for (int i = 0; i < 4; ++i) {
    float x = -6.6f + float(i) * 4.4f;
    picture(m, posters[i], {x, 3.0f, z1 - 0.02f}, {0, 0, -1}, 1.5f, 2.25f);
    picture(m, posters[(i + 2) % 4], {-x, 3.0f, z0 + 0.02f}, {0, 0, 1}, 1.5f, 2.25f);
  }
  // Roof beams and lamps over the ring.
  for (float z = -7; z <= 9; z += 4)
    m.box(beam, {-hx, top - 0.45f, z - 0.15f}, {hx, top, z + 0.15f});
  for (float x : {-2.2f, 2.2f})
    for (float z : {-2.2f, 2.2f}) lamp(m, shell, glow, {x, 4.6f, z}, 0.42f, top);
  // Heavy bags along the walls, hanging from chains.
  const glm::vec3 bags[] = {
      {-7.6f, 0, -4.5f}, {-7.6f, 0, 0}, {-7.6f, 0, 4.5f}, {7.6f, 0, -4.5f}, {7.6f, 0, 4.5f}};
  for (size_t i = 0; i < std::size(bags); ++i) {
    glm::vec3 b = bags[i];
    int skin = i % 2 ? bagBlack : bag;
    m.tube(skin, b + glm::vec3(0, 0.55f, 0), b + glm::vec3(0, 1.75f, 0), 0.23f, 16, 1, true);
    m.tube(bagBlack, b + glm::vec3(0, 1.7f, 0), b + glm::vec3(0, 1.82f, 0), 0.235f, 16, 1, false);
    m.tube(chrome, b + glm::vec3(0, 1.82f, 0), b + glm::vec3(0, top - 0.45f, 0), 0.015f, 4, 1);
  }
  // Mats stacked in a corner and a bench by the far wall.
  m.box(mat, {5.6f, 0, 7.2f}, {9.4f, 0.25f, 9.4f});
  m.box(mat, {5.8f, 0.25f, 7.4f}, {9.2f, 0.45f, 9.3f});
  m.box(bagBlack, {-6.5f, 0.42f, 8.9f}, {-3.5f, 0.5f, 9.4f});
  for (float x : {-6.3f, -3.7f}) m.box(chrome, {x - 0.04f, 0, 9.1f}, {x + 0.04f, 0.42f, 9.2f});
  return model;
}

Model challengeRingModel() {
  Model model;
  model.name = "ChallengeRing";
  buildRing(model, RingStyle::Challenge);
  Mesh& m = model.mesh("Hall");
  Shade sh = shades(model);
  int brick = model.material({"Brick", "unlit", "../Arena/Brick.png", {0.42f, 0.4f, 0.4f, 1}, 0});
  int floor =
      model.material({"WarehouseFloor", "unlit", "../Arena/Floor.png", {0.75f, 0.72f, 0.7f, 1}, 0});
  int drum = model.material({"Drum", "lit", "", {0.45f, 0.09f, 0.06f, 1}, 0.45f});
  int drumBlue = model.material({"DrumBlue", "lit", "", {0.08f, 0.16f, 0.36f, 1}, 0.45f});
  int shell = model.material({"LampShell", "lit", "", {0.1f, 0.1f, 0.1f, 1}, 0.6f});
  const float hx = 16, hz = 14, top = 9;
  m.quad(floor, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}, {0, 1, 0}, {0, 0},
         {2 * hx / 5, 0}, {2 * hx / 5, 2 * hz / 5}, {0, 2 * hz / 5});
  const glm::vec3 c[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
  for (int i = 0; i < 4; ++i) {
    glm::vec3 a = c[i], b = c[(i + 1) % 4];
    glm::vec3 n = glm::normalize(glm::cross(b - a, glm::vec3(0, 1, 0)));  // inward
    wall(m, brick, a, b, 0, top, n, 3);
  }
  m.quad(sh.palette, {-hx, top, -hz}, {hx, top, -hz}, {hx, top, hz}, {-hx, top, hz}, {0, -1, 0},
         toneUv(Tone::Barrier, 0.1f), toneUv(Tone::Barrier, 0.1f), toneUv(Tone::Barrier, 0.1f),
         toneUv(Tone::Barrier, 0.1f));
  // One cone of lamps over the ring, the rest of the room in the dark.
  for (float x : {-1.8f, 1.8f})
    for (float z : {-1.8f, 1.8f}) lamp(m, shell, sh.glow, {x, 5.8f, z}, 0.5f, top);
  // Oil drums and crates along the walls.
  const glm::vec2 drums[] = {{-13, -11},  {-12.2f, -11.6f}, {13, 10.5f}, {12.1f, 11.4f},
                             {-13.5f, 9}, {14, -8},         {7, -12.5f}, {-6, 12.6f}};
  for (size_t i = 0; i < std::size(drums); ++i) {
    glm::vec3 b(drums[i].x, 0, drums[i].y);
    m.tube(i % 3 ? drum : drumBlue, b, b + glm::vec3(0, 0.9f, 0), 0.3f, 14, 1, true);
  }
  // Onlookers stand round the ring in a loose crowd.
  float seed = 0.37f;
  auto next = [&] {
    seed = std::fmod(seed * 9301 + 0.49297f, 1.0f);
    return seed;
  };
  for (int i = 0; i < 150; ++i) {
    // Distance measured square, like the ring: as far from the apron on the diagonals.
    float ang = next() * 2 * kPi, r = 5.4f + next() * 4.5f;
    glm::vec2 d(std::sin(ang), std::cos(ang));
    d /= std::max(std::abs(d.x), std::abs(d.y));
    glm::vec3 p(d.x * r, 0, d.y * r);
    p = glm::clamp(p, glm::vec3(-hx + 1, 0, -hz + 1), glm::vec3(hx - 1, 0, hz - 1));
    float light = 0.75f / (1 + std::pow(std::max(r - 5.0f, 0.0f) / 3.5f, 2.0f)) + 0.12f;
    addSeat(model, p, -p, light);
  }
  return model;
}

Model titleSetModel() {
  Model model;
  model.name = "TitleSet";
  Mesh& m = model.mesh("Set");
  int stage = model.material({"Stage", "lit", "", {0.05f, 0.05f, 0.06f, 1}, 0.9f});
  int gold = model.material({"Gold", "lit", "", {1.0f, 0.76f, 0.3f, 1}, 0.85f});
  int backdrop = model.material({"Backdrop", "unlit", "", {0.03f, 0.03f, 0.05f, 1}, 0});
  int logo = model.material({"TitleLogo", "unlit", "../UI/TitleLogo.png", glm::vec4(1), 0});
  int beam = model.material({"Beam", "additive", "../Arena/Beam.png", {1, 0.85f, 0.5f, 0.8f}, 0});
  int glow = model.material({"Glow", "additive", "../Arena/Glow.png", {1, 0.85f, 0.55f, 1}, 0});
  const float y = kCanvasY;
  // A round stage, a gold lip, and a lower step ring.
  m.tube(stage, {0, 0, 0}, {0, y, 0}, 3.0f, 48, 1, false);
  m.disc(stage, {0, y, 0}, {0, 1, 0}, 3.0f, 48);
  m.tube(gold, {0, y - 0.06f, 0}, {0, y + 0.01f, 0}, 3.03f, 48, 1, false);
  m.tube(stage, {0, 0, 0}, {0, y * 0.5f, 0}, 3.8f, 48, 1, false);
  m.disc(stage, {0, y * 0.5f, 0}, {0, 1, 0}, 3.8f, 48);
  // The backdrop with the title logo, gold pillars and columns of light.
  m.quad(backdrop, {-11, 10, 7}, {11, 10, 7}, {11, 0, 7}, {-11, 0, 7}, {0, 0, -1});
  picture(m, logo, {0, 5.2f, 6.95f}, {0, 0, -1}, 9.0f, 3.5f);
  for (float x : {-7.5f, -4.8f, 4.8f, 7.5f}) {
    m.tube(gold, {x, 0, 6.4f}, {x, 9, 6.4f}, 0.22f, 16, 1, true);
    glm::vec3 w(0.5f, 0, 0), foot(x, 0.2f, 5.6f), head(x, 12, 5.6f);
    m.quad(beam, foot - w, foot + w, head + w * 3.0f, head - w * 3.0f, {0, 0, -1}, {0, 0}, {1, 0},
           {1, 1}, {0, 1});
    m.disc(glow, {x, 0.25f, 5.55f}, {0, 0.3f, -1}, 0.7f, 12);
  }
  return model;
}

Model crowdFigureModel() {
  Model model;
  model.name = "CrowdFigure";
  int atlas = model.material({"Crowd", "unlit", "../Arena/CrowdAtlas.png", glm::vec4(1), 0});
  // Each fan is a card of the upper body, 0.82 wide, from 0.72 to 1.64 over the feet (the row
  // in front hides the legs, and a shorter card is less to draw), facing +z; cell c of the
  // 8 x 2 atlas. Seen from the front (+z), the picture's left is at +x.
  const float w = 0.41f, y0 = 0.72f, y1 = 1.64f;
  for (int c = 0; c < 16; ++c) {
    Mesh& m = model.mesh("Fan" + std::to_string(c));
    float u0 = float(c % 8) / 8, u1 = u0 + 1.0f / 8, v0 = float(c / 8) / 2;
    float v1 = v0 + 0.5f * (y1 - y0) / y1;
    m.quad(atlas, {w, y1, 0}, {-w, y1, 0}, {-w, y0, 0}, {w, y0, 0}, {0, 0, 1}, {u0, v0}, {u1, v0},
           {u1, v1}, {u0, v1});
  }
  return model;
}

std::vector<Model> arenaModels() {
  std::vector<Model> list;
  list.push_back(ringModel());
  list.push_back(gymModel());
  for (int s = 1; s <= 3; ++s) list.push_back(hallModel(s));
  list.push_back(challengeRingModel());
  list.push_back(titleSetModel());
  list.push_back(crowdFigureModel());
  return list;
}

}  // namespace arenaart
