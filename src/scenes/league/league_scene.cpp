// "League": the league fighter's choice, then the table of sixteen with the next fight, the
// boards of the closing day and, after a top-eight finish, the play-off bracket in the same
// scene. Everything is rebuilt from the saved keys when the scene opens.
#include "career/gold_displays.h"
#include "career/league.h"
#include "career/options.h"
#include "career/playoffs.h"
#include "career/results_board.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/store_players.h"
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

// Distance from one row's top to the next, in reference pixels. Sixteen rows take 400 and the
// first starts 44 below the panel's top, so they end at 444 in a panel 454 high; a height of 26
// would already spill out.
constexpr float kRowHeight = 25;

// The table panel: a header and sixteen rows of name, wins, losses, knock-outs and points.
// The league's prize on a closing board: the coin and the amount, as the other prize boards
// show gold. The league fills in the amount; the coin, a child, hides with it.
eng::TextWidget& prizeLine(eng::Object& box) {
  // Pivot x is 0, so the amount grows to the right from 10 left of the box's middle. The coin's
  // centre lies 50 left of that edge, which puts the pair between -95 and 190 with a gap of 15
  // between them.
  auto& amount = kit::text(box, "Gold", at(0.5f, 0, -10, 160, 200, 70, 0, 0.5f), {"", ""}, 64,
                           theme::kGold, "display");
  amount.align = eng::TextWidget::Align::Left;
  kit::text(amount.object(), "Coin", at(0, 0.5f, -50, 0, 70, 70), {kit::icon::kCoin, ""}, 54,
            theme::kGold, "icons");
  return amount;
}

// Lays the table out from the panel's top left corner and stores each row's widgets in the
// league's arrays at the row's index. The place numbers are fixed and the other cells start empty,
// so a row stands for a place and not for one fighter.
eng::Object& buildTable(eng::Object& root, career::LeagueScript& league) {
  auto& panel = kit::panel(root, "LeagueTable", at(1, 1, -theme::kMargin, -96, 700, 454, 1, 1));
  auto& t = panel.object();
  struct Column {
    const char* english;
    const char* key;
    float x, width;
  };
  // The cells below repeat these x and width values as plain numbers, so a column moved here must
  // be moved there too, or its header parts from its figures.
  const Column cols[] = {{"#", "", 14, 40},
                         {"Fighter", "league.fighter", 58, 330},
                         {"W", "league.wins", 396, 64},
                         {"L", "league.losses", 462, 64},
                         {"KO", "league.kos", 528, 64},
                         {"PTS", "league.points", 600, 84}};
  float top = -12;
  for (const Column& c : cols) {
    auto& h = kit::text(t, "Header", at(0, 1, c.x, top, c.width, 26, 0, 1), {c.english, c.key}, 18,
                        theme::kTextDim, "display");
    // Picks out the first two columns, which start at 14 and 58; the four figure columns start at
    // 396 or later and are centred.
    h.align = c.x < 100 ? eng::TextWidget::Align::Left : eng::TextWidget::Align::Center;
  }
  for (int r = 0; r < 16; ++r) {
    // Row 0 starts at -44, row 8 at -244 and row 15 at -419, measured from the panel's top with y
    // pointing up.
    float y = top - 32 - float(r) * kRowHeight;
    auto& back = kit::image(t, "Row" + std::to_string(r), at(0, 1, 8, y, 684, kRowHeight - 2, 0, 1),
                            r < 8 ? glm::vec4{1, 1, 1, 0.12f} : glm::vec4{1, 1, 1, 0.05f});
    league.RowBacks[size_t(r)] = &back;
    auto cell = [&](const char* name, float x, float w, eng::TextWidget::Align a,
                    const std::string& font) {
      auto& c = kit::text(t, name, at(0, 1, x, y - 1, w, kRowHeight - 4, 0, 1), {"", ""}, 18,
                          theme::kText, font);
      c.align = a;
      // Without wrapping, a long name stays on one line instead of running into the row below; the
      // cell is only 21 high.
      c.wrap = false;
      return &c;
    };
    auto* place = cell("Place", 14, 40, eng::TextWidget::Align::Left, "display");
    place->text = std::to_string(r + 1);
    place->color = r < 8 ? theme::kGold : theme::kTextDim;
    league.PlayerNames[size_t(r)] = cell("Name", 58, 330, eng::TextWidget::Align::Left, "body");
    league.Wins[size_t(r)] = cell("Wins", 396, 64, eng::TextWidget::Align::Center, "display");
    league.Looses[size_t(r)] = cell("Looses", 462, 64, eng::TextWidget::Align::Center, "display");
    league.KOs[size_t(r)] = cell("KOs", 528, 64, eng::TextWidget::Align::Center, "display");
    league.Points[size_t(r)] = cell("Points", 600, 84, eng::TextWidget::Align::Center, "display");
  }
  // Falls in the seam between the eighth and ninth rows: -12 - 32 - 200 + 1 gives -243, just under
  // the eighth strip, which ends at -242.
  auto& line = kit::image(t, "TopEight", at(0, 1, 8, top - 32 - 8 * kRowHeight + 1, 684, 2, 0, 1),
                          theme::kGold);
  (void)line;
  return t;
}

