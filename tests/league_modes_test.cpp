// The league, the play-offs and the tournaments as their screens run them: a whole season to
// its payout, the closing visit below the top eight, the seeded play-offs, the give-up booking,
// and tournaments that come back from the saved keys, damaged ones included.
#include <gtest/gtest.h>

#include "career/competition_keys.h"
#include "career/league.h"
#include "career/league_booking.h"
#include "career/league_rules.h"
#include "career/playoffs.h"
#include "career/results_board.h"
#include "career/tournament.h"
#include "fighter/attribute_keys.h"
#include "fighter/look_keys.h"
#include "fighter/roster.h"
#include "fighter/roster_keys.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {

// What the lean test scenes leave behind for the checks.
struct Seen {
  // Raw pointers into the scene built last. Both builders start with seen = {}, so a value taken
  // from here before open() has to be read again after it, as the tests do.
  career::LeagueScript* league = nullptr;
  career::PlayOffs* playOffs = nullptr;
  career::Tournament* tournament = nullptr;
  Object *winBoard = nullptr, *loseBoard = nullptr, *fightButton = nullptr;
  std::array<TextWidget*, 4> semi{};
  std::array<TextWidget*, 2> final{};
  TextWidget* champion = nullptr;
} seen;

TextWidget* label(World& w, const std::string& name) { return &w.create(name).add<TextWidget>(); }

// The same widget goes to the script's view and to seen, so a check on seen reads exactly the text
// the script wrote into its bracket.
void bracketTexts(World& w, career::BracketDisplay& view) {
  for (int k = 0; k < 4; ++k) view.semi[size_t(k)].name = seen.semi[size_t(k)] = label(w, "S");
  for (int k = 0; k < 2; ++k) view.final[size_t(k)].name = seen.final[size_t(k)] = label(w, "F");
  view.champion.name = seen.champion = label(w, "C");
}

// The fifteen league fighters are placed in the order of roster->league, so a position in that
// list is also the position opponentOf(day) returns. The user's fighter is not among them; the
// league and the chooser share one YourFighter.
void buildLeague(World& w) {
  seen = {};
  auto roster = fighter::loadRoster(w.resources());
  auto& logic = w.create("Logic");
  auto& league = logic.add<career::LeagueScript>();
  auto& chooser = logic.add<career::LeaguePlayer>();
  auto& playOffs = logic.add<career::PlayOffs>();
  // The play-offs start switched off, so a check that finds them enabled proves that the league
  // handed over to them.
  playOffs.setEnabled(false);
  for (int i : roster->league)
    league.LeaguePlayers.emplace_back(&fighter::placeFighter(w, roster->at(i)));
  auto& you = w.create("YourFighter").add<fighter::CareerFighter>();
  league.YourFighter = chooser.YourFighter = &you;
  chooser.league = &league;
  league.playOffs = &playOffs;
  // Boards start hidden for the same reason: activeSelf() is true later only if a script raised
  // the board.
  auto board = [&](const char* name) {
    auto& o = w.create(name);
    o.setActive(false);
    return &o;
  };
  seen.winBoard = board("Win");
  seen.loseBoard = board("Lose");
  league.EndOfLeagueWinBorderGO = seen.winBoard;
  league.EndOfLeagueLooseBorderGO = seen.loseBoard;
  seen.fightButton = &w.create("FightButton");
  league.FightButtonGO = seen.fightButton;
  bracketTexts(w, playOffs.bracketView);
  auto& pw = w.create("PlayOffWin");
  pw.setActive(false);
  pw.add<career::WinPlayOffs>();
  auto& pl = w.create("PlayOffLose");
  pl.setActive(false);
  pl.add<career::WinPlayOffs>();
  playOffs.TournamentWinbord = &pw;
  playOffs.TournamentLoseBord = &pl;
  seen.league = &league;
  seen.playOffs = &playOffs;
}

// Only tier 1 gets bracket texts and result boards, and only tier 1 is stored in seen. The other
// tiers run without them, and a test that needs one reaches it through ChooseTournament's tiers.
void buildTournament(World& w) {
  seen = {};
  auto roster = fighter::loadRoster(w.resources());
  auto& logic = w.create("Logic");
  auto& choose = logic.add<career::ChooseTournament>();
  choose.ChooserGO = &w.create("Tiers");
  for (int t = 0; t < career::kTournamentTiers; ++t) {
    auto& tier = w.create("Tier" + std::to_string(t)).add<career::Tournament>();
    tier.Tier = t;
    // Tiers start disabled, so enabled() tells which one was opened, either by the chooser or from
    // the saved keys.
    tier.setEnabled(false);
    for (int i : roster->tournament[size_t(t)])
      tier.EasyEnemys.emplace_back(&fighter::placeFighter(w, roster->at(i)));
    choose.tiers[size_t(t)] = &tier;
    if (t == 1) {
      seen.tournament = &tier;
      bracketTexts(w, tier.bracketView);
      auto& win = w.create("TournamentWin");
      win.setActive(false);
      win.add<career::WinTournament>();
      tier.TournamentWinbord = seen.winBoard = &win;
      tier.TournamentLoseBord = seen.loseBoard = &w.create("TournamentLose");
      seen.loseBoard->setActive(false);
    }
  }
}

