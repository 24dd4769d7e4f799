// Scene loaders, options and the first start, in a real world with real scenes.
#include <gtest/gtest.h>

#include "career/options.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/screen_shape.h"
#include "fighter/attribute_keys.h"
#include "fighter/first_start.h"
#include "fighter/look_keys.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {
// Each call gives a world with its own empty in-memory save, so no key set by one test reaches
// another. Scene registrations are static on World and do outlive it.
std::unique_ptr<World> makeWorld() {
  return std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
}

// A small scene with one loader and its loading screen, and a target scene.
struct LoaderScene {
  // Several tests call this in one process, and the static flag lets only the first call register
  // the three scenes.
  static void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    World::registerScene("LoaderFrom", {nullptr, [](World& w) {
                                          auto& screen = w.create("LoadingScreen");
                                          // The screen starts hidden. World::find passes over
                                          // inactive objects, so the loaders are handed its
                                          // pointer here instead of looking it up by name.
                                          screen.setActive(false);
                                          auto& l = w.create("Logic");
                                          auto& ll = l.add<career::LoadLevel>();
                                          ll.LoadingScreen = &screen;
                                          auto& back = l.add<career::BackMenuScene>();
                                          back.LoadingScreen = &screen;
                                          l.add<career::LoadLevelCareer>().LoadingScreen = &screen;
                                        }});
    World::registerScene("LoaderTo", {nullptr, [](World& w) { w.create("Arrived"); }});
    World::registerScene("MainMenu", {nullptr, [](World& w) { w.create("Menu"); }});
  }
};

// Stops as soon as the scene is current, or after `frames` steps without reporting a failure, so
// callers check sceneName() themselves afterwards.
void runUntilScene(World& w, const std::string& name, int frames = 120) {
  for (int i = 0; i < frames && w.sceneName() != name; ++i) w.step();
}
}  // namespace

// Codes 15 and 16 share one scene, while 0 and 7 have no scene of their own and take the fallback.
TEST(Loaders, ReturnTableSendsUnknownCodesToTheMainMenu) {
  struct Case {
    int code;
    const char* scene;
  } cases[] = {
      {1, "NewPlayerSelection"}, {2, "Tournament"}, {10, "Carreer"}, {15, "League"}, {16, "League"},
      {50, "Challange"},         {0, "MainMenu"},   {7, "MainMenu"}};
  for (auto& c : cases) EXPECT_EQ(career::returnSceneFor(c.code), c.scene) << c.code;
}

TEST(Loaders, BackTargetFallsBackToTheMainMenu) {
  // The main menu is the answer for an empty name, for a name equal to the second argument, which
  // would lead back to the same scene, and for the tutorial. League differs from LeagueSelection,
  // so it is returned unchanged.
  EXPECT_EQ(career::BackMenuScene::backTarget("", "Store"), "MainMenu");
  EXPECT_EQ(career::BackMenuScene::backTarget("Store", "Store"), "MainMenu");
  EXPECT_EQ(career::BackMenuScene::backTarget("Tutorial", "Store"), "MainMenu");
  EXPECT_EQ(career::BackMenuScene::backTarget("League", "LeagueSelection"), "League");
}

TEST(Loaders, MissingSceneHidesTheLoadingScreenAndStays) {
  LoaderScene::registerOnce();
  auto w = makeWorld();
  w->loadScene("LoaderFrom");
  w->step();
  // The capture must exist before the load is requested, or the message naming the missing scene
  // could be written before anything listens.
  log::Capture capture;
  w->find("Logic")->get<career::LoadLevel>()->LoadLevelFunc("NoSuchScene");
  for (int i = 0; i < 10; ++i) w->step();
  EXPECT_EQ(w->sceneName(), "LoaderFrom");
  EXPECT_EQ(w->find("LoadingScreen"), nullptr);
  EXPECT_TRUE(capture.contains("NoSuchScene"));
}

