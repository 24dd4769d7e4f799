// The combat controller in a small fight: moves start or queue by the queue's limits, the
// attack lock keeps each side back for its time, perks are used up, a waiting special clears
// the punches at a move's end, the big step joins the queue once, four hits in a window push
// the pair, the super-button cycles, the computer's pauses and locks after the user's heavy
// moves, and the buttons' tint and refills.
#include "fight_fixture.h"
#include "fight/keys.h"

using namespace fight;
using fighttest::FightTest;

namespace {
int attackOf(const fighttest::Fighter& p) { return p.anim->GetInteger("Attack"); }
}  // namespace

TEST_F(FightTest, PunchesDuringAMoveQueueThreeForThePlayerAndTwoForTheComputer) {
  build();
  steps(1);
  f.p1.in->LeftJab();
  EXPECT_EQ(attackOf(f.p1), 1);
  for (int i = 0; i < 4; ++i) f.p1.in->RightJab();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{4, 4, 4}));
  // The computer, locked by that start, keeps two.
  for (int i = 0; i < 3; ++i) f.p2.in->LeftHook();
  EXPECT_EQ(f.p2.in->AttackList, (std::vector<int>{2, 2}));
  EXPECT_EQ(attackOf(f.p2), 0);
}

TEST_F(FightTest, ADispatchedPunchThatCannotStartMovesBackOrIsLostOnAFullQueue) {
  build();
  steps(1);
  f.p1.in->LeftJab();
  f.p1.in->LeftHook();
  f.p1.in->LeftUppercut();
  f.p1.in->AttackListFunc();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{3, 2}));
  f.p1.in->RightJab();
  f.p1.in->AttackListFunc();  // the queue of three has no room for its head
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{2, 4}));
  // A code outside the table is dropped.
  f.p1.in->AttackList = {99};
  f.p1.in->AttackListFunc();
  EXPECT_TRUE(f.p1.in->AttackList.empty());
}

TEST_F(FightTest, TheAttackLockHoldsThePlayerForAQuarterAndTheComputerLonger) {
  build();
  steps(1);
  f.p2.in->LeftJab();  // the computer starts: player 1 is locked for 0.45 s
  f.p1.in->LeftHook();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{2}));
  steps(26);
  EXPECT_EQ(attackOf(f.p1), 0);
  steps(3);
  EXPECT_EQ(attackOf(f.p1), 2);  // the queued code started as the lock ended
  EXPECT_TRUE(f.p1.in->AttackList.empty());
  // Player 1's start locks the computer for 0.7 s.
  f.p1.in->CancleAttack();
  f.p2.in->CancleAttack();
  seconds(1);
  ASSERT_FALSE(f.p2.in->CantAttackBool);
  f.p1.in->RightHook();
  f.p2.in->RightJab();
  EXPECT_EQ(f.p2.in->AttackList, (std::vector<int>{4}));
  steps(41);
  EXPECT_TRUE(f.p2.in->CantAttackBool);
  EXPECT_EQ(attackOf(f.p2), 0);
  steps(2);
  EXPECT_FALSE(f.p2.in->CantAttackBool);
  EXPECT_EQ(attackOf(f.p2), 4);
}

TEST_F(FightTest, PerksAreUsedUpAndTheLeftHookTakesThePunchPerkSquared) {
  store().set(keys::PunchesPerk, 1.5f);
  store().set(keys::KickPerk, 0.0f);
  build([](fighttest::Fight& f) { f.p1.in->PunchesExtraDmg = 1.2f; });
  EXPECT_FLOAT_EQ(store().get(keys::PunchesPerk), 1);
  EXPECT_FLOAT_EQ(store().get(keys::KickPerk), 1);
  EXPECT_FLOAT_EQ(store().get(keys::HardKickPerk), 1);
  EXPECT_FLOAT_EQ(f.p1.in->PerkKickDamage, 1);  // a perk of 0 means none
  steps(1);
  f.p1.in->LeftHook();
  EXPECT_FLOAT_EQ(f.p1.in->SendDamage, 10 * 1.2f * 2.25f);
  f.p1.in->ResetInputScript();
  f.p1.in->CancleAttack();
  f.p1.in->RightHookBody();
  EXPECT_FLOAT_EQ(f.p1.in->SendDamage, 10 * 1.2f * 1.5f);
}

