// The stand-up challenge: the draw of ten opponents, the fighter choice and the chain of
// opponents in the fight scene.
#include <gtest/gtest.h>

#include "career/challenge.h"
#include "career/challenge_keys.h"
#include "career/store_players.h"
#include "fight/keys.h"
#include "fight/round_timer.h"
#include "fight/setup_keys.h"
#include "fighter/career_fighter.h"
#include "fighter/roster_keys.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {

std::unique_ptr<World> newWorld() {
  return std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
}

// Four pools of fighters named by tier and place ("E0", "M3"), each one longer than its tier
// needs, as the roster holds them.
void fillPools(World& w, career::StandUpChallange& c, const char* tag) {
  // challengeDraw gives at most size - 2, so a tier that needs n fighters must hold n + 1. With
  // three easy ones the first draw is 0 or 1, and the second, from the two left, can be just 0.
  const int sizes[4] = {3, 4, 4, 3};
  const char letters[4] = {'E', 'M', 'H', 'L'};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < sizes[t]; ++i) {
      // The tag goes into the object's name but not into Surname, so pools filled with different
      // tags hold equal surnames in equal order and can be compared by surname.
      auto& o = w.create(std::string(tag) + letters[t] + std::to_string(i));
      auto& f = o.add<fighter::CareerFighter>();
      f.Surname = std::string(1, letters[t]) + std::to_string(i);
      f.Name = "N";
      f.Health = 10;
      c.pool(t).push_back(&f);
    }
}

// Both members point at components that the World owns, so a SetUp must not be used after its
// World is gone.
struct SetUp {
  career::StandUpChallange* screen;
  std::vector<TextWidget*> announced;
};
// `owned`: store fighters, all of them bought.
SetUp setUp(World& w, bool hardCore, const std::vector<fighter::CareerFighter*>& owned = {}) {
  for (auto* f : owned) w.store().setInt(f->Surname + "Store", 1);
  auto& store = w.create("Store").add<career::StorePlayers>();
  // The three lists run in parallel: one index means the same fighter in each, and that index is
  // what StandUpPlayer holds later.
  for (auto* f : owned) {
    store.StoreCharacters.push_back(f->Surname);
    store.AllStoreCharacters.emplace_back(f);
    store.CompleteRealNames.push_back(f->Name);
  }
  store.CalcAgain();
  auto& o = w.create("Panel");
  auto& c = o.add<career::StandUpChallange>();
  c.HardCoreBool = hardCore;
  c.StorePlayersGO = &store.object();
  fillPools(w, c, "S");
  SetUp s{&c, {}};
  // One text per slot, kept in slot order: announced[0] is the first opponent, announced[9] the
  // tenth.
  for (auto& slot : c.YOUFIGHTVS) {
    s.announced.push_back(&w.create("Vs").add<TextWidget>());
    slot = s.announced.back();
  }
  c.Player1HealthTxt = &w.create("Health").add<TextWidget>();
  c.Player1NameTxt = &w.create("Name").add<TextWidget>();
  // The panel's fields are all filled before this first step. After it the texts and keys are
  // written, so callers can read them as soon as setUp returns.
  w.step();
  return s;
}

}  // namespace

TEST(Challenge, TheFightSceneMeetsTheTenAnnouncedOpponentsInOrder) {
  for (bool hardCore : {false, true}) {
    for (uint64_t seed : {1u, 7u, 1234u}) {
      // Reseeding before each world makes a failing draw repeatable, and both variants start from
      // the same seed.
      Random::game().reseed(seed);
      auto w = newWorld();
      auto s = setUp(*w, hardCore);
      EXPECT_EQ(w->store().get(keys::HardCore), hardCore ? 1 : 0);

      // The fight scene: both variants' pools in the same order; the set-up keys choose.
      w->store().set(keys::LastScene, 50);
      // The clock and the challenge share one object; in mode 50 the clock must end up switched
      // off, which is checked after the step.
      auto& logic = w->create("Logic");
      auto& clock = logic.add<fight::RoundTimer>();
      auto& normal = w->create("Normal").add<career::StandUpChallange>();
      normal.PoolsOnly = true;
      fillPools(*w, normal, "F");
      auto& hard = w->create("Hard").add<career::StandUpChallange>();
      hard.PoolsOnly = true;
      fillPools(*w, hard, "G");
      auto& game = logic.add<career::ChallangeInGame>();
      game.StandUpChallangeGO = &normal;
      game.HardCoreChallangeGO = &hard;
      game.StageText = &w->create("Stage").add<TextWidget>();
      game.FirstOpponent();  // the set-up does this before the behaviour starts
      w->step();
      EXPECT_FALSE(clock.enabled());
      EXPECT_EQ(game.StageText->text, "1");

      SCOPED_TRACE(seed);
      // FirstOpponent has already written the first enemy, so the loop starts at 2. Each surname
      // is copied at once because NextFight overwrites the same key.
      std::vector<std::string> met{w->store().get(keys::Enemy.Surname())};
      for (int n = 2; n <= 10; ++n) {
        game.NextFight();
        met.push_back(w->store().get(keys::Enemy.Surname()));
        EXPECT_EQ(game.StageText->text, std::to_string(n));
      }
      for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(met[size_t(n)], s.announced[size_t(n)]->text) << n;
        EXPECT_EQ(met[size_t(n)][0], "EEMMMHHHLL"[n]) << n;  // 2 easy, 3 medium, 3 hard, 2 legends
      }
      // The untouched variant's pools are whole; the chosen one gave up its ten.
      EXPECT_EQ((hardCore ? normal : hard).pool(0).size(), 3u);
      // A fighter who is met leaves the pool: 3 easy ones less 2 met leaves 1. A stored index
      // therefore counts in the shortened pool, not in the full one.
      EXPECT_EQ((hardCore ? hard : normal).pool(0).size(), 1u);
    }
  }
}

