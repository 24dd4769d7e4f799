// Small painting helpers for the texture bake: an RGBA float canvas that Cairo can draw on,
// smooth value noise, and colour mixing.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fighterart {

// Premultiplied ARGB surface wrapper; drawing coordinates are texture units (0..1).
class Paint {
 public:
  Paint(int w, int h);
  ~Paint();
  Paint(const Paint&) = delete;
  Paint& operator=(const Paint&) = delete;
  cairo_t* cr() { return cr_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Straight (not premultiplied) RGBA in 0..1.
  glm::vec4 get(int x, int y);
  void set(int x, int y, glm::vec4 c);  // call commit() before drawing with Cairo again
  void commit() { cairo_surface_mark_dirty(s_); }
  void colour(glm::vec4 c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }
  bool save(const std::filesystem::path& file, std::string* error);

 private:
  int w_, h_;
  cairo_surface_t* s_;
  cairo_t* cr_;
};

float noise2(glm::vec2 p, int seed = 0);  // smooth, -1..1
float noise3(glm::vec3 p, int seed = 0);  // smooth, -1..1
float fbm3(glm::vec3 p, int octaves, int seed = 0);
glm::vec3 rgb(int r, int g, int b);
float smoothstep(float a, float b, float x);

}  // namespace fighterart
