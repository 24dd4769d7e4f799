// Sound bake: renders every effect and piece of music into <out>/<path>.wav, in parallel.
// Usage: bake_sounds OUT_DIR SOUND_FONT STAMP
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../common/parallel_jobs.h"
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
  // The temporary list lives until the loop ends, so its recipes, with their paths and functions,
  // can be moved instead of copied.
  for (auto& r : snd::effectRecipes()) recipes.push_back(std::move(r));

  // Both lambdas read `recipes` by reference from the jobs, so the vector must not change until
  // runParallel returns.
  bool ok = art::runParallel(
      recipes.size(), "bake_sounds", [&](size_t i) { return recipes[i].path; },
      [&](size_t i) {
        const snd::Recipe& r = recipes[i];
        snd::Baked b = r.make();
        snd::normalise(b, r.level);
        fs::path file = out / (r.path + ".wav");
        // A path such as Sounds/Bell names a folder below `out`. Writing needs that folder to
        // exist, and one that another job has already made is no error.
        fs::create_directories(file.parent_path());
        if (!snd::writeWav(file.string(), b))
          throw std::runtime_error("cannot write " + file.string());
      });
  if (!ok) return 1;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bake_sounds: %zu sounds in %.1f s\n", recipes.size(), secs);
  // Reached only when runParallel reported success, so a failed bake leaves the stamp as it was.
  std::ofstream(argv[3]) << recipes.size() << " sounds\n";
  return 0;
}
