// The progress restore against a real server on loopback: what is uploaded and in which
// order, how a reply is written into the save, and what happens when the service fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "driven_game.h"
#include "fighter/first_start.h"
#include "fighter/text_lookup.h"
#include "canned_http_server.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/net/http_client.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "services/device_identity.h"
#include "services/progress_service.h"

namespace {

using services::AndroidID;
using Value = eng::SavedKeys::Value;

// The failure line in the language shown (the table may be loaded by an earlier test).
std::string failedLine() {
  return fighter::localized("progress.failed", "The progress service could not be reached.");
}

// The server and the world belong to the fixture, while the pointers refer to objects living in
// that world. Members are destroyed in reverse order, so the world goes before the server it talks
// to.
struct ProgressFixture {
  CannedHttpServer server;
  eng::World world{eng::SavedKeys::inMemory(), eng::Resources::standard()};
  eng::Object* carrier = nullptr;
  AndroidID* exchange = nullptr;
  eng::Object* notice = nullptr;
  eng::TextWidget* line = nullptr;

  explicit ProgressFixture(std::vector<std::string> keys = {"Gold", "CareerStage"}) {
    eng::setOutsideSetting("DeviceServerUrl", server.url());
    server.answer("/InsertCorvane.php", "stored");
    carrier = &world.create("ProgressRestore");
    exchange = &carrier->add<AndroidID>();
    exchange->PlayerPrefStrings = std::move(keys);
    // Added switched off, so that defaultsEnabled() tells whether the exchange has turned it on.
    carrier->add<fighter::FirstTimeStartGame>().setEnabled(false);
    notice = &world.create("DownloadingGO");
    line = &world.create("Result").add<eng::TextWidget>();
    line->object().setActive(false);
    exchange->DownloadingGO = notice;
    exchange->ResultText = line;
    world.step();
  }
  // The setting lives outside the fixture, so the address of a server about to close is taken out
  // again for the tests that follow.
  ~ProgressFixture() { eng::setOutsideSetting("DeviceServerUrl", ""); }

