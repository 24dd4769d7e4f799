// Drawing kit for the image bake: a Cairo canvas with the game's palette, its slanted shapes,
// display type, glows and grain. Every picture in art/images is drawn with these.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace img {

struct Rgb {
  double r, g, b;
};

// The interface palette: near-black panels, the two corner colours, gold for rewards.
namespace ink {
constexpr Rgb night{0.035, 0.038, 0.05};
constexpr Rgb panel{0.075, 0.08, 0.1};
constexpr Rgb panelHi{0.13, 0.14, 0.17};
constexpr Rgb steel{0.55, 0.58, 0.65};
constexpr Rgb white{0.95, 0.95, 0.96};
constexpr Rgb red{0.86, 0.12, 0.18};
constexpr Rgb redDeep{0.45, 0.03, 0.07};
constexpr Rgb blue{0.1, 0.42, 0.9};
constexpr Rgb blueDeep{0.02, 0.12, 0.38};
constexpr Rgb gold{0.98, 0.74, 0.16};
constexpr Rgb goldDeep{0.62, 0.38, 0.04};
}  // namespace ink

Rgb mix(Rgb a, Rgb b, double t);

// Fonts resolved once before drawing starts (shared, read-only afterwards).
struct Fonts {
  cairo_font_face_t* display = nullptr;  // condensed headings and numbers
  cairo_font_face_t* body = nullptr;     // small captions
};
void loadFonts(const std::string& displayFile, const std::string& bodyFile);
const Fonts& fonts();

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int w() const { return w_; }
  int h() const { return h_; }
  void save(const std::string& file) const;  // throws on failure

  void color(Rgb c, double a = 1) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, a); }
  void fillAll(Rgb c) const;
  // Vertical gradient over the whole canvas or a band.
  void vgradient(double y0, double y1, Rgb top, Rgb bottom, double a0 = 1, double a1 = 1) const;
  // Soft light pool: radial gradient from colour `c` at alpha `a` to transparent.
  void glow(double x, double y, double radius, Rgb c, double a) const;
  // A cone of light from (x, y0) widening downwards to `w1` at y1.
  void shaft(double x0, double y0, double w0, double x1, double y1, double w1, Rgb c,
             double a) const;

  // Parallelogram leaning right by `slant` pixels over its height.
  void slantRect(double x, double y, double w, double h, double slant) const;
  void roundRect(double x, double y, double w, double h, double r) const;
  void star(double cx, double cy, double outer, double inner, int points = 5,
            double rotate = 0) const;

  // Display text, centred on x at baseline y when `align` is 0, left at 0 / right at 1.
  void text(const std::string& s, double x, double y, double size, Rgb c, double align = 0.5,
            double a = 1, bool body = false) const;
  double textWidth(const std::string& s, double size, bool body = false) const;
  // Text with an outline and a drop shadow, the style of headings.
  void heading(const std::string& s, double x, double y, double size, Rgb fill, Rgb outline,
               double outlineWidth, double align = 0.5) const;

  // Pixel-level grain over the whole canvas: +-amount in each channel, seeded.
  void grain(double amount, uint32_t seed) const;
  // Box-blurs the canvas in place (three passes approximate a gaussian).
  void blur(int radius) const;
  void vignette(double strength) const;

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws the game's emblem centred at (cx, cy) fitting `size` pixels.
void emblem(const Canvas& c, double cx, double cy, double size, double alpha = 1);
// The title word mark centred at (cx, baseline y) at `size`.
void titleMark(const Canvas& c, double cx, double y, double size, double alpha = 1);

// The game's invented name and strap line, shared by every picture that shows them.
constexpr const char* kTitle = "RINGFIRE";
constexpr const char* kStrap = "WORLD FIGHT CIRCUIT";

}  // namespace img