// GoogleTest builds a new fixture for each test, so each starts with an empty in-memory store.
// Within a test the store outlives loadScene, and progress passes from one visit to the next
// through its keys.
struct Modes : ::testing::Test {
  std::unique_ptr<World> world =
      std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  // Members are initialised in the order they are declared: world has to stay above store, which
  // refers into it, and above roster, which loads from its resources.
  SavedKeys& store = world->store();
  std::shared_ptr<const fighter::Roster> roster = fighter::loadRoster(world->resources());

  static void SetUpTestSuite() {
    World::registerScene("LeagueTest", {nullptr, buildLeague});
    World::registerScene("TournamentTest", {nullptr, buildTournament});
  }
  void SetUp() override {
    // A fixed seed gives whatever draws from the game's shared generator the same sequence in
    // every run, whichever tests ran before.
    Random::game().reseed(11);
    store.set(keys::PlayerName, std::string("Your"));
    // This surname is also the created fighter's identity in the checks: his league keys are read
    // under "Fighter", and the bracket texts are compared with it.
    store.set(keys::PlayerSurName, std::string("Fighter"));
    store.set(keys::CountryName, std::string("USA"));
  }
  // Gives all five attributes the same value, so 150 makes a total of 750 and 1 makes a total of
  // 5.
  void createdFighter(float each) {
    for (auto k : {keys::PlayerHealth, keys::PlayerPower, keys::PlayerDefense, keys::PlayerStamina,
                   keys::PlayerSpeed})
      store.set(k, each);
  }
  // Reopening a scene builds it anew from the store. The three steps let the scripts run before a
  // test looks at the result.
  void open(const char* scene) {
    world->loadScene(scene);
    for (int i = 0; i < 3; ++i) world->step();
  }
  // Adds one per-fighter counter, such as LeagueWins, over the fifteen league fighters and the
  // created one. It suits only seasons played by the created fighter, because his surname is fixed
  // here.
  int sum(eng::BuiltKey<int> (*key)(const std::string&)) {
    int n = 0;
    for (int i : roster->league) n += store.get(key(roster->at(i).Surname));
    return n + store.get(key("Fighter"));
  }
  // The fight set-up and the results board, as they treat a league fight.
  void playLeagueFight(bool userWins) {
    // StartFight has to run first, because the booking takes the opponent's surname from
    // LeagueEnemy. LeagueGameStarted is the mark the next league visit sets back to 0, so that
    // visit can tell a new day from a repeated look.
    store.set(keys::GameDays, store.get(keys::GameDays) + 1);
    store.set(keys::LeagueGameStarted, 1);
    career::bookFight(store, 15, !userWins, {"Fighter", store.get(keys::LeagueEnemy)}, false);
  }
};

