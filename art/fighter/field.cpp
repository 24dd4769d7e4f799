/*
 * Evaluates signed distance fields built from simple shapes: negative inside, positive outside,
 * zero on the surface. Shapes are appended to a list whose order matters, since each one blends
 * into, carves or intersects the result of those before it. `finish` then computes bounding
 * spheres and a grid of shape lists, so it must run after the last change to the shapes or
 * `offset` and before any evaluation. `eval` picks the candidate shapes from the grid, or takes
 * them all, and `evalShapes` folds them into one distance. Gradient, projection and occlusion are
 * built on `eval` alone.
 */
#include "field.h"

#include <algorithm>
#include <cmath>

namespace fighterart {

namespace {
constexpr float kBand = 0.04f;  // metres around the surface where values are exact
}  // namespace

// Smooth minimum: inputs at least `k` apart give the plain minimum, closer ones dip below it by up
// to k/4. With a = b = 0.01 and k = 0.04, h is 1 and the result is 0, so the surface swells where
// two shapes meet.
float smin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float smax(float a, float b, float k) { return -smin(-a, -b, k); }

namespace {

// Distance to a cone with rounded ends (radius ra at a, rb at b).
float roundCone(glm::vec3 p, glm::vec3 a, glm::vec3 b, float ra, float rb) {
  // Everything is scaled by the squared length to put off square roots, so `a` and `b` must
  // differ. The two early returns handle points nearest the cap at `b` and then the cap at `a`;
  // the last one handles the slanted side.
  glm::vec3 ba = b - a;
  float l2 = glm::dot(ba, ba);
  float rr = ra - rb;
  float a2 = l2 - rr * rr;
  float il2 = 1.0f / l2;
  glm::vec3 pa = p - a;
  float y = glm::dot(pa, ba);
  float z = y - l2;
  glm::vec3 xv = pa * l2 - ba * y;
  float x2 = glm::dot(xv, xv);
  float y2 = y * y * l2;
  float z2 = z * z * l2;
  float k = (rr > 0 ? 1.0f : -1.0f) * rr * rr * x2;
  if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
  if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

// Ellipsoid distance, the usual bound-corrected approximation (good near the surface).
float ellipsoidDist(glm::vec3 p, glm::vec3 r) {
  float k0 = glm::length(p / r);
  float k1 = glm::length(p / (r * r));
  // At the centre both lengths vanish and the quotient would be 0/0; the nearest surface lies
  // along the smallest radius.
  if (k1 < 1e-9f) return -std::min(r.x, std::min(r.y, r.z));
  return k0 * (k0 - 1.0f) / k1;
}

// `half` is the full half size with the rounding included: the box shrinks by `round` first and
// grows back by it at the end.
float roundBox(glm::vec3 p, glm::vec3 half, float round) {
  glm::vec3 q = glm::abs(p) - half + glm::vec3(round);
  return glm::length(glm::max(q, glm::vec3(0))) +
         std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - round;
}

}  // namespace

float Shape::dist(glm::vec3 p) const {
  switch (kind) {
    case Sphere:
      return glm::length(p - a) - ra;
    case Ellipsoid:
      // The axes are orthonormal, so the transpose is the inverse and turns the offset into the
      // shape's own frame.
      return ellipsoidDist(glm::transpose(axes) * (p - a), radii);
    case Cone:
      return roundCone(p, a, b, ra, rb);
    case Box:
      return roundBox(glm::transpose(axes) * (p - a), radii, round);
  }
  return 1e9f;
}

void Field::finish() {
  for (Shape& s : shapes) {
    switch (s.kind) {
      case Shape::Sphere:
        s.centre = s.a, s.bound = s.ra;
        break;
      case Shape::Ellipsoid:
        s.centre = s.a, s.bound = std::max(s.radii.x, std::max(s.radii.y, s.radii.z));
        break;
      case Shape::Cone:
        s.centre = (s.a + s.b) * 0.5f;
        s.bound = glm::length(s.b - s.a) * 0.5f + std::max(s.ra, s.rb);
        break;
      case Shape::Box:
        s.centre = s.a, s.bound = glm::length(s.radii);
        break;
    }
  }
  // The index: cells of the shapes' reach, widened by a band and by the offset's growth.
  index_.reset();
  // Ids are stored in 16 bits. Without an index `eval` still works, but scans every shape.
  if (shapes.empty() || shapes.size() > 65535) return;
  auto x = std::make_shared<Index>();
  // A negative offset moves the surface outward, so shapes must be listed that much farther away.
  x->band = kBand + std::max(0.0f, -offset);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const Shape& s : shapes)
    if (s.op != Op::Intersect) {
      lo = glm::min(lo, s.centre - glm::vec3(s.bound + s.k + x->band));
      hi = glm::max(hi, s.centre + glm::vec3(s.bound + s.k + x->band));
    }
  x->lo = lo;
  x->n = glm::max(glm::ivec3(glm::ceil((hi - lo) / x->cell)), glm::ivec3(1));
  size_t cells = size_t(x->n.x) * x->n.y * x->n.z;
  if (cells > 4000000) return;
  std::vector<std::vector<uint16_t>> lists(cells);
  // Shapes are visited in list order, so each cell's ids ascend and blend in the same order as a
  // full scan.
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    if (s.op == Op::Intersect) {
      // An intersection limits the result everywhere, however far away its shape is, so every cell
      // needs it.
      for (auto& l : lists) l.push_back(uint16_t(i));
      continue;
    }
    float reach = s.bound + s.k + x->band;
    glm::ivec3 a =
        glm::max(glm::ivec3(glm::floor((s.centre - reach - lo) / x->cell)), glm::ivec3(0));
    glm::ivec3 b = glm::min(glm::ivec3(glm::floor((s.centre + reach - lo) / x->cell)), x->n - 1);
    for (int k = a.z; k <= b.z; ++k)
      for (int j = a.y; j <= b.y; ++j)
        for (int ii = a.x; ii <= b.x; ++ii) {
          glm::vec3 clo = lo + glm::vec3(ii, j, k) * x->cell;
          // The cell's point nearest the centre; testing it drops the corner cells that the box of
          // indices includes but the sphere misses.
          glm::vec3 q = glm::clamp(s.centre, clo, clo + glm::vec3(x->cell));
          if (glm::length(q - s.centre) <= reach)
            lists[(size_t(k) * x->n.y + j) * x->n.x + ii].push_back(uint16_t(i));
        }
  }
  // The lists are packed end to end: cell c owns ids from start[c] up to start[c + 1], hence the
  // one extra entry.
  x->start.resize(cells + 1);
  for (size_t c = 0; c < cells; ++c) {
    x->start[c] = uint32_t(x->ids.size());
    // An Intersect-only list has nothing to intersect: treat it as empty.
    bool any = false;
    for (uint16_t i : lists[c]) any |= shapes[i].op != Op::Intersect;
    if (any) x->ids.insert(x->ids.end(), lists[c].begin(), lists[c].end());
  }
  x->start[cells] = uint32_t(x->ids.size());
  index_ = x;
}

