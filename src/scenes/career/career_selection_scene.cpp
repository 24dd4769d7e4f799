// "CareerSelection": the career's versus screen. The created fighter in the red corner, the
// stage's opponent (handed over by the career map) in the blue one, their cards, and the fight
// button that starts the career fight.
#include "career/options.h"
#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/roster_keys.h"
#include "fighter/selection.h"
#include "fighter/text_lookup.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "scenes/career/career_scenes.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/versus_stage.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {
using kit::at;

constexpr glm::vec3 kRedMark{-0.95f, 0, 0}, kBlueMark{0.95f, 0, 0};
}  // namespace

void registerCareerSelection() {
  eng::World::registerScene(
      "CareerSelection",
      {[](eng::Preload& p) { kit::menuPreload(p); },
       [](eng::World& w) {
         auto& logic = kit::menuLogic(w, "CareerSelection");
         kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);
         kit::VersusStage corners = kit::versusStage(w, logic, kRedMark, kBlueMark);

         auto& vs = *corners.vs;
         vs.YourPlayerBool = true;  // the created fighter against the stage's opponent
         vs.Player2Bool = true;

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Career fight", "career.fight.title"});
         auto redCard =
             kit::fighterCard(root, "Player1Card", at(0, 1, kit::theme::kMargin, -120, 0, 0, 0, 1),
                              kit::Corner::Red);
         auto blueCard =
             kit::fighterCard(root, "Player2Card", at(1, 1, -kit::theme::kMargin, -120, 0, 0, 1, 1),
                              kit::Corner::Blue);
         kit::wireVersusCard(vs, redCard, true);
         kit::wireVersusCard(vs, blueCard, false);
         auto& versus = kit::text(root, "Versus", at(0.5f, 1, 0, -60, 200, 90, 0.5f, 1), {"VS", ""},
                                  84, kit::theme::kGold, "display");
         versus.outline = {0, 0, 0, 0.8f};
         // The stage of the fight, over the fight button.
         const int stage = w.store().get(keys::CareerStageFighter);
         auto& tag = kit::text(root, "StageTag", at(0.5f, 0, 0, 128, 400, 34), {"", ""}, 26,
                               kit::theme::kText, "display");
         tag.outline = {0, 0, 0, 0.8f};
         tag.text = fighter::localized("career.fight.of", "Fight %d of 140");
         tag.text.replace(tag.text.find("%d"), 2, std::to_string(stage + 1));

         auto loading = kit::loadingScreen(w);
         auto& fightLoader = logic.add<career::LoadLevelCareer>();
         auto& back = logic.add<career::BackMenuScene>();
         kit::useLoadingScreen(loading, {&fightLoader, &back});
         auto& fight =
             kit::button(root, "FightButton", at(0.5f, 0, 0, kit::theme::kMargin, 340, 84, 0.5f, 0),
                         {"Fight", "select.fight"}, kit::Style::Primary);
         fight.onClick(&fightLoader, "LoadLevelFunc", std::string("Fight"));
         kit::backButton(root, &back);
       }});
}

}  // namespace game