// The next fight: both names and flags and the fight button.
eng::Object& buildNextFight(eng::Object& root, career::LeagueScript& league) {
  auto& panel =
      kit::panel(root, "NextFight", at(1, 0, -theme::kMargin, theme::kMargin, 700, 126, 1, 0));
  auto& p = panel.object();
  auto& cap = kit::text(p, "Caption", at(0, 1, 20, -8, 300, 26, 0, 1),
                        {"Next fight", "league.next"}, 20, theme::kTextDim, "display");
  cap.align = eng::TextWidget::Align::Left;
  // Builds one fighter's flag and name side by side from x on: with x = 20 the flag takes 20 to 64
  // and the name starts at 72. Both are left blank here, and the returned pointers go to the
  // league; the widgets themselves stay with the panel.
  auto side = [&](const char* name, float x, glm::vec4 tone) {
    auto& flag =
        kit::image(p, std::string(name) + "Flag", at(0, 0, x, 34, 44, 32, 0, 0.5f), {1, 1, 1, 1});
    flag.preserveAspect = true;
    auto& n = kit::text(p, std::string(name) + "Text", at(0, 0, x + 52, 34, 170, 40, 0, 0.5f),
                        {"", ""}, 24, tone, "display");
    n.align = eng::TextWidget::Align::Left;
    n.wrap = false;
    return std::pair{&flag, &n};
  };
  auto [f1, t1] = side("Player1", 20, theme::kText);
  auto [f2, t2] = side("Player2", 262, theme::kText);
  kit::text(p, "Versus", at(0, 0, 238, 34, 40, 40), {"VS", ""}, 26, theme::kGold, "display");
  league.Player1Flag = f1;
  league.Player1Text = t1;
  league.Player2Flag = f2;
  league.Player2Text = t2;
  auto& fight = kit::button(p, "FightButton", at(1, 0.5f, -16, -6, 210, 84, 1, 0.5f),
                            {"Fight", "select.fight"}, kit::Style::Primary);
  fight.onClick(&league, "StartFight");
  league.FightButtonGO = &p;  // the whole panel goes on the closing day: no fight is left
  return p;
}

}  // namespace

