// Every button a finger can reach on the fighter's screens is at least 64 pixels each way at
// 1280x720: each page, panel and exercise of creation, attributes, skills, gym, training and
// the tutorial, opened by the presses a player makes.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "driver.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

namespace {

struct Screen {
  const char* what;
  std::vector<const char*> lines;  // driver commands that open it
};

TEST(TouchTargets, EveryReachableButtonIsAtLeast64PixelsEachWay) {
  const std::vector<const char*> setup = {
      "until scene MainMenu 5",     "set int FirstTime 1",
      "set int Training 700",       "set int CareerStage 60",
      "set int BoostPool 4",        "set int Perks 2",
      "set int Gold 3000",          "set int MT5 1",
      "set int KoveltasStore 1",    "set int PermanentBoostPool 1",
      "set float PlayerPoints 5000"};
  const Screen screens[] = {
      {"customize: body", {"open Customize"}},
      {"customize: identity", {"press TabIdentity"}},
      {"customize: shape", {"press TabShape"}},
      {"customize: hair", {"press TabHair"}},
      {"customize: shorts", {"press TabShorts"}},
      {"customize: style", {"press TabStyle"}},
      {"attributes", {"open Attributes"}},
      {"boosts and perks", {"press BoostPerksButton"}},
      {"point shop", {"press OpenShop"}},
      {"skill tree", {"open SkillTree", "press LIFE"}},
      {"gym", {"open Gym", "wait 0.5"}},
      {"training menu", {"press TrainingButton", "until scene Training 10", "wait 0.5"}},
      {"punching bag", {"press PunchingBagButton"}},
      {"cardio", {"open Training", "wait 0.5", "press CardioButton"}},
      {"sparring", {"open Training", "wait 0.5", "press SparringButton", "wait 1"}},
      {"tutorial opening", {"set int FirstTime 1", "open Practice", "wait 0.5"}},
      {"practice", {"open Practice", "wait 0.5", "press SkipBtn"}},
  };
  std::ostringstream out;
  playtest::Driver d{game::setup(), {}, out};
  for (const char* line : setup) ASSERT_FALSE(d.run(line)) << line;
  for (const Screen& s : screens) {
    for (const char* line : s.lines) ASSERT_FALSE(d.run(line)) << s.what << ": " << line;
    eng::layoutUi(d.world());
    for (auto* b : eng::pressableButtons(d.world())) {
      const glm::vec4 r = b->rect().screenRect();
      EXPECT_GE(std::min(r.z, r.w), 63.5f)
          << s.what << ": " << b->object().name() << " is " << r.z << " x " << r.w;
    }
  }
}

}  // namespace
