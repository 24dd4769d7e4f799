// The league's and the knock-out brackets' rules: the day rotation, the simulated fight, the
// table order, the payout, the chooser, the bracket rounds and the tournament draw.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/bracket_rules.h"
#include "career/league_rules.h"
#include "platform/core/random.h"

using namespace career;

TEST(LeagueRotation, OpeningDaysPairTheFightersAsScheduled) {
  // Day 0: the user meets position 14; day 1: position 0.
  EXPECT_EQ(league::opponentOf(0), 14);
  EXPECT_EQ(league::opponentOf(1), 0);
  std::array<std::pair<int, int>, 7> day0{
      {{13, 0}, {12, 1}, {11, 2}, {10, 3}, {9, 4}, {8, 5}, {7, 6}}};
  std::array<std::pair<int, int>, 7> day1{
      {{14, 1}, {13, 2}, {12, 3}, {11, 4}, {10, 5}, {9, 6}, {8, 7}}};
  EXPECT_EQ(league::simulatedPairs(0), day0);
  EXPECT_EQ(league::simulatedPairs(1), day1);
}

TEST(LeagueRotation, FifteenDaysMeetEveryPairOnceAndDamagedDaysStayInTheList) {
  std::map<std::pair<int, int>, int> met;
  for (int d = 0; d < league::kGameDays; ++d) {
    std::set<int> today;
    auto note = [&](int a, int b) {
      met[{std::min(a, b), std::max(a, b)}]++;
      EXPECT_TRUE(today.insert(a).second && today.insert(b).second) << "day " << d;
    };
    note(league::kUserPosition, league::opponentOf(d));
    for (auto [a, b] : league::simulatedPairs(d)) note(a, b);
  }
  EXPECT_EQ(met.size(), 16u * 15u / 2u);
  for (auto& [pair, n] : met) EXPECT_EQ(n, 1) << pair.first << "-" << pair.second;
  for (int day : {-40, -1, 15, 16, 1000})
    for (int p : league::rotation(day)) EXPECT_TRUE(p >= 0 && p < 15) << day;
}

TEST(LeagueSimulation, EqualStrengthGoesToTheSecondAndTheGapDecidesKnockOuts) {
  eng::Random rng(7);
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(league::simulateFight(0, 0, rng).firstWins);
  // 27 points ahead always knocks out, 11.5 never does, whatever k (1..200) comes up.
  EXPECT_TRUE(league::knockOutWin(127, 100, 1));
  EXPECT_FALSE(league::knockOutWin(111.5f, 100, 200));
  // A fighter far ahead wins every time, by knock-out.
  for (int i = 0; i < 50; ++i) {
    auto f = league::simulateFight(100, 400, rng);
    EXPECT_FALSE(f.firstWins);
    EXPECT_TRUE(f.knockOut);
  }
}

TEST(LeagueTable, PointsOrderTheRowsAndTiesFavourTheLaterPosition) {
  std::array<int, 16> points{};
  auto start = league::tableOrder(points);
  EXPECT_EQ(start[0], 15);  // the user on top of an untouched table
  for (int r = 1; r < 16; ++r) EXPECT_EQ(start[size_t(r)], 15 - r);

  points = {};
  points[3] = 9;
  points[7] = 9;
  points[15] = 4;
  points[0] = 6;
  auto order = league::tableOrder(points);
  EXPECT_EQ(order[0], 7);
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 0);
  EXPECT_EQ(league::placeOf(order, 15), 4);
}

TEST(LeaguePayout, TopEightPaysByPlaceAndEveryoneElseTwenty) {
  const int gold[] = {20, 1000, 800, 600, 500, 400, 300, 200, 100, 20, 20};
  for (int place = 0; place <= 10; ++place) EXPECT_EQ(league::payout(place), gold[place]);
}

TEST(LeagueChooser, WrapsAndNeverLandsOnAMissingStoreFighter) {
  // Three owned: 0..2 store fighters, 3 the created fighter when allowed.
  EXPECT_EQ(league::chooserStep(3, +1, 3, true), 0);
  EXPECT_EQ(league::chooserStep(0, -1, 3, true), 3);
  EXPECT_EQ(league::chooserStep(2, +1, 3, false), 0);
  EXPECT_EQ(league::chooserStep(0, -1, 3, false), 2);
  EXPECT_EQ(league::chooserStep(40, +1, 3, true), 0);  // a damaged position comes back in range
  // None owned: only the created fighter, whatever the position or the rule.
  for (int p : {-3, 0, 5}) EXPECT_EQ(league::chooserStep(p, +1, 0, false), 0);
}

