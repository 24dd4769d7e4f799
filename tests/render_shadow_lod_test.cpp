// Figures cast their shadows with simplified triangles over their own vertices: far fewer, the
// surface kept within a few millimetres, tiny enclosed parts left out, and the camera's pass
// and the picture unchanged.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/shadow_lod.h"
#include "render_support.h"

using namespace rendertest;

namespace {

// A dense sphere (9,216 triangles) of radius 0.5, then a small box inside it (an eye) and a
// small box outside it (a prop), as three submeshes of one mesh.
std::shared_ptr<eng::MeshData> figure() {
  auto m = sphere(0.5f, 48, 96);
  auto addBox = [&](glm::vec3 at, float half) {
    auto b = box(glm::vec3(half));
    auto base = uint32_t(m->positions.size());
    for (size_t i = 0; i < b->positions.size(); ++i) {
      m->positions.push_back(b->positions[i] + at);
      m->normals.push_back(b->normals[i]);
      m->uvs.push_back(b->uvs[i]);
    }
    auto first = uint32_t(m->indices.size());
    for (uint32_t i : b->indices) m->indices.push_back(base + i);
    m->submeshes.push_back({first, uint32_t(b->indices.size()), int(m->submeshes.size())});
  };
  addBox({0.2f, 0.1f, 0.3f}, 0.02f);
  addBox({0.9f, 0, 0}, 0.02f);
  m->boundsMin = glm::vec3(-0.5f);
  m->boundsMax = glm::vec3(0.92f, 0.5f, 0.5f);
  return m;
}

}  // namespace

TEST(RenderShadowLod, ASurfaceIsSimplifiedWithinItsErrorAndTinyEnclosedPartsCastNothing) {
  auto m = figure();
  eng::ShadowLod lod = eng::simplifyForShadow(*m);
  ASSERT_EQ(lod.submeshes.size(), 3u);
  const eng::Submesh& body = lod.submeshes[0];
  EXPECT_LT(body.indexCount, m->submeshes[0].indexCount / 3) << "far fewer triangles";
  EXPECT_GT(body.indexCount, 0u);
  EXPECT_EQ(lod.submeshes[1].indexCount, 0u) << "the part inside casts nothing";
  EXPECT_EQ(lod.submeshes[2].indexCount, 36u) << "the part outside is kept whole";
  EXPECT_EQ(lod.submeshes[2].material, 2);

  // Over the sphere's own vertices, and on its surface: the middle of every triangle within a
  // centimetre inside it (0.3% of the mesh's 1.42 m is 4 mm off each face, plus what a flat
  // triangle cuts off the curve), and none outside.
  std::set<uint32_t> own(m->indices.begin(), m->indices.begin() + m->submeshes[0].indexCount);
  for (uint32_t i = body.firstIndex; i < body.firstIndex + body.indexCount; i += 3) {
    glm::vec3 mid(0);
    for (uint32_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(own.count(lod.indices[i + k])) << "index " << lod.indices[i + k];
      mid += m->positions[lod.indices[i + k]] / 3.f;
    }
    EXPECT_GT(glm::length(mid), 0.49f) << "triangle " << i / 3;
    EXPECT_LE(glm::length(mid), 0.5f + 1e-4f);
  }
  // Nothing to gain on a small mesh; nothing at all from an empty one.
  auto small = box(glm::vec3(0.5f));
  EXPECT_EQ(eng::simplifyForShadow(*small).indices, small->indices);
  EXPECT_EQ(eng::simplifyForShadow(eng::MeshData{}).triangles(), 0u);
}

TEST(RenderShadowLod, OnlyTheShadowPassDrawsTheSimplifiedFigureAndThePictureStaysTheSame) {
  // The dense sphere hovers over a floor, lit from the side so that it shadows half of itself
  // and the floor beside it. Drawn once as a figure (skinned: the simplified caster) and once
  // as a plain mesh (every triangle cast), the pictures match: the same shadow on the floor,
  // and no specks or holes on the sphere where it shades itself.
  auto floor = eng::groundSquare(4);
  auto ball = sphere(0.5f, 48, 96);
  ball->joints.assign(ball->positions.size(), glm::u16vec4(0));
  ball->weights.assign(ball->positions.size(), glm::vec4(1, 0, 0, 0));
  eng::MaterialDesc grey = colored({0.6f, 0.6f, 0.6f, 1});
  auto f = frame();
  f.lights[0].direction = glm::normalize(glm::vec3(1, -1, 0.3f));
  f.shadowDistance = 15;
  f.cameras.push_back(camera({-0.9f, 2.4f, -1.5f}, {0.6f, 0.5f, 0}, 45));
  f.items.push_back(item(*floor, grey));
  const glm::mat4 raised = glm::translate(glm::mat4(1), glm::vec3(0, 1, 0));
  std::vector<glm::mat4> skin = {raised};
  f.items.push_back(item(*ball, grey, raised));
  f.items.back().skin = &skin;

  auto before = renderer().counters().shadowCopyDraws;
  eng::Image figure = draw(f);
  EXPECT_EQ(renderer().counters().shadowCopyDraws, before + 1) << "one shadow draw, no camera's";
  f.items.back().castShadows = false;
  eng::Image none = draw(f);
  EXPECT_EQ(renderer().counters().shadowCopyDraws, before + 1);
  f.items.back().castShadows = true;
  f.items.back().skin = nullptr;
  eng::Image plain = draw(f);
  EXPECT_EQ(renderer().counters().shadowCopyDraws, before + 1);

  int differ = 0, shaded = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) {
      glm::vec4 a = at(figure, x, y), b = at(plain, x, y);
      if (glm::any(glm::greaterThan(glm::abs(a - b), glm::vec4(12.f / 255)))) ++differ;
      if (at(none, x, y).r - b.r > 0.1f) ++shaded;
    }
  EXPECT_GT(shaded, 500) << "the scene shows a shadow to compare";
  EXPECT_LT(differ, 20) << "pixels that differ between the simplified and the full caster";
}