TEST_F(Modes, ASeasonRunsFifteenDaysToItsTableAndPaysOnce) {
  store.set(keys::Champion, 1);  // the created fighter may enter
  createdFighter(150);
  open("LeagueTest");
  EXPECT_EQ(store.get(keys::LeaguePlayer), keys::kCreatedFighter);
  // Enters the league through the chooser, which sits on the same object as the league script. The
  // steps after it let the league take up the start before the first day is checked.
  seen.league->object().get<career::LeaguePlayer>()->LeagueStartedFirstTime();
  for (int i = 0; i < 3; ++i) world->step();
  for (int day = 0; day < 15; ++day) {
    SCOPED_TRACE(day);
    open("LeagueTest");
    open("LeagueTest");  // a second visit on the same day simulates nothing more
    EXPECT_EQ(store.get(keys::LeagueGameStarted), 0);
    // Each day adds eight wins: seven simulated fights on opening and the user's own once played.
    // Day 0 shows 7; the user's fight makes 8 and the next opening 15, which is 7 + 1 * 8. A
    // second simulation on the repeat visit would break the sum.
    EXPECT_EQ(sum(keys::LeagueWins), 7 + day * 8);
    const auto& list = seen.league->leagueList();
    // Day 0 gives position 14 and day 1 position 0, so this ties the fighter on show to the
    // rotation rather than to the list order.
    EXPECT_EQ(seen.league->NextFighter.get(), list[size_t(career::league::opponentOf(day))]);
    seen.league->StartFight();
    EXPECT_EQ(store.get(keys::LeagueEnemy), list[size_t(career::league::opponentOf(day))]->Surname);
    EXPECT_EQ(store.get(keys::Enemy.Surname()), store.get(keys::LeagueEnemy));
    EXPECT_EQ(store.get(keys::LastScene), 15);
    playLeagueFight(true);
  }
  // Read just before the closing visit, so the difference afterwards is the payout alone.
  int gold = store.get(keys::Gold);
  open("LeagueTest");
  // Every fighter fought fifteen times; the user won all and leads.
  const auto& list = seen.league->leagueList();
  // Covers list positions 0 to 14; the user is checked separately below. Fifteen fights each means
  // that the closing visit did not simulate a sixteenth day.
  for (int i = 0; i < 15; ++i) {
    const auto& s = list[size_t(i)]->Surname;
    EXPECT_EQ(store.get(keys::LeagueWins(s)) + store.get(keys::LeagueLooses(s)), 15) << s;
  }
  EXPECT_EQ(store.get(keys::LeagueWins("Fighter")), 15);
  EXPECT_EQ(seen.league->YourLeaguePlace, 1);
  EXPECT_EQ(store.get(keys::Gold), gold + 1000);
  EXPECT_EQ(store.get(keys::LeagueCompleted), 1);
  EXPECT_TRUE(seen.winBoard->activeSelf());
  EXPECT_TRUE(seen.playOffs->enabled());
  open("LeagueTest");
  EXPECT_EQ(store.get(keys::Gold), gold + 1000);  // paid once
}

TEST_F(Modes, BelowTheTopEightPaysTwentyOnceAndStartsNoSixteenthFight) {
  store.set(keys::Champion, 1);
  createdFighter(1);
  // Writes the state of a league already under way, so the chooser is not needed.
  // LeagueGameStarted is set as playLeagueFight leaves it after a fight.
  store.set(keys::LeageStarted, 1);
  store.set(keys::LeaguePlayer, keys::kCreatedFighter);
  store.set(keys::LeagueGameStarted, 1);
  for (int day = 0; day < 15; ++day) {
    open("LeagueTest");
    seen.league->StartFight();
    playLeagueFight(false);
  }
  store.set(keys::Gold, 0);
  open("LeagueTest");
  // Place 0 stands for everything below eighth, and payout(0) is 20.
  EXPECT_EQ(seen.league->YourLeaguePlace, 0);
  EXPECT_EQ(store.get(keys::Gold), 20);
  EXPECT_TRUE(seen.loseBoard->activeSelf());
  for (int visit = 0; visit < 3; ++visit) {
    open("LeagueTest");
    EXPECT_EQ(store.get(keys::Gold), 20);
    EXPECT_TRUE(seen.loseBoard->activeSelf());
    EXPECT_FALSE(seen.fightButton->activeSelf());
    // The fights before left their own value in LastScene. Clearing it makes the next check
    // meaningful: it stays 0 only if StartFight does nothing once the fifteen days are over.
    store.set(keys::LastScene, 0);
    seen.league->StartFight();
    EXPECT_EQ(store.get(keys::LastScene), 0);
    EXPECT_EQ(store.get(keys::GameDays), 15);
    // Unlike a top-eight finish, this ending leaves LeagueCompleted at 0, so the single payment
    // cannot be told from that key.
    EXPECT_EQ(store.get(keys::LeagueCompleted), 0);
  }
  // The reset clears the league and its table.
  seen.playOffs->ResetTournament();
  EXPECT_EQ(store.get(keys::LeageStarted), 0);
  // A full season holds 16 * 15 / 2 = 120 losses, so a sum of 0 shows that the rows of all sixteen
  // fighters were cleared, not just the user's.
  EXPECT_EQ(sum(keys::LeagueLooses), 0);
}

