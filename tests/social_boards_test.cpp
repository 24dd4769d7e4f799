// The community boards: the results board's links board (every 6th board) and community board
// (5th, then every 10th from the 20th), stopped by their never-again box; the like button that
// pays 75 gold once; the share address's escaping; and nothing counted, shown or opened while
// the pages are not configured.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/results_board.h"
#include "driven_game.h"
#include "platform/host/outside_settings.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/boards/social_win_boards.h"
#include "scenes/kit/widget_kit.h"
#include "services/social_boards.h"

namespace {

constexpr const char* kPage = "https://community.example/ours/";
constexpr const char* kStore = "https://store.example/our-new-game";

// Sets the pages for one test and records what would open in the browser.
struct Pages : ::testing::Test {
  // The addresses in the order they were asked for, repeats included.
  std::vector<std::string> opened;
  void SetUp() override {
    configure(kPage, kStore);
    eng::setOutsideSetting("FacebookAppId", "4242");
    // Takes the place of the browser; returning true reports the page as opened. The hook holds a
    // pointer to this fixture, so TearDown has to remove it before the fixture is destroyed.
    eng::setOpenUrlHook([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The settings outlive the fixture, so they are emptied for the tests that follow.
    configure("", "");
    eng::setOutsideSetting("FacebookAppId", "");
    eng::setOpenUrlHook({});
  }
  // An empty address means that the page is not configured. Tests also call this again to switch
  // pages, and do so before they build the boards that read them.
  static void configure(const char* page, const char* store) {
    eng::setOutsideSetting("FacebookPageUrl", page);
    eng::setOutsideSetting("PromotedGameStoreUrl", store);
  }
};

// Results boards one after another, each built as the fight scene builds it (hidden, all of
// it before any wake) and then shown.
struct Boards {
  // Declared first because the canvas below is created in it.
  std::unique_ptr<eng::World> world =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::Object& canvas = kit::canvas(*world, "Canvas");
  eng::Object* root = nullptr;
  eng::Object* board = nullptr;

  Boards() {
    eng::World::registerTemplate("TestResultsBoard", [](eng::Object& r) {
      r.add<eng::RectTransform>().stretch();
      auto& shade = kit::modal(r, "WinBoard");
      game::buildSocialWinBoards(shade);
      // Hidden only after everything is built, so that the later setActive(true) is a real
      // showing, which is what gets counted.
      shade.setActive(false);
    });
  }
  struct Shown {
    bool shade, links, community;
  };
  // Replaces the previous board with a new one, shows it and reports what is visible. With a page
  // configured and the box not ticked, each call raises the stored count by one.
  Shown next() {
    if (root) world->destroy(root);
    root = &world->instantiate("TestResultsBoard", {}, glm::quat(1, 0, 0, 0), &canvas);
    board = root->findChild("WinBoard");
    // A step while the board is still hidden; the steps after it is shown let it count and open
    // its boards before they are looked at.
    world->step();
    board->setActive(true);
    world->step();
    world->step();
    return {shown("SocialBoards"), shown("LinksBoard"), shown("CommunityBoard")};
  }
  bool shown(const char* name) {
    auto* o = board->findChild(name);
    // False both for a board that was not built and for one hidden by itself or by a parent, so
    // the tests look for nullptr when the difference matters.
    return o && o->activeInHierarchy();
  }
  // The named object must exist on the current board; there is no check for a missing one.
  eng::Button& button(const char* name) {
    auto* o = board->findChild(name);
    if (auto* box = o->findChild("Box")) o = box;  // a tick box
    return *o->get<eng::Button>();
  }
  void press(const char* name) {
    // A failed assertion leaves this helper only, not the test that called it, though the test is
    // still marked as failed.
    ASSERT_TRUE(eng::pressButton(*world, &button(name))) << name;
    // Gives the press time to take effect, such as closing a board, before the caller checks the
    // result.
    for (int i = 0; i < 3; ++i) world->step();
  }
  // Valid only while the board was built with a configured page; without one the component is
  // absent. The like button's component below also needs the community board.
  promo::FacebookWinBoard& counter() { return *board->get<promo::FacebookWinBoard>(); }
  promo::MyFBLogin& like() { return *board->findChild("CommunityBoard")->get<promo::MyFBLogin>(); }
  eng::SavedKeys& keys() { return world->store(); }
};

using ResultsBoards = Pages;

TEST_F(ResultsBoards, LinksAndCommunityBoardsAtTheirCounts) {
  const std::set<int> links = {6, 12, 18, 24, 30, 36, 42, 48, 54, 60};
  // 10 is missing on purpose: after the 5th the tens begin at 20. At 30 and 60 both boards are due
  // and show together.
  const std::set<int> community = {5, 20, 30, 40, 50, 60};
  Boards b;
  for (int n = 1; n <= 60; ++n) {
    SCOPED_TRACE(n);
    auto s = b.next();
    EXPECT_EQ(b.keys().getInt("FacebookWin"), n);
    EXPECT_EQ(s.links, links.count(n) == 1);
    EXPECT_EQ(s.community, community.count(n) == 1);
    // The shade behind the boards appears exactly when at least one of them does.
    EXPECT_EQ(s.shade, s.links || s.community);
  }
}

TEST_F(ResultsBoards, TickedBoxStopsBothBoardsUntilCleared) {
  Boards b;
  // Starting from 4 makes the next board the 5th, the first one with the community board, without
  // showing the four before it.
  b.keys().setInt("FacebookWin", 4);
  ASSERT_TRUE(b.next().community);
  b.press("NeverAgain");
  EXPECT_EQ(b.keys().getInt("CheckBoxInt"), 1);
  EXPECT_EQ(b.counter().ButtonText->text, "X");
  b.press("SocialClose");
  EXPECT_FALSE(b.shown("SocialBoards"));
  // Twelve more boards would pass the 6th and the 12th if they were counted, so a single missed
  // check of the box would show here.
  for (int i = 0; i < 12; ++i) {
    auto s = b.next();
    EXPECT_FALSE(s.shade || s.links || s.community);
  }
  // The count stood still as well: it is still 5 from before the box was ticked.
  EXPECT_EQ(b.keys().getInt("FacebookWin"), 5);

  // On a new board the first press ticks even though the box is ticked already.
  b.counter().NeverAgain();
  EXPECT_EQ(b.keys().getInt("CheckBoxInt"), 1);
  EXPECT_EQ(b.counter().ButtonText->text, "X");
  // The second press on the same board clears the box and stores 0, so the next board is counted
  // again.
  b.counter().NeverAgain();
  EXPECT_EQ(b.keys().getInt("CheckBoxInt"), 0);
  EXPECT_EQ(b.counter().ButtonText->text, "");
  EXPECT_TRUE(b.next().links);  // the count goes on at 6
}

TEST_F(ResultsBoards, LikePaysOnceAndIsGoneFromLaterBoards) {
  Boards b;
  b.keys().setInt("FacebookWin", 4);
  ASSERT_TRUE(b.next().community);
  b.press("LikeButton");
  EXPECT_EQ(b.keys().getInt("Gold"), 75);
  EXPECT_EQ(b.keys().getInt("FBlike"), 1);
  EXPECT_EQ(b.like().DebugText->text, "Like Works!");
  EXPECT_FALSE(b.button("LikeButton").interactable);
  // The page opens again but the gold stays at 75, because FBlike already marks the reward as
  // paid. The payment thus does not depend on the button being disabled.
  b.like().Facebook();  // a second press, as if the scene had enabled the button again
  EXPECT_EQ(b.keys().getInt("Gold"), 75);
  EXPECT_EQ(opened, (std::vector<std::string>{kPage, kPage}));

  // 19 makes the next board the 20th, the second count at which the community board appears.
  b.keys().setInt("FacebookWin", 19);
  ASSERT_TRUE(b.next().community);
  // With FBlike stored, a new board offers the visit button in place of the like button; it opens
  // the page and pays nothing.
  EXPECT_FALSE(b.shown("LikeButton"));
  b.press("VisitPageButton");
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(b.keys().getInt("Gold"), 75);
}

TEST_F(ResultsBoards, OnlyConfiguredPagesShowCountOrOpen) {
  {
    SCOPED_TRACE("neither page");
    configure("", "");
    Boards b;
    // Twelve boards include the 5th, 6th and 12th, where something would appear if a page were
    // set.
    for (int n = 1; n <= 12; ++n) EXPECT_FALSE(b.next().shade);
    // The key is not even created, so the count would start from nothing once a page is
    // configured.
    EXPECT_FALSE(b.keys().hasKey("FacebookWin"));
    EXPECT_EQ(b.board->findChild("SocialBoards"), nullptr);
    EXPECT_EQ(b.board->get<promo::FacebookWinBoard>(), nullptr);
  }
  {
    SCOPED_TRACE("only the store page: links board with its one button, no community board");
    configure("", kStore);
    Boards b;
    // The next board is the 5th, where only the community board would be due, so nothing shows. It
    // is still counted, which brings the links board at the 6th.
    b.keys().setInt("FacebookWin", 4);
    EXPECT_FALSE(b.next().shade);
    auto s = b.next();
    EXPECT_TRUE(s.links);
    EXPECT_EQ(b.board->findChild("CommunityBoard"), nullptr);
    EXPECT_EQ(b.board->findChild("OurPageButton"), nullptr);
    b.press("PromotedGameButton");
    EXPECT_EQ(opened, std::vector<std::string>{kStore});
  }
}

TEST(ShareAddress, EscapesTheUtf8BytesAndSpaces) {
  // Letters, digits and - _ . ~ stay as they are and a space becomes a plus, so a real plus has to
  // be written %2B. Everything else is escaped byte by byte: ö is two bytes in UTF-8 and gives two
  // escapes, while 拳 is three bytes and gives three.
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"plain-text_1.0~", "plain-text_1.0~"},
      {"two words", "two+words"},
      {"a&b=c?d/e#f+g%", "a%26b%3Dc%3Fd%2Fe%23f%2Bg%25"},
      {"Köln", "K%C3%B6ln"},
      {"拳台", "%E6%8B%B3%E5%8F%B0"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(promo::urlEscape(c.text), c.escaped) << c.text;

  // The fields go in the order link, name, caption, description, picture and return address.
  promo::ShareFields f{
      "https://game.example/get?id=1", "Ring night",           "Won by KO", "Round 3 ü",
      "https://game.example/p.png",    "https://game.example/"};
  // The page address is put in front unescaped, since it is the address to open; only the values
  // after it are escaped. Otherwise the ? and = inside the link would be read as part of the outer
  // query.
  EXPECT_EQ(promo::shareAddress(kPage, "4242", f),
            std::string(kPage) +
                "?app_id=4242&link=https%3A%2F%2Fgame.example%2Fget%3Fid%3D1&name=Ring+night"
                "&caption=Won+by+KO&description=Round+3+%C3%BC"
                "&picture=https%3A%2F%2Fgame.example%2Fp.png"
                "&redirect_uri=https%3A%2F%2Fgame.example%2F");
}

using CommunityPage = Pages;

TEST_F(CommunityPage, ShareOpensTheEscapedAddressAndOnlyWebPagesOpen) {
  {
    Boards b;
    // The component is added alone, without the board's texts and buttons, so both calls in this
    // test must work without them.
    auto& like = b.canvas.add<promo::MyFBLogin>();
    // Empty fields keep their names in the address with nothing after the equals sign; they are
    // not dropped.
    like.ShareToFacebook({"a b", "", "", "", "", ""});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string(kPage) +
                             "?app_id=4242&link=a+b&name=&caption=&description=&picture="
                             "&redirect_uri=");
  }
  struct Case {
    const char* page;
    bool opens;
  } cases[] = {
      {"https://community.example/ours/", true},
      {"http://community.example/ours/", true},
      {"market://details?id=example.game", false},  // only a store page may be one
      {"javascript:alert(1)", false},
      {"file:///home/someone/.profile", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The list belongs to the fixture and still holds the share address or the previous case's
    // page.
    opened.clear();
    configure(c.page, "");
    Boards b;
    auto& like = b.canvas.add<promo::MyFBLogin>();
    like.Facebook();
    // Only the http and https pages reach the hook; for the other schemes it is not called at all.
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
}

using CommunityMenu = Pages;

TEST_F(CommunityMenu, LikeBoardPaysOnceAndShareDoesNothing) {
  DrivenGame g;
  g.run("set int FirstTime 1");
  g.run("open MainMenu");
  g.run("press CommunityButton");
  ASSERT_NE(g.w().find("CommunityBoards"), nullptr);
  // Pressing share on this board asks for no page, so the list stays empty until the like button
  // is pressed.
  g.run("press ShareButton");
  EXPECT_TRUE(opened.empty());
  g.run("press LikeButton");
  g.run("expect Gold 75");
  g.run("until text Like Works! 1");
  // Run through the driver itself because this command is meant to fail: the returned value is the
  // error. The page list below confirms that the press opened nothing more.
  EXPECT_TRUE(g.driver.run("press LikeButton").has_value());  // unclickable now
  EXPECT_EQ(opened, std::vector<std::string>{kPage});
  g.run("press CommunityClose");
  EXPECT_EQ(g.w().find("CommunityBoards"), nullptr);

  // The menu is opened afresh, so the missing like button comes from the stored FBlike and not
  // from the state of the old board.
  g.run("open MainMenu");
  g.run("press CommunityButton");
  EXPECT_EQ(g.w().find("LikeButton"), nullptr);
  g.run("press VisitPageButton");
  EXPECT_EQ(opened.size(), 2u);
  g.run("expect Gold 75");
}

TEST_F(CommunityMenu, HiddenWithoutOurPage) {
  // Emptied before the game is started, so the menu is built without the page and leaves out both
  // the button and its component.
  configure("", "");
  DrivenGame g;
  g.run("set int FirstTime 1");
  g.run("open MainMenu");
  EXPECT_EQ(g.w().find("CommunityButton"), nullptr);
  EXPECT_TRUE(g.w().findAll<promo::MyFBLogin>().empty());
}

// The boards sit on the fight scene's own results board: its showing counts.
TEST_F(ResultsBoards, FightSceneBoardCarriesThem) {
  DrivenGame g;
  // The next showing is the 30th, a multiple of both 6 and 10, so one board is enough to check
  // both.
  g.run("set int FacebookWin 29");
  g.run("set int LastScene 1");
  g.run("open Fight");
  auto boards = g.w().findAll<career::WinBoard>();
  ASSERT_EQ(boards.size(), 1u);
  // The results board is in the scene from the start; making it active stands for the end of a
  // fight and is counted as one showing.
  boards[0]->object().setActive(true);
  g.run("wait 0.1");
  EXPECT_EQ(g.w().store().getInt("FacebookWin"), 30);
  EXPECT_NE(g.w().find("LinksBoard"), nullptr);
  EXPECT_NE(g.w().find("CommunityBoard"), nullptr);
  g.run("press SocialClose");
  EXPECT_EQ(g.w().find("SocialBoards"), nullptr);
}

}  // namespace
