/*
 * Lets a texture be drawn with Cairo's vector calls and edited pixel by pixel in one buffer, and
 * supplies lattice noise and ramps for patterns. The buffer is premultiplied; get and set convert
 * from and to straight colour. All the noise rests on one integer hash, so a point and seed always
 * give the same value.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fighterart {

Paint::Paint(int w, int h) : w_(w), h_(h) {
  s_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(s_);
  // Line widths are scaled too, so on a surface that is not square a stroke is thicker along the
  // longer side.
  cairo_scale(cr_, w, h);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Paint::~Paint() {
  cairo_destroy(cr_);
  cairo_surface_destroy(s_);
}

glm::vec4 Paint::get(int x, int y) {
  cairo_surface_flush(s_);
  const uint8_t* d =
      cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_) + x * 4;
  uint32_t v;
  std::memcpy(&v, d, 4);
  float a = ((v >> 24) & 255) / 255.0f;
  glm::vec3 c(((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f);
  if (a > 0) c /= a;
  return glm::vec4(c, a);
}

// Straight (1, 0.5, 0, 0.5) is stored as alpha 128, red 128, green 64, blue 0. x and y must lie
// inside the surface.
void Paint::set(int x, int y, glm::vec4 c) {
  c = glm::clamp(c, 0.0f, 1.0f);
  uint32_t a = uint32_t(c.a * 255 + 0.5f);
  auto ch = [&](float v) { return uint32_t(v * c.a * 255 + 0.5f); };
  uint32_t v = (a << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
  uint8_t* d = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_) + x * 4;
  std::memcpy(d, &v, 4);
}

bool Paint::save(const std::filesystem::path& file, std::string* error) {
  cairo_surface_flush(s_);
  cairo_surface_mark_dirty(s_);
  if (cairo_surface_write_to_png(s_, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

namespace {
float hash(int x, int y, int z, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(z) * 2147483647u +
               uint32_t(seed) * 144665u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / float(0xffffff) * 2.0f - 1.0f;
}
float fade(float t) { return t * t * (3 - 2 * t); }
}  // namespace

float noise2(glm::vec2 p, int seed) { return noise3(glm::vec3(p, 0.5f), seed); }

float noise3(glm::vec3 p, int seed) {
  // Floor, not truncation, keeps cells even below zero: -0.25 falls in cell -1 at 0.75.
  glm::vec3 f = glm::floor(p);
  glm::vec3 t = p - f;
  int x = int(f.x), y = int(f.y), z = int(f.z);
  float u = fade(t.x), v = fade(t.y), w = fade(t.z);
  auto H = [&](int i, int j, int k) { return hash(x + i, y + j, z + k, seed); };
  float a = glm::mix(glm::mix(H(0, 0, 0), H(1, 0, 0), u), glm::mix(H(0, 1, 0), H(1, 1, 0), u), v);
  float b = glm::mix(glm::mix(H(0, 0, 1), H(1, 0, 1), u), glm::mix(H(0, 1, 1), H(1, 1, 1), u), v);
  return glm::mix(a, b, w);
}

// Dividing by the summed amplitudes (0.875 for three octaves) keeps the range at -1..1; octaves
// must be at least 1.
float fbm3(glm::vec3 p, int octaves, int seed) {
  float s = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    s += amp * noise3(p, seed + i);
    norm += amp;
    p *= 2.03f;
    amp *= 0.5f;
  }
  return s / norm;
}

glm::vec3 rgb(int r, int g, int b) { return glm::vec3(r, g, b) / 255.0f; }

// a and b must differ; a > b gives a falling ramp, so (1, 0, 0.25) yields about 0.84.
float smoothstep(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace fighterart