TEST(Challenge, TheDrawNeverTakesAPoolsLastEntry) {
  // Sizes 0, 1 and 2 can give only 0, and size 5 gives 0 to 3. For an empty pool the 0 is no valid
  // index, so a caller must check the size itself.
  for (int size : {0, 1, 2, 5}) {
    for (int i = 0; i < 200; ++i) {
      int d = career::challengeDraw(size);
      EXPECT_GE(d, 0);
      EXPECT_LE(d, std::max(size - 2, 0)) << size;
    }
  }
}

TEST(Challenge, ADamagedOpponentIndexFallsBackToThePoolsFirst) {
  auto w = newWorld();
  w->store().set(keys::LastScene, 50);
  auto& pools = w->create("Normal").add<career::StandUpChallange>();
  pools.PoolsOnly = true;
  fillPools(*w, pools, "F");
  auto& game = w->create("Logic").add<career::ChallangeInGame>();
  // Both variants use the same pools, so the outcome does not hang on the HardCore key, which this
  // test leaves unset.
  game.StandUpChallangeGO = &pools;
  game.HardCoreChallangeGO = &pools;
  // 57 is past the end of the three easy fighters, and the -3 below is before the start; both must
  // lead to the first entry.
  w->store().set(keys::StandUpChallangeStage(1), 57);
  game.FirstOpponent();
  EXPECT_EQ(w->store().get(keys::Enemy.Surname()), "E0");
  w->store().set(keys::StandUpChallangeStage(2), -3);
  game.NextFight();
  // E0 left the pool in the first fight, so its first entry is now E1.
  EXPECT_EQ(w->store().get(keys::Enemy.Surname()), "E1");
}

TEST(Challenge, FighterChoiceWrapsAndNamesWhoPlays) {
  auto w = newWorld();
  // No owned store fighter: the created fighter is always chosen.
  auto s = setUp(*w, false);
  // 1000 stands for the created fighter, while bought store fighters count from 0. With none
  // bought, a swipe either way comes back to 1000.
  EXPECT_EQ(w->store().get(keys::StandUpPlayer), 1000);
  s.screen->SwipeRight();
  s.screen->SwipeLeft();
  EXPECT_EQ(w->store().get(keys::StandUpPlayer), 1000);

  auto w2 = newWorld();
  auto& a = w2->create("A").add<fighter::CareerFighter>();
  a.Surname = "Alder";
  a.Name = "Ana";
  a.Health = 80;
  a.CountryName = "CHILE";
  auto& b = w2->create("B").add<fighter::CareerFighter>();
  b.Surname = "Birch";
  // The boost is a percentage and must be stored before setUp, whose step writes the health text.
  w2->store().set(keys::permanentBoost("Alder"), 10);
  auto s2 = setUp(*w2, false, {&a, &b});
  EXPECT_EQ(w2->store().get(keys::StandUpPlayer), 0);
  EXPECT_EQ(w2->store().get(keys::Player1.Surname()), "Alder");
  EXPECT_EQ(s2.screen->Player1HealthTxt->text, "88");  // 80 x 1.1
  EXPECT_EQ(s2.screen->Player1NameTxt->text, "Ana Alder");
  s2.screen->SwipeLeft();  // wraps to the created fighter
  EXPECT_EQ(w2->store().get(keys::StandUpPlayer), 1000);
  // Going left from the created fighter reaches the last store index, 2 - 1 = 1, so the full ring
  // to the left is 0, 1000, 1.
  s2.screen->SwipeLeft();
  EXPECT_EQ(w2->store().get(keys::StandUpPlayer), 1);
  EXPECT_EQ(w2->store().get(keys::Player1.Surname()), "Birch");
}

// The counterpart of the mode 50 case: in mode 10 the round clock stays on and the challenge
// behaviour switches itself off in its first step, with no pools or stage text given.
TEST(Challenge, OtherModesKeepTheirRounds) {
  auto w = newWorld();
  w->store().set(keys::LastScene, 10);
  auto& logic = w->create("Logic");
  auto& clock = logic.add<fight::RoundTimer>();
  auto& game = logic.add<career::ChallangeInGame>();
  w->step();
  EXPECT_TRUE(clock.enabled());
  EXPECT_FALSE(game.enabled());
}

TEST(Challenge, ThePanelShownLastDecidesWhatTheFightReads) {
  Random::game().reseed(5);
  auto w = newWorld();
  auto normal = setUp(*w, false);
  // Both panels write the same ten keys, so the normal draw is copied before the hard panel
  // replaces it.
  std::vector<int> normalDraw;
  for (int n = 1; n <= 10; ++n)
    normalDraw.push_back(w->store().get(keys::StandUpChallangeStage(n)));
  auto& normalPanel = normal.screen->object();
  // Hidden before the second panel is made, so that one panel at a time is shown.
  normalPanel.setActive(false);
  auto hard = setUp(*w, true);
  EXPECT_EQ(w->store().get(keys::HardCore), 1);
  hard.screen->object().setActive(false);
  normalPanel.setActive(true);  // back to the normal variant: its own draw again
  w->step();
  EXPECT_EQ(w->store().get(keys::HardCore), 0);
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(w->store().get(keys::StandUpChallangeStage(n)), normalDraw[size_t(n - 1)]);
}
