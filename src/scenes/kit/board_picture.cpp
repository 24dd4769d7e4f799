#include "scenes/kit/board_picture.h"

#include <algorithm>
#include <memory>

#include "platform/core/image.h"
#include "platform/resources/resources.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

namespace {

// The colour along one edge of a picture (a column or a row) as a picture of its own, to draw
// that edge out; averaged over a band a few pixels deep and along, so the picture's grain does
// not streak across the drawn-out part.
std::shared_ptr<eng::Image> edgeOf(const eng::Image& pic, bool column, bool far) {
  constexpr int kDepth = 8, kAlong = 6;
  auto strip = std::make_shared<eng::Image>();
  const int n = column ? pic.height : pic.width, depth = column ? pic.width : pic.height;
  strip->width = column ? 1 : n;
  strip->height = column ? n : 1;
  strip->rgba.resize(size_t(n) * 4);
  for (int i = 0; i < n; ++i) {
    uint32_t sum[4] = {0, 0, 0, 0}, count = 0;
    for (int a = std::max(0, i - kAlong); a <= std::min(n - 1, i + kAlong); ++a)
      for (int d = 0; d < std::min(kDepth, depth); ++d) {
        int inward = far ? depth - 1 - d : d;
        int x = column ? inward : a, y = column ? a : inward;
        const uint8_t* px = &pic.rgba[(size_t(y) * size_t(pic.width) + size_t(x)) * 4];
        for (int k = 0; k < 4; ++k) sum[k] += px[k];
        ++count;
      }
    for (int k = 0; k < 4; ++k) strip->rgba[size_t(i) * 4 + size_t(k)] = uint8_t(sum[k] / count);
  }
  strip->revision = 1;
  return strip;
}

}  // namespace

// Never stretched: what the picture frames (a table, a box) stays framed on every shape.
eng::ImageWidget& boardPicture(eng::Object& shade, const std::string& sprite) {
  auto pic = shade.world().resources().image(sprite);
  auto& bg = kit::image(shade, "Background", kit::at(0.5f, 0.5f, 0, 0, 1280, 720), {1, 1, 1, 1});
  bg.sprite = pic;
  if (!pic || pic->width < 1 || pic->height < 1) return bg;  // drawn without its edges
  struct Edge {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta;
    bool column, far;
  };
  const Edge edges[] = {
      {"BackgroundLeft", {0, 0}, {0.5f, 1}, {0, 0.5f}, {-640, 0}, true, false},
      {"BackgroundRight", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-640, 0}, true, true},
      {"BackgroundTop", {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -360}, false, false},
      {"BackgroundBottom", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, -360}, false, true},
  };
  for (const Edge& e : edges) {
    auto& strip = kit::image(shade, e.name, {}, {1, 1, 1, 1});
    strip.sprite = edgeOf(*pic, e.column, e.far);
    auto& r = strip.rect();
    r.anchorMin = e.anchorMin;
    r.anchorMax = e.anchorMax;
    r.pivot = e.pivot;
    r.sizeDelta = e.sizeDelta;
    r.anchoredPosition = {0, 0};
  }
  return bg;
}

}  // namespace kit
