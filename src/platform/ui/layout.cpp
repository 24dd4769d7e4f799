// Anchored layout: each rectangle is placed inside its parent's in reference pixels, and the
// canvas maps reference pixels to the screen.
#include <algorithm>
#include <cmath>

#include "platform/ui/ui_tree.h"

namespace eng {

namespace {

// The rectangle's own space starts at its lower left corner, so (0, 0) maps to that corner and
// size maps to the opposite one.
struct Placement {
  glm::mat3 toScreen{1};  // reference pixels of the rectangle -> screen pixels
  glm::vec2 size{0};      // reference pixels
  float pixelScale = 1;
};

bool hasCanvasAbove(const Object& o) {
  for (Object* p = o.parent(); p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

// A null canvas takes the default Canvas settings. Dividing the screen by the scale makes the
// rectangle cover it exactly: 1920x1080 at scale 1.5 gives 1280x720 reference pixels.
Placement canvasPlacement(const Canvas* c, glm::ivec2 screen) {
  Canvas fallback;
  const Canvas& cv = c ? *c : fallback;
  float s = cv.scaleFor(screen);
  Placement p;
  p.pixelScale = s;
  p.size = glm::vec2(screen) / s;
  p.toScreen = glm::mat3(s, 0, 0, 0, s, 0, 0, 0, 1);
  return p;
}

// sizeDelta is added to the span between the anchors. In a parent 800 wide, with both x anchors
// and the pivot at 0.5, sizeDelta 200 and anchoredPosition 10, the pivot lands at 410 and the
// rectangle runs from 310 to 510.
Placement childPlacement(const Placement& parent, const RectTransform& r) {
  glm::vec2 aMin = r.anchorMin * parent.size, aMax = r.anchorMax * parent.size;
  glm::vec2 size = glm::max(aMax - aMin + r.sizeDelta, glm::vec2(0));
  glm::vec2 pivotAt = aMin + (aMax - aMin) * r.pivot + r.anchoredPosition;
  float a = glm::radians(r.rotation), ca = std::cos(a), sa = std::sin(a);
  glm::mat3 t(1, 0, 0, 0, 1, 0, pivotAt.x, pivotAt.y, 1);
  glm::mat3 rot(ca, sa, 0, -sa, ca, 0, 0, 0, 1);
  glm::mat3 sc(r.scale.x, 0, 0, 0, r.scale.y, 0, 0, 0, 1);
  glm::vec2 back = -size * r.pivot;
  glm::mat3 tb(1, 0, 0, 0, 1, 0, back.x, back.y, 1);
  Placement p;
  p.size = size;
  // Applied right to left: the pivot moves to the origin, then scale, rotation and the move into
  // the parent. Another order would turn or scale the rectangle about some other point.
  p.toScreen = parent.toScreen * t * rot * sc * tb;
  // Square root of the area factor, so scales of 2 and 0.5 give 1; abs keeps mirrored rectangles
  // valid.
  p.pixelScale = std::sqrt(std::abs(glm::determinant(glm::mat2(p.toScreen))));
  return p;
}

// Placement of an object, computed from its ancestors (objects without a rectangle pass
// their parent's through).
Placement placementOf(const Object& o, glm::ivec2 screen) {
  auto* canvas = o.get<Canvas>();
  // Only a topmost canvas fills the screen, ignoring its own anchors as layoutTree does for its
  // root. A nested canvas is placed like any other child.
  if ((canvas && !hasCanvasAbove(o)) || !o.parent()) {
    if (canvas && !hasCanvasAbove(o)) return canvasPlacement(canvas, screen);
    Placement p = canvasPlacement(nullptr, screen);
    if (auto* r = o.get<RectTransform>()) return childPlacement(p, *r);
    return p;
  }
  Placement p = placementOf(*o.parent(), screen);
  if (auto* r = o.get<RectTransform>()) return childPlacement(p, *r);
  return p;
}

// The matrix and size must be set before screenCorners reads them. computed holds x, y, width and
// height of the upright box around the corners, so it is larger than a rotated rectangle.
void store(RectTransform& r, const Placement& p) {
  r.toScreen = p.toScreen;
  r.layoutSize = p.size;
  r.pixelScale = p.pixelScale;
  auto c = r.screenCorners();
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& v : c) lo = glm::min(lo, v), hi = glm::max(hi, v);
  r.computed = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void layoutTree(const UiSystem::Registry& reg, Object& o, const Placement& parent, bool isRoot) {
  Placement p = parent;
  if (auto* r = reg.rectOf(o)) {
    if (!isRoot) p = childPlacement(parent, *r);
    store(*r, p);
  }
  for (auto* ch : o.children()) layoutTree(reg, *ch, p, false);
}

}  // namespace

float Canvas::scaleFor(glm::ivec2 screen) const {
  glm::vec2 ref = glm::max(reference, glm::vec2(1));
  glm::vec2 s = glm::max(glm::vec2(screen), glm::vec2(1)) / ref;
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blends the two ratios as powers of two: ratios 2 and 1 with m at 0.5 give about 1.41, not 1.5.
  // The clamps to 1 above keep zero out of the division and logarithms.
  float blend = std::exp2(std::log2(s.x) * (1 - m) + std::log2(s.y) * m);
  return keepWhole ? std::min({blend, s.x, s.y}) : blend;
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
  glm::vec2 s = layoutSize;
  auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec3(x, y, 1)); };
  return {at(0, 0), at(s.x, 0), at(s.x, s.y), at(0, s.y)};
}

// Works on a copy and walks the ancestors, so it reflects current anchors even before layoutUi
// runs and leaves the stored layout alone.
glm::vec4 RectTransform::screenRect() const {
  RectTransform copy = *this;
  store(copy, placementOf(object(), object().world().screenSize()));
  return copy.computed;
}

glm::vec2 RectTransform::size() const {
  return placementOf(object(), object().world().screenSize()).size;
}

// Margins are left, bottom, right, top. With 10 left and 30 right in a parent 100 wide, the size
// is 60 and the centre 40, so it spans 10 to 70.
void RectTransform::stretch(glm::vec4 m) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(m.x + m.z), -(m.y + m.w)};
  anchoredPosition = {(m.x - m.z) * 0.5f, (m.y - m.w) * 0.5f};
}

