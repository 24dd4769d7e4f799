// The renderer draws what the frame describes: lit objects in their colour over the camera's
// background, front faces only, cameras in their viewports, shadows under objects, neutral
// stand-ins for missing textures, and textures refreshed when their revision changes.
#include <gtest/gtest.h>

#include "render_support.h"

using namespace rendertest;
using eng::MaterialDesc;

namespace {

bool reddish(glm::vec4 c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }
bool near(glm::vec4 a, glm::vec4 b, float tol = 2.5f / 255) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tol)));
}

TEST(RenderDraw, LitBoxShowsItsColourInTheMiddleAndTheBackgroundAtTheCorner) {
  auto mesh = box(glm::vec3(0.5f));
  MaterialDesc red = colored({0.9f, 0.1f, 0.1f, 1});
  auto f = frame();
  f.cameras.push_back(camera({1.5f, 1.5f, -3}, {0, 0, 0}));
  f.items.push_back(item(*mesh, red));
  eng::Image img = draw(f);
  ASSERT_EQ(img.width, 160);
  ASSERT_EQ(img.height, 120);
  EXPECT_TRUE(reddish(at(img, 80, 60))) << glm::to_string(at(img, 80, 60));
  EXPECT_TRUE(near(at(img, 2, 2), f.cameras[0].background));
  EXPECT_TRUE(near(at(img, 157, 117), f.cameras[0].background));
  // The lit faces are brighter than the one turned from the light.
  auto brightness = [&](int x, int y) { return at(img, x, y).r; };
  float top = brightness(80, 38), side = brightness(95, 70);
  EXPECT_NE(top, side);
}

TEST(RenderDraw, OnlyTheFrontOfASurfaceIsDrawn) {
  // A square in the x-y plane whose front looks along -z, towards a camera at -z; turned
  // half round it shows its back and disappears.
  auto mesh = eng::groundSquare(1);
  MaterialDesc white = colored({1, 1, 1, 1}, "unlit");
  const struct {
    float turnDegrees;
    bool seen;
  } cases[] = {{-90, true}, {90, false}};
  for (auto c : cases) {
    auto f = frame();
    f.cameras.push_back(camera({0, 0, -4}, {0, 0, 0}));
    glm::mat4 m = glm::rotate(glm::mat4(1), glm::radians(c.turnDegrees), glm::vec3(1, 0, 0));
    f.items.push_back(item(*mesh, white, m));
    eng::Image img = draw(f);
    EXPECT_EQ(near(at(img, 80, 60), glm::vec4(1)), c.seen) << "turned " << c.turnDegrees;
  }
}

TEST(RenderDraw, CamerasDrawInTheirViewportsFromTheBottomLeft) {
  auto mesh = box(glm::vec3(0.5f));
  MaterialDesc red = colored({0.9f, 0.1f, 0.1f, 1});
  auto f = frame();
  auto bottom = camera({0, 0, -4}, {0, 0, 0});
  bottom.viewport = {0, 0, 1, 0.5f};
  bottom.background = {0, 0.6f, 0, 1};
  auto topRight = camera({0, 0, -4}, {0, 0, 0});
  topRight.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  topRight.background = {0, 0, 0.6f, 1};
  f.cameras = {bottom, topRight};
  f.items.push_back(item(*mesh, red));
  eng::Image img = draw(f);
  // Rows come from the top: the bottom camera fills the lower half of the picture.
  EXPECT_TRUE(near(at(img, 2, 117), bottom.background));
  EXPECT_TRUE(near(at(img, 157, 62), bottom.background));
  EXPECT_TRUE(near(at(img, 157, 2), topRight.background));
  EXPECT_TRUE(near(at(img, 82, 2), topRight.background));
  EXPECT_TRUE(reddish(at(img, 80, 90)));   // middle of the bottom view
  EXPECT_TRUE(reddish(at(img, 120, 30)));  // middle of the top-right view
  // No camera covers the top-left quarter: it is black, not left over from the last frame.
  EXPECT_TRUE(near(at(img, 2, 2), glm::vec4(0, 0, 0, 1)));
}

