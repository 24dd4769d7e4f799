// "Gym": the user's fighters one at a time (the owned store fighters, then the created one) on
// the shared fighter card with the lit model beside it, the permanent boost for store fighters,
// and the way into the training scene, paid with experience.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
#include "platform/core/image.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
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

// The lightning that strikes the fighter when a permanent boost point is spent: eleven frames
// of a forked bolt with its glow, drawn once when the gym opens (small, scaled up on screen)
// with a generator of its own, so the game's draws stay as they were.
std::vector<std::shared_ptr<const eng::Image>> lightningFrames() {
  constexpr int kW = 96, kH = 256, kFrames = 11;
  // How bright each frame burns: strikes, flickers and a fade.
  constexpr float kBright[kFrames] = {1, 0.55f, 1, 0.8f, 0.35f, 0.9f, 0.6f, 1, 0.5f, 0.3f, 0.12f};
  eng::Random random(11);
  std::vector<std::shared_ptr<const eng::Image>> frames;
  std::vector<glm::vec2> bolt;
  for (int f = 0; f < kFrames; ++f) {
    // A new path on the strikes, the old one while it flickers.
    if (f == 0 || f == 2 || f == 7) {
      bolt.clear();
      glm::vec2 p{kW * 0.5f, float(kH)};
      while (p.y > 0) {
        bolt.push_back(p);
        p += glm::vec2(random.range(-14.0f, 14.0f), -random.range(14.0f, 26.0f));
        p.x = std::clamp(p.x, 12.0f, kW - 12.0f);
      }
      bolt.emplace_back(p.x, 0);
    }
    auto img = std::make_shared<eng::Image>();
    img->width = kW;
    img->height = kH;
    img->rgba.assign(size_t(kW) * kH * 4, 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const glm::vec2 q{x + 0.5f, kH - y - 0.5f};
        float d = 1e9f;
        for (size_t i = 1; i < bolt.size(); ++i) {
          const glm::vec2 a = bolt[i - 1], ab = bolt[i] - a;
          const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
          d = std::min(d, glm::length(q - (a + ab * t)));
        }
        const float core = d < 1.6f ? 1.0f : 0.0f;
        const float glow = std::exp(-d / 7.0f) * 0.8f;
        const float a = std::min(1.0f, (core + glow) * kBright[f]);
        uint8_t* px = &img->rgba[(size_t(y) * kW + x) * 4];
        px[0] = uint8_t(255 * std::min(1.0f, 0.55f + core));
        px[1] = uint8_t(255 * std::min(1.0f, 0.75f + core));
        px[2] = 255;
        px[3] = uint8_t(255 * a);
      }
    img->revision = 1;
    frames.push_back(std::move(img));
  }
  return frames;
}

