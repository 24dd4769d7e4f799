// Shorts designs (Cloth/...), combined from a table of colours and patterns, and the small
// textures of the gloves, ankle wraps, eyes, hair and beards (Models/...).
//
// Shorts layout: u runs around the waist (0.5 the front, 0.75 the fighter's right side, 0.25
// the left, 0 and 1 the back seam); v runs down from the waistband top (0) past the short
// hem (0.545) to the long hem (1).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "paint.h"
#include "textures.h"

namespace fighterart {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
constexpr float kPi = 3.14159265f;
constexpr int kCloth = 512;
constexpr float kShortHemV = 0.545f, kBandV = 0.11f;

enum Pattern {
  Solid,
  SideStripe,
  DoubleStripe,
  TwoTone,
  SidePanels,
  Stars,
  LegStar,
  Flames,
  HemBand,
  Pinstripes,
  Sash,
  Chevrons,
  Checker,
  Dots,
  Lightning,
  Tiger,
  Tricolour,
  Roundel,
  kPatterns
};

struct Design {
  std::string name;
  Pattern pattern;
  vec3 base, accent, trim;
};

const vec3 kPalette[16] = {
    rgb(200, 24, 32),  rgb(22, 64, 178),   rgb(22, 22, 26),   rgb(240, 240, 236),
    rgb(216, 168, 40), rgb(24, 140, 70),   rgb(110, 40, 150), rgb(240, 110, 20),
    rgb(16, 30, 80),   rgb(150, 156, 166), rgb(230, 90, 150), rgb(20, 150, 150),
    rgb(120, 20, 36),  rgb(250, 210, 30),  rgb(90, 170, 230), rgb(12, 90, 60),
};

std::vector<Design> designs() {
  std::vector<Design> d;
  d.push_back({"Cloth1", SideStripe, kPalette[0], kPalette[3], kPalette[3]});
  d.push_back({"WHITE", Solid, kPalette[3], kPalette[3], rgb(200, 200, 204)});
  for (int n = 1; n <= 71; ++n) {
    int b = (n * 5) % 16, a = (n * 11 + 3) % 16;
    if (a == b) a = (a + 7) % 16;
    // Light bases get dark trim, dark ones light trim; every fourth gets gold.
    float lum = glm::dot(kPalette[b], vec3(0.3f, 0.59f, 0.11f));
    vec3 trim = n % 4 == 0 ? kPalette[4] : (lum > 0.55f ? kPalette[2] : kPalette[3]);
    if (glm::length(trim - kPalette[b]) < 0.2f) trim = kPalette[8];
    d.push_back(
        {"MT" + std::to_string(n), Pattern((n - 1) % kPatterns), kPalette[b], kPalette[a], trim});
  }
  d.push_back({"AWARDCLOTH1", Roundel, rgb(214, 160, 36), kPalette[2], kPalette[2]});
  d.push_back({"AWARDCLOTH2", Flames, kPalette[2], rgb(230, 176, 40), rgb(230, 176, 40)});
  d.push_back({"AWARDCLOTH3", SidePanels, kPalette[3], rgb(214, 160, 36), rgb(214, 160, 36)});
  d.push_back({"AWARDCLOTH4", Stars, rgb(70, 20, 110), rgb(236, 190, 60), rgb(236, 190, 60)});
  d.push_back({"XMASCloth2", HemBand, rgb(190, 16, 28), kPalette[3], rgb(16, 120, 50)});
  return d;
}

// A five-pointed star path at (u, v) in texture units, radius r.
void starPath(cairo_t* cr, float u, float v, float r, float turn = 0) {
  for (int i = 0; i < 10; ++i) {
    float th = -kPi / 2 + turn + i * kPi / 5;
    float rr = i % 2 ? r * 0.42f : r;
    if (i == 0)
      cairo_move_to(cr, u + std::cos(th) * rr, v + std::sin(th) * rr);
    else
      cairo_line_to(cr, u + std::cos(th) * rr, v + std::sin(th) * rr);
  }
  cairo_close_path(cr);
}

void setColour(cairo_t* cr, vec3 c, float a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Leg fronts, by u: the fighter's right leg front sits right of the middle.
constexpr float kRightLegU = 0.62f, kLeftLegU = 0.38f;

void drawDesign(const Design& d, Paint& pt) {
  cairo_t* cr = pt.cr();
  setColour(cr, d.base);
  cairo_paint(cr);
  auto rect = [&](float u0, float v0, float u1, float v1, vec3 c, float a = 1) {
    cairo_rectangle(cr, u0, v0, u1 - u0, v1 - v0);
    setColour(cr, c, a);
    cairo_fill(cr);
  };
  // Patterns repeat at u and u +- 1 so a shape on the back seam shows on both sides.
  auto both = [&](const std::function<void(float)>& f) {
    for (float du : {-1.0f, 0.0f, 1.0f}) f(du);
  };
  switch (d.pattern) {
    case Solid:
      break;
    case SideStripe:
      for (float u : {0.25f, 0.75f}) rect(u - 0.03f, 0, u + 0.03f, 1, d.accent);
      break;
    case DoubleStripe:
      for (float u : {0.25f, 0.75f})
        for (float o : {-0.035f, 0.02f}) rect(u + o, 0, u + o + 0.015f, 1, d.accent);
      break;
    case TwoTone:
      rect(0.5f, 0, 1.0f, 1, d.accent);
      for (float u : {0.0f, 0.5f, 1.0f}) rect(u - 0.006f, 0, u + 0.006f, 1, d.trim);
      break;
    case SidePanels:
      for (float u : {0.25f, 0.75f}) {
        rect(u - 0.085f, 0, u + 0.085f, 1, d.accent);
        for (float o : {-0.085f, 0.085f}) rect(u + o - 0.005f, 0, u + o + 0.005f, 1, d.trim);
      }
      break;
    case Stars:
      for (int i = 0; i < 26; ++i) {
        float u = std::fmod(0.037f + i * 0.3819f, 1.0f),
              v = 0.16f + std::fmod(i * 0.618f, 1.0f) * 0.8f;
        both([&](float du) { starPath(cr, u + du, v, 0.028f, i * 0.4f); });
        setColour(cr, d.accent);
        cairo_fill(cr);
      }
      break;
    case LegStar:
      for (float u : {0.25f, 0.75f}) rect(u - 0.018f, 0, u + 0.018f, 1, d.accent);
      for (float u : {kRightLegU, kLeftLegU}) {
        starPath(cr, u, 0.34f, 0.07f);
        setColour(cr, d.trim);
        cairo_fill_preserve(cr);
        setColour(cr, d.accent);
        cairo_set_line_width(cr, 0.008);
        cairo_stroke(cr);
      }
      break;
    case Flames:
      for (float v0 : {kShortHemV, 1.0f}) {
        for (int i = 0; i < 22; ++i) {
          float u = i / 22.0f, w = 1.0f / 22.0f, h = 0.16f + 0.09f * std::abs(std::sin(i * 1.7f));
          cairo_move_to(cr, u - w * 0.6f, v0);
          cairo_curve_to(cr, u - w * 0.8f, v0 - h * 0.5f, u + w * 0.5f, v0 - h * 0.6f, u + w * 0.1f,
                         v0 - h);
          cairo_curve_to(cr, u + w * 0.9f, v0 - h * 0.55f, u + w * 1.1f, v0 - h * 0.3f,
                         u + w * 0.7f, v0);
          cairo_close_path(cr);
        }
        setColour(cr, d.accent);
        cairo_fill(cr);
      }
      break;
    case HemBand:
      for (float v0 : {kShortHemV, 1.0f}) {
        rect(0, v0 - 0.12f, 1, v0, d.accent);
        rect(0, v0 - 0.135f, 1, v0 - 0.12f, d.trim);
      }
      if (d.name == "XMASCloth2") {
        // Snowflakes over the red.
        for (int i = 0; i < 18; ++i) {
          float u = std::fmod(0.05f + i * 0.3819f, 1.0f),
                v = 0.18f + std::fmod(i * 0.618f, 1.0f) * 0.22f;
          for (int k = 0; k < 3; ++k) {
            float a = k * kPi / 3;
            cairo_move_to(cr, u - std::cos(a) * 0.02f, v - std::sin(a) * 0.02f);
            cairo_line_to(cr, u + std::cos(a) * 0.02f, v + std::sin(a) * 0.02f);
          }
          setColour(cr, d.accent, 0.95f);
          cairo_set_line_width(cr, 0.005);
          cairo_stroke(cr);
        }
      }
      break;
    case Pinstripes:
      for (int i = 0; i < 40; ++i) rect(i / 40.0f, 0, i / 40.0f + 0.005f, 1, d.accent, 0.9f);
      break;
    case Sash:
      cairo_move_to(cr, 0.32f, 0.0f);
      cairo_line_to(cr, 0.44f, 0.0f);
      cairo_line_to(cr, 0.70f, 1.0f);
      cairo_line_to(cr, 0.58f, 1.0f);
      cairo_close_path(cr);
      setColour(cr, d.accent);
      cairo_fill(cr);
      break;
    case Chevrons:
      for (float u : {0.25f, 0.75f})
        for (int i = 0; i < 5; ++i) {
          float v = 0.18f + i * 0.075f;
          cairo_move_to(cr, u - 0.07f, v);
          cairo_line_to(cr, u, v + 0.05f);
          cairo_line_to(cr, u + 0.07f, v);
          setColour(cr, d.accent);
          cairo_set_line_width(cr, 0.018);
          cairo_stroke(cr);
        }
      break;
    case Checker:
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 40; ++i)
          if ((i + row) % 2 == 0)
            rect(i / 40.0f, kShortHemV - 0.1f + row * 0.025f, (i + 1) / 40.0f,
                 kShortHemV - 0.075f + row * 0.025f, d.accent);
      break;
    case Dots:
      for (int row = 0; row < 14; ++row)
        for (int i = 0; i < 18; ++i) {
          float u = (i + 0.5f * (row % 2)) / 18.0f, v = 0.15f + row * 0.062f;
          cairo_arc(cr, u, v, 0.012, 0, 2 * kPi);
          setColour(cr, d.accent);
          cairo_fill(cr);
        }
      break;
    case Lightning:
      for (float u : {0.25f, 0.75f}) {
        cairo_move_to(cr, u + 0.03f, 0.12f);
        cairo_line_to(cr, u - 0.05f, 0.32f);
        cairo_line_to(cr, u + 0.005f, 0.31f);
        cairo_line_to(cr, u - 0.03f, 0.52f);
        cairo_line_to(cr, u + 0.06f, 0.27f);
        cairo_line_to(cr, u + 0.005f, 0.28f);
        cairo_close_path(cr);
        setColour(cr, d.accent);
        cairo_fill_preserve(cr);
        setColour(cr, d.trim);
        cairo_set_line_width(cr, 0.004);
        cairo_stroke(cr);
      }
      break;
    case Tiger:
      for (int i = 0; i < 16; ++i) {
        float u = i / 16.0f + 0.02f, v0 = 0.14f + 0.05f * (i % 3);
        both([&](float du) {
          cairo_move_to(cr, u + du, v0);
          cairo_curve_to(cr, u + du + 0.03f, v0 + 0.12f, u + du - 0.02f, v0 + 0.22f,
                         u + du + 0.015f, v0 + 0.36f);
          cairo_curve_to(cr, u + du + 0.0f, v0 + 0.22f, u + du + 0.05f, v0 + 0.12f, u + du + 0.02f,
                         v0);
          cairo_close_path(cr);
        });
        setColour(cr, d.accent);
        cairo_fill(cr);
      }
      break;
    case Tricolour:
      rect(0.36f, 0, 0.45f, 1, d.accent);
      rect(0.55f, 0, 0.64f, 1, d.accent);
      rect(0.45f, 0, 0.55f, 1, d.trim);
      break;
    case Roundel:
      for (float u : {kRightLegU, kLeftLegU}) {
        cairo_arc(cr, u, 0.34f, 0.075, 0, 2 * kPi);
        setColour(cr, d.accent);
        cairo_fill(cr);
        cairo_arc(cr, u, 0.34f, 0.055, 0, 2 * kPi);
        setColour(cr, d.base);
        cairo_fill(cr);
        starPath(cr, u, 0.345f, 0.045f);
        setColour(cr, d.accent);
        cairo_fill(cr);
      }
      for (float u : {0.25f, 0.75f}) rect(u - 0.012f, 0, u + 0.012f, 1, d.accent);
      break;
    default:
      break;
  }
  // Waistband with ribbing, and trims at both hems.
  rect(0, 0, 1, kBandV, d.trim);
  for (int i = 0; i < 5; ++i)
    rect(0, 0.012f + i * 0.02f, 1, 0.016f + i * 0.02f, d.trim * 0.82f, 0.6f);
  rect(0, kBandV, 1, kBandV + 0.008f, d.base * 0.6f, 0.5f);
  for (float v0 : {kShortHemV, 1.0f}) rect(0, v0 - 0.022f, 1, v0, d.trim);
  // Side seams and a soft fold shade toward the hem.
  for (float u : {0.25f, 0.75f}) rect(u - 0.002f, kBandV, u + 0.002f, 1, vec3(0), 0.18f);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kBandV, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.06);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.10);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, kBandV, 1, 1);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void bakeGloves(const std::filesystem::path& file, std::string* e) {
  Paint pt(512, 256);
  cairo_t* cr = pt.cr();
  // Red leather, darker toward the cuff, a white cuff band and a stitched seam.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.06, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.70, 0.04, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.50, 0.02, 0.04);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 0, 0.66, 1, 0.14);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.93);
  cairo_fill(cr);
  for (float v : {0.675f, 0.785f}) {
    cairo_rectangle(cr, 0, v, 1, 0.008);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_fill(cr);
  }
  cairo_set_source_rgba(cr, 1, 0.85, 0.85, 0.5);
  cairo_set_line_width(cr, 0.004);
  double dash[] = {0.012, 0.008};
  cairo_set_dash(cr, dash, 2, 0);
  for (float u : {0.02f, 0.52f}) {
    cairo_move_to(cr, u, 0.0);
    cairo_line_to(cr, u, 0.65);
  }
  cairo_stroke(cr);
  pt.save(file, e);
}

