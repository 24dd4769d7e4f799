// Closing the game in the middle of a competition and starting it again on the same save goes
// on from a sound state: each case plays part of a competition in the real game, drops the
// world where a player could quit (between fights, mid-fight, mid-celebration) and opens a new
// one on the same save folder.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <sstream>

#include "driver.h"
#include "fight_bot.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"
#include "store_temp_folder.h"

namespace {

class Restarts : public ::testing::Test {
 protected:
  TempFolder folder;
  std::ostringstream out;
  std::unique_ptr<playtest::Driver> driver;

  void SetUp() override {
    playtest::Driver::setBotFactory([](const std::string& l) { return playtest::makeFightBot(l); });
    start();
    run({"set int FirstTime 1", "set int Skins 3", "set text Cloth MT63", "set text PlayerName Kai",
         "set text PlayerSurName Brenner", "set text CountryName CHILE", "set int Champion 1"});
    for (const char* a : {"Health", "Power", "Defense", "Stamina", "Speed"})
      run({std::string("set float Player") + a + " 150"});
    start();  // a returning player: no first-start boards
  }
  // The game quits (its world goes) and starts again on the same save, up to the main menu.
  void start() {
    driver.reset();
    playtest::DriverOptions o;
    o.save = folder.path;
    driver = std::make_unique<playtest::Driver>(game::setup(), o, out);
    run({"until scene MainMenu 5"});
  }
  // A line that fails ends the test with its reason.
  void run(std::initializer_list<std::string> lines) {
    for (const auto& line : lines)
      if (auto failure = driver->run(line)) throw std::runtime_error(line + ": " + *failure);
  }
  eng::SavedKeys& keys() { return driver->world().store(); }
  int key(const std::string& k) { return keys().getInt(k); }
  // One fight from its versus screen to the return through the results board.
  void fightFromVersus(const char* bot = "skilled") {
    run({"press FightButton", "until scene Fight 10", std::string("bot ") + bot,
         "until shown WinBoardContinue 720", "bot off", "press WinBoardContinue"});
  }
  // Every league result has a winner and a loser, and nobody has more results than the days
  // simulated (the day after the user's last fight is simulated when the table opens).
  void expectLeagueBalanced() {
    int wins = 0, losses = 0;
    for (auto& [k, v] : keys().all()) {
      if (k.rfind("League", 0) != 0 || !std::holds_alternative<int>(v)) continue;
      int n = std::get<int>(v);
      if (k.ends_with("Wins")) wins += n;
      if (k.ends_with("Looses")) losses += n;
      if (k.ends_with("Wins") || k.ends_with("Looses")) {
        EXPECT_LE(n, key("GameDays") + 1) << k;
      }
    }
    EXPECT_EQ(wins, losses);
  }
};

TEST_F(Restarts, ALeagueGoesOnFromTheDayItWasLeftAndAFightLeftHalfwayIsNotBooked) {
  run({"press LeagueButton", "until scene League 5", "press StartLeague",
       "until shown LeagueTable 5", "press FightButton", "until scene LeagueSelection 5"});
  fightFromVersus();
  run({"until scene League 10", "until text 联赛轮次: 2 1"});
  const int points = key("LeagueBrennerPoints");
  EXPECT_GE(points, 2);
  start();  // between two game days
  run({"press LeagueButton", "until scene League 5", "until text 联赛轮次: 2 1"});
  EXPECT_EQ(key("LeagueBrennerPoints"), points);
  expectLeagueBalanced();
  // Quit in the middle of the second day's fight: the day is gone, nothing half-booked.
  run({"press FightButton", "until scene LeagueSelection 5", "press FightButton",
       "until scene Fight 10", "bot skilled", "wait 25", "bot off"});
  start();
  EXPECT_EQ(key("GameDays"), 2);
  run({"press LeagueButton", "until scene League 5", "until text 联赛轮次: 3 1"});
  EXPECT_EQ(key("LeagueBrennerWins") + key("LeagueBrennerLooses"), 1);
  expectLeagueBalanced();
  run({"press FightButton", "until scene LeagueSelection 5"});
  fightFromVersus();
  run({"until scene League 10", "until text 联赛轮次: 4 1"});
  expectLeagueBalanced();
}

TEST_F(Restarts, PlayOffsLeftBetweenOrInsideFightsComeBackOrEndAsALoss) {
  run({"set int LeageStarted 1", "set int LeaguePlayer 1000", "set int GameDays 15",
       "set int LeagueGameStarted 1", "set int LeagueBrennerPoints 40", "press LeagueButton",
       "until scene League 5", "until shown EndOfLeagueWin 1"});
  const int gold = key("Gold");
  start();  // the payout is not paid again
  run({"press LeagueButton", "until scene League 5", "until shown StartPlayOffs 1"});
  EXPECT_EQ(key("Gold"), gold);
  run({"press StartPlayOffs", "until scene LeagueSelection 5"});
  fightFromVersus();
  run({"until scene League 10", "until shown Bracket 1"});
  ASSERT_EQ(key("WinPlayOFFS"), 1);
  const std::string next = keys().getText("EnemySurname");
  start();  // after the won quarter-final: the same semi-final comes back
  run({"press LeagueButton", "until scene League 5", "until shown StartPlayOffs 1"});
  EXPECT_EQ(keys().getText("EnemySurname"), next);
  EXPECT_EQ(key("Arena"), 2);
  // Quit inside the semi-final: the play-offs end as lost, on their losing board.
  run({"press StartPlayOffs", "until scene LeagueSelection 5", "press FightButton",
       "until scene Fight 10", "wait 20"});
  start();
  run({"press LeagueButton", "until scene League 5", "until shown PlayOffsLoseBoard 1"});
  EXPECT_EQ(key("PlayOFFStage"), 0);
  EXPECT_EQ(key("LeagueCompleted"), 1);
}

TEST_F(Restarts, ATournamentLeftMidFightOffersTheSameFightAgain) {
  run({"press TournamentButton", "until scene Tournament 5", "press HardTournament",
       "until shown Bracket 1", "press StartTournamentFight", "until scene Fight 10", "bot skilled",
       "until shown WinBoardContinue 720", "bot off", "press WinBoardContinue",
       "until scene Tournament 10", "until shown Bracket 1"});
  ASSERT_EQ(key("TournamentStage"), 1);
  const std::string semi = keys().getText("EnemySurname");
  run({"press StartTournamentFight", "until scene Fight 10", "wait 20"});
  start();
  run({"press TournamentButton", "until scene Tournament 5", "until shown Bracket 1"});
  EXPECT_EQ(key("TournamentStage"), 1);
  EXPECT_EQ(key("TournamentChoose"), 2);
  EXPECT_EQ(keys().getText("EnemySurname"), semi);
  EXPECT_EQ(key("Arena"), 2);
  run({"press StartTournamentFight", "until scene Fight 10", "bot skilled",
       "until shown WinBoardContinue 720", "bot off", "press WinBoardContinue",
       "until scene Tournament 10", "until shown Bracket 1"});
  EXPECT_EQ(key("TournamentStage"), 2);
}

TEST_F(Restarts, AChallengeLeftMidChainStartsAfreshAndTheTitleIsPaidOnce) {
  run({"press ChallengeButton", "until scene Challange 5", "press StartChallenge",
       "until scene Fight 10", "bot skilled", "wait 40", "bot off"});
  start();
  run({"press ChallengeButton", "until scene Challange 5", "press StartChallenge",
       "until scene Fight 10", "until shown ChallangeBorder 30"});
  EXPECT_EQ(key("LastScene"), 50);
  // The title fight: left during the celebration it is fought again; left on the board it
  // stays paid once.
  start();
  run({"set int CareerStage 69", "set int CoachCareer7 1", "set int Gold 0", "open Carreer",
       "until shown NewsPaperShade 1", "wait 1", "press NewsPaperClose", "press Stage69",
       "until scene CareerSelection 5", "press FightButton", "until scene Fight 10", "bot skilled",
       "until shown TitleSet 720", "bot off", "wait 2"});
  start();
  EXPECT_EQ(key("CareerStage"), 69);
  EXPECT_EQ(key("Gold"), 0);
  run({"open Carreer", "until shown NewsPaperShade 1", "wait 1", "press NewsPaperClose",
       "press Stage69", "until scene CareerSelection 5", "press FightButton",
       "until scene Fight 10", "bot skilled", "until shown CareerEndingBoard 720", "bot off",
       "wait 1"});
  EXPECT_EQ(key("CareerStage"), 70);
  EXPECT_EQ(key("Gold"), 1000);
  start();
  EXPECT_EQ(key("CareerStage"), 70);
  EXPECT_EQ(key("Gold"), 1000);
  run({"press CareerButton", "until scene Carreer 5"});
  EXPECT_EQ(key("Champion"), 1);
}

}  // namespace
