// The scene's renderers, cameras and lights become the frame: only shown and enabled ones,
// cameras in the order they were shown with the last on top, skins from the animator's joints
// and the model's inverse binds, the settings of the world, and what contributors add.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/animator.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "render_support.h"

namespace {

using eng::Camera;
using eng::MeshRenderer;

class RenderComponents : public ::testing::Test {
 protected:
  RenderComponents() {
    root_ = std::filesystem::temp_directory_path() / ("render_comp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Models");
    world = std::make_unique<eng::World>(
        eng::SavedKeys::inMemory(),
        std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{root_}));
  }
  ~RenderComponents() override {
    world.reset();
    eng::clearFrameContributors();
    std::filesystem::remove_all(root_);
  }
  eng::FrameDesc gather() {
    eng::FrameDesc f;
    eng::buildFrame(*world, f);
    return f;
  }
  std::filesystem::path root_;
  std::unique_ptr<eng::World> world;
};

TEST_F(RenderComponents, CamerasDrawInShownOrderAndThoseCoveredByALaterOneAreLeftOut) {
  auto& a = world->create("A").add<Camera>();
  auto& b = world->create("B").add<Camera>();
  b.viewport = {0, 0, 0.5f, 0.5f};
  b.fieldOfView = 30;
  auto& hidden = world->create("Hidden").add<Camera>();
  hidden.object().setActive(false);
  auto& off = world->create("Off").add<Camera>();
  off.enabled = false;
  auto f = gather();
  ASSERT_EQ(f.cameras.size(), 2u);  // A then B (the small one on top)
  EXPECT_EQ(f.cameras[1].fieldOfView, 30);
  EXPECT_EQ(Camera::main(*world), &b);

  // Showing A again puts it last; it covers the screen, so B is not drawn at all.
  a.object().setActive(false);
  a.object().setActive(true);
  f = gather();
  ASSERT_EQ(f.cameras.size(), 1u);
  EXPECT_EQ(f.cameras[0].fieldOfView, a.fieldOfView);
  EXPECT_EQ(Camera::main(*world), &a);

  // The view looks along the object's +z.
  a.object().setPosition({1, 2, 3});
  a.object().lookAt({1, 2, 10});
  f = gather();
  glm::vec4 ahead = f.cameras[0].view * glm::vec4(1, 2, 10, 1);
  EXPECT_NEAR(ahead.x, 0, 1e-5);
  EXPECT_NEAR(ahead.y, 0, 1e-5);
  EXPECT_NEAR(ahead.z, 7, 1e-5);
  EXPECT_EQ(f.cameras[0].position, glm::vec3(1, 2, 3));
}

TEST_F(RenderComponents, ShownRenderersAndLightsBecomeItemsAndLights) {
  auto mesh = rendertest::box(glm::vec3(0.5f));
  auto& parent = world->create("Parent");
  parent.setPosition({0, 1, 0});
  auto& o = world->create("Crowd", &parent);
  o.setLayer(3);
  auto& r = o.add<MeshRenderer>();
  r.mesh = mesh.get();
  r.instances = {glm::translate(glm::mat4(1), glm::vec3(2, 0, 0))};
  r.castShadows = false;
  auto& hidden = world->create("Hidden").add<MeshRenderer>();
  hidden.mesh = mesh.get();
  hidden.object().setActive(false);
  auto& off = world->create("Off").add<MeshRenderer>();
  off.mesh = mesh.get();
  off.enabled = false;
  world->create("NoMesh").add<MeshRenderer>();

  auto& sun = world->create("Sun");
  sun.setRotation(eng::fromEuler({90, 0, 0}));  // pitched down
  auto& light = sun.add<eng::Light>();
  light.shadows = true;
  world->create("Dark").add<eng::Light>().enabled = false;

  eng::renderSettings(*world).shadowDistance = 7;
  eng::renderSettings(*world).textureLimit = 1;
  auto f = gather();
  ASSERT_EQ(f.items.size(), 1u);
  const eng::DrawItem& item = f.items[0];
  EXPECT_EQ(item.mesh, mesh.get());
  EXPECT_EQ(item.layer, 3);
  EXPECT_FALSE(item.castShadows);
  EXPECT_EQ(item.materials, &r.materials);
  EXPECT_EQ(glm::vec3(item.model[3]), glm::vec3(0, 1, 0));
  ASSERT_EQ(item.instances.size(), 1u);
  EXPECT_EQ(glm::vec3(item.instances[0][3]), glm::vec3(2, 1, 0));  // the object's space
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_NEAR(f.lights[0].direction.y, -1, 1e-5);
  EXPECT_TRUE(f.lights[0].shadows);
  // The switched-off light stands by, where it would come in the list once on.
  ASSERT_EQ(f.standbyLights.size(), 1u);
  EXPECT_EQ(f.standbyLights[0].at, 1);
  EXPECT_EQ(f.shadowDistance, 7);
  EXPECT_EQ(f.textureLimit, 1);
  EXPECT_EQ(f.size, world->screenSize());
}