TEST(Loaders, ModeLoaderWritesItsCodeAndASecondPressIsIgnored) {
  LoaderScene::registerOnce();
  auto w = makeWorld();
  w->loadScene("LoaderFrom");
  w->step();
  // Time is stopped to show that a load still completes at scale 0 and that the new scene does not
  // inherit the pause.
  w->setTimeScale(0);
  auto* logic = w->find("Logic");
  logic->get<career::LoadLevelCareer>()->LoadLevelFunc("LoaderTo");
  // The code is stored during the call itself, before any step. 10 is the code the return table
  // maps to Carreer.
  EXPECT_EQ(w->store().get(keys::LastScene), 10);
  EXPECT_TRUE(w->loading());
  // The second press must not start a second load nor change the mode.
  logic->get<career::LoadLevel>()->LoadLevelFunc("MainMenu");
  // MainMenu is a registered scene, so a second load could have succeeded; arriving in LoaderTo
  // shows that the first request won.
  runUntilScene(*w, "LoaderTo");
  EXPECT_EQ(w->sceneName(), "LoaderTo");
  EXPECT_EQ(w->timeScale(), 1.0f);  // every scene starts with time running
}

TEST(Loaders, FightReturnLoaderWithAnUnknownCodeLeadsToTheMainMenu) {
  LoaderScene::registerOnce();
  auto w = makeWorld();
  w->loadScene("LoaderFrom");
  w->step();
  w->store().set(keys::LastScene, 3);
  auto* ll = w->find("Logic")->get<career::LoadLevel>();
  // With this flag on, the target comes from LastScene and not from the argument. "ignored" is not
  // a registered scene, so only the stored code 3 can lead to the main menu.
  ll->InGameBool = true;
  ll->LoadLevelFunc("ignored");
  runUntilScene(*w, "MainMenu");
  EXPECT_EQ(w->sceneName(), "MainMenu");
}

TEST(Options, TwoStateSwitchesAndCameraStartFromTheSave) {
  // The states are 1 and 2 and wrap both ways: 2 + 1 gives 1, and 1 - 1 gives 2. An unset 0 goes
  // to 1 forwards and to 2 backwards.
  EXPECT_EQ(career::nextTwoState(1, 1), 2);
  EXPECT_EQ(career::nextTwoState(2, 1), 1);
  EXPECT_EQ(career::nextTwoState(0, 1), 1);
  EXPECT_EQ(career::nextTwoState(0, -1), 2);
  EXPECT_EQ(career::nextTwoState(1, -1), 2);

  World::registerScene("OptionsTest", {nullptr, [](World& w) {
                                         auto& far = w.create("Far");
                                         auto& close = w.create("Close");
                                         auto& m = w.create("Logic").add<career::OptionsMenu>();
                                         m.CamFar = &far;
                                         m.CamClose = &close;
                                       }});
  auto w = makeWorld();
  // The choice is saved before the scene loads because the menu picks its camera as it starts.
  // Both camera objects are created active, so the null result for Far below shows that the menu
  // switched it off.
  w->store().set(keys::CamView, 1);
  w->loadScene("OptionsTest");
  w->step();
  auto* m = w->find("Logic")->get<career::OptionsMenu>();
  EXPECT_EQ(m->CurrentCam, 1);
  EXPECT_NE(w->find("Close"), nullptr);
  EXPECT_EQ(w->find("Far"), nullptr);
  // Unset shadows: drawn at 15 while the state says 1, so the first press turns them on.
  EXPECT_EQ(renderSettings(*w).shadowDistance, 15.0f);
  m->ForwardShadow();
  // Stepping forward from a raw 0 would give 1 by the rule above; counting the unset key as 1
  // gives 2.
  EXPECT_EQ(w->store().get(keys::Shadows), 2);
  // Two presses go from 1 to 2 and back to 1, so the wrapped value must reach the save too.
  m->CamForward();
  m->CamForward();
  EXPECT_EQ(w->store().get(keys::CamView), 1);
  m->ShowOptionsMenu();
  EXPECT_EQ(w->timeScale(), 0.0f);
  m->Accept();
  EXPECT_EQ(w->timeScale(), 1.0f);
}