void bakeWraps(const std::filesystem::path& file, std::string* e) {
  Paint pt(256, 128);
  cairo_t* cr = pt.cr();
  cairo_set_source_rgb(cr, 0.93, 0.92, 0.88);
  cairo_paint(cr);
  // The turns of the wrap: diagonal edges with a soft shade under each.
  for (int i = -4; i < 14; ++i) {
    float v = i * 0.11f;
    cairo_move_to(cr, 0, v);
    cairo_line_to(cr, 1, v + 0.35f);
    cairo_set_source_rgba(cr, 0.55, 0.54, 0.5, 0.55);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, 0, 1, 0.06);
  cairo_rectangle(cr, 0, 0.94, 1, 0.06);
  cairo_set_source_rgba(cr, 0.75, 0.74, 0.7, 1);
  cairo_fill(cr);
  pt.save(file, e);
}

void bakeEyes(const std::filesystem::path& file, std::string* e) {
  // u: around the eye's forward axis; v: angle from the front (0) to the back (1). The iris
  // reaches 0.18 (32 degrees), a little larger than life so the eyes read at a distance.
  const int w = 512, h = 256;
  Paint pt(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = (y + 0.5f) / h, u = (x + 0.5f) / w;
      // The white: clean in front, greyer and pinker toward the corners and back, with a few
      // faint vessels.
      vec3 sclera = glm::mix(rgb(244, 240, 232), rgb(218, 188, 182), smoothstep(0.22f, 0.5f, v));
      float vessel = std::abs(noise2({u * 40.0f, v * 10.0f}, 31));
      sclera =
          glm::mix(sclera, rgb(200, 110, 110),
                   (1.0f - smoothstep(0.0f, 0.035f, vessel)) * 0.35f * smoothstep(0.24f, 0.4f, v));
      // The iris: radial fibres round a lighter ring near the pupil, darker toward its rim.
      float fibre = noise2({u * 160.0f, v * 12.0f}, 7) * 0.5f + 0.5f;
      float r = v / 0.18f;
      vec3 iris = glm::mix(rgb(96, 62, 34), rgb(48, 30, 18), smoothstep(0.45f, 0.95f, r));
      iris = glm::mix(iris, rgb(130, 90, 50), fibre * 0.4f * (1.0f - smoothstep(0.5f, 0.9f, r)));
      iris *= 0.85f + 0.3f * fibre;
      iris =
          glm::mix(iris, rgb(140, 100, 56), std::exp(-std::pow((r - 0.45f) / 0.06f, 2.0f)) * 0.45f);
      vec3 c = glm::mix(iris, sclera, smoothstep(0.175f, 0.19f, v));
      // The dark ring at the iris's rim, then the pupil.
      c = glm::mix(c, rgb(24, 16, 10), std::exp(-std::pow((v - 0.176f) / 0.011f, 2.0f)) * 0.85f);
      c = glm::mix(rgb(6, 5, 5), c, smoothstep(0.058f, 0.07f, v));
      pt.set(x, y, vec4(c, 1));
    }
  pt.save(file, e);
}

