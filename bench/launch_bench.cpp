// Launch to a usable main menu: save opened, renderer up, the splash's 0.5 s, the background
// load, the first frame of the menu drawn with its buttons pressable. Frames are paced in real
// time as in the window, so the splash costs its real half second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

static void BM_LaunchToUsableMainMenu(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto folder = std::filesystem::temp_directory_path() / "launch-bench";
    std::filesystem::remove_all(folder);
    auto begin = Clock::now();
    std::string error;
    auto renderer = eng::Renderer::createOffscreen(1280, 720, &error);
    if (!renderer) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto world = eng::makeWorld(game::setup(), folder);
    world->setScreenSize({1280, 720});
    world->loadScene("Start");
    auto next = Clock::now();
    for (int frame = 0; frame < 600; ++frame) {
      world->step();
      eng::renderFrame(*world, *renderer);
      if (world->sceneName() == "MainMenu" && !eng::pressableButtons(*world).empty()) break;
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    auto seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(seconds);
    world.reset();
    std::filesystem::remove_all(folder);
  }
}
BENCHMARK(BM_LaunchToUsableMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
