// Effect sprites: the nine firework frames, confetti, sweat and blood drops. All on
// transparent backgrounds.
#include <cmath>
#include <random>
#include <string>

#include "bake.h"
#include "paint.h"

namespace img {
namespace {

double rnd(std::mt19937& g, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(g);
}

// Frame `f` of 0..8 of one burst: a flash, the shell opening with trails, then falling glitter.
void firework(int f, const std::string& file) {
  Canvas c(256, 256);
  cairo_t* cr = c.cr();
  // Adding instead of painting over makes crossing trails brighten each other.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  std::mt19937 g(20);  // the same stars in every frame, so the burst moves consistently
  const Rgb cols[] = {ink::gold, {1, 0.4, 0.35}, {0.5, 0.7, 1}, {1, 1, 0.9}};
  // Burst time, from 0 in the first frame to 1 in the last.
  double t = f / 8.0;
  if (f <= 1) {
    // The shell bursting: a hot core with short rays.
    c.glow(128, 128, 30 + 50 * f, {1, 0.9, 0.7}, 0.9 - 0.3 * f);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 12; ++k) {
      double a = k * M_PI / 6, r0 = 8 + 10 * f, r1 = 28 + 40 * f;
      c.color({1, 0.95, 0.8}, 0.8 - 0.3 * f);
      cairo_move_to(cr, 128 + r0 * std::cos(a), 128 + r0 * std::sin(a));
      cairo_line_to(cr, 128 + r1 * std::cos(a), 128 + r1 * std::sin(a));
      cairo_stroke(cr);
    }
  }
  const int stars = 70;
  for (int i = 0; i < stars; ++i) {
    double ang = 2 * M_PI * i / stars + rnd(g, -0.05, 0.05);
    double speed = rnd(g, 0.75, 1.0);
    // Every fourth star is the pale one; the others cycle through the first three colours, so star
    // 7 is pale and star 8 is blue.
    Rgb col = cols[i % 4 == 3 ? 3 : (i % 3)];
    // Fast at first, then levelling off: the fastest stars are about 24 pixels out at t = 0, 100
    // at t = 0.5 and 110 at t = 1. The small offset keeps the first frame from collapsing to a
    // point.
    double open = 1 - std::exp(-4 * (t + 0.06));
    double r = 112 * speed * open;
    double fall = 40 * t * t;  // gravity pulls the whole shell down as it opens
    double x = 128 + r * std::cos(ang), y = 128 + r * std::sin(ang) + fall;
    // Stays at 1 through the first frame, then drops to at most 0.15 by the last, with a random
    // part so that stars don't all fade together.
    double life = std::clamp(1.25 - t * 1.1 - rnd(g, 0, 0.15), 0.0, 1.0);
    if (life <= 0) continue;
    // Trail back towards the centre, fading.
    double tr = std::min(r, 34.0 * (1 - t) + 6);
    // The tail has fallen only 80% as far as the head, which tilts the trail as gravity takes
    // over.
    double x0 = 128 + (r - tr) * std::cos(ang), y0 = 128 + (r - tr) * std::sin(ang) + fall * 0.8;
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x, y);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.8 * life);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
    c.glow(x, y, 9 * life + 3, col, 0.7 * life);
    c.color({1, 1, 1}, life);
    cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    // Late frames: glitter that twinkles in some frames only.
    if (t > 0.55 && (i + f) % 3 == 0) {
      c.glow(x + rnd(g, -6, 6), y + 10 + rnd(g, 0, 10), 5, {1, 0.95, 0.8}, 0.8 * life);
    }
  }
  c.save(file);
}

