// Arena pictures: the printed ring canvas, apron, ropes and post pads, the crowd atlas for the
// instanced billboards, hall banners and the gym posters.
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

// Canvas weave: fine crossing threads and scuffs, over whatever is already drawn.
void weave(const Canvas& c, double strength, unsigned seed) {
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 1);
  for (int x = 0; x < c.w(); x += 3) {
    c.color({0, 0, 0}, strength * (x % 6 ? 0.5 : 1));
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, c.h());
    cairo_stroke(cr);
  }
  for (int y = 0; y < c.h(); y += 3) {
    c.color({1, 1, 1}, strength * (y % 6 ? 0.5 : 1));
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, c.w(), y + 0.5);
    cairo_stroke(cr);
  }
  c.grain(0.035, seed);
}

// Ring floor, seen from above. The red corner mark sits top-right (u 1, v 0), the blue
// corner bottom-left; the logo reads from the bottom edge.
void ringCanvas(const std::string& file) {
  Canvas c(1024, 1024);
  cairo_t* cr = c.cr();
  c.fillAll({0.64, 0.68, 0.75});
  c.glow(512, 512, 760, {0.8, 0.83, 0.9}, 0.6);
  // The band outside the ropes, darker and printed.
  const double band = 56;
  c.color({0.1, 0.11, 0.15});
  cairo_rectangle(cr, 0, 0, 1024, band);
  cairo_rectangle(cr, 0, 1024 - band, 1024, band);
  cairo_rectangle(cr, 0, band, band, 1024 - 2 * band);
  cairo_rectangle(cr, 1024 - band, band, band, 1024 - 2 * band);
  cairo_fill(cr);
  c.color(ink::gold, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_rectangle(cr, band + 6, band + 6, 1024 - 2 * band - 12, 1024 - 2 * band - 12);
  cairo_stroke(cr);
  for (int side = 0; side < 4; ++side) {
    cairo_save(cr);
    cairo_translate(cr, 512, 512);
    cairo_rotate(cr, side * M_PI / 2);
    c.text(std::string(kTitle) + "   " + kStrap, 0, 512 - 14, 36, ink::white, 0.5, 0.85);
    cairo_restore(cr);
  }
  // Corner marks.
  auto corner = [&](double x, double y, double sx, double sy, Rgb col) {
    c.color(col, 0.9);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + sx * 190, y);
    cairo_line_to(cr, x, y + sy * 190);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  corner(1024 - band - 10, band + 10, -1, 1, ink::red);
  corner(band + 10, 1024 - band - 10, 1, -1, ink::blue);
  corner(band + 10, band + 10, 1, 1, {0.92, 0.92, 0.94});
  corner(1024 - band - 10, 1024 - band - 10, -1, -1, {0.92, 0.92, 0.94});
  // Centre print: a ring of slanted bars around the emblem and the title.
  c.color(ink::night, 0.85);
  cairo_arc(cr, 512, 512, 250, 0, 2 * M_PI);
  cairo_fill(cr);
  c.color(ink::gold, 0.9);
  cairo_set_line_width(cr, 6);
  cairo_arc(cr, 512, 512, 238, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 36; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 512, 512);
    cairo_rotate(cr, i * M_PI / 18);
    c.color(i % 2 ? ink::red : ink::blue, 0.9);
    c.slantRect(-8, -232, 16, 22, 4);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  emblem(c, 512, 470, 250);
  titleMark(c, 512, 650, 92);
  weave(c, 0.05, 10);
  // Scuffs where feet turn.
  std::mt19937 g(11);
  for (int i = 0; i < 40; ++i)
    c.glow(rnd(g, 120, 900), rnd(g, 120, 900), rnd(g, 20, 70), {0.2, 0.2, 0.22}, 0.08);
  c.save(file);
}

// The apron skirt hung around the ring: dark, the title repeated, corner stripes. Tiles in u.
void apron(const std::string& file) {
  Canvas c(1024, 256);
  cairo_t* cr = c.cr();
  c.fillAll(ink::panel);
  c.vgradient(0, 256, {0.16, 0.16, 0.2}, {0.03, 0.03, 0.04});
  c.color(ink::red);
  c.slantRect(-40, 12, 1104, 14, 0);
  cairo_fill(cr);
  c.color(ink::blue);
  c.slantRect(-40, 230, 1104, 14, 0);
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    double x = 256 + i * 512;
    c.heading(kTitle, x, 170, 120, ink::white, ink::night, 5);
  }
  c.color(ink::gold);
  for (int i = 0; i < 2; ++i) {
    c.slantRect(500 + i * 512 - 512 * 0, 60, 24, 140, 20);
    cairo_fill(cr);
  }
  weave(c, 0.03, 12);
  c.save(file);
}