TEST(RenderDraw, ShadowsDarkenTheGroundBesideARaisedBox) {
  // Light falling at 45 degrees towards +x puts the shadow of a box hovering over the origin
  // on the floor to its right; the camera looks straight down.
  auto floor = eng::groundSquare(4);
  auto block = box(glm::vec3(0.5f));
  MaterialDesc grey = colored({0.5f, 0.5f, 0.5f, 1});
  auto f = frame();
  f.lights[0].direction = glm::normalize(glm::vec3(1, -1, 0));
  f.cameras.push_back(camera({0, 6, 0}, {0, 0, 0}, 50, {0, 0, 1}));
  f.items.push_back(item(*floor, grey));
  f.items.push_back(item(*block, grey, glm::translate(glm::mat4(1), glm::vec3(0, 1, 0))));
  glm::mat4 vp =
      glm::perspectiveLH_NO(glm::radians(50.f), 160.f / 120, 0.05f, 200.f) * f.cameras[0].view;
  auto screen = [&](glm::vec3 p) {
    glm::vec4 c = vp * glm::vec4(p, 1);
    glm::vec2 n = glm::vec2(c) / c.w;
    return glm::ivec2(int((n.x * 0.5f + 0.5f) * 160), int((0.5f - n.y * 0.5f) * 120));
  };
  glm::ivec2 shade = screen({1.5f, 0, 0}), open = screen({-1.5f, 0, 0});
  f.shadowDistance = 15;
  eng::Image lit = draw(f);
  f.shadowDistance = 0;
  eng::Image unshadowed = draw(f);
  EXPECT_LT(at(lit, shade.x, shade.y).r, 0.7f * at(unshadowed, shade.x, shade.y).r);
  EXPECT_TRUE(near(at(lit, open.x, open.y), at(unshadowed, open.x, open.y), 4.f / 255));
  // A floor that takes no shadows shows none; a light without shadows casts none, whatever
  // the distance.
  f.shadowDistance = 15;
  f.items[0].receiveShadows = false;
  EXPECT_TRUE(near(at(draw(f), shade.x, shade.y), at(unshadowed, shade.x, shade.y), 4.f / 255));
  f.items[0].receiveShadows = true;
  f.lights[0].shadows = false;
  EXPECT_TRUE(near(at(draw(f), shade.x, shade.y), at(unshadowed, shade.x, shade.y), 4.f / 255));
}

TEST(RenderDraw, AMissingTextureDrawsLikeAWhiteOne) {
  auto mesh = box(glm::vec3(0.5f));
  auto white = solidImage(4, 4, {255, 255, 255, 255});
  MaterialDesc withWhite, missing, nullSlot, skinMissing;
  withWhite.textures["_MainTex"] = white;
  withWhite.textures["_NormalMap"] = solidImage(2, 2, {128, 128, 255, 255});
  nullSlot.textures["_MainTex"] = nullptr;
  nullSlot.textures["_NormalMap"] = std::make_shared<eng::Image>();  // empty picture
  auto f = frame();
  f.cameras.push_back(camera({1.5f, 1.5f, -3}, {0, 0, 0}));
  f.items.push_back(item(*mesh, withWhite));
  eng::Image reference = draw(f);
  for (const MaterialDesc* m : {&missing, &nullSlot}) {
    f.items[0].material = m;
    eng::Image img = draw(f);
    for (auto [x, y] : {std::pair{80, 60}, {80, 40}, {95, 70}})
      EXPECT_TRUE(near(at(img, x, y), at(reference, x, y), 3.f / 255)) << x << "," << y;
  }
  // A skin with no textures at all still draws, in a light colour.
  skinMissing.shader = "skin";
  f.items[0].material = &skinMissing;
  glm::vec4 c = at(draw(f), 80, 60);
  EXPECT_GT(c.r + c.g + c.b, 1.2f);
}

