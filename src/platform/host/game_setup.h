// What a game hands the host: its scenes and the first one to open. The same set-up runs in
// the window and in the playtest driver.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class World;

struct GameSetup {
  std::string title = "Game";
  std::string firstScene = "Start";
  std::function<void()> registerScenes;        // World::registerScene / registerTemplate calls
  std::function<void(World&)> onWorldCreated;  // game-wide services that outlive scenes
};

// Opens the save in `saveFolder` (the user's data folder when empty) and makes a world on it.
// Throws std::runtime_error with one clear sentence when the save is in use by another copy.
std::unique_ptr<World> makeWorld(const GameSetup& setup, const std::filesystem::path& saveFolder);

// The desktop host: parses --save, --size, --fullscreen, --help; opens the window, sound and
// GL; runs the fixed 60 Hz loop. Returns the process exit status.
int runDesktop(int argc, char** argv, const GameSetup& setup);

}  // namespace eng