std::vector<Object*> rootCanvases(World& world) {
  std::vector<std::pair<Object*, Canvas*>> found;
  for (auto* o : world.system<UiSystem>().registry().canvases)
    if (!o->destroyed() && !hasCanvasAbove(*o)) found.emplace_back(o, o->get<Canvas>());
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
    if (a.second->sortOrder != b.second->sortOrder)
      return a.second->sortOrder < b.second->sortOrder;
    // std::sort does not keep equal elements in order; the id gives canvases with the same
    // sortOrder a fixed drawing order.
    return a.first->id() < b.first->id();
  });
  std::vector<Object*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.first);
  return out;
}

void layoutUi(World& world) {
  auto& reg = world.system<UiSystem>().registry();
  for (auto* o : rootCanvases(world))
    layoutTree(reg, *o, canvasPlacement(o->get<Canvas>(), world.screenSize()), true);
}

glm::vec2 toLocal(const RectTransform& r, glm::vec2 pixel) {
  glm::mat3 inv = glm::inverse(r.toScreen);
  return glm::vec2(inv * glm::vec3(pixel, 1));
}

bool contains(const RectTransform& r, glm::vec2 pixel) {
  // A rectangle scaled to nothing has no inverse, so toLocal must not be reached for it.
  if (std::abs(glm::determinant(glm::mat2(r.toScreen))) < 1e-12f) return false;
  glm::vec2 l = toLocal(r, pixel);
  return l.x >= 0 && l.y >= 0 && l.x <= r.layoutSize.x && l.y <= r.layoutSize.y;
}

bool insideClip(const glm::vec4& c, glm::vec2 p) {
  return p.x >= c.x && p.y >= c.y && p.x <= c.z && p.y <= c.w;
}

glm::vec2 centerOf(const RectTransform& r) {
  return glm::vec2(r.toScreen * glm::vec3(r.layoutSize * 0.5f, 1));
}

// Clips are two corners, not corner and size. Rectangles that lie apart give a minimum above the
// maximum, which insideClip rejects for every point.
glm::vec4 intersect(const glm::vec4& a, const glm::vec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

namespace {
// Parents come before children, so a shown parent is checked once, on the way down.
void collectShown(const UiSystem::Registry& reg, Object& o, glm::vec4 clip,
                  std::vector<UiEntry>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  bool scrolls = false;
  if (auto* list = reg.widgetsOf(o))
    for (auto& w : *list) {
      // A scrolling object's own widgets keep the outer clip; only its children get the narrowed
      // one.
      out.push_back({w, clip});
      scrolls |= w.scroll != nullptr;
    }
  if (scrolls)
    if (auto* r = reg.rectOf(o)) {
      glm::vec4 rc = r->computed;
      clip = intersect(clip, {rc.x, rc.y, rc.x + rc.z, rc.y + rc.w});
    }
  for (auto* ch : o.children()) collectShown(reg, *ch, clip, out);
}
}  // namespace

// The result is in drawing order, back to front. Scroll clips read computed, so layoutUi must have
// run first.
std::vector<UiEntry> shownWidgets(World& world) {
  std::vector<UiEntry> out;
  auto& reg = world.system<UiSystem>().registry();
  for (auto* o : rootCanvases(world))
    if (o->activeInHierarchy()) {
      // The root itself may sit under shown plain objects: its own check covers them.
      collectShown(reg, *o, kNoClip, out);
    }
  return out;
}

}  // namespace eng
