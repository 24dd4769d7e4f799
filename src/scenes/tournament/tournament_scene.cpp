// "Tournament": the tier chooser, then the user's fighter (chosen among the created fighter and
// the owned store fighters), the drawn bracket of eight and the fight button; a finished
// tournament shows its board. A running tournament comes back from the saved keys.
#include "career/gold_displays.h"
#include "career/options.h"
#include "career/results_board.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/store_players.h"
#include "career/tournament.h"
#include "fight/setup_keys.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "platform/scene/world.h"
#include "scenes/game.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/bracket_view.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/gold_display.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/league/competition_widgets.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// One row of the chooser. `object` names the button and, with "Prize" or "Gold" appended, its two
// labels; with "Tier" in front it also names the tier's own object in the scene. `operation` is
// looked up by name on ChooseTournament, so it has to match an operation exposed there. `prize` is
// only drawn: nothing here hands it to the board that pays.
struct TierSpec {
  const char* object;
  kit::Words words;
  const char* operation;
  const char* prize;
  kit::Style style;
};
// The row index is the tier number. The scene pairs kTiers[t] with roster->tournament[t] and
// stores t in Tier, so a row moved here would put one tier's name over another tier's fighters.
const TierSpec kTiers[career::kTournamentTiers] = {
    {"EasyTournament", {"Easy", "tournament.easy"}, "EasyTournament", "20", kit::Style::Secondary},
    {"MediumTournament",
     {"Medium", "tournament.medium"},
     "MediumTournament",
     "50",
     kit::Style::Blue},
    {"HardTournament", {"Hard", "tournament.hard"}, "HardTournament", "100", kit::Style::Red},
    {"LegendaryTournament",
     {"Legendary", "tournament.legendary"},
     "LegendaryTournament",
     "200",
     kit::Style::Gold},
};

// The four tier buttons, each with its prize.
eng::Object& buildTierChooser(eng::Object& root, career::ChooseTournament& choose) {
  // Anchor and pivot are both the middle of the right edge, so the panel keeps one margin from the
  // right side whatever its width.
  auto& panel =
      kit::panel(root, "TierChooser", at(1, 0.5f, -theme::kMargin, -10, 560, 500, 1, 0.5f));
  auto& p = panel.object();
  kit::text(p, "Title", at(0.5f, 1, 0, -44, 500, 56), {"Choose a tournament", "tournament.choose"},
            34, theme::kText, "display");
  // The amounts are what the champion of each tier wins: a caption over their column says so.
  kit::text(p, "PrizeCaption", at(0, 1, 386, -86, 150, 30, 0, 1),
            {"Winner's prize", "tournament.prize"}, 20, theme::kGold, "display")
      .align = eng::TextWidget::Align::Left;
  // Rows hang from the panel's top edge at -112, -206, -300 and -394. A step of 94 under buttons
  // 80 high leaves 14 between them, and the last one ends at -474, inside the panel's 500. A fifth
  // row would not fit without a taller panel.
  float y = -112;
  for (const TierSpec& t : kTiers) {
    auto& b = kit::button(p, t.object, at(0, 1, 36, y, 330, 80, 0, 1), t.words, t.style);
    b.onClick(&choose, t.operation);
    // Coin and amount are separate texts because they use different faces. The labels are 64 high
    // beside a button of 80, so starting 8 above the row's y would not centre them by itself; both
    // simply share that line.
    auto& prize = kit::text(p, std::string(t.object) + "Prize", at(0, 1, 386, y - 8, 140, 64, 0, 1),
                            {kit::icon::kCoin, ""}, 30, theme::kGold, "icons");
    prize.align = eng::TextWidget::Align::Left;
    auto& amount = kit::text(p, std::string(t.object) + "Gold", at(0, 1, 424, y - 8, 110, 64, 0, 1),
                             {t.prize, ""}, 40, theme::kGold, "display");
    amount.align = eng::TextWidget::Align::Left;
    y -= 94;
  }
  // The caller keeps the panel as ChooserGO, which lets the choice of a tier take the whole
  // chooser away.
  return p;
}

}  // namespace

