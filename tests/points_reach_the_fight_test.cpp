// Points spent on the screens reach the next career fight, pressed in the real game: training
// points on attributes, skill levels, an armed boost and a perk set the red corner's numbers by
// the fight's formulas, and the boost and the perk are used up by that one fight.
#include <gtest/gtest.h>

#include <sstream>

#include "driven_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"

namespace {

struct Player : DrivenGame {
  void press(const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) run("press " + button);
  }
  template <class T>
  T& ofPlayer1() {
    auto* o = w().find("Player1");
    if (!o || !o->get<T>()) throw std::runtime_error("no player 1");
    return *o->get<T>();
  }
};

TEST(PointsReachTheFight, SpentPointsSetTheCareerFightAndOneFightItemsAreUsedUp) {
  Player p;
  p.run("until scene MainMenu 5");
  for (const char* line : {"set int FirstTime 1", "set int Training 900", "set int CareerStage 40",
                           "set int BoostPool 5", "set int Perks 1"})
    p.run(line);

  p.run("open Attributes");
  p.press("PowerPlus", 4);   // 25 a press with more than 500 free: 100 points, power 39
  p.press("HealthPlus", 2);  // 50 points: health 5 + 50 / 450 x 170
  p.press("BoostPerksButton");
  p.press("ArmBoost", 3);
  p.press("PunchPerk");
  p.press("BoostClose");
  p.run("open SkillTree");
  p.press("LIFE", 4);   // the first tap opens its panel, three buy: tier one is full
  p.press("SPEED", 2);  // one level in the second tier
  p.run("expect SkillPoints 0");

  p.run("set int LastScene 10");
  p.run("open Fight");
  const float health = 50.0f / 450 * 170 + 5, power = 39, speed = 5;
  const float boost = 1 + 3 * 0.005f;
  const float life = 1 + 3 * 0.025f, dodge = 1 + 1 * 0.025f;  // career skill levels
  const float powerTerm = (power + 15) * (speed / 225 + 0.5f) * 0.5f;
  const float opponentDefence = 5;  // an unwritten opponent counts as the least fighter
  auto& in = p.ofPlayer1<fight::InputScript>();
  auto& h = p.ofPlayer1<fight::HealthScript>();
  EXPECT_NEAR(h.lifePercentage, health * boost * life, 1e-3f);
  EXPECT_NEAR(in.DamagePercentage, powerTerm * boost * life * (1 - opponentDefence / 500), 1e-3f);
  EXPECT_NEAR(in.DodgeChance, speed * 0.55f * boost * dodge, 1e-3f);
  EXPECT_FLOAT_EQ(in.PerkPunchDamage, 2);
  // Used up: the next fight starts with neither.
  p.run("expect BoostUsable 0");
  p.run("expect PunchesPerk 1");
  p.run("expect BoostPool 2");
  p.run("expect Perks 0");

  p.run("open Fight");
  auto& again = p.ofPlayer1<fight::HealthScript>();
  EXPECT_NEAR(again.lifePercentage, health * life, 1e-3f);
  EXPECT_FLOAT_EQ(p.ofPlayer1<fight::InputScript>().PerkPunchDamage, 1);
}

}  // namespace
