// The prize wheel, the gold roll, the one-time gift and the rewarded videos that pay them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "career/economy_texts.h"
#include "career/gold_displays.h"
#include "career/prize_wheel.h"
#include "career/store_players.h"
#include "fighter/roster.h"
#include "platform/core/random.h"
#include "platform/host/ad_network.h"
#include "platform/host/outside_settings.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/reward_reel.h"
#include "services/reward_video_hooks.h"

using namespace eng;
using career::GambleScript;
using career::SpinningGamble;
using kit::RewardReel;

namespace {

// The wheel's logic object (draws, roster, gold roll, ad hooks) and the wheel itself.
struct Wheel {
  std::unique_ptr<World> world =
      std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  Object& logic = world->create("StoreLogic");
  Object& wheelObject = world->create("SpinningGO");
  GambleScript& gamble = logic.add<GambleScript>();
  career::StorePlayers& roster = logic.add<career::StorePlayers>();
  career::RollGold& roll = logic.add<career::RollGold>();
  SpinningGamble& wheel = wheelObject.add<SpinningGamble>();
  RectTransform& disc = wheelObject.add<RectTransform>();  // the turning picture
  TextWidget& headline = world->create("HeadLine").add<TextWidget>();
  TextWidget& line = world->create("YouWon").add<TextWidget>();
  Object& board = world->create("Board");

  Wheel() {
    wheel.GambleGO = &logic;
    wheel.SpinningArrow = &world->create("Arrow");
    gamble.SpinningGO = &wheelObject;
    for (auto* b :
         {&gamble.CongratulationBorder, &gamble.LegendaryBorder, &gamble.CongratulationBoostBorder})
      *b = &board;
    gamble.HeadLineText = gamble.HeadLineLegendaryText = &headline;
    gamble.YouWonText = gamble.YouWonLegendaryText = &line;
    board.setActive(false);
    wheelObject.setActive(false);
    fighter::FighterRecord r;
    r.Name = "Lena";
    r.Surname = "Quorvak";
    roster.StoreCharacters = {"Quorvak"};
    roster.AllStoreCharacters = {&fighter::placeFighter(*world, r, &logic)};
    roster.CompleteRealNames = {"Lena Quorvak"};
  }
  SavedKeys& keys() { return world->store(); }
  // Runs until the wheel pays a prize; returns the seconds it took (-1 when it never did).
  float untilPaid(float limit = 10) {
    gamble.lastPrize.clear();
    for (int f = 0; f < int(limit * 60); ++f) {
      world->step();
      if (!gamble.lastPrize.empty()) return float(f + 1) / 60;
    }
    return -1;
  }
  void seconds(float s) {
    for (int f = 0; f < int(s * 60); ++f) world->step();
  }
};

struct FakeNetwork : AdNetwork {
  int started = 0, shown = 0, fetched = 0;
  bool ready = true;
  Listener listener;
  void start(const std::string&) override { ++started; }
  void fetchRewarded() override { ++fetched; }
  bool rewardedAvailable() const override { return ready; }
  void showRewarded() override { ++shown; }
  void setRewardedListener(Listener l) override { listener = std::move(l); }
  void setInterstitialListener(Listener) override {}
  void finish(const char* state) {
    if (listener) listener(state, "");
  }
};

}  // namespace

TEST(PrizeDraw, WholePartsGiveTheirClassAndKind) {
  career::PrizeShares shares;  // 40, 30, 20, 10
  for (int a = 0; a <= 100; ++a) {
    auto want = a <= 40   ? career::PrizeClass::Shorts
                : a <= 70 ? career::PrizeClass::Boost
                : a <= 90 ? career::PrizeClass::Gold
                          : career::PrizeClass::Legendary;
    EXPECT_EQ(career::prizeClass(a, shares), want) << a;
  }
  career::BoostShares quarters;  // 25 each
  for (int r = 0; r <= 100; ++r) {
    auto want = r < 25   ? career::BoostKind::Perk
                : r < 50 ? career::BoostKind::Training
                : r < 75 ? career::BoostKind::Experience
                         : career::BoostKind::BoostPoint;
    EXPECT_EQ(career::boostKind(r, quarters), want) << r;
  }
}

