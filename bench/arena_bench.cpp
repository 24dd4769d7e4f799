// One frame of a fight in the big hall at 1280x720 on the offscreen renderer: the game steps
// (the crowd moves), the frame is gathered from the scene, drawn and read back, which waits
// for the drawing to finish. With the key light's shadow map and without. Then the game's
// share alone: the step and the gathering, without drawing.
//
// The time is the wall clock; CPU is this thread's (the game, and the software rasteriser's
// vertex work); "workers" is the CPU time per frame of the rasteriser's pixel threads, the
// number to compare when the machine is busy and the wall clock is not to be trusted.
#include <benchmark/benchmark.h>
#include <time.h>

#include "../tests/arena_support.h"
#include "platform/render/frame.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"

namespace {

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::unique_ptr<eng::World> fight(bool shadows) {
  auto w = arenatest::makeWorld({1280, 720});
  arena::buildArena(*w, arena::kBig);
  arenatest::standFighters(*w);
  arenatest::fightCamera(*w);
  eng::renderSettings(*w).shadowDistance = shadows ? 15.f : 0.f;
  return w;
}

void fightFrame(benchmark::State& state, bool shadows) {
  std::string error;
  auto renderer = eng::Renderer::createOffscreen(1280, 720, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto w = fight(shadows);
  // Warm up: the first frames build the shader variants and upload meshes and textures.
  for (int i = 0; i < 3; ++i) {
    w->step();
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    renderer->draw(f);
    renderer->readPixels();
  }
  size_t triangles = 0;
  double workers = -cpuMs(CLOCK_PROCESS_CPUTIME_ID) + cpuMs(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    w->step();
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    renderer->draw(f);
    benchmark::DoNotOptimize(renderer->readPixels());
    state.PauseTiming();
    triangles = 0;
    for (const eng::DrawItem& d : f.items)
      triangles += d.mesh->indices.size() / 3 * std::max<size_t>(1, d.instances.size());
    state.ResumeTiming();
  }
  workers += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuMs(CLOCK_THREAD_CPUTIME_ID);
  state.counters["triangles"] = double(triangles);
  state.counters["workers_ms"] = workers / double(std::max<int64_t>(state.iterations(), 1));
}

void BM_ArenaFightFrameWithShadows(benchmark::State& s) { fightFrame(s, true); }
void BM_ArenaFightFrameWithoutShadows(benchmark::State& s) { fightFrame(s, false); }
BENCHMARK(BM_ArenaFightFrameWithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArenaFightFrameWithoutShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArenaStepAndGather(benchmark::State& state) {
  auto w = fight(true);
  for (auto _ : state) {
    w->step();
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    benchmark::DoNotOptimize(f.items.size());
  }
}
BENCHMARK(BM_ArenaStepAndGather)->Unit(benchmark::kMillisecond);

}  // namespace
