// Training points on the five attributes: the value formula, the step by free points, raising
// to the top, lowering, resetting, the recompute of a menu instance and the menu button.
#include <gtest/gtest.h>

#include "creation_fixture.h"
#include "driven_game.h"
#include "fighter/attribute_rules.h"
#include "fighter/attributes.h"
#include "fighter/training_keys.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace fighter;
using creationtest::CreationWorld;

// Checks spending from the bare rules up to the running game. The formula and step size are called
// directly; after that AttributeScreen puts a training total and the points already spent into the
// save, and the tests press the page's buttons and read back both save and labels. Free points are
// the total less what was spent, so 103 with 3 spent shows "X 100". The save must be filled before
// the first frame, because that is when the page reads it.
TEST(CreationAttributes, ValueOfSpentPoints) {
  struct Case {
    int points;
    float value;
  } cases[] = {{0, 5},          {100, 39},   {400, 90},    {1000, 126.428574f}, {2000, 146.666672f},
               {2319, 149.99f}, {2320, 150}, {100000, 150}};
  for (const Case& c : cases) EXPECT_NEAR(attributeValue(c.points), c.value, 0.01f) << c.points;
  // Raising closes at 2320, the point count at which the value reaches 150; beyond it more points
  // add nothing.
  EXPECT_TRUE(canRaise(2319));
  EXPECT_FALSE(canRaise(2320));
}

TEST(CreationAttributes, StepDependsOnTheFreePoints) {
  // Both limits are exclusive: it takes more than 500 free points for a step of 25 and more than
  // 70 for a step of 10.
  for (auto [free, step] : {std::pair{501, 25}, {500, 10}, {71, 10}, {70, 1}, {1, 1}})
    EXPECT_EQ(attributeStep(free), step) << free;
}

// The base builds world and logic object first, so these members can be created from them. The
// constructor fills the save and wires the labels before running the frame in which the page
// starts.
struct AttributeScreen : CreationWorld {
  AttributesScript& attrs = logic.add<AttributesScript>();
  eng::TextWidget& free = world->create("Free").add<eng::TextWidget>();
  eng::TextWidget& power = world->create("Power").add<eng::TextWidget>();
  AttributeScreen(int training, int powerPoints) {
    store().set(keys::Training, training);
    store().set(keys::PowerPoints, powerPoints);
    attrs.TotalPointsTxt = &free;
    attrs.ViewPlayer1Power = &power;
    frames();
  }
};

TEST(CreationAttributes, LowerReturnsAtMostWhatWasSpent) {
  AttributeScreen t(103, 3);
  EXPECT_EQ(t.free.text, "X 100");
  t.attrs.PlayerPowerMinus();  // the step is 10, but only 3 were spent
  EXPECT_EQ(t.store().get(keys::PowerPoints), 0);
  EXPECT_EQ(t.free.text, "X 103");
  // With no points spent the value is the base of 5, shown with two decimals.
  EXPECT_EQ(t.power.text, "5.00");
  t.attrs.PlayerPowerMinus();  // nothing left to lower
  EXPECT_EQ(t.store().get(keys::PowerPoints), 0);
  EXPECT_EQ(t.attrs.PointsToPut, 103);
}

TEST(CreationAttributes, RaiseTopsOutAtOneHundredFifty) {
  AttributeScreen t(5000, 2319);
  t.attrs.PlayerPowerPlus();
  // There are 5000 - 2319 = 2681 points free, so the step is 25. It is not trimmed at the top:
  // 2319 + 25 = 2344 is stored, while the value stops at 150.
  EXPECT_EQ(t.store().get(keys::PowerPoints), 2344);
  EXPECT_FLOAT_EQ(t.store().get(keys::PlayerPower), 150);
  EXPECT_EQ(t.power.text, "150.00");
  // 2344 is past the limit, so this press spends nothing.
  t.attrs.PlayerPowerPlus();
  EXPECT_EQ(t.store().get(keys::PowerPoints), 2344);
}

TEST(CreationAttributes, RaiseNeedsFreePointsAndResetFreesThemAll) {
  AttributeScreen t(3, 0);
  // With three free points the step is 1, so the last two of the five presses find nothing to
  // spend.
  for (int i = 0; i < 5; ++i) t.attrs.PlayerLifePlus();
  EXPECT_EQ(t.store().get(keys::HealthPoints), 3);
  EXPECT_EQ(t.free.text, "X 0");
  EXPECT_NEAR(t.store().get(keys::PlayerHealth), attributeValue(3), 1e-5f);
  t.attrs.Reset();
  EXPECT_EQ(t.store().get(keys::HealthPoints), 0);
  EXPECT_FLOAT_EQ(t.store().get(keys::PlayerHealth), 5);
  EXPECT_EQ(t.free.text, "X 3");
}

TEST(CreationAttributes, FreshSaveSeedsValuesAndAMenuInstanceRecomputesQuietly) {
  CreationWorld t;
  auto& button = t.world->create("Train").add<eng::Button>();
  auto& auto_ = t.logic.add<AutoTraining>();
  auto_.button = &button;
  t.frames();
  EXPECT_FALSE(button.interactable);
  for (auto k : {keys::PlayerHealth, keys::PlayerPower, keys::PlayerStamina, keys::PlayerSpeed,
                 keys::PlayerDefense})
    EXPECT_FLOAT_EQ(t.store().get(k), 5);

  CreationWorld m;
  m.store().set(keys::SpeedPoints, 400);
  // Does not match 400 points; the recompute must replace it with 90.
  m.store().set(keys::PlayerSpeed, 12.0f);  // stale
  auto& attrs = m.logic.add<AttributesScript>();
  // Set before the first frame, since it decides whether the labels are written when the page
  // starts.
  attrs.MainMenuBool = true;
  auto& speed = m.world->create("Speed").add<eng::TextWidget>();
  speed.text = "unchanged";
  attrs.ViewPlayer1SpeedTxt = &speed;
  m.frames();
  EXPECT_FLOAT_EQ(m.store().get(keys::PlayerSpeed), 90);
  EXPECT_EQ(speed.text, "unchanged");
}

// The main menu's way to the attribute screen opens once training points were earned, and a
// fresh save leaves the menu with the starting values.
TEST(CreationAttributes, MainMenuAttributesButtonWaitsForEarnedPoints) {
  DrivenGame g;
  g.run("until scene MainMenu 5");
  g.run("wait 0.1");
  // Looks the button up afresh on each call, because opening the menu again replaces its objects.
  // A missing button counts as not usable.
  auto usable = [&] {
    auto* o = g.w().find("AttributesButton");
    return o && o->get<eng::Button>() && o->get<eng::Button>()->interactable;
  };
  EXPECT_FALSE(usable());
  EXPECT_FLOAT_EQ(g.w().store().get(keys::PlayerHealth), 5);
  g.run("set int Training 2");
  // Opened again after the save changed, so that the button is judged by a menu that started with
  // points.
  g.run("open MainMenu");
  g.run("wait 0.1");
  EXPECT_TRUE(usable());
}
