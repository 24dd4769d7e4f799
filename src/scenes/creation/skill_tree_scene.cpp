// "SkillTree": eight career skills in four tiers, bought level by level with the skill points
// that the career hands out. A tap shows a skill's card, a second tap buys a level.
#include "career/scene_loaders.h"
#include "career/options.h"
#include "career/small_behaviours.h"
#include "fighter/model_builder.h"
#include "fighter/skill_tree.h"
#include "platform/render/components.h"
#include "scenes/creation/creation_scenes.h"
#include "scenes/creation/creation_widgets.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace creation {

namespace {
using kit::at;
namespace theme = kit::theme;

// One skill as plain data. In build the key names the button, goes into SkillName and, with "Info"
// added, names the card, so changing it touches saved levels as well as object names.
struct SkillSpec {
  const char* key;  // the level's saved key, which the fight reads
  kit::Words name, about;
  int max;
};
// The fixed pair matters: build loops k over 0 and 1 and finds the next tier's buttons by
// multiplying by two, so a third skill would need changes in both places.
struct TierSpec {
  SkillSpec skills[2];
  // Ends up in the tier's MAXStagePoinCount. With 3 here and 3 as each skill's max, one full skill
  // reaches it, and so does a split of 2 and 1.
  int fills;  // levels that open the next tier
};
// Row order is both the column order on screen, left to right, and the order of unlocking, because
// build links each row to the one after it.
const TierSpec kTiers[] = {
    {{{"LIFE", {"Life", "skill.life"}, {"+2.5% life and damage per level.", "skill.life.about"}, 3},
      {"STAMINA",
       {"Stamina", "skill.stamina"},
       {"+2.5% energy and recovery per level.", "skill.stamina.about"},
       3}},
     3},
    {{{"SPEED",
       {"Speed", "skill.speed"},
       {"+2.5% dodge chance per level.", "skill.speed.about"},
       3},
      {"DEFENSE",
       {"Defense", "skill.defense"},
       {"+2.5% defence per level.", "skill.defense.about"},
       3}},
     3},
    {{{"HARDPUNCHES",
       {"Hard punches", "skill.hardpunches"},
       {"+5% punch damage per level.", "skill.hardpunches.about"},
       3},
      {"REGULARKICKS",
       {"Kicks", "skill.kicks"},
       {"+5% kick damage per level.", "skill.kicks.about"},
       3}},
     3},
    {{{"HARDKICKS",
       {"Hard kicks", "skill.hardkicks"},
       {"Hard kicks come back sooner with every level.", "skill.hardkicks.about"},
       3},
      {"REDUCEDDAMAGE",
       {"Iron chin", "skill.ironchin"},
       {"Opponents hit 2.5% softer per level.", "skill.ironchin.about"},
       3}},
     3},
};

// Columns start at 360, 582, 804 and 1026, with a gap of 222 - 200 = 22 between them. The info
// card's width, kColumn * 4 - 22 = 866, leaves out the last gap, so it ends at 1226 together with
// the fourth column.
constexpr float kTreeLeft = 360, kColumn = 222, kCardW = 200, kCardH = 124;

// Creates the widgets tier by tier and wires what already exists; links that need later objects,
// such as a tier's next buttons and the full list of cards, wait until the loops are done.
void build(eng::World& w) {
  auto& logic = kit::menuLogic(w, "SkillTreeLogic");
  auto& model = previewStage(w, 0.14f, 5.4f);
  logic.add<fighter::GenerateYourPlayer>().Player1 = &model;

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Skill tree", "menu.skilltree"});
  // Both ways out of the scene, back and Attributes, share this one loading screen, so it has to
  // exist before the two behaviours are tied to it.
  auto loading = kit::loadingScreen(w);
  auto& back = logic.add<career::BackMenuScene>();
  auto& menu = logic.add<career::LoadMenuScene>();
  kit::useLoadingScreen(loading, {&back, &menu});
  kit::backButton(root, &back);

  // The tree's own object wakes first, so the points are set before the skills read them.
  auto& treeObj = kit::node(root, "SkillTree", at(0, 0, 0, 0, 10, 10));
  auto& tree = treeObj.add<fighter::SkilltreeScript>();
  auto& points =
      kit::text(root, "SkillPointsText", at(1, 1, -theme::kMargin, -40, 420, 56, 1, 0.5f), {"", ""},
                40, theme::kGold, "display");
  points.align = eng::TextWidget::Align::Right;
  tree.TOtalPointsTxt = &points;
  auto& hint =
      kit::text(root, "SkillHint", at(1, 1, -theme::kMargin, -82, 600, 26, 1, 0.5f),
                {"Every 10 career stages give a skill point.", "skill.hint"}, 20, theme::kTextDim);
  hint.align = eng::TextWidget::Align::Right;

  // The card of the chosen skill, under the tree; one per skill, one shown at a time.
  std::vector<eng::ObjectRef> cards;
  // Filled tier by tier, two at a time, so skill k of tier t sits at index t * 2 + k. The linking
  // loop below depends on that order.
  std::vector<fighter::SkillTreeBtn*> buttons;
  std::vector<fighter::StageScript*> stages;
  // Holds the tree's object alone; the skill buttons are left out because they read what the tree
  // sets.
  std::vector<eng::Object*> wakeFirst{&treeObj};
  for (size_t t = 0; t < std::size(kTiers); ++t) {
    float x = kTreeLeft + kColumn * float(t);
    auto& tierObj =
        kit::node(root, "Tier" + std::to_string(t + 1), at(0, 1, x, -132, kCardW, 40, 0, 1));
    auto& stage = tierObj.add<fighter::StageScript>();
    stage.MAXStagePoinCount = kTiers[t].fills;
    auto& tierLabel =
        kit::text(tierObj, "Label", at(0, 0.5f, 0, 0, 110, 36, 0, 0.5f),
                  {"Tier " + std::to_string(t + 1), "skill.tier" + std::to_string(t + 1)}, 24,
                  theme::kTextDim, "display");
    tierLabel.align = eng::TextWidget::Align::Left;
    auto& count = kit::text(tierObj, "Count", at(1, 0.5f, 0, 0, 90, 36, 1, 0.5f), {"", ""}, 28,
                            theme::kText, "display");
    count.align = eng::TextWidget::Align::Right;
    stage.TotalStageText = &count;
    stages.push_back(&stage);
    for (int k = 0; k < 2; ++k) {
      const SkillSpec& spec = kTiers[t].skills[k];
      // Measured down from the top edge: the first skill sits at -184 and the second at -184 - 136
      // = -320, which leaves 12 between the two cards.
      float y = -184 - float(k) * (kCardH + 12);
      auto& b = kit::button(root, spec.key, at(0, 1, x, y, kCardW, kCardH, 0, 1), {"", ""},
                            kit::Style::Secondary);
      auto& name = kit::text(b.object(), "Name", at(0.5f, 1, 0, -34, kCardW - 24, 36), spec.name,
                             26, theme::kText);
      (void)name;
      kit::text(b.object(), "Caption", at(0.5f, 1, 0, -60, kCardW - 24, 18),
                {spec.name.english, ""}, 15, theme::kTextDim, "display");
      auto& level = kit::text(b.object(), "Level", at(0.5f, 0, 0, 30, kCardW - 24, 44), {"", ""},
                              40, theme::kGold, "display");
      auto& skill = b.object().add<fighter::SkillTreeBtn>();
      skill.SkillName = spec.key;
      skill.MaxSkillPoints = spec.max;
      skill.SkillTreeTxt = &level;
      // The same tree fills both this field and the next, so all eight buttons work on one shared
      // pool of points.
      skill.SkillTreeGO = &tree;
      skill.TotalSkillPointsGO = &tree;
      skill.ThisSkillTreeSTAGEGO = &stage;
      skill.button = &b;
      skill.image = b.target.get();
      // The handler is given as text, so the compiler can't catch a misspelt or renamed method
      // here.
      b.onClick(&skill, "SkillBtnPressed");
      buttons.push_back(&skill);
      // The lock: a shade over the card with the lock icon, while the tier before is not full.
      auto& lock =
          kit::image(b.object(), "Lock", at(0.5f, 0.5f, 0, 0, kCardW, kCardH), {0, 0, 0, 0.62f});
      lock.slant = theme::kSlant;
      // In the corner, clear of the name and its caption.
      kit::text(lock.object(), "Icon", at(1, 1, -34, -30, 44, 44), {kit::icon::kLock, ""}, 30,
                theme::kTextDim, "icons");
      lock.object().setActive(false);  // the tier checks show it where it belongs
      skill.LockGO = &lock.object();

      // Hangs on the canvas and not on the button, since all eight cards use the same rectangle
      // under the tree. Two active cards would overlap, which is why each starts hidden.
      auto& card = kit::panel(root, std::string(spec.key) + "Info",
                              at(0, 0, kTreeLeft, 118, kColumn * 4 - 22, 136, 0, 0), false);
      auto& title = kit::text(card.object(), "Title", at(0, 1, 28, -34, 400, 40, 0, 0.5f),
                              spec.name, 30, theme::kGold);
      title.align = eng::TextWidget::Align::Left;
      auto& about = kit::text(card.object(), "About", at(0, 1, 28, -76, 800, 36, 0, 0.5f),
                              spec.about, 24, theme::kText);
      about.align = eng::TextWidget::Align::Left;
      auto& tap = kit::text(
          card.object(), "Tap", at(0, 0, 28, 20, 800, 24, 0, 0.5f),
          {"Tap again to buy a level; tap a full skill to take its levels back.", "skill.tap"}, 18,
          theme::kTextDim);
      tap.align = eng::TextWidget::Align::Left;
      card.object().setActive(false);
      cards.emplace_back(&card.object());
      // The button knows its own card from here; the list of all cards follows after the loops,
      // when it is complete.
      skill.InfoBorderGO = &card.object();
    }
  }
  // Stops one short because the last tier opens nothing. For t = 0 it links buttons 2 and 3, for t
  // = 2 buttons 6 and 7, so the fourth tier's NextStageGOS gets no entries.
  for (size_t t = 0; t + 1 < stages.size(); ++t)
    for (int k = 0; k < 2; ++k) stages[t]->NextStageGOS.emplace_back(buttons[(t + 1) * 2 + k]);
  // Until a skill is tapped, the card's place says what to do.
  auto& intro =
      kit::panel(root, "SkillIntro", at(0, 0, kTreeLeft, 118, kColumn * 4 - 22, 136, 0, 0), false);
  kit::text(intro.object(), "Text", at(0.5f, 0.5f, 0, 0, 800, 60),
            {"Tap a skill to see what it does.", "skill.intro"}, 26, theme::kTextDim);
  // Joins the same list as the skill cards because it takes up their rectangle; left out, it could
  // not be cleared away with them.
  cards.emplace_back(&intro.object());
  // Has to follow the last emplace_back: set inside the loop, the early buttons would get a list
  // without the later cards and the intro.
  for (auto* b : buttons) b->AllBorderGO = cards;
  // Before anything starts: the tree sets the points, then the skills read their levels.
  w.setWakeOrder(wakeFirst);

  auto& attrs = kit::button(root, "AttributesButton",
                            at(1, 0, -theme::kMargin, theme::kMargin, 260, 72, 1, 0),
                            {"Attributes", "attr.title"});
  // The third argument is passed on to the handler and must match the name under which the target
  // scene is registered.
  attrs.onClick(&menu, "LoadLevelFunc", std::string("Attributes"));
}

}  // namespace

// Only makes the scene known by name; the widgets come into being when build is run for a world.
void registerSkillTree() {
  eng::World::registerScene("SkillTree", {[](eng::Preload& p) { kit::menuPreload(p); }, build});
}

}  // namespace creation
