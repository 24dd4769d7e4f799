// The reward service client against a real server on loopback: the requests of each branch,
// the panel's rhythm, the one-time payment and the picture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "canned_http_server.h"
#include "driven_game.h"
#include "platform/core/image.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/host/persistent_folder.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "services/reward_service.h"
#include "services/reward_storage.h"
#include "store_temp_folder.h"

namespace {

namespace fs = std::filesystem;
using services::My_Reward_Server_System;

// Some canned answers and expected bodies spell this number out as a literal 12, so a change here
// has to be carried into them.
constexpr int kPromoted = 12;  // the sister game's number; this game is services::kThisGameVersion

std::string info(int version, const std::string& picture = "", const std::string& video = "false",
                 int gold = 500, int repeat = 3, int start = 5) {
  return picture + "@" + std::to_string(version) + "@https://games.example/sister@" + video + "@" +
         std::to_string(gold) + "@" + std::to_string(repeat) + "@" + std::to_string(start) + "@";
}

// Goes through a real file, because savePng writes to a path. source.png stays behind in the
// folder, and tests that list the folder must allow for it.
std::string pngBytes(const fs::path& folder) {
  eng::Image img;
  img.width = 4, img.height = 2;
  img.rgba.assign(4 * 2 * 4, 200);
  img.savePng(folder / "source.png");
  return readFile(folder / "source.png");
}

// Members are destroyed in reverse order after the destructor body has run, so the world and its
// client go before the folder and the server they were pointed at.
struct RewardFixture {
  CannedHttpServer server;
  TempFolder folder;
  eng::World world{eng::SavedKeys::inMemory(), eng::Resources::standard()};
  eng::Object* panel;
  eng::ImageWidget* picture;
  eng::Object* goldNotice;
  eng::TextWidget *goldText, *globalGold;
  // Owned by the world and replaced at each start(); null until the first one.
  My_Reward_Server_System* rewards = nullptr;

  RewardFixture() {
    eng::setOutsideSetting("RewardServerUrl", server.url());
    eng::setPersistentDataFolder(folder.path);
    panel = &world.create("RewardPannelGO");
    picture = &world.create("RewardImage").add<eng::ImageWidget>();
    goldNotice = &world.create("GoldBorderGO");
    goldText = &world.create("GOLD_TEXT_REWARD").add<eng::TextWidget>();
    globalGold = &world.create("CoinsEarnedText").add<eng::TextWidget>();
  }
  ~RewardFixture() {
    eng::setOutsideSetting("RewardServerUrl", "");
    eng::setPersistentDataFolder({});
  }
  eng::SavedKeys& store() { return world.store(); }
  // Reads what the client itself saved; no test writes this key, so it is of use only after a
  // start has run.
  std::string id() { return store().getText("DeviceIdentifier"); }