// Whatever the draw, the wheel slows down first and then stops with the prize it pays under
// the arrow; the board then returns it to idle.
TEST(PrizeWheel, ThePrizePaidIsTheSegmentUnderTheArrow) {
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    Wheel w;
    w.world->step();
    Random::game().reseed(seed);
    int gold = w.keys().getInt("Gold");
    w.gamble.GetItems();
    if (w.gamble.lastPrize == "Gold") {  // paid at once, no spin
      EXPECT_EQ(w.keys().getInt("Gold"), gold + 5);
      EXPECT_FALSE(w.wheelObject.activeSelf());
      continue;
    }
    ASSERT_TRUE(w.wheelObject.activeSelf()) << seed;
    float took = w.untilPaid();
    ASSERT_GT(took, 0) << seed;
    EXPECT_GE(took, 4.1f) << seed;  // 5 down to 0.85 at one per second
    EXPECT_FALSE(w.wheel.turning());
    const char* under = career::segmentEvent(career::kWheel[size_t(w.wheel.segmentShown())]);
    EXPECT_EQ(w.gamble.lastPrize, under) << seed;
    // What the player sees: the picture turned by the disc's angle (counter-clockwise on
    // screen) puts the middle of the paid segment under the pointer at the top.
    float atPointer = std::fmod(w.disc.rotation + 720.0f, 360.0f);  // clockwise from the top
    float width = 360.0f / career::kSegments;
    int shown = int(atPointer / width) % career::kSegments;
    EXPECT_STREQ(career::segmentEvent(career::kWheel[size_t(shown)]), w.gamble.lastPrize.c_str())
        << seed << " stopped at " << atPointer << " degrees";
    EXPECT_NEAR(std::fmod(atPointer, width), width / 2, 1.0f) << seed;
    seen.insert(w.gamble.lastPrize);
    EXPECT_TRUE(w.board.activeSelf());
    w.seconds(3.1f);
    EXPECT_FALSE(w.board.activeSelf());
    EXPECT_FALSE(w.wheelObject.activeSelf());
    EXPECT_FALSE(w.wheel.WinClothBool || w.wheel.WinFighterBool || w.wheel.WinPerksBool ||
                 w.wheel.WinTrainingPointsBool || w.wheel.WinHealthBool || w.wheel.WinBoostBool);
  }
  EXPECT_GE(seen.size(), 4u);  // the draws reach most segments
}

TEST(PrizeWheel, EachPrizePaysItsOwnKey) {
  struct Case {
    bool SpinningGamble::*flag;
    const char* key;
    float added;
  } cases[] = {{&SpinningGamble::WinPerksBool, "Perks", 1},
               {&SpinningGamble::WinTrainingPointsBool, "Training", 1},
               {&SpinningGamble::WinBoostBool, "BoostPool", 1},
               {&SpinningGamble::WinHealthBool, "PlayerPoints", 100}};
  for (const auto& c : cases) {
    Wheel w;
    w.world->step();
    w.wheel.StartSpinning();
    w.wheel.*c.flag = true;
    ASSERT_GT(w.untilPaid(), 0) << c.key;
    float got = std::string(c.key) == "PlayerPoints" ? w.keys().getFloat(c.key)
                                                     : float(w.keys().getInt(c.key));
    EXPECT_EQ(got, c.added) << c.key;
  }
}

TEST(PrizeWheel, ShortsWonTwiceAreUnluckyOnlyTheSecondTime) {
  Wheel w;
  w.gamble.shares = {100, 0, 0, 0};
  w.gamble.ClothList = {"MT7"};
  w.world->step();
  w.gamble.GetItems();
  ASSERT_GT(w.untilPaid(), 0);
  EXPECT_EQ(w.headline.text, career::phrase(career::kCongratulation));
  EXPECT_EQ(w.line.text, career::phrase(career::kNewShorts, "MT7"));
  EXPECT_EQ(w.keys().getInt("MT7"), 1);
  w.seconds(3.1f);
  w.gamble.GetItems();
  ASSERT_GT(w.untilPaid(), 0);
  EXPECT_EQ(w.headline.text, career::phrase(career::kUnlucky));
  EXPECT_EQ(w.line.text, career::phrase(career::kHaveShorts, "MT7"));
}

