// Boosts armed for the next fight, the three perks (one at a time), the point shop and the
// permanent boost of a store fighter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "career/menu_keys.h"
#include "creation_fixture.h"
#include "fighter/boost_keys.h"
#include "fighter/boosts.h"
#include "platform/ui/widgets.h"

using namespace fighter;
using creationtest::CreationWorld;

// Presses the buttons of the boost, perk and shop components and takes the save as the result.
// Each test sets keys and fields first, then runs a frame so that the component starts with them,
// and only then presses. Points are moved rather than made: what leaves a pool turns up as armed
// boosts or an active perk, and switching off or resetting brings it back. Refused presses must
// leave both sides untouched.
TEST(CreationBoosts, ArmingStopsAtTenOrAnEmptyPoolAndResetReturnsAll) {
  CreationWorld t;
  t.store().set(keys::BoostPool, 12);
  auto& boosts = t.logic.add<BoostPerks>();
  auto& bonus = t.world->create("Bonus").add<eng::TextWidget>();
  boosts.AbillityBoostText = &bonus;
  t.frames();
  for (int i = 0; i < 5; ++i) boosts.BoostPressed();
  // Each armed boost adds half a percent, so five show 2.5.
  EXPECT_EQ(bonus.text, "+2.5%");
  // Thirteen presses in all, but arming stops at 10, which leaves 12 - 10 = 2 in the pool.
  for (int i = 0; i < 8; ++i) boosts.BoostPressed();
  EXPECT_EQ(t.store().get(keys::BoostUsable), 10);
  EXPECT_EQ(t.store().get(keys::BoostPool), 2);
  EXPECT_EQ(boosts.BoostInt, 10);
  boosts.Reset();
  EXPECT_EQ(t.store().get(keys::BoostUsable), 0);
  EXPECT_EQ(t.store().get(keys::BoostPool), 12);
  EXPECT_EQ(bonus.text, "");

  CreationWorld empty;
  auto& b2 = empty.logic.add<BoostPerks>();
  empty.frames();
  b2.BoostPressed();
  EXPECT_EQ(empty.store().get(keys::BoostUsable), 0);
  EXPECT_EQ(b2.BoostInt, 0);
}

// A factor of 0 leaves the punches key unset, as in a save without that perk.
struct PerkPanel : CreationWorld {
  std::vector<PerkSaveScript*> perks;
  explicit PerkPanel(int points, float punchFactor = 0) {
    store().set(keys::Perks, points);
    if (punchFactor != 0) store().set(keys::PunchesPerk, punchFactor);
    for (const char* key : {"PunchesPerk", "KickPerk", "HardKickPerk"}) {
      auto& p = world->create(key).add<PerkSaveScript>();
      p.PerkSaveName = key;
      perks.push_back(&p);
    }
    // A second loop, because the links need all three perks to exist. The index wraps, so perk 1
    // gets 2 and 0, and each perk knows the other two.
    for (size_t i = 0; i < 3; ++i) {
      perks[i]->OtherPerkGO1 = perks[(i + 1) % 3];
      perks[i]->OtherPerkGO2 = perks[(i + 2) % 3];
    }
    frames();
  }
};

TEST(CreationBoosts, OnePerkAtATimeAndTheSwitchGivesItsPointBack) {
  PerkPanel t(2);
  t.perks[0]->PerkActivate();
  // An active perk stores the factor 2 and a switched-off one 1; the point moves along, 2 to 1 and
  // back to 2.
  EXPECT_FLOAT_EQ(t.store().get(keys::PunchesPerk), 2);
  EXPECT_EQ(t.store().get(keys::Perks), 1);
  t.perks[1]->PerkActivate();  // another perk is on
  EXPECT_EQ(t.store().getFloat("KickPerk"), 0);
  EXPECT_EQ(t.store().get(keys::Perks), 1);
  t.perks[0]->PerkActivate();
  EXPECT_FLOAT_EQ(t.store().get(keys::PunchesPerk), 1);
  EXPECT_EQ(t.store().get(keys::Perks), 2);
}

