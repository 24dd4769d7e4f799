// The fight scene's costs, without drawing: one frame of logic, animation and physics while both
// fighters fight (and with the frame's gathering for the renderer), a whole three-round fight
// from the scene's load to the results board, and the load of the scene itself. Player 1 is
// played by the skilled bot.
#include <benchmark/benchmark.h>

#include <chrono>

#include "career/results_board.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fight_bot.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/frame.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"

namespace {

std::unique_ptr<eng::World> fightWorld(float strength) {
  static const bool registered = [] {
    game::setup().registerScenes();
    eng::log::setMinimumLevel(eng::log::Level::Error);
    eng::forceNoAudio(true);
    return true;
  }();
  (void)registered;
  auto w = std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  game::setup().onWorldCreated(*w);
  eng::Random::game().reseed(7);
  auto& s = w->store();
  s.setInt("LastScene", 1);
  s.setInt("YourFighter", 1);
  for (const char* a : {"Health", "Power", "Stamina", "Speed", "Defense"}) {
    s.setFloat(std::string("Player") + a, strength);
    s.setFloat(std::string("Enemy") + a, strength);
  }
  s.setText("EnemySkin", "Skin5");
  s.setText("EnemyCloth", "MT39");
  s.setFloat("EnemyHeight", 1);
  return w;
}

}  // namespace

// state.range(0): 0 the step alone; 1 the step and the gathering of the frame to draw, as the
// window does every frame (the crowd turns to the camera there).
static void BM_FightFrame(benchmark::State& state) {
  auto w = fightWorld(60);
  w->loadScene("Fight");
  if (auto* skip = w->findIncludingHidden("GameLogic")->get<fight::SkipScript>()) skip->SkipIntro();
  auto bot = playtest::makeFightBot("skilled", 3);
  for (int i = 0; i < 60 * 20 && !playtest::fightRunning(*w); ++i) w->step();
  for (int i = 0; i < 60 * 5; ++i) {
    bot(*w);
    w->step();
  }
  eng::FrameDesc frame;
  for (auto _ : state) {
    bot(*w);
    w->step();
    if (state.range(0) == 1) {
      eng::buildFrame(*w, frame);
      benchmark::DoNotOptimize(frame.items.size());
    }
  }
}
// A fixed minute of the fight, so that runs compare the same frames (a round's end, a
// knockdown or a replay costs otherwise than the exchange of blows before it).
BENCHMARK(BM_FightFrame)->Arg(0)->Arg(1)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

static void BM_WholeFight(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    // Strong, well-guarded fighters go the distance.
    auto w = fightWorld(150);
    auto begin = Clock::now();
    w->loadScene("Fight");
    auto bot = playtest::makeFightBot("novice", 5);
    int frames = 0;
    for (; frames < 60 * 60 * 10 && !playtest::resultsBoardShown(*w); ++frames) {
      bot(*w);
      w->step();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    state.counters["frames"] = frames;
  }
}
BENCHMARK(BM_WholeFight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The scene's build and first frame: with its resources decoded already (a second fight in one
// run of the game), and from cold, each file read and decoded for the first time.
static void BM_FightSceneLoad(benchmark::State& state) {
  auto w = fightWorld(60);
  w->loadScene("Fight");
  w->loadScene("MainMenu");
  for (auto _ : state) {
    w->loadScene("Fight");
    w->step();
    state.PauseTiming();
    w->loadScene("MainMenu");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FightSceneLoad)->Unit(benchmark::kMillisecond);

static void BM_FightSceneLoadCold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = fightWorld(60);
    state.ResumeTiming();
    w->loadScene("Fight");
    w->step();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FightSceneLoadCold)->Unit(benchmark::kMillisecond)->Iterations(3);