TEST(PrizeWheel, ALegendAlreadyOwnedPaysAThousandGold) {
  Wheel w;
  w.gamble.shares = {-1, 0, 0, 100};  // every draw a legend
  w.keys().setInt("QuorvakStore", 1);
  w.world->step();
  w.gamble.GetItems();
  ASSERT_GT(w.untilPaid(), 0);
  EXPECT_EQ(w.keys().getInt("Gold"), 1000);
  EXPECT_EQ(w.headline.text, career::phrase(career::kUnlucky));
  EXPECT_EQ(w.line.text, career::phrase(career::kHaveLegend, "Lena Quorvak"));

  Wheel fresh;
  fresh.gamble.shares = {-1, 0, 0, 100};
  fresh.world->step();
  fresh.gamble.GetItems();
  ASSERT_GT(fresh.untilPaid(), 0);
  EXPECT_EQ(fresh.keys().getInt("QuorvakStore"), 1);
  EXPECT_EQ(fresh.keys().getInt("Gold"), 0);
}

TEST(PrizeTexts, NamesSitInsideTheTextInBothLanguages) {
  EXPECT_EQ(career::phrase({"no.such.key", "YOU WON A BRAND NEW ", " SHORT! "}, "MT7"),
            "YOU WON A BRAND NEW MT7 SHORT! ");
  EXPECT_NE(career::phrase(career::kNewLegend, "Lena Quorvak").find("Lena Quorvak"),
            std::string::npos);
}

TEST(Gift, IsGivenOnceAndTheNextOpeningPaysNothing) {
  World w(SavedKeys::inMemory(), Resources::standard());
  auto give = [&] {
    auto& o = w.create("XmasGift");
    auto& border = w.create("XmasBorder");
    border.setActive(false);
    auto& gift = o.add<career::XMASSpecial>();
    gift.XMasBool = true;
    gift.XmasBorder = &border;
    w.step();
    return std::pair{&o, &border};
  };
  auto [first, board] = give();
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(w.store().getInt("Gold"), 200);
  EXPECT_EQ(w.store().getInt("Perks"), 10);
  EXPECT_EQ(w.store().getInt("BoostPool"), 50);
  EXPECT_EQ(w.store().getInt("XMASCloth2"), 1);
  EXPECT_EQ(w.store().getInt("XMasSpecial"), 1);
  first->get<career::XMASSpecial>()->StartXmasSpecialFunc();  // a second press pays nothing
  EXPECT_EQ(w.store().getInt("Gold"), 200);
  auto [second, secondBoard] = give();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(secondBoard->activeSelf());
  EXPECT_EQ(w.store().getInt("Gold"), 200);
}

TEST(GoldDisplay, ShowsTheBalanceAtStartAndOnReCalc) {
  World w(SavedKeys::inMemory(), Resources::standard());
  w.store().setInt("Gold", 42);
  auto& o = w.create(career::kGoldDisplayName);
  auto& text = o.add<TextWidget>();
  o.add<career::GoldEarnedScript>();
  w.step();
  EXPECT_EQ(text.text, "42");
  w.store().setInt("Gold", 47);
  career::refreshGoldDisplay(w);
  EXPECT_EQ(text.text, "47");
}

