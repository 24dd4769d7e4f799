/*
 * Moves the game from scene to scene: button handlers check or write saved keys, then pass a scene
 * name to beginLoad, which shows the loading screen and starts a coroutine that follows the
 * background load. The mode code under LastScene ties the loaders together: ModeLoader writes it
 * on the way into a fight, and LoadLevel reads it back to choose the way out. LastMenuScene does
 * the same for LoadMenuScene and BackMenuScene.
 */
#include "career/scene_loaders.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace career {

using eng::log::info;

void LoaderBase::showLoadingScreen(bool shown) {
  LoadingScreen.setActive(shown);
  LoadingCircle.setActive(shown);
}

void LoaderBase::beginLoad(const std::string& scene) {
  if (world().loading()) return;  // a second press during a load does nothing
  showLoadingScreen(true);
  StartCoroutine(StartLoading(scene));
}

// The name is taken by value because the coroutine outlives the call that passed it.
eng::Sequence LoaderBase::StartLoading(std::string scene) {
  auto load = world().loadSceneAsync(scene);
  if (load->failed) {
    showLoadingScreen(false);
    co_return;
  }
  // No percentage equals -1, so the first pass logs even at 0%; afterwards only a changed whole
  // number does.
  int lastPercent = -1;
  while (!load->done) {
    int percent = static_cast<int>(load->progress * 100);
    if (percent != lastPercent) info("loading {}: {}%", scene, percent);
    lastPercent = percent;
    co_await eng::NextFrame{};
  }
}

std::string returnSceneFor(int lastScene) {
  switch (static_cast<fight::Mode>(lastScene)) {
    case fight::Mode::QuickFight:
      return "NewPlayerSelection";
    case fight::Mode::Tournament:
      return "Tournament";
    case fight::Mode::Career:
      return "Carreer";
    case fight::Mode::League:
    case fight::Mode::PlayOffs:
      return "League";
    case fight::Mode::StandUpChallenge:
      return "Challange";
    case fight::Mode::None:
      break;
  }
  return "MainMenu";
}

LoadLevel::LoadLevel() { expose("LoadLevelFunc", &LoadLevel::LoadLevelFunc); }

void LoadLevel::LoadLevelFunc(const std::string& scene) {
  auto& store = world().store();
  if (!InGameBool) {
    if (SelectionSceneBool) {
      store.set(keys::LastScene, static_cast<int>(fight::Mode::None));
      store.set(keys::Arena, 3);
    }
    // The spinner counts game time, so under a pause's time scale of 0 it would stand still.
    world().setTimeScale(1);
    beginLoad(scene);
    return;
  }
  // The fight scene's loader returns by the mode code; the argument is not used.
  int mode = store.get(keys::LastScene);
  // beginLoad has this check too, but there it would come too late to stop a second press booking
  // the defeat twice.
  if (world().loading()) return;
  world().setTimeScale(1);
  if (mode == static_cast<int>(fight::Mode::League) && EndGameBool && bookLeagueGiveUp)
    bookLeagueGiveUp(world(), MyPlayer.get());
  beginLoad(returnSceneFor(mode));
}

ModeLoader::ModeLoader(fight::Mode mode) : mode_(mode) {
  expose("LoadLevelFunc", &ModeLoader::LoadLevelFunc);
}

void ModeLoader::LoadLevelFunc(const std::string& scene) {
  // Checked before the write, so a second press cannot change the mode of a load already running.
  if (world().loading()) return;
  world().store().set(keys::LastScene, static_cast<int>(mode_));
  world().setTimeScale(1);
  beginLoad(scene);
}

LoadMenuScene::LoadMenuScene() { expose("LoadLevelFunc", &LoadMenuScene::LoadLevelFunc); }

void LoadMenuScene::LoadLevelFunc(const std::string& scene) {
  if (world().loading()) return;
  auto& store = world().store();
  int owned = ownedStoreFighters ? ownedStoreFighters(world()) : 0;
  // The league needs either the career title or an owned store fighter.
  if (ChampionBool && owned == 0 && store.get(keys::Champion) != 1) {
    ChampionBorder.setActive(true);
    return;
  }
  // Remembers the scene being left, which BackMenuScene later reads as its target.
  store.set(keys::LastMenuScene, world().sceneName());
  info("LastMenuScene {}", world().sceneName());
  beginLoad(scene);
}

BackMenuScene::BackMenuScene() { expose("LoadLevelFunc", &BackMenuScene::LoadLevelFunc); }

// From "League" with "Tournament" saved this returns "Tournament"; with "League" itself saved it
// gives "MainMenu" instead of reloading the same scene.
std::string BackMenuScene::backTarget(const std::string& last, const std::string& current) {
  if (last.empty() || last == current || last == "Tutorial") return "MainMenu";
  return last;
}

void BackMenuScene::LoadLevelFunc() {
  beginLoad(backTarget(world().store().get(keys::LastMenuScene), world().sceneName()));
}

void LoadingCircle::Update() {
  timer += world().deltaTime();
  if (timer > 0.25f) {
    i = i >= 7 ? 0 : i + 1;
    timer = 0;
  }
  // With fewer than eight images, the steps without one keep the previous picture.
  if (image && i < static_cast<int>(LoadingCircleImages.size()))
    image->sprite = LoadingCircleImages[i];
}

PlayMovie::PlayMovie() { expose("ImageSwap", &PlayMovie::ImageSwap); }

void PlayMovie::Start() { StartCoroutine(Run()); }

eng::Sequence PlayMovie::Run() {
  co_await eng::Seconds{0.5f};
  auto load = world().loadSceneAsync("MainMenu");
  while (!load->done && !load->failed) co_await eng::NextFrame{};
}

void PlayMovie::ImageSwap() {
  if (LoadingScreenImage) LoadingScreenImage->sprite = NewSplashScreenIMG;
  LoadingCircle.setActive(false);
}

}  // namespace career
