// The real game driven line by line as the journeys drive it, for tests that also look inside
// the scene between the lines. A line the driver refuses fails the test with its reason.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver.h"
#include "platform/scene/world.h"
#include "scenes/game.h"

struct DrivenGame {
  std::ostringstream out;
  playtest::Driver driver{game::setup(), {}, out};
  eng::World& w() { return driver.world(); }
  void run(const std::string& line) {
    auto failure = driver.run(line);
    ASSERT_FALSE(failure) << line << ": " << *failure;
  }
};
