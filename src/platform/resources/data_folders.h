// Where the game's data lives: the hand-written assets and the baked art. An installed game
// finds them beside its executable; a game run from its build tree uses the build's folders.
// Everything that looks for data asks here.
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace eng {

struct DataFolders {
  std::filesystem::path assets;  // hand-written data: roster, tuning, texts, shaders
  std::filesystem::path baked;   // what the art bake made: models, textures, sounds
};

// The installed data for an executable in `exeDir` (<prefix>/bin -> <prefix>/share/...), when
// an assets folder stands there; else the build tree this program was built from.
DataFolders dataFoldersFor(const std::optional<std::filesystem::path>& exeDir);
// The same for this running program (its executable's folder is looked up once).
const DataFolders& dataFolders();
// Every resource root in search order: the assets and res folders under FIGHTER_DATA when
// that is set (a mod or test data laid over the game's), then dataFolders().
std::vector<std::filesystem::path> dataRoots();

}  // namespace eng
