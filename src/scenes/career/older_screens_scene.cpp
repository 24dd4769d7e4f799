// The older screens that no menu links to: "PlayerSelection" (two template panels),
// "BracketSelection" (the same screen's tournament variant with its bracket of eight),
// "TournamentSelection" (two panels that place a copy of the chosen template), and
// "SkillPanel" (the older skill panel with its stacking buttons and damage node).
#include "career/options.h"
#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/older_selection.h"
#include "fighter/older_skill_panel.h"
#include "fighter/roster.h"
#include "fighter/skill_tree.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "scenes/career/career_scenes.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/bracket_view.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/banner_hooks.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// An upper limit: fillTemplates stops earlier when quickFight is shorter, so a list of ten
// fighters gives ten templates. The minimum of fourteen therefore has to come from the roster
// data.
constexpr int kTemplates = 16;  // the draw needs at least fourteen
// The marks mirror each other about x = 0. stage() and buildTournamentSelection both start from
// them, so a change here moves the fighters on several screens. The bracket screen and the skill
// panel then give the red model a position of their own.
constexpr glm::vec3 kRedMark{-0.95f, 0, 0}, kBlueMark{0.95f, 0, 0};

// The surname is the whole identity of a template. The same string goes into PlayerPrefabs and
// into the template registry, and buildTournamentSelection later instantiates by it, so every
// place has to build the name through this function.
std::string templateOf(const std::string& surname) { return "OlderSelection/" + surname; }

// The per-template texts from the first quick-fight fighters, and a template per fighter that
// builds its dressed model (for the screen that places copies).
void fillTemplates(fighter::TemplateTexts& t, const fighter::Roster& roster) {
  // All the text lists are parallel: index k means the same fighter in each. Every pass must push
  // exactly one entry to each list, because a skipped push would shift all later fighters in that
  // list.
  for (int k = 0; k < kTemplates && size_t(k) < roster.quickFight.size(); ++k) {
    const auto& r = roster.at(roster.quickFight[size_t(k)]);
    t.PlayerPrefabs.push_back(templateOf(r.Surname));
    t.PlayerNames.push_back(r.Name + " " + r.Surname);
    t.PlayerShortName.push_back(r.Name);
    t.PlayerCountrys.push_back(r.CountryName);
    t.PlayerAge.push_back(r.Age);
    // Writes one value to the red and the blue list alike, since either panel may show any
    // template. Name, age, country and total strength have a single list that serves both panels.
    auto both = [&](std::vector<std::string>& a, std::vector<std::string>& b, float v) {
      a.push_back(eng::wholeText(v));
      b.push_back(eng::wholeText(v));
    };
    both(t.Player1Life, t.Player2Life, r.Health);
    both(t.Player1Power, t.Player2Power, r.Power);
    both(t.Player1Defense, t.Player2Defense, r.Defense);
    both(t.Player1Stamina, t.Player2Stamina, r.Stamina);
    both(t.Player1Speed, t.Player2Speed, r.Speed);
    t.TotalStrengthPlayer.push_back(eng::wholeText(r.sumOfAttributes()));
    // Templates are registered through static World calls, not on one world, and both selection
    // builders come through here. The check keeps a name that is already present from being
    // registered again. Fighters with the same surname share the template that was registered
    // first.
    if (!eng::World::templateExists(templateOf(r.Surname))) {
      // The builder lambda runs later, when a copy is placed, while r refers into the roster that
      // the calling scene builder holds as a local. Capturing a copy of the record keeps the
      // template valid after that builder has returned.
      fighter::FighterRecord record = r;
      eng::World::registerTemplate(templateOf(r.Surname), [record](eng::Object& root) {
        auto& world = root.world();
        auto& m = fighter::buildFighterModel(world, "Model", &root, "Player1Selection");
        fighter::Dresser d(world, m);
        d.body("_DiffuseBase", "Skins/" + record.SkinName);
        d.body("_NormalMap", fighter::normalPath(record.DefinitionInt));
        d.shorts(fighter::clothPath(record.ClothName));
        // The fat, muscle and slim weights are applied just when mesh() returns 0 for this
        // fighter's MeshInt. With another result the mesh is left in its own shape.
        if (d.mesh(record.MeshInt) == 0) d.shape(record.Fat, record.Muscle, record.Slim);
        d.hideHairAndBeard();
        // Height is a scale factor, not a length, and it is assigned to the y axis alone: 1.05
        // gives a vertical scale of 1.05 and leaves width and depth as they were.
        m.object().local().scale.y = record.Height;
      });
    }
  }
}

