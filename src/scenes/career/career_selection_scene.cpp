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
         kit::versusCards(root, vs);
         // The stage of the fight, over the fight button.
         const int stage = w.store().get(keys::CareerStageFighter);
         auto& tag = kit::text(root, "StageTag", at(0.5f, 0, 0, 128, 400, 34), {"", ""}, 26,
                               kit::theme::kText, "display");
         tag.outline = {0, 0, 0, 0.8f};
         tag.text = fighter::localized("career.fight.of", "Fight %d of 140");
         tag.text.replace(tag.text.find("%d"), 2,
                          std::to_string(static_cast<long long>(stage) + 1));

         auto& fightLoader = logic.add<career::LoadLevelCareer>();
         kit::fightAndBack(w, root, logic, fightLoader);
       }});
}

}  // namespace game