template <class Ids>
float Field::evalShapes(glm::vec3 p, const Ids& ids) const {
  // Starting far outside makes the first blended shape replace this value unchanged. A carve
  // listed before any blend is skipped, so cuts must follow what they cut.
  float d = 1e9f;
  for (auto i : ids) {
    const Shape& s = shapes[i];
    // A shape cannot change the blend when it is farther than the blend radius.
    float lower = glm::length(p - s.centre) - s.bound;
    switch (s.op) {
      case Op::Blend:
        if (lower > d + s.k) continue;
        d = smin(d, s.dist(p), s.k);
        break;
      // With d = -0.02 and k = 0.01, a cut farther than 0.03 is skipped.
      case Op::Carve:
        // A cut only matters where it reaches into the surface.
        if (lower > s.k - d) continue;
        d = smax(d, -s.dist(p), s.k);
        break;
      case Op::Intersect:
        d = smax(d, s.dist(p), s.k);
        break;
    }
  }
  return d + offset;
}

namespace {
// `Range` and `All` let `evalShapes` run the same loop over a cell's ids or over every index.
struct Range {
  const uint16_t* b;
  const uint16_t* e;
  const uint16_t* begin() const { return b; }
  const uint16_t* end() const { return e; }
};
struct All {
  size_t n;
  struct It {
    size_t i;
    size_t operator*() const { return i; }
    It& operator++() { return ++i, *this; }
    bool operator!=(const It& o) const { return i != o.i; }
  };
  It begin() const { return {0}; }
  It end() const { return {n}; }
};
}  // namespace

float Field::eval(glm::vec3 p) const {
  if (index_) {
    const Index& x = *index_;
    // Floor before the conversion keeps points just below the grid at -1; plain truncation would
    // put them in cell 0.
    glm::ivec3 c = glm::ivec3(glm::floor((p - x.lo) / x.cell));
    if (c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < x.n.x && c.y < x.n.y && c.z < x.n.z) {
      size_t cell = (size_t(c.z) * x.n.y + c.y) * x.n.x + c.x;
      uint32_t a = x.start[cell], b = x.start[cell + 1];
      // No shape reaches this cell: the surface is at least the band's base width away.
      if (a == b) return kBand;
      return evalShapes(p, Range{x.ids.data() + a, x.ids.data() + b});
    }
  }
  return evalShapes(p, All{shapes.size()});
}

// Raw distances per shape, without blending or offset. Carves and intersections get a huge value,
// so they never count as nearest, while `out` stays parallel to `shapes`.
void Field::shapeDistances(glm::vec3 p, std::vector<float>& out) const {
  out.resize(shapes.size());
  for (size_t i = 0; i < shapes.size(); ++i)
    out[i] = shapes[i].op == Op::Blend ? shapes[i].dist(p) : 1e9f;
}

