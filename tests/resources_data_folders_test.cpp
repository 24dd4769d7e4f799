// Where the data is found: beside an installed executable (<prefix>/bin -> <prefix>/share/
// martial-fighter), else in the build tree; FIGHTER_DATA is searched before either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/resources/data_folders.h"
#include "store_temp_folder.h"

namespace fs = std::filesystem;

TEST(DataFolders, AnInstalledExecutableFindsItsDataElseTheBuildTreeIsUsed) {
  TempFolder prefix;
  fs::create_directories(prefix.path / "bin");
  fs::create_directories(prefix.path / "share/martial-fighter/assets");
  TempFolder bare;  // an executable's folder with no data beside it
  fs::create_directories(bare.path / "bin");
  fs::create_directories(bare.path / "share/martial-fighter");  // an install without assets

  const eng::DataFolders build = eng::dataFoldersFor(std::nullopt);
  EXPECT_TRUE(fs::is_regular_file(build.assets / "roster.json")) << build.assets;

  eng::DataFolders installed = eng::dataFoldersFor(prefix.path / "bin");
  EXPECT_EQ(installed.assets, prefix.path / "share/martial-fighter/assets");
  EXPECT_EQ(installed.baked, prefix.path / "share/martial-fighter/res");
  // SDL gives the executable's folder with a trailing separator.
  eng::DataFolders slash = eng::dataFoldersFor(fs::path((prefix.path / "bin").string() + "/"));
  EXPECT_EQ(slash.assets, installed.assets);

  for (const fs::path& dir : {bare.path / "bin", bare.path / "share"}) {
    SCOPED_TRACE(dir);
    eng::DataFolders f = eng::dataFoldersFor(dir);
    EXPECT_EQ(f.assets, build.assets);
    EXPECT_EQ(f.baked, build.baked);
  }
  // The tests run from the build tree, so this program itself takes the build's folders.
  EXPECT_EQ(eng::dataFolders().assets, build.assets);
}

TEST(DataFolders, FighterDataIsSearchedFirstAndTheGamesDataStaysBehindIt) {
  const char* old = std::getenv("FIGHTER_DATA");
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("FIGHTER_DATA", "/mods/one", 1);
  std::vector<fs::path> roots = eng::dataRoots();
  unsetenv("FIGHTER_DATA");
  std::vector<fs::path> plain = eng::dataRoots();
  if (saved) setenv("FIGHTER_DATA", saved->c_str(), 1);

  const std::vector<fs::path> game = {eng::dataFolders().assets, eng::dataFolders().baked};
  EXPECT_EQ(plain, game);
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[0], fs::path("/mods/one/assets"));
  EXPECT_EQ(roots[1], fs::path("/mods/one/res"));
  EXPECT_EQ(std::vector<fs::path>(roots.begin() + 2, roots.end()), game);
}