TEST_F(Modes, PlayOffsSeatTheUserByPlaceAndShowHimAsFarAsHeGot) {
  store.set(keys::Champion, 1);
  createdFighter(5);  // the weakest of the eight
  store.set(keys::LeageStarted, 1);
  store.set(keys::LeaguePlayer, keys::kCreatedFighter);
  store.set(keys::GameDays, 15);
  store.set(keys::LeagueCompleted, 1);
  // League places: list positions 0..6 first to seventh, the user eighth.
  std::vector<std::string> places;
  for (int p = 0; p < 7; ++p) {
    places.push_back(roster->at(roster->league[size_t(p)]).Surname);
    // Gives 40 down to 34 points to the first seven. The user's 30 puts him eighth, and the other
    // eight fighters have no points stored.
    store.set(keys::LeaguePoints(places.back()), 40 - p);
  }
  store.set(keys::LeaguePoints("Fighter"), 30);
  open("LeagueTest");
  ASSERT_TRUE(seen.playOffs->enabled());
  EXPECT_EQ(seen.league->YourLeaguePlace, 8);
  // Slots count from 0 and pair up as 0-1, 2-3, 4-5 and 6-7. Eighth place sits in slot 1, opposite
  // the league winner in slot 0.
  EXPECT_EQ(seen.playOffs->TournamentPosition, 1);
  EXPECT_EQ(store.get(keys::Enemy.Surname()), places[0]);  // eighth meets the winner
  EXPECT_EQ(store.get(keys::Arena), 1);

  // Quarter-final won: the user stands in the semi-final although weaker.
  store.set(keys::PlayOFFStage, 1);
  store.set(keys::WinPlayOFFS, 1);
  open("LeagueTest");
  EXPECT_EQ(seen.semi[0]->text, "Fighter");
  EXPECT_EQ(store.get(keys::PlayOffsWinner(1)), 1);
  EXPECT_EQ(store.get(keys::Arena), 2);
  // Copied into a string of its own, because the next open() builds new widgets and this text has
  // to be compared after it.
  std::string semiOpponent = seen.semi[1]->text;
  EXPECT_EQ(store.get(keys::Enemy.Surname()), semiOpponent);

  // Semi-final lost: the user stays in the semi-final, his opponent goes to the final.
  store.set(keys::PlayOFFStage, 2);
  store.set(keys::WinPlayOFFS, 0);
  open("LeagueTest");
  EXPECT_EQ(seen.semi[0]->text, "Fighter");
  EXPECT_EQ(seen.final[0]->text, semiOpponent);
  EXPECT_NE(seen.champion->text, "Fighter");
  EXPECT_EQ(store.get(keys::PlayOFFStage), 0);
  EXPECT_TRUE(seen.playOffs->TournamentLoseBord->activeSelf());

  // A final played and won: the winner's board pays 1000.
  store.set(keys::PlayOFFStage, 3);
  store.set(keys::WinPlayOFFS, 1);
  open("LeagueTest");
  EXPECT_EQ(seen.champion->text, "Fighter");
  auto* board = seen.playOffs->TournamentWinbord.get();
  ASSERT_TRUE(board && board->activeSelf());
  EXPECT_EQ(board->get<career::WinPlayOffs>()->PlayoffsGold, 1000);
}

TEST_F(Modes, AGivenUpLeagueFightCountsForTheOpponent) {
  std::string opponent = roster->at(roster->league[3]).Surname;
  store.set(keys::LeagueEnemy, opponent);
  // Starts at 4 rather than 0 so that the check below can show a give-up adds a win but no
  // knock-out.
  store.set(keys::LeagueKOs(opponent), 4);
  // The fight scene's record names the league fighter from the keys when the scene starts.
  store.set(keys::LeageStarted, 1);
  // With this value the record takes its surname from the Player1 keys; with kCreatedFighter it
  // takes the created fighter's name.
  store.set(keys::LeaguePlayer, 2);
  store.set(keys::Player1.Surname(), std::string("Stored"));
  auto& stored = career::makeLeagueFighterRecord(*world);
  world->step();
  EXPECT_EQ(stored.get<fighter::CareerFighter>()->Surname, "Stored");
  store.set(keys::LeaguePlayer, keys::kCreatedFighter);
  auto& created = career::makeLeagueFighterRecord(*world);
  world->step();
  EXPECT_EQ(created.get<fighter::CareerFighter>()->Surname, "Fighter");
  career::bookLeagueGiveUp(*world, &created);
  EXPECT_EQ(store.get(keys::LeagueWins(opponent)), 1);
  EXPECT_EQ(store.get(keys::LeaguePoints(opponent)), 2);
  EXPECT_EQ(store.get(keys::LeagueKOs(opponent)), 4);
  EXPECT_EQ(store.get(keys::LeagueLooses("Fighter")), 1);
  // An opponent that names no fighter books nothing.
  store.set(keys::LeagueEnemy, std::string("Nobody"));
  career::bookLeagueGiveUp(*world, nullptr);
  // Still the 1 from the booking above: a loss written for the user alone would make it 2 and
  // leave the table with a loss that has no matching win.
  EXPECT_EQ(store.get(keys::LeagueLooses("Fighter")), 1);
  EXPECT_EQ(store.get(keys::LeagueWins("Nobody")), 0);
}

