// fighter_bake OUT_DIR [STAMP]: bakes the fighter model (Models/Fighter.gltf) and its
// textures (Skins, Normals, Tattoos, Cuts, Cloth) into OUT_DIR.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "model.h"
#include "textures.h"

int main(int argc, char** argv) {
  using namespace fighterart;
  if (argc < 2) {
    std::fprintf(stderr, "usage: fighter_bake OUT_DIR [STAMP]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  const int threads = std::max(2, int(std::thread::hardware_concurrency()));
  auto t0 = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  std::error_code ec;
  for (const char* d : {"Models", "Skins", "Normals", "Tattoos", "Cuts", "Cloth"})
    fs::create_directories(out / d, ec);

  // The shorts, hair and small textures do not depend on the mesh: start them at once.
  std::string clothError;
  std::thread cloth([&] { bakeIndependentTextures(out, &clothError); });

  BakeStats stats;
  OutModel model = buildFighter(threads, &stats);
  std::printf("fighter: model built in %.1f s\n", seconds());
  for (auto& [name, tris] : stats.triangles)
    std::printf("  %-8s %6zu triangles\n", name.c_str(), tris);
  std::string error;
  if (!writeGltf(model, (out / "Models").string(), "Fighter", &error)) {
    std::fprintf(stderr, "fighter: %s\n", error.c_str());
    return 1;
  }
  if (!bakeBodyTextures(model.meshes[0], out, threads, &error)) {
    std::fprintf(stderr, "fighter: %s\n", error.c_str());
    return 1;
  }
  cloth.join();
  if (!clothError.empty()) {
    std::fprintf(stderr, "fighter: %s\n", clothError.c_str());
    return 1;
  }
  std::printf("fighter: baked in %.1f s\n", seconds());
  if (argc > 2) std::ofstream(argv[2]) << "baked\n";
  return 0;
}
