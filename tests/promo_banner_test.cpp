// The main menu's cross-promotion banner: due every fifth start, stopped by its never-again
// box, its popup paying 1000 gold once, 1.25 s of game time after the press, and only web or
// store addresses opened. With the store page unset nothing is counted, shown or opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driven_game.h"
#include "platform/host/outside_settings.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "services/promo_banner.h"

namespace {

constexpr const char* kStore = "https://store.example/our-new-game";

struct PromoBanner : ::testing::Test {
  DrivenGame g;
  std::vector<std::string> opened;

  void SetUp() override {
    eng::setOutsideSetting("PromotedGameStoreUrl", kStore);
    eng::setOpenUrlHook([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    g.run("set int FirstTime 1");
  }
  void TearDown() override {
    eng::setOutsideSetting("PromotedGameStoreUrl", "");
    eng::setOpenUrlHook({});
  }
  int key(const char* name) { return g.w().store().getInt(name); }
  void start() { g.run("open MainMenu"); }
  bool shown(const char* object) { return g.w().find(object) != nullptr; }
  promo::CheckDownload& check() { return *g.w().find("MenuLogic")->get<promo::CheckDownload>(); }
  // Starts the menu until the banner is due.
  void startWithBanner() {
    g.run("set int CheckItCounter 4");
    start();
    ASSERT_TRUE(shown("DownloadBanner"));
  }
  // Frames of game time until Gold changes, at most `limit` seconds; -1 if it never did.
  int framesUntilPaid(float limit) {
    int before = key("Gold");
    for (int f = 1; f <= int(limit * 60); ++f) {
      g.w().step();
      if (key("Gold") != before) return f;
    }
    return -1;
  }
};

TEST_F(PromoBanner, ShowsAtEveryFifthStartOfTheMenu) {
  for (int n = 1; n <= 15; ++n) {
    start();
    EXPECT_EQ(shown("DownloadBanner"), n % 5 == 0) << "start " << n;
    EXPECT_EQ(key("CheckItCounter"), n);
  }
}

TEST_F(PromoBanner, TickedBoxStopsTheCountUntilCleared) {
  startWithBanner();
  g.run("press DoNotShotItAgain");
  EXPECT_EQ(key("DoNotShowItAgainBro5"), 1);
  EXPECT_EQ(check().DontShowItAgainText->text, "X");
  for (int i = 0; i < 6; ++i) start();
  EXPECT_FALSE(shown("DownloadBanner"));
  EXPECT_EQ(key("CheckItCounter"), 5);

  // Ticked and cleared again on one banner: the count goes on where it stood.
  g.run("set int CheckItCounter 9");
  g.run("set int DoNotShowItAgainBro5 0");
  start();
  g.run("press DoNotShotItAgain");
  g.run("press DoNotShotItAgain");
  EXPECT_EQ(key("DoNotShowItAgainBro5"), 0);
  EXPECT_EQ(check().DontShowItAgainText->text, "");
  start();
  EXPECT_EQ(key("CheckItCounter"), 11);
}

TEST_F(PromoBanner, PopupPaysOnceEvenForTwoPresses) {
  startWithBanner();
  g.run("press ClickOnDownloadPopup");  // each press runs 3 frames
  g.run("press ClickOnDownloadPopup");
  EXPECT_EQ(opened, (std::vector<std::string>{kStore, kStore}));
  EXPECT_EQ(key("GetReward5"), 1);
  EXPECT_EQ(key("Gold"), 0);
  // 1.25 s (75 frames) after the first press, which itself ran some of them.
  EXPECT_NEAR(framesUntilPaid(3), 72, 2);
  EXPECT_EQ(key("Gold"), 1000);
  EXPECT_EQ(framesUntilPaid(3), -1);
  EXPECT_EQ(key("GetReward5"), 2);
  EXPECT_EQ(key("DoNotShowItAgainBro5"), 1);
  EXPECT_TRUE(shown("DownloadReward"));

  // Later presses, from the popup or the store-page button, open the page and pay nothing.
  g.run("press StorePageButton");
  check().ClickOnDownloadPopup();
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_EQ(framesUntilPaid(3), -1);
  EXPECT_EQ(key("GetReward5"), 2);
  g.run("press RewardOK");
  EXPECT_FALSE(shown("DownloadReward"));
  EXPECT_FALSE(shown("DownloadBanner"));
  start();
  EXPECT_FALSE(shown("DownloadBanner"));
}

TEST_F(PromoBanner, RewardWaitsWhileGameTimeStandsStill) {
  startWithBanner();
  check().ClickOnDownloadPopup();
  g.w().setTimeScale(0);
  EXPECT_EQ(framesUntilPaid(5), -1);
  g.w().setTimeScale(1);
  EXPECT_EQ(framesUntilPaid(2), 75);
}

TEST_F(PromoBanner, StorePageButtonNeverPays) {
  startWithBanner();
  check().ClickOnDownloadBanner();
  EXPECT_EQ(opened, std::vector<std::string>{kStore});
  EXPECT_EQ(key("GetReward5"), 1);
  EXPECT_EQ(framesUntilPaid(4), -1);
  EXPECT_TRUE(shown("DownloadBanner"));
  g.run("press LaterButton");
  EXPECT_FALSE(shown("DownloadBanner"));
}

TEST_F(PromoBanner, WithoutAStorePageNothingIsCountedShownOrOpened) {
  eng::setOutsideSetting("PromotedGameStoreUrl", "");
  g.run("set int CheckItCounter 4");
  for (int i = 0; i < 6; ++i) start();
  EXPECT_EQ(key("CheckItCounter"), 4);
  EXPECT_EQ(g.w().findAll<promo::CheckDownload>().size(), 0u);
  EXPECT_EQ(g.driver.run("press ClickOnDownloadPopup").value_or(""),
            "no button \"ClickOnDownloadPopup\"");
  EXPECT_TRUE(opened.empty());
}

TEST_F(PromoBanner, OpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://store.example/game", true},
      {"http://store.example/game", true},
      {"market://details?id=example.game", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://", false},
      {"https://store.example/a game", false},
      {"store.example/game", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    eng::setOutsideSetting("PromotedGameStoreUrl", c.url);
    startWithBanner();
    check().ClickOnDownloadBanner();
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
}

}  // namespace
