// The hand-over of a roster fighter to the next fight: the slot keys with their types and
// order, the style flags, the keys outside the slots, the second-career scaling, and the stage
// button's lock display.
#include <gtest/gtest.h>

#include <variant>

#include "career/progress_keys.h"
#include "fighter/career_fighter.h"
#include "fighter/roster_keys.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace fighter;

namespace {

// Stands in for the store and keeps each write in order. The variant remembers whether a value
// came in as an integer, a float or a text, which lets the tests check types as well as values.
struct Recorder : KeyWriter {
  std::vector<std::pair<std::string, eng::SavedKeys::Value>> writes;
  void setInt(std::string_view k, int v) override { writes.emplace_back(k, v); }
  void setFloat(std::string_view k, float v) override { writes.emplace_back(k, v); }
  void setText(std::string_view k, const std::string& v) override { writes.emplace_back(k, v); }
  // Keys in the order they were written; a key written twice appears twice, so an extra write
  // would show in the comparison.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (auto& w : writes) n.push_back(w.first);
    return n;
  }
};

// A fighter whose fields can be told apart after a hand-over: the five attributes differ, the
// beard colour is a digit kept as text, there are two specials, and boxer is the one style flag
// set here.
FighterRecord sample() {
  FighterRecord r;
  r.StageInt = 12;
  r.ArenaInt = 2;
  r.DefinitionInt = 3;
  r.Name = "Tavi";
  r.Surname = "Korvalek";
  r.Age = "29";
  r.CountryName = "CHILE";
  r.SkinName = "Skin4";
  r.ClothName = "MT12";
  r.HairInt = 3;
  r.HairColorString = "violette";
  r.BeardInt = 1;
  r.BeardColorString = "7";
  r.SpecialAttacks = {33, 36};
  r.Health = 40;
  r.Stamina = 41;
  r.Power = 42;
  r.Speed = 43;
  r.Defense = 44;
  // 40 + 41 + 42 + 43 + 44 = 210, the total the stage button test expects to see computed again.
  r.TotalStrength = r.sumOfAttributes();
  r.BoxerBool = true;
  r.PunchesKicks = -0.35f;
  return r;
}

std::unique_ptr<eng::SavedKeys> store() { return eng::SavedKeys::inMemory(); }

}  // namespace

TEST(HandOver, OpponentSlotIsWrittenInOrderWithItsTypes) {
  FighterRecord r = sample();
  Recorder rec;
  // The last two flags choose the slots, the user's first and then the opponent's; here only the
  // opponent's is written.
  handOver(r, false, rec, false, true);
  // FightStage and Arena carry no slot prefix, since both slots share them. The special attacks
  // write their length first and then one key for each entry, so the sample's two specials give
  // indexes 0 and 1.
  const std::vector<std::string> order = {"EnemyCountryName",
                                          "EnemyName",
                                          "EnemySurname",
                                          "EnemyAge",
                                          "FightStage",
                                          "EnemyDefinition",
                                          "Arena",
                                          "EnemyCloth",
                                          "EnemySkin",
                                          "EnemyHeight",
                                          "EnemyFat",
                                          "EnemyMuscle",
                                          "EnemySlim",
                                          "EnemyHealth",
                                          "EnemyStamina",
                                          "EnemyPower",
                                          "EnemySpeed",
                                          "EnemyDefense",
                                          "EnemyTotalStrength",
                                          "EnemyHair",
                                          "EnemyHairColor",
                                          "EnemyBeard",
                                          "EnemyBeardColor",
                                          "EnemyMeshInt",
                                          "CareerStageFighter",
                                          "EnemyShortLength",
                                          "EnemySpecialAttackLength",
                                          "EnemySpecialAttack0",
                                          "EnemySpecialAttack1",
                                          "EnemyPunchesOrKicks",
                                          "EnemyStandardStyle",
                                          "EnemyBoxerStyle",
                                          "EnemyKickBoxerStyle",
                                          "EnemyMaoThaiStyle"};
  EXPECT_EQ(rec.names(), order);
  // Finds the first write of a key. std::get throws when the variant holds another type, so the
  // checks below fail on a wrong type even if the number would be equal.
  auto value = [&](const std::string& k) {
    for (auto& w : rec.writes)
      if (w.first == k) return w.second;
    // A key that was never written gives a default value instead of ending the search with no
    // result.
    return eng::SavedKeys::Value{};
  };
  // Colours are texts even when they are digits; styles and the hair index are integers.
  EXPECT_EQ(std::get<std::string>(value("EnemyHairColor")), "violette");
  EXPECT_EQ(std::get<std::string>(value("EnemyBeardColor")), "7");
  EXPECT_EQ(std::get<int>(value("EnemyHair")), 3);
  EXPECT_EQ(std::get<int>(value("EnemyDefinition")), 3);
  EXPECT_EQ(std::get<float>(value("EnemyHeight")), 1.0f);
  EXPECT_EQ(std::get<int>(value("CareerStageFighter")), 12);
  EXPECT_EQ(std::get<int>(value("EnemySpecialAttack1")), 36);

  // The user's slot: the same order with its prefix, and no CareerStageFighter.
  Recorder mine;
  handOver(r, false, mine, true, false);
  // 33 keys against the opponent's 34. The assertion stops the test here on a wrong count, before
  // the names are read by index.
  ASSERT_EQ(mine.writes.size(), order.size() - 1);
  EXPECT_EQ(mine.names()[0], "Player1CountryName");
  // The fifth key is the same one the opponent's slot writes, so two hand-overs in a row overwrite
  // each other's stage.
  EXPECT_EQ(mine.names()[4], "FightStage");
  for (const std::string& k : mine.names()) EXPECT_NE(k, "CareerStageFighter");

  // Both at once: the opponent first.
  Recorder both;
  // With both flags set one call writes both slots through the same writer, one whole slot after
  // the other.
  handOver(r, false, both, true, true);
  EXPECT_EQ(both.names().front(), "EnemyCountryName");
  EXPECT_EQ(both.names().back(), "Player1MaoThaiStyle");
}

