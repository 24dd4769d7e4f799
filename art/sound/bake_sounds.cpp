// Sound bake: renders every effect and piece of music into <out>/<path>.wav, in parallel.
// Usage: bake_sounds OUT_DIR SOUND_FONT STAMP
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "bake.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bake_sounds OUT_DIR SOUND_FONT STAMP\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  const std::string font = argv[2];
  if (!fs::exists(font)) {
    std::fprintf(stderr,
                 "bake_sounds: the General MIDI sound font '%s' is missing; the music cannot be "
                 "rendered without it (install the package that provides it)\n",
                 font.c_str());
    return 1;
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<snd::Recipe> recipes = snd::musicRecipes(font);
  for (auto& r : snd::effectRecipes()) recipes.push_back(std::move(r));

  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex logMutex;
  auto worker = [&] {
    for (size_t i; (i = next++) < recipes.size();) {
      const snd::Recipe& r = recipes[i];
      try {
        snd::Baked b = r.make();
        snd::normalise(b, r.level);
        fs::path file = out / (r.path + ".wav");
        fs::create_directories(file.parent_path());
        if (!snd::writeWav(file.string(), b))
          throw std::runtime_error("cannot write " + file.string());
      } catch (const std::exception& e) {
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "bake_sounds: %s: %s\n", r.path.c_str(), e.what());
        failed = true;
      }
    }
  };
  unsigned n = std::max(2u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (failed) return 1;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bake_sounds: %zu sounds in %.1f s\n", recipes.size(), secs);
  std::ofstream(argv[3]) << recipes.size() << " sounds\n";
  return 0;
}