TEST(SmallBehaviours, LetterboxScreenShapeAndCounter) {
  // The viewport is x, y, width and height as fractions of the screen. 4:3 against 16:9 is 1.333 /
  // 1.778 = 0.75 of the height, which leaves 0.25 to split into two bars of 0.125.
  glm::vec4 four3 = career::letterboxViewport(1024, 768);
  EXPECT_NEAR(four3.w, 0.75f, 1e-4f);
  EXPECT_NEAR(four3.y, 0.125f, 1e-4f);
  // 2560 x 1080 is wider than 16:9, so the bars move to the sides: the width shrinks and the
  // picture still starts at y = 0.
  glm::vec4 wide = career::letterboxViewport(2560, 1080);
  EXPECT_LT(wide.z, 1.0f);
  EXPECT_EQ(wide.y, 0.0f);

  EXPECT_NEAR(career::screenShapeFactor(1920, 1080), 1.0f, 1e-4f);
  // 25:9 and 32:9 would give zero and a negative factor.
  EXPECT_GE(career::screenShapeFactor(2500, 900), career::kMinScreenShape);
  EXPECT_GE(career::screenShapeFactor(3840, 1080), career::kMinScreenShape);
  EXPECT_LE(career::screenShapeFactor(1024, 768), career::kMaxScreenShape);

  // With a limit of 1, the first 0.6 stays below and the second makes 1.2. The excess 0.2 is
  // dropped, not carried over.
  career::Counter c(1);
  EXPECT_FALSE(c.Update(0.6f));
  EXPECT_TRUE(c.Update(0.6f));  // above 1: true, and back to 0
  EXPECT_EQ(c.CurVal(), 0.0f);
  c.SetAutoStop(true);
  // This update passes the limit and stops the counter; the same amount again would otherwise
  // return true.
  c.Update(2);
  EXPECT_FALSE(c.Update(2));  // stopped
}

TEST(SmallBehaviours, TestResetLeavesOnlyItsThreeKeys) {
  World::registerScene("ResetTest",
                       {nullptr, [](World& w) { w.create("Logic").add<career::resetall>(); }});
  auto w = makeWorld();
  w->store().set(keys::Gold, 3);
  w->store().setText("PlayerName", "Ada");
  w->loadScene("ResetTest");
  w->find("Logic")->get<career::resetall>()->ResetAll();
  auto all = w->store().all();
  // The exact count proves that PlayerName was removed, and Gold must be replaced, not kept at 3.
  // ASSERT ends the test here if any other key is left.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(w->store().get(keys::Gold), 25000);
  EXPECT_EQ(w->store().get(keys::GameDays), 11);
  EXPECT_EQ(w->store().get(keys::Champion), 1);
}

TEST(FirstStart, DefaultsGoInOnceAndNeverOverwriteAChosenLook) {
  World::registerScene("FirstStartTest", {nullptr, [](World& w) {
                                            w.create("Logic").add<fighter::FirstTimeStartGame>();
                                          }});
  auto w = makeWorld();
  w->loadScene("FirstStartTest");
  w->step();
  // The store belongs to the world and not to the scene, so this reference stays valid across the
  // second loadScene below.
  auto& s = w->store();
  EXPECT_EQ(s.get(keys::Skins), 3);
  EXPECT_EQ(s.get(keys::Cloth), "MT63");
  EXPECT_EQ(s.get(keys::PlayerName), "Your");
  EXPECT_EQ(s.get(keys::BodyMuscle), 48.0f);
  // No beard is expressed by a missing key, not by a stored default.
  EXPECT_FALSE(s.hasKey("BeardStyle"));
  // The player changes the look before finishing the tutorial, then restarts.
  s.set(keys::PlayerName, "Mei");
  s.set(keys::Skins, 6);
  // Loading the scene again on the same store stands for the restart: a new FirstTimeStartGame
  // runs and finds the keys already there.
  w->loadScene("FirstStartTest");
  w->step();
  EXPECT_EQ(s.get(keys::PlayerName), "Mei");
  EXPECT_EQ(s.get(keys::Skins), 6);
}

// A player who goes from the tutorial straight to a fight must not fight with 0 in every
// attribute; values already trained stay.
TEST(FirstStart, GivesAFreshSaveTheStartingAttributesAndKeepsTrainedOnes) {
  World::registerScene("FirstStartTest", {nullptr, [](World& w) {
                                            w.create("Logic").add<fighter::FirstTimeStartGame>();
                                          }});
  const eng::FloatKey values[] = {keys::PlayerHealth, keys::PlayerPower, keys::PlayerStamina,
                                  keys::PlayerSpeed, keys::PlayerDefense};
  auto fresh = makeWorld();
  fresh->loadScene("FirstStartTest");
  fresh->step();
  for (auto k : values) EXPECT_FLOAT_EQ(fresh->store().get(k), 5.0f) << k.name;

  auto trained = makeWorld();
  // The values go in before the scene loads, so the first start meets them. 7.5 differs from the
  // default 5, so an overwrite would show.
  for (auto k : values) trained->store().set(k, 7.5f);
  trained->loadScene("FirstStartTest");
  trained->step();
  for (auto k : values) EXPECT_FLOAT_EQ(trained->store().get(k), 7.5f) << k.name;
}
