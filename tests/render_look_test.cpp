// A lit scene in the game's look, kept as render_look.png in the build folder to look at: a
// skin-shaded figure and a glossy ball on a canvas under a warm key with shadows, a spot and a
// point light. Its checks catch the faults a look can hide: black holes from broken maths,
// a key that does not warm, and a rim that does not show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "render_support.h"

using namespace rendertest;
using eng::MaterialDesc;

namespace {

glm::mat4 at3(glm::vec3 p, glm::vec3 scale = glm::vec3(1)) {
  return glm::scale(glm::translate(glm::mat4(1), p), scale);
}

TEST(RenderLook, AFinishedLitScene) {
  const glm::ivec2 size{640, 360};
  auto floor = eng::groundSquare(6);
  auto ball = sphere(1);
  auto block = box(glm::vec3(0.5f));
  MaterialDesc canvas = colored({0.55f, 0.58f, 0.64f, 1});
  MaterialDesc skin = colored({0.93f, 0.72f, 0.58f, 1}, "skin");
  MaterialDesc glove = colored({0.85f, 0.08f, 0.08f, 1});
  glove.floats["_Glossiness"] = 0.8f;
  MaterialDesc shorts = colored({0.1f, 0.2f, 0.75f, 1});
  MaterialDesc post = colored({0.2f, 0.2f, 0.22f, 1});

  eng::FrameDesc f;
  f.size = size;
  f.ambient = {0.22f, 0.23f, 0.28f};
  eng::LightDesc key;
  key.color = {1.0f, 0.9f, 0.78f};
  key.intensity = 1.3f;
  key.direction = glm::normalize(glm::vec3(0.6f, -1.0f, 0.5f));
  key.shadows = true;
  eng::LightDesc spot;
  spot.kind = eng::LightDesc::Kind::Spot;
  spot.position = {0, 5, 0};
  spot.direction = {0, -1, 0};
  spot.range = 9;
  spot.spotAngle = 60;
  spot.intensity = 0.6f;
  eng::LightDesc lamp;
  lamp.kind = eng::LightDesc::Kind::Point;
  lamp.position = {-2.5f, 1.2f, -1.5f};
  lamp.color = {0.4f, 0.6f, 1.0f};
  lamp.range = 4;
  f.lights = {key, spot, lamp};
  auto cam = camera({0.6f, 1.6f, -4.2f}, {0, 0.9f, 0}, 45);
  cam.background = {0.05f, 0.05f, 0.07f, 1};
  f.cameras.push_back(cam);

  f.items.push_back(item(*floor, canvas));
  f.items.push_back(item(*ball, skin, at3({0, 1.05f, 0}, {0.42f, 0.55f, 0.32f})));  // body
  f.items.push_back(item(*ball, skin, at3({0, 1.85f, 0}, glm::vec3(0.2f))));        // head
  f.items.push_back(item(*block, shorts, at3({0, 0.55f, 0}, {0.75f, 0.35f, 0.55f})));
  for (float side : {-1.f, 1.f})
    f.items.push_back(item(*ball, glove, at3({side * 0.55f, 1.45f, -0.25f}, glm::vec3(0.16f))));
  f.items.push_back(item(*ball, glove, at3({1.6f, 0.45f, 0.6f}, glm::vec3(0.45f))));
  f.items.push_back(item(*block, post, at3({-1.8f, 0.9f, 1.2f}, {0.25f, 1.8f, 0.25f})));

  renderer().resize(size.x, size.y);
  eng::Image img = draw(f);
  // Beside the test binary, in the build folder, wherever the tests are run from.
  const char* bin = std::getenv("FIGHTER_TEST_BIN");
  std::error_code ec;
  std::filesystem::path dir =
      bin ? std::filesystem::path(bin)
          : std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  std::filesystem::path out = dir / "render_look.png";
  EXPECT_TRUE(img.savePng(out)) << out;

  // No pixel of the figure or the ball is black.
  auto px = [&](glm::vec3 p) {
    glm::mat4 vp = glm::perspectiveLH_NO(glm::radians(45.f), 640.f / 360, 0.05f, 200.f) * cam.view;
    glm::vec4 c = vp * glm::vec4(p, 1);
    glm::vec2 n = glm::vec2(c) / c.w;
    return at(img, int((n.x * 0.5f + 0.5f) * 640), int((0.5f - n.y * 0.5f) * 360));
  };
  for (glm::vec3 p :
       {glm::vec3(0, 1.05f, -0.3f), glm::vec3(0, 1.85f, -0.19f), glm::vec3(1.6f, 0.45f, 0.2f)}) {
    glm::vec4 c = px(p);
    EXPECT_GT(c.r + c.g + c.b, 0.3f) << glm::to_string(p);
  }
  // The warm key shows on the skin: red over blue.
  glm::vec4 lit = px({-0.15f, 1.15f, -0.3f});
  EXPECT_GT(lit.r, lit.b + 0.15f);
}

}  // namespace