TEST(HandOver, StyleFlagsLastSetWinsAndNoneKeepsThePrevious) {
  struct Case {
    bool standard, boxer, kick;
    // The hand-over writes 0 or 1, so 9 can only be the value stored beforehand and proves that a
    // key was not touched.
    int expect[4];  // standard, boxer, kickboxer, muay thai
  } cases[] = {
      {false, true, false, {0, 1, 0, 0}},
      {true, false, true, {0, 0, 1, 0}},
      {true, true, true, {0, 0, 1, 0}},
      {false, false, false, {9, 9, 9, 9}},  // untouched
  };
  // The flags count in the order standard, boxer, kickboxer, and a later one replaces an earlier
  // one. Standard with kickboxer therefore ends as 0, 0, 1, 0: one style is on and the others are
  // cleared.
  for (const Case& c : cases) {
    auto s = store();
    for (auto k :
         {"EnemyStandardStyle", "EnemyBoxerStyle", "EnemyKickBoxerStyle", "EnemyMaoThaiStyle"})
      s->setInt(k, 9);
    FighterRecord r = sample();
    r.StandardBool = c.standard;
    // The sample is a boxer, so this flag has to be set from the case even when it is false;
    // otherwise the last case would write a style.
    r.BoxerBool = c.boxer;
    r.KickBoxerBool = c.kick;
    handOver(r, *s, false, true);
    EXPECT_EQ(s->get(keys::Enemy.StandardStyle()), c.expect[0]);
    EXPECT_EQ(s->get(keys::Enemy.BoxerStyle()), c.expect[1]);
    EXPECT_EQ(s->get(keys::Enemy.KickBoxerStyle()), c.expect[2]);
    EXPECT_EQ(s->get(keys::Enemy.MaoThaiStyle()), c.expect[3]);
  }
}

TEST(HandOver, TheLastHandOverDecidesStageAndArenaButNotTheCareerFight) {
  auto s = store();
  FighterRecord opponent = sample(), mine = sample();
  // Stage and arena differ from the opponent's 12 and 2, so the checks can tell which hand-over
  // wrote last.
  mine.StageInt = 30;
  mine.ArenaInt = 1;
  mine.SpecialAttacks.clear();
  // The order matters: the user's fighter comes second and replaces the shared stage and arena.
  // CareerStageFighter is written for the opponent's slot alone, so it keeps 12.
  handOver(opponent, *s, false, true);
  handOver(mine, *s, true, false);
  EXPECT_EQ(s->get(keys::FightStage), 30);
  EXPECT_EQ(s->get(keys::Arena), 1);
  EXPECT_EQ(s->get(keys::CareerStageFighter), 12);
  // An empty special list writes its length 0 and no index keys; earlier keys stay.
  EXPECT_EQ(s->get(keys::Player1.SpecialAttackLength()), 0);
  EXPECT_FALSE(s->hasKey("Player1SpecialAttack0"));
  // The two slots hold their own lengths, so the user's empty list leaves the opponent's two
  // specials in place.
  EXPECT_EQ(s->get(keys::Enemy.SpecialAttackLength()), 2);
}

