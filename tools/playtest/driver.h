// The playtest driver: runs the real game from a script, as fast as it can, with no window.
// Seconds are 60 frames each whatever the time scale; positions are fractions of the screen
// from the bottom left. Each command either succeeds (printing its answer, if any) or fails
// with a reason; the caller prints the line number.
#pragma once
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/host/game_setup.h"

namespace eng {
class World;
class Renderer;
class Button;
}  // namespace eng

namespace playtest {

struct DriverOptions {
  std::filesystem::path save;  // empty: a fresh temporary save, removed at the end
  uint64_t seed = 1;
  int width = 1280, height = 720;
};

// Plays the user's fighter; the fight registers the real ones.
using BotFactory = std::function<std::function<void(eng::World&)>(const std::string& level)>;

class Driver {
 public:
  Driver(const eng::GameSetup& setup, DriverOptions options, std::ostream& out);
  ~Driver();

  // Runs one command line. Returns the failure reason, or nothing on success.
  std::optional<std::string> run(const std::string& line);
  eng::World& world() { return *world_; }
  void steps(int frames);
  static void setBotFactory(BotFactory f);

 private:
  using Args = std::vector<std::string>;
  using Command = std::function<std::optional<std::string>(const Args&)>;
  void addCommands();
  glm::vec2 pixel(const std::string& fx, const std::string& fy) const;
  std::optional<std::string> untilHolds(const std::function<bool()>& holds, float seconds,
                                        const std::string& what);
  std::optional<std::string> shot(const std::string& file);
  void gesture(glm::vec2 from, glm::vec2 to, int frames);
  // The mouse, through the same calls the window makes for SDL's mouse events: the pointer
  // travels to `to` in `frames` steps with `button` held (0: none), pressed at the start.
  void mouseGesture(glm::vec2 from, glm::vec2 to, int frames, int button);
  // The first shown, usable and uncovered button whose object or bound operation is `name`.
  eng::Button* pressable(const std::string& name, std::string& why);
  std::string valueText(const std::string& key) const;  // a saved key as `get` prints it
  // Random input for `frames`; fails when a scene shows nothing to press (but quitting) for
  // `stuckFrames` in a row, with no scene change or load under way.
  std::optional<std::string> monkey(int frames, int stuckFrames);
  static constexpr float kStuckSeconds = 40;

  eng::GameSetup setup_;
  DriverOptions options_;
  std::ostream& out_;
  std::filesystem::path tempSave_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::Renderer> renderer_;
  std::map<std::string, Command> commands_;
  std::function<void(eng::World&)> bot_;
  eng::Random random_;
  int64_t nextFinger_ = 100;
  glm::vec2 pointer_{0};  // where the mouse is, pixels
};

// One line per command: its form and what it does, as `--help` and `help` print them.
std::string commandHelp();

// Reads and runs a script; answers go to `out`. Returns the exit status (1 on failure).
int runScript(Driver& driver, std::istream& in, std::ostream& err);

}  // namespace playtest