// Only a video watched to its end pays, and the last button pressed decides what.
TEST(RewardedVideo, OnlyACompletedVideoPaysWhatTheLastButtonAsked) {
  auto owned = std::make_unique<FakeNetwork>();
  FakeNetwork& net = *owned;
  installAdNetwork(std::move(owned));
  setOutsideSetting("AdPublisherId", "publisher-under-test");
  {
    Wheel w;
    w.gamble.shares = {-1, 0, 0, 100};  // a draw spins for a legend and pays no gold at once
    auto& ad = w.logic.add<ads::DaxiloTestAd>();
    auto& panel = w.world->create("RollBorderGO");
    ad.RollBorderGO = &panel;
    auto& fennrok = w.logic.add<ads::MyFennrok>();
    w.world->step();
    EXPECT_EQ(net.started, 1);

    fennrok.StartVideoGold();
    net.finish(kRewardedIncomplete);
    EXPECT_EQ(w.keys().getInt("Gold"), 0);
    net.finish(kRewardedComplete);
    EXPECT_EQ(w.keys().getInt("Gold"), 5);
    EXPECT_FALSE(panel.activeSelf());

    fennrok.StartVideoItem();
    fennrok.StartVideoGold();  // replaces the listener: a gold roll, not a draw
    net.finish(kRewardedComplete);
    EXPECT_EQ(w.keys().getInt("Gold"), 10);
    EXPECT_FALSE(w.wheelObject.activeSelf());

    fennrok.StartVideoItem();
    net.finish(kRewardedComplete);
    EXPECT_TRUE(w.wheel.WinFighterBool);
    EXPECT_EQ(net.shown, 4);
  }
  // Without a publisher id nothing is started, shown or paid.
  setOutsideSetting("AdPublisherId", "");
  {
    Wheel w;
    auto& fennrok = w.logic.add<ads::MyFennrok>();
    w.logic.add<ads::DaxiloTestAd>();
    w.world->step();
    fennrok.StartVideoGold();
    net.finish(kRewardedComplete);
    EXPECT_EQ(w.keys().getInt("Gold"), 0);
    EXPECT_EQ(net.started, 1);
    EXPECT_EQ(net.shown, 4);
  }
  installAdNetwork(nullptr);
}

// The desktop's own network plays its video as a reel in the scene: closed early it pays
// nothing, watched to its end it pays the draw; a scene that goes mid-reel pays nothing and
// leaves the network ready for the next scene.
TEST(RewardedVideo, TheDesktopReelPaysOnlyWhenWatchedToItsEnd) {
  installAdNetwork(nullptr);
  setOutsideSetting("AdPublisherId", "desktop-reel");
  {
    Wheel w;
    w.gamble.shares = {-1, 0, 0, 100};  // every draw spins for a legend
    auto& ad = w.logic.add<ads::DaxiloTestAd>();
    auto& panel = w.world->create("RollBorderGO");
    ad.RollBorderGO = &panel;
    auto& fennrok = w.logic.add<ads::MyFennrok>();
    auto& reel = kit::rewardReel(*w.world);
    w.world->step();
    ASSERT_TRUE(adNetwork().rewardedAvailable());

    fennrok.StartVideoItem();
    EXPECT_TRUE(reel.playing());
    EXPECT_TRUE(reel.screen->activeSelf());
    EXPECT_FALSE(adNetwork().rewardedAvailable());  // one video at a time
    w.seconds(2);
    reel.CloseReel();
    EXPECT_FALSE(reel.playing());
    EXPECT_FALSE(reel.screen->activeSelf());
    EXPECT_FALSE(w.wheelObject.activeSelf());
    EXPECT_TRUE(panel.activeSelf());

    fennrok.StartVideoItem();
    w.seconds(RewardReel::kSeconds - 0.5f);
    EXPECT_TRUE(reel.playing());
    EXPECT_FALSE(w.wheel.WinFighterBool);
    w.seconds(0.6f);
    EXPECT_FALSE(reel.playing());
    EXPECT_TRUE(w.wheelObject.activeSelf());
    EXPECT_TRUE(w.wheel.WinFighterBool);
    EXPECT_FALSE(panel.activeSelf());

    fennrok.StartVideoGold();
    w.seconds(1);
  }
  for (int visit = 0; visit < 2; ++visit) {  // the first visit leaves in the middle of the reel
    Wheel w;
    w.logic.add<ads::DaxiloTestAd>();
    auto& fennrok = w.logic.add<ads::MyFennrok>();
    kit::rewardReel(*w.world);
    w.world->step();
    EXPECT_TRUE(adNetwork().rewardedAvailable()) << visit;
    fennrok.StartVideoGold();
    w.seconds(visit == 0 ? 2 : RewardReel::kSeconds + 0.1f);
    EXPECT_EQ(w.keys().getInt("Gold"), visit == 0 ? 0 : 5);
  }
  EXPECT_FALSE(adNetwork().rewardedAvailable());  // no scene offers a screen
  installAdNetwork(nullptr);
}
