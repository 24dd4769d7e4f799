// Meshes change shape on the GPU: blend shapes by their index and weight (0..100), skins by
// their joint matrices, and instanced copies each at their own matrix.
#include <gtest/gtest.h>

#include "render_support.h"

using namespace rendertest;

namespace {

bool reddish(glm::vec4 c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }

TEST(RenderDeform, ABlendShapeMovesTheVerticesByItsWeight) {
  // Nine shapes; only shape 7 moves the box, 1.5 to the right at full weight.
  auto mesh = box(glm::vec3(0.4f));
  mesh->blendShapes.resize(9);
  for (auto& s : mesh->blendShapes) s.positionDeltas.assign(mesh->positions.size(), glm::vec3(0));
  for (auto& d : mesh->blendShapes[7].positionDeltas) d = {1.5f, 0, 0};
  mesh->boundsMax.x += 1.5f;
  auto red = colored({0.9f, 0.1f, 0.1f, 1});
  auto cam = camera({0, 0, -5}, {0, 0, 0});
  glm::ivec2 middle = screenOf(cam, {0, 0, 0}), moved = screenOf(cam, {1.5f, 0, 0}),
             half = screenOf(cam, {0.75f, 0, 0});
  const struct {
    int shape;
    float weight;
    bool atMiddle, atMoved, atHalf;
  } cases[] = {{7, 0, true, false, false},
               {7, 100, false, true, false},
               {7, 50, false, false, true},
               {3, 100, true, false, false}};
  for (auto c : cases) {
    std::vector<float> weights(9, 0);
    weights[size_t(c.shape)] = c.weight;
    auto f = frame();
    f.cameras.push_back(cam);
    f.items.push_back(item(*mesh, red));
    f.items.back().blendWeights = &weights;
    eng::Image img = draw(f);
    std::string what = "shape " + std::to_string(c.shape) + " at " + std::to_string(c.weight);
    EXPECT_EQ(reddish(at(img, middle.x, middle.y)), c.atMiddle) << what;
    EXPECT_EQ(reddish(at(img, moved.x, moved.y)), c.atMoved) << what;
    EXPECT_EQ(reddish(at(img, half.x, half.y)), c.atHalf) << what;
  }
}

TEST(RenderDeform, ASkinBendsTheMeshAtAJoint) {
  // A post two units tall, of two blocks; the upper follows joint 1, at height 1.
  auto mesh = std::make_shared<eng::MeshData>();
  for (int part = 0; part < 2; ++part) {
    auto b = box(glm::vec3(0.2f, 0.5f, 0.2f));
    auto base = uint32_t(mesh->positions.size());
    for (size_t i = 0; i < b->positions.size(); ++i) {
      mesh->positions.push_back(b->positions[i] + glm::vec3(0, 0.5f + part, 0));
      mesh->normals.push_back(b->normals[i]);
      mesh->joints.emplace_back(uint16_t(part), 0, 0, 0);
      mesh->weights.emplace_back(1, 0, 0, 0);
    }
    for (uint32_t i : b->indices) mesh->indices.push_back(base + i);
  }
  mesh->submeshes.push_back({0, uint32_t(mesh->indices.size()), 0});
  auto red = colored({0.9f, 0.1f, 0.1f, 1});
  auto cam = camera({0, 1, -6}, {0, 1, 0});
  glm::ivec2 top = screenOf(cam, {0, 1.8f, 0}), side = screenOf(cam, {0.8f, 1, 0});
  glm::mat4 atJoint = glm::translate(glm::mat4(1), glm::vec3(0, 1, 0));
  glm::mat4 bend = atJoint * glm::rotate(glm::mat4(1), glm::radians(-90.f), glm::vec3(0, 0, 1)) *
                   glm::inverse(atJoint);
  const struct {
    glm::mat4 joint1;
    bool atTop, atSide;
  } cases[] = {{glm::mat4(1), true, false}, {bend, false, true}};
  for (auto c : cases) {
    std::vector<glm::mat4> skin = {glm::mat4(1), c.joint1};
    auto f = frame();
    f.cameras.push_back(cam);
    f.items.push_back(item(*mesh, red, glm::translate(glm::mat4(1), glm::vec3(5, 0, 0))));
    f.items.back().skin = &skin;  // world matrices: the item's own matrix plays no part
    eng::Image img = draw(f);
    EXPECT_EQ(reddish(at(img, top.x, top.y)), c.atTop);
    EXPECT_EQ(reddish(at(img, side.x, side.y)), c.atSide);
  }
}

TEST(RenderDeform, ASkinnedMeshIsDrawnWhereItsJointsCarryIt) {
  // Skinned figures out of view are left out by the box their joints carry them to, not by
  // their bind pose: here the bind pose lies far out of view and the joint brings it back.
  auto mesh = box(glm::vec3(0.4f));
  for (auto& p : mesh->positions) p.x += 30;
  mesh->boundsMin.x += 30;
  mesh->boundsMax.x += 30;
  mesh->joints.assign(mesh->positions.size(), glm::u16vec4(0));
  mesh->weights.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 0));
  auto red = colored({0.9f, 0.1f, 0.1f, 1});
  auto cam = camera({0, 0, -5}, {0, 0, 0});
  glm::ivec2 middle = screenOf(cam, {0, 0, 0});
  const struct {
    glm::vec3 joint;
    bool shown;
  } cases[] = {{{-30, 0, 0}, true}, {{0, 0, 0}, false}, {{-30, 0, -20}, false}};
  for (auto c : cases) {
    std::vector<glm::mat4> skin = {glm::translate(glm::mat4(1), c.joint)};
    auto f = frame();
    f.cameras.push_back(cam);
    f.items.push_back(item(*mesh, red));
    f.items.back().skin = &skin;
    eng::Image img = draw(f);
    EXPECT_EQ(reddish(at(img, middle.x, middle.y)), c.shown) << c.joint.x << " " << c.joint.z;
  }
}

TEST(RenderDeform, InstancesDrawACopyAtEachMatrixAndNoneAtTheModel) {
  auto mesh = box(glm::vec3(0.3f));
  auto red = colored({0.9f, 0.1f, 0.1f, 1});
  auto cam = camera({0, 0, -6}, {0, 0, 0});
  auto f = frame();
  f.cameras.push_back(cam);
  f.items.push_back(item(*mesh, red));
  for (float x : {-1.5f, 1.5f})
    f.items.back().instances.push_back(glm::translate(glm::mat4(1), glm::vec3(x, 0.5f, 0)));
  eng::Image img = draw(f);
  for (float x : {-1.5f, 1.5f}) {
    glm::ivec2 p = screenOf(cam, {x, 0.5f, 0});
    EXPECT_TRUE(reddish(at(img, p.x, p.y))) << x;
  }
  glm::ivec2 origin = screenOf(cam, {0, 0, 0});
  EXPECT_FALSE(reddish(at(img, origin.x, origin.y)));
}

}  // namespace