// Registers two callbacks: the first lists what to load beforehand, the second builds the scene.
// The build runs from shared parts to their users: logic components and stage, then the widgets of
// the running tier, the boards, the four tiers that point at all of these, and last the chooser
// and the loaders. Most of the wiring is raw pointers and references between objects of the same
// world.
void registerTournament() {
  eng::World::registerScene(
      "Tournament",
      {[](eng::Preload& p) {
         kit::menuPreload(p);
         // This assignment replaces the list of texts, so it has to follow menuPreload, and
         // another text needed by the scene belongs in the same braces.
         p.texts = {"roster"};
       },
       [](eng::World& w) {
         auto roster = fighter::loadRoster(w.resources());
         auto& logic = kit::menuLogic(w, "TournamentLogic");
         auto& store = logic.add<career::StorePlayers>();
         store.fillFromRoster(w);
         auto& choose = logic.add<career::ChooseTournament>();

         // The one model on the stage is shared by all tiers: the builder takes it as Player1, and
         // each tier reaches it through that builder.
         auto& model = competition::stageWithFighter(w, "UI/MenuBackdrop", -2.4f);
         auto& builder = logic.add<fighter::CreatePrefabPlayer>();
         builder.Player1 = &model;
         // On the tier chooser no fighter is picked yet: the created one stands there, dressed
         // as he is. A running tournament dresses its own pick when it starts.
         builder.YourPlayerOnStart = w.store().get(keys::TournamentStage) == 0;

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Tournament", "menu.tournament"});
         kit::goldDisplay(root);
         // goldDisplay has to run first, since it builds the child that is looked up by name here.
         // The win board gets the same object further down.
         auto& gold = *root.findChild(career::kGoldDisplayName);

         // The running tier: card, chooser, bracket, re-draw and fight.
         auto& screen = kit::node(root, "TournamentScreen", at(0, 0, 0, 0, 1280, 720, 0, 0));
         auto card = kit::fighterCard(screen, "PlayerCard", at(0, 1, 290, -150, 0, 0, 0, 1),
                                      kit::Corner::Red);
         card.root->get<eng::RectTransform>()->scale = {0.75f, 0.75f};
         auto bracket =
             kit::bracketView(screen, "Bracket", at(1, 1, -theme::kMargin, -100, 680, 440, 1, 1));
         // The right edge lies 320 further in than that of the fight button, which is 300 wide, so
         // 20 stays free between the two. Widening the fight button means moving this one.
         auto& redraw = kit::button(screen, "Redraw",
                                    at(1, 0, -theme::kMargin - 320, theme::kMargin, 260, 72, 1, 0),
                                    {"New draw", "tournament.redraw"}, kit::Style::Secondary);
         // The component sits on the button's own object. Its tier pointers are still unset when
         // the click is bound and are filled in the loop over the tiers, before anyone can press.
         auto& which = redraw.object().add<career::WhichTournementChoose>();
         redraw.onClick(&which, "RandomizeTournament");
         auto& fight = kit::button(screen, "StartTournamentFight",
                                   at(1, 0, -theme::kMargin, theme::kMargin, 300, 84, 1, 0),
                                   {"Fight", "select.fight"}, kit::Style::Primary);
         auto& title = kit::text(
             screen, "TierEmblem", at(0, 1, theme::kMargin, -124, 300, 40, 0, 1),
             {"Eight fighters, three fights", "tournament.tagline"}, 22, theme::kGold, "display");
         title.align = eng::TextWidget::Align::Left;
         // The won and lost banners take exactly the same place, so they are meant as alternatives
         // and would overlap if both were shown.
         auto& wonText =
             competition::bannerText(screen, "TournamentWon", {"Tournament won!", "tournament.won"},
                                     theme::kGold, at(0.5f, 1, 0, -22, 560, 70, 0.5f, 1));
         auto& lostText =
             competition::bannerText(screen, "TournamentLost", {"Knocked out", "tournament.lost"},
                                     theme::kRed, at(0.5f, 1, 0, -22, 560, 70, 0.5f, 1));
         // The store hint of the stronger tiers, above the buttons and under every board.
         auto& hint =
             kit::panel(root, "NotStrongEnough", at(0.5f, 0, 30, 106, 560, 68, 0.5f, 0), false);
         kit::text(hint.object(), "Text", at(0.5f, 0.5f, 0, 0, 520, 56),
                   {"Not strong enough? Stronger fighters wait in the store.", "tournament.hint"},
                   24, theme::kText);
         // The hint hangs on the canvas root and not on the tier screen, so switching that screen
         // does not affect it; it needs its own switch, which `choose` holds.
         hint.object().setActive(false);
         choose.NotStrongEnoughGO = &hint.object();
         auto& fireworks = competition::fireworks(root);

         auto winBoard = competition::board(
             root, "TournamentWinBoard", {"Champion", "tournament.champion"},
             {"You won the tournament.", "tournament.champion.body"}, theme::kGold);
         // The paying component sits on the board's shade, the very object that every tier holds
         // as TournamentWinbord, so one board and one payer serve all four tiers.
         auto& pay = winBoard.shade->add<career::WinTournament>();
         pay.TotalPointsText = &competition::prizeLine(winBoard);
         pay.GloabalGold = &gold;
         competition::closeButton(winBoard, "Close", {"OK", "common.ok"});
         auto loseBoard = competition::board(
             root, "TournamentLoseBoard", {"Tournament over", "tournament.over"},
             {"Train harder and enter again.", "tournament.over.body"}, theme::kRed);
         competition::closeButton(loseBoard, "Close", {"OK", "common.ok"});

         // The four tiers: the same screen, each with its own pool; only the chosen one runs.
         std::array<career::Tournament*, career::kTournamentTiers> tiers{};
         for (int t = 0; t < career::kTournamentTiers; ++t) {
           auto& tierObject = w.create(std::string("Tier") + kTiers[t].object);
           // The pool is a child of the tier's object and is switched off before any fighter is
           // placed in it. The opponents are therefore built under an inactive parent, while the
           // tier's object itself stays active.
           auto& pool = w.create("Pool", &tierObject);
           pool.setActive(false);
           auto& tier = tierObject.add<career::Tournament>();
           // Only the component is switched off, not its object, so a tier can be started by
           // enabling it alone.
           tier.setEnabled(false);
           tier.Tier = t;
           // Fighters are placed anew for each tier, so a roster index listed in two tiers gives
           // two separate models. The order of the list becomes the order of EasyEnemys, which
           // holds the opponents of the harder tiers too.
           for (int i : roster->tournament[size_t(t)])
             tier.EasyEnemys.emplace_back(&fighter::placeFighter(w, roster->at(i), &pool));
           tier.storePlayers = &store;
           tier.builder = &builder;
           // From here on every tier gets the same card, bracket, buttons, banners and boards. Two
           // tiers enabled together would write over each other on them.
           tier.display = competition::displayOf(card);
           tier.bracketView = bracket.display();
           tier.RandomizeGO = &redraw.object();
           tier.StartBtnGO = &fight.object();
           tier.VarniskLogo = &title.object();
           tier.WinTextGO = &wonText;
           tier.LoseTextGO = &lostText;
           tier.FireWorksGO = &fireworks;
           tier.TournamentWinbord = winBoard.shade;
           tier.TournamentLoseBord = loseBoard.shade;
           // The same index goes into three arrays: for the tier buttons, for the re-draw and for
           // the arrows below.
           choose.tiers[size_t(t)] = &tier;
           which.tiers[size_t(t)] = &tier;
           tiers[size_t(t)] = &tier;
         }
         // The arrows are bound to the first tier by this call, which is why the next loop starts
         // at 1. Starting at 0 would bind that tier twice, and one press would move it two steps.
         auto arrows =
             kit::wrapChooser(screen, "FighterChooser", at(0, 0, 70, 130, 300, 64, 0, 0.5f),
                              tiers[0], "SwipeLeft", "SwipeRight");
         kit::text(*arrows.root, "Label", at(0.5f, 0.5f, 0, 0, 150, 44),
                   {"Your fighter", "league.yourfighter"}, 22, theme::kRed, "display");
         // Each arrow reaches every tier; only the running one takes the step.
         for (int t = 1; t < career::kTournamentTiers; ++t) {
           arrows.left->onClick(tiers[size_t(t)], "SwipeLeft");
           arrows.right->onClick(tiers[size_t(t)], "SwipeRight");
         }
         for (auto* tier : tiers) {  // the whole chooser goes once the first fight is fought
           // Both fields get the common root instead of one arrow each, so hiding either also
           // takes the label between them.
           tier->LeftBtnGO = arrows.root;
           tier->RightBtnGO = arrows.root;
         }

         auto& tierPanel = buildTierChooser(root, choose);
         choose.ChooserGO = &tierPanel;
         // The tier screen stays hidden behind the chooser until a tier runs.
         choose.TierScreenGO = &screen;
         // Switched off last, once all its children are built. The chooser, the hint and the
         // boards hang on the canvas root and stay independent of it.
         screen.setActive(false);

         auto loading = kit::loadingScreen(w);
         auto& fightLoader = logic.add<career::StartTournament>();
         auto& back = logic.add<career::BackMenuScene>();
         // Both ways out of the scene, to the fight and back to the menu, share one loading
         // screen.
         kit::useLoadingScreen(loading, {&fightLoader, &back});
         fight.onClick(&fightLoader, "LoadLevelFunc", std::string("Fight"));
         kit::backButton(root, &back);
         // The store, the chooser, the builder and the loaders all sit on this one object, so
         // naming it covers them; a component moved to another object would need its own entry.
         w.setWakeOrder({&logic});
       }});
}

}  // namespace game
