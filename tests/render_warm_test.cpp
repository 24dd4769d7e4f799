// The renderer builds its programs ahead of need: for the lights that stand by (off now, on
// later) and for items shown to it only to be readied. Neither shows in the picture, and the
// frame in which the light comes on or the item is first drawn builds nothing.
#include <gtest/gtest.h>

#include "render_support.h"

using namespace rendertest;

namespace {

// Point and spot lights in an order no other test uses, so that their programs are new here.
eng::FrameDesc lampFrame() {
  auto f = frame();
  f.lights.clear();
  for (auto kind : {eng::LightDesc::Kind::Point, eng::LightDesc::Kind::Spot,
                    eng::LightDesc::Kind::Point, eng::LightDesc::Kind::Point}) {
    eng::LightDesc l;
    l.kind = kind;
    l.position = {0.5f, 2, -1.5f};
    l.direction = {0, -1, 0.3f};
    l.range = 8;
    l.spotAngle = 70;
    f.lights.push_back(l);
  }
  f.cameras.push_back(camera({1.5f, 1.5f, -3}, {0, 0, 0}));
  return f;
}

TEST(RenderWarm, AStandbyLightIsReadiedUnseenAndComingOnBuildsNothing) {
  auto mesh = box(glm::vec3(0.5f));
  eng::MaterialDesc grey = colored({0.6f, 0.6f, 0.6f, 1});
  auto f = lampFrame();
  f.items.push_back(item(*mesh, grey));
  const eng::Image plain = draw(f);

  eng::LightDesc lamp;
  lamp.kind = eng::LightDesc::Kind::Spot;
  lamp.position = {-1, 2, -2};
  lamp.direction = {0.4f, -1, 0.8f};
  lamp.intensity = 3;
  f.standbyLights.push_back({lamp, 2});
  const uint64_t before = renderer().counters().programsBuilt;
  EXPECT_EQ(draw(f).rgba, plain.rgba);
  EXPECT_GT(renderer().counters().programsBuilt, before);

  f.lights.insert(f.lights.begin() + 2, lamp);
  f.standbyLights.clear();
  const uint64_t readied = renderer().counters().programsBuilt;
  EXPECT_NE(draw(f).rgba, plain.rgba);  // the lamp is on
  EXPECT_EQ(renderer().counters().programsBuilt, readied);
}

TEST(RenderWarm, AWarmOnlyItemIsNotDrawnAndItsFirstRealDrawBuildsNothing) {
  auto mesh = box(glm::vec3(0.5f));
  eng::MaterialDesc grey = colored({0.6f, 0.6f, 0.6f, 1});
  eng::MaterialDesc glass = colored({0.2f, 0.9f, 0.3f, 0.5f}, "transparent");
  auto f = lampFrame();
  f.lights.pop_back();  // three lights: a set of its own
  f.items.push_back(item(*mesh, grey));
  const eng::Image plain = draw(f);

  auto pane = item(*mesh, glass, glm::translate(glm::mat4(1), glm::vec3(0, 0, -0.8f)));
  pane.warmOnly = true;
  f.items.push_back(pane);
  const uint64_t before = renderer().counters().programsBuilt;
  EXPECT_EQ(draw(f).rgba, plain.rgba);
  EXPECT_GT(renderer().counters().programsBuilt, before);

  f.items.back().warmOnly = false;
  const uint64_t readied = renderer().counters().programsBuilt;
  EXPECT_NE(draw(f).rgba, plain.rgba);  // the pane is in front
  EXPECT_EQ(renderer().counters().programsBuilt, readied);
}

TEST(RenderWarm, AReadiedItemKeepsItsTexturesWhileItWaitsToShow) {
  // Textures unused for 600 frames are freed; those of an item readied and waiting to come out
  // (the ring-card carrier, a round later) are not unused: showing it uploads nothing.
  auto mesh = box(glm::vec3(0.5f));
  auto picture = std::make_shared<eng::Image>();
  picture->width = picture->height = 4;
  picture->rgba.assign(64, 200);
  eng::MaterialDesc pictured = colored({1, 1, 1, 1});
  pictured.textures["_MainTex"] = picture;
  auto f = lampFrame();
  f.items.push_back(item(*mesh, pictured));
  f.items.back().warmOnly = true;
  for (int i = 0; i < 700; ++i) renderer().draw(f);
  const auto before = renderer().counters();
  f.items.back().warmOnly = false;
  draw(f);
  EXPECT_EQ(renderer().counters().texturesUploaded, before.texturesUploaded);
  EXPECT_EQ(renderer().counters().programsBuilt, before.programsBuilt);
}

}  // namespace
