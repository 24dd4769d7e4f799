// "NewPlayerSelection": the quick fight's chooser. Both corners browse the quick-fight roster
// (the red corner also the created fighter); the lit models, the fighter cards and the fight
// button that starts the quick fight.
#include <algorithm>

#include "career/options.h"
#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "fighter/selection.h"
#include "fighter/wrap_chooser.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "scenes/game.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/versus_stage.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/banner_hooks.h"

namespace game {

namespace {
using kit::at;

// Where the two fighters stand and which way they turn (towards each other and the camera).
constexpr glm::vec3 kRedMark{-0.72f, 0, 0}, kBlueMark{0.72f, 0, 0};

// The pair of the last quick fight, for as long as the game runs: back from the fight, the
// chooser opens on it, ready for a rematch or for changing one corner.
struct LastPair : eng::System {
  bool set = false;
  int red = 0, blue = 0;  // roster positions
};

// The fight button: remembers the pair, then sets the mode keys.
class RememberPair : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RememberPair)
  RememberPair() { expose("StatQuickFight", &RememberPair::StatQuickFight); }
  eng::Ref<fighter::SelectionALLPlayers> chooser;
  void StatQuickFight() {
    if (!chooser) return;
    auto& last = world().system<LastPair>();
    last.set = true;
    last.red = chooser->Player1SwapInt;
    last.blue = chooser->Player2SwapInt;
    chooser->StatQuickFight();
  }
};

// Start positions that the chooser's opening steps (blue one right, red two left) turn into
// the remembered pair.
void openOnLastPair(eng::World& w, fighter::SelectionALLPlayers& choose) {
  const auto* last = w.findSystem<LastPair>();
  const int size = int(choose.ALLPlayers.size());
  if (!last || !last->set || size == 0) return;
  const int red = std::clamp(last->red, 0, size), blue = std::clamp(last->blue, 0, size - 1);
  choose.Player1SwapInt = fighter::wrapStep(fighter::wrapStep(red, +1, size), +1, size);
  choose.Player2SwapInt = choose.LegendaryGOPlayer2 ? fighter::wrapStep(blue, -1, size - 1) : blue;
}
}  // namespace

void registerQuickFightSelection() {
  eng::World::registerScene(
      "NewPlayerSelection",
      {[](eng::Preload& p) {
         kit::menuPreload(p);
         p.texts = {"roster"};
       },
       [](eng::World& w) {
         auto roster = fighter::loadRoster(w.resources());
         auto& logic = kit::menuLogic(w, "QuickFight");
         ads::placeAdHooks<ads::SelectionADS>(logic);
         kit::menuStage(w, {0, 1.25f, -4.9f}, {0, 0.98f, 0}, 38);

         kit::VersusStage corners = kit::versusStage(w, logic, kRedMark, kBlueMark);

         // The roster: records only, never shown.
         auto& holder = w.create("QuickFightRoster");
         holder.setActive(false);

         auto& vs = *corners.vs;
         auto& choose = logic.add<fighter::SelectionALLPlayers>();
         for (int i : roster->quickFight)
           choose.ALLPlayers.emplace_back(&fighter::placeFighter(w, roster->at(i), &holder));

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Quick Fight", "menu.quickfight"});
         auto cards = kit::versusCards(root, vs);
         choose.LegendaryGOPlayer1 = cards.red.badge;
         choose.LegendaryGOPlayer2 = cards.blue.badge;

         auto corner = [&](const char* name, float ax, float x, const char* left, const char* right,
                           const kit::Words& words, glm::vec4 tone) {
           auto c = kit::wrapChooser(root, name, at(ax, 0, x, 140, 330, 64, ax, 0.5f), &choose,
                                     left, right);
           auto& label = kit::text(*c.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), words, 24, tone,
                                   "display");
           (void)label;
         };
         corner("Player1Chooser", 0, kit::theme::kMargin, "SwapLeftPlayer1", "SwapRightPlayer1",
                {"Red corner", "select.red"}, kit::theme::kRed);
         corner("Player2Chooser", 1, -kit::theme::kMargin, "SwapLeftPlayer2", "SwapRightPlayer2",
                {"Blue corner", "select.blue"}, kit::theme::kBlue);

         openOnLastPair(w, choose);

         auto& fightLoader = logic.add<career::LoadLevel>();
         auto& remember = logic.add<RememberPair>();
         remember.chooser = &choose;
         kit::fightAndBack(w, root, logic, fightLoader, {&remember, "StatQuickFight"});
       }});
}

}  // namespace game