TEST(RenderDraw, ATextureIsUploadedAgainWhenItsRevisionChanges) {
  auto mesh = box(glm::vec3(0.5f));
  auto tex = solidImage(2, 2, {230, 20, 20, 255});
  MaterialDesc m;
  m.shader = "unlit";
  m.textures["_MainTex"] = tex;
  auto f = frame();
  f.cameras.push_back(camera({1.5f, 1.5f, -3}, {0, 0, 0}));
  f.items.push_back(item(*mesh, m));
  EXPECT_TRUE(reddish(at(draw(f), 80, 60)));
  for (size_t i = 0; i < tex->rgba.size(); i += 4) {
    tex->rgba[i] = 20;
    tex->rgba[i + 2] = 230;
  }
  tex->revision++;
  glm::vec4 c = at(draw(f), 80, 60);
  EXPECT_GT(c.b, 0.7f);
  EXPECT_LT(c.r, 0.2f);
}

TEST(RenderDraw, ALowerTextureLimitStillShowsTheTexture) {
  // A 64x64 texture whose left half is red and right half blue, on an unlit square filling the
  // view: at a quarter of its size the halves stay where they were.
  auto img = solidImage(64, 64, {230, 20, 20, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) {
      img->rgba[(size_t(y) * 64 + x) * 4 + 0] = 20;
      img->rgba[(size_t(y) * 64 + x) * 4 + 2] = 230;
    }
  auto square = eng::groundSquare(1);
  MaterialDesc m;
  m.shader = "unlit";
  m.textures["_MainTex"] = img;
  for (int limit : {0, 2}) {
    auto f = frame();
    f.textureLimit = limit;
    f.cameras.push_back(camera({0, 3, 0}, {0, 0, 0}, 60, {0, 0, 1}));
    f.items.push_back(item(*square, m));
    eng::Image out = draw(f);
    // Seen from above with +z up the picture: u runs along +x, so red on the left.
    EXPECT_TRUE(reddish(at(out, 60, 60))) << "limit " << limit;
    EXPECT_GT(at(out, 100, 60).b, 0.6f) << "limit " << limit;
  }
}

TEST(RenderDraw, ANewMeshOrImageWhereAFreedOneLivedDrawsItsOwnContents) {
  // Both made twice in the same storage, so the second has the first one's address.
  alignas(eng::MeshData) static unsigned char meshRoom[sizeof(eng::MeshData)];
  alignas(eng::Image) static unsigned char imageRoom[sizeof(eng::Image)];
  auto f = frame();
  f.cameras.push_back(camera({0, 0, -4}, {0, 0, 0}));
  MaterialDesc m;
  m.shader = "unlit";
  glm::vec4 seen[2];
  for (int round = 0; round < 2; ++round) {
    auto* mesh = new (meshRoom) eng::MeshData(*box(glm::vec3(round == 0 ? 0.2f : 1.2f)));
    auto tex =
        std::shared_ptr<eng::Image>(new (imageRoom) eng::Image, [](eng::Image* p) { p->~Image(); });
    *tex = *solidImage(2, 2,
                       round == 0 ? glm::u8vec4(230, 20, 20, 255) : glm::u8vec4(20, 20, 230, 255));
    m.textures["_MainTex"] = tex;
    f.items = {item(*mesh, m)};
    eng::Image img = draw(f);
    seen[round] = at(img, 80, 60);
    // The big box reaches this far out; the small one does not.
    EXPECT_EQ(near(at(img, 40, 60), f.cameras[0].background), round == 0) << "round " << round;
    m.textures.clear();
    tex.reset();
    mesh->~MeshData();
  }
  EXPECT_TRUE(reddish(seen[0]));
  EXPECT_GT(seen[1].b, 0.7f);
}

}  // namespace
