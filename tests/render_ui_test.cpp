// The interface pass draws quads in order over the cameras, in pixels from the bottom left,
// blended by alpha, cut to their clip rectangles, with images the right way up and glyph
// atlases read from their red channel.
#include <gtest/gtest.h>

#include "render_support.h"

using namespace rendertest;

namespace {

bool near(glm::vec4 a, glm::vec4 b, float tol = 3.f / 255) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tol)));
}

eng::UiQuad quad(glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
  eng::UiQuad q;
  q.corners[0] = lo;
  q.corners[1] = {hi.x, lo.y};
  q.corners[2] = hi;
  q.corners[3] = {lo.x, hi.y};
  q.color = color;
  return q;
}

// Pixel of screen point (x, y from the bottom) in the picture (rows from the top).
glm::vec4 screen(const eng::Image& img, int x, int y) { return at(img, x, img.height - 1 - y); }

TEST(RenderUi, QuadsDrawInOrderBlendedClippedAndTheRightWayUp) {
  eng::FrameDesc f;  // no camera: the picture starts black
  f.size = {160, 120};
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  f.ui.push_back(quad({10, 10}, {50, 30}, red));
  f.ui.push_back(quad({40, 10}, {60, 30}, blue));  // later: on top of the red
  f.ui.push_back(quad({70, 10}, {90, 30}, {1, 1, 1, 0.5f}));
  auto clipped = quad({100, 10}, {140, 30}, green);
  clipped.clip = {100, 0, 120, 200};
  f.ui.push_back(clipped);
  // An image whose top rows are red and bottom rows blue, shown whole.
  auto picture = solidImage(4, 4, {0, 0, 255, 255});
  for (int i = 0; i < 8; ++i)
    picture->rgba[size_t(i) * 4] = 255, picture->rgba[size_t(i) * 4 + 2] = 0;
  auto image = quad({10, 60}, {50, 100}, glm::vec4(1));
  image.texture = picture;
  f.ui.push_back(image);
  // A glyph atlas: coverage in red, left half covered; drawn in green.
  auto atlas = solidImage(4, 4, {0, 0, 0, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) atlas->rgba[(size_t(y) * 4 + x) * 4] = 255;
  auto glyph = quad({70, 60}, {110, 100}, green);
  glyph.texture = atlas;
  glyph.alphaOnly = true;
  f.ui.push_back(glyph);

  eng::Image img = draw(f);
  const glm::vec4 black{0, 0, 0, 1};
  EXPECT_TRUE(near(screen(img, 20, 20), red));
  EXPECT_TRUE(near(screen(img, 45, 20), blue));
  EXPECT_TRUE(near(screen(img, 80, 20), {0.5f, 0.5f, 0.5f, 1}, 4.f / 255));
  EXPECT_TRUE(near(screen(img, 110, 20), green));
  EXPECT_TRUE(near(screen(img, 130, 20), black));  // cut away by the clip
  EXPECT_TRUE(near(screen(img, 20, 95), red));     // the image's top is up
  EXPECT_TRUE(near(screen(img, 20, 65), blue));
  EXPECT_TRUE(near(screen(img, 75, 80), green));
  EXPECT_TRUE(near(screen(img, 105, 80), black));
  EXPECT_TRUE(near(screen(img, 150, 110), black));
}

}  // namespace
