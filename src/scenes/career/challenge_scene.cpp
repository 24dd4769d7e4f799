// "Challange": the stand-up challenge's set-up. Two variant panels (normal and hard-core), each
// drawing its ten opponents when first shown and listing them by tier; the fighter chooser with
// the lit model and its card; the start button. Beside it, the pools the fight scene holds.
#include "career/challenge.h"
#include "career/options.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/store_players.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "fighter/selection.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "scenes/career/career_scenes.h"
#include "scenes/career/fight_parts.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

struct Tier {
  kit::Words words;
  glm::vec4 tone;
};
// Indexed by the result of career::challengeTierOf, so the order of the entries must follow its
// tier numbers.
const Tier kTiers[4] = {
    {{"Easy", "challenge.tier.easy"}, {0.45f, 0.75f, 0.45f, 1}},
    {{"Medium", "challenge.tier.medium"}, theme::kBlue},
    {{"Hard", "challenge.tier.hard"}, theme::kRed},
    {{"Legend", "challenge.tier.legend"}, theme::kGold},
};

// The object name serves twice: as the name of the variant's panel and, with "Tab" appended, as
// that of its button.
struct Variant {
  const char* object;
  bool hardCore;
  kit::Words title;
  kit::Words prize;
};
// The order matters to registerChallenge: entry 0 is the variant shown at first, with its tab lit,
// and entry 1 starts hidden.
const Variant kVariants[2] = {
    {"NormalChallenge",
     false,
     {"Normal", "challenge.normal"},
     {"Beat all ten: 1000 gold", "challenge.prize.normal"}},
    {"HardCoreChallenge",
     true,
     {"Hard-core", "challenge.hardcore"},
     {"Beat all ten: 5000 gold", "challenge.prize.hardcore"}},
};

// One variant's panel: the ten announced opponents by tier and the prize.
career::StandUpChallange& buildPanel(eng::Object& root, const Variant& v,
                                     const std::array<career::FighterList, 4>& pools) {
  auto& edge = kit::panel(root, v.object, at(1, 1, -theme::kMargin, -120, 440, 470, 1, 1), false);
  auto& panel = edge.object();
  // The component sits on the panel's own object, so its object() is the whole panel. The tabs and
  // the initial hiding rely on this to switch a variant on and off.
  auto& c = panel.add<career::StandUpChallange>();
  c.HardCoreBool = v.hardCore;
  // Both variants get the same four tier pools, and differ here in HardCoreBool and their wording.
  for (int t = 0; t < 4; ++t) c.pool(t) = pools[size_t(t)];
  auto& title =
      kit::text(panel, "Title", at(0, 1, 24, -16, 392, 40, 0, 1),
                {"Ten opponents in a row", "challenge.list"}, 30, theme::kText, "display");
  title.align = eng::TextWidget::Align::Left;
  auto& variant = kit::text(panel, "Variant", at(1, 1, -24, -22, 150, 30, 1, 1), v.title, 24,
                            v.hardCore ? theme::kRed : theme::kTextDim, "display");
  variant.align = eng::TextWidget::Align::Right;
  // Opponents count from 1, as shown to the player, while the YOUFIGHTVS slots count from 0:
  // opponent 1 fills slot 0.
  for (int n = 1; n <= career::kChallengeOpponents; ++n) {
    const Tier& tier = kTiers[career::challengeTierOf(n)];
    // Rows are 32 high at a pitch of 34, which leaves a gap of 2. Row 1 starts at -66 and row 10
    // at -372, ending at -404, so the 470-high panel keeps 66 units below for the prize.
    float y = -66 - (n - 1) * 34.0f;
    auto& row = kit::node(panel, "Opponent" + std::to_string(n), at(0, 1, 24, y, 392, 32, 0, 1));
    // Odd rows get a faint band and even rows a fully transparent one, which stripes the list.
    auto& band = kit::image(row, "Band", {}, {1, 1, 1, n % 2 ? 0.05f : 0.0f});
    band.rect().stretch();
    auto& num = kit::text(row, "Number", at(0, 0.5f, 0, 0, 40, 30, 0, 0.5f),
                          {std::to_string(n), ""}, 24, theme::kGold, "display");
    (void)num;
    auto& tag =
        kit::text(row, "Tier", at(0, 0.5f, 48, 0, 96, 30, 0, 0.5f), tier.words, 20, tier.tone);
    tag.align = eng::TextWidget::Align::Left;
    // Created empty; the component receives the label below and can write the drawn opponent's
    // name into it.
    auto& name = kit::text(row, "Surname", at(0, 0.5f, 150, 0, 236, 30, 0, 0.5f), {"", ""}, 26,
                           theme::kText, "display");
    name.align = eng::TextWidget::Align::Left;
    c.YOUFIGHTVS[size_t(n - 1)] = &name;
  }
  auto& prize = kit::text(panel, "Prize", at(0.5f, 0, 0, 28, 392, 30), v.prize, 22, theme::kGold);
  (void)prize;
  return c;
}

}  // namespace

