#include "scenes/game.h"

#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "services/localization.h"

namespace game {

const eng::GameSetup& setup() {
  static const eng::GameSetup s = [] {
    eng::GameSetup g;
    g.title = "Ringfire";
    g.firstScene = "Start";
    g.registerScenes = [] {
      registerSharedTemplates();
      registerStartScene();
      registerMainMenu();
    };
    g.onWorldCreated = [](eng::World& w) {
      Translator::Runtime::LocalizationManager::useResources(&w.resources());
    };
    return g;
  }();
  return s;
}

}  // namespace game
