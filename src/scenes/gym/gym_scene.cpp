// "Gym": the user's fighters one at a time (the owned store fighters, then the created one) on
// the shared fighter card with the lit model beside it, the permanent boost for store fighters,
// and the way into the training scene, paid with experience.
#include "career/fighter_display.h"
#include "career/options.h"
#include "career/progress_keys.h"
#include "career/scene_loaders.h"
#include "career/store_players.h"
#include "fighter/boosts.h"
#include "fighter/fighter_model.h"
#include "fighter/gym.h"
#include "fighter/model_builder.h"
#include "fighter/selection.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/gold_display.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// Shows the experience the player has, at the scene's start.
class ExperienceReadout : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ExperienceReadout)
  eng::Ref<eng::TextWidget> text;
  void Start() override {
    if (text) text->text = eng::wholeText(world().store().get(keys::PlayerPoints));
  }
};

void buildGym(eng::World& w) {
  auto& logic = kit::menuLogic(w, "GymLogic");
  auto& store = logic.add<career::StorePlayers>();
  store.fillFromRoster(w);

  // The fighter stands right of the card, lit in front of the gym's backdrop.
  kit::menuStage(w, {0, 1.2f, -4.6f}, {0, 0.95f, 0}, 38, "UI/MenuBackdrop");
  auto& model = fighter::buildFighterModel(w, "Player1Model", nullptr, "Player1Selection");
  model.object().setPosition({0.25f, 0, 0.3f});
  model.object().setRotation(eng::yawRotation(200));
  model.object().add<fighter::SelectionAnimation>().Interval = 4.5f;
  auto& builder = logic.add<fighter::CreatePrefabPlayer>();
  builder.Player1 = &model;

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Gym", "menu.gym"});
  kit::goldDisplay(root);

  auto card = kit::fighterCard(root, "GymCard", at(0, 0.5f, theme::kMargin + 40, 40, 0, 0, 0, 0.5f),
                               kit::Corner::Red);
  auto& gym = logic.add<fighter::GymScript>();
  gym.ModelBuilder = &builder;
  gym.Player1NameTxt = card.name;
  gym.Player1CountryTxt = card.country;
  gym.Player1AgeTxt = card.age;
  gym.Player1TotalStrengthText = card.total;
  gym.Player1HealthTxt = card.values[0];
  gym.Player1PowerTxt = card.values[1];
  gym.Player1DefenseTxt = card.values[2];
  gym.Player1StaminaTxt = card.values[3];
  gym.Player1SpeedTxt = card.values[4];
  gym.whenShown = [card, &w](const fighter::GymStats& s, const std::string& country) {
    for (size_t i = 0; i < 5; ++i)
      if (card.bars[i]) card.bars[i]->fillAmount = s.values[i] / 150.0f;
    career::showFlag(w, card.flag, country);
  };
  auto arrows =
      kit::wrapChooser(root, "GymChooser", at(0, 0.5f, theme::kMargin + 40, -212, 330, 64, 0, 0.5f),
                       &gym, "SwipeLeft", "SwipeRight");
  kit::text(*arrows.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), {"Your fighters", "gym.fighters"},
            22, theme::kRed, "display");

  // The permanent boost of the store fighter shown: its button and the pool.
  auto& boostBox =
      kit::panel(root, "PermanentBoost", at(1, 1, -theme::kMargin, -120, 330, 150, 1, 1), false);
  kit::text(boostBox.object(), "Title", at(0.5f, 1, 0, -10, 300, 34, 0.5f, 1),
            {"Permanent boost", "gym.boost"}, 26, theme::kGold, "display");
  auto& poolText = kit::text(boostBox.object(), "Pool", at(0, 0, 20, 20, 80, 64, 0, 0), {"0", ""},
                             40, theme::kGold, "display");
  auto& boost = boostBox.object().add<fighter::PermanentBoostScript>();
  boost.text = &poolText;
  boost.CurrentPermanentBoostPoolText = &poolText;
  boost.GymGO = &logic;
  auto& spend = kit::button(boostBox.object(), "BoostButton", at(1, 0, -14, 16, 200, 64, 1, 0),
                            {"+1 %", ""}, kit::Style::Gold);
  spend.onClick(&boost, "BoostCharacter");
  gym.PermanentBoostGO = &boost;
  gym.BoostIconGO = &boostBox.object();
  gym.BoostIconGO1 = &spend.object();
  auto& empty = kit::modal(root, "NoBoostPoints");
  auto& emptyBox = kit::panel(empty, "Box", at(0.5f, 0.5f, 0, 0, 600, 260));
  kit::text(
      emptyBox.object(), "Text", at(0.5f, 0.64f, 0, 0, 540, 100),
      {"No permanent boost points left. Win them on the prize wheel or buy them in the store.",
       "gym.boost.empty"},
      26, theme::kText);
  auto& emptyOk =
      kit::button(emptyBox.object(), "NoBoostPointsOK", at(0.5f, 0, 0, 28, 220, 64, 0.5f, 0),
                  {"OK", "common.ok"}, kit::Style::Primary);
  auto& hideEmpty = empty.add<fighter::TrainingScript>();
  hideEmpty.InfoNotEnoughPointsBorder = &empty;
  emptyOk.onClick(&hideEmpty, "CloseInfoPoints");
  empty.setActive(false);
  boost.ShowBorderGO = &empty;

  // The way into training: the main action, bottom right, with the experience it costs.
  auto loading = kit::loadingScreen(w);
  auto& entryObject = w.create("TrainingEntry");
  auto& load = entryObject.add<career::LoadLevel>();
  load.LoadingScreen = loading.screen;
  load.LoadingCircle = loading.circle;
  auto& entry = entryObject.add<fighter::CheckEpexerienceHide>();
  auto& train =
      kit::button(root, "TrainingButton", at(1, 0, -theme::kMargin, theme::kMargin, 360, 84, 1, 0),
                  {"Train", "gym.train"}, kit::Style::Primary);
  train.onClick(&entry, "Training");
  entry.button = &train;
  entry.image = train.target.get();
  auto& cost = kit::text(root, "TrainingCost", at(1, 0, -theme::kMargin, 122, 360, 30, 1, 0),
                         {"Pay 1.000 Experience", ""}, 22, theme::kTextDim);
  entry.ExperiencePointsText = &cost;
  auto& xpLabel =
      kit::text(root, "ExperienceLabel", at(1, 0, -theme::kMargin - 150, 156, 210, 34, 1, 0),
                {"Experience", "gym.experience"}, 24, theme::kText, "display");
  xpLabel.align = eng::TextWidget::Align::Right;
  auto& xp = kit::text(root, "Experience", at(1, 0, -theme::kMargin, 156, 140, 34, 1, 0), {"0", ""},
                       30, theme::kGold, "display");
  xp.align = eng::TextWidget::Align::Right;
  logic.add<ExperienceReadout>().text = &xp;

  auto& back = logic.add<career::BackMenuScene>();
  back.LoadingScreen = loading.screen;
  back.LoadingCircle = loading.circle;
  kit::backButton(root, &back);
}

}  // namespace

void registerGym() {
  eng::World::registerScene("Gym", {[](eng::Preload& p) {
                                      kit::menuPreload(p);
                                      p.texts = {"roster"};
                                    },
                                    buildGym});
}

}  // namespace game