// Value noise that tiles: the lattice wraps every `period` cells across (u) and `periodV` down.
float tiledNoise(glm::vec2 p, int period, int periodV, int seed) {
  glm::vec2 f = glm::floor(p), t = p - f;
  int x = int(f.x), y = int(f.y);
  auto H = [&](int i, int j) {
    int xi = ((x + i) % period + period) % period, yj = ((y + j) % periodV + periodV) % periodV;
    return noise2({float(xi) + 0.5f, float(yj) + 0.5f}, seed);  // noise at a lattice centre
  };
  float u = t.x * t.x * (3 - 2 * t.x), v = t.y * t.y * (3 - 2 * t.y);
  return glm::mix(glm::mix(H(0, 0), H(1, 0), u), glm::mix(H(0, 1), H(1, 1), u), v);
}

// Strands as a height (0..1) over the hair layout: long along v (down from the crown), fine
// across u, in clumps with dark gaps between them. Tiles in both directions.
float strandHeight(float u, float v, float scale, float curl) {
  int across = int(260 * scale), along = std::max(2, int(5 * scale));
  float wave = tiledNoise({u * 8, v * 3}, 8, 3, 5) * curl +
               0.25f * curl * tiledNoise({u * 24, v * 10}, 24, 10, 6);
  float s1 = tiledNoise({(u + wave * 0.02f) * across, v * along}, across, along, 9);
  const int fineAcross = across * 27 / 10;
  float fine =
      tiledNoise({(u + wave * 0.02f) * fineAcross, v * along * 2}, fineAcross, along * 2, 13);
  float gap = tiledNoise({(u + wave * 0.03f) * 60, v * 2}, 60, 2, 17);
  float h = 0.55f + 0.28f * s1 + 0.14f * fine - 0.45f * smoothstep(-0.1f, -0.5f, gap);
  return std::clamp(h, 0.0f, 1.0f);
}