TEST(HandOver, SecondCareerScalesToTheStageTargetAndCapsDefence) {
  auto s = store();
  // Scaling needs this key in the store and CareerBool on the record; either one alone leaves the
  // attributes as they are.
  s->set(keys::SecondCareer, 1);
  FighterRecord even = sample();
  even.CareerBool = true;
  even.StageInt = 10;
  // The five attributes sum to 250 and the target for stage 10 is 375, so each is multiplied by
  // 375 / 250 = 1.5 and 50 becomes 75.
  even.Health = even.Stamina = even.Power = even.Speed = even.Defense = 50;
  even.TotalStrength = 250;
  handOver(even, *s, false, true);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Health()), 75);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Defense()), 75);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.TotalStrength()), 250);  // not recomputed
  // The hand-over writes the target back into the record, and the scaled attributes too, so the
  // record passed in is changed by the call.
  EXPECT_FLOAT_EQ(even.SecondCareerTotalStrength, 375);

  FighterRecord tank = even;
  // The sum is now 4 x 25 + 200 = 300, which gives a factor of 375 / 300 = 1.25. Power becomes
  // 31.25, while defence would reach 250 and is cut to 115. The factor comes from the attributes,
  // not from TotalStrength, which still says 250 in this copy.
  tank.Health = tank.Stamina = tank.Power = tank.Speed = 25;
  tank.Defense = 200;
  handOver(tank, *s, false, true);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Power()), 31.25f);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Defense()), 115);

  // Off without the record's flag or without the key; a second hand-over scales again.
  FighterRecord plain = even;
  // The copy carries the health already scaled to 75, so it is put back to 50 to show that nothing
  // is multiplied without the flag.
  plain.CareerBool = false;
  plain.Health = 50;
  handOver(plain, *s, false, true);
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Health()), 50);
  // The attributes now sum to 375, so the factor is 1 and repeating the hand-over does not let
  // them grow.
  handOver(even, *s, false, true);  // already 75 each: the target is met again
  EXPECT_FLOAT_EQ(s->get(keys::Enemy.Health()), 75);
}

TEST(HandOver, StageButtonOpensAtItsStageAndIsDimmedBelow) {
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  // Stage 11 is the highest one open: a button for 11 can be pressed and one for 12 is locked.
  w.store().set(keys::CareerStage, 11);
  auto make = [&](int stage) -> eng::Object& {
    eng::Object& o = w.create("Stage" + std::to_string(stage));
    o.add<eng::ImageWidget>();
    o.add<eng::Button>();
    FighterRecord r = sample();
    r.StageInt = stage;
    // Cleared so that the 210 checked below can only come from the fighter adding up its
    // attributes when it starts.
    r.TotalStrength = 0;
    o.add<CareerFighter>(r);
    return o;
  };
  eng::Object& open = make(11);
  eng::Object& locked = make(12);
  // A fighter with neither an image nor a button; the step must get through it without those
  // widgets.
  eng::Object& bare = w.create("Bare");
  bare.add<CareerFighter>(sample());
  w.step();
  EXPECT_TRUE(open.get<eng::Button>()->interactable);
  EXPECT_EQ(open.get<eng::ImageWidget>()->color, glm::vec4(1));
  EXPECT_FALSE(locked.get<eng::Button>()->interactable);
  // Only the alpha drops, to 0.4; the picture keeps its colour.
  EXPECT_EQ(locked.get<eng::ImageWidget>()->color, glm::vec4(1, 1, 1, 0.4f));
  EXPECT_FLOAT_EQ(open.get<CareerFighter>()->TotalStrength, 210);  // computed at start
  // The button's handler makes the fighter the opponent.
  locked.get<CareerFighter>()->call("CareerFight");
  // The handler is called on the component itself, so it runs although the button is locked, and
  // it stores this fighter's stage, 12.
  EXPECT_EQ(w.store().get(keys::CareerStageFighter), 12);
}