TEST(CreationBoosts, WithNoPointsOnlyResetSwitchesAPerkOff) {
  PerkPanel t(0, 2.0f);
  EXPECT_TRUE(t.perks[0]->PerkEnabledBool);
  // With no points left the press is refused even though it would switch the perk off; only Reset
  // does that, and it returns the point.
  t.perks[0]->PerkActivate();
  EXPECT_TRUE(t.perks[0]->PerkEnabledBool);
  t.perks[0]->Reset();
  EXPECT_FALSE(t.perks[0]->PerkEnabledBool);
  EXPECT_EQ(t.store().get(keys::Perks), 1);
  EXPECT_FLOAT_EQ(t.store().get(keys::PunchesPerk), 1);

  PerkPanel other(0, 1.5f);  // only 2.0 reads back as on
  EXPECT_FALSE(other.perks[0]->PerkEnabledBool);
}

TEST(CreationBoosts, ShopWrapsAndBuysOnlyWithEnoughGold) {
  CreationWorld t;
  t.store().set(keys::Gold, 500);
  t.store().setInt("Training", 7);
  auto& shop = t.logic.add<BoostPerksShop>();
  // The three lists are read with one index: item i costs 100 * (i + 1) gold and adds i + 1 to the
  // key named at i. They must stay equally long.
  for (int i = 0; i < 12; ++i) {
    shop.Price.push_back(100 * (i + 1));
    shop.Get.push_back(i + 1);
    shop.PlayerPrefString.emplace_back(i < 3   ? "Perks"
                                       : i < 6 ? "BoostPool"
                                       : i < 9 ? "Training"
                                               : "PermanentBoostPool");
  }
  auto& training = t.world->create("Training").add<eng::TextWidget>();
  shop.TrainingText = &training;
  t.frames();
  EXPECT_EQ(training.text, "7");
  shop.SwapLeft();
  EXPECT_EQ(shop.SwapInt, 11);
  shop.SwapRight();
  EXPECT_EQ(shop.SwapInt, 0);
  for (int i = 0; i < 6; ++i) shop.SwapRight();  // item 6: 700 gold, 7 training points
  // 500 gold is short of 700, so neither gold nor points may change.
  shop.BuyStore();
  EXPECT_EQ(t.store().get(keys::Gold), 500);
  EXPECT_EQ(t.store().getInt("Training"), 7);
  t.store().set(keys::Gold, 750);
  shop.BuyStore();
  // 750 - 700 = 50 gold are left and 7 + 7 = 14 points are held; the label follows at once.
  EXPECT_EQ(t.store().get(keys::Gold), 50);
  EXPECT_EQ(t.store().getInt("Training"), 14);
  EXPECT_EQ(training.text, "14");
}

TEST(CreationBoosts, PermanentBoostNeedsAPointAndRaisesTheShownFighter) {
  CreationWorld t;
  auto& border = t.world->create("Border");
  border.setActive(false);
  auto& perm = t.logic.add<PermanentBoostScript>();
  perm.currentPlayerSelected = "Stone";
  perm.ShowBorderGO = &border;
  t.frames();
  // Without a point in the pool the press only switches the border on.
  perm.BoostCharacter();
  EXPECT_TRUE(border.activeSelf());
  EXPECT_EQ(t.store().getInt("StonePermanentBoost"), 0);
  t.store().set(keys::PermanentBoostPool, 2);
  // Three presses on two points: the third must neither raise the boost nor take the pool below 0.
  // The key is the selected name followed by "PermanentBoost".
  perm.BoostCharacter();
  perm.BoostCharacter();
  perm.BoostCharacter();
  EXPECT_EQ(t.store().getInt("StonePermanentBoost"), 2);
  EXPECT_EQ(t.store().get(keys::PermanentBoostPool), 0);
}

TEST(CreationBoosts, LightningRunsItsFramesWithoutTheSeventhThenGoesOut) {
  CreationWorld t;
  auto& o = t.world->create("Lightning");
  auto& image = o.add<eng::ImageWidget>();
  auto& bolt = o.add<BlizzardScript>();
  // The images are empty but separate objects, so comparing pointers tells which one is shown.
  for (int i = 0; i < 11; ++i) bolt.BlizzardTexture.push_back(std::make_shared<eng::Image>());
  o.setActive(false);
  t.frames();
  bolt.BlizzardFunc();
  std::vector<int> shown;
  int frames = 0;
  for (; o.activeSelf() && frames < 120; ++frames) {
    t.frames();
    // An image stays up for several frames, so an index is noted only when it differs from the
    // last one.
    for (int i = 0; i < 11; ++i)
      if (image.sprite == bolt.BlizzardTexture[size_t(i)] && (shown.empty() || shown.back() != i))
        shown.push_back(i);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10}));
  EXPECT_NEAR(frames / 60.0f, 0.55f, 0.05f);
}
