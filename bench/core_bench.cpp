// Cost of the scene core's frame with a scene of idle behaviours.
#include <benchmark/benchmark.h>

#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace {
// Registers a scene whose builder creates 200 objects, each with a counting behaviour, loads it by
// name, then measures repeated world steps.
struct Idle : eng::Behaviour {
  int n = 0;
  void Update() override { ++n; }
};
}  // namespace

static void BM_CoreFrame200Behaviours(benchmark::State& state) {
  eng::World::registerScene("BenchIdle", {nullptr, [](eng::World& w) {
                                            for (int i = 0; i < 200; ++i) w.create("o").add<Idle>();
                                          }});
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  w.loadScene("BenchIdle");
  // Registration, world construction and the load call come before this loop, so their cost stays
  // out of the per-step time.
  for (auto _ : state) w.step();
}
BENCHMARK(BM_CoreFrame200Behaviours);