// A rope: twisted strands lit from above, tiling along u. 256x32.
void rope(Rgb col, const std::string& file) {
  Canvas c(256, 32);
  cairo_t* cr = c.cr();
  c.vgradient(0, 32, mix(col, {1, 1, 1}, 0.35), mix(col, {0, 0, 0}, 0.55));
  cairo_set_line_width(cr, 3);
  for (int x = -32; x < 288; x += 12) {
    c.color({0, 0, 0}, 0.22);
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x + 16, 0);
    cairo_stroke(cr);
    c.color({1, 1, 1}, 0.12);
    cairo_move_to(cr, x + 4, 32);
    cairo_line_to(cr, x + 20, 0);
    cairo_stroke(cr);
  }
  c.color({1, 1, 1}, 0.3);
  cairo_rectangle(cr, 0, 6, 256, 3);
  cairo_fill(cr);
  c.save(file);
}

// Padded post cover: a leather pad with stitched seams and the emblem. 256x512.
void post(Rgb col, const std::string& file) {
  Canvas c(256, 512);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 256, 0);
  Rgb lo = mix(col, {0, 0, 0}, 0.55), hi = mix(col, {1, 1, 1}, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, col.r, col.g, col.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2);
  c.color({0, 0, 0}, 0.35);
  for (double y : {20.0, 170.0, 340.0, 492.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 256, y);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  emblem(c, 128, 255, 150);
  c.grain(0.03, 13);
  c.save(file);
}