TEST_F(RenderComponents, ASkinnedRendererTakesItsJointsFromTheAnimator) {
  // Two joints a unit apart; the mesh hangs in the rest pose where the animator's object is.
  auto sk = std::make_shared<eng::Skeleton>();
  for (int j = 0; j < 2; ++j) {
    sk->names.emplace_back(j ? "Arm" : "Root");
    sk->parents.push_back(j - 1);
    sk->bindPose.emplace_back().position = {0, float(j), 0};
    sk->inverseBind.push_back(glm::translate(glm::mat4(1), glm::vec3(0, -j, 0)));
  }
  auto model = std::make_shared<eng::Model>();
  model->meshes.push_back(rendertest::box(glm::vec3(0.5f)));
  model->skeleton = sk;

  auto& o = world->create("Fighter");
  o.setPosition({2, 0, 0});
  auto& animator = o.add<eng::Animator>();
  animator.setSkeleton(sk);
  auto& r = o.add<MeshRenderer>();
  r.model = model;
  r.mesh = model->meshes[0].get();
  r.animator = &animator;
  animator.advance(0);
  auto f = gather();
  ASSERT_EQ(f.items.size(), 1u);
  ASSERT_NE(f.items[0].skin, nullptr);
  ASSERT_EQ(f.items[0].skin->size(), 2u);
  for (const glm::mat4& m : *f.items[0].skin) {
    glm::vec4 p = m * glm::vec4(0, 1, 0, 1);  // a vertex at the arm, in the rest pose
    EXPECT_NEAR(glm::distance(glm::vec3(p), glm::vec3(2, 1, 0)), 0, 1e-5);
  }
  // Without an animator the mesh is not skinned.
  r.animator = nullptr;
  EXPECT_EQ(gather().items[0].skin, nullptr);
}

TEST_F(RenderComponents, MaterialsBlendShapesAndContributors) {
  auto& r = world->create("Body").add<MeshRenderer>();
  r.materials.resize(2);
  auto tex = rendertest::solidImage(1, 1, {1, 2, 3, 4});
  r.setTexture("_Overlay", tex);
  EXPECT_EQ(r.materials[0].textures.at("_Overlay"), tex);
  EXPECT_EQ(r.materials[1].textures.at("_Overlay"), tex);
  r.setTexture("_Overlay", nullptr, 1);  // a missing texture leaves the slot empty
  EXPECT_EQ(r.materials[1].textures.count("_Overlay"), 0u);
  r.setColor("_Color", {1, 0, 0, 1}, 3);  // grows to reach the material
  EXPECT_EQ(r.materials.size(), 4u);
  EXPECT_EQ(r.material(3).colors.at("_Color"), glm::vec4(1, 0, 0, 1));

  r.SetBlendShapeWeight(6, 80);
  EXPECT_EQ(r.GetBlendShapeWeight(6), 80);
  EXPECT_EQ(r.GetBlendShapeWeight(2), 0);
  EXPECT_EQ(r.GetBlendShapeWeight(40), 0);
  r.SetBlendShapeWeight(-1, 5);  // ignored
  EXPECT_EQ(r.blendWeights.size(), 7u);

  int calls = 0;
  eng::addFrameContributor([&](eng::World&, eng::FrameDesc& f) {
    ++calls;
    f.ui.emplace_back();
  });
  EXPECT_EQ(gather().ui.size(), 1u);
  EXPECT_EQ(calls, 1);
}

TEST_F(RenderComponents, SetModelTakesTheNamedMeshAndOneMaterialPerSubmesh) {
  // Positions without a buffer read as zeros: enough to carry names and materials.
  std::ofstream(root_ / "Models" / "Pair.gltf") << R"({"asset":{"version":"2.0"},
    "accessors":[{"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[0,0,0]}],
    "materials":[{"name":"Skin","extras":{"shader":"skin"}},{"name":"Shorts"}],
    "meshes":[{"name":"Hair","primitives":[{"attributes":{"POSITION":0}}]},
              {"name":"Body","primitives":[{"attributes":{"POSITION":0},"material":1},
                                           {"attributes":{"POSITION":0},"material":0}]}],
    "nodes":[{"mesh":0},{"mesh":1}],"scenes":[{"nodes":[0,1]}]})";
  auto& r = world->create("Fighter").add<MeshRenderer>();
  r.setModel("Models/Pair", "Body");
  ASSERT_NE(r.mesh, nullptr);
  EXPECT_EQ(r.mesh->name, "Body");
  ASSERT_EQ(r.materials.size(), 2u);
  EXPECT_EQ(r.materials[0].shader, "lit");  // "Shorts"
  EXPECT_EQ(r.materials[1].shader, "skin");
  r.setModel("Models/Pair");
  EXPECT_EQ(r.mesh->name, "Hair");
  r.setModel("Models/Pair", "Beard");
  EXPECT_EQ(r.mesh, nullptr);
  r.setModel("Models/Missing");
  EXPECT_EQ(r.mesh, nullptr);
  EXPECT_TRUE(gather().items.empty());
}

}  // namespace

TEST_F(RenderComponents, AHiddenRendererMarkedToBeReadiedIsHandedOverWarmOnlyUntilShown) {
  auto mesh = rendertest::box(glm::vec3(0.5f));
  auto& o = world->create("Carrier");
  auto& r = o.add<MeshRenderer>();
  r.mesh = mesh.get();
  r.readyUnseen = true;
  o.setActive(false);
  auto f = gather();
  ASSERT_EQ(f.items.size(), 1u);
  EXPECT_TRUE(f.items[0].warmOnly);
  o.setActive(true);
  f = gather();
  ASSERT_EQ(f.items.size(), 1u);
  EXPECT_FALSE(f.items[0].warmOnly);
  // Switched off is off, readied or not.
  r.enabled = false;
  o.setActive(false);
  EXPECT_TRUE(gather().items.empty());
}