// Central differences, costing six evaluations; the result is not normalised.
glm::vec3 Field::gradient(glm::vec3 p, float h) const {
  glm::vec3 g(eval(p + glm::vec3(h, 0, 0)) - eval(p - glm::vec3(h, 0, 0)),
              eval(p + glm::vec3(0, h, 0)) - eval(p - glm::vec3(0, h, 0)),
              eval(p + glm::vec3(0, 0, h)) - eval(p - glm::vec3(0, 0, h)));
  return g / (2 * h);
}

// Only blended shapes add volume, so the others are left out. Relies on the spheres from `finish`;
// with no blended shape the box comes out inverted.
glm::vec3 Field::boundsMin() const {
  glm::vec3 m(1e9f);
  for (const Shape& s : shapes)
    if (s.op == Op::Blend) m = glm::min(m, s.centre - glm::vec3(s.bound + s.k));
  return m;
}

glm::vec3 Field::boundsMax() const {
  glm::vec3 m(-1e9f);
  for (const Shape& s : shapes)
    if (s.op == Op::Blend) m = glm::max(m, s.centre + glm::vec3(s.bound + s.k));
  return m;
}

glm::vec3 Field::project(glm::vec3 p, int steps) const {
  for (int i = 0; i < steps; ++i) {
    float d = eval(p);
    if (std::abs(d) < 1e-5f) break;
    glm::vec3 g = gradient(p);
    float g2 = glm::dot(g, g);
    // A flat field gives no direction, as deep in cells no shape reaches; the point stays where it
    // is.
    if (g2 < 1e-8f) break;
    // Limit the step so a thin part is not jumped over.
    glm::vec3 step = g * (d / g2);
    float len = glm::length(step);
    // From 0.1 away with a unit gradient the steps are 0.03, 0.03, 0.03 and 0.01, so `steps` also
    // limits how far a point can travel.
    if (len > 0.03f) step *= 0.03f / len;
    p -= step;
  }
  return p;
}

// Over open flat ground the distance at height h is h and adds nothing; nearby surfaces make it
// smaller and darken the result. 1 is open, 0 fully shadowed, and nearer samples weigh more.
float Field::occlusion(glm::vec3 p, glm::vec3 n) const {
  float occ = 0, weight = 1;
  for (int i = 1; i <= 5; ++i) {
    float h = 0.012f * i;
    float d = eval(p + n * h);
    occ += weight * std::max(h - d, 0.0f) / h;
    weight *= 0.6f;
  }
  return std::clamp(1.0f - 0.55f * occ, 0.0f, 1.0f);
}

// The returned reference lets the caller adjust the shape, but the next shape added may reallocate
// the list and invalidate it. This holds for all four builders.
Shape& Field::sphere(int joint, glm::vec3 c, float r, float k, Op op) {
  Shape s;
  s.kind = Shape::Sphere, s.op = op, s.k = k, s.joint = joint, s.a = c, s.ra = r;
  shapes.push_back(s);
  return shapes.back();
}

Shape& Field::ellipsoid(int joint, glm::vec3 c, glm::vec3 radii, float k, Op op, glm::mat3 axes) {
  Shape s;
  s.kind = Shape::Ellipsoid, s.op = op, s.k = k, s.joint = joint, s.a = c, s.radii = radii;
  s.axes = axes;
  shapes.push_back(s);
  return shapes.back();
}

Shape& Field::cone(int joint, glm::vec3 a, glm::vec3 b, float ra, float rb, float k, Op op) {
  Shape s;
  s.kind = Shape::Cone, s.op = op, s.k = k, s.joint = joint, s.a = a, s.b = b, s.ra = ra;
  s.rb = rb;
  shapes.push_back(s);
  return shapes.back();
}

Shape& Field::box(int joint, glm::vec3 c, glm::vec3 half, float round, float k, Op op,
                  glm::mat3 axes) {
  Shape s;
  s.kind = Shape::Box, s.op = op, s.k = k, s.joint = joint, s.a = c, s.radii = half;
  s.round = round, s.axes = axes;
  shapes.push_back(s);
  return shapes.back();
}

glm::vec3 gradientOf(const FieldFn& f, glm::vec3 p, float h) {
  glm::vec3 g(f(p + glm::vec3(h, 0, 0)) - f(p - glm::vec3(h, 0, 0)),
              f(p + glm::vec3(0, h, 0)) - f(p - glm::vec3(0, h, 0)),
              f(p + glm::vec3(0, 0, h)) - f(p - glm::vec3(0, 0, h)));
  return g / (2 * h);
}

// Columns are x, y along `dir`, and z on the side of `hint`. A hint within about 18 degrees of
// `dir` is replaced, as the cross product would nearly vanish.
glm::mat3 frameAlong(glm::vec3 dir, glm::vec3 hint) {
  glm::vec3 y = glm::normalize(dir);
  if (std::abs(glm::dot(y, glm::normalize(hint))) > 0.95f) hint = glm::vec3(1, 0, 0);
  glm::vec3 x = glm::normalize(glm::cross(y, hint));
  glm::vec3 z = glm::cross(x, y);
  return glm::mat3(x, y, z);
}

}  // namespace fighterart
