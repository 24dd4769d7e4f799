// The fight set-up's numbers, the clock text, the round scores, the title fights, the arena
// by mode and the tuning file's checks.
#include <gtest/gtest.h>

#include "fight/fight_tuning.h"
#include "fight/keys.h"
#include "fight/replay_script.h"
#include "fight/round_timer.h"
#include "fight/setup_rules.h"
#include "platform/core/data_error.h"

namespace {

using namespace fight::rules;

// Two points pin the curve, its low end of 5 and its high end of 150. The low one gets a tolerance
// because 5.22 is a rounded figure.
TEST(FightSetup, PowerTermSpansTheAttributeRange) {
  EXPECT_NEAR(powerTerm(5, 5), 5.22f, 0.01f);
  EXPECT_FLOAT_EQ(powerTerm(150, 150), 96.25f);
}

TEST(FightSetup, Player1NumbersOfAStrongStandardFighter) {
  // The fields run power, health, defence, stamina, speed and punch-or-kick bias. The health value
  // comes out unchanged as lifePercentage here, 100 for 100, and the bias of 0 leaves punch and
  // kick equal.
  const Attributes a{150, 100, 0, 150, 150, 0};
  const auto n = player1Numbers(a, 0, false, false, {});
  EXPECT_FLOAT_EQ(n.punchPercentage, 96.25f);
  EXPECT_FLOAT_EQ(n.kickPercentage, 96.25f);
  EXPECT_FLOAT_EQ(n.lifePercentage, 100);
  EXPECT_NEAR(n.startEnergy, 155.71f, 0.01f);
  EXPECT_FLOAT_EQ(n.energyRegen, 10);
  // The expected dodge chance is 0.55 of the speed: 150 gives 82.5 here, and the opponent's 40
  // gives 22 further down.
  EXPECT_FLOAT_EQ(n.dodgeChance, 82.5f);
}

TEST(FightSetup, StyleBiasBoostsAndModeMultipliers) {
  // A negative bias favours the punches. With -0.35 the punch term is multiplied by 1 + 0.35 =
  // 1.35 and the kick term by 1 - 0.35 = 0.65, so the two factors still add up to 2.
  const Attributes boxer{50, 50, 50, 50, 50, -0.35f};
  const float p = powerTerm(50, 50);
  auto n = player1Numbers(boxer, 0, false, false, {});
  EXPECT_FLOAT_EQ(n.punchPercentage, 1.35f * p);
  EXPECT_FLOAT_EQ(n.kickPercentage, 0.65f * p);
  // 20 boost points raise every value by 10 %.
  const auto boostedN = player1Numbers(boxer, 20, false, false, {});
  EXPECT_FLOAT_EQ(boostedN.lifePercentage, 55);
  EXPECT_FLOAT_EQ(boostedN.dodgeChance, n.dodgeChance * 1.1f);
  // The challenge: the player 4 times, the opponent 3.5 times; the career neither, but skills.
  EXPECT_FLOAT_EQ(player1Numbers(boxer, 0, false, true, {}).punchPercentage, 4 * n.punchPercentage);
  // The bias is 0 from here on, so that the mode factors can be checked against the plain power
  // term.
  const Attributes even{50, 50, 50, 50, 50, 0};
  EXPECT_FLOAT_EQ(opponentNumbers(even, false, true, 0).fight.punchPercentage, 3.5f * p);
  // The career and challenge flags are both set, and the career wins: the result carries the
  // skill's 1.1 and not the challenge's factor of 4. The life rises by the same tenth, from 50 to
  // 55.
  const auto career = player1Numbers(even, 0, true, true, {4, 0, 0, 0});
  EXPECT_FLOAT_EQ(career.punchPercentage, p * 1.1f);
  EXPECT_FLOAT_EQ(career.lifePercentage, 55);
  // In the career the last argument works against the opponent: 4 there takes a tenth off his
  // punches, where 4 in the player's first skill adds a tenth.
  EXPECT_FLOAT_EQ(opponentNumbers(even, true, false, 4).fight.punchPercentage, p * 0.9f);
}

TEST(FightSetup, OpponentChancesAndTheDefenceOnPlayer1sPunches) {
  // The counter-attack chance rests on the sum of the five attributes, 100 + 80 + 100 + 60 + 40 =
  // 380 out of 500, which gives 3.8 on top of the base of 50, so 53.8.
  const auto o = opponentNumbers({100, 80, 100, 60, 40, 0}, false, false, 0);
  EXPECT_FLOAT_EQ(o.playerBlockChance, 45);
  EXPECT_FLOAT_EQ(o.counterAttackChance, 380.0f / 500 * 5 + 50);
  // This factor belongs to player 1's punches although it is worked out with the opponent's
  // numbers; below 1 it weakens them.
  EXPECT_FLOAT_EQ(o.playerPunchFactor, 0.8f);
  EXPECT_FLOAT_EQ(o.fight.lifePercentage, 80);
  EXPECT_FLOAT_EQ(o.fight.dodgeChance, 22);
}

TEST(FightSetup, BoostAndFloorOfTheAttributes) {
  // The second argument is a percentage as it stands: 10 turns 50 into 55 and 100 into 110. This
  // differs from player1Numbers, where 20 boost points make 10 %. The bias is a direction and not
  // a strength, so it must come through unscaled.
  const Attributes b = boosted({50, 20, 10, 0, 100, 0.3f}, 10);
  EXPECT_FLOAT_EQ(b.power, 55);
  EXPECT_FLOAT_EQ(b.speed, 110);
  EXPECT_FLOAT_EQ(b.bias, 0.3f);
  // A fighter whose attributes were never written fights with the range's floor, not with none.
  const Attributes f = withFloor(b);
  // The floor only lifts what lies below it. Stamina was 0, stayed 0 after the boost and becomes
  // 5; defence was 10, became 11 and is left alone.
  EXPECT_FLOAT_EQ(f.stamina, 5);
  EXPECT_FLOAT_EQ(f.defense, 11);
}

TEST(FightSetup, StanceOfTheStyleFlagsLastSetWins) {
  struct Row {
    // The order of the flags matters, because stanceOf lets a later one override an earlier one.
    // The last row sets the first two together and expects the second one's 1 and 0.5.
    bool s, b, k, m;
    float stance, idle;
  };
  for (const Row& r :
       {Row{true, false, false, false, 0, 0.3f}, Row{false, true, false, false, 1, 0.5f},
        Row{false, false, true, false, 0, 0}, Row{false, false, false, true, 0, 1},
        Row{true, true, false, false, 1, 0.5f}}) {
    const Stance st = stanceOf(r.s, r.b, r.k, r.m);
    EXPECT_FLOAT_EQ(st.stance, r.stance);
    EXPECT_FLOAT_EQ(st.idle, r.idle);
  }
  // No flag keeps what was there.
  EXPECT_FLOAT_EQ(stanceOf(false, false, false, false, {1, 0.5f}).idle, 0.5f);
}

TEST(FightSetup, ArenaByMode) {
  using K = ArenaKind;
  struct Row {
    fight::Mode mode;
    // Which of the two numbers counts depends on the mode. Career rows with arena 0 and 2 give
    // different kinds at the same stage, while the tournament rows keep arena 0 and move from
    // small to medium to big with stages -1, 1 and 5. The last row expects Keep for a fight
    // without a mode.
    int arena, stage;
    K kind;
  };
  for (const Row& r :
       {Row{fight::Mode::Career, 0, 0, K::Gym}, Row{fight::Mode::Career, 2, 0, K::Medium},
        Row{fight::Mode::QuickFight, 1, 0, K::Big}, Row{fight::Mode::League, 0, 0, K::Big},
        Row{fight::Mode::Tournament, 0, -1, K::Small},
        Row{fight::Mode::Tournament, 0, 1, K::Medium}, Row{fight::Mode::Tournament, 0, 5, K::Big},
        Row{fight::Mode::StandUpChallenge, 3, 0, K::Challenge},
        Row{fight::Mode::None, 3, 0, K::Keep}})
    EXPECT_EQ(arenaFor(static_cast<int>(r.mode), r.arena, r.stage), r.kind);
}

// The seconds are rounded to the nearest whole, and a result of 60 has to carry into the minutes:
// 2 minutes and 59.7 seconds read 3:00 and not 2:60.
TEST(FightRounds, ClockTextNeverShowsSixtySeconds) {
  // A frame can overshoot the full minute by a little. The slightly negative remainder must round
  // to zero and print neither a minus sign nor 2:59.
  EXPECT_EQ(clockText(3, -0.03), "3:00");
  EXPECT_EQ(clockText(2, 59.7), "3:00");
  EXPECT_EQ(clockText(2, 59.2), "2:59");
  EXPECT_EQ(clockText(2, 9.6), "2:10");
  // Seconds below ten are padded to two digits.
  EXPECT_EQ(clockText(0, 9.4), "0:09");
  EXPECT_EQ(clockText(0, 0.3), "0:00");
}

// The winner on hits starts from 10 and the loser from 9, and each then loses a point for every
// knock-down suffered. A fighter can therefore win on hits and still score less: in the second
// case player 2 gets 10 - 2 = 8 against 9.
TEST(FightRounds, ScoresTenNineLessKnockDowns) {
  const RoundScore tie = roundScore(true, 0, 0);
  EXPECT_EQ(tie.player1, 10);
  EXPECT_EQ(tie.player2, 9);
  const RoundScore hurt = roundScore(false, 0, 2);  // player 2 won on hits after two knock-downs
  EXPECT_EQ(hurt.player1, 9);
  EXPECT_EQ(hurt.player2, 8);
}

TEST(FightEndings, TitleFightsAndReplayCounters) {
  // The rules take the mode as a plain int, hence the casts in this test.
  const int career = static_cast<int>(fight::Mode::Career);
  EXPECT_TRUE(isTitleFight(career, 69, 0, 0));
  // 97 and 98 are neighbours on either side of the upper edge, so an off-by-one in the range shows
  // here.
  EXPECT_TRUE(isTitleFight(career, 97, 0, 0));
  EXPECT_FALSE(isTitleFight(career, 98, 0, 0));
  EXPECT_FALSE(isTitleFight(career, 146, 0, 0));
  // Each mode looks at its own argument: the career at the first after the mode, the tournament at
  // the second, the play-offs at the third. The quick fight gets title values in all three and
  // still must say no.
  EXPECT_TRUE(isTitleFight(static_cast<int>(fight::Mode::Tournament), 0, 2, 0));
  EXPECT_TRUE(isTitleFight(static_cast<int>(fight::Mode::PlayOffs), 0, 0, 3));
  EXPECT_FALSE(isTitleFight(static_cast<int>(fight::Mode::QuickFight), 69, 2, 3));
  EXPECT_STREQ(replayCounterOperation(36), "SuperMidKickCounter");
  EXPECT_STREQ(replayCounterOperation(40), "SuperJumpStitchCounter");
  // An operation number without a counter gives a null pointer and not an empty string, so a
  // caller has to test the result before using it as text.
  EXPECT_EQ(replayCounterOperation(12), nullptr);
}

// A complete, valid tuning file. The refusal test cuts and swaps pieces of this exact text, so a
// change of spacing or of key order here must be matched in its rows. The two damage lists put the
// unit before the value, which also shows that the order inside an entry is free.
const char* kTuning = R"({
  "baseLife": {"value": 6500, "unit": "life points"},
  "baseEnergy": {"value": 100, "unit": "energy points"},
  "regenInterval": {"value": 1, "unit": "s"},
  "punchDamage": {"unit": "life points", "value": [1,2,3,4,5,6,7,8,9,10,11,12]},
  "kickDamage": {"unit": "life points", "value": [1,2,3,4,5,6,7,8,9,10]},
  "comboBarInterval": {"value": 5, "unit": "hits"},
  "superPunchInterval": {"value": 10, "unit": "hits"},
  "blockOffChance": {"value": 20, "unit": "percent per second"},
  "rageInterval": {"value": 10, "unit": "s"},
  "rageChance": {"value": 10, "unit": "percent"},
  "rageDamage": {"value": 1.5, "unit": "factor"},
  "fightDistance": {"value": 1.375, "unit": "m"},
  "stepSpeed": {"value": 1, "unit": "m/s"},
  "circlingSpeed": {"value": 30, "unit": "degrees per second"},
  "roundOneClockSpeed": {"value": 2.1, "unit": "clock seconds per second"},
  "getUpTaps": {"value": 20, "unit": "taps"},
  "getUpDecayStep": {"value": 0.25, "unit": "s"},
  "getUpHardness": {"value": 1, "unit": "factor"},
  "cameraDistance": {"value": 3.1, "unit": "m"}
})";

