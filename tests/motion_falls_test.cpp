// A fallen fighter lies on the canvas: the baked body, skinned on the CPU with the pose that the
// real animator gives the knock-out, lying and get-up states, rests on the floor with its back,
// shoulders, hips and heels (face down: chest, cheek, hips and thighs), and no part of it sinks
// through the floor at any moment of a fall or a get-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clip_event_sink.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

// Skin within this of the floor touches it (metres); deeper than this below it sinks through.
constexpr float kTouch = 0.025f;

// Lowest skin point per joint (the joint that carries the vertex most), "" for the whole body.
using Lowest = std::map<std::string, float>;

class FallFixture : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    registerModelLoader();
    resources_ = Resources::standard().release();
    model_ = resources_->get<Model>("Models/Fighter");
  }
  static void TearDownTestSuite() {
    delete resources_;
    resources_ = nullptr;
    model_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(model_ && model_->skeleton && model_->mesh("Body"))
        << "Models/Fighter is not baked (build the bake target)";
    world = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  }

  // A fighter standing on a floor at y = 0 with the fight's controller, playing `state` at
  // `speed` (the get-ups are held on their first frame at speed 0 while the count runs).
  Animator& fighter(const std::string& state, float speed) {
    Object& o = world->create("Fighter");
    auto& anim = o.add<Animator>();
    anim.setSkeleton(model_->skeleton);
    anim.setController("NewBoxerAC 1");
    auto controller = world->resources().get<AnimatorController>("animators/NewBoxerAC 1");
    EXPECT_TRUE(controller);
    std::set<std::pair<std::string, ArgKind>> ops;
    if (controller)
      for (auto& clip : controller->clips)
        for (auto& e : clip->events) ops.insert({e.operation, kindOf(e.argument)});
    for (auto& [op, kind] : ops) o.add<ClipEventSink>(op, kind);
    world->step();
    anim.Play(state);
    anim.SetFloat("AnimSpeed", speed);
    return anim;
  }

  void run(float seconds) {
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) world->step();
  }

  static Lowest lowest(const Animator& anim) {
    const Skeleton& sk = *model_->skeleton;
    const auto& joints = anim.jointWorld();
    EXPECT_EQ(joints.size(), sk.size());
    Lowest low;
    if (joints.size() != sk.size()) return low;
    const MeshData& body = *model_->mesh("Body");
    auto note = [&](const std::string& key, float y) {
      auto [it, fresh] = low.try_emplace(key, y);
      if (!fresh) it->second = std::min(it->second, y);
    };
    for (size_t v = 0; v < body.positions.size(); ++v) {
      glm::vec4 p(0);
      int main = 0;
      for (int k = 0; k < 4; ++k) {
        const float w = body.weights[v][k];
        if (w <= 0) continue;
        const int j = body.joints[v][k];
        p += w * (joints[j] * sk.inverseBind[j] * glm::vec4(body.positions[v], 1));
        if (w > body.weights[v][main]) main = k;
      }
      note(sk.names[body.joints[v][main]], p.y);
      note("", p.y);
    }
    return low;
  }

  std::unique_ptr<World> world;
  static Resources* resources_;
  static std::shared_ptr<const Model> model_;
};
Resources* FallFixture::resources_ = nullptr;
std::shared_ptr<const Model> FallFixture::model_;

const std::vector<std::string> kOnTheBack = {"Hips", "UpperChest", "Head", "LeftFoot", "RightFoot"};
const std::vector<std::string> kOnTheFace = {"Hips", "UpperChest", "Head", "LeftThigh",
                                             "RightThigh"};

TEST_F(FallFixture, FallenFighterRestsOnTheCanvas) {
  struct Case {
    const char* state;
    float speed, seconds;  // the lying loops at both ends of a breath
    const std::vector<std::string>* touching;
  } cases[] = {
      {"LyingBack", 1, 0.75f, &kOnTheBack},  {"LyingBack", 1, 2.25f, &kOnTheBack},
      {"LyingFront", 1, 0.75f, &kOnTheFace}, {"LyingFront", 1, 2.25f, &kOnTheFace},
      {"GetUpBack", 0, 0.5f, &kOnTheBack},   {"GetUpFront", 0, 0.5f, &kOnTheFace},
      {"RightHitKO", 1, 2.5f, &kOnTheBack},  {"FrontHitKO", 1, 2.5f, &kOnTheBack},
      {"HardRightKO", 1, 2.5f, &kOnTheBack}, {"LeftHitKO", 1, 2.5f, &kOnTheFace},
      {"AnyKOFront", 1, 2.5f, &kOnTheFace},  {"StromatchKO", 1, 2.5f, &kOnTheFace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.seconds) + " s");
    Animator& anim = fighter(c.state, c.speed);
    run(c.seconds);
    Lowest low = lowest(anim);
    EXPECT_GE(low[""], -kTouch) << "sinks through the canvas";
    for (const std::string& part : *c.touching) {
      ASSERT_TRUE(low.count(part)) << part;
      EXPECT_LE(low[part], kTouch) << part << " floats above the canvas";
    }
    world->destroy(&anim.object());
  }
}

TEST_F(FallFixture, FallsAndGetUpsNeverSinkThroughTheCanvas) {
  for (const char* state : {"LeftHitKO", "RightHitKO", "FrontHitKO", "HardRightKO", "AnyKOFront",
                            "StromatchKO", "GetUpBack", "GetUpFront"}) {
    SCOPED_TRACE(state);
    Animator& anim = fighter(state, 1);
    float worst = 1, when = 0;
    std::string part;
    for (int frame = 0; frame < 160; frame += 2) {
      run(2 / 60.0f);
      for (auto& [joint, y] : lowest(anim))
        if (!joint.empty() && y < worst) worst = y, part = joint, when = frame / 60.0f;
    }
    EXPECT_GE(worst, -kTouch) << part << " at " << when << " s";
    world->destroy(&anim.object());
  }
}

}  // namespace