// In the tournament form of the selection screen blue stays default-made, with no card behind it.
// Code that takes a Panels must therefore be told whether blue may be used.
struct Panels {
  kit::FighterCard red, blue;
};
// Template texts carry no flag: the cards show none.
void noFlag(const kit::FighterCard& c) {
  // The flag may be unset on a card, so it is tested before its object is hidden.
  if (c.flag) c.flag->object().setActive(false);
}

// The last argument of wireCardTexts selects the side: true ties the card to the red fields of s,
// false to the blue ones. With withBlue false the empty blue card is not touched.
void wirePanels(fighter::OlderSelectionPanels& s, const Panels& p, bool withBlue) {
  kit::wireCardTexts(s, p.red, true);
  if (withBlue) kit::wireCardTexts(s, p.blue, false);
}

// The lock symbols of a panel, over its card: the lock and the four thresholds.
void locks(eng::Object& card, eng::ObjectRef& lock, eng::ObjectRef& k10, eng::ObjectRef& k20,
           eng::ObjectRef& k30, eng::ObjectRef& k50) {
  // The lock strip and the threshold texts are children of the card, so they move and hide with
  // it. All of them start hidden, and the references passed in are how the selection behaviour can
  // reach them afterwards.
  auto& l = kit::image(card, "Locked", at(0.5f, 0, 0, 18, 290, 40, 0.5f, 0), {0, 0, 0, 0.85f});
  l.slant = 6;
  kit::text(l.object(), "Icon", at(0, 0.5f, 6, 0, 30, 30, 0, 0.5f), {kit::icon::kLock, ""}, 20,
            theme::kGold, "icons");
  // The icon is a child of the strip, so this one call hides both.
  l.object().setActive(false);
  lock = &l.object();
  const char* names[4] = {"10K", "20K", "30K", "50K"};
  // Runs parallel to names: refs[0] belongs to "10K" and refs[3] to "50K". The five references are
  // of the same type, so the compiler will not notice a call that passes them in another order.
  eng::ObjectRef* refs[4] = {&k10, &k20, &k30, &k50};
  for (int i = 0; i < 4; ++i) {
    // The four threshold texts share one position and size, so two of them shown together would
    // print over each other.
    auto& t =
        kit::text(card, std::string("Unlock") + names[i], at(0.5f, 0, 20, 18, 200, 40, 0.5f, 0),
                  {std::string(names[i]) + " XP", ""}, 22, theme::kGold, "display");
    t.object().setActive(false);
    *refs[i] = &t.object();
  }
}

// Plain pointers to models that were built into the world. blue is null when the scene asked for a
// single fighter, so test it before use.
struct Stage {
  fighter::FighterModel* red;
  fighter::FighterModel* blue;
};
// Sets up the menu stage and one or two models on their marks. The turns mirror each other around
// 180 degrees: red at 148 is 32 short of it and blue at 212 is 32 past it, so a change to one
// angle needs the opposite change to the other.
Stage stage(eng::World& w, bool blue) {
  kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);
  Stage s{&fighter::buildFighterModel(w, "Player1Model", nullptr, "Player1Selection"), nullptr};
  s.red->object().setPosition(kRedMark);
  s.red->object().setRotation(eng::yawRotation(148));
  if (blue) {
    s.blue = &fighter::buildFighterModel(w, "Player2Model", nullptr, "Player2Selection");
    s.blue->object().setPosition(kBlueMark);
    s.blue->object().setRotation(eng::yawRotation(212));
  }
  return s;
}

// The shared ending of the builders here. The behaviour is added to logic before the button is
// made because the button is given its address, and it receives the loading screen and circle so
// that it can show them when the scene is left.
void backAndLoading(eng::World& w, eng::Object& logic, eng::Object& root) {
  auto loading = kit::loadingScreen(w);
  auto& back = logic.add<career::BackMenuScene>();
  back.LoadingScreen = loading.screen;
  back.LoadingCircle = loading.circle;
  kit::backButton(root, &back);
}

