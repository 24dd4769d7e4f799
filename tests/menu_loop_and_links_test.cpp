// The menus' music loop and the main menu's link to another game, in the real scenes: the loop
// is one object kept from menu to menu and dropped by the scenes with sound of their own; the
// link opens its page and is hidden while no page is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driven_game.h"
#include "platform/host/outside_settings.h"

namespace {

int loops(eng::World& w) {
  int n = 0;
  for (eng::Object* o : w.allObjects()) n += o->name() == "LoopSound(Clone)";
  return n;
}

}  // namespace

TEST(MenuMusicLoop, KeptThroughTheMenusAndEndedByTheRings) {
  DrivenGame g;
  g.run("set int FirstTime 1");
  struct Step {
    const char* scene;
    int loops;
  } steps[] = {{"MainMenu", 1}, {"Store", 1},    {"League", 1},  {"Fight", 0},
               {"Carreer", 1},  {"Practice", 0}, {"MainMenu", 1}};
  for (const Step& s : steps) {
    g.run(std::string("open ") + s.scene);
    g.run("wait 0.1");
    EXPECT_EQ(loops(g.w()), s.loops) << s.scene;
  }
}

TEST(MoreGamesLink, OpensItsPageAndHidesWithoutOne) {
  std::vector<std::string> opened;
  eng::setOpenUrlHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  {
    DrivenGame g;
    g.run("set int FirstTime 1");
    g.run("open MainMenu");
    EXPECT_EQ(g.w().find("MoreGamesButton"), nullptr);  // no page set: nothing to press

    eng::setOutsideSetting("LinksStoreUrl", "https://store.example/another-game");
    g.run("open MainMenu");
    g.run("press MoreGamesButton");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/another-game");
  }
  eng::setOutsideSetting("LinksStoreUrl", "");
  eng::setOpenUrlHook({});
}
