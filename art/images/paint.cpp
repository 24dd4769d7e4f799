/*
 * Wraps a cairo image and its drawing context in Canvas, and builds the shared emblem and title
 * from its methods. Some methods paint at once, such as glow and vignette, while slantRect,
 * roundRect and star only add a path that the caller then fills, strokes or clips. The painting
 * ones leave their own source behind, so a colour has to be set again after them. Text relies on
 * faces held for the whole program, so loadFonts must run before any lettering. Grain and blur
 * bypass cairo and edit the pixels, so they affect only what is already drawn.
 */
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace img {

// Goes from a at t = 0 to b at t = 1; a channel going from 0.2 to 1 gives 0.4 at t = 0.25. t is
// not clamped.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {
Fonts g_fonts;
// Faces belong to this library handle, so it has to stay open for as long as text is drawn.
FT_Library g_ft = nullptr;

cairo_font_face_t* loadFace(const std::string& file) {
  FT_Face face;
  // FreeType returns 0 on success, so any other value ends in the throw. Index 0 picks the first
  // face in the file.
  if (FT_New_Face(g_ft, file.c_str(), 0, &face))
    throw std::runtime_error("cannot open the font " + file);
  return cairo_ft_font_face_create_for_ft_face(face, 0);  // kept for the whole bake
}
}  // namespace

void loadFonts(const std::string& displayFile, const std::string& bodyFile) {
  // The library has to start first, as loadFace opens both files through it. A failure at any step
  // throws.
  if (FT_Init_FreeType(&g_ft)) throw std::runtime_error("cannot start FreeType");
  g_fonts.display = loadFace(displayFile);
  g_fonts.body = loadFace(bodyFile);
}

const Fonts& fonts() { return g_fonts; }

// cr_ is created from surface_, so surface_ must be declared before it in the class: members are
// initialised in declaration order. A new ARGB32 surface starts out fully transparent.
Canvas::Canvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::save(const std::string& file) const {
  cairo_surface_flush(surface_);
  // Any failure, such as a folder that does not exist, becomes an exception, so a picture that was
  // not written cannot go unnoticed.
  if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file);
}

void Canvas::fillAll(Rgb c) const {
  color(c);
  cairo_paint(cr_);
}