// The selection screen in its two forms.
void buildPrefabSelection(eng::World& w, bool tournament) {
  // The roster is needed just while this function runs: fillTemplates copies texts and whole
  // records out of it, and no pointer into it is kept.
  auto roster = fighter::loadRoster(w.resources());
  auto& logic = kit::menuLogic(w, "SelectionLogic");
  // The tournament form has a single fighter, because the right side of the screen holds the
  // bracket. models.blue is then null and the builder's Player2 stays unset further down.
  auto models = stage(w, !tournament);
  if (tournament) models.red->object().setPosition({-0.98f, 0, 0.2f});
  auto& builder = logic.add<fighter::CreatePrefabPlayer>();
  builder.Player1 = models.red;
  if (models.blue) builder.Player2 = models.blue;
  builder.YourPlayerOnStart = true;
  auto& sel = logic.add<fighter::PlayerPrefabSelection>();
  sel.TournamentSceneBool = tournament;
  sel.builder = &builder;
  fillTemplates(sel, *roster);
  ads::placeAdHooks<ads::GameSceneADS, ads::SelectionADS>(logic);
  // The callback keeps the plain pointer that get() returns at this moment and uses it without a
  // test. The hooks must therefore already be on logic, which the line above takes care of.
  sel.fullScreenAd = [ad = logic.get<ads::GameSceneADS>()] { ad->TestFullScreen(); };

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, tournament ? kit::Words{"Bracket", "older.bracket"}
                                : kit::Words{"Select fighters", "older.select"});
  Panels p;
  p.red = kit::fighterCard(root, "Player1Card", at(0, 1, theme::kMargin, -120, 0, 0, 0, 1),
                           kit::Corner::Red);
  // The locks hang from the card's root, so the card has to exist first. The references go in the
  // order lock, 10K, 20K, 30K, 50K that locks() expects.
  locks(*p.red.root, sel.UnlockSymbolPlayer1, sel.Unlock10KPlayer1, sel.Unlock20KPlayer1,
        sel.Unlock30KPlayer1, sel.Unlock50KPlayer1);
  if (!tournament) {
    p.blue = kit::fighterCard(root, "Player2Card", at(1, 1, -theme::kMargin, -120, 0, 0, 1, 1),
                              kit::Corner::Blue);
    locks(*p.blue.root, sel.UnlockSymbolPlayer2, sel.Unlock10KPlayer2, sel.Unlock20KPlayer2,
          sel.Unlock30KPlayer2, sel.Unlock50KPlayer2);
  }
  noFlag(p.red);
  if (!tournament) noFlag(p.blue);
  wirePanels(sel, p, !tournament);
  // The chooser reaches the behaviour through operation names given as text. Renaming
  // Player1SwapLeft or Player1SwapRight on the behaviour means changing these strings too, and the
  // compiler does not check them.
  auto c1 = kit::wrapChooser(root, "Player1Chooser", at(0, 1, theme::kMargin, -554, 330, 64, 0, 1),
                             &sel, "Player1SwapLeft", "Player1SwapRight");
  kit::text(*c1.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), {"Red corner", "select.red"}, 24,
            theme::kRed, "display");
  // These two fields get the arrows of the red chooser in both forms of the screen. The blue
  // chooser's arrows are not handed over.
  sel.LeftBtnGO = &c1.left->object();
  sel.RightBtnGO = &c1.right->object();
  if (!tournament) {
    auto c2 =
        kit::wrapChooser(root, "Player2Chooser", at(1, 1, -theme::kMargin, -554, 330, 64, 1, 1),
                         &sel, "Player2SwapLeft", "Player2SwapRight");
    kit::text(*c2.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), {"Blue corner", "select.blue"}, 24,
              theme::kBlue, "display");
  }
  if (tournament) {
    auto view = kit::bracketView(root, "Bracket", at(1, 1, -theme::kMargin, -120, 770, 430, 1, 1));
    // Does two jobs: it hides the entry's flag, if there is one, and returns the name widget for
    // storing. The order of the calls below does not matter.
    auto entry = [](const kit::BracketEntryView& e) {
      if (e.flag) e.flag->object().setActive(false);
      return eng::Ref<eng::TextWidget>(e.name);
    };
    sel.CurrentPlayerText = entry(view.first[0]);
    // Slot 0 of the first round is the user's, so the seven opponents are shifted by one:
    // TournamentNames1[0] takes first[1] and TournamentNames1[6] takes first[7].
    for (int i = 0; i < 7; ++i) sel.TournamentNames1[size_t(i)] = entry(view.first[size_t(i + 1)]);
    sel.CurrentPlayerText2 = entry(view.semi[0]);
    // The same shift for the semi-finals: semi[0] is the user's and semi[1] to semi[3] fill
    // TournamentNames2[0] to [2].
    for (int i = 0; i < 3; ++i) sel.TournamentNames2[size_t(i)] = entry(view.semi[size_t(i + 1)]);
    // The final has no separate field for the user: both of its names go into WinnerText with no
    // shift.
    for (int i = 0; i < 2; ++i) sel.WinnerText[size_t(i)] = entry(view.final[size_t(i)]);
    // Called just to hide the flag. The returned name is dropped, so the behaviour holds no
    // reference to the champion's text.
    entry(view.champion);
    auto& logo = kit::image(root, "Logo", at(1, 0, -theme::kMargin, 130, 200, 78, 1, 0),
                            {1, 1, 1, 1}, "UI/TitleLogo");
    logo.preserveAspect = true;
    sel.VarniskLogo = &logo.object();
    auto& next =
        kit::panel(root, "NextOpponent", at(0.5f, 0, 120, theme::kMargin, 420, 64, 0.5f, 0), false);
    kit::text(next.object(), "Label", {}, {"Next opponent drawn", "older.next"}, 26, theme::kText)
        .rect()
        .stretch();
    // What StartBtnGO receives here is a panel with a label. It has no click handler, so the
    // behaviour can show or hide it but a press on it does nothing.
    sel.StartBtnGO = &next.object();
    // Both result boards are made the same way, in the same place and hidden. The lambda returns
    // the object, so that the caller can store it in a field.
    auto board = [&](const char* name, const kit::Words& words, glm::vec4 tone) {
      auto& b = kit::panel(root, name, at(0.5f, 0.5f, 0, 0, 520, 150));
      kit::text(b.object(), "Text", {}, words, 46, tone, "display").rect().stretch();
      b.object().setActive(false);
      return &b.object();
    };
    sel.TournamentWinbord =
        board("TournamentWinBoard", {"Tournament won!", "older.won"}, theme::kGold);
    sel.TournamentLoseBord =
        board("TournamentLoseBoard", {"Knocked out of the tournament", "older.lost"}, theme::kText);
    // Board and text fields point at the same object, so switching either one switches both. Code
    // that shows the board and then hides the text would leave nothing visible.
    sel.WinTextGO = sel.TournamentWinbord;
    sel.LoseTextGO = sel.TournamentLoseBord;
  }
  backAndLoading(w, logic, root);
}