// Sixteen spectators, 8 x 2 cells of 128x256, for camera-facing billboards. Dark shapes
// with a rim of arena light so they read against the stands.
void crowdAtlas(const std::string& file) {
  Canvas c(1024, 512);
  cairo_t* cr = c.cr();
  std::mt19937 g(14);
  const Rgb shirts[] = {{0.1, 0.1, 0.12},   {0.35, 0.05, 0.07}, {0.05, 0.12, 0.3},
                        {0.22, 0.22, 0.24}, {0.4, 0.3, 0.08},   {0.12, 0.2, 0.12}};
  for (int i = 0; i < 16; ++i) {
    double cx = 64 + (i % 8) * 128, base = 256 + (i / 8) * 256;
    double s = rnd(g, 0.9, 1.05);
    int pose = i % 4;  // 0 standing, 1 both arms up, 2 one fist up, 3 clapping
    Rgb shirt = shirts[g() % 6], skin = mix({0.55, 0.38, 0.28}, {0.9, 0.72, 0.6}, rnd(g, 0, 1));
    skin = mix(skin, {0, 0, 0}, 0.55);  // in the dark of the stands
    shirt = mix(shirt, {0, 0, 0}, 0.25);
    double headY = base - 200 * s, shoulderY = base - 165 * s;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto arm = [&](double side, double ex, double ey, double hx, double hy) {
      c.color(shirt);
      cairo_set_line_width(cr, 15 * s);
      cairo_move_to(cr, cx + side * 28 * s, shoulderY + 6 * s);
      cairo_line_to(cr, cx + side * ex * s, base - ey * s);
      cairo_stroke(cr);
      c.color(skin);
      cairo_set_line_width(cr, 12 * s);
      cairo_move_to(cr, cx + side * ex * s, base - ey * s);
      cairo_line_to(cr, cx + side * hx * s, base - hy * s);
      cairo_stroke(cr);
      cairo_arc(cr, cx + side * hx * s, base - hy * s, 8 * s, 0, 2 * M_PI);
      cairo_fill(cr);
    };
    // Torso down to the cell's bottom (the next row hides the legs).
    c.color(shirt);
    cairo_move_to(cr, cx - 36 * s, base);
    cairo_curve_to(cr, cx - 40 * s, shoulderY + 30 * s, cx - 38 * s, shoulderY, cx,
                   shoulderY - 4 * s);
    cairo_curve_to(cr, cx + 38 * s, shoulderY, cx + 40 * s, shoulderY + 30 * s, cx + 36 * s, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (pose == 0) arm(-1, 40, 90, 34, 40), arm(1, 40, 90, 34, 40);
    if (pose == 1) arm(-1, 46, 210, 40, 250), arm(1, 46, 210, 40, 250);
    if (pose == 2) arm(-1, 40, 90, 34, 40), arm(1, 50, 205, 38, 246);
    if (pose == 3) arm(-1, 36, 110, 8, 150), arm(1, 36, 110, 8, 150);
    // Neck and head, with hair or a cap.
    c.color(skin);
    cairo_rectangle(cr, cx - 8 * s, headY + 10 * s, 16 * s, 28 * s);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, headY);
    cairo_scale(cr, 1, 1.18);
    cairo_arc(cr, 0, 0, 20 * s, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    c.color(mix({0.05, 0.04, 0.03}, shirt, g() % 3 == 0 ? 0.8 : 0));
    cairo_arc(cr, cx, headY - 4 * s, 21 * s, M_PI * 1.05, M_PI * 1.95);
    cairo_fill(cr);
    // Rim light from the ring below-front, warm on one side, cool on the other.
    cairo_set_line_width(cr, 3 * s);
    c.color({1, 0.85, 0.7}, 0.55);
    cairo_arc(cr, cx, headY, 20 * s, M_PI * 0.9, M_PI * 1.4);
    cairo_stroke(cr);
    c.color({0.6, 0.75, 1}, 0.45);
    cairo_arc(cr, cx, headY, 20 * s, M_PI * 1.6, M_PI * 2.1);
    cairo_stroke(cr);
  }
  c.save(file);
}

// Hanging hall banner, 1024x256.
void banner(const std::string& file) {
  Canvas c(1024, 256);
  cairo_t* cr = c.cr();
  c.fillAll(ink::night);
  c.color(ink::red);
  c.slantRect(-20, 0, 420, 256, 120);
  cairo_fill(cr);
  c.color(ink::blue);
  c.slantRect(640, 0, 420, 256, 120);
  cairo_fill(cr);
  emblem(c, 180, 128, 200);
  titleMark(c, 600, 150, 110);
  c.grain(0.02, 15);
  c.save(file);
}

// Gym posters: invented fight nights with two silhouettes facing off. 512x768.
void poster(int k, const std::string& file) {
  static const char* top[] = {"FRIDAY NIGHT", "TITLE NIGHT", "THE REMATCH", "OPEN GYM"};
  static const char* mid[] = {"IRON vs STONE", "KINGS OF STEEL", "NO MERCY", "TRAIN HARD"};
  static const char* low[] = {"MAIN EVENT  10 ROUNDS", "CHAMPIONSHIP BOUT", "ONE NIGHT ONLY",
                              "FIGHT EVERY DAY"};
  const Rgb a = k % 2 ? ink::blue : ink::red, b = k % 2 ? ink::red : ink::blue;
  Canvas c(512, 768);
  cairo_t* cr = c.cr();
  c.fillAll({0.9, 0.86, 0.76});
  c.color(ink::night);
  cairo_rectangle(cr, 24, 24, 464, 720);
  cairo_fill(cr);
  c.glow(128, 430, 300, a, 0.7);
  c.glow(384, 430, 300, b, 0.7);
  // Two fighters in guard, as silhouettes facing each other, rimmed by their corner light.
  auto body = [&](double cx, double dir, Rgb fill, double shift, Rgb shorts) {
    cairo_save(cr);
    cairo_rectangle(cr, 24, 24, 464, 720);  // stay inside the print
    cairo_clip(cr);
    cairo_translate(cr, cx + shift, 705);
    cairo_scale(cr, dir * 0.9, 0.9);
    c.color(fill);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto limb = [&](std::initializer_list<std::pair<double, double>> pts, double width) {
      cairo_set_line_width(cr, width);
      bool first = true;
      for (auto [x, y] : pts) {
        if (first)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
        first = false;
      }
      cairo_stroke(cr);
    };
    limb({{-14, -200}, {-38, -100}, {-62, 0}}, 34);  // rear leg
    limb({{16, -200}, {40, -105}, {56, 0}}, 34);     // front leg, knee bent
    cairo_move_to(cr, -46, -365);                    // torso
    cairo_curve_to(cr, -52, -320, -38, -270, -32, -235);
    cairo_line_to(cr, 32, -235);
    cairo_curve_to(cr, 40, -270, 54, -320, 48, -365);
    cairo_curve_to(cr, 20, -378, -20, -378, -46, -365);
    cairo_fill(cr);
    cairo_rectangle(cr, -11, -392, 24, 34);  // neck
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 8, -410);
    cairo_scale(cr, 0.86, 1);
    cairo_arc(cr, 0, 0, 29, 0, 2 * M_PI);  // head
    cairo_restore(cr);
    cairo_fill(cr);
    limb({{-30, -352}, {-4, -292}, {22, -372}}, 26);  // rear arm, glove at the chin
    cairo_arc(cr, 24, -384, 23, 0, 2 * M_PI);
    cairo_fill(cr);
    limb({{38, -352}, {70, -302}, {80, -372}}, 26);  // lead arm
    cairo_arc(cr, 82, -384, 25, 0, 2 * M_PI);
    cairo_fill(cr);
    // Shorts in the corner colour, with a waistband.
    c.color(shorts);
    cairo_move_to(cr, -40, -245);
    cairo_line_to(cr, 40, -245);
    cairo_line_to(cr, 52, -165);
    cairo_line_to(cr, 4, -160);
    cairo_line_to(cr, 0, -185);
    cairo_line_to(cr, -4, -160);
    cairo_line_to(cr, -52, -165);
    cairo_close_path(cr);
    cairo_fill(cr);
    c.color({1, 1, 1}, 0.8);
    cairo_rectangle(cr, -41, -250, 82, 10);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  auto fighter = [&](double cx, double dir, Rgb rim) {
    body(cx, dir, mix(rim, {1, 1, 1}, 0.3), -4 * dir, mix(rim, {1, 1, 1}, 0.3));
    body(cx, dir, {0.02, 0.02, 0.03}, 0, mix(rim, {0, 0, 0}, 0.35));
  };
  fighter(142, 1, a);
  fighter(370, -1, b);
  c.color(a);
  c.slantRect(24, 60, 380, 70, 24);
  cairo_fill(cr);
  c.heading(top[k], 214, 118, 64, ink::white, ink::night, 4);
  c.heading(mid[k], 256, 220, 78, ink::gold, ink::night, 5);
  c.color(b);
  c.slantRect(60, 640, 428, 56, 18);
  cairo_fill(cr);
  c.text(low[k], 274, 682, 36, ink::white);
  c.grain(0.06, 16 + k);
  c.save(file);
}

}  // namespace

std::vector<Picture> arenaPictures() {
  std::vector<Picture> out = {
      {"Ring/Ring1", ringCanvas},
      {"Ring/Apron", apron},
      {"Ring/Rope", [](const std::string& f) { rope(ink::white, f); }},
      {"Ring/RopeRed", [](const std::string& f) { rope(ink::red, f); }},
      {"Ring/RopeBlue", [](const std::string& f) { rope(ink::blue, f); }},
      {"Ring/PostRed", [](const std::string& f) { post(ink::red, f); }},
      {"Ring/PostBlue", [](const std::string& f) { post(ink::blue, f); }},
      {"Ring/PostNeutral",
       [](const std::string& f) {
         post({0.85, 0.85, 0.88}, f);
       }},
      {"Arena/CrowdAtlas", crowdAtlas},
      {"Arena/Banner", banner},
  };
  for (int k = 0; k < 4; ++k)
    out.push_back(
        {"Gym/Poster" + std::to_string(k + 1), [k](const std::string& f) { poster(k, f); }});
  return out;
}

}  // namespace img
