// The computer opponent and the rage: super kicks on hit totals that are multiples of nine,
// hard kicks in turn, counter hard kicks on new totals, the pause and counter chance that the
// user's rage imposes, the rage's chance per roll, and a knock-down ending a rage at once.
#include "fight_fixture.h"

using namespace fight;
using fighttest::FightTest;

namespace {
int attackOf(const fighttest::Fighter& p) { return p.anim->GetInteger("Attack"); }
}  // namespace

TEST_F(FightTest, TheComputerThrowsSuperKicksWhileItsHitTotalIsAMultipleOfNine) {
  build();
  steps(1);
  std::vector<int> moves;
  for (int i = 0; i < 4; ++i) {
    f.ai->SpecialRandomHits();
    moves.push_back(attackOf(f.p2));
    f.p2.in->CancleAttack();
    f.p2.in->CantAttackBool = false;
  }
  EXPECT_EQ(moves, (std::vector<int>{30, 37, 32, 36}));  // each button walks its cycle
  // Drawn 19 to 21: the hard kicks in turn.
  f.p2.in->TotalPunches = 1;
  moves.clear();
  for (int i = 0; i < 4; ++i) {
    f.ai->PunchesInt = 19 + i % 3;
    f.ai->RandomHits();
    moves.push_back(attackOf(f.p2));
    f.p2.in->CancleAttack();
  }
  EXPECT_EQ(moves, (std::vector<int>{33, 34, 35, 33}));
}

TEST_F(FightTest, ACounterAttackThrowsAHardKickOnlyOnANewTotal) {
  build();
  steps(1);
  f.ai->CounterAttackChance = 1000;  // always
  f.p2.in->TotalPunches = 24;
  f.ai->CounterAttack(0);
  EXPECT_EQ(attackOf(f.p2), 33);
  EXPECT_TRUE(f.p1.in->CantAttackBool);
  f.p2.in->CancleAttack();
  f.ai->CounterAttack(0);
  EXPECT_GE(attackOf(f.p2), 1);
  EXPECT_LE(attackOf(f.p2), 12);  // the same total: a counter punch
  // Out of reach, or while paused, nothing.
  f.p2.in->CancleAttack();
  f.movement->distanceToPlayers = 2;
  f.ai->CounterAttack(0);
  EXPECT_EQ(attackOf(f.p2), 0);
}

TEST_F(FightTest, ThePlayersRageHoldsTheComputerBackAndEndsAfterTenSeconds) {
  build([](fighttest::Fight& f) {
    f.p1.rage->Interval = 0.5f;
    f.p1.rage->RandomRangePercentage = 100;
    f.ai->StartCounterAttackChance = f.ai->CounterAttackChance = 50;
  });
  steps(1);
  const float regen = f.p1.health->energyRegen;
  f.p1.health->energy = 40;
  f.p1.rage->StartAgain();
  f.ai->setEnabled(true);
  f.movement->distanceToPlayers = 5;
  seconds(0.55f);
  ASSERT_TRUE(f.p1.rage->RageBool);
  EXPECT_FLOAT_EQ(f.p1.in->AddRageDamageValue, 1.5f);
  EXPECT_FLOAT_EQ(f.p1.health->energy, f.p1.health->StartEnergy);
  EXPECT_FLOAT_EQ(f.p1.health->energyRegen, regen * 1.5f);
  EXPECT_FLOAT_EQ(f.ai->CounterAttackChance, 35);
  seconds(4.1f);  // the computer pauses 4.25 s from the rage's start
  EXPECT_TRUE(f.ai->ComboDoneBool);
  seconds(0.3f);
  EXPECT_FALSE(f.ai->ComboDoneBool);
  seconds(5.8f);
  EXPECT_FALSE(f.p1.rage->RageBool);
  EXPECT_FLOAT_EQ(f.ai->CounterAttackChance, 50);
  EXPECT_FLOAT_EQ(f.p1.in->AddRageDamageValue, 1);
  EXPECT_FLOAT_EQ(f.p1.health->energyRegen, regen);
  // Once per round: no second rage.
  seconds(2);
  EXPECT_FALSE(f.p1.rage->RageBool);
}

TEST_F(FightTest, ALowRageChanceNeverStartsOneAndAKnockDownEndsARageAtOnce) {
  build([](fighttest::Fight& f) {
    f.p2.rage->Interval = 0.05f;
    f.p2.rage->RandomRangePercentage = 1;
    f.p1.in->AttackDamageLegKicksList[1] = 100;
  });
  steps(1);
  f.p2.rage->StartAgain();
  seconds(5);
  EXPECT_FALSE(f.p2.rage->RageBool);

  f.p2.rage->RandomRangePercentage = 100;
  seconds(0.1f);
  ASSERT_TRUE(f.p2.rage->RageBool);
  EXPECT_FLOAT_EQ(f.ai->PunchInterval, f.ai->StartPunchInterval * 0.5f);
  auto& h = *f.p2.health;
  h.life = h.StartKOBarLife - 10;
  h.StartKoBar(f.p2.object);
  h.GetLife(-1, HitKind::Body);
  h.GetLife(-181, HitKind::Body);
  ASSERT_EQ(h.KoCounterInt, 1);
  EXPECT_FALSE(f.p2.rage->RageBool);
  EXPECT_FALSE(f.p2.rage->enabled());
  EXPECT_FLOAT_EQ(f.p2.in->AddRageDamageValue, 1);
  EXPECT_FLOAT_EQ(h.energyRegen, f.p2.rage->StartEnergyRegen);
  EXPECT_FLOAT_EQ(f.ai->PunchInterval, f.ai->StartPunchInterval);
}