// Builds in order of dependence: the roster, the model and its builder, the pools, then the card
// and loading screen, since buildPanel and the wiring after it need all of them. The tabs, the
// chooser and the start button come last because they refer to both finished panels.
void registerChallenge() {
  eng::World::registerScene(
      "Challange",
      {[](eng::Preload& p) {
         kit::menuPreload(p);
         // This assigns the whole list rather than appending to it, so a further text for this
         // scene belongs inside the braces.
         p.texts = {"roster"};
       },
       [](eng::World& w) {
         auto roster = fighter::loadRoster(w.resources());
         auto& logic = kit::menuLogic(w, "ChallengeLogic");
         kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);
         auto& you = fighter::buildFighterModel(w, "Player1Model", nullptr, "Player1Selection");
         you.object().setPosition({-0.42f, 0, 0.1f});
         you.object().setRotation(eng::yawRotation(170));
         you.object().add<fighter::SelectionAnimation>().Interval = 4.5f;
         auto& builder = logic.add<fighter::CreatePrefabPlayer>();
         builder.Player1 = &you;

         auto& storeGO = w.create("StorePlayers");
         auto& owned = storeGO.add<career::StorePlayers>();
         owned.fillFromRoster(w);

         // Made once and passed to both panels, so the fighter records are not placed a second
         // time for the other variant.
         auto pools = careerparts::challengePools(w, *roster);

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Stand-up challenge", "challenge.title"});
         auto card = kit::fighterCard(root, "Player1Card",
                                      at(0, 1, theme::kMargin, -120, 0, 0, 0, 1), kit::Corner::Red);
         auto loading = kit::loadingScreen(w);

         career::StandUpChallange* panels[2];
         // Both components are wired to the same builder, card and loading screen. Switching
         // variants therefore changes the opponents' panel while the fighter's side of the screen
         // stays in place.
         for (int i = 0; i < 2; ++i) {
           auto& c = buildPanel(root, kVariants[i], pools);
           c.StorePlayersGO = &storeGO;
           c.CreatePlayerGO = &builder;
           c.LoadingScreen = loading.screen;
           c.LoadingCircle = loading.circle;
           // The card's values are taken by position: health, power, defense, stamina, speed. A
           // change in that order in the card must be repeated here.
           c.Player1HealthTxt = card.values[0];
           c.Player1PowerTxt = card.values[1];
           c.Player1DefenseTxt = card.values[2];
           c.Player1StaminaTxt = card.values[3];
           c.Player1SpeedTxt = card.values[4];
           c.Player1TotalStrengthText = card.total;
           c.Player1CountryTxt = card.country;
           c.Player1NameTxt = card.name;
           c.Player1AgeTxt = card.age;
           c.Player1Flag = card.flag;
           // The bound is the component's own count of bars, so the card must offer at least as
           // many.
           for (size_t b = 0; b < c.Player1Bars.size(); ++b) c.Player1Bars[b] = card.bars[b];
           panels[i] = &c;
         }
         panels[1]->object().setActive(false);  // the normal variant first

         // The variant tabs: each shows its panel and hides the other; the shown one is lit
         // (red), the other stays a plain button.
         eng::Button* tabs[2];
         // The tabs are 214 wide and 226 apart, leaving a gap of 12. Together they span 440, the
         // width of the panel beneath them; tab 0 stands on the left.
         for (int i = 0; i < 2; ++i) {
           auto& tab = kit::button(root, std::string(kVariants[i].object) + "Tab",
                                   at(1, 1, -theme::kMargin - (1 - i) * 226, -40, 214, 64, 1, 1),
                                   kVariants[i].title, i ? kit::Style::Secondary : kit::Style::Red);
           auto& sw = tab.object().add<career::ShowGameObject>();
           sw.ShowGameObjectGO = {&panels[i]->object()};
           // With two variants, 1 - i is the other one: tab 0 hides panel 1 and tab 1 hides panel
           // 0.
           sw.HideGameObjectsGO = {&panels[1 - i]->object()};
           tab.onClick(&sw, "Show");
           tabs[i] = &tab;
         }
         // A second loop is needed because the handler copies the tabs array when it is created.
         // Inside the first loop, tab 0's copy would hold no valid pointer for tab 1.
         for (int i = 0; i < 2; ++i)
           tabs[i]->onClick([tabs, i] {
             // Both tabs are recoloured on every click, so the earlier choice loses its red
             // without anyone remembering which it was.
             for (int k = 0; k < 2; ++k)
               if (auto* face = tabs[k]->target.get())
                 face->color = k == i ? theme::kRed : theme::kButton;
           });

         // The fighter chooser under the card; only the shown panel reacts.
         auto chooser =
             kit::wrapChooser(root, "FighterChooser", at(0, 1, theme::kMargin, -560, 330, 64, 0, 1),
                              panels[0], "SwipeLeft", "SwipeRight");
         // wrapChooser has bound the arrows to the normal panel; these calls add the hard-core
         // panel as a second listener instead of replacing the first.
         chooser.left->onClick(panels[1], "SwipeLeft");
         chooser.right->onClick(panels[1], "SwipeRight");
         kit::text(*chooser.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44),
                   {"Your fighter", "challenge.fighter"}, 24, theme::kRed, "display");

         auto& start = kit::button(root, "StartChallenge",
                                   at(1, 0, -theme::kMargin, theme::kMargin, 440, 84, 1, 0),
                                   {"Start the challenge", "challenge.start"}, kit::Style::Primary);
         // The button is bound to both panels like the arrows, so no rewiring is needed when the
         // variant changes. The two carry different HardCoreBool values, and the one that handles
         // the click settles the variant.
         start.onClick(panels[0], "LoadLevelFunc", std::string("Fight"));
         start.onClick(panels[1], "LoadLevelFunc", std::string("Fight"));

         auto& back = logic.add<career::BackMenuScene>();
         back.LoadingScreen = loading.screen;
         back.LoadingCircle = loading.circle;
         kit::backButton(root, &back);
       }});
}

}  // namespace game
