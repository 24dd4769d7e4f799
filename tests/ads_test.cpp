// The publisher framework's ads: the manager and the ad tools ask for the right ad, the
// banner hooks do nothing, and a rewarded video pays 5000 gold once, only to a button that is
// still there, and only when its reel was watched to the end.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <utility>

#include "career/gold_displays.h"
#include "driven_game.h"
#include "fighter/older_selection.h"
#include "platform/core/log.h"
#include "platform/host/publisher.h"
#include "scenes/kit/reward_reel.h"
#include "services/ad_tools.h"
#include "services/banner_hooks.h"
#include "services/video_events.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

// A framework that records what it was asked for; the test reports payouts through deliver.
struct FakePublisher : PublisherFramework {
  int code = 0;
  bool fails = false;
  std::vector<std::string> asked, videos;
  void requestInterstitial() override {
    if (fails) throw std::runtime_error("the framework is not initialised");
    asked.emplace_back("interstitial");
  }
  void requestVideoInterstitial() override {
    if (fails) throw std::runtime_error("the framework is not initialised");
    asked.emplace_back("video interstitial");
  }
  void requestTreasureBox(const std::string& argument) override {
    asked.push_back("box[" + argument + "]");
  }
  void requestRewardedVideo(const std::string& eventId) override { videos.push_back(eventId); }
  int channel() const override { return code; }
  void hideLoadingPanel() override { asked.emplace_back("loading panel hidden"); }
  void showLogCanvas(bool on) override { asked.emplace_back(on ? "log on" : "log off"); }
};

// A store-like screen: the gold display and a video button, with a fake framework in place.
struct VideoScreen : ::testing::Test {
  uitest::UiWorld ui;
  FakePublisher* fake = nullptr;
  TextWidget* gold = nullptr;
  Button* button = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<FakePublisher>();
    fake = owned.get();
    installPublisher(std::move(owned));
    auto& display = ui.box(career::kGoldDisplayName, {1, 1}, {0, 0}, {200, 60});
    gold = &display.add<TextWidget>();
    display.add<career::GoldEarnedScript>().text = gold;
    button = &ui.button("VideoGold", {0.5f, 0.5f}, {0, 0}, {300, 80});
    button->object().add<ads::Btn_VedioReward>();
    ui.frames();
  }
  void TearDown() override { installPublisher(nullptr); }
  int goldKey() { return ui.world->store().getInt("Gold"); }
};

TEST_F(VideoScreen, EachPressWaitsForItsOwnVideoAndIsPaidOnce) {
  button->click();
  button->click();
  ASSERT_EQ(fake->videos.size(), 2u);
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  for (const auto& id : fake->videos) {
    EXPECT_TRUE(std::regex_match(id, uuid)) << id;
    EXPECT_TRUE(fake->hasListener(id));
  }
  EXPECT_NE(fake->videos[0], fake->videos[1]);
  EXPECT_EQ(goldKey(), 0);  // asked, not yet paid

  fake->deliver(fake->videos[1], "paid");
  EXPECT_EQ(goldKey(), 5000);
  EXPECT_EQ(gold->text, "5000");
  fake->deliver(fake->videos[1], "paid");  // the same payout reported twice
  EXPECT_EQ(goldKey(), 5000);
  fake->deliver(fake->videos[0], "paid");
  EXPECT_EQ(goldKey(), 10000);
  EXPECT_EQ(gold->text, "10000");
}

TEST_F(VideoScreen, WithoutAGoldDisplayTheGoldIsStillPaid) {
  ui.world->destroy(&gold->object());
  ui.frames();
  button->click();
  fake->deliver(fake->videos[0], "paid");
  EXPECT_EQ(goldKey(), 5000);
}

// Runs `f` once from inside a frame, as a scene's own behaviour would.
struct InFrame : Behaviour {
  std::function<void()> f;
  void Update() override {
    if (auto g = std::exchange(f, nullptr)) g();
  }
};

TEST_F(VideoScreen, AButtonThatWentIsPaidNothing) {
  button->click();
  button->click();
  // Inside a frame the object goes at its end; it is paid nothing from the moment it goes.
  ui.world->create("Leaves").add<InFrame>().f = [&] {
    ui.world->destroy(&button->object());
    fake->deliver(fake->videos[0], "paid");
  };
  ui.frames();
  EXPECT_FALSE(fake->hasListener(fake->videos[1]));
  fake->deliver(fake->videos[1], "paid");
  EXPECT_EQ(goldKey(), 0);
}

