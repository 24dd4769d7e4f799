// Turns the shown widgets into screen-pixel quads: images (plain, nine-sliced, filled, slanted)
// and text from the glyph atlases. Quads with two equal corners are triangles; they rely on
// the renderer splitting a quad into corners (0, 1, 2) and (0, 2, 3).
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/render/frame.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/ui_tree.h"

namespace eng {

namespace {

constexpr float kGhostAlpha = 0.5f;        // placeholder and composition text
constexpr float kOutlineFraction = 0.08f;  // rim width against the pixel size

struct Painter {
  const RectTransform& rect;
  glm::vec4 clip;
  std::vector<UiQuad>& out;
  float slant = 0;  // reference pixels, top edge against the bottom

  glm::vec2 map(glm::vec2 local) const {
    float h = rect.layoutSize.y;
    if (slant != 0 && h > 0) local.x += slant * (local.y / h - 0.5f);
    return glm::vec2(rect.toScreen * glm::vec3(local, 1));
  }
  // corners in reference pixels of the rectangle: bl, br, tr, tl.
  void quad(const std::array<glm::vec2, 4>& c, glm::vec4 uv, glm::vec4 color,
            std::shared_ptr<const Image> tex, bool alphaOnly = false) {
    UiQuad q;
    for (int i = 0; i < 4; ++i) q.corners[i] = map(c[i]);
    q.uv = uv;
    q.color = color;
    q.clip = clip;
    q.texture = std::move(tex);
    q.alphaOnly = alphaOnly;
    out.push_back(std::move(q));
  }
  void box(glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, glm::vec4 color,
           const std::shared_ptr<const Image>& tex) {
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
    quad({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, uv, color, tex);
  }
};

// Radial fill clockwise from the top, as pieces that a quad with fixed corner uvs can draw:
// axis-aligned boxes, and right triangles whose right angle sits at one of their corners.
// Points are in [-1, 1] around the centre.
void radialPieces(float amount, const std::function<void(glm::vec2, glm::vec2)>& box,
                  const std::function<void(glm::vec2 a, glm::vec2 b)>& triangle) {
  auto turn = [](glm::vec2 p, int q) {  // q quarter turns clockwise
    for (int i = 0; i < q; ++i) p = {p.y, -p.x};
    return p;
  };
  float degrees = amount * 360;
  for (int q = 0; q < 4 && degrees > 0; ++q) {
    float a = std::min(90.0f, degrees);
    degrees -= a;
    // Quadrant 0: from +y toward +x. A point of it is swept when atan2(x, y) <= a.
    if (a <= 45) {
      float x = std::tan(glm::radians(a));
      triangle(turn({x, 1}, q), turn({0, 1}, q));
    } else {
      float y = a >= 90 ? 0 : 1 / std::tan(glm::radians(a));
      glm::vec2 p0 = turn({0, y}, q), p1 = turn({1, 1}, q);
      box(glm::min(p0, p1), glm::max(p0, p1));
      if (y > 0) triangle(turn({1, y}, q), turn({0, y}, q));
    }
  }
}

void drawImage(ImageWidget& im, const glm::vec4& clip, glm::vec4 tint, std::vector<UiQuad>& out) {
  RectTransform& r = im.rect();
  glm::vec2 size = r.layoutSize;
  glm::vec4 color = im.color * tint;
  if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
  Painter p{r, clip, out, im.slant};
  const auto& tex = im.sprite;
  glm::vec2 lo(0), hi = size;
  if (tex && im.preserveAspect && tex->width > 0 && tex->height > 0) {
    float aspect = float(tex->width) / float(tex->height);
    glm::vec2 fit = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                             : glm::vec2(size.x, size.x / aspect);
    lo = (size - fit) * 0.5f;
    hi = lo + fit;
  }
  float amount = std::isnan(im.fillAmount) ? 0 : std::clamp(im.fillAmount, 0.0f, 1.0f);
  glm::vec2 span = hi - lo;
  switch (im.fill) {
    case ImageWidget::Fill::Horizontal:
      p.box(lo, {lo.x + span.x * amount, hi.y}, {0, 0, amount, 1}, color, tex);
      return;
    case ImageWidget::Fill::Vertical:
      p.box(lo, {hi.x, lo.y + span.y * amount}, {0, 1 - amount, 1, 1}, color, tex);
      return;
    case ImageWidget::Fill::Radial: {
      glm::vec2 mid = (lo + hi) * 0.5f;
      auto at = [&](glm::vec2 n) { return mid + n * span * 0.5f; };
      auto uvOf = [](glm::vec2 n) { return glm::vec2((n.x + 1) * 0.5f, 1 - (n.y + 1) * 0.5f); };
      auto box = [&](glm::vec2 a, glm::vec2 b) {
        glm::vec2 ua = uvOf(a), ub = uvOf(b);  // b is the upper right: smaller v
        p.box(at(a), at(b), {ua.x, ub.y, ub.x, ua.y}, color, tex);
      };
      auto triangle = [&](glm::vec2 a, glm::vec2 b) {
        // Centre c, far corner a, right angle at b.
        glm::vec2 c(0), uc = uvOf(c), ua = uvOf(a);
        glm::vec4 uv{uc.x, ua.y, ua.x, uc.y};
        if (std::abs(b.x) < 1e-6f)  // the leg from the centre is vertical
          p.quad({at(c), at(c), at(a), at(b)}, uv, color, tex);
        else
          p.quad({at(c), at(b), at(a), at(a)}, uv, color, tex);
      };
      radialPieces(amount, box, triangle);
      return;
    }
    case ImageWidget::Fill::None:
      break;
  }
  glm::vec4 b = im.border;
  if (!tex || b == glm::vec4(0) || tex->width <= 0 || tex->height <= 0) {
    p.box(lo, hi, {0, 0, 1, 1}, color, tex);
    return;
  }
  // Nine slices: image pixels of the border drawn as reference pixels, shrunk when the
  // rectangle is smaller than the two borders together.
  float kx = b.x + b.z > span.x ? span.x / (b.x + b.z) : 1;
  float ky = b.y + b.w > span.y ? span.y / (b.y + b.w) : 1;
  float xs[4] = {lo.x, lo.x + b.x * kx, hi.x - b.z * kx, hi.x};
  float ys[4] = {lo.y, lo.y + b.y * ky, hi.y - b.w * ky, hi.y};
  float W = float(tex->width), H = float(tex->height);
  float us[4] = {0, b.x / W, 1 - b.z / W, 1};
  float vs[4] = {1, 1 - b.y / H, b.w / H, 0};  // from the bottom up; v is 0 at the top
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      p.box({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1], us[i + 1], vs[j]}, color,
            tex);
}

void drawText(UiSystem& ui, TextEngine& te, World& world, TextWidget& t, const glm::vec4& clip,
              std::vector<UiQuad>& out) {
  if (t.text.empty() && !t.caret) return;
  RectTransform& r = t.rect();
  if (r.layoutSize.x <= 0 || r.layoutSize.y <= 0 || t.color.a <= 0) return;
  const TextLayout& lay = ui.layoutOf(world, t);
  const float k = r.pixelScale > 0 ? r.pixelScale : 1;
  const glm::mat3& m = r.toScreen;
  // Upright and unstretched: glyphs land on whole pixels, as they were rasterised.
  bool upright = std::abs(m[1][0]) < 1e-4f && std::abs(m[0][1]) < 1e-4f && m[0][0] > 0 &&
                 std::abs(m[0][0] - m[1][1]) < 1e-4f * m[0][0];
  glm::vec2 origin = glm::vec2(m * glm::vec3(0, 0, 1));
  if (upright) origin = glm::round(origin);
  auto toScreen = [&](glm::vec2 px) {
    return upright ? origin + px : glm::vec2(m * glm::vec3(px / k, 1));
  };
  auto emit = [&](glm::vec2 lo, glm::vec2 size, glm::vec4 uv, glm::vec4 color,
                  std::shared_ptr<const Image> tex) {
    UiQuad q;
    q.corners[0] = toScreen(lo);
    q.corners[1] = toScreen({lo.x + size.x, lo.y});
    q.corners[2] = toScreen(lo + size);
    q.corners[3] = toScreen({lo.x, lo.y + size.y});
    q.uv = uv;
    q.color = color;
    q.clip = clip;
    q.alphaOnly = tex != nullptr;
    q.texture = std::move(tex);
    out.push_back(std::move(q));
  };
  auto marked = [&](size_t byte) { return byte >= t.markBegin && byte < t.markEnd; };
  auto pass = [&](int outline, glm::vec4 color) {
    for (auto& g : lay.glyphs) {
      const GlyphImage& gi = te.glyph(g.font, g.glyph, lay.pixelSize, outline);
      if (!gi.atlas) continue;
      glm::vec4 c = color;
      if (marked(g.byte)) c.a *= kGhostAlpha;
      glm::vec2 lo(g.x + gi.offset.x, g.baseline + gi.offset.y - gi.size.y);
      emit(lo, gi.size, gi.uv, c, gi.atlas);
    }
  };
  if (t.outline.a > 0) {
    int rim = std::max(1, int(std::lround(lay.pixelSize * kOutlineFraction)));
    pass(rim, {glm::vec3(t.outline), t.outline.a * t.color.a});
  }
  pass(0, t.color);

  float thick = std::max(1.0f, std::round(lay.pixelSize / 16.0f));
  if (t.markUnderline && t.markEnd > t.markBegin) {
    std::unordered_map<int, glm::vec2> spans;  // line -> x from, x to
    for (auto& g : lay.glyphs)
      if (marked(g.byte)) {
        auto [it, fresh] = spans.try_emplace(g.line, glm::vec2(g.x, g.x + g.advance));
        if (!fresh)
          it->second = {std::min(it->second.x, g.x), std::max(it->second.y, g.x + g.advance)};
      }
    for (auto& [line, s] : spans) {
      float y = lay.lines[line].baseline - std::max(1.0f, std::round(lay.pixelSize * 0.1f)) - thick;
      emit({s.x, y}, {s.y - s.x, thick}, {0, 0, 1, 1}, t.color, nullptr);
    }
  }
  if (t.caret && std::fmod(world.time().realTime, 1.0) < 0.5) {
    glm::vec2 at(0);
    bool found = false;
    for (auto& g : lay.glyphs)
      if (g.byte < t.caretByte) at = {g.x + g.advance, g.baseline}, found = true;
    if (!found && !lay.lines.empty()) at = {lay.lines[0].x, lay.lines[0].baseline};
    emit({at.x, at.y + lay.descender}, {std::max(2.0f, thick), lay.ascender - lay.descender},
         {0, 0, 1, 1}, t.color, nullptr);
  }
}

}  // namespace

void buildUiQuads(World& world, FrameDesc& frame) {
  auto& ui = world.system<UiSystem>();
  TextEngine& te = ui.text(world);
  te.trim();
  ui.prepare(world);
  auto shown = shownWidgets(world);
  // Buttons tint their target image for the pressed and disabled states.
  std::unordered_map<const ImageWidget*, glm::vec4> tints;
  for (auto& e : shown)
    if (Button* b = e.button) {
      const ImageWidget* target = b->target ? b->target.get() : b->object().get<ImageWidget>();
      if (!target) continue;
      if (!b->interactable)
        tints[target] = b->disabledTint;
      else if (b->pressed)
        tints[target] = b->pressedTint;
    }
  for (auto& e : shown) {
    if (e.image) {
      auto it = tints.find(e.image);
      drawImage(*e.image, e.clip, it == tints.end() ? glm::vec4(1) : it->second, frame.ui);
    } else if (e.text) {
      drawText(ui, te, world, *e.text, e.clip, frame.ui);
    }
  }
  ui.frameDrawn();
}

}  // namespace eng