void Canvas::vgradient(double y0, double y1, Rgb top, Rgb bottom, double a0, double a1) const {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a1);
  cairo_set_source(cr_, p);
  // A gradient carries its end colours on beyond its stops, so the rectangle limits it to the band
  // from y0 to y1. Alpha is blended too: 0 to 0.85 over 560 to 720 gives 0.425 at 640.
  cairo_rectangle(cr_, 0, y0, w_, y1 - y0);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::glow(double x, double y, double radius, Rgb c, double a) const {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  // The middle stop makes the light drop fast and then trail off: with a = 0.7 and radius 100 it
  // is 0.315 at 35 and 0 at the rim, so no edge shows.
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr_, p);
  cairo_arc(cr_, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::shaft(double x0, double y0, double w0, double x1, double y1, double w1, Rgb c,
                   double a) const {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, a * 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr_, p);
  // Both widths are measured level, not across the beam, while the gradient fades along the line
  // from lamp to target.
  cairo_move_to(cr_, x0 - w0 / 2, y0);
  cairo_line_to(cr_, x0 + w0 / 2, y0);
  cairo_line_to(cr_, x1 + w1 / 2, y1);
  cairo_line_to(cr_, x1 - w1 / 2, y1);
  cairo_close_path(cr_);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

// The width includes the slant, so each level edge is w - slant long. For x 2, w 246 and slant 24
// the top runs from 26 to 248 and the bottom from 2 to 224. A negative slant leans the other way
// and makes the shape wider than w.
void Canvas::slantRect(double x, double y, double w, double h, double slant) const {
  cairo_move_to(cr_, x + slant, y);
  cairo_line_to(cr_, x + w, y);
  cairo_line_to(cr_, x + w - slant, y + h);
  cairo_line_to(cr_, x, y + h);
  cairo_close_path(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double r) const {
  // Without a new sub-path, cairo would join the first arc to any current point with a stray line.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points,
                  double rotate) const {
  for (int i = 0; i < points * 2; ++i) {
    // Even corners lie on the outer radius and odd ones on the inner. Taking off a quarter turn
    // points the first tip straight up; with 5 points the corners are 36 degrees apart.
    double a = rotate - M_PI / 2 + i * M_PI / points, r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr_);
}

// Besides measuring, this leaves the face and size set on the context, and text and heading depend
// on that. The result is the advance, which includes the space around the glyphs, not just their
// ink.
double Canvas::textWidth(const std::string& s, double size, bool body) const {
  cairo_set_font_face(cr_, body ? fonts().body : fonts().display);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  return e.x_advance;
}

void Canvas::text(const std::string& s, double x, double y, double size, Rgb c, double align,
                  double a, bool body) const {
  double w = textWidth(s, size, body);
  color(c, a);
  // An align of 0 starts the text at x, 0.5 centres it and 1 ends it there; y is the baseline.
  cairo_move_to(cr_, x - w * align, y);
  cairo_show_text(cr_, s.c_str());
}

void Canvas::heading(const std::string& s, double x, double y, double size, Rgb fill, Rgb outline,
                     double outlineWidth, double align) const {
  double w = textWidth(s, size);
  cairo_save(cr_);
  // The shadow is laid down first, 4 right and 5 down for a size of 100. Filling it uses up the
  // path, so the text is traced again below.
  cairo_move_to(cr_, x - w * align + size * 0.04, y + size * 0.05);
  cairo_text_path(cr_, s.c_str());
  color({0, 0, 0}, 0.55);
  cairo_fill(cr_);
  cairo_move_to(cr_, x - w * align, y);
  cairo_text_path(cr_, s.c_str());
  color(outline);
  cairo_set_line_width(cr_, outlineWidth);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // The stroke comes before the fill, which then covers its inner half. An outline width of 14
  // therefore shows as about 7 around the letters.
  cairo_stroke_preserve(cr_);
  // The fill catches the light from above.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
  Rgb hi = mix(fill, {1, 1, 1}, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, fill.r, fill.g, fill.b);
  Rgb lo = mix(fill, {0, 0, 0}, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
  cairo_restore(cr_);
}

void Canvas::grain(double amount, uint32_t seed) const {
  cairo_surface_flush(surface_);
  unsigned char* d = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  std::mt19937 gen(seed);
  // The amount is a share of the full range: 0.02 gives whole steps from -5 to 5. Below 1/255 it
  // rounds to 0 and the grain vanishes.
  std::uniform_int_distribution<int> dist(-int(amount * 255), int(amount * 255));
  for (int y = 0; y < h_; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < w_; ++x) {
      uint32_t p = row[x];
      int a = p >> 24;
      if (!a) continue;
      int n = dist(gen) * a / 255;  // premultiplied: grain scales with coverage
      // All three channels get the same n, so the grain is grey. Clamping to a instead of 255
      // keeps the pixel valid, since a premultiplied channel may not exceed its alpha.
      auto ch = [&](int shift) {
        return uint32_t(std::clamp(int((p >> shift) & 255) + n, 0, a)) << shift;
      };
      row[x] = (p & 0xff000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  // Cairo must be told that the pixels were changed behind its back, just as the flush above
  // finished its pending drawing first.
  cairo_surface_mark_dirty(surface_);
}

void Canvas::blur(int radius) const {
  if (radius < 1) return;
  cairo_surface_flush(surface_);
  unsigned char* d = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  // Sized for the longer side at four channels a pixel, so rows and columns can share it.
  std::vector<int> line(std::max(w_, h_) * 4);
  auto pass = [&](int count, int step, auto at) {
    // Running-sum box filter along one line of `count` pixels.
    for (int c = 0; c < 4; ++c) {
      int sum = 0, win = 2 * radius + 1;
      // The first window is centred on pixel 0, and positions off the end repeat the edge pixel,
      // so borders do not darken.
      for (int i = -radius; i <= radius; ++i) sum += at(std::clamp(i, 0, count - 1))[c];
      for (int i = 0; i < count; ++i) {
        // Results wait in line until the whole row or column is done, because the sum still has to
        // subtract original values. Each step drops the pixel at i - radius and takes in the one
        // at i + radius + 1.
        line[i * 4 + c] = sum / win;
        sum += at(std::min(i + radius + 1, count - 1))[c] - at(std::max(i - radius, 0))[c];
      }
    }
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 4; ++c) at(i)[c] = static_cast<unsigned char>(line[i * 4 + c]);
    (void)step;
  };
  // Three box passes come close to a Gaussian blur, and the running sum keeps the cost the same
  // for any radius.
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < h_; ++y) pass(w_, 4, [&](int x) { return d + y * stride + x * 4; });
    for (int x = 0; x < w_; ++x) pass(h_, stride, [&](int y) { return d + y * stride + x * 4; });
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::vignette(double strength) const {
  // r is half the diagonal, so the corners get the full strength. At 1280 by 720 it is about 734,
  // and the picture is untouched within 257 of the centre.
  double r = std::hypot(w_, h_) / 2;
  cairo_pattern_t* p =
      cairo_pattern_create_radial(w_ / 2.0, h_ / 2.0, r * 0.35, w_ / 2.0, h_ / 2.0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_set_source(cr_, p);
  cairo_paint(cr_);
  cairo_pattern_destroy(p);
}

// ---- Emblem and title ----

namespace {

void shieldPath(cairo_t* cr, double cx, double cy, double s) {
  // A broad shield: flat shoulders with cut corners, sides curving to a point.
  cairo_move_to(cr, cx - 0.34 * s, cy - 0.46 * s);
  cairo_line_to(cr, cx + 0.34 * s, cy - 0.46 * s);
  cairo_line_to(cr, cx + 0.44 * s, cy - 0.36 * s);
  cairo_curve_to(cr, cx + 0.44 * s, cy + 0.05 * s, cx + 0.3 * s, cy + 0.3 * s, cx, cy + 0.5 * s);
  cairo_curve_to(cr, cx - 0.3 * s, cy + 0.3 * s, cx - 0.44 * s, cy + 0.05 * s, cx - 0.44 * s,
                 cy - 0.36 * s);
  cairo_close_path(cr);
}

void flamePath(cairo_t* cr, double cx, double by, double s) {
  // Three tongues of flame rising from a common base.
  cairo_move_to(cr, cx - 0.2 * s, by);
  cairo_curve_to(cr, cx - 0.3 * s, by - 0.2 * s, cx - 0.2 * s, by - 0.3 * s, cx - 0.16 * s,
                 by - 0.42 * s);
  cairo_curve_to(cr, cx - 0.1 * s, by - 0.3 * s, cx - 0.08 * s, by - 0.28 * s, cx - 0.06 * s,
                 by - 0.26 * s);
  cairo_curve_to(cr, cx - 0.1 * s, by - 0.45 * s, cx - 0.02 * s, by - 0.58 * s, cx + 0.04 * s,
                 by - 0.7 * s);
  cairo_curve_to(cr, cx + 0.06 * s, by - 0.5 * s, cx + 0.12 * s, by - 0.42 * s, cx + 0.1 * s,
                 by - 0.3 * s);
  cairo_curve_to(cr, cx + 0.16 * s, by - 0.36 * s, cx + 0.18 * s, by - 0.42 * s, cx + 0.2 * s,
                 by - 0.48 * s);
  cairo_curve_to(cr, cx + 0.3 * s, by - 0.3 * s, cx + 0.28 * s, by - 0.12 * s, cx + 0.2 * s, by);
  cairo_close_path(cr);
}

}  // namespace

void emblem(const Canvas& c, double cx, double cy, double s, double alpha) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Everything is drawn opaque into a group that is painted once with alpha. Fading each part
  // separately would let the lower layers show through the upper ones.
  cairo_push_group(cr);
  // Gold rim, bevelled by a gradient.
  shieldPath(cr, cx, cy, s);
  cairo_pattern_t* rim =
      cairo_pattern_create_linear(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
  cairo_pattern_add_color_stop_rgb(rim, 0, 1, 0.92, 0.55);
  cairo_pattern_add_color_stop_rgb(rim, 0.45, ink::gold.r, ink::gold.g, ink::gold.b);
  cairo_pattern_add_color_stop_rgb(rim, 1, ink::goldDeep.r, ink::goldDeep.g, ink::goldDeep.b);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  // Inner field, split red and blue like the two corners.
  shieldPath(cr, cx, cy + 0.01 * s, s * 0.86);
  // The field, glow, flame and ropes are all cut to this smaller shield, so they can be drawn
  // oversized and the gold rim stays clear.
  cairo_clip(cr);
  c.color(ink::redDeep);
  cairo_paint(cr);
  c.color(ink::blueDeep);
  // The dividing line leans, from 0.08 * s right of centre at the top of this shape to the same
  // distance left at its bottom.
  cairo_move_to(cr, cx + 0.08 * s, cy - s);
  cairo_line_to(cr, cx + s, cy - s);
  cairo_line_to(cr, cx + s, cy + s);
  cairo_line_to(cr, cx - 0.08 * s, cy + s);
  cairo_close_path(cr);
  cairo_fill(cr);
  c.glow(cx, cy + 0.05 * s, 0.45 * s, {1, 0.5, 0.1}, 0.5);
  // The flame.
  flamePath(cr, cx, cy + 0.28 * s, s);
  cairo_pattern_t* fl = cairo_pattern_create_linear(0, cy + 0.28 * s, 0, cy - 0.42 * s);
  cairo_pattern_add_color_stop_rgb(fl, 0, 0.95, 0.18, 0.08);
  cairo_pattern_add_color_stop_rgb(fl, 0.5, 1, 0.55, 0.1);
  cairo_pattern_add_color_stop_rgb(fl, 1, 1, 0.92, 0.45);
  cairo_set_source(cr, fl);
  cairo_fill(cr);
  cairo_pattern_destroy(fl);
  // Three ropes across the lower field.
  const Rgb ropes[] = {ink::white, ink::red, ink::blue};
  for (int i = 0; i < 3; ++i) {
    double y = cy + (0.12 + 0.085 * i) * s;
    cairo_set_line_width(cr, 0.035 * s);
    c.color({0, 0, 0}, 0.5);
    // A dark copy slightly lower gives each rope a shadow.
    cairo_move_to(cr, cx - s, y + 0.012 * s);
    cairo_line_to(cr, cx + s, y + 0.012 * s);
    cairo_stroke(cr);
    c.color(mix(ropes[i], {1, 1, 1}, 0.15));
    cairo_move_to(cr, cx - s, y);
    cairo_line_to(cr, cx + s, y);
    cairo_stroke(cr);
  }
  // The star reaches over the rim, so the clip has to go first. The group saved the state, so
  // popping it brings back any clip the caller had.
  cairo_reset_clip(cr);
  // A star over the top edge.
  c.star(cx, cy - 0.46 * s, 0.09 * s, 0.04 * s);
  c.color(ink::night);
  cairo_set_line_width(cr, 0.02 * s);
  cairo_stroke_preserve(cr);
  c.color({1, 0.9, 0.5});
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void titleMark(const Canvas& c, double cx, double y, double size, double alpha) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_push_group(cr);
  // A red slanted bar behind the lower half of the word.
  double w = c.textWidth(kTitle, size);
  c.color(ink::red);
  // The bar is 1.12 times the word's width and centred on cx, so it sticks out by 0.06 * w on both
  // sides.
  c.slantRect(cx - w * 0.56, y - size * 0.28, w * 1.12, size * 0.34, size * 0.12);
  cairo_fill(cr);
  c.color(ink::gold);
  c.slantRect(cx - w * 0.56 + size * 0.12, y + size * 0.1, w * 0.5, size * 0.05, size * 0.05);
  cairo_fill(cr);
  c.heading(kTitle, cx, y, size, ink::white, ink::night, size * 0.06);
  // Measured at size * 0.2, the same size the strap is set in below; if one changes, the other
  // must too, or the plate no longer fits.
  double sw = c.textWidth(kStrap, size * 0.2);
  c.color(ink::night, 0.85);
  c.slantRect(cx - sw / 2 - size * 0.12, y + size * 0.14, sw + size * 0.24, size * 0.26,
              size * 0.08);
  cairo_fill(cr);
  c.text(kStrap, cx, y + size * 0.34, size * 0.2, ink::gold);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace img
