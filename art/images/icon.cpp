// The desktop icon: the emblem on a dark rounded tile lit red and blue from two corners, like
// the ring's corners. Each size is drawn on its own rather than scaled, so the small ones stay
// sharp. The game itself never loads these; the install puts them in the icon theme.
#include <algorithm>

#include "bake.h"
#include "paint.h"

namespace img {

namespace {

void icon(int size, const std::string& file) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double s = size;
  const double in = 0.04 * s, radius = 0.2 * s;
  c.roundRect(in, in, s - 2 * in, s - 2 * in, radius);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  c.color(ink::night);
  cairo_fill(cr);
  c.glow(0.05 * s, 0.05 * s, 0.8 * s, ink::red, 0.7);
  c.glow(0.95 * s, 0.95 * s, 0.8 * s, ink::blue, 0.7);
  // One slanted band behind the emblem, as on the title screens.
  c.color(ink::panelHi, 0.5);
  c.slantRect(-0.2 * s, 0.62 * s, 1.4 * s, 0.12 * s, -0.1 * s);
  cairo_fill(cr);
  c.glow(0.5 * s, 0.5 * s, 0.42 * s, {1, 0.55, 0.15}, 0.35);
  cairo_restore(cr);
  // A gold hairline keeps the tile apart from a dark panel or desktop.
  c.roundRect(in, in, s - 2 * in, s - 2 * in, radius);
  c.color(ink::gold, 0.9);
  cairo_set_line_width(cr, std::max(1.5, 0.018 * s));
  cairo_stroke(cr);
  emblem(c, 0.5 * s, 0.53 * s, 0.72 * s);
  c.save(file);
}

}  // namespace

std::vector<Picture> iconPictures() {
  std::vector<Picture> out;
  for (int n : {64, 128, 256})
    out.push_back({"Desktop/Icon" + std::to_string(n), [n](const std::string& f) { icon(n, f); }});
  return out;
}

}  // namespace img
