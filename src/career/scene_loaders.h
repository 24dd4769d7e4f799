// Every change of scene goes through one of these loaders: each shows the loading screen with
// its spinner, writes the mode code where it starts a fight, and loads its target in the
// background. Buttons call `LoadLevelFunc` with the target scene's name.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/menu_keys.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
struct Image;
}  // namespace eng

namespace career {

// What all loaders share: the loading screen, the spinner and the background load.
class LoaderBase : public eng::Behaviour {
 public:
  eng::ObjectRef LoadingScreen;
  eng::ObjectRef LoadingCircle;

  // Starts loading `scene` behind the loading screen. A second press while a load runs does
  // nothing; a scene that does not exist logs an error, hides the loading screen and stays.
  void beginLoad(const std::string& scene);
  eng::Sequence StartLoading(std::string scene);

 protected:
  void showLoadingScreen(bool shown);
};

// Return target of the fight scene's loader for a mode code. Codes outside the table lead to
// the main menu, so no code can trap the player in the fight scene.
std::string returnSceneFor(int lastScene);

class LoadLevel : public LoaderBase {
 public:
  BEHAVIOUR_NAME(LoadLevel)
  LoadLevel();
  bool SelectionSceneBool = false;
  bool InGameBool = false;
  bool EndGameBool = false;
  eng::ObjectRef MyPlayer;  // carries the user's league fighter record
  // Books a league fight left through an end-game loader as a defeat (set by the league).
  std::function<void(eng::World&, eng::Object* myPlayer)> bookLeagueGiveUp;
  void LoadLevelFunc(const std::string& scene);
};

// A loader that writes a fixed mode code before it loads.
class ModeLoader : public LoaderBase {
 public:
  explicit ModeLoader(fight::Mode mode);
  void LoadLevelFunc(const std::string& scene);

 private:
  fight::Mode mode_;
};

class LoadLevelCareer : public ModeLoader {
 public:
  BEHAVIOUR_NAME(LoadLevelCareer)
  LoadLevelCareer() : ModeLoader(fight::Mode::Career) {}
};
class loadLevelLeague : public ModeLoader {
 public:
  BEHAVIOUR_NAME(loadLevelLeague)
  loadLevelLeague() : ModeLoader(fight::Mode::League) {}
};
class StartTournament : public ModeLoader {
 public:
  BEHAVIOUR_NAME(StartTournament)
  StartTournament() : ModeLoader(fight::Mode::Tournament) {}
  eng::ObjectRef UnlockPlayer1;  // not used by its operations
};

class LoadMenuScene : public LoaderBase {
 public:
  BEHAVIOUR_NAME(LoadMenuScene)
  LoadMenuScene();
  bool ChampionBool = false;      // this loader is the league entry
  eng::ObjectRef ChampionBorder;  // the refusal notice
  // Number of owned store fighters (the store's list, when it is in the scene).
  std::function<int(eng::World&)> ownedStoreFighters;
  void LoadLevelFunc(const std::string& scene);
};

class BackMenuScene : public LoaderBase {
 public:
  BEHAVIOUR_NAME(BackMenuScene)
  BackMenuScene();
  void LoadLevelFunc();
  static std::string backTarget(const std::string& lastMenuScene, const std::string& current);
};

// The loading screen's spinning circle: eight images, one step every 0.25 s of game time.
class LoadingCircle : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LoadingCircle)
  std::vector<std::shared_ptr<const eng::Image>> LoadingCircleImages;
  eng::Ref<eng::ImageWidget> image;
  int i = 0;
  float timer = 0;
  void Update() override;
};

// The start scene: the splash stays while "MainMenu" loads behind it.
class PlayMovie : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayMovie)
  PlayMovie();
  std::shared_ptr<const eng::Image> NewSplashScreenIMG;
  eng::Ref<eng::ImageWidget> LoadingScreenImage;
  eng::ObjectRef LoadingScreen;
  eng::ObjectRef LoadingCircle;
  void Start() override;
  void ImageSwap();

 private:
  eng::Sequence Run();
};

}  // namespace career
