// build/playtest [--save DIR] [--seed N] [--size WxH] SCRIPT   ("-" reads standard input)
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "driver.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "scenes/game.h"

int main(int argc, char** argv) {
  CLI::App cli{"Runs the game from a script, with no window."};
  std::string save, size = "1280x720", script;
  uint64_t seed = 1;
  cli.add_option("--save", save, "save folder (default: a fresh temporary one)");
  cli.add_option("--seed", seed, "seed of the game's generator");
  cli.add_option("--size", size, "screen size, WxH");
  cli.add_option("script", script, "script file, or - for standard input")->required();
  cli.footer(playtest::commandHelp());
  CLI11_PARSE(cli, argc, argv);

  playtest::DriverOptions options;
  options.save = save;
  options.seed = seed;
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    std::cerr << "--size wants WxH\n";
    return 2;
  }
  // The outside settings come from the environment as in the game; pages are logged, not
  // opened, so a script never starts a browser.
  eng::loadOutsideSettingsFromEnvironment();
  eng::setOpenUrlHook([](const std::string& url) {
    eng::log::info("would open {}", url);
    return true;
  });
  try {
    playtest::Driver driver(game::setup(), options, std::cout);
    if (script == "-") return playtest::runScript(driver, std::cin, std::cerr);
    std::ifstream in(script);
    if (!in) {
      std::cerr << "cannot open " << script << "\n";
      return 1;
    }
    return playtest::runScript(driver, in, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