// The flash that goes with it: the same eleven beats as a white veil over the screen.
std::vector<std::shared_ptr<const eng::Image>> flashFrames() {
  constexpr float kVeil[11] = {0.45f, 0.1f, 0.4f, 0.2f, 0.05f, 0.25f, 0.1f, 0.3f, 0.1f, 0.05f, 0};
  std::vector<std::shared_ptr<const eng::Image>> frames;
  for (float v : kVeil) {
    auto img = std::make_shared<eng::Image>();
    img->width = img->height = 1;
    img->rgba = {230, 240, 255, uint8_t(255 * v)};
    img->revision = 1;
    frames.push_back(std::move(img));
  }
  return frames;
}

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

  auto card = kit::fighterCard(root, "GymCard", at(0, 0.5f, theme::kMargin + 40, 28, 0, 0, 0, 0.5f),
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
      kit::wrapChooser(root, "GymChooser", at(0, 0.5f, theme::kMargin + 40, -222, 330, 64, 0, 0.5f),
                       &gym, "SwipeLeft", "SwipeRight");
  kit::text(*arrows.root, "Label", at(0.5f, 0.5f, 0, 8, 170, 34), {"Your fighters", "gym.fighters"},
            22, theme::kText, "display");
  kit::text(*arrows.root, "Caption", at(0.5f, 0.5f, 0, -16, 170, 18), {"Your fighters", ""}, 14,
            theme::kTextDim, "display");

  // The permanent boost of the store fighter shown: its button and the pool.
  auto& boostBox =
      kit::panel(root, "PermanentBoost", at(1, 1, -theme::kMargin, -120, 330, 170, 1, 1), false);
  kit::text(boostBox.object(), "Title", at(0.5f, 1, 0, -10, 300, 34, 0.5f, 1),
            {"Permanent boost", "gym.boost"}, 26, theme::kGold, "display");
  kit::text(boostBox.object(), "Caption", at(0.5f, 1, 0, -42, 300, 18, 0.5f, 1),
            {"Permanent boost", ""}, 14, theme::kTextDim, "display");
  // The points left to spend, and the button that spends one on the fighter shown.
  auto& poolText = kit::text(boostBox.object(), "Pool", at(0, 0, 20, 34, 90, 52, 0, 0), {"0", ""},
                             40, theme::kGold, "display");
  kit::text(boostBox.object(), "PoolLabel", at(0, 0, 20, 14, 90, 20, 0, 0),
            {"Points", "gym.boost.points"}, 16, theme::kTextDim);
  auto& boost = boostBox.object().add<fighter::PermanentBoostScript>();
  boost.text = &poolText;
  boost.CurrentPermanentBoostPoolText = &poolText;
  boost.GymGO = &logic;
  auto& spend = kit::button(boostBox.object(), "BoostButton", at(1, 0, -14, 16, 200, 72, 1, 0),
                            {"+1 %", ""}, kit::Style::Gold);
  spend.onClick(&boost, "BoostCharacter");
  // The lightning over the fighter (who stands mid-screen) and the flash over everything.
  auto& bolt = kit::image(root, "BoostBlizzard", at(0.5f, 0.5f, 0, 60, 240, 640), {1, 1, 1, 1});
  bolt.raycastTarget = false;
  auto& strike = bolt.object().add<fighter::BlizzardScript>();
  strike.BlizzardTexture = lightningFrames();
  // Clear until the first frame (the run waits a frame's length before it).
  const auto clear = flashFrames().back();
  bolt.sprite = clear;
  bolt.object().setActive(false);
  auto& flash = kit::image(root, "BoostFlash", at(0.5f, 0.5f, 0, 0, 1280, 720), {1, 1, 1, 1});
  flash.rect().stretch({0, 0, 0, 0});
  flash.raycastTarget = false;
  auto& veil = flash.object().add<fighter::BlizzardScript>();
  veil.BlizzardTexture = flashFrames();
  flash.sprite = clear;
  veil.LightningBoltSound = "";  // the bolt already sounds
  flash.object().setActive(false);
  boost.BoostBlizzard = &strike;
  boost.OverlayGO = &veil;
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
  // The price and what the player holds, on a plate of their own above the button: the
  // holding, the price in the player's language, and the price's English caption under it.
  kit::panel(root, "TrainingPrice", at(1, 0, -theme::kMargin, 112, 360, 112, 1, 0), false);
  auto& price = kit::text(root, "TrainingPriceText", at(1, 0, -theme::kMargin, 144, 360, 28, 1, 0),
                          {"A session costs 1000 experience", "gym.train.cost"}, 22, theme::kText);
  (void)price;
  auto& cost = kit::text(root, "TrainingCost", at(1, 0, -theme::kMargin, 120, 360, 22, 1, 0),
                         {"Pay 1.000 Experience", ""}, 15, theme::kTextDim, "display");
  entry.ExperiencePointsText = &cost;
  auto& xpLabel =
      kit::text(root, "ExperienceLabel", at(1, 0, -theme::kMargin - 150, 180, 190, 34, 1, 0),
                {"Experience", "gym.experience"}, 24, theme::kText, "display");
  xpLabel.align = eng::TextWidget::Align::Right;
  auto& xp = kit::text(root, "Experience", at(1, 0, -theme::kMargin - 24, 180, 120, 34, 1, 0),
                       {"0", ""}, 30, theme::kGold, "display");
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
