#include "platform/resources/data_folders.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/log.h"

namespace eng {

// Set by CMake on this file alone: the build tree's folders, and the data folder relative to
// the installed executable's folder (e.g. "../share/martial-fighter").
#ifndef FIGHTER_SOURCE_ASSETS
#error "FIGHTER_SOURCE_ASSETS, FIGHTER_BAKED_ASSETS and FIGHTER_INSTALLED_DATA come from CMake"
#endif

DataFolders dataFoldersFor(const std::optional<std::filesystem::path>& exeDir) {
  if (exeDir) {
    std::filesystem::path installed = *exeDir / FIGHTER_INSTALLED_DATA;
    std::error_code ec;
    if (std::filesystem::is_directory(installed / "assets", ec))
      return {(installed / "assets").lexically_normal(), (installed / "res").lexically_normal()};
  }
  return {FIGHTER_SOURCE_ASSETS, FIGHTER_BAKED_ASSETS};
}

const DataFolders& dataFolders() {
  static const DataFolders folders = [] {
    std::optional<std::filesystem::path> exeDir;
    // Works before SDL_Init; nullptr where the platform cannot tell (then the build tree).
    if (char* base = SDL_GetBasePath()) {
      exeDir = std::filesystem::path(base);
      SDL_free(base);
    }
    DataFolders f = dataFoldersFor(exeDir);
    std::error_code ec;
    if (std::filesystem::is_directory(f.assets, ec))
      log::info("data: {} and {}", f.assets.string(), f.baked.string());
    else  // neither installed beside the executable nor its build tree still standing
      log::error("the game's data is missing: no {} (install the game again)", f.assets.string());
    return f;
  }();
  return folders;
}

std::vector<std::filesystem::path> dataRoots() {
  std::vector<std::filesystem::path> roots;
  if (const char* d = std::getenv("FIGHTER_DATA"); d && d[0]) {
    roots.emplace_back(std::filesystem::path(d) / "assets");
    roots.emplace_back(std::filesystem::path(d) / "res");
  }
  roots.push_back(dataFolders().assets);
  roots.push_back(dataFolders().baked);
  return roots;
}

}  // namespace eng
