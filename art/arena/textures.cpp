#include "textures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace arenaart {

namespace {

constexpr int kRowHeight = 16;

// Smooth value noise on a wrapping lattice of `cells` per side.
float hash(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h ^ (h >> 16)) / 4294967295.0f;
}
float noise(float u, float v, int cells, int seed) {
  float x = u * cells, y = v * cells;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    return hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx),
                  glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}
float fbm(float u, float v, int cells, int seed) {
  float s = 0, a = 0.5f;
  for (int o = 0; o < 4; ++o, cells *= 2, a *= 0.5f) s += a * noise(u, v, cells, seed + o);
  return s / 0.9375f;
}

Texture make(std::string path, int w, int h) {
  Texture t{std::move(path), w, h, {}};
  t.px.assign(size_t(w) * size_t(h), glm::vec4(0, 0, 0, 1));
  return t;
}

template <class F>
void paint(Texture& t, F&& f) {
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x)
      t.px[size_t(y) * size_t(t.w) + size_t(x)] = f((x + 0.5f) / t.w, (y + 0.5f) / t.h, x, y);
}

Texture palette() {
  Texture t = make("Arena/Palette", 256, kToneRows * kRowHeight);
  paint(t, [](float u, float, int, int y) {
    glm::vec3 c = toneColor(Tone(y / kRowHeight));
    // A gentle toe keeps the darkest shades from crushing into flat black.
    float l = std::pow(u, 1.15f);
    return glm::vec4(c * l, 1);
  });
  return t;
}

// Dark polished concrete in large slabs, for the hall floors.
Texture hallFloor() {
  Texture t = make("Arena/Floor", 512, 512);
  paint(t, [](float u, float v, int x, int y) {
    float n = fbm(u, v, 4, 11) * 0.6f + fbm(u, v, 32, 5) * 0.4f;
    glm::vec3 c = glm::mix(glm::vec3(0.10f, 0.105f, 0.12f), glm::vec3(0.19f, 0.19f, 0.21f), n);
    if (x % 256 < 2 || y % 256 < 2) c *= 0.55f;  // slab joints
    return glm::vec4(c, 1);
  });
  return t;
}

// Honey-coloured planks with grain, 8 planks across, staggered ends.
Texture gymFloor() {
  Texture t = make("Gym/Floor", 512, 512);
  paint(t, [](float u, float v, int x, int y) {
    int plank = x / 64;
    float shift = hash(plank, 0, 3);
    float along = std::fmod(v + shift, 1.0f);
    float grain = fbm(u * 0.25f + plank * 0.13f, along * 4, 8, 21 + plank);
    float streak = 0.5f + 0.5f * std::sin((u * 64 + grain * 6) * 6.2831853f);
    glm::vec3 base = glm::mix(glm::vec3(0.55f, 0.36f, 0.19f), glm::vec3(0.74f, 0.52f, 0.30f),
                              hash(plank, int(std::floor(v + shift)), 9));
    glm::vec3 c = base * (0.86f + 0.14f * streak) * (0.9f + 0.2f * grain);
    if (x % 64 < 2) c *= 0.45f;                                   // seams between planks
    if (std::abs(along - 0.5f) < 0.003f && plank % 2) c *= 0.5f;  // plank ends
    (void)y;
    return glm::vec4(c, 1);
  });
  return t;
}

// Painted brick: a cream upper wall over a deep red dado, mortar lines, soft wear.
Texture gymWall() {
  Texture t = make("Gym/Wall", 512, 512);
  paint(t, [](float u, float v, int x, int y) {
    int row = y / 32;
    int bx = (x + (row % 2) * 64) / 128;
    bool mortar = y % 32 < 3 || (x + (row % 2) * 64) % 128 < 3;
    float wear = fbm(u, v, 8, 31);
    glm::vec3 paintC = glm::vec3(0.80f, 0.76f, 0.68f) * (0.92f + 0.08f * hash(bx, row, 4));
    glm::vec3 c = mortar ? glm::vec3(0.55f, 0.52f, 0.47f) : paintC * (0.9f + 0.12f * wear);
    return glm::vec4(c, 1);
  });
  return t;
}

// A tall steel window onto a bright day: sky gradient, a far skyline, mullions.
Texture gymWindow() {
  Texture t = make("Gym/Window", 256, 512);
  paint(t, [](float u, float v, int x, int y) {
    glm::vec3 sky = glm::mix(glm::vec3(0.70f, 0.85f, 1.0f), glm::vec3(0.98f, 0.97f, 0.92f), v);
    float skyline = 0.72f - 0.08f * std::floor(hash(x / 24, 0, 8) * 4) / 3.0f;
    if (v > skyline) sky = glm::mix(sky, glm::vec3(0.72f, 0.78f, 0.86f), 0.55f);
    bool frame = x < 10 || x > 245 || y < 10 || y > 501 || std::abs(x - 128) < 4 ||
                 std::abs(y - 170) < 4 || std::abs(y - 340) < 4;
    (void)u;
    return frame ? glm::vec4(0.16f, 0.17f, 0.19f, 1) : glm::vec4(sky, 1);
  });
  return t;
}

