// Bakes the motion library: every clip to <baked>/Clips/<name>.json, then the stamp.
//   motion_gen BAKED_DIR STAMP      bake
//   motion_gen --report              print reach problems and the attacks' closest approach
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "library.h"
#include "report.h"

int main(int argc, char** argv) {
  using namespace motion;
  if (argc == 2 && std::string(argv[1]) == "--report") {
    printReport(allClips());
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: motion_gen BAKED_DIR STAMP | motion_gen --report\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Clips";
  std::filesystem::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream out(dir / (name + ".json"), std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "motion_gen: cannot write %s\n", (dir / (name + ".json")).c_str());
      std::exit(1);
    }
  };
  int count = 0;
  for (const ClipSpec& c : allClips()) {
    write(c.name, bakeClip(c));
    ++count;
  }
  for (auto& [name, text] : propertyClips()) {
    write(name, text);
    ++count;
  }
  std::ofstream(argv[2]) << count << " clips\n";
  return 0;
}