// The offline framework plays the scene's reel: watched to its end it pays, after the press
// and not inside it; closed early it pays nothing, now or later.
TEST(OfflineVideo, TheReelPaysWhenWatchedToItsEndOnly) {
  installPublisher(nullptr);
  uitest::UiWorld ui;
  auto& reel = kit::rewardReel(*ui.world);
  auto& button = ui.button("VideoGold", {0.5f, 0.5f}, {0, 0}, {300, 80});
  button.object().add<ads::Btn_VedioReward>();
  ui.frames();
  auto gold = [&] { return ui.world->store().getInt("Gold"); };

  button.click();
  EXPECT_TRUE(reel.playing());
  EXPECT_EQ(gold(), 0);
  ui.frames(int(kit::RewardReel::kSeconds * 60) - 30);
  EXPECT_EQ(gold(), 0);
  ui.frames(40);
  EXPECT_FALSE(reel.playing());
  EXPECT_EQ(gold(), 5000);

  button.click();
  ui.frames(60);
  reel.CloseReel();
  ui.frames(int(kit::RewardReel::kSeconds * 60) + 10);
  EXPECT_EQ(gold(), 5000);
  button.click();  // the reel is free again
  EXPECT_TRUE(reel.playing());
}

TEST(AdManager, AVideoInterstitialOnlyOnItsChannelAndAFailureIsLogged) {
  auto owned = std::make_unique<FakePublisher>();
  auto& fake = *owned;
  installPublisher(std::move(owned));
  for (auto [code, expected] : {std::pair{103, "video interstitial"},
                                {0, "interstitial"},
                                {102, "interstitial"},
                                {104, "interstitial"}}) {
    fake.code = code;
    fake.asked.clear();
    ads::ADManager::Instance().ShowBlackAd();
    EXPECT_EQ(fake.asked, std::vector<std::string>{expected}) << code;
  }
  for (int code : {103, 0}) {
    fake.code = code;
    fake.fails = true;
    log::Capture capture;
    EXPECT_NO_THROW(ads::ADManager::Instance().ShowBlackAd());
    EXPECT_TRUE(capture.contains("the framework is not initialised")) << code;
  }
  installPublisher(nullptr);
}

// Each tool asks for its ad when its object is shown or its button pressed; the shortcut
// button and a button-less object ask for nothing.
TEST(AdTools, AskForTheirAdWhenShownOrPressed) {
  auto owned = std::make_unique<FakePublisher>();
  auto& fake = *owned;
  installPublisher(std::move(owned));
  uitest::UiWorld ui;
  auto shown = [&](auto tag) {
    using Tool = decltype(tag);
    fake.asked.clear();
    auto& o = ui.box("Shown", {0.5f, 0.5f}, {0, 0}, {10, 10});
    o.setActive(false);
    o.add<Tool>();
    o.setActive(true);
    o.setActive(false);
    o.setActive(true);
    return fake.asked;
  };
  using Asked = std::vector<std::string>;
  EXPECT_EQ(shown(ads::ShowAD{}), (Asked{"interstitial", "interstitial"}));
  EXPECT_EQ(shown(ads::ShowBlackAd{}), (Asked{"interstitial", "interstitial"}));
  EXPECT_EQ(shown(ads::ShowBox{}), (Asked{"box[]", "box[]"}));

  auto pressed = [&](auto tag) {
    using Tool = decltype(tag);
    fake.asked.clear();
    auto& b = ui.button("Pressed", {0.5f, 0.5f}, {0, 0}, {100, 80});
    b.object().add<Tool>();
    ui.frames();
    b.click();
    b.object().sendMessage("OnClick");
    return fake.asked;
  };
  EXPECT_EQ(pressed(ads::BtnWhiteAD{}), (Asked{"interstitial", "interstitial"}));
  EXPECT_EQ(pressed(ads::BtnBlackAD{}), (Asked{"interstitial", "interstitial"}));
  EXPECT_EQ(pressed(ads::BtnBox{}), (Asked{"box[]", "box[]"}));
  EXPECT_EQ(pressed(ads::BtnAddToDesk{}), Asked{});
  EXPECT_EQ(pressed(ads::PluvoBtnBlackAD{}), Asked{"interstitial"});  // OnClick only

  auto& bare = ui.box("NoButton", {0.5f, 0.5f}, {0, 0}, {10, 10});
  bare.add<ads::BtnWhiteAD>();
  EXPECT_NO_THROW(ui.frames());

  fake.asked.clear();
  ui.world->create("Compliance").add<ads::GameScene>();
  EXPECT_TRUE(fake.asked.empty());  // at the scene's start, not when added
  ui.frames();
  EXPECT_EQ(fake.asked, (Asked{"loading panel hidden", "log off"}));
  installPublisher(nullptr);
}