TEST_F(Modes, ATournamentComesBackFromItsKeysToItsBoard) {
  createdFighter(100);
  open("TournamentTest");
  seen.tournament->object()
      .world()
      .findIncludingHidden("Logic")
      ->get<career::ChooseTournament>()
      ->MediumTournament();
  for (int i = 0; i < 3; ++i) world->step();
  ASSERT_TRUE(seen.tournament->enabled());
  EXPECT_EQ(store.get(keys::TournamentChoose), 1);
  const auto& pool = roster->tournament[1];
  // The draw keys hold positions in the tier's pool, not roster indexes, so a name takes two
  // steps: pool[index] gives the roster index, and the roster gives the surname.
  auto poolName = [&](int index) { return roster->at(pool[size_t(index)]).Surname; };
  int first = store.get(keys::TournamentStartSetup(0));
  EXPECT_EQ(store.get(keys::Enemy.Surname()), poolName(first));
  EXPECT_EQ(store.get(keys::Arena), 1);

  // Quarter-final won; the tier comes back without its chooser, the draw unchanged.
  store.set(keys::TournamentStage, 1);
  store.set(keys::WinTournament, 1);
  open("TournamentTest");
  ASSERT_TRUE(seen.tournament->enabled());
  EXPECT_EQ(store.get(keys::TournamentStartSetup(0)), first);
  EXPECT_EQ(seen.semi[0]->text, "Fighter");
  EXPECT_EQ(store.get(keys::Enemy.Surname()), seen.semi[1]->text);
  EXPECT_EQ(store.get(keys::Arena), 2);

  // Semi-final lost: the user keeps his semi-final place and the board of the loss shows.
  store.set(keys::TournamentStage, 2);
  store.set(keys::WinTournament, 0);
  open("TournamentTest");
  EXPECT_EQ(seen.semi[0]->text, "Fighter");
  EXPECT_NE(seen.final[0]->text, "Fighter");
  EXPECT_NE(seen.final[0]->text, poolName(first));  // the beaten one does not go on
  EXPECT_TRUE(seen.loseBoard->activeSelf());
  EXPECT_EQ(store.get(keys::TournamentStage), 0);
  EXPECT_EQ(store.get(keys::TOURNAMENTPLAYER), keys::kCreatedFighter);

  // A won final pays by tier and resets.
  store.set(keys::TournamentChoose, 1);
  store.set(keys::TournamentStage, 3);
  store.set(keys::WinTournament, 1);
  open("TournamentTest");
  ASSERT_TRUE(seen.winBoard->activeSelf());
  // The board has to carry the tier itself, because the TournamentChoose key is already back at 0
  // by the time the board is read.
  EXPECT_EQ(seen.winBoard->get<career::WinTournament>()->TournamentChooseInt, 1);
  EXPECT_EQ(seen.champion->text, "Fighter");
  EXPECT_EQ(store.get(keys::TournamentStage), 0);
  EXPECT_EQ(store.get(keys::TournamentChoose), 0);
}

TEST_F(Modes, DamagedTournamentKeysFallBackInsideTheirLists) {
  createdFighter(100);
  store.set(keys::TournamentStage, 1);
  store.set(keys::WinTournament, 1);
  store.set(keys::TournamentChoose, 9);  // no such tier: the easy one
  store.set(keys::TOURNAMENTPLAYER, 6);  // no owned fighter at 6: the created fighter
  // One bad entry among good ones: the draw reads 0, 1, 500, 3, 4, 5, 6, so only position 2 needs
  // a replacement.
  for (int p = 0; p < 7; ++p) store.set(keys::TournamentStartSetup(p), p == 2 ? 500 : p);
  open("TournamentTest");
  auto* logic = world->findIncludingHidden("Logic")->get<career::ChooseTournament>();
  auto* easy = logic->tiers[0].get();
  ASSERT_TRUE(easy->enabled());
  EXPECT_EQ(store.get(keys::TOURNAMENTPLAYER), keys::kCreatedFighter);
  int repaired = store.get(keys::TournamentStartSetup(2));
  // The last pool entry is never drawn, so a pool of n fighters allows 0 to n - 2. The loop below
  // adds the second rule, that no opponent appears twice.
  EXPECT_TRUE(repaired >= 0 && repaired < int(roster->tournament[0].size()) - 1);
  for (int p = 0; p < 7; ++p)
    if (p != 2) {
      EXPECT_NE(store.get(keys::TournamentStartSetup(p)), repaired);
    }
}

}  // namespace