// Confetti atlas: 4x4 cells of 32x32, pieces in the game's colours at various turns.
void confetti(const std::string& file) {
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  std::mt19937 g(21);
  const Rgb cols[] = {ink::red, ink::blue, ink::gold, ink::white};
  for (int i = 0; i < 16; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 16 + (i % 4) * 32, 16 + (i / 4) * 32);
    cairo_rotate(cr, rnd(g, 0, M_PI));
    // The colour follows the column, so each column of the atlas has a single colour.
    Rgb col = cols[i % 4];
    // Pieces 0, 5, 10 and 15, on the atlas diagonal, are half as high, giving one thin piece per
    // colour. The largest piece, 22 by 10, has a diagonal of about 24, so it fits its 32 pixel
    // cell at any turn.
    double w = rnd(g, 14, 22), h = rnd(g, 6, 10) * (i % 5 == 0 ? 0.5 : 1);
    // Set up in the rotated space, so the sheen turns with the piece.
    cairo_pattern_t* p = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
    Rgb hi = mix(col, {1, 1, 1}, 0.4), lo = mix(col, {0, 0, 0}, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, col.r, col.g, col.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  c.save(file);
}

// Leaves a closed teardrop as the current path for the caller to fill. The tip is 2.2 r above the
// centre; y grows downwards, so the arc from 0 to pi forms the round bottom.
void dropPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy - 2.2 * r);
  cairo_curve_to(cr, cx + 0.4 * r, cy - 1.2 * r, cx + r, cy - 0.6 * r, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, cy - 0.6 * r, cx - 0.4 * r, cy - 1.2 * r, cx, cy - 2.2 * r);
  cairo_close_path(cr);
}

void drop(Rgb body, double alpha, const std::string& file) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  dropPath(cr, 32, 40, 15);
  // The inner circle sits up and left of the drop's centre, which puts the bright side there.
  // Building the pattern leaves the path from dropPath untouched, so the fill below still uses it.
  cairo_pattern_t* p = cairo_pattern_create_radial(27, 34, 2, 32, 40, 22);
  Rgb hi = mix(body, {1, 1, 1}, 0.5), lo = mix(body, {0, 0, 0}, 0.4);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, body.r, body.g, body.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The glint has its own opacity, whatever alpha the body is drawn with.
  c.color({1, 1, 1}, 0.85);
  cairo_save(cr);
  cairo_translate(cr, 26, 36);
  cairo_scale(cr, 1, 1.6);
  cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  c.save(file);
}

void bloodSplat(const std::string& file) {
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  std::mt19937 g(22);
  Rgb col{0.55, 0.02, 0.04};
  c.color(col, 0.95);
  // An uneven blot with a few flung droplets.
  const int n = 18;
  for (int i = 0; i <= n; ++i) {
    double a = 2 * M_PI * i / n, r = rnd(g, 22, 34);
    double x = 64 + r * std::cos(a), y = 64 + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    // The furthest droplet, 58 out with a radius of 6, just reaches the canvas edge at 64.
    double a = rnd(g, 0, 2 * M_PI), r = rnd(g, 36, 58);
    cairo_arc(cr, 64 + r * std::cos(a), 64 + r * std::sin(a), rnd(g, 2, 6), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  c.glow(56, 56, 24, {1, 0.4, 0.4}, 0.25);
  c.save(file);
}

}  // namespace

// Only lists the pictures; drawing happens when make is called. The bake runs these in parallel,
// so each function keeps its own canvas and random generator, and a fixed seed gives the same
// picture whatever the order.
std::vector<Picture> effectPictures() {
  std::vector<Picture> out = {
      {"Effects/Confetti", confetti},
      {"Effects/Sweat",
       [](const std::string& f) {
         drop({0.75, 0.85, 0.95}, 0.7, f);
       }},
      {"Effects/Blood",
       [](const std::string& f) {
         drop({0.6, 0.02, 0.05}, 0.95, f);
       }},
      {"Effects/BloodSplat", bloodSplat},
  };
  // The frame number is captured by value because the function runs after this loop has ended.
  for (int i = 0; i < 9; ++i)
    out.push_back(
        {"FireWorks/Fire" + std::to_string(i), [i](const std::string& f) { firework(i, f); }});
  return out;
}

}  // namespace img