// Unlike the other selection builder, this one makes no models of its own and adds no
// CreatePrefabPlayer. It sets up two empty marks and places registered templates on them, which is
// why fillTemplates has to run before the copies are made.
void buildTournamentSelection(eng::World& w) {
  auto roster = fighter::loadRoster(w.resources());
  auto& logic = kit::menuLogic(w, "SelectionLogic");
  kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);
  auto& sel = logic.add<fighter::TournamentSelection>();
  fillTemplates(sel, *roster);
  // An empty object whose position and rotation the copies take over. With the offset below it
  // stands at (-1.15, 0, 1.2), and the blue mark mirrors it at x = 1.15.
  auto& red = w.create("Player1Pos");
  // Further back than the other screens: the copies stand 1.25 times as large.
  red.setPosition(kRedMark + glm::vec3(-0.2f, 0, 1.2f));
  red.setRotation(eng::yawRotation(148));
  auto& blue = w.create("Player2Pos");
  blue.setPosition(kBlueMark + glm::vec3(0.2f, 0, 1.2f));
  blue.setRotation(eng::yawRotation(212));
  sel.Player1Pos = &red;
  sel.Player2Pos = &blue;
  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Tournament fighters", "older.tournament"});
  Panels p;
  p.red = kit::fighterCard(root, "Player1Card", at(0, 1, theme::kMargin, -120, 0, 0, 0, 1),
                           kit::Corner::Red);
  p.blue = kit::fighterCard(root, "Player2Card", at(1, 1, -theme::kMargin, -120, 0, 0, 1, 1),
                            kit::Corner::Blue);
  locks(*p.red.root, sel.UnlockSymbolPlayer1, sel.Unlock10KPlayer1, sel.Unlock20KPlayer1,
        sel.Unlock30KPlayer1, sel.Unlock50KPlayer1);
  locks(*p.blue.root, sel.UnlockSymbolPlayer2, sel.Unlock10KPlayer2, sel.Unlock20KPlayer2,
        sel.Unlock30KPlayer2, sel.Unlock50KPlayer2);
  noFlag(p.red);
  noFlag(p.blue);
  wirePanels(sel, p, true);
  // The panels' first models: copies of the first two templates.
  for (int i = 0; i < 2 && i < sel.count(); ++i) {
    // The loop also stops at count(), so with a single template just the red side gets a copy and
    // CurrentPlayer2GO stays unset. With none, both stay unset.
    auto& mark = i == 0 ? red : blue;
    // The template is looked up by the name that fillTemplates stored and registered. The
    // reference to the copy is kept in the behaviour, so that it can reach the fighter now on the
    // mark.
    auto& copy = w.instantiate(sel.PlayerPrefabs[size_t(i)], mark.position(), mark.rotation());
    (i == 0 ? sel.CurrentPlayer1GO : sel.CurrentPlayer2GO) = &copy;
  }
  auto c1 = kit::wrapChooser(root, "Player1Chooser", at(0, 1, theme::kMargin, -554, 330, 64, 0, 1),
                             &sel, "Player1SwapLeft", "Player1SwapRight");
  kit::text(*c1.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), {"Red corner", "select.red"}, 24,
            theme::kRed, "display");
  auto c2 = kit::wrapChooser(root, "Player2Chooser", at(1, 1, -theme::kMargin, -554, 330, 64, 1, 1),
                             &sel, "Player2SwapLeft", "Player2SwapRight");
  kit::text(*c2.root, "Label", at(0.5f, 0.5f, 0, 0, 170, 44), {"Blue corner", "select.blue"}, 24,
            theme::kBlue, "display");
  backAndLoading(w, logic, root);
}