// The first function lists what to load beforehand, the second builds the scene. The behaviours
// sit together on one logic object and are given plain pointers to each other and to the widgets,
// so a widget must be built before the line that hands it over.
void registerLeague() {
  eng::World::registerScene(
      "League",
      {[](eng::Preload& p) {
         kit::menuPreload(p);
         // Assigned after menuPreload, so this list replaces whatever texts that call may have
         // named. The build function needs the roster for the store list and for the league's
         // fighters.
         p.texts = {"roster"};
       },
       [](eng::World& w) {
         auto roster = fighter::loadRoster(w.resources());
         auto& logic = kit::menuLogic(w, "LeagueLogic");
         auto& store = logic.add<career::StorePlayers>();
         store.fillFromRoster(w);
         auto& league = logic.add<career::LeagueScript>();
         auto& chooser = logic.add<career::LeaguePlayer>();
         chooser.setEnabled(false);  // the store roster switches it on once it knows the owned
         auto& playOffs = logic.add<career::PlayOffs>();
         playOffs.setEnabled(false);
         auto& show = logic.add<career::ShowGameObject>();
         // The list is handed over before the chooser is enabled, so the chooser does not start
         // without its fighters. Capturing it by reference works because both behaviours belong to
         // the same logic object.
         store.whenBuilt = [&chooser](career::StorePlayers& s) {
           chooser.AvaibleCharacters = s.AvaibleCharacters;
           chooser.setEnabled(true);
         };

         auto& model = competition::stageWithFighter(w, "UI/MenuBackdrop");
         auto& builder = logic.add<fighter::CreatePrefabPlayer>();
         builder.Player1 = &model;

         // The league's fighters and the record that stands for the user: records only.
         auto& holder = w.create("LeagueFighters");
         holder.setActive(false);
         // The order of roster->league becomes the order of LeaguePlayers. The holder is switched
         // off before anything is placed under it, which keeps these fighters off the stage.
         for (int i : roster->league)
           league.LeaguePlayers.emplace_back(&fighter::placeFighter(w, roster->at(i), &holder));
         auto& you = w.create("YourFighter", &holder).add<fighter::CareerFighter>();
         // One record shared by both: what the chooser puts into it the league sees, with no copy
         // to keep in step.
         league.YourFighter = chooser.YourFighter = &you;
         chooser.league = &league;
         chooser.builder = &builder;
         league.playOffs = &playOffs;
         playOffs.league = &league;

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"League", "menu.league"});
         kit::goldDisplay(root);
         // Needs goldDisplay to have run: the child is looked up by name and dereferenced at once.
         // The play-off boards are given this same object.
         auto& gold = *root.findChild(career::kGoldDisplayName);

         // Before the league: the choice of fighter.
         auto& choice = kit::node(root, "LeagueChooser", at(0, 0, 0, 0, 1280, 720, 0, 0));
         auto card = kit::fighterCard(choice, "PlayerCard", at(0, 1, 470, -120, 0, 0, 0, 1),
                                      kit::Corner::Red);
         chooser.display = competition::displayOf(card);
         auto arrows =
             kit::wrapChooser(choice, "FighterChooser", at(0, 0, 70, 130, 300, 64, 0, 0.5f),
                              &chooser, "SwipeLeft", "SwipeRight");
         kit::text(*arrows.root, "Label", at(0.5f, 0.5f, 0, 0, 150, 44),
                   {"Your fighter", "league.yourfighter"}, 22, theme::kRed, "display");
         auto& hint = kit::text(choice, "Hint", at(1, 1, -theme::kMargin, -150, 420, 200, 1, 1),
                                {"Sixteen fighters, fifteen game days. Finish in the top eight to "
                                 "reach the play-offs.",
                                 "league.hint"},
                                26, theme::kText);
         hint.align = eng::TextWidget::Align::Left;
         auto& start = kit::button(choice, "StartLeague",
                                   at(1, 0, -theme::kMargin, theme::kMargin, 340, 84, 1, 0),
                                   {"Start league", "league.start"}, kit::Style::Primary);
         // The operation is bound by its name as a string, so the compiler would not notice if it
         // were renamed in the chooser alone.
         start.onClick(&chooser, "LeagueStartedFirstTime");
         chooser.ChooserGO = &choice;

         // A running league: the day, the table and the next fight.
         auto& stage = kit::text(root, "LeagueStage", at(0, 1, theme::kMargin, -124, 380, 40, 0, 1),
                                 {"", ""}, 30, theme::kGold, "display");
         stage.align = eng::TextWidget::Align::Left;
         league.LeagueStageText = &stage;
         auto& name = kit::text(root, "YourName", at(0, 0, theme::kMargin, 112, 420, 44, 0, 0),
                                {"", ""}, 30, theme::kText, "display");
         name.align = eng::TextWidget::Align::Left;
         name.outline = {0, 0, 0, 0.8f};
         league.TESTTEXT = &name;
         auto& table = buildTable(root, league);
         auto& next = buildNextFight(root, league);
         // The two lists describe the change from the choice to the running league. They fit the
         // starting state set below: the choice is on and these four are off.
         show.HideGameObjectsGO = {&choice};
         show.ShowGameObjectGO = {&stage.object(), &name.object(), &table, &next};
         for (eng::Object* o : {&stage.object(), &name.object(), &table, &next})
           o->setActive(false);
         // YourName is not in this list, so hiding the league's elements through it leaves the
         // name on the screen.
         league.HideLeagueElementsGO = {&stage.object(), &table, &next};

         // The play-offs, shown once the league is completed.
         auto& po = kit::node(root, "PlayOffs", at(0, 0, 0, 0, 1280, 720, 0, 0));
         auto& poTitle =
             kit::text(po, "PlayOffsTitle", at(0, 1, theme::kMargin, -124, 380, 40, 0, 1),
                       {"Play-offs", "league.playoffs"}, 30, theme::kGold, "display");
         poTitle.align = eng::TextWidget::Align::Left;
         auto& emblem = kit::image(po, "PlayOffsEmblem", at(0, 1, 300, -92, 64, 64, 0, 1),
                                   {1, 1, 1, 1}, "UI/Emblem");
         emblem.preserveAspect = true;
         auto bracket =
             kit::bracketView(po, "Bracket", at(1, 1, -theme::kMargin, -100, 800, 460, 1, 1));
         playOffs.bracketView = bracket.display();
         auto& poStart = kit::button(po, "StartPlayOffs",
                                     at(1, 0, -theme::kMargin, theme::kMargin, 300, 84, 1, 0),
                                     {"Fight", "select.fight"}, kit::Style::Primary);
         poStart.onClick(&playOffs, "StartPlayOffs");
         // Sits left of the start button: that one is 300 wide, so an offset of 320 leaves a gap
         // of 20. The operation is the same one that the losing board's button calls.
         auto& reset = kit::button(po, "ResetLeague",
                                   at(1, 0, -theme::kMargin - 320, theme::kMargin, 260, 72, 1, 0),
                                   {"New league", "league.reset"}, kit::Style::Secondary);
         reset.onClick(&playOffs, "ResetTournament");
         playOffs.StartBtnGO = &poStart.object();
         playOffs.VarniskLogo = &emblem.object();
         // Both banners use one place at the top centre, so showing the two at once would print
         // one over the other.
         playOffs.WinTextGO = &competition::bannerText(
             po, "PlayOffsWon", {"Play-off champion!", "league.playoffs.won"}, theme::kGold,
             at(0.5f, 1, 0, -22, 560, 70, 0.5f, 1));
         playOffs.LoseTextGO =
             &competition::bannerText(po, "PlayOffsLost", {"Knocked out", "league.playoffs.lost"},
                                      theme::kRed, at(0.5f, 1, 0, -22, 560, 70, 0.5f, 1));
         // Hung on the root and not on the play-offs node, so hiding that node does not hide the
         // fireworks.
         playOffs.FireWorksGO = &competition::fireworks(root);
         po.setActive(false);
         league.ShowLeagueTournamentGO = {&po};

         // The boards of the closing day.
         auto win = competition::board(root, "EndOfLeagueWin", {"Top eight!", "league.end.win"},
                                       {"", ""}, theme::kGold);
         league.LeagueEndText = win.body;
         league.GoldText = &prizeLine(*win.box);
         // Whatever its caption says, this button only hides the board; the play-offs view is a
         // separate object, reached through ShowLeagueTournamentGO.
         competition::closeButton(win, "ToPlayOffs", {"To the play-offs", "league.end.playoffs"});
         league.EndOfLeagueWinBorderGO = win.shade;

         auto lose = competition::board(
             root, "EndOfLeagueLose", {"League over", "league.end.lose"},
             {"You finished outside the top eight. Start a new league and try again.",
              "league.end.lose.body"},
             theme::kRed);
         league.LooseGoldText = &prizeLine(*lose.box);
         // Two buttons instead of closeButton, which would put one in the middle: at 150 either
         // side and 270 wide they cover -285 to -15 and 15 to 285.
         auto& again = kit::button(*lose.box, "NewLeague", at(0.5f, 0, -150, 28, 270, 72, 0.5f, 0),
                                   {"New league", "league.reset"}, kit::Style::Primary);
         again.onClick(&playOffs, "ResetTournament");
         auto& close = kit::button(*lose.box, "CloseBoard", at(0.5f, 0, 150, 28, 270, 72, 0.5f, 0),
                                   {"Close", "common.close"}, kit::Style::Secondary);
         close.onClick(&lose.shade->add<career::DisableGameObject>(), "DisableGOFunc");
         league.EndOfLeagueLooseBorderGO = lose.shade;

         // The play-off gold boards.
         auto poBoard = [&](const char* name, const kit::Words& title, const kit::Words& body,
                            glm::vec4 tone, int prize) -> eng::Object& {
           // The Board is local, but it only holds pointers to objects in the scene, so the
           // reference to the shade stays good after the return.
           auto b = competition::board(root, name, title, body, tone);
           auto& pay = b.shade->add<career::WinPlayOffs>();
           pay.PlayoffsGold = prize;
           // The shared prize line, not this file's own: a hidden text without a coin, given to
           // the behaviour together with the amount.
           pay.TotalPointsText = &competition::prizeLine(b);
           pay.GloabalGold = &gold;
           competition::closeButton(b, "Close", {"OK", "common.ok"});
           return *b.shade;
         };
         playOffs.TournamentWinbord = &poBoard(
             "PlayOffsWinBoard", {"Champion", "league.playoffs.champion"},
             {"You won the play-offs.", "league.playoffs.champion.body"}, theme::kGold, 1000);
         playOffs.TournamentLoseBord = &poBoard(
             "PlayOffsLoseBoard", {"Out of the play-offs", "league.playoffs.out"},
             {"The play-offs start again from the quarter-finals.", "league.playoffs.out.body"},
             theme::kRed, 100);

         auto loading = kit::loadingScreen(w);
         auto& loader = logic.add<career::LoadMenuScene>();
         auto& back = logic.add<career::BackMenuScene>();
         // Both loaders use the same loading screen. The league and the play-offs share the first
         // one, while the back button has the second to itself.
         kit::useLoadingScreen(loading, {&loader, &back});
         league.loader = &loader;
         playOffs.loader = &loader;
         kit::backButton(root, &back);
         w.setWakeOrder({&logic});
       }});
}

}  // namespace game