TEST_F(FightTest, DamageTablesScaleByStrengthAndAChallengeOpponentIsRecalculated) {
  store().set(keys::LastScene, static_cast<int>(Mode::StandUpChallenge));
  build([](fighttest::Fight& f) {
    f.p2.in->DamagePercentage = 80;
    f.p2.in->DamagePercentageKicks = 50;
  });
  EXPECT_FLOAT_EQ(f.p2.in->AttackDamageList[0], 8);
  EXPECT_FLOAT_EQ(f.p2.in->AttackDamageLegKicksList[1], 10);
  EXPECT_EQ(f.p2.in->StartAttackDamageList, std::vector<float>(12, 10));
  f.p2.in->DamagePercentage = 50;
  f.p2.in->RecalcDamage();
  EXPECT_FLOAT_EQ(f.p2.in->AttackDamageList[3], 20);
  EXPECT_FLOAT_EQ(f.p2.in->AttackDamageLegKicksList[0], 20 * 0.5f * 4);
}

TEST_F(FightTest, AWaitingSpecialStartsAtTheMovesEndAndThePunchesBeforeItGo) {
  build();
  steps(1);
  f.p1.in->RightJab();
  f.p1.in->LeftJab();
  f.p1.in->SuperJab();
  f.p1.in->LeftHook();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{1, 30, 2}));
  f.p1.in->CancleAttack();
  EXPECT_EQ(attackOf(f.p1), 30);
  EXPECT_TRUE(f.p1.in->AttackList.empty());
  EXPECT_EQ(f.p1.in->RemovedInt, 2);
}

TEST_F(FightTest, TheBigStepBackwardJoinsABusyQueueOnceOrStartsAtOnce) {
  build();
  steps(1);
  f.p1.in->AttackList = {5};
  f.p1.in->StartBigStepBackward();
  f.p1.in->StartBigStepBackward();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{5, 13}));
  EXPECT_FALSE(f.movement->BigStepBackwardPlayer1);
  f.p1.in->AttackList.clear();
  f.p2.anim->SetBool("BlockUp", true);
  f.p1.in->StartBigStepBackward();
  EXPECT_TRUE(f.p1.anim->GetBool("BigStepBackward"));
  EXPECT_TRUE(f.movement->BigStepBackwardPlayer1);
  EXPECT_FALSE(f.p2.anim->GetBool("BlockUp"));
  f.p1.in->BigStepBackward();  // the step clip's end
  EXPECT_FALSE(f.p1.anim->GetBool("BigStepBackward"));
  EXPECT_FALSE(f.movement->BigStepBackwardPlayer1);
  EXPECT_TRUE(f.movement->EndStepBackwardPalyer1);
  // The computer's request with an empty queue does nothing.
  f.p2.in->StartBigStepBackward();
  EXPECT_TRUE(f.p2.in->AttackList.empty());
}

TEST_F(FightTest, FourHitsInOneFiveSecondWindowPushThePairAndASplitStreakDoesNot) {
  build();
  steps(1);
  f.p1.in->HitStrike = 4;
  steps(1);
  EXPECT_TRUE(f.movement->Player1MovementBool);
  EXPECT_EQ(f.p1.in->HitStrike, 0);
  f.movement->StopMovement();
  f.p2.in->HitStrikeTimer = 4.9f;
  f.p2.in->HitStrike = 3;
  seconds(0.2f);  // the window closes
  f.p2.in->HitStrike += 2;
  steps(1);
  EXPECT_FALSE(f.movement->Player2MovementBool);
  f.p2.in->HitStrike += 2;
  steps(1);
  EXPECT_TRUE(f.movement->Player2MovementBool);  // the computer's streak pushes it forward
}

TEST_F(FightTest, SuperButtonsCycleThroughTheirSpecials) {
  build();
  steps(1);
  std::vector<int> first, second;
  for (int i = 0; i < 4; ++i) {
    f.p1.in->SuperKick1();
    first.push_back(attackOf(f.p1));
    f.p1.in->CancleAttack();
  }
  for (int i = 0; i < 2; ++i) {
    f.p1.in->SuperKick2();
    second.push_back(attackOf(f.p1));
    f.p1.in->CancleAttack();
  }
  EXPECT_EQ(first, (std::vector<int>{30, 36, 40, 30}));
  EXPECT_EQ(second, (std::vector<int>{37, 31}));
}

TEST_F(FightTest, ThePlayersSuperJabPausesTheComputerAndTheMidKickOnlyLocksIt) {
  build();
  steps(1);
  f.p2.in->AttackList = {1, 2};
  f.p2.in->CantAttackBool = true;
  f.p1.in->SuperJab();
  EXPECT_TRUE(f.ai->ComboDoneBool);
  EXPECT_FALSE(f.p2.in->CantAttackBool);  // the reset lifts the lock and empties its queue
  EXPECT_TRUE(f.p2.in->AttackList.empty());
  f.ai->setEnabled(true);
  f.movement->distanceToPlayers = 5;  // out of reach: the computer only waits
  seconds(1.7f);
  EXPECT_TRUE(f.ai->ComboDoneBool);
  seconds(0.1f);
  EXPECT_FALSE(f.ai->ComboDoneBool);

  f.p1.in->CancleAttack();
  steps(1);
  f.p1.in->SuperMidKick();
  EXPECT_EQ(attackOf(f.p1), 36);
  EXPECT_FALSE(f.ai->ComboDoneBool);
  EXPECT_TRUE(f.p2.in->CantAttackBool);
  steps(40);
  EXPECT_TRUE(f.p2.in->CantAttackBool);
  steps(4);
  EXPECT_FALSE(f.p2.in->CantAttackBool);
}

