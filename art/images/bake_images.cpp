// Image bake: draws every interface, arena and effect picture into <out>/<path>.png in
// parallel, copies the flags of the country list and writes that list as "Flags/Countries".
// Usage: bake_images OUT_DIR DISPLAY_FONT BODY_FONT FLAG_DIR STAMP
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../common/parallel_jobs.h"
#include "bake.h"
#include "paint.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: bake_images OUT_DIR DISPLAY_FONT BODY_FONT FLAG_DIR STAMP\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1], flagDir = argv[4];
  auto start = std::chrono::steady_clock::now();
  try {
    img::loadFonts(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_images: %s\n", e.what());
    return 1;
  }
  std::vector<img::Picture> pictures = img::interfacePictures();
  for (auto list : {img::arenaPictures(), img::effectPictures(), img::iconPictures()})
    for (auto& p : list) pictures.push_back(std::move(p));
  // Flags are copied as they are: public symbols, already the right size.
  fs::create_directories(out / "Flags");
  std::ofstream names(out / "Flags" / "Countries.txt");
  for (const img::Country& c : img::countries()) {
    names << c.name << "\n";
    fs::path src = flagDir / (std::string(c.code) + ".png");
    pictures.push_back({std::string("Flags/") + c.name, [src](const std::string& file) {
                          fs::copy_file(src, file, fs::copy_options::overwrite_existing);
                        }});
  }
  names.close();

  bool ok = art::runParallel(
      pictures.size(), "bake_images", [&](size_t i) { return pictures[i].path; },
      [&](size_t i) {
        const img::Picture& p = pictures[i];
        fs::path file = out / (p.path + ".png");
        fs::create_directories(file.parent_path());
        p.make(file.string());
      });
  if (!ok) return 1;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bake_images: %zu pictures in %.1f s\n", pictures.size(), secs);
  std::ofstream(argv[5]) << pictures.size() << " pictures\n";
  return 0;
}
