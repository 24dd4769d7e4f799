// The results boards: what each mode books after a win or a loss, the career's stage, games,
// skill points and title (the title only for the title fight itself), the experience and shown
// totals, the challenge and prize gold, and the board that the closing camera opens.
#include <gtest/gtest.h>

#include <map>

#include "career/career_rules.h"
#include "career/progress_keys.h"
#include "career/results_board.h"
#include "fight/keys.h"
#include "fighter/roster_keys.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace career;

namespace {

using Keys = std::map<std::string, int>;

struct Case {
  const char* what;
  int mode;
  bool lost;
  Keys before, after;  // integer keys; `after` lists only what must hold
  float base;          // -1: no base
};

void run(const Case& c) {
  SCOPED_TRACE(c.what);
  auto s = eng::SavedKeys::inMemory();
  for (auto& [k, v] : c.before) s->setInt(k, v);
  BoardOpening o = bookFight(*s, c.mode, c.lost, {"Mine", "Theirs"}, false);
  for (auto& [k, v] : c.after) EXPECT_EQ(s->getInt(k), v) << k;
  EXPECT_EQ(o.hasBase, c.base >= 0);
  if (c.base >= 0) {
    EXPECT_FLOAT_EQ(o.base, c.base);
  }
}

}  // namespace

TEST(ResultsBoard, BooksEachModeAfterAWinOrALoss) {
  const Case cases[] = {
      {"quick win", 1, false, {}, {}, 100},
      {"quick loss", 1, true, {}, {}, 50},
      {"tournament win",
       2,
       false,
       {{"TournamentStage", 1}},
       {{"TournamentStage", 2}, {"WinTournament", 1}},
       250},
      {"tournament loss still advances",
       2,
       true,
       {{"TournamentStage", 1}, {"WinTournament", 1}},
       {{"TournamentStage", 2}, {"WinTournament", 0}},
       125},
      {"play-off win", 16, false, {}, {{"WinPlayOFFS", 1}}, 250},
      {"play-off loss", 16, true, {{"WinPlayOFFS", 1}}, {{"WinPlayOFFS", 0}}, 125},
      {"league loss keeps the base", 15, true, {}, {{"LeagueTheirsWins", 1}}, -1},
      {"no mode", 0, false, {{"Training", 3}}, {{"Training", 3}}, -1},
      {"challenge has its own board", 50, false, {}, {{"CareerGames", 0}}, -1},
  };
  for (const Case& c : cases) run(c);
}

TEST(ResultsBoard, CareerProgressByStageFight) {
  const Case cases[] = {
      {"stage fight won",
       10,
       false,
       {{"CareerStage", 20}, {"CareerStageFighter", 20}},
       {{"CareerStage", 21}, {"WinCareer", 1}, {"Training", 10}, {"CareerGames", 1}},
       500},
      {"stage fight lost",
       10,
       true,
       {{"CareerStage", 20}, {"CareerStageFighter", 20}},
       {{"CareerStage", 20}, {"WinCareer", 1}, {"Training", 10}, {"CareerGames", 0}},
       50},
      {"older stage won",
       10,
       false,
       {{"CareerStage", 20}, {"CareerStageFighter", 5}},
       {{"CareerStage", 20}, {"WinCareer", 0}, {"Training", 2}, {"CareerGames", 1}},
       500},
      {"the end stays 140",
       10,
       false,
       {{"CareerStage", 140}, {"CareerStageFighter", 140}, {"Training", 5}},
       {{"CareerStage", 140}, {"Training", 15}},
       500},
      {"tenth win gives a skill point",
       10,
       false,
       {{"CareerGames", 9}},
       {{"CareerGames", 10}, {"SkillPoints", 1}},
       500},
      {"hundredth win",
       10,
       false,
       {{"CareerGames", 99}, {"SkillPoints", 3}},
       {{"CareerGames", 100}, {"SkillPoints", 10}},
       500},
      {"past a hundred nothing counts",
       10,
       false,
       {{"CareerGames", 100}, {"SkillPoints", 4}},
       {{"CareerGames", 100}, {"SkillPoints", 4}},
       500},
      {"eleventh win, no new points",
       10,
       false,
       {{"CareerGames", 10}, {"SkillPoints", 1}},
       {{"CareerGames", 11}, {"SkillPoints", 1}},
       500},
  };
  for (const Case& c : cases) run(c);
}