  // One press, as the button does it: the notice shows, the exchange runs to its end.
  void press() {
    // Hidden first, because the wait below takes the line becoming active as the end of the
    // exchange; a line left over from an earlier press would end it at once.
    line->object().setActive(false);
    notice->setActive(true);
    exchange->FirstTime();
    // A failed ASSERT leaves press() only; the calling test still goes on to its own checks.
    ASSERT_TRUE(stepUntil([&] { world.step(); }, [&] { return line->object().activeSelf(); }));
  }
  bool defaultsEnabled() const { return carrier->get<fighter::FirstTimeStartGame>()->enabled(); }
  std::string id() { return world.store().getText("DeviceIdentifier"); }
};

// Each press makes two requests, so two presses give four: the uploads sit at indices 0 and 2, the
// downloads at 1 and 3. Comparing both rounds with the same strings shows that the device id stays
// and that the second upload carries nothing over from the first.
TEST(ProgressService, UploadsThisPressOnlyThenDownloadsWithTheSameDeviceId) {
  ProgressFixture f({"Gold", "CareerStage", "PlayerName"});
  auto& s = f.world.store();
  s.setInt("Gold", 1500);
  s.setInt("CareerStage", 12);
  s.setText("PlayerName", "Kid");  // not an integer: uploaded as 0
  f.server.answer("/DownloadCorvane.php", "");
  f.press();
  f.press();
  ASSERT_EQ(f.id().size(), 36u);
  // The pairs follow the order of the key list, each as name, slash, value, slash; in the form
  // body a slash becomes %2F.
  std::string upload =
      "DeviceID=" + f.id() + "&GameProgress=Gold%2F1500%2FCareerStage%2F12%2FPlayerName%2F0%2F";
  std::string download = "DeviceID=" + f.id();
  auto seen = f.server.seen();
  ASSERT_EQ(seen.size(), 4u);
  for (int press = 0; press < 2; ++press) {
    EXPECT_EQ(seen[2 * press].method, "POST");
    EXPECT_EQ(seen[2 * press].path, "/InsertCorvane.php");
    EXPECT_EQ(seen[2 * press].body, upload);
    EXPECT_EQ(seen[2 * press + 1].path, "/DownloadCorvane.php");
    EXPECT_EQ(seen[2 * press + 1].body, download);
  }
  EXPECT_EQ(f.exchange->PlayerProgress, "Gold/1500/CareerStage/12/PlayerName/0/");
}

// One reply with the values expected in the save afterwards and the pieces of text the log has to
// contain. A key that must stay untouched is listed with the value it had before the press.
struct ReplyCase {
  const char* reply;
  std::vector<std::pair<std::string, Value>> after;  // keys as the save then holds them
  std::vector<std::string> logged;
};

// The save before each reply: an integer, a text and a float key.
const ReplyCase kReplies[] = {
    {"Gold/250/Tutorial/1/", {{"Gold", 250}, {"Tutorial", 1}}, {"Gold 250", "Tutorial 1"}},
    {"Gold/abc/Perks/-12/", {{"Gold", 40}, {"Perks", -12}}, {"Gold: \"abc\" is not an integer"}},
    {"Gold/99999999999/", {{"Gold", 40}}, {"is not an integer"}},
    {"/7/Gold/8/", {{"Gold", 8}}, {"pair without a key"}},
    {"1/101/", {{"1", 101}}, {"1 101"}},  // the value is never cut by the key's digits
    {"PlayerName/5/PlayerPoints/9/",
     {{"PlayerName", std::string("Kid")}, {"PlayerPoints", 2.5f}},
     {"PlayerName is not an integer key", "PlayerPoints is not an integer key"}},
    {"Gold/5", {{"Gold", 40}}, {"incomplete pair at the end: \"Gold/5\""}},
    {"", {{"Gold", 40}}, {}},
    {"Gold/ 41\r\n/Perks/2/\n", {{"Gold", 41}, {"Perks", 2}}, {"Gold 41"}},
};

// A reply is read as alternating keys and values, each closed by a slash. "/7/Gold/8/" thus gives
// an empty key with 7, which is skipped, and then Gold with 8. A value that is no integer, or too
// large for one such as 99999999999, leaves the old 40 in place without stopping the pairs after
// it.
TEST(ProgressService, WritesEachGoodPairAndSkipsAndLogsTheRest) {
  for (const ReplyCase& c : kReplies) {
    SCOPED_TRACE(c.reply);
    ProgressFixture f;
    auto& s = f.world.store();
    s.setInt("Gold", 40);
    s.setText("PlayerName", "Kid");
    s.setFloat("PlayerPoints", 2.5f);
    f.server.answer("/DownloadCorvane.php", c.reply);
    eng::log::Capture log;
    f.press();
    for (const auto& [key, value] : c.after) {
      SCOPED_TRACE(key);
      auto all = s.all();
      // The init-capture gives the lambda its own reference to key, since a structured binding
      // cannot be captured portably by name before C++20.
      auto it = std::find_if(all.begin(), all.end(),
                             [&, &key = key](auto& kv) { return kv.first == key; });
      ASSERT_NE(it, all.end());
      // The stored value itself is compared, so PlayerPoints must still be the float 2.5 and
      // PlayerName still the text, not an integer written over them.
      EXPECT_EQ(it->second, value);
    }
    for (const std::string& l : c.logged) EXPECT_TRUE(log.contains(l)) << l;
    EXPECT_FALSE(f.notice->activeSelf());
    // The defaults are switched on after every completed download, even when the reply was empty
    // or held no usable pair.
    EXPECT_TRUE(f.defaultsEnabled());
  }
}

TEST(ProgressService, EachReplyIsReadOnItsOwn) {
  // What the first reply leaves unfinished never joins the second.
  ProgressFixture f;
  // Were the remainder kept, the two replies would read "Gold/5Gold/6/": Gold would get "5Gold",
  // which is no integer, and 6 would be left without a partner.
  f.server.answer("/DownloadCorvane.php", "Gold/5");
  f.press();
  f.server.answer("/DownloadCorvane.php", "Gold/6/");
  f.press();
  EXPECT_EQ(f.world.store().getInt("Gold"), 6);
}

TEST(ProgressService, FailuresWriteNothingAndSayWhy) {
  {
    SCOPED_TRACE("upload fails: no download, no defaults");
    ProgressFixture f;
    f.server.answer("/InsertCorvane.php", "down", 500);
    // This reply would succeed, so a download started in spite of the failed upload would show up
    // in the server's paths.
    f.server.answer("/DownloadCorvane.php", "Gold/9/");
    f.press();
    EXPECT_EQ(f.server.paths(), std::vector<std::string>{"/InsertCorvane.php"});
    EXPECT_EQ(f.line->text, failedLine());
    EXPECT_FALSE(f.notice->activeSelf());
    EXPECT_FALSE(f.defaultsEnabled());
  }
  {
    SCOPED_TRACE("download fails: even its error page writes nothing");
    ProgressFixture f;
    f.server.answer("/DownloadCorvane.php", "Gold/9/", 503);
    f.press();
    // Gold was never set here, so the key can only appear if the body of the 503 page was read as
    // progress. Uploading a missing key must not create it either.
    EXPECT_FALSE(f.world.store().hasKey("Gold"));
    EXPECT_EQ(f.line->text, failedLine());
    EXPECT_FALSE(f.notice->activeSelf());
    // Unlike a failed upload, a failed download still switches the defaults on.
    EXPECT_TRUE(f.defaultsEnabled());
  }
}

TEST(ProgressService, LeavingTheSceneMidRequestIsHarmless) {
  ProgressFixture f;
  f.server.answer("/DownloadCorvane.php", "Gold/9/", 200, /*held=*/true);
  // Called directly and not through press(), which would wait for a result line that cannot come
  // while the reply is held.
  f.exchange->FirstTime();
  // Two requests seen means the upload is answered and the download is under way, the moment at
  // which the carrier is removed.
  ASSERT_TRUE(stepUntil([&] { f.world.step(); }, [&] { return f.server.seen().size() == 2; }));
  f.world.destroy(f.carrier);
  f.world.step();
  f.server.release();
  // These steps give the released reply time to arrive with its receiver gone; Gold must still be
  // missing afterwards.
  for (int i = 0; i < 30; ++i) f.world.step();
  EXPECT_FALSE(f.world.store().hasKey("Gold"));
}

TEST(DeviceIdentity, MadeOnceFromRandomDigitsAndKept) {
  auto save = eng::SavedKeys::inMemory();
  std::string id = services::deviceIdentifier(*save);
  // The groups hold 8 + 4 + 4 + 4 + 12 = 32 hex digits, and four dashes make the 36 characters the
  // upload test counts.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                              "[0-9a-f]{12}")))
      << id;
  EXPECT_EQ(services::deviceIdentifier(*save), id);
  EXPECT_EQ(save->getText("DeviceIdentifier"), id);
  // A fresh save on the same machine gets another id, so the id belongs to the save and not to the
  // device.
  EXPECT_NE(services::deviceIdentifier(*eng::SavedKeys::inMemory()), id);
}

// The options panel of the real menu: no row without the service, and with it the press
// restores the save through the button.
TEST(ProgressService, OptionsPanelRowOnlyWithTheService) {
  {
    DrivenGame game;
    game.run("set int FirstTime 1");
    game.run("until scene MainMenu 3");
    game.run("press OptionsButton");
    game.run("until shown OptionsBorder 1");
    EXPECT_EQ(game.w().find("RestoreProgressButton"), nullptr);
  }
  // Declared outside the block below, so the server outlives the game that sends requests to it.
  CannedHttpServer server;
  eng::setOutsideSetting("DeviceServerUrl", server.url());
  server.answer("/InsertCorvane.php", "ok");
  server.answer("/DownloadCorvane.php", "Gold/777/");
  {
    DrivenGame game;
    game.run("set int FirstTime 1");
    game.run("until scene MainMenu 3");
    game.run("press OptionsButton");
    game.run("press RestoreProgressButton");
    ASSERT_TRUE(
        stepUntil([&] { game.driver.steps(1); }, [&] { return game.w().find("ProgressResult"); }));
    EXPECT_EQ(game.w().store().getInt("Gold"), 777);
    // The coin display has to follow the restored save without the menu being opened again.
    EXPECT_EQ(game.w().find("CoinsEarnedText")->get<eng::TextWidget>()->text, "777");
    EXPECT_FALSE(game.w().find("DownloadingGO"));
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].body, "DeviceID=" + game.w().store().getText("DeviceIdentifier"));
  }
  eng::setOutsideSetting("DeviceServerUrl", "");
}

}  // namespace