// ---- the older skill panel

struct SkillButton {
  const char* name;
  kit::Words words;
  // Used twice in buildSkillPanel: as the button's BtnMaxStack and in its first counter text, such
  // as "0/3" for Jab.
  int maxStack;
  int tier;  // 0..2
};
// Each tier must have exactly two entries. buildSkillPanel stores them in byTier[3][2] and links
// two buttons per tier, so a third entry would write outside the array and a missing one would
// leave a null pointer in the links.
const SkillButton kSkillButtons[] = {
    {"Jab", {"Sharper jab", "older.skill.jab"}, 3, 0},
    {"Guard", {"Tighter guard", "older.skill.guard"}, 1, 0},
    {"Hook", {"Heavier hook", "older.skill.hook"}, 3, 1},
    {"Footwork", {"Quick feet", "older.skill.feet"}, 2, 1},
    {"Uppercut", {"Rising uppercut", "older.skill.uppercut"}, 3, 2},
    {"Stamina", {"Second wind", "older.skill.stamina"}, 1, 2},
};

// Builds in order of dependency: the point pool, the tier counters, the buttons that refer to
// both, and then the links between buttons of neighbouring tiers. The damage node stands apart
// from the tiers and shares just the tooltip with the pool.
void buildSkillPanel(eng::World& w) {
  auto& logic = kit::menuLogic(w, "SkillPanelLogic");
  auto models = stage(w, false);
  // Replaces the mark that stage() chose, moving the model far to the left so that the 820 wide
  // tree on the right has room.
  models.red->object().setPosition({-1.75f, 0, 0.2f});
  models.red->object().setRotation(eng::yawRotation(162));
  auto& builder = logic.add<fighter::CreatePrefabPlayer>();
  builder.Player1 = models.red;
  builder.YourPlayerOnStart = true;

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Skill panel", "older.skillpanel"});
  auto& poolGO = kit::node(root, "skillpointsGO", at(0, 1, theme::kMargin, -132, 330, 44, 0, 1));
  auto& pool = poolGO.add<fighter::skillpoints>();
  pool.Skillpoints = 8;
  auto& poolText = poolGO.add<eng::TextWidget>();
  poolText.font = "display";
  poolText.fontSize = 30;
  poolText.color = theme::kGold;
  poolText.align = eng::TextWidget::Align::Left;
  pool.text = &poolText;
  // Comes after the count and the text widget are set, so that both are in place when the pool is
  // first shown.
  pool.showPool();

  auto& board = kit::panel(root, "Tree", at(1, 1, -theme::kMargin, -112, 820, 500, 1, 1), false);
  // Three tiers, left to right; each counts the points still missing (4 untouched).
  fighter::StageScript* tiers[3];
  // Columns are 260 apart: the titles start at 40, 300 and 560, and the counters 150 further right
  // at 190, 450 and 710. The buttons below use the same step, so change all three together.
  for (int t = 0; t < 3; ++t) {
    auto& title = kit::text(board.object(), "Tier" + std::to_string(t + 1),
                            at(0, 1, 40 + t * 260.0f, -22, 150, 36, 0, 1),
                            {"Tier " + std::to_string(t + 1), "skill.tier" + std::to_string(t + 1)},
                            28, theme::kTextDim, "display");
    title.align = eng::TextWidget::Align::Left;
    // The tier's counter: the points still missing before the next tier opens.
    auto& label =
        kit::text(board.object(), "Stage" + std::to_string(t + 1),
                  at(0, 1, 190 + t * 260.0f, -22, 70, 36, 0, 1),
                  {std::to_string(fighter::kUntouchedTier), ""}, 28, theme::kGold, "display");
    // The counter behaviour sits on the label's own object. Its pointer is kept in tiers because
    // the buttons of this tier and of its neighbours refer to it.
    tiers[t] = &label.object().add<fighter::StageScript>();
    tiers[t]->StagePoinCount = fighter::kUntouchedTier;
  }
  fighter::placedskillpoints* byTier[3][2] = {};
  int slot[3] = {0, 0, 0};
  for (const auto& s : kSkillButtons) {
    // Counts the buttons already placed in this tier. Hook is the first of tier 1, so it gets row
    // 0 at x 290, y -80. Footwork gets row 1 at the same x and y -200.
    int row = slot[s.tier]++;
    auto& b = kit::button(board.object(), s.name,
                          at(0, 1, 30 + s.tier * 260.0f, -80 - row * 120.0f, 240, 90, 0, 1),
                          s.words, kit::Style::Secondary);
    // A sprite face, so the panel's tints (white, grey, green) read as lit, dimmed and chosen.
    b.target->setSprite("UI/Button");
    b.target->border = {48, 24, 48, 24};
    b.target->color = {1, 1, 1, 1};
    auto& placed = b.object().add<fighter::placedskillpoints>();
    placed.BtnMaxStack = s.maxStack;
    placed.StageCounter = tiers[s.tier];
    // The last tier has none after it, so the index is held at 2: a tier 0 button gets tiers[1],
    // while a tier 2 button gets its own tier's counter again. Without the limit the index would
    // be 3, past the end of the array.
    placed.NextStageCounter = tiers[std::min(s.tier + 1, 2)];
    // First-tier buttons have no tier before them, and their StageCounterBefore stays unset.
    if (s.tier > 0) placed.StageCounterBefore = tiers[s.tier - 1];
    auto& counter = kit::text(b.object(), "Counter", at(1, 1, -10, -6, 60, 24, 1, 1),
                              {"0/" + std::to_string(s.maxStack), ""}, 20, theme::kGold, "display");
    placed.ButtonTextCounter = &counter;
    auto& frame = kit::image(b.object(), "Full", at(0.5f, 0, 0, 0, 230, 4, 0.5f, 0), theme::kGold);
    frame.object().setActive(false);
    placed.BorderImage = &frame.object();
    b.onClick(&placed, "ButtonCounterOnClick");
    // A press reaches two behaviours: the button's own stack above and the shared pool here. The
    // pool is passed the English label as its argument, so rewording an entry in kSkillButtons
    // also changes the string it receives.
    b.onClick(&pool, "skillbuttonclicked", s.words.english);
    // The second and third tiers start locked: not clickable and dimmed to half brightness. Both
    // settings belong together, so unlocking a button has to undo the two of them.
    if (s.tier > 0) {
      b.interactable = false;
      b.target->color = {0.5f, 0.5f, 0.5f, 1};
    }
    byTier[s.tier][row] = &placed;
  }
  // A second pass is needed because a tier's followers do not exist yet while its own buttons are
  // being made. Jab and Guard each get Hook and Footwork, and those two each get Uppercut and
  // Stamina. The last tier gets no links.
  for (int t = 0; t < 2; ++t)
    for (auto* from : byTier[t])
      for (int i = 0; i < 2; ++i) from->NextStageButtons[size_t(i)] = byTier[t + 1][i];

  // The damage node and its tier label.
  auto& label = kit::text(board.object(), "DamageTier", at(1, 0, -40, 150, 200, 30, 1, 0),
                          {"0/4", ""}, 26, theme::kGold, "display");
  label.object().add<fighter::SkillTreeStage>();
  auto& node = kit::button(board.object(), "DamageNode", at(1, 0, -30, 50, 220, 90, 1, 0),
                           {"Damage +2.5%", "older.skill.damage"}, kit::Style::Red);
  node.target->setSprite("UI/ButtonRed");
  node.target->border = {48, 24, 48, 24};
  node.target->color = {1, 1, 1, 1};
  auto& damage = node.object().add<fighter::DamagePercentage>();
  // The limit of 4 is also written into the label's starting "0/4" and into InfoString, where the
  // fifth press is the one after the limit. Change all three together.
  damage.MaxSkillPoints = 4;
  damage.StageCounterTxt = &label;
  damage.HeadlineString = "Damage";
  damage.InfoString = "Each press adds 2.5 % damage; a fifth press starts over.";
  node.onClick(&damage, "DamagePercentageSkill");

  // The tooltip and the damage node's info, bottom left of the tree.
  auto& tip = kit::panel(board.object(), "Tooltip", at(0, 0, 24, 24, 520, 110, 0, 0), false);
  auto& tipText =
      kit::text(tip.object(), "Text", at(0.5f, 0.35f, 0, 0, 490, 46), {"", ""}, 24, theme::kText);
  auto& tipHead = kit::text(tip.object(), "Headline", at(0.5f, 0.75f, 0, 0, 490, 36), {"", ""}, 26,
                            theme::kGold, "display");
  // The pool and the damage node share this one tooltip, so text written by one replaces the
  // other's. The pool is given the objects, while the damage node is given the text widgets
  // themselves.
  pool.tooltip = &tip.object();
  pool.tooltiptext = &tipText.object();
  pool.tooltipupline = &tipHead.object();
  damage.InfoBorder = &tip.object();
  damage.HeadLineText = &tipHead;
  damage.InfoText = &tipText;
  tip.object().setActive(false);
  backAndLoading(w, logic, root);
}

}  // namespace

void registerOlderSelection() {
  // The three selection scenes share this preload. Their builders call loadRoster on the world's
  // resources, so the roster text must be loaded before they run.
  auto preload = [](eng::Preload& p) {
    kit::menuPreload(p);
    p.texts = {"roster"};
  };
  eng::World::registerScene("PlayerSelection",
                            {preload, [](eng::World& w) { buildPrefabSelection(w, false); }});
  eng::World::registerScene("BracketSelection",
                            {preload, [](eng::World& w) { buildPrefabSelection(w, true); }});
  eng::World::registerScene("TournamentSelection", {preload, buildTournamentSelection});
}

// buildSkillPanel does not call loadRoster, so the standard menu preload is enough and the roster
// text is not asked for.
void registerSkillPanel() {
  eng::World::registerScene("SkillPanel",
                            {[](eng::Preload& p) { kit::menuPreload(p); }, buildSkillPanel});
}

}  // namespace game
