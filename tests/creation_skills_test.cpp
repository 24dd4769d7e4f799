// The skill tree: points handed out at each opening (the stage's share less the levels already
// bought), buying and refunding, and the tiers that lock and refund down the chain.
#include <gtest/gtest.h>

#include "creation_fixture.h"
#include "fighter/skill_keys.h"
#include "fighter/skill_tree.h"

using namespace fighter;
using creationtest::CreationWorld;

TEST(CreationSkills, PointsAtOpeningAreTheStageShareLessTheLevelsBought) {
  struct Case {
    int stage, bought, free;
  } cases[] = {{0, 0, 0},    {9, 0, 0},  {10, 0, 1}, {19, 0, 1},
               {140, 0, 14}, {35, 3, 0}, {35, 1, 2}, {20, 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(skillPointsAtOpening(c.stage, c.bought), c.free) << c.stage << " " << c.bought;
}

// Three tiers of two skills; a tier opens the next at 2 levels.
struct Tree : CreationWorld {
  SkilltreeScript* tree;
  std::vector<SkillTreeBtn*> skills;
  std::vector<StageScript*> stages;
  static constexpr const char* kKeys[] = {"LIFE",    "STAMINA",     "SPEED",
                                          "DEFENSE", "HARDPUNCHES", "REGULARKICKS"};

  explicit Tree(int careerStage) { store().set(keys::CareerStage, careerStage); }
  // Wired while hidden, then shown tree first, as the scene wakes them.
  void open() {
    std::vector<eng::Object*> objects;
    auto hidden = [&](const char* name) -> eng::Object& {
      auto& o = world->create(name);
      o.setActive(false);
      objects.push_back(&o);
      return o;
    };
    auto& treeObj = hidden("Tree");
    tree = &treeObj.add<SkilltreeScript>();
    std::vector<eng::ObjectRef> cards;
    for (int t = 0; t < 3; ++t) {
      auto& stage = hidden("Tier").add<StageScript>();
      stage.MAXStagePoinCount = 2;
      stages.push_back(&stage);
      for (int k = 0; k < 2; ++k) {
        auto& o = hidden(kKeys[t * 2 + k]);
        auto& b = o.add<SkillTreeBtn>();
        b.SkillName = kKeys[t * 2 + k];
        b.MaxSkillPoints = 2;
        b.SkillTreeGO = b.TotalSkillPointsGO = tree;
        b.ThisSkillTreeSTAGEGO = &stage;
        auto& card = world->create("Card");
        card.setActive(false);
        b.InfoBorderGO = &card;
        cards.emplace_back(&card);
        skills.push_back(&b);
      }
    }
    for (auto* b : skills) b->AllBorderGO = cards;
    for (int t = 0; t < 2; ++t)
      for (int k = 0; k < 2; ++k) stages[t]->NextStageGOS.emplace_back(skills[(t + 1) * 2 + k]);
    for (auto* o : objects) o->setActive(true);
    frames();
  }
  void buy(int skill, int levels) {
    for (int i = 0; i < levels; ++i) skills[skill]->SkillBtnPressed();
  }
  int level(const char* key) { return store().getInt(key); }
};

TEST(CreationSkills, ReopeningTheTreeDoesNotHandOutBoughtPointsAgain) {
  Tree t(35);
  t.open();
  EXPECT_EQ(t.tree->TotalSkillPoints, 3);
  t.skills[0]->SkillBtnPressed();  // the first tap only shows the card
  EXPECT_EQ(t.level("LIFE"), 0);
  t.buy(0, 2);
  t.skills[1]->SkillBtnPressed();
  t.buy(1, 1);
  EXPECT_EQ(t.store().get(keys::SkillPoints), 0);

  Tree again(35);
  for (const char* k : Tree::kKeys) again.store().setInt(k, t.level(k));
  again.open();
  EXPECT_EQ(again.tree->TotalSkillPoints, 0);
  EXPECT_EQ(again.level("LIFE"), 2);
  EXPECT_EQ(again.skills[0]->SkillStage, 2);
}

TEST(CreationSkills, TapWithoutPointsOrOnAFullSkillRefundsIt) {
  Tree t(30);
  t.open();
  t.skills[0]->SkillBtnPressed();
  t.buy(0, 2);  // full at 2
  EXPECT_EQ(t.tree->TotalSkillPoints, 1);
  t.skills[0]->SkillBtnPressed();  // full: all levels come back
  EXPECT_EQ(t.level("LIFE"), 0);
  EXPECT_EQ(t.tree->TotalSkillPoints, 3);
  t.skills[1]->SkillBtnPressed();  // another skill: only its card
  EXPECT_EQ(t.level("STAMINA"), 0);
  t.buy(1, 2);
  t.skills[0]->SkillBtnPressed();
  t.buy(0, 1);
  EXPECT_EQ(t.tree->TotalSkillPoints, 0);
  t.skills[1]->SkillBtnPressed();  // card switches
  t.skills[1]->SkillBtnPressed();  // no points left: refunds
  EXPECT_EQ(t.level("STAMINA"), 0);
  EXPECT_EQ(t.tree->TotalSkillPoints, 2);
}

TEST(CreationSkills, AFallingTierLocksAndRefundsEveryLaterTier) {
  Tree t(140);
  t.open();
  t.skills[0]->SkillBtnPressed();
  t.buy(0, 2);  // tier 1 full: tier 2 opens
  t.skills[2]->SkillBtnPressed();
  t.buy(2, 2);  // tier 2 full: tier 3 opens
  t.skills[4]->SkillBtnPressed();
  t.buy(4, 2);
  EXPECT_EQ(t.level("HARDPUNCHES"), 2);
  EXPECT_EQ(t.tree->TotalSkillPoints, 8);
  t.skills[0]->ResetSkillTreeBtn2();  // tier 1 falls below full
  EXPECT_EQ(t.level("SPEED"), 0);
  EXPECT_EQ(t.level("HARDPUNCHES"), 0);
  EXPECT_EQ(t.tree->TotalSkillPoints, 14);
  EXPECT_EQ(t.stages[1]->StagePoinCount, 0);
  EXPECT_EQ(t.stages[2]->StagePoinCount, 0);
}