  // One scene start: a fresh client, run until its check is over and the server has had
  // `requests` requests in all (the reports are not awaited by the client).
  void start(size_t requests) {
    // Hidden by hand, so that anything showing afterwards was shown by this start's client and not
    // left over from the one before.
    panel->setActive(false);
    picture->object().setActive(false);
    goldNotice->setActive(false);
    // Only the client object goes. The world keeps its saved keys, so the show counter, the gold
    // and the cached version carry over to the next start.
    if (rewards) world.destroy(&rewards->object());
    auto& o = world.create("RewardService");
    rewards = &o.add<My_Reward_Server_System>();
    rewards->RewardPannelGO = panel;
    rewards->RewardImage = picture;
    rewards->GoldBorderGO = goldNotice;
    rewards->GOLD_TEXT_REWARD = goldText;
    rewards->GlobalGoldText = globalGold;
    world.step();
    ASSERT_TRUE(
        stepUntil([&] { world.step(); },
                  [&] { return !rewards->checking() && server.seen().size() >= requests; }));
    // A few more steps give a surplus request time to turn up before the exact count is taken.
    // `requests` is cumulative: a second start that makes two requests passes 4. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    for (int i = 0; i < 5; ++i) world.step();
    ASSERT_EQ(server.seen().size(), requests) << testing::PrintToString(server.paths());
  }
  // The picture of the promotion is already in the cache.
  void pictureReady(int version) {
    // A finished download leaves both of these, the file and the version it was made for, so a
    // test that starts with a cached picture sets both.
    writeFile(services::rewardPictureFile(version), pngBytes(folder.path));
    store().setInt("Picture_Created_With_Version", version);
  }
  // An answer equal to the promoted version leads on to the reward check; the tests use 0 for a
  // player who does not have that game.
  void installed(int answer) {
    server.answer("/Rewards/CheckRewardVersion.php", std::to_string(answer));
  }
};

const std::string kInfo = "/Rewards/GetRewardInfos.php";
const std::string kInstall = "/Rewards/CheckRewardVersion.php";
const std::string kReceived = "/Rewards/CheckRewardRecieved.php";
const std::string kReport = "/Rewards/InsertRecievedRewards.php";

// Repeat 3 with start 5 shows at the multiples of 3 and once more at 5. Repeat 0 leaves only count
// 0 and the start count, so a zero must not be used as a divisor.
TEST(RewardService, ShowsThePanelAtItsRhythmAndCountsEveryStart) {
  struct Case {
    int repeat, start;
    std::set<int> shown;
  };
  for (const Case& c : {Case{3, 5, {0, 3, 5, 6, 9, 12}}, Case{0, 4, {0, 4}}}) {
    SCOPED_TRACE(c.repeat);
    RewardFixture f;
    f.server.answer(kInfo, info(kPromoted, "", "false", 500, c.repeat, c.start));
    f.installed(0);
    f.pictureReady(kPromoted);
    std::set<int> shown;
    for (int count = 0; count <= 12; ++count) {
      // Each start makes two requests, info and install check, so count 0 expects 2 in all and
      // count 12 expects 26.
      f.start(2 * (count + 1));
      if (f.panel->activeSelf()) {
        shown.insert(count);
        EXPECT_TRUE(f.picture->object().activeSelf());
        ASSERT_TRUE(f.picture->sprite);
        EXPECT_EQ(f.picture->sprite->width, 4);
      }
    }
    EXPECT_EQ(shown, c.shown);
    // Thirteen starts ran, counts 0 to 12, and the ones that showed nothing were counted too.
    EXPECT_EQ(f.store().getInt("RewardShowCounter_Local"), 13);
    EXPECT_EQ(f.server.seen()[1].body, "DeviceID=" + f.id());
  }
}

TEST(RewardService, CachesOnlyAPictureThatArrivedWholeAndDecodes) {
  struct Case {
    const char* what;
    std::string link;  // on the test server unless absolute
    int status;
    bool png;
    bool cached;
  };
  const Case cases[] = {
      {"good picture", "/promo.png", 200, true, true},
      {"error page", "/promo.png", 404, true, false},
      {"damaged bytes", "/promo.png", 200, false, false},
      {"not a web address", "file:///etc/hostname", 200, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardFixture f;
    bool local = c.link.front() == '/';
    // The server's address is known only once the fixture exists, so the table holds a bare path
    // and the full link is put together here.
    std::string link = local ? f.server.url() + c.link : c.link;
    // The damaged case is an HTML page sent with status 200: the status looks right, and only
    // decoding can tell that it is no picture.
    std::string bytes = c.png ? pngBytes(f.folder.path) : std::string("<html>moved</html>");
    f.server.answer("/promo.png", bytes, c.status);
    f.server.answer(kInfo, info(kPromoted, link));
    f.installed(0);
    // A link on the server adds a third request, for the picture itself; the file: link must never
    // be asked for, which leaves two.
    f.start(local ? 3 : 2);
    fs::path cache = services::rewardPictureFile(kPromoted);
    EXPECT_EQ(fs::exists(cache), c.cached);
    EXPECT_EQ(f.store().getInt("Picture_Created_With_Version"), c.cached ? kPromoted : 0);
    if (c.cached) {
      EXPECT_EQ(readFile(cache), bytes);
    }
    EXPECT_FALSE(f.panel->activeSelf());  // shows from the next start on
    // Only the helper's source.png and the finished cache file may be here; a partial download
    // left under another name would fail this.
    for (const auto& e : fs::directory_iterator(f.folder.path))
      EXPECT_TRUE(e.path().filename() == "source.png" || e.path() == cache) << e.path();
  }
}

TEST(RewardService, AVideoPromotionNeverDownloads) {
  RewardFixture f;
  f.server.answer(kInfo, info(kPromoted, f.server.url() + "/promo.png", "true"));
  f.installed(0);
  // Info and install check only. The version is recorded although nothing was fetched, and this
  // start does not move the show counter, which is why the next one is still count 0.
  f.start(2);
  EXPECT_EQ(f.store().getInt("Picture_Created_With_Version"), kPromoted);
  EXPECT_FALSE(f.panel->activeSelf());
  f.start(4);  // count 0: shows, without a picture
  EXPECT_TRUE(f.panel->activeSelf());
  EXPECT_FALSE(f.picture->object().activeSelf());
  for (const auto& p : f.server.paths()) EXPECT_NE(p, "/promo.png");
}

TEST(RewardService, PaysOncePerPromotionWhenThePromotedGameWasPlayed) {
  struct Case {
    const char* received;  // the reward check's answer
    bool pays;
  };
  // Only an answer that reads as the promoted number, line ending or not, means already paid.
  // Anything else, even text that is no number, counts as not yet received and pays.
  for (const Case& c :
       {Case{"12", false}, Case{"12\r\n", false}, Case{"0", true}, Case{"rubbish", true}}) {
    SCOPED_TRACE(c.received);
    RewardFixture f;
    f.store().setInt("Gold", 1000);
    // Starts away from 0 so that the reset after a payment can be seen.
    f.store().setInt("RewardShowCounter_Local", 7);
    f.server.answer(kInfo, info(kPromoted));
    f.installed(kPromoted);
    f.server.answer(kReceived, c.received);
    f.server.answer(kReport, "");
    f.start(c.pays ? 4 : 3);
    auto seen = f.server.seen();
    EXPECT_EQ(seen[2].path, kReceived);
    EXPECT_EQ(seen[2].body, "DeviceID=" + f.id());
    EXPECT_EQ(f.store().getInt("Gold"), c.pays ? 1500 : 1000);
    EXPECT_EQ(f.goldNotice->activeSelf(), c.pays);
    // Without a payment there is no fourth request, so seen[3] below would be out of range.
    if (!c.pays) continue;
    EXPECT_EQ(f.goldText->text, "500");
    EXPECT_EQ(f.globalGold->text, "1500");
    EXPECT_EQ(f.store().getInt("RewardShowCounter_Local"), 0);
    EXPECT_EQ(seen[3].path, kReport);
    EXPECT_EQ(seen[3].body, "DeviceID=" + f.id() + "&RecievedReward=12");
  }
}

TEST(RewardService, AReportThatNeverArrivedDoesNotPayTwice) {
  RewardFixture f;
  f.server.answer(kInfo, info(kPromoted));
  f.installed(kPromoted);
  f.server.answer(kReceived, "0");
  // This 500 is the HTTP status of the failed report; the gold of the promotion is 500 as well by
  // default.
  f.server.answer(kReport, "down", 500);
  f.start(4);
  // Four requests again, eight in all, so index 7 is the second report. Gold was never set, so a
  // second payment would show as 1000.
  f.start(8);  // the service still knows nothing: it is told again, and nothing is paid
  EXPECT_EQ(f.store().getInt("Gold"), 500);
  EXPECT_FALSE(f.goldNotice->activeSelf());
  EXPECT_EQ(f.server.paths()[7], kReport);
}

TEST(RewardService, RequestsThatEndTheCheck) {
  struct Case {
    const char* what;
    std::string info;
    int infoStatus;
    int installStatus;
    std::vector<std::string> paths;
  };
  // Asked for only when the promoted version is this game's own; its body carries the version
  // besides the device.
  const std::string own = "/Rewards/InsertRewards.php";
  const Case cases[] = {
      {"eight fields: no install check", info(kPromoted) + "extra@", 200, 200, {kInfo}},
      {"six fields", "a@12@b@false@5@3@", 200, 200, {kInfo}},
      {"failed info request", info(kPromoted), 500, 200, {kInfo}},
      {"failed install check", info(kPromoted), 200, 500, {kInfo, kInstall}},
      {"this game promoted: only its own start",
       info(services::kThisGameVersion),
       200,
       200,
       {kInfo, own}},
      {"negative reward",
       info(kPromoted, "", "false", -300),
       200,
       200,
       {kInfo, kInstall, kReceived}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardFixture f;
    f.store().setInt("Gold", 100);
    f.server.answer(kInfo, c.info, c.infoStatus);
    // In every case the install answer is the promoted number and the reward answer is "0", so a
    // check that wrongly went on would pay and change the 100 gold.
    f.server.answer(kInstall, std::to_string(kPromoted), c.installStatus);
    f.server.answer(kReceived, "0");
    f.start(c.paths.size());
    EXPECT_EQ(f.server.paths(), c.paths);
    EXPECT_EQ(f.store().getInt("Gold"), 100);
    EXPECT_FALSE(f.panel->activeSelf());
    if (c.paths.back() == own) {
      EXPECT_EQ(f.server.seen()[1].body,
                "DeviceID=" + f.id() + "&Version=" + std::to_string(services::kThisGameVersion));
    }
  }
}

TEST(RewardService, OnlyWebAndStoreAddressesAreOpened) {
  for (const char* ok :
       {"https://games.example/a", "http://games.example", "market://details?id=x"})
    EXPECT_TRUE(services::isStoreAddress(ok)) << ok;
  // The scheme must open the text, something must follow it, and a space anywhere rules the
  // address out.
  for (const char* bad : {"", "market://", "javascript:alert(1)", "file:///etc/passwd",
                          "https://a b", "market://x y", "xdg-open https://a"})
    EXPECT_FALSE(services::isStoreAddress(bad)) << bad;
  // A store link may be opened but not downloaded from, so the picture check is the narrower one.
  EXPECT_FALSE(services::isPictureAddress("market://details?id=x"));
}

TEST(RewardStorage, SavesStayInsideTheirFolderAndAreWrittenWhole) {
  TempFolder a, b;
  // "sub/../../escape.bin" starts inside the folder but resolves to its parent, the same place as
  // "../escape.bin"; "sub/" names no file at all.
  for (const char* bad : {"", "../escape.bin", "sub/../../escape.bin", "/tmp/abs.bin", "sub/"})
    EXPECT_FALSE(services::PersistentStorage::SaveData({a.path}, bad, "x")) << bad;
  EXPECT_FALSE(fs::exists(a.path.parent_path() / "escape.bin"));

  // Written over the copy that is found, in whichever folder holds it.
  writeFile(b.path / "data.bin", "old");
  // The first folder is usable, yet the second is written because it already holds data.bin; a
  // copy in the first would leave two that differ.
  ASSERT_TRUE(services::PersistentStorage::SaveData({a.path, b.path}, "data.bin", "new"));
  EXPECT_EQ(readFile(b.path / "data.bin"), "new");
  EXPECT_FALSE(fs::exists(a.path / "data.bin"));

  // A folder that cannot take the file gives way to the next; nothing half written stays.
  writeFile(a.path / "blocker", "a file, not a folder");
  // No folder can be made beneath a regular file, so the first candidate fails even for root.
  std::vector<fs::path> both{a.path / "blocker", b.path};
  ASSERT_TRUE(services::PersistentStorage::SaveData(both, "sub/more.bin", "bytes"));
  EXPECT_EQ(readFile(b.path / "sub/more.bin"), "bytes");
  EXPECT_EQ(services::PersistentStorage::GetPersistentFile(both, "sub/more.bin"),
            b.path / "sub/more.bin");
  EXPECT_FALSE(services::PersistentStorage::SaveData({a.path / "blocker"}, "x.bin", "x"));
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(b.path))
    names.push_back(e.path().filename().string());
  // Directory iteration has no set order, so the names are sorted before the comparison. The list
  // covers the whole tree, and a leftover temporary file would lengthen it.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data.bin", "more.bin", "sub"}));

  // A missing candidate is made when its parent is there.
  EXPECT_TRUE(services::PersistentStorage::UsableFolder(a.path / "made"));
  EXPECT_TRUE(fs::is_directory(a.path / "made"));
  // Only the last level is made: "no" does not exist, so "parent" is not created in it.
  EXPECT_FALSE(services::PersistentStorage::UsableFolder(a.path / "no" / "parent"));
  EXPECT_FALSE(services::PersistentStorage::UsableFolder(a.path / "blocker"));
  EXPECT_EQ(services::PersistentStorage::CandidateFolder({"storage", "sdcard0"}),
            fs::path("/storage/sdcard0"));
}

TEST(RewardService, NothingIsSentWithoutTheSetting) {
  RewardFixture f;
  // Undoes the address set by the fixture before any client exists; the answer stays ready, so a
  // request sent by mistake would be recorded.
  eng::setOutsideSetting("RewardServerUrl", "");
  f.server.answer(kInfo, info(kPromoted));
  f.start(0);
  for (int i = 0; i < 60; ++i) f.world.step();
  EXPECT_TRUE(f.server.seen().empty());
  // Not even an identifier is made for a device that reports to nobody.
  EXPECT_FALSE(f.store().hasKey("DeviceIdentifier"));
}

// The real main menu: the promotion panel with the cached picture at the first start.
TEST(RewardService, MainMenuShowsThePromotion) {
  CannedHttpServer server;
  server.answer(kInfo, info(kPromoted, "", "false", 250, 3, 5));
  server.answer(kInstall, "0");
  eng::setOutsideSetting("RewardServerUrl", server.url());
  {
    // The inner block ends the game before the setting is cleared and the server goes away.
    DrivenGame game;
    game.run("set int FirstTime 1");
    game.run("set int Picture_Created_With_Version 12");
    // Placed before the main menu is reached, since the picture has to be there when the client's
    // first start looks for it.
    writeFile(services::rewardPictureFile(kPromoted), pngBytes(eng::persistentDataFolder()));
    game.run("until scene MainMenu 3");
    ASSERT_TRUE(stepUntil([&] { game.driver.steps(1); },
                          [&] { return game.w().find("RewardPannelGO") != nullptr; }));
    game.run("until shown RewardImage 1");
    auto* offer = game.w().find("RewardGoldOffer");
    ASSERT_TRUE(offer);
    // 250 differs from the default of info(), so the text can only have come from this answer.
    EXPECT_NE(offer->get<eng::TextWidget>()->text.find("250"), std::string::npos);
    game.run("press HideRewardPanel");
    EXPECT_EQ(game.w().find("RewardPannelGO"), nullptr);
  }
  eng::setOutsideSetting("RewardServerUrl", "");
}

}  // namespace