// Greyscale strands (the game tints them with the hair colour) and their normal map.
void bakeHair(const std::filesystem::path& file, const std::filesystem::path& normalFile, int size,
              float scale, float curl, bool beard, std::string* e) {
  std::vector<float> h(size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      h[size_t(y) * size + x] = strandHeight((x + 0.5f) / size, (y + 0.5f) / size, scale, curl);
  auto H = [&](int x, int y) {
    return h[size_t((y + size) % size) * size + size_t((x + size) % size)];
  };
  Paint albedo(size, size), normal(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float v = H(x, y);
      // A few strands catch the light more than the rest.
      float sheen =
          std::max(0.0f, tiledNoise({(x + 0.5f) / size * 90, (y + 0.5f) / size * 3}, 90, 3, 23));
      // Beards are coarser and more varied than the hair on the head.
      float g = beard ? 0.38f + 0.62f * v + 0.10f * sheen : 0.50f + 0.42f * v + 0.08f * sheen;
      albedo.set(x, y, vec4(vec3(std::clamp(g, 0.0f, 1.0f)), 1));
      // Green points up the image (toward smaller v).
      float du = (H(x + 1, y) - H(x - 1, y)) * 0.5f, dv = (H(x, y + 1) - H(x, y - 1)) * 0.5f;
      vec3 n = glm::normalize(vec3(-du * (beard ? 2.4f : 1.6f), dv * (beard ? 2.4f : 1.6f), 1));
      normal.set(x, y, vec4(n * 0.5f + 0.5f, 1));
    }
  if (albedo.save(file, e)) normal.save(normalFile, e);
}

}  // namespace

