// Anchored layout on the screens the game must fit: 16:9, 4:3, 32:9, high DPI, and resizes.
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace eng;
using uitest::UiWorld;

namespace {

bool onScreen(glm::vec4 r, glm::ivec2 s) {
  const float e = 0.01f;
  return r.x >= -e && r.y >= -e && r.x + r.z <= s.x + e && r.y + r.w <= s.y + e;
}

}  // namespace

TEST(UiLayout, CornersAndFullPanelsStayWholeOnEveryAspect) {
  struct Case {
    glm::ivec2 screen;
    float scale;  // real pixels per reference pixel
  } cases[] = {
      {{1280, 720}, 1},  {{960, 720}, 0.75f}, {{2560, 720}, 1},
      {{2560, 1440}, 2}, {{1024, 768}, 0.8f}, {{3840, 1080}, 1.5f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    UiWorld u(c.screen);
    // One box in each corner, 20 reference pixels in from the edges.
    struct Corner {
      glm::vec2 anchor, offset;
    } corners[] = {
        {{0, 0}, {20, 20}}, {{1, 0}, {-20, 20}}, {{1, 1}, {-20, -20}}, {{0, 1}, {20, -20}}};
    std::vector<RectTransform*> boxes;
    for (auto& k : corners)
      boxes.push_back(u.box("Corner", k.anchor, k.offset, {240, 80}).get<RectTransform>());
    // A panel of the whole reference size, centred: whole on every screen.
    auto& panel = *u.box("Panel", {0.5f, 0.5f}, {0, 0}, {1280, 720}).get<RectTransform>();
    layoutUi(*u.world);
    for (size_t i = 0; i < boxes.size(); ++i) {
      glm::vec4 r = boxes[i]->computed;
      EXPECT_TRUE(onScreen(r, c.screen)) << "corner " << i;
      EXPECT_NEAR(r.z, 240 * c.scale, 0.01f);
      EXPECT_NEAR(boxes[i]->pixelScale, c.scale, 1e-4f);
      // The gap to the nearest screen edges is the scaled margin.
      glm::vec2 a = corners[i].anchor;
      float gapX = a.x == 0 ? r.x : c.screen.x - (r.x + r.z);
      float gapY = a.y == 0 ? r.y : c.screen.y - (r.y + r.w);
      EXPECT_NEAR(gapX, 20 * c.scale, 0.01f);
      EXPECT_NEAR(gapY, 20 * c.scale, 0.01f);
    }
    EXPECT_TRUE(onScreen(panel.computed, c.screen));
    // screenRect() agrees with the full layout pass.
    EXPECT_EQ(boxes[2]->screenRect(), boxes[2]->computed);
  }
}

TEST(UiLayout, MatchBlendsWidthAndHeightWhenAllowedToCrop) {
  struct Case {
    float match, scale;
  } cases[] = {{0, 2}, {1, 1}, {0.5f, 1.41421356f}};
  for (auto& c : cases) {
    Canvas cv;
    cv.keepWhole = false;
    cv.matchWidthOrHeight = c.match;
    EXPECT_NEAR(cv.scaleFor({2560, 720}), c.scale, 1e-4f) << c.match;
    cv.keepWhole = true;
    EXPECT_NEAR(cv.scaleFor({2560, 720}), 1, 1e-4f);
  }
}

TEST(UiLayout, StretchPivotRotationAndResize) {
  UiWorld u({1280, 720});
  auto& parent = u.box("Parent", {0, 0}, {100, 50}, {400, 200});
  parent.get<RectTransform>()->pivot = {0, 0};
  auto& child = u.world->create("Child", &parent);
  auto& cr = child.add<RectTransform>();
  cr.stretch({10, 20, 30, 40});  // left, bottom, right, top
  auto& turned = u.box("Turned", {0.5f, 0.5f}, {0, 0}, {100, 50});
  turned.get<RectTransform>()->rotation = 90;
  layoutUi(*u.world);
  EXPECT_EQ(cr.computed, glm::vec4(110, 70, 360, 140));
  EXPECT_EQ(cr.size(), glm::vec2(360, 140));
  // Rotated a quarter turn about its centre: the screen box is 50 wide and 100 tall.
  glm::vec4 t = turned.get<RectTransform>()->computed;
  EXPECT_NEAR(t.z, 50, 1e-3f);
  EXPECT_NEAR(t.w, 100, 1e-3f);
  EXPECT_NEAR(t.x + t.z / 2, 640, 1e-3f);

  // Resized to twice the pixels: everything follows, before any frame runs.
  u.world->setScreenSize({2560, 1440});
  EXPECT_EQ(cr.screenRect(), glm::vec4(220, 140, 720, 280));
  layoutUi(*u.world);
  EXPECT_EQ(cr.computed, glm::vec4(220, 140, 720, 280));
  EXPECT_EQ(cr.pixelScale, 2);
}