// A soft round glow, white, brightest in the middle: lamp faces and flares (additive).
Texture glow() {
  Texture t = make("Arena/Glow", 128, 128);
  paint(t, [](float u, float v, int, int) {
    float r = glm::length(glm::vec2(u, v) * 2.0f - 1.0f);
    float a = std::clamp(1 - r, 0.0f, 1.0f);
    a = a * a * (0.35f + 0.65f * std::exp(-r * r * 18));
    return glm::vec4(1, 0.97f, 0.9f, std::min(a * 1.4f, 1.0f));
  });
  return t;
}

// A light beam seen from the side: u across (dark at both edges), v from the lamp (0) down.
Texture beam() {
  Texture t = make("Arena/Beam", 64, 256);
  paint(t, [](float u, float v, int, int) {
    float across = std::sin(u * 3.14159265f);
    float a = std::pow(across, 3.0f) * (1 - v) * (0.35f + 0.65f * (1 - v));
    return glm::vec4(1, 0.95f, 0.85f, a * 0.55f);
  });
  return t;
}

// Fabric drape for the walls of the halls: vertical folds in deep navy.
Texture drape() {
  Texture t = make("Arena/Drape", 256, 256);
  paint(t, [](float u, float v, int, int) {
    float fold = 0.5f + 0.5f * std::sin(u * 6.2831853f * 8 + fbm(u, v, 4, 2) * 2);
    glm::vec3 c = glm::mix(glm::vec3(0.03f, 0.035f, 0.06f), glm::vec3(0.10f, 0.11f, 0.18f), fold);
    return glm::vec4(c, 1);
  });
  return t;
}

// Rough warehouse brick for the challenge ring's hall.
Texture oldBrick() {
  Texture t = make("Arena/Brick", 512, 512);
  paint(t, [](float u, float v, int x, int y) {
    int row = y / 32;
    int bx = (x + (row % 2) * 64) / 128;
    bool mortar = y % 32 < 4 || (x + (row % 2) * 64) % 128 < 4;
    float n = fbm(u, v, 16, 41);
    glm::vec3 brick =
        glm::mix(glm::vec3(0.33f, 0.14f, 0.09f), glm::vec3(0.52f, 0.25f, 0.15f), hash(bx, row, 6)) *
        (0.8f + 0.35f * n);
    glm::vec3 c = mortar ? glm::vec3(0.22f, 0.21f, 0.2f) * (0.8f + 0.4f * n) : brick;
    return glm::vec4(c, 1);
  });
  return t;
}

}  // namespace

glm::vec3 toneColor(Tone t) {
  static const glm::vec3 kTones[kToneRows] = {
      {0.42f, 0.43f, 0.46f},  // Concrete
      {0.62f, 0.10f, 0.12f},  // SeatRed
      {0.12f, 0.22f, 0.55f},  // SeatBlue
      {0.16f, 0.18f, 0.26f},  // Wall
      {0.55f, 0.57f, 0.62f},  // Metal
      {0.22f, 0.23f, 0.27f},  // Riser
      {0.07f, 0.07f, 0.09f},  // Barrier
      {0.95f, 0.72f, 0.22f},  // Gold
      {1.00f, 1.00f, 1.00f},  // White
      {0.95f, 0.16f, 0.16f},  // Red
      {0.20f, 0.45f, 1.00f},  // Blue
      {0.30f, 0.22f, 0.45f},  // Haze
      {0.60f, 0.40f, 0.22f},  // Wood
      {0.45f, 0.22f, 0.14f},  // Brick
      {0.20f, 0.20f, 0.23f},  // Floor
      {0.55f, 0.75f, 0.95f},  // Glass
  };
  return kTones[static_cast<int>(t)];
}

glm::vec2 toneUv(Tone t, float light) {
  float u = 0.004f + 0.992f * std::clamp(light, 0.0f, 1.0f);
  return {u, (static_cast<float>(t) + 0.5f) / kToneRows};
}

std::vector<Texture> arenaTextures() {
  return {palette(), hallFloor(), gymFloor(), gymWall(), gymWindow(),
          glow(),    beam(),      drape(),    oldBrick()};
}

bool writePng(const Texture& t, const std::string& file, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.w, t.h);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  cairo_surface_flush(s);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      glm::vec4 c = glm::clamp(t.px[size_t(y) * size_t(t.w) + size_t(x)], 0.0f, 1.0f);
      // Cairo holds premultiplied BGRA in native order.
      auto* p = reinterpret_cast<uint32_t*>(data + y * stride) + x;
      auto ch = [&](float v) { return uint32_t(std::lround(v * c.a * 255)); };
      *p = uint32_t(std::lround(c.a * 255)) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
  cairo_surface_mark_dirty(s);
  cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + file + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

}  // namespace arenaart