bool bakeIndependentTextures(const std::filesystem::path& out, std::string* error) {
  std::vector<Design> ds = designs();
  std::vector<std::string> errors(ds.size() + 5);
  std::atomic<size_t> next{0};
  const size_t jobs = ds.size() + 5;
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs;) {
      if (i < ds.size()) {
        Paint pt(kCloth, kCloth);
        drawDesign(ds[i], pt);
        pt.save(out / "Cloth" / (ds[i].name + ".png"), &errors[i]);
        continue;
      }
      switch (i - ds.size()) {
        case 0:
          bakeGloves(out / "Models" / "FighterGloves.png", &errors[i]);
          break;
        case 1:
          bakeWraps(out / "Models" / "FighterWraps.png", &errors[i]);
          break;
        case 2:
          bakeEyes(out / "Models" / "FighterEyes.png", &errors[i]);
          break;
        case 3:
          bakeHair(out / "Models" / "FighterHair.png", out / "Models" / "FighterHairNormal.png",
                   1024, 1.0f, 1.0f, false, &errors[i]);
          break;
        case 4:
          bakeHair(out / "Models" / "FighterBeard.png", out / "Models" / "FighterBeardNormal.png",
                   512, 0.55f, 2.5f, true, &errors[i]);
          break;
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(3);
  for (int t = 0; t < 3; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  for (const std::string& s : errors)
    if (!s.empty()) {
      if (error) *error = s;
      return false;
    }
  return true;
}

std::vector<std::string> clothNames() {
  std::vector<std::string> n;
  for (const Design& d : designs()) n.push_back(d.name);
  return n;
}

}  // namespace fighterart