// The scenes' messages find their hooks, in any order and as often as sent, and change
// nothing; the hide buttons log their line.
TEST(BannerHooks, ReceiveEveryCallAndDoNothing) {
  uitest::UiWorld ui;
  auto& carrier = ui.world->create("ADS");
  ads::placeAdHooks<ads::GameSceneADS, ads::PracticeADS, ads::SelectionADS>(carrier);
  auto& hiders = ui.world->create("Hiders");
  hiders.add<ads::HideGameSceneADS>().ADS = &carrier;
  hiders.add<ads::HidePracticeScene>().ADS = &carrier;
  hiders.add<ads::HideSelectionBanner>();  // no ADS: the line alone
  ui.frames();

  std::vector<std::string> names;
  for (auto* b : carrier.getAll<Behaviour>())
    for (const auto& op : b->operations().all()) names.push_back(op.name);
  EXPECT_EQ(names.size(), 8u + 11u + 5u);
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& n : names) EXPECT_TRUE(carrier.sendMessage(n)) << n;
    std::reverse(names.begin(), names.end());
  }
  log::Capture capture;
  for (int i = 0; i < 2; ++i) hiders.sendMessage("HideBanner");
  EXPECT_TRUE(capture.contains("Hide CurrentBanner"));
  ui.frames();
  EXPECT_EQ(ui.world->lastError(), "");
  EXPECT_FALSE(ui.world->store().hasKey("Gold"));
}

// Where the scenes keep their hooks: on the object whose behaviours send the messages, with a
// HideCommercialOnLoad pointing at it.
TEST(BannerHooks, SitWhereTheirScenesCallThem) {
  struct Case {
    const char* scene;
    const char* carrier;
    bool game, practice, selection;
  };
  for (const Case& c : {Case{"Fight", "GameLogic", true, false, false},
                        {"Practice", "GameLogic", false, true, false},
                        {"NewPlayerSelection", "QuickFight", false, false, true},
                        {"BracketSelection", "SelectionLogic", true, false, true}}) {
    DrivenGame g;
    g.run(std::string("open ") + c.scene);
    Object* o = g.w().findIncludingHidden(c.carrier);
    ASSERT_TRUE(o) << c.scene;
    EXPECT_EQ(o->get<ads::GameSceneADS>() != nullptr, c.game) << c.scene;
    EXPECT_EQ(o->get<ads::PracticeADS>() != nullptr, c.practice) << c.scene;
    EXPECT_EQ(o->get<ads::SelectionADS>() != nullptr, c.selection) << c.scene;
    auto* hide = o->get<ads::HideCommercialOnLoad>();
    ASSERT_TRUE(hide) << c.scene;
    EXPECT_EQ(hide->ADSGO.get(), o) << c.scene;
    if (auto* sel = o->get<fighter::PlayerPrefabSelection>()) {
      EXPECT_TRUE(sel->fullScreenAd) << c.scene;
    }
  }
}

TEST(AdTools, TReplaceRemovesEveryOccurrence) {
  struct Case {
    const char* origin;
    const char* clear;
    const char* result;
  };
  for (const Case& c : {Case{"a(Clone)(Clone)", "(Clone)", "a"},
                        {"banner", "xyz", "banner"},
                        {"aaa", "aa", "a"},
                        {"text", "", "text"},
                        {"", "a", ""}})
    EXPECT_EQ(ads::Tools::T_Replace(c.origin, c.clear), c.result) << c.origin << "/" << c.clear;
}

}  // namespace
