// The driver's monkey and the key writes that build hostile saves: a screen with nothing to press
// fails the monkey with its name, one with a way out does not, and `set int` writes the int
// range exactly and refuses what lies outside it.
#include <gtest/gtest.h>

#include <sstream>

#include "driver.h"
#include "platform/scene/world.h"
#include "scenes/game.h"

namespace {

TEST(Monkey, FailsOnAScreenWithNothingToPressAndNotWhereThereIsAWayOut) {
  eng::World::registerScene("MonkeyDeadEnd", {nullptr, [](eng::World& w) { w.create("Wall"); }});
  std::ostringstream out;
  playtest::Driver d{game::setup(), {}, out};
  ASSERT_FALSE(d.run("set int FirstTime 1"));
  ASSERT_FALSE(d.run("until scene MainMenu 5"));
  // The menu always offers a way on, whatever the monkey presses in the scenes it reaches.
  EXPECT_FALSE(d.run("monkey 3 2"));
  ASSERT_FALSE(d.run("open MonkeyDeadEnd"));
  auto failure = d.run("monkey 5 2");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("stuck in scene MonkeyDeadEnd"), std::string::npos) << *failure;
  EXPECT_TRUE(d.run("monkey 5 0")) << "a limit must be above 0";
}

TEST(Monkey, SetIntWritesTheIntRangeExactly) {
  std::ostringstream out;
  playtest::Driver d{game::setup(), {}, out};
  for (const char* line : {"set int Gold 2147483647", "expect Gold 2147483647",
                           "set int Gold -2147483648", "expect Gold -2147483648"})
    EXPECT_FALSE(d.run(line)) << line;
  for (const char* line : {"set int Gold 2147483648", "set int Gold 1.5", "set int Gold 1e3"})
    EXPECT_TRUE(d.run(line)) << line;
  EXPECT_FALSE(d.run("expect Gold -2147483648"));
}

}  // namespace
