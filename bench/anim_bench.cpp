// The animator's cost per fight frame: two 60-joint fighters, each with four layers (a stance
// blend tree under a cross-fade, a masked arm layer, an additive hit layer and the attack
// layer's empty state), advanced by one 60 Hz step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/skeleton.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace {

constexpr int kJoints = 60;
constexpr int kKeys = 30;

std::shared_ptr<eng::Skeleton> fighterSkeleton() {
  auto s = std::make_shared<eng::Skeleton>();
  for (int i = 0; i < kJoints; ++i) {
    s->names.push_back("J" + std::to_string(i));
    s->parents.push_back(i == 0 ? -1 : (i - 1) / 3);  // a bushy tree, parents first
    eng::JointPose p;
    p.position = {0, 0.1f, 0};
    s->bindPose.push_back(p);
    s->inverseBind.emplace_back(1);
  }
  return s;
}

// A 1 s clip turning joints [first, last) through kKeys keys, the root also moving.
std::shared_ptr<eng::Clip> clip(const std::string& name, int first, int last, float phase) {
  auto c = std::make_shared<eng::Clip>();
  c->name = c->file = name;
  c->length = 1;
  c->loop = true;
  for (int j = first; j < last; ++j) {
    eng::JointTrack t;
    t.joint = "J" + std::to_string(j);
    for (int k = 0; k < kKeys; ++k) {
      float time = k / float(kKeys - 1);
      t.rotation.times.push_back(time);
      t.rotation.values.push_back(
          glm::angleAxis(std::sin(time * 6.28f + phase + j) * 0.3f, glm::vec3(0, 0, 1)));
      if (j == 0) {
        t.position.times.push_back(time);
        t.position.values.emplace_back(std::sin(time * 6.28f), 0, 0);
      }
    }
    c->joints.push_back(std::move(t));
  }
  c->curves.push_back({"MovingCurve", {0, 1}, {0, 1}});
  c->prepare();
  return c;
}

const char* kController = R"({
  "parameters":[{"name":"Stances","type":"float","default":0.3},{"name":"Attack","type":"int"},
                {"name":"MovingCurve","type":"float"},{"name":"AnimSpeed","type":"float","default":1}],
  "layers":[
    {"name":"Base","states":[
      {"name":"Idle","blend":{"parameter":"Stances","children":[{"clip":"IdleA","threshold":0},{"clip":"IdleB","threshold":1}]}},
      {"name":"Step","clip":"Step","speedParameter":"AnimSpeed"}]},
    {"name":"Arms","mask":{"joints":["J1"],"children":true},"states":[{"name":"Jab","clip":"Jab"}]},
    {"name":"Hits","blending":"additive","states":[{"name":"Hit","clip":"Hit"}]},
    {"name":"Attack","states":[{"name":"NoAttack"},{"name":"None"}],
     "transitions":[{"from":"NoAttack","to":"None","conditions":[{"parameter":"Attack","mode":"Equals","threshold":99}]}]}
  ]})";

// Argument 1: the base layer stays mid-fade, so both of its states are sampled every frame.
void BM_TwoFightersOneFrame(benchmark::State& state) {
  eng::World world(eng::SavedKeys::inMemory(),
                   std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{}));
  std::map<std::string, std::shared_ptr<eng::Clip>> clips = {
      {"IdleA", clip("IdleA", 0, kJoints, 0)},
      {"IdleB", clip("IdleB", 0, kJoints, 1)},
      {"Step", clip("Step", 0, kJoints, 2)},
      {"Jab", clip("Jab", 1, kJoints, 3)},
      {"Hit", clip("Hit", 0, 20, 4)}};
  auto controller = eng::parseController(kController, "bench", [&](const std::string& n) {
    return std::shared_ptr<const eng::Clip>(clips.at(n));
  });
  auto skeleton = fighterSkeleton();
  eng::Animator* fighters[2];
  for (auto*& a : fighters) {
    a = &world.create("Fighter").add<eng::Animator>();
    a->setSkeleton(skeleton);
    a->setController(controller);
    if (state.range(0)) a->CrossFade("Step", 1000);
    a->SetLayerWeight(1, 0.8f);
    a->SetLayerWeight(2, 0.6f);
  }
  for (auto _ : state) {
    for (auto* a : fighters) {
      a->SetInteger("Attack", 0);
      a->advance(eng::kStep);
    }
    benchmark::DoNotOptimize(fighters[0]->jointWorld().data());
  }
}
BENCHMARK(BM_TwoFightersOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
