/*
 * Fills in one set-up object the first time it is asked for and hands out the same one from then
 * on. Templates, scenes and the per-world hook are stored as functions: calling setup() runs none
 * of them, and they take effect when the holder of the set-up calls them.
 */
#include "scenes/game.h"

#include "fighter/roster.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "scenes/career/career_scenes.h"
#include "scenes/creation/creation_scenes.h"
#include "services/localization.h"

namespace game {

const eng::GameSetup& setup() {
  // A function-local static runs its lambda on the first call only, so the returned reference
  // stays good for later callers.
  static const eng::GameSetup s = [] {
    eng::GameSetup g;
    g.title = "Ringfire";
    g.firstScene = "Start";
    g.registerScenes = [] {
      registerSharedTemplates();
      registerStartScene();
      registerMainMenu();
      registerCareerMap();
      registerCareerSelection();
      registerChallenge();
      registerOlderSelection();
      registerSkillPanel();
      registerFightScene();
      registerLeague();
      registerLeagueSelection();
      registerTournament();
      registerQuickFightSelection();
      registerStore();
      registerGym();
      registerTraining();
      registerPractice();
      creation::registerCustomize();
      creation::registerAttributes();
      creation::registerSkillTree();
    };
    g.onWorldCreated = [](eng::World& w) {
      Translator::Runtime::LocalizationManager::useResources(&w.resources());
      // "Fighters/Legendary/" + surname for every roster fighter; a damaged roster stops here
      // with the file and the field.
      fighter::registerFighterTemplates(*fighter::loadRoster(w.resources()));
    };
    return g;
  }();
  return s;
}

}  // namespace game