TEST(FightTuning, ReadsEveryValue) {
  const auto t = fight::parseFightTuning(kTuning, "t.json");
  EXPECT_FLOAT_EQ(t.baseLife, 6500);
  // The last of twelve punches and the first of ten kicks are read, so a list that is shifted or
  // cut short would show.
  EXPECT_FLOAT_EQ(t.punchDamage[11], 12);
  EXPECT_FLOAT_EQ(t.kickDamage[0], 1);
  EXPECT_EQ(t.superPunchInterval, 10);
}

TEST(FightTuning, RefusalsNameTheFileAndTheField) {
  struct Row {
    std::string from, to, field;
  };
  // Each row breaks one thing: a wrong unit, a short list, a negative entry, a fraction where
  // whole hits are needed, a missing entry and text in place of a number. Only the first match is
  // replaced, so the first row hits regenInterval although other entries are also in seconds. List
  // entries are named from zero, so the tenth kick is value[9].
  const Row rows[] = {
      {R"("unit": "s"},)", R"("unit": "ms"},)", "regenInterval.unit"},
      {"[1,2,3,4,5,6,7,8,9,10,11,12]", "[1,2,3]", "punchDamage.value"},
      {"[1,2,3,4,5,6,7,8,9,10]", "[1,2,3,4,5,6,7,8,9,-1]", "kickDamage.value[9]"},
      {R"({"value": 5, "unit": "hits"})", R"({"value": 5.5, "unit": "hits"})",
       "comboBarInterval.value"},
      {R"("baseLife": {"value": 6500, "unit": "life points"},)", "", "baseLife"},
      {"6500", "\"lots\"", "baseLife.value"},
  };
  for (const Row& r : rows) {
    // Every row starts from a fresh copy, so that the damage of one does not reach the next.
    std::string json = kTuning;
    // If the text to replace is no longer in kTuning, find returns npos and replace throws
    // std::out_of_range, so an outdated row fails the test and does not pass unnoticed.
    json.replace(json.find(r.from), r.from.size(), r.to);
    try {
      fight::parseFightTuning(json, "t.json");
      // Reached only when the parser threw nothing; without this line an accepted bad file would
      // pass.
      ADD_FAILURE() << "accepted a file without " << r.field;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file(), "t.json");
      EXPECT_EQ(e.field(), r.field) << e.what();
    }
  }
  // Text that is not JSON must come out as the same exception type, so that callers need one
  // handler only.
  EXPECT_THROW(fight::parseFightTuning("{ not json", "t.json"), eng::DataError);
}

}  // namespace
