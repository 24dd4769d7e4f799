// The fight's formulas and queue rules, as tables: damage of a move and of a blocked blow, the
// queue limits and clearing, the big step's queueing, block, dodge and super-button cycles, the
// knock-out bar, the energy pool, cuts, and the computer's draws.
#include <gtest/gtest.h>

#include <map>

#include "fight/ai.h"
#include "fight/combat_rules.h"
#include "fight/health_rules.h"
#include "fight/knockdown_count.h"
#include "fight/random_rage.h"
#include "platform/core/random.h"

using namespace fight;
using namespace fight::rules;

TEST(FightRules, PunchPerkCountsSquaredForTheLeftHookOnly) {
  struct Case {
    int code;
    float expected;  // base 10, skill factor 1.1, perk 1.5
  } cases[] = {{1, 16.5f}, {2, 24.75f}, {3, 16.5f}, {6, 16.5f}, {8, 16.5f}, {12, 16.5f}};
  for (auto c : cases) EXPECT_FLOAT_EQ(punchDamage(c.code, 10, 1.1f, 1.5f), c.expected) << c.code;
  EXPECT_FLOAT_EQ(hardKickDamage(20, 1.1f, 1.5f), 33);
  EXPECT_FLOAT_EQ(specialDamage(20, 1.5f), 30);
  EXPECT_FLOAT_EQ(atLeastOne(0), 1);  // a perk key never written
  EXPECT_FLOAT_EQ(atLeastOne(1.5f), 1.5f);
}

TEST(FightRules, BlockedDamageShrinksWithDefenceAndNeverHeals) {
  struct Case {
    float damage, rage, defense, expected;
  } cases[] = {
      {10, 1, 50, 3},  {10, 1.5f, 0, 7.5f}, {10, 1, 100, 1},
      {10, 1, 125, 0}, {10, 1, 150, 0},     {10, 2, 400, 0},  // would be negative
  };
  for (auto c : cases)
    EXPECT_FLOAT_EQ(blockedDamage(c.damage, c.rage, c.defense), c.expected) << c.defense;
}

TEST(FightRules, RegularCodesQueueUpToThreeForPlayerOneAndTwoForTheComputer) {
  for (std::size_t queued = 0; queued < 5; ++queued) {
    EXPECT_EQ(mayQueueRegular(queued, true), queued < 3) << queued;
    EXPECT_EQ(mayQueueRegular(queued, false), queued < 2) << queued;
  }
}

TEST(FightRules, AWaitingSpecialDropsTheRegularCodesAtAMovesEnd) {
  struct Case {
    std::vector<int> before, after;
    int removed;
  } cases[] = {{{1, 30, 2}, {30}, 2},
               {{1, 2}, {1, 2}, 0},
               {{30, 31}, {30, 31}, 0},
               {{13, 5, 40, 33}, {40, 33}, 2},
               {{}, {}, 0}};
  for (const auto& c : cases) {
    auto q = c.before;
    EXPECT_EQ(clearListOfRegular(q), c.removed);
    EXPECT_EQ(q, c.after);
  }
}

TEST(FightRules, TheBigStepJoinsABusyQueueOnceAndStartsOnAnEmptyOne) {
  std::vector<int> q{5};
  EXPECT_FALSE(queueBigStep(q));
  EXPECT_EQ(q, (std::vector<int>{5, 13}));
  EXPECT_FALSE(queueBigStep(q));
  EXPECT_EQ(q, (std::vector<int>{5, 13}));
  std::vector<int> empty;
  EXPECT_TRUE(queueBigStep(empty));
  EXPECT_TRUE(empty.empty());
  std::vector<int> head{13, 2};
  EXPECT_TRUE(queueBigStep(head));  // taken up by the dispatcher
}

TEST(FightRules, BlockAndDodgeRolls) {
  EXPECT_TRUE(blockRollSucceeds(10000, 100));
  EXPECT_FALSE(blockRollSucceeds(1, 0));
  EXPECT_TRUE(blockRollSucceeds(0, 0));  // the one draw in a great many
  EXPECT_TRUE(blockRollSucceeds(3000, 30));
  EXPECT_FALSE(blockRollSucceeds(3001, 30));
  // Below a third of the start life (start / 3.33) the body chance is halved.
  EXPECT_FLOAT_EQ(bodyBlockChance(40, 299, 1000), 20);
  EXPECT_FLOAT_EQ(bodyBlockChance(40, 301, 1000), 40);
  // Dodge chance 50: dodged for draws up to 3000 of 10000.
  EXPECT_TRUE(dodgeRollSucceeds(3000, 50));
  EXPECT_FALSE(dodgeRollSucceeds(3001, 50));
}

TEST(FightRules, SuperButtonCyclesAndTheirFallbacksOnShortLists) {
  const std::vector<int> first{0, 3, 7}, second{4, 1}, third{2, 5, 6};
  struct Case {
    const std::vector<int>* cycle;
    std::size_t size;
    std::vector<int> indices;  // of presses 0, 1, 2, 3
  } cases[] = {
      {&first, 8, {0, 3, 7, 0}}, {&second, 8, {4, 1, 4, 1}}, {&third, 8, {2, 5, 6, 2}},
      {&first, 3, {0, 0, 0, 0}}, {&first, 5, {0, 3, 0, 0}},  {&second, 4, {1, 1, 1, 1}},
      {&third, 3, {2, 2, 2, 2}}, {&third, 6, {2, 5, 2, 2}},  {&third, 2, {-1, -1, -1, -1}},
  };
  for (auto& c : cases)
    for (int press = 0; press < 4; ++press)
      EXPECT_EQ(superCycleIndex(*c.cycle, press, c.size), c.indices[press])
          << "size " << c.size << " press " << press;
}

