// Arena bake: writes the ring, gym, halls, challenge ring, title set and crowd figure as glTF
// under <out>/Models/, and their own pictures under <out>/Arena/ and <out>/Gym/.
// Usage: arena_bake OUT_DIR STAMP
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "arena.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: arena_bake OUT_DIR STAMP\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  std::string error;
  size_t triangles = 0, files = 0;
  for (const arenaart::Texture& t : arenaart::arenaTextures()) {
    fs::path file = out / (t.path + ".png");
    fs::create_directories(file.parent_path());
    if (!arenaart::writePng(t, file.string(), &error)) {
      std::fprintf(stderr, "arena_bake: %s\n", error.c_str());
      return 1;
    }
    ++files;
  }
  for (const arenaart::Model& m : arenaart::arenaModels()) {
    if (!arenaart::writeGltf(m, (out / "Models").string(), &error)) {
      std::fprintf(stderr, "arena_bake: %s\n", error.c_str());
      return 1;
    }
    for (const auto& mesh : m.meshes) triangles += mesh.triangles();
    ++files;
  }
  std::printf("arena_bake: %zu files, %zu triangles\n", files, triangles);
  std::ofstream(argv[2]) << files << " files\n";
  return 0;
}