// The title belongs to the title fight: a win at stage 69 over a lower stage's fighter is an
// ordinary win.
TEST(ResultsBoard, TheTitleCountsOnlyForTheTitleFight) {
  const Case cases[] = {
      {"title won on the board",
       10,
       false,
       {{"CareerStage", 69}, {"CareerStageFighter", 69}},
       {{"Champion", 1}, {"CareerStage", 70}, {"Training", 10}},
       500},
      {"old fighter at stage 69",
       10,
       false,
       {{"CareerStage", 69}, {"CareerStageFighter", 40}},
       {{"Champion", 0}, {"CareerStage", 69}, {"Training", 2}},
       500},
      {"title fight lost",
       10,
       true,
       {{"CareerStage", 69}, {"CareerStageFighter", 69}},
       {{"Champion", 0}, {"CareerStage", 69}},
       50},
  };
  for (const Case& c : cases) run(c);

  // Won on points the results board runs before the career-ending board: the ending board
  // still follows, and leaves the stage at 70.
  auto s = eng::SavedKeys::inMemory();
  s->set(keys::CareerStage, 69);
  s->set(keys::CareerStageFighter, 69);
  bookFight(*s, 10, false, {}, false);
  EXPECT_TRUE(endsOnCareerBoard(10, s->get(keys::CareerStage), 69));
  EXPECT_EQ(stageAfterTitle(s->get(keys::CareerStage)), 70);
}

TEST(ResultsBoard, LeagueBooksKnockOutsUnlessDecidedOnPoints) {
  struct Case {
    bool lost, byPoints;
    Keys after;
  } cases[] = {
      {false,
       false,
       {{"LeagueMineWins", 1},
        {"LeagueMineKOs", 1},
        {"LeagueMinePoints", 3},
        {"LeagueTheirsLooses", 1}}},
      {false,
       true,
       {{"LeagueMineWins", 1},
        {"LeagueMineKOs", 0},
        {"LeagueMinePoints", 2},
        {"LeagueTheirsLooses", 1}}},
      {true,
       false,
       {{"LeagueTheirsWins", 1},
        {"LeagueTheirsKOs", 1},
        {"LeagueTheirsPoints", 3},
        {"LeagueMineLooses", 1},
        {"LeagueMineWins", 0}}},
  };
  for (const Case& c : cases) {
    auto s = eng::SavedKeys::inMemory();
    BoardOpening o = bookFight(*s, 15, c.lost, {"Mine", "Theirs"}, c.byPoints);
    for (auto& [k, v] : c.after) EXPECT_EQ(s->getInt(k), v) << k;
    EXPECT_EQ(o.hasBase, !c.lost);
  }
}

TEST(ResultsBoard, ExperienceAndShownTotalWeighDifferently) {
  FightTally me{10, 20, 4, 8, 0}, them{3, 9, 1, 2, 6};
  // Credited: 2 x hits + life x 500 (quick fight, career) or x 250.
  EXPECT_FLOAT_EQ(creditedExperience(1, me, 0.5f), 28 + 250);
  EXPECT_FLOAT_EQ(creditedExperience(10, me, 0.5f), 28 + 250);
  EXPECT_FLOAT_EQ(creditedExperience(2, me, 0.5f), 28 + 125);
  // Shown: hits + the opponent's blocked attacks (x2 in a quick fight) + life x 50 or x 250.
  EXPECT_FLOAT_EQ(shownTotal(1, me, them, 0.5f), 28 + 12 + 25);
  EXPECT_FLOAT_EQ(shownTotal(10, me, them, 0.5f), 28 + 6 + 125);
  EXPECT_EQ(accuracyText(10, 20), "50 %");
  EXPECT_EQ(accuracyText(2, 3), "67 %");
  EXPECT_EQ(accuracyText(0, 0), "0 %");
}

