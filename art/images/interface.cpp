// Interface pictures: splash, loading screen and spinner, menu backdrop, panels, buttons, bars,
// count numbers, round cards, the results board and the career newspaper.
#include <cmath>
#include <random>
#include <string>

#include "bake.h"
#include "paint.h"

namespace img {
namespace {

using Fn = std::function<void(const std::string&)>;

// Each call advances g, so adding, dropping or reordering a draw changes everything drawn after it
// from the same generator.
double rnd(std::mt19937& g, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(g);
}

// One row of seated or standing spectators: heads and shoulders, lit faintly from the ring.
void crowdRow(const Canvas& c, double y, double scale, Rgb tone, Rgb rim, double rimA,
              std::mt19937& g) {
  cairo_t* cr = c.cr();
  // The row starts up to 30 * scale left of the picture and runs 40 * scale past the right side,
  // so people are cut by the edges instead of leaving gaps there.
  double x = -rnd(g, 0, 30 * scale);
  while (x < c.w() + 40 * scale) {
    double s = scale * rnd(g, 0.85, 1.15), lift = rnd(g, -4, 4) * scale;
    double hx = x, hy = y - 34 * s + lift;
    bool armsUp = rnd(g, 0, 1) < 0.12;
    // Shoulders and body.
    c.color(tone);
    // The body runs 60 * s below the row line. Rows are painted back to front, so the shoulders of
    // the next row cover this lower edge.
    cairo_move_to(cr, hx - 20 * s, y + 60 * s);
    cairo_curve_to(cr, hx - 22 * s, y - 6 * s, hx - 14 * s, y - 14 * s, hx, y - 15 * s + lift);
    cairo_curve_to(cr, hx + 14 * s, y - 14 * s, hx + 22 * s, y - 6 * s, hx + 20 * s, y + 60 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (armsUp) {
      cairo_set_line_width(cr, 7 * s);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // One arm goes up, left or right with equal odds, bent at an elbow. It is stroked in the
      // body tone, which is still the current source.
      double side = rnd(g, 0, 1) < 0.5 ? -1 : 1;
      cairo_move_to(cr, hx + side * 14 * s, y - 4 * s);
      cairo_line_to(cr, hx + side * 22 * s, y - 40 * s);
      cairo_line_to(cr, hx + side * 20 * s, y - 66 * s);
      cairo_stroke(cr);
    }
    // Head.
    cairo_arc(cr, hx, hy, 10.5 * s, 0, 2 * M_PI);
    // The tone set for the body still applies here, as nothing since has changed the source.
    cairo_fill(cr);
    // Rim light on the ring side.
    c.color(rim, rimA * rnd(g, 0.4, 1));
    cairo_set_line_width(cr, 1.6 * s);
    // Cairo's y axis points down, so the angles from -2.6 to -0.5 cover the top of the head, from
    // upper left to upper right.
    cairo_arc(cr, hx, hy, 10.5 * s, -2.6, -0.5);
    cairo_stroke(cr);
    // Now and then a phone screen or flash in the crowd.
    if (rnd(g, 0, 1) < 0.035) {
      c.glow(hx + 12 * s, y - 6 * s, 14 * s, {0.85, 0.9, 1}, 0.5);
      c.color({0.95, 0.97, 1});
      cairo_rectangle(cr, hx + 10 * s, y - 10 * s, 4 * s, 6 * s);
      cairo_fill(cr);
    }
    // The step of 26 to 36 is less than a body's width of about 40, so neighbours mostly overlap
    // and the row reads as a packed crowd.
    x += rnd(g, 26, 36) * scale;
  }
}

// The ring seen from the front and slightly above, centred at x = w/2.
void ringView(const Canvas& c, double y, double width) {
  cairo_t* cr = c.cr();
  // The canvas is a trapezoid: y is its front edge, and the back edge is shorter and higher. A
  // width of 1100 gives a back edge of 792, lying 176 above the front.
  double cx = c.w() / 2.0, back = width * 0.72, depth = width * 0.16;
  double yb = y - depth;
  // Apron front.
  cairo_pattern_t* ap = cairo_pattern_create_linear(0, y, 0, y + width * 0.12);
  cairo_pattern_add_color_stop_rgb(ap, 0, 0.09, 0.09, 0.12);
  cairo_pattern_add_color_stop_rgb(ap, 1, 0.02, 0.02, 0.03);
  cairo_set_source(cr, ap);
  cairo_rectangle(cr, cx - width / 2, y, width, width * 0.12);
  cairo_fill(cr);
  cairo_pattern_destroy(ap);
  c.text(kTitle, cx, y + width * 0.085, width * 0.07, ink::steel, 0.5, 0.35);
  // Canvas top, brightly lit in the middle.
  cairo_move_to(cr, cx - width / 2, y);
  cairo_line_to(cr, cx + width / 2, y);
  cairo_line_to(cr, cx + back / 2, yb);
  cairo_line_to(cr, cx - back / 2, yb);
  cairo_close_path(cr);
  cairo_pattern_t* cv =
      cairo_pattern_create_radial(cx, y - depth / 2, 0, cx, y - depth / 2, width * 0.55);
  // The light is centred on the canvas. The front corners lie about 0.506 * width away, within the
  // 0.55 radius, so they come close to the dark stop without quite reaching it.
  cairo_pattern_add_color_stop_rgb(cv, 0, 0.62, 0.66, 0.74);
  cairo_pattern_add_color_stop_rgb(cv, 1, 0.16, 0.18, 0.24);
  cairo_set_source(cr, cv);
  cairo_fill(cr);
  cairo_pattern_destroy(cv);
  // Posts and ropes: red corner left, blue right, neutral at the back.
  struct Post {
    double x, yBase, h;
    Rgb col;
  };
  double ph = width * 0.16;
  // The rope calls below index this array: 0 and 1 are back left and right, 2 and 3 front left and
  // right. Back posts are 0.8 as tall, for depth.
  Post posts[] = {{cx - back / 2, yb, ph * 0.8, ink::steel},
                  {cx + back / 2, yb, ph * 0.8, ink::steel},
                  {cx - width / 2, y, ph, ink::red},
                  {cx + width / 2, y, ph, ink::blue}};
  // Strings rope i between two posts at 0.3, 0.52, 0.74 or 0.96 of each post's own height, so a
  // side rope slants between a tall front post and a short back one. Its thickness follows the sum
  // of both heights: at width 1100 a front rope is 8.8 wide and a back rope 7.04.
  auto rope = [&](const Post& a, const Post& b, int i, Rgb col) {
    double fa = 0.3 + 0.22 * i, fb = fa;
    c.color(col, 0.9);
    cairo_set_line_width(cr, width * 0.004 * (a.h / ph + b.h / ph));
    cairo_move_to(cr, a.x, a.yBase - a.h * fa);
    cairo_line_to(cr, b.x, b.yBase - b.h * fb);
    cairo_stroke(cr);
  };
  const Rgb ropeCol[] = {ink::white, ink::red, ink::white, ink::blue};
  // Everything here is painted from far to near: back ropes, side ropes, posts, then the front
  // ropes. Ropes further off are mixed with more black, 0.35 at the back and 0.2 at the sides.
  for (int i = 0; i < 4; ++i) rope(posts[0], posts[1], i, mix(ropeCol[i], {0, 0, 0}, 0.35));
  for (int i = 0; i < 4; ++i) {
    rope(posts[0], posts[2], i, mix(ropeCol[i], {0, 0, 0}, 0.2));
    rope(posts[1], posts[3], i, mix(ropeCol[i], {0, 0, 0}, 0.2));
  }
  for (const Post& p : posts) {
    // pw is the pole's width, scaled with the post's height. The coloured pad is twice as wide and
    // covers the top 0.85 of the pole, so the dark pole shows only at the foot.
    double pw = width * 0.012 * p.h / ph;
    c.color(ink::night);
    cairo_rectangle(cr, p.x - pw / 2, p.yBase - p.h, pw, p.h);
    cairo_fill(cr);
    c.color(p.col);
    c.roundRect(p.x - pw, p.yBase - p.h, pw * 2, p.h * 0.85, pw * 0.6);
    cairo_fill(cr);
    c.color({1, 1, 1}, 0.25);
    cairo_rectangle(cr, p.x - pw * 0.6, p.yBase - p.h * 0.98, pw * 0.35, p.h * 0.8);
    cairo_fill(cr);
  }
  // These come after the posts because they run in front of them; drawn earlier, the pads would
  // cover their ends.
  for (int i = 0; i < 4; ++i) rope(posts[2], posts[3], i, ropeCol[i]);
}

}  // namespace

// Paints the whole hall from back to front over an opaque fill, so anything already on the canvas
// is lost. The seed fixes the crowd. With ring false only the ring itself is left out; the light
// shafts and haze still aim at ringY.
void arenaScene(const Canvas& c, double ringY, double ringWidth, unsigned seed, bool ring) {
  cairo_t* cr = c.cr();
  std::mt19937 g(seed);
  double w = c.w(), h = c.h();
  c.fillAll(ink::night);
  // The far wall of the hall, lit by haze near the level of the stands.
  double horizon = ringY - ringWidth * 0.35;
  // The two gradients meet at horizon - h * 0.3 with the same colour, so no seam shows. For the
  // menu, ringY 700 and ringWidth 1100 put the horizon at 315 and the join at 99.
  c.vgradient(0, horizon - h * 0.3, {0.015, 0.016, 0.025}, {0.07, 0.07, 0.1});
  c.vgradient(horizon - h * 0.3, h, {0.07, 0.07, 0.1}, {0.03, 0.03, 0.04});
  c.glow(w * 0.15, horizon - h * 0.2, h * 0.7, ink::red, 0.25);
  c.glow(w * 0.85, horizon - h * 0.2, h * 0.7, ink::blue, 0.25);
  c.glow(w / 2, horizon - h * 0.15, w * 0.4, {0.5, 0.5, 0.6}, 0.2);
  // Stands: rows of people, hazy and small at the back, dark and large in front.
  for (int row = 0; row < 10; ++row) {
    // t runs from 0 for the back row to 1 for the front one. Over the rows y moves down by half
    // the canvas height, 40 pixels a row at 720, while the scale grows from 0.7 to 2.
    double t = row / 9.0;
    double y = horizon - h * 0.24 + t * h * 0.5;
    double scale = 0.7 + t * 1.3;
    // The power of 0.7 makes the rows darken early: halfway down, the tone is already about 0.62
    // of the way to the dark end.
    Rgb tone = mix({0.11, 0.11, 0.15}, {0.018, 0.018, 0.024}, std::pow(t, 0.7));
    // The rim colour is drawn from g before crowdRow starts using the same generator. The factor w
    // / 1280 keeps the people in proportion on a canvas of another width.
    crowdRow(c, y, scale * (w / 1280), tone, mix(ink::red, ink::blue, rnd(g, 0, 1)), 0.35 + 0.4 * t,
             g);
  }
  // This veil goes over the crowd, opaque at the top and gone by the level of the back rows, so
  // the far end sinks into the dark and the truss can be drawn over it.
  c.vgradient(0, horizon - h * 0.22, {0.01, 0.012, 0.02}, {0.01, 0.012, 0.02}, 1, 0);
  // Lighting truss across the top with lamps.
  c.color({0.12, 0.12, 0.14});
  cairo_rectangle(cr, 0, h * 0.06, w, h * 0.018);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  // The step equals the truss height, h * 0.018, so the braces lean at 45 degrees and each one
  // starts where the last ended in x.
  for (double x = 0; x < w; x += h * 0.018) {
    cairo_move_to(cr, x, h * 0.06);
    cairo_line_to(cr, x + h * 0.018, h * 0.078);
    cairo_stroke(cr);
  }
  const int lamps = 7;
  for (int i = 0; i < lamps; ++i) {
    // Spreads the lamps evenly from 0.14 to 0.86 of the width. Dividing by lamps - 1 needs at
    // least two lamps.
    double lx = w * (0.14 + 0.72 * i / (lamps - 1));
    // Each beam lands at a quarter of its lamp's distance from the centre. At w = 1280 the first
    // lamp hangs at 179 and its beam ends near 525.
    double tx = w / 2 + (lx - w / 2) * 0.25;
    Rgb col = i == 0           ? mix(ink::red, ink::white, 0.4)
              : i == lamps - 1 ? mix(ink::blue, ink::white, 0.4)
                               : Rgb{1, 0.96, 0.88};
    c.shaft(lx, h * 0.08, h * 0.03, tx, ringY, ringWidth * 0.35, col, 0.09);
    c.glow(lx, h * 0.08, h * 0.07, col, 0.9);
    c.color({1, 1, 1});
    cairo_arc(cr, lx, h * 0.08, h * 0.008, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Haze lit by the ring.
  c.glow(w / 2, ringY - ringWidth * 0.1, ringWidth * 0.75, {0.7, 0.75, 0.9}, 0.18);
  c.glow(w * 0.08, h * 0.55, h * 0.6, ink::red, 0.22);
  c.glow(w * 0.92, h * 0.55, h * 0.6, ink::blue, 0.22);
  if (ring) ringView(c, ringY, ringWidth);
}

namespace {

void splash(const std::string& file) {
  Canvas c(1280, 720);
  arenaScene(c, 640, 760, 3);
  // Blur changes every pixel painted so far, so it has to come before the bars, emblem and title,
  // which stay sharp.
  c.blur(3);
  // Darken towards the edges and lay slanted corner bars.
  c.vignette(0.75);
  cairo_t* cr = c.cr();
  c.color(ink::red, 0.9);
  // The bars start or end beyond the canvas, so the slanted outer ends are cut off and only the
  // inner ends show.
  c.slantRect(-60, 600, 560, 26, 26);
  cairo_fill(cr);
  c.color(ink::blue, 0.9);
  c.slantRect(780, 94, 560, 26, 26);
  cairo_fill(cr);
  c.color(ink::gold);
  c.slantRect(-60, 634, 320, 8, 8);
  cairo_fill(cr);
  c.slantRect(1020, 80, 320, 8, 8);
  cairo_fill(cr);
  c.glow(640, 300, 330, {1, 0.55, 0.15}, 0.25);
  emblem(c, 640, 250, 300);
  titleMark(c, 640, 520, 150);
  // Grain goes on last so that it covers the lettering and bars as well as the scene.
  c.grain(0.02, 3);
  c.save(file);
}

void loading(const std::string& file) {
  Canvas c(1280, 720);
  cairo_t* cr = c.cr();
  c.fillAll(ink::night);
  c.glow(300, 360, 700, ink::redDeep, 0.7);
  c.glow(1000, 360, 700, ink::blueDeep, 0.7);
  // Broad diagonal bands.
  for (int i = 0; i < 9; ++i) {
    c.color(i % 2 ? ink::panel : ink::panelHi, 0.35);
    // With a negative slant the top edge shifts left by 420 and the band becomes w - slant = 540
    // wide. The first one spans -820 to -280 at the top and -400 to 140 at the bottom. Bands are
    // only 230 apart, so they overlap and their tints build up.
    c.slantRect(-400 + i * 230, 0, 120, 720, -420);
    cairo_fill(cr);
  }
  // At an alpha of 0.12 the emblem is only a watermark behind the footer and title.
  emblem(c, 640, 330, 520, 0.12);
  c.vignette(0.8);
  c.color(ink::night, 0.9);
  // A slant of 0 makes this a plain rectangle, the dark footer that the title is set on.
  c.slantRect(0, 560, 1280, 160, 0);
  cairo_fill(cr);
  c.color(ink::red);
  c.slantRect(-40, 556, 760, 6, 6);
  cairo_fill(cr);
  c.color(ink::blue);
  c.slantRect(700, 556, 620, 6, 6);
  cairo_fill(cr);
  titleMark(c, 220, 660, 64);
  c.grain(0.02, 4);
  c.save(file);
}

// Draws one step of an eight-step wheel. Playing frames 0 to 7 in a loop moves the lit segment
// clockwise by 45 degrees each time.
void spinner(int frame, const std::string& file) {
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  for (int k = 0; k < 8; ++k) {
    // The lit segment leads; the three behind it fade out.
    int age = (frame - k + 8) % 8;
    // With frame 2, segment 2 has age 0 and alpha 1, segments 1, 0 and 7 get 0.57, 0.39 and 0.21,
    // and the rest stay at 0.14. Adding 8 before the remainder keeps age from going negative when
    // k is greater than frame.
    double a = age == 0 ? 1 : age < 4 ? 0.75 - age * 0.18 : 0.14;
    Rgb col = age == 0 ? ink::gold : age < 4 ? mix(ink::gold, ink::red, age / 3.0) : ink::steel;
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    // The origin now sits at the wheel's centre, so the same upright segment is drawn each time
    // and the rotation puts it in place. The save and restore keep the turns from adding up.
    cairo_rotate(cr, k * M_PI / 4);
    if (age == 0) c.glow(0, -44, 26, ink::gold, 0.5);
    c.color(col, a);
    c.slantRect(-9, -58, 20, 26, 6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  c.save(file);
}

void menuBackdrop(const std::string& file) {
  Canvas c(1280, 720);
  // The ring is nearly as wide as the picture and its front edge is at 700, so most of the apron
  // falls below the bottom.
  arenaScene(c, 700, 1100, 5, true);
  c.blur(2);  // out of focus behind the lit fighter
  cairo_t* cr = c.cr();
  // A pool of light where the fighter stands, and the floor fading to black.
  c.glow(640, 520, 420, {1, 0.92, 0.8}, 0.22);
  c.vgradient(560, 720, {0, 0, 0}, {0, 0, 0}, 0, 0.85);
  c.vignette(0.7);
  c.color(ink::red, 0.85);
  c.slantRect(-40, 0, 300, 10, -10);
  cairo_fill(cr);
  c.color(ink::blue, 0.85);
  c.slantRect(1020, 710, 300, 10, 10);
  cairo_fill(cr);
  c.grain(0.018, 5);
  c.save(file);
}

void emblemPicture(const std::string& file) {
  Canvas c(512, 512);
  // The centre is 6 below the middle because the star rises 0.55 of the size above it, while the
  // shield's point reaches only 0.5 below. At 470 that spans about 3.5 to 497.
  emblem(c, 256, 262, 470);
  c.save(file);
}

void titlePicture(const std::string& file) {
  // There is no fillAll here, so everything around the emblem and title stays transparent.
  Canvas c(1024, 400);
  emblem(c, 512, 120, 220);
  titleMark(c, 512, 330, 140);
  c.save(file);
}

// Nine-slice friendly panel: cut corners, a hairline edge and a faint light from the top.
void panelPicture(Rgb accent, const std::string& file) {
  Canvas c(256, 256);
  cairo_t* cr = c.cr();
  const double cut = 28;
  // Traces the panel inset by in on every side. Only the top left and bottom right corners are
  // cut; the other two stay square.
  auto outline = [&](double in) {
    cairo_move_to(cr, cut + in, in);
    cairo_line_to(cr, 256 - in, in);
    cairo_line_to(cr, 256 - in, 256 - cut - in);
    cairo_line_to(cr, 256 - cut - in, 256 - in);
    cairo_line_to(cr, in, 256 - in);
    cairo_line_to(cr, in, cut + in);
    cairo_close_path(cr);
  };
  // The inset of 2 keeps the whole 2 wide edge line within the picture, as a stroke lies half on
  // each side of its path.
  outline(2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 256);
  cairo_pattern_add_color_stop_rgba(p, 0, ink::panelHi.r, ink::panelHi.g, ink::panelHi.b, 0.97);
  cairo_pattern_add_color_stop_rgba(p, 0.3, ink::panel.r, ink::panel.g, ink::panel.b, 0.96);
  cairo_pattern_add_color_stop_rgba(p, 1, ink::night.r, ink::night.g, ink::night.b, 0.96);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so it can be released as soon as it has
  // been set as the source.
  cairo_pattern_destroy(p);
  c.color(ink::steel, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Accent on the cut corner.
  c.color(accent);
  // The stripe fills the band where x + y lies between 38 and 54, just inside the cut edge at x +
  // y = 32.
  cairo_move_to(cr, 0, cut + 10);
  cairo_line_to(cr, cut + 10, 0);
  cairo_line_to(cr, cut + 26, 0);
  cairo_line_to(cr, 0, cut + 26);
  cairo_close_path(cr);
  cairo_fill(cr);
  c.grain(0.015, 6);
  c.save(file);
}

// The colours of one button family. faceA is the opacity of the face gradient only; the opacity of
// the edge depends on the pressed state.
struct ButtonStyle {
  Rgb face, edge;
  double faceA;
};

// Slanted button, 256x96. Nine-slice borders: 48 left and right, 24 top and bottom.
void buttonPicture(ButtonStyle s, bool pressed, bool disabled, const std::string& file) {
  Canvas c(256, 96);
  cairo_t* cr = c.cr();
  // A pressed button sits 3 lower, loses its shadow and gets a darker, flatter face, so swapping
  // the two pictures looks like a push.
  double off = pressed ? 3 : 0;
  if (!pressed) {
    c.color({0, 0, 0}, 0.5);
    c.slantRect(6, 10, 246, 82, 24);
    cairo_fill(cr);
  }
  c.slantRect(2, 4 + off, 246, 84, 24);
  // Disabled takes the face 80 percent of the way to grey, and pressed then darkens whatever came
  // out of that.
  Rgb face = disabled ? mix(s.face, {0.3, 0.3, 0.32}, 0.8) : s.face;
  if (pressed) face = mix(face, {0, 0, 0}, 0.3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4 + off, 0, 88 + off);
  Rgb hi = mix(face, {1, 1, 1}, pressed ? 0.08 : 0.28), lo = mix(face, {0, 0, 0}, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, s.faceA);
  cairo_pattern_add_color_stop_rgba(p, 0.5, face.r, face.g, face.b, s.faceA);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, s.faceA);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Rgb edge = disabled ? Rgb{0.4, 0.4, 0.42} : s.edge;
  c.color(edge, pressed ? 0.6 : 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A sheen on the top half and a bright tick on the left end.
  if (!disabled) {
    cairo_save(cr);
    // The clip uses up its path and confines the sheen to the button's outline. It must be undone
    // by the restore before the tick is drawn.
    c.slantRect(2, 4 + off, 246, 84, 24);
    cairo_clip(cr);
    c.color({1, 1, 1}, pressed ? 0.04 : 0.1);
    c.slantRect(0, 4 + off, 256, 36, 10);
    cairo_fill(cr);
    cairo_restore(cr);
    c.color(edge);
    c.slantRect(26, 12 + off, 18, 68, 8);
    cairo_fill(cr);
  }
  c.save(file);
}

// Bar frame and fill for life, energy and progress bars: 512x48, nine-slice 32 / 12.
void barFrame(const std::string& file) {
  Canvas c(512, 48);
  cairo_t* cr = c.cr();
  c.slantRect(2, 2, 508, 44, 16);
  c.color(ink::night, 0.85);
  cairo_fill_preserve(cr);
  c.color(ink::steel, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.save(file);
}

void barFill(const std::string& file) {
  Canvas c(512, 48);
  cairo_t* cr = c.cr();
  // The fill has the frame's canvas size, and its 6 to 506 by 7 to 41 lies inside the frame's 2 to
  // 510 by 2 to 46, so both line up when drawn over the same rectangle.
  c.slantRect(6, 7, 500, 34, 12);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 7, 0, 41);
  // Only neutral greys are used, so a colour multiplied onto the bar keeps this shading.
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.86, 0.86, 0.86);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.6, 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

// The referee's count numbers shown over a knock-down.
void countNumber(int n, const std::string& file) {
  Canvas c(256, 256);
  std::string s = std::to_string(n);
  c.glow(128, 130, 120, ink::red, 0.45);
  c.heading(s, 128, 212, 220, ink::white, ink::redDeep, 14);
  c.save(file);
}

// The card the ring-card carrier holds up between rounds.
void roundCard(int n, const std::string& file) {
  Canvas c(512, 384);
  cairo_t* cr = c.cr();
  c.roundRect(8, 8, 496, 368, 18);
  c.color(ink::panel);
  cairo_fill_preserve(cr);
  c.color(ink::gold);
  // Half of the 10 wide border falls outside the path, which leaves 3 clear pixels around the card
  // from its inset of 8.
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  c.color(ink::red);
  c.slantRect(30, 40, 452, 90, 30);
  cairo_fill(cr);
  c.heading("ROUND", 256, 118, 96, ink::white, ink::night, 6);
  c.heading(std::to_string(n), 256, 345, 230, ink::gold, ink::night, 8);
  c.save(file);
}

void resultsBoard(const std::string& file) {
  Canvas c(1280, 720);
  cairo_t* cr = c.cr();
  c.fillAll(ink::night);
  c.glow(640, 0, 900, {0.25, 0.27, 0.35}, 0.5);
  c.glow(0, 720, 650, ink::redDeep, 0.8);
  c.glow(1280, 720, 650, ink::blueDeep, 0.8);
  // Central board with a heading strip and stat rows.
  c.color(ink::panel, 0.95);
  c.slantRect(150, 110, 980, 520, 40);
  cairo_fill_preserve(cr);
  c.color(ink::steel, 0.4);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  c.color(ink::red);
  c.slantRect(190, 80, 440, 70, 24);
  cairo_fill(cr);
  c.color(ink::blue);
  c.slantRect(650, 80, 440, 70, 24);
  cairo_fill(cr);
  c.color(ink::gold);
  // Drawn after the red and blue strips, the gold piece covers the gap between them and both inner
  // ends.
  c.slantRect(600, 74, 80, 82, 24);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    c.color(i % 2 ? ink::panelHi : ink::panel, 0.9);
    // Each row moves 6 left for 76 down, which matches the board's own lean of 40 over 520, so the
    // rows keep their distance from its sides.
    c.slantRect(200 - i * 6, 190 + i * 76, 880, 62, 12);
    cairo_fill(cr);
  }
  c.color(ink::gold, 0.9);
  c.slantRect(120, 640, 420, 8, 8);
  cairo_fill(cr);
  c.color(ink::gold, 0.9);
  c.slantRect(740, 640, 420, 8, 8);
  cairo_fill(cr);
  c.vignette(0.6);
  c.grain(0.015, 7);
  c.save(file);
}

// Career newspaper: paper, the masthead and an empty layout; the stories are set at run time.
void newspaper(const std::string& file) {
  Canvas c(768, 1024);
  cairo_t* cr = c.cr();
  c.fillAll({0.9, 0.87, 0.79});
  // Aged edges and a soft fold across the middle.
  c.glow(384, 512, 700, {1, 0.98, 0.92}, 0.5);
  c.vignette(0.25);
  // Shade deepens down to y = 512 and a light band starts right there and fades out, so the hard
  // step between them reads as a crease.
  c.vgradient(500, 512, {0, 0, 0}, {0, 0, 0}, 0, 0.06);
  c.vgradient(512, 526, {1, 1, 1}, {1, 1, 1}, 0.12, 0);
  // The underscore keeps this name apart from the ink palette namespace.
  Rgb ink_{0.1, 0.09, 0.08};
  c.heading("THE FIGHT HERALD", 384, 120, 104, ink_, {0.9, 0.87, 0.79}, 0.5);
  c.color(ink_);
  cairo_rectangle(cr, 40, 140, 688, 5);
  cairo_fill(cr);
  cairo_rectangle(cr, 40, 176, 688, 2);
  cairo_fill(cr);
  c.text("SPORTS EDITION", 48, 168, 22, ink_, 0);
  c.text("PRICE 2 COINS", 720, 168, 22, ink_, 1);
  // Photo frame, left empty with a halftone tint.
  c.color({0.72, 0.69, 0.62});
  cairo_rectangle(cr, 40, 330, 420, 300);
  cairo_fill(cr);
  for (int y = 0; y < 300; y += 6)
    for (int x = 0; x < 420; x += 6) {
      // The value ranges from -0.2 to 2.6, so fabs below keeps the radius from going negative.
      // Dots are 6 apart and at most 2.6 in radius, so they never touch.
      double d = 1.2 + 1.4 * std::sin(x * 0.02 + y * 0.015) * std::sin(y * 0.03);
      c.color(ink_, 0.25);
      cairo_arc(cr, 43 + x, 333 + y, std::fabs(d), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  c.color(ink_);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 40, 330, 420, 300);
  cairo_stroke(cr);
  // Column rules and set-looking grey lines, so the page reads as print from afar.
  std::mt19937 g(8);
  // Fills a column with bars 5 high every 14. About one in eight is cut to between 0.3 and 0.7 of
  // the width, like the last line of a paragraph; only those draw a second number from g.
  auto lines = [&](double x, double y0, double y1, double w) {
    for (double y = y0; y < y1; y += 14) {
      double len = w * (rnd(g, 0, 1) < 0.12 ? rnd(g, 0.3, 0.7) : 1);
      c.color(ink_, 0.28);
      cairo_rectangle(cr, x, y, len, 5);
      cairo_fill(cr);
    }
  };
  lines(480, 330, 630, 248);
  // Three columns of 210 start at 40, 279 and 518, which leaves gaps of 29. The rules at 264 and
  // 503 run down the middle of those gaps.
  lines(40, 660, 980, 210);
  lines(279, 660, 980, 210);
  lines(518, 660, 980, 210);
  c.color(ink_, 0.6);
  cairo_set_line_width(cr, 1);
  for (double x : {264.0, 503.0}) {
    cairo_move_to(cr, x, 660);
    cairo_line_to(cr, x, 980);
    cairo_stroke(cr);
  }
  c.grain(0.05, 9);
  c.save(file);
}

}  // namespace

// Draws nothing itself: it returns 42 names, each with a function that paints that picture and
// writes it to the file it is given.
std::vector<Picture> interfacePictures() {
  std::vector<Picture> out = {
      {"UI/Splash", splash},
      {"UI/Loading", loading},
      {"UI/MenuBackdrop", menuBackdrop},
      {"UI/Emblem", emblemPicture},
      {"UI/TitleLogo", titlePicture},
      {"UI/Panel", [](const std::string& f) { panelPicture(ink::red, f); }},
      {"UI/PanelBlue", [](const std::string& f) { panelPicture(ink::blue, f); }},
      {"UI/PanelGold", [](const std::string& f) { panelPicture(ink::gold, f); }},
      {"UI/BarFrame", barFrame},
      {"UI/BarFill", barFill},
      {"UI/ResultsBoard", resultsBoard},
      {"Career/Newspaper", newspaper},
  };
  // The lambdas here copy the loop variable. They run after the loop has ended, so a reference
  // would dangle.
  for (int i = 0; i < 8; ++i)
    out.push_back({"UI/Spinner" + std::to_string(i), [i](const std::string& f) { spinner(i, f); }});
  for (int n = 1; n <= 10; ++n)
    out.push_back(
        {"UI/Count" + std::to_string(n), [n](const std::string& f) { countNumber(n, f); }});
  for (int n = 1; n <= 3; ++n)
    out.push_back(
        {"UI/RoundCard" + std::to_string(n), [n](const std::string& f) { roundCard(n, f); }});
  struct Named {
    const char* name;
    ButtonStyle style;
  };
  const Named buttons[] = {
      {"Button", {ink::panelHi, ink::steel, 0.96}},
      {"ButtonRed", {ink::red, mix(ink::red, {1, 1, 1}, 0.45), 1}},
      {"ButtonBlue", {ink::blue, mix(ink::blue, {1, 1, 1}, 0.45), 1}},
      {"ButtonGold", {ink::gold, {1, 0.95, 0.7}, 1}},
  };
  for (const Named& b : buttons) {
    std::string n = b.name;
    // The style is copied into the lambdas because the buttons array is gone once this function
    // returns.
    ButtonStyle s = b.style;
    out.push_back({"UI/" + n, [s](const std::string& f) { buttonPicture(s, false, false, f); }});
    out.push_back(
        {"UI/" + n + "Pressed", [s](const std::string& f) { buttonPicture(s, true, false, f); }});
  }
  // One grey picture is made for the disabled state, not one for each colour.
  out.push_back({"UI/ButtonDisabled", [](const std::string& f) {
                   buttonPicture({ink::panelHi, ink::steel, 0.9}, false, true, f);
                 }});
  return out;
}

}  // namespace img
