// The baked fighter, read back through the game's loader: body size and blend shapes, the
// skeleton the animation is written against, the hair and beard meshes, and every texture
// path the look tables ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../art/fighter/skeleton.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"

using namespace eng;

namespace {

// The loader has to be registered before the model is asked for. The result is null when the model
// was not baked, so every test asserts it first.
std::shared_ptr<const Model> fighter(Resources& res) {
  registerModelLoader();
  return res.get<Model>("Models/Fighter");
}

// The length of the farthest vertex move. A shape without deltas gives 0 and so fails the check
// that it moves at all.
float largestDelta(const BlendShape& b) {
  float m = 0;
  for (const glm::vec3& d : b.positionDeltas) m = std::max(m, glm::length(d));
  return m;
}

}  // namespace

TEST(FighterModel, BodiesHaveTheirSizeMaterialsAndBlendShapes) {
  auto res = Resources::standard();
  auto model = fighter(*res);
  ASSERT_TRUE(model) << "Models/Fighter is not baked (build the bake target)";
  for (const char* name : {"Body", "Body2"}) {
    SCOPED_TRACE(name);
    const MeshData* body = model->mesh(name);
    ASSERT_TRUE(body);
    // Three indices make one triangle.
    size_t triangles = body->indices.size() / 3;
    EXPECT_GE(triangles, 8000u);
    EXPECT_LE(triangles, 15000u);
    // Material 0 is the skin, material 1 the shorts, as the dressers expect.
    ASSERT_GE(body->submeshes.size(), 2u);
    // The skin is checked by the shader of its material, the shorts by the material's index.
    EXPECT_EQ(model->materials[body->submeshes[0].material].shader, "skin");
    EXPECT_EQ(body->submeshes[1].material, 1);
    ASSERT_GE(body->blendShapes.size(), 9u);
    for (size_t s = 0; s < 9; ++s) {
      // One delta for each vertex, in the same order; a different count could not be applied to
      // the body.
      EXPECT_EQ(body->blendShapes[s].positionDeltas.size(), body->positions.size());
      EXPECT_GT(largestDelta(body->blendShapes[s]), 0.004f)
          << "blend shape " << s << " barely moves";
    }
    // Standing on the floor, about 1.85 tall.
    EXPECT_NEAR(body->boundsMin.y, 0.0f, 0.02f);
    // The height is measured on the vertices themselves and not taken from the stored bounds.
    float top = -1;
    for (const glm::vec3& p : body->positions) top = std::max(top, p.y);
    EXPECT_NEAR(top, 1.85f, 0.04f);
  }
}

TEST(FighterModel, SkeletonHoldsTheJointTableWithItsParents) {
  auto res = Resources::standard();
  auto model = fighter(*res);
  ASSERT_TRUE(model && model->skeleton);
  const Skeleton& s = *model->skeleton;
  // Equal counts together with every joint being found mean that the skeleton has no joint beyond
  // the table.
  ASSERT_EQ(s.size(), fighterart::kJoints.size());
  for (const auto& j : fighterart::kJoints) {
    int i = s.find(std::string(j.name));
    ASSERT_GE(i, 0) << j.name;
    // Parents are compared by name, because the baked order of the joints may differ from the
    // table's. A negative parent marks a root and becomes an empty name on both sides.
    std::string parent = j.parent < 0 ? "" : std::string(fighterart::kJoints[j.parent].name);
    EXPECT_EQ(s.parents[i] < 0 ? "" : s.names[s.parents[i]], parent) << j.name;
  }
  // The character faces +z in game space: the nose is in front of the ears.
  const MeshData* body = model->mesh("Body");
  ASSERT_TRUE(body);
  // A thin slice of vertices at nose height along the middle of the head gives its foremost and
  // rearmost point. The start values are on the wrong side on purpose: if no vertex lay in the
  // slice, -1 and 1 would fail both checks.
  float front = -1, back = 1;
  for (const glm::vec3& p : body->positions)
    if (p.y > 1.68f && p.y < 1.72f && std::abs(p.x) < 0.01f)
      front = std::max(front, p.z), back = std::min(back, p.z);
  EXPECT_GT(front, 0.09f);
  EXPECT_LT(back, -0.08f);
}

TEST(FighterModel, HairAndBeardsAreSkinnedToTheHead) {
  auto res = Resources::standard();
  auto model = fighter(*res);
  ASSERT_TRUE(model && model->skeleton);
  int head = model->skeleton->find("Head"), jaw = model->skeleton->find("Jaw");
  std::vector<std::string> names;
  for (int i = 1; i <= 6; ++i) names.push_back("Hair" + std::to_string(i));
  names.insert(names.end(), {"Beard1", "Beard2"});
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    const MeshData* m = model->mesh(n);
    ASSERT_TRUE(m);
    EXPECT_GT(m->indices.size(), 300u);
    // Joints and positions run in parallel, one entry per vertex with four slots each.
    ASSERT_EQ(m->joints.size(), m->positions.size());
    for (size_t v = 0; v < m->joints.size(); ++v) {
      for (int k = 0; k < 4; ++k) {
        // A slot without weight has no effect on the vertex, so the joint it names does not
        // matter.
        if (m->weights[v][k] <= 0) continue;
        ASSERT_TRUE(m->joints[v][k] == head || m->joints[v][k] == jaw);
      }
    }
  }
}

TEST(FighterModel, EveryLookTexturePathLoads) {
  auto res = Resources::standard();
  std::vector<std::string> paths;
  // Tattoos and cuts start from 0, their "none" picture, while the other numbered sets start from
  // 1. A new look needs its range extended here.
  for (int i = 1; i <= 7; ++i) paths.push_back("Skins/Skin" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) paths.push_back("Normals/BodyNormal" + std::to_string(i));
  for (int i = 0; i <= 7; ++i) paths.push_back("Tattoos/Tattoo" + std::to_string(i));
  for (int i = 0; i <= 6; ++i) paths.push_back("Cuts/MidCut" + std::to_string(i));
  for (int i = 1; i <= 71; ++i) paths.push_back("Cloth/MT" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) paths.push_back("Cloth/AWARDCLOTH" + std::to_string(i));
  for (const char* p : {"Cloth/Cloth1", "Cloth/WHITE", "Cloth/XMASCloth2"}) paths.emplace_back(p);
  for (const std::string& p : paths) EXPECT_TRUE(res->image(p)) << p;
  // "None" overlays must be see-through, or they would paint over the skin.
  for (const char* p : {"Tattoos/Tattoo0", "Cuts/MidCut0"}) {
    auto img = res->image(p);
    ASSERT_TRUE(img);
    bool clear = true;
    // The pixels are stored as four bytes with alpha last, so the walk starts at byte 3 and takes
    // every fourth. One pixel that is not fully clear turns the result false for good.
    for (size_t i = 3; i < img->rgba.size(); i += 4) clear &= img->rgba[i] == 0;
    EXPECT_TRUE(clear) << p;
  }
}