namespace {
std::array<float, 8> strengths(std::initializer_list<float> s) {
  std::array<float, 8> a{};
  std::copy(s.begin(), s.end(), a.begin());
  return a;
}
}  // namespace

TEST(Bracket, PairingsWithoutTheUserGoByStrengthTiesToTheSecond) {
  auto s = strengths({300, 300, 200, 100, 100, 250, 50, 60});
  auto r = bracket::resolve(s, 0, 3, true);  // a finished bracket, the user won everything
  EXPECT_EQ(r.semi, (std::array<int, 4>{0, 2, 5, 7}));
  EXPECT_EQ(r.final, (std::array<int, 2>{0, 5}));
  EXPECT_EQ(r.champion, 0);
  EXPECT_EQ(r.opponent, -1);
}

TEST(Bracket, TheUserShowsExactlyAsFarAsHeGot) {
  // The user (slot 1) is the strongest in quarter- and semi-final losses and the weakest in his
  // wins, so strength alone would show him wrongly every time.
  auto strong = strengths({100, 900, 120, 110, 130, 140, 150, 160});
  auto weak = strengths({800, 10, 120, 110, 130, 140, 150, 160});
  struct Case {
    const char* what;
    std::array<float, 8> s;
    int fought;
    bool won;
    std::array<int, 4> semi;
    std::array<int, 2> final;
    int champion, opponent;
  } cases[] = {
      {"before the first fight", weak, 0, true, {-1, -1, -1, -1}, {-1, -1}, -1, 0},
      {"quarter-final won", weak, 1, true, {1, 2, 5, 7}, {-1, -1}, -1, 2},
      {"quarter-final lost", strong, 1, false, {0, 2, 5, 7}, {2, 7}, 7, -1},
      {"semi-final won", weak, 2, true, {1, 2, 5, 7}, {1, 7}, -1, 7},
      {"semi-final lost", strong, 2, false, {1, 2, 5, 7}, {2, 7}, 7, -1},
      {"final won", weak, 3, true, {1, 2, 5, 7}, {1, 7}, 1, -1},
      {"final lost", strong, 3, false, {1, 2, 5, 7}, {1, 7}, 7, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = bracket::resolve(c.s, 1, c.fought, c.won);
    EXPECT_EQ(r.semi, c.semi);
    EXPECT_EQ(r.final, c.final);
    EXPECT_EQ(r.champion, c.champion);
    EXPECT_EQ(r.opponent, c.opponent);
  }
}

TEST(Bracket, PlayOffSeedingPairsOneWithEightAndTwoWithSeven) {
  for (int place = 1; place <= 8; ++place)
    EXPECT_EQ(bracket::kPlaceOfSlot[size_t(bracket::kSlotOfPlace[size_t(place - 1)])], place);
  EXPECT_EQ(bracket::kSlotOfPlace[7], 1);  // eighth meets the league winner in slot 0
  EXPECT_EQ(bracket::kSlotOfPlace[6], 7);  // seventh meets the second in slot 6
  EXPECT_EQ(bracket::kSlotOfPlace[1], 6);
}

TEST(TournamentDraw, NeverTakesTheLastEntryOrTheUsersOwnFighter) {
  eng::Random rng(3);
  for (int run = 0; run < 30; ++run) {
    auto d = bracket::drawOpponents(8, -1, rng);
    ASSERT_TRUE(d);
    std::set<int> got(d->begin(), d->end());
    EXPECT_EQ(got, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    auto e = bracket::drawOpponents(9, 4, rng);
    ASSERT_TRUE(e);
    std::set<int> without(e->begin(), e->end());
    EXPECT_EQ(without, (std::set<int>{0, 1, 2, 3, 5, 6, 7}));
  }
  // A pool that cannot supply seven is refused at once instead of drawing for ever.
  EXPECT_FALSE(bracket::drawOpponents(7, -1, rng));
  EXPECT_FALSE(bracket::drawOpponents(8, 2, rng));
  EXPECT_FALSE(bracket::drawOpponents(0, -1, rng));
}

TEST(TournamentDraw, ADamagedSavedDrawIsRepairedInsideThePool) {
  // Out of range, repeated and the user's own fighter are replaced; the rest stay.
  auto r = bracket::repairDraw({0, 99, 3, 3, -2, 5, 6}, 10, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (std::array<int, 7>{0, 2, 3, 4, 7, 5, 6}));
  std::array<int, 7> fine{6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(*bracket::repairDraw(fine, 9, -1), fine);
  EXPECT_FALSE(bracket::repairDraw(fine, 7, -1));
}