TEST(ResultsBoard, ChallengeAndPrizeGold) {
  struct Case {
    int row;
    bool hard;
    int gold;
  } cases[] = {{0, false, 0},  {1, false, 0}, {2, false, 5},    {6, false, 100}, {11, false, 1000},
               {12, false, 0}, {2, true, 50}, {10, true, 5000}, {11, true, 5000}};
  for (const Case& c : cases) EXPECT_EQ(challengeGold(c.row, c.hard), c.gold) << c.row;
  EXPECT_EQ(tournamentGold(0), 20);
  EXPECT_EQ(tournamentGold(3), 200);
  EXPECT_EQ(tournamentGold(4), 0);
}

// A board in a world: the closing camera opens the board of the mode; the regular board books
// and reveals its rows; a landed-punch count of 0 leaves the scene's text, kicks show "0".
TEST(ResultsBoard, ClosingCameraOpensTheBoardAndTheRevealFillsIt) {
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  auto& regular = w.create("WinBoard");
  auto& board = regular.add<WinBoard>();
  auto& punches = regular.add<eng::TextWidget>();
  punches.text = "-";
  board.TotalPunchesPlayer1 = &punches;
  auto& kicksObj = w.create("Kicks", &regular);
  auto& kicks = kicksObj.add<eng::TextWidget>();
  board.TotalKicksPlayer1 = &kicks;
  auto& totalObj = w.create("Total", &regular);
  auto& total = totalObj.add<eng::TextWidget>();
  board.TotalPointsText = &total;
  regular.setActive(false);
  auto& challenge = w.create("WinBoardChallange");
  challenge.add<WinBoardChallange>();
  challenge.setActive(false);
  auto& cam = w.create("CloseCam").add<DisableAnimator>();
  cam.WinBoard = &regular;
  cam.WinBoardChallange = &challenge;

  w.store().set(keys::LastScene, 50);
  cam.call("ShowWinBoard");
  EXPECT_TRUE(challenge.activeSelf());
  EXPECT_FALSE(regular.activeSelf());
  challenge.setActive(false);

  w.store().set(keys::LastScene, 1);
  cam.call("ShowWinBoard");
  EXPECT_TRUE(regular.activeSelf());
  for (int i = 0; i < 4 * 60; ++i) w.step();
  EXPECT_FLOAT_EQ(w.store().get(keys::PlayerPoints), 100);  // won, no hits, no life read
  EXPECT_EQ(punches.text, "-");
  EXPECT_EQ(kicks.text, "0");
  EXPECT_EQ(total.text, "100");
}

// The tournament's and the play-offs' boards pay after their wait and show the amount.
TEST(ResultsBoard, PrizeBoardsPayOnceAfterTheirWait) {
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  w.store().set(keys::Gold, 5);
  auto& textObj = w.create("Amount");
  auto& text = textObj.add<eng::TextWidget>();
  textObj.setActive(false);
  auto& t = w.create("TournamentBoard").add<WinTournament>();
  t.TournamentChooseInt = 2;
  t.TotalPointsText = &textObj;
  auto& p = w.create("PlayOffBoard").add<WinPlayOffs>();
  p.PlayoffsGold = 500;
  w.step();
  EXPECT_EQ(w.store().get(keys::Gold), 5);  // nothing before two seconds
  for (int i = 0; i < 3 * 60; ++i) w.step();
  EXPECT_EQ(w.store().get(keys::Gold), 605);
  EXPECT_EQ(text.text, "100");
  EXPECT_TRUE(textObj.activeSelf());
}
