// "Start": the splash, then the main menu loads behind it. The first start's defaults are
// written here, before any screen reads the created fighter.
#include "career/scene_loaders.h"
#include "fighter/first_start.h"
#include "scenes/game.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/ad_tools.h"

namespace game {

void registerStartScene() {
  eng::World::registerScene("Start", {[](eng::Preload& p) { p.textures = {"UI/Splash"}; },
                                      [](eng::World& w) {
                                        auto& logic = w.create("StartLogic");
                                        logic.add<fighter::FirstTimeStartGame>();
                                        logic.add<ads::GameScene>();  // the framework's panels away
                                        auto& root = kit::canvas(w, "Canvas");
                                        auto& splash = kit::fill(root, "Splash");
                                        auto& img = splash.add<eng::ImageWidget>();
                                        img.setSprite("UI/Splash");
                                        img.blocksInput = true;
                                        auto loading = kit::loadingScreen(w);
                                        // The spinner turns over the splash while the menu loads.
                                        loading.circle->setActive(true);
                                        auto& movie = logic.add<career::PlayMovie>();
                                        movie.LoadingScreenImage = &img;
                                        movie.NewSplashScreenIMG = img.sprite;
                                        movie.LoadingScreen = loading.screen;
                                        movie.LoadingCircle = loading.circle;
                                      }});
}

}  // namespace game