TEST(FightRules, ChallengeOpponentsHitFourTimesTheirPercentage) {
  EXPECT_EQ(challengeTable({10, 20}, 50), (std::vector<float>{20, 40}));
  std::vector<float> t{10, 20};
  scaleByPercentage(t, 50);
  EXPECT_EQ(t, (std::vector<float>{5, 10}));
}

TEST(FightRules, KnockOutBarHoldsTwoSecondKicksScaledByDefence) {
  // Defence 0 against a second kick of 100: the bar is worth 180 points of damage.
  EXPECT_FLOAT_EQ(180 / koBarMultiplicator(180, 100, 0), 180);
  EXPECT_NEAR(100 / koBarMultiplicator(100, 100, 150), 2 * 100 * (150 / 350.0f + 0.9f), 1e-3);
  EXPECT_FLOAT_EQ(100 / koBarMultiplicatorRestart(100, 10, 0), 2 * 10 * 11 * 0.9f);
  EXPECT_FLOAT_EQ(energyRegen(100), 100 / 35.0f + 8.5f);
  EXPECT_FLOAT_EQ(energyRegen(100, true), 100 / 35.0f + 8);
}

TEST(FightRules, EnergyStaysWithinZeroAndTheCapAndTheCapShrinksWhileExhausted) {
  EXPECT_FLOAT_EQ(changeEnergy(10, -20, 100), 0);
  EXPECT_FLOAT_EQ(changeEnergy(90, 200, 100), 100);
  EXPECT_FLOAT_EQ(poolBite(24, 100, 100, false), 99.925f);
  EXPECT_FLOAT_EQ(poolBite(25, 100, 100, false), 100);      // not exhausted
  EXPECT_FLOAT_EQ(poolBite(10, 100, 100, true), 100);       // the challenge keeps its cap
  EXPECT_FLOAT_EQ(poolBite(10, 59.9f, 100, false), 59.9f);  // no bite below 60
  float cap = 100;
  int bites = 0;
  while (cap != poolBite(0, cap, 100, false) && bites < 10000) {
    cap = poolBite(0, cap, 100, false);
    ++bites;
  }
  EXPECT_LT(cap, 60);
  EXPECT_GT(cap, 59.9f);
}

TEST(FightRules, CutTexturesAndKnockOutStatesByKind) {
  EXPECT_EQ(lateCutTexture(HitKind::HeadLeft), 5);
  EXPECT_EQ(lateCutTexture(HitKind::HeadRight), 6);
  EXPECT_EQ(lateCutTexture(HitKind::Uppercut), 4);
  EXPECT_EQ(lateCutTexture(HitKind::Front), 4);
  EXPECT_EQ(lateCutTexture(HitKind::Body), 0);
  EXPECT_STREQ(knockOutState(HitKind::Front), "FrontHitKO");
  EXPECT_STREQ(knockOutState(HitKind::Body), "StromatchKO");
  EXPECT_STREQ(knockOutState(HitKind::HeavyHead), "HardRightKO");
  EXPECT_STREQ(knockOutState(HitKind::None), "");
}

TEST(FightRules, GetUpDecayTakesAShareOfTheProgressAndGrowsWithTheKnockDown) {
  const float first = getUpDecay(10, 1, 1.5f, 20), second = getUpDecay(10, 1, 3, 20);
  EXPECT_FLOAT_EQ(first, 10 - 1.75f * 10 / 20);
  EXPECT_LT(second, first);
  EXPECT_FLOAT_EQ(getUpDecay(0.1f, 30, 3, 1), 0);  // never below empty
}

TEST(FightRules, TheComputersDraws) {
  eng::Random r(11);
  std::map<int, int> attacks, modes, counters;
  for (int i = 0; i < 210000; ++i) {
    ++attacks[drawAttackNumber(r)];
    ++modes[drawMode(r)];
    ++counters[drawCounterNumber(r)];
  }
  EXPECT_EQ(attacks.begin()->first, 1);
  EXPECT_EQ(attacks.rbegin()->first, 21);
  EXPECT_NEAR(attacks[21] * 2.0 / attacks[5], 1.0, 0.1);  // 21 half as likely
  EXPECT_EQ(modes.size(), 3u);
  EXPECT_EQ(counters.begin()->first, 1);
  EXPECT_EQ(counters.rbegin()->first, 18);
  // Counter hard kicks: a new, non-zero total that is a multiple of 3 or of 8.
  EXPECT_TRUE(counterIsHardKick(24, 0));
  EXPECT_FALSE(counterIsHardKick(24, 24));
  EXPECT_TRUE(counterIsHardKick(16, 3));
  EXPECT_FALSE(counterIsHardKick(7, 0));
  EXPECT_FALSE(counterIsHardKick(0, 5));
  // Rage: a chance of 1 or less never starts one, 100 always.
  EXPECT_FALSE(rageStarts(1, 1000));
  EXPECT_TRUE(rageStarts(100, 99998));
}
