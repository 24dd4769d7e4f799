// What the renderer does for speed leaves the picture as it was: copies of small meshes drawn
// as one batch (and those out of view left out) look like the same copies drawn one by one,
// frame after frame; programs built for the frame's kinds of light follow them when they
// change.
#include <gtest/gtest.h>

#include "render_support.h"

using namespace rendertest;
using eng::MaterialDesc;

namespace {

// Share of pixels further apart than `tol` in any channel.
float differing(const eng::Image& a, const eng::Image& b, float tol = 3.f / 255) {
  EXPECT_EQ(a.rgba.size(), b.rgba.size());
  size_t n = std::min(a.rgba.size(), b.rgba.size()) / 4, off = 0;
  for (size_t i = 0; i < n; ++i)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > int(tol * 255)) {
        ++off;
        break;
      }
  return float(off) / float(std::max<size_t>(n, 1));
}

// Each instanced item again as one plain item per copy.
eng::FrameDesc oneByOne(const eng::FrameDesc& f) {
  eng::FrameDesc out = f;
  out.items.clear();
  for (const eng::DrawItem& d : f.items) {
    if (d.instances.empty()) out.items.push_back(d);
    for (const glm::mat4& m : d.instances) {
      eng::DrawItem copy = d;
      copy.instances.clear();
      copy.model = m;
      out.items.push_back(copy);
    }
  }
  return out;
}

TEST(RenderBatch, CopiesLookAsIfDrawnOneByOneFrameAfterFrame) {
  auto card = box(glm::vec3(0.2f, 0.3f, 0.05f));  // small enough to batch
  auto ball = sphere(0.25f, 12, 24);              // too many vertices: drawn instanced
  auto floor = eng::groundSquare(4);
  MaterialDesc red = colored({0.9f, 0.15f, 0.1f, 1});
  MaterialDesc blue = colored({0.2f, 0.3f, 0.95f, 1}, "unlit");
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second material, equal by value
  MaterialDesc alsoRed = red;  // equal by value: shares red's batch
  auto f = frame();
  f.cameras.push_back(camera({0, 1.5f, -5}, {0, 0.5f, 0}));
  for (float t : {0.f, 0.4f}) {
    f.items.clear();
    eng::DrawItem reds = item(*card, red), blues = item(*card, blue), more = item(*card, alsoRed);
    eng::DrawItem balls = item(*ball, red);
    for (int i = 0; i < 7; ++i) {
      float x = -2.4f + 0.8f * float(i);
      // Turned and unevenly scaled, so normals must follow each copy's own matrix; the
      // rows lie one behind another, so the nearest-first order inside a batch matters.
      glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(x + t, 0.4f, float(i % 3) * 0.7f));
      m = glm::rotate(m, 0.3f * float(i) + t, glm::vec3(0, 1, 0));
      reds.instances.push_back(glm::scale(m, glm::vec3(1, 1.4f, 2)));
      blues.instances.push_back(glm::translate(m, glm::vec3(0.1f, 0.9f, 0.6f)));
      more.instances.push_back(glm::translate(m, glm::vec3(-0.1f, -0.6f, -0.4f)));
      balls.instances.push_back(glm::translate(m, glm::vec3(0, 1.6f, 1.2f)));
    }
    // Copies behind the camera are left out of the batch, and nothing shows of them anyway.
    reds.instances.push_back(glm::translate(glm::mat4(1), glm::vec3(0, 1.5f, -8)));
    f.items = {reds, blues, more, balls};
    f.items.push_back(item(*floor, red));
    eng::Image batched = draw(f);
    eng::Image reference = draw(oneByOne(f));
    EXPECT_LT(differing(batched, reference), 0.002f) << "frame at t=" << t;
    // And something was drawn: red and blue both show.
    bool anyRed = false, anyBlue = false;
    for (int y = 0; y < 120; y += 2)
      for (int x = 0; x < 160; x += 2) {
        glm::vec4 c = at(batched, x, y);
        anyRed |= c.r > 0.4f && c.r > 2 * c.b;
        anyBlue |= c.b > 0.6f && c.b > 2 * c.r;
      }
    EXPECT_TRUE(anyRed && anyBlue) << "frame at t=" << t;
  }
}

TEST(RenderBatch, ProgramsFollowTheFramesKindsOfLight) {
  auto ball = sphere(0.6f);
  auto floor = eng::groundSquare(3);
  MaterialDesc grey = colored({0.7f, 0.7f, 0.7f, 1});
  auto f = frame();
  f.cameras.push_back(camera({0, 1.5f, -4}, {0, 0.5f, 0}));
  f.items = {item(*ball, grey, glm::translate(glm::mat4(1), glm::vec3(0, 0.7f, 0))),
             item(*floor, grey)};
  eng::Image keyOnly = draw(f);
  // A warm spot on the left, then the same light as a point: each a picture of its own, and
  // the first comes back exactly when its light does.
  eng::LightDesc spot;
  spot.kind = eng::LightDesc::Kind::Spot;
  spot.position = {-2, 2.5f, 0};
  spot.direction = glm::normalize(glm::vec3(2, -1.8f, 0));
  spot.color = {1, 0.5f, 0.2f};
  spot.intensity = 3;
  spot.spotAngle = 30;
  f.lights.push_back(spot);
  eng::Image withSpot = draw(f);
  f.lights.back().kind = eng::LightDesc::Kind::Point;
  eng::Image withPoint = draw(f);
  EXPECT_GT(differing(withSpot, keyOnly), 0.02f);
  EXPECT_GT(differing(withPoint, withSpot), 0.02f);
  f.lights.pop_back();
  EXPECT_EQ(differing(draw(f), keyOnly, 0), 0.f);
  // The point light reaches the floor all round where the spot's cone did not.
  glm::ivec2 p = screenOf(f.cameras[0], {-2.4f, 0, 1.5f});
  EXPECT_GT(at(withPoint, p.x, p.y).r, at(withSpot, p.x, p.y).r + 0.05f);
}

}  // namespace