TEST_F(FightTest, HeavyMovesQueueByTheirOwnRulesOnEachSide) {
  build();
  steps(1);
  f.p1.in->LeftJab();  // a move plays; the computer is locked
  f.p1.in->HardKick1();
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{33}));
  f.p2.in->HardKick2();       // the computer drops a hard kick it cannot start
  f.p2.in->SuperFrontKick();  // locked: it only locks player 1
  EXPECT_TRUE(f.p2.in->AttackList.empty());
  EXPECT_TRUE(f.p1.in->CantAttackBool);
  f.p2.in->SuperHook();
  f.p2.in->SuperHook();
  f.p2.in->SuperHook();
  EXPECT_EQ(f.p2.in->AttackList.size(), 3u);  // specials know no punch limit...
  steps(1);
  EXPECT_EQ(f.p2.in->AttackList.size(), 2u);  // ...until the frame trims the computer's queue
}

namespace {
eng::Object* button(eng::World& w, const std::string& name) {
  eng::Object& o = w.create(name);
  o.add<eng::RectTransform>();
  auto& image = o.add<eng::ImageWidget>();
  o.add<eng::Button>().target = &image;
  return &o;
}
}  // namespace

TEST_F(FightTest, ButtonsAreGreyAndDeadBelow25EnergyAndRefillEveryIntervalHits) {
  eng::Object* combo[3]{};
  eng::Object* super[3]{};
  build([&](fighttest::Fight& f) {
    for (int i = 0; i < 3; ++i) {
      combo[i] = button(*world, "Combo" + std::to_string(i + 1));
      super[i] = button(*world, "Super" + std::to_string(i + 1));
    }
    auto& in = *f.p1.in;
    in.ComboBtn1 = combo[0], in.ComboBtn2 = combo[1], in.ComboBtn3 = combo[2];
    in.SuperPunchBtn1 = super[0], in.SuperPunchBtn2 = super[1], in.SuperPunchBtn3 = super[2];
    in.ComboBarInterval = 5;
    in.SuperPunchIntervall = 10;
    in.HardKicksFastReload = 2;  // skill level: a super button every 8 hits
    eng::Object& bar = world->create("SuperBar");
    in.SuperPunchBar = &bar.add<eng::RectTransform>();
    in.SuperPunchBar->sizeDelta = {160, 10};
  });
  steps(1);
  auto& in = *f.p1.in;
  in.health()->energy = 24.9f;
  steps(1);
  EXPECT_FALSE(combo[0]->get<eng::Button>()->interactable);
  EXPECT_EQ(super[2]->get<eng::ImageWidget>()->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  in.health()->energy = 25;
  steps(1);
  EXPECT_TRUE(combo[0]->get<eng::Button>()->interactable);
  EXPECT_EQ(super[2]->get<eng::ImageWidget>()->color, glm::vec4(1));

  for (auto* b : combo) b->setActive(false);
  for (auto* b : super) b->setActive(false);
  EXPECT_FLOAT_EQ(in.SuperPunchBar->sizeDelta.x, 0);
  std::vector<int> comboShown, superShown;
  for (int hit = 1; hit <= 20; ++hit) {
    in.ComboBarFunc();
    in.SuperPunchBarFunc();
    for (int i = 0; i < 3; ++i) {
      if (combo[i]->activeSelf()) comboShown.push_back(hit * 10 + i + 1);
      if (super[i]->activeSelf()) superShown.push_back(hit * 10 + i + 1);
      combo[i]->setActive(false);
      super[i]->setActive(false);
    }
    if (hit == 7) {
      EXPECT_FLOAT_EQ(in.SuperPunchBar->sizeDelta.x, 140);
    }
  }
  EXPECT_EQ(comboShown, (std::vector<int>{51, 102, 153, 201}));  // hit 5 shows button 1, ...
  EXPECT_EQ(superShown, (std::vector<int>{81, 162}));
  // A super button press hides the button it came from, whether the special starts or waits.
  super[1]->setActive(true);
  in.SuperKick2();
  EXPECT_FALSE(super[1]->activeSelf());
  EXPECT_EQ(in.LastSpecialInt, 0);
}
