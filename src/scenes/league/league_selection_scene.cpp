// "LeagueSelection": the versus screen of a league or play-off fight. Both fighters from the
// saved keys (the user's league fighter and the opponent the league handed over), their cards,
// and the button into the fight; back returns to the league.
#include "career/competition_keys.h"
#include "career/options.h"
#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/selection.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/versus_stage.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {

constexpr glm::vec3 kRedMark{-0.72f, 0, 0}, kBlueMark{0.72f, 0, 0};

}  // namespace

void registerLeagueSelection() {
  eng::World::registerScene(
      "LeagueSelection",
      {[](eng::Preload& p) { kit::menuPreload(p); },
       [](eng::World& w) {
         auto& logic = kit::menuLogic(w, "LeagueSelection");
         kit::menuStage(w, {0, 1.25f, -4.9f}, {0, 0.98f, 0}, 38);
         kit::VersusStage corners = kit::versusStage(w, logic, kRedMark, kBlueMark);

         auto& vs = *corners.vs;
         vs.Player2Bool = true;  // the opponent; the user's side follows LeaguePlayer

         auto& root = kit::canvas(w, "Canvas");
         bool playOffs = fight::currentMode(w.store()) == fight::Mode::PlayOffs;
         kit::heading(root, playOffs ? kit::Words{"Play-offs", "league.playoffs"}
                                     : kit::Words{"League", "menu.league"});
         kit::versusCards(root, vs);

         auto& fightLoader = logic.add<career::LoadLevel>();  // the mode is already written
         kit::fightAndBack(w, root, logic, fightLoader);
       }});
}

}  // namespace game
