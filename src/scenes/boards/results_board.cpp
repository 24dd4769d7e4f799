/*
 * Builds the two end-of-fight boards in code and hands their text widgets to the career behaviours
 * that sit on each board's shade. The wiring struct supplies the fighters and game logic those
 * behaviours refer to, and the result struct returns pointers to the shades and behaviours.
 * Nothing is computed here: the texts start as zeros or blanks, and each board is left inactive
 * once it is complete. Both continue buttons call a level loader that sits on their own shade.
 */
#include "scenes/boards/results_board.h"

#include "career/results_board.h"
#include "career/scene_loaders.h"
#include "scenes/boards/social_win_boards.h"
#include "scenes/kit/board_picture.h"
#include "scenes/kit/theme.h"

namespace game {

namespace {
using kit::at;

// Wide enough to cover the bands that the board's picture draws behind it.
constexpr float kTableWidth = 924;
// Rows are placed 66 apart, this height plus a gap of 8, and the cells are 10 lower than the row.
constexpr float kRowHeight = 58;
// Columns of one side: landed, thrown, accuracy (x from the table's centre).
constexpr float kRedColumns[3] = {-330, -230, -125};
// Mirrors the red side's distances, but the order stays landed, thrown, accuracy from left to
// right, so accuracy is nearest the middle on the red side and at the outer edge on the blue.
constexpr float kBlueColumns[3] = {125, 230, 330};

// `x` is measured from the row's middle, the same origin as the column constants. The initial text
// has an empty second word, unlike the labels and captions that carry a key there.
eng::TextWidget& cell(eng::Object& row, const std::string& name, float x, float size,
                      glm::vec4 colour, const std::string& initial = "0") {
  auto& t = kit::text(row, name, at(0.5f, 0.5f, x, 0, 100, kRowHeight - 10), {initial, ""}, size,
                      colour, "display");
  // Keeps a value on one line when it grows wider than its 100-unit box.
  t.wrap = false;
  return t;
}

// Adds a new loader on each call, so each board has its own on its shade. The screen and circle
// come from the wiring, which must therefore be filled before the boards are built.
career::LoadLevel& returnLoader(eng::Object& board, const ResultsBoardWiring& wiring) {
  auto& loader = board.add<career::LoadLevel>();
  loader.InGameBool = true;
  loader.LoadingScreen = wiring.loading.screen;
  loader.LoadingCircle = wiring.loading.circle;
  return loader;
}

// A board's full-screen shade, its picture and its heading; hidden until the fight ends.
eng::Object& boardShade(eng::Object& canvas, const char* name, const kit::Words& heading) {
  auto& shade = kit::modal(canvas, name);
  kit::boardPicture(shade, "UI/ResultsBoard");
  kit::heading(shade, heading);
  return shade;
}

// Builds from the top of the picture to the bottom and stores each widget in the matching field of
// WinBoard as it goes. A widget that is made but not stored there, such as a caption, keeps the
// text given here.
void regularBoard(eng::Object& canvas, const ResultsBoardWiring& wiring, ResultsBoards& out) {
  auto& shade = boardShade(canvas, "WinBoard", {"Fight results", "board.title"});
  out.regular = &shade;
  auto& board = shade.add<career::WinBoard>();
  out.board = &board;
  board.Player1 = wiring.player1;
  board.Player2 = wiring.player2;
  board.GameLogicGO = wiring.gameLogic;
  board.MyLeaguePlayerGO = wiring.myLeaguePlayer;
  board.WinningByPointsBool = wiring.winningByPoints;

  // Placed from the middle, as the picture is: the verdict on its colour bar, the points under
  // the table, on any screen shape.
  // The verdict's box reaches down to the table's top; its English sits in the bottom of it.
  auto& result = kit::text(shade, "VictoryLooseText", at(0.5f, 0.5f, 0, 262, 600, 112, 0.5f, 1),
                           {"", ""}, 80, kit::theme::kGold);
  // The box starts 262 above the middle and is 112 high, so it ends at 150, which is the upper
  // edge of the 300-high table. A change to the table's height has to move this box too.
  result.valign = eng::TextWidget::VAlign::Top;
  result.outline = {0, 0, 0, 0.85f};
  board.VictoryLooseText = &result;
  auto& verdictCaption =
      kit::text(result.object(), "VerdictCaption", at(0.5f, 0, 0, 2, 300, 20, 0.5f, 0), {"", ""},
                18, kit::theme::kText, "display");
  verdictCaption.outline = {0, 0, 0, 0.85f};
  board.VerdictCaption = &verdictCaption;
  // The verdict caption is a child of this text, so hiding the text hides both and one activation
  // brings both back.
  result.object().setActive(false);  // shown in the reveal

  auto& table = kit::panel(shade, "Table", at(0.5f, 0.5f, 0, 0, kTableWidth, 300));
  eng::Object& t = table.object();
  // The corners' names and the columns' captions.
  auto& header = kit::node(t, "Header", at(0.5f, 1, 0, -12, kTableWidth, 70, 0.5f, 1));
  // At 230 from the middle each name stands over the thrown column, the centre one of its side's
  // three.
  auto& n1 = kit::text(header, "NamePlayer1", at(0.5f, 1, -230, 0, 300, 34, 0.5f, 1), {"", ""}, 28,
                       kit::theme::kRed);
  auto& n2 = kit::text(header, "NamePlayer2", at(0.5f, 1, 230, 0, 300, 34, 0.5f, 1), {"", ""}, 28,
                       kit::theme::kBlue);
  board.NamePlayer1 = &n1;
  board.NamePlayer2 = &n2;
  const kit::Words captions[3] = {
      {"Landed", "board.landed"}, {"Thrown", "board.thrown"}, {"Accuracy", "board.accuracy"}};
  // Each caption is made twice, once for the red column and once for the blue, from the same
  // words.
  for (int c = 0; c < 3; ++c) {
    for (float x : {kRedColumns[c], kBlueColumns[c]})
      kit::text(header, "Caption", at(0.5f, 0, x, 4, 110, 24, 0.5f, 0), captions[c], 18,
                kit::theme::kTextDim);
  }

  // Holds pointers to the board's own fields, so the loop below can create a cell and store it in
  // the right place without eighteen separate assignments. The order of the six must follow the
  // columns, or a number would appear under the wrong caption.
  struct Row {
    const char* name;
    kit::Words label;
    eng::Ref<eng::TextWidget>* fields[6];  // red landed, thrown, accuracy; blue the same
  };
  Row rows[3] = {
      {"Punches",
       {"Punches", "board.punches"},
       {&board.TotalPunchesPlayer1, &board.TotalPunchesStartedPlayer1,
        &board.PunchPercentagePlayer1, &board.TotalPunchesPlayer2,
        &board.TotalPunchesStartedPlayer2, &board.PunchPercentagePlayer2}},
      {"Kicks",
       {"Kicks", "board.kicks"},
       {&board.TotalKicksPlayer1, &board.TotalKicksStartedPlayer1, &board.KicksPercentagePlayer1,
        &board.TotalKicksPlayer2, &board.TotalKicksStartedPlayer2, &board.KicksPercentagePlayer2}},
      {"Strikes",
       {"Strikes", "board.strikes"},
       {&board.TotalStrikesPlayer1, &board.TotalStrikesStartedPlayer1,
        &board.TotalStrikesPercentagePlayer1, &board.TotalStrikesPlayer2,
        &board.TotalStrikesStartedPlayer2, &board.TotalStrikesPercentagePlayer2}},
  };
  // The header takes 12 to 82 below the table's top, so the first row begins 10 under it. The rows
  // then start at -92, -158 and -224, and the last ends at -282, inside the table's 300.
  float y = -92;
  for (Row& r : rows) {
    auto& row = kit::node(t, r.name, at(0.5f, 1, 0, y, kTableWidth - 40, kRowHeight, 0.5f, 1));
    auto& stripe = kit::image(row, "Stripe", {}, {1, 1, 1, 0.04f});
    stripe.rect().stretch({0, 4, 0, 4});
    stripe.slant = kit::theme::kSlant;
    kit::text(row, "Label", at(0.5f, 0.5f, 0, 0, 130, kRowHeight - 10), r.label, 24,
              kit::theme::kText);
    // Cells 0 to 2 are red and 3 to 5 blue. Cell 5, for example, gives 5 % 3 == 2, so it is an
    // accuracy cell: it takes kBlueColumns[2], which is 330, the smaller size 26, the dim colour
    // and "0 %".
    for (int c = 0; c < 6; ++c) {
      bool accuracy = c % 3 == 2;
      float x = c < 3 ? kRedColumns[c] : kBlueColumns[c - 3];
      *r.fields[c] =
          &cell(row, r.name + std::to_string(c), x, accuracy ? 26 : 32,
                accuracy ? kit::theme::kTextDim : kit::theme::kText, accuracy ? "0 %" : "0");
    }
    y -= kRowHeight + 8;
  }

  // The points, in gold, and the way on.
  auto& points = kit::node(shade, "Points", at(0.5f, 0.5f, 0, -238, 460, 90, 0.5f, 0));
  kit::text(points, "Caption", at(0, 0.5f, 0, 0, 160, 40, 0, 0.5f), {"Points", "board.points"}, 28,
            kit::theme::kGold);
  auto& coin = kit::text(points, "Coin", at(0.5f, 0.5f, -40, 0, 50, 50), {kit::icon::kStar, ""}, 34,
                         kit::theme::kGold, "icons");
  (void)coin;
  auto& total = kit::text(points, "TotalPointsText", at(1, 0.5f, 0, 0, 220, 86, 1, 0.5f), {"0", ""},
                          76, kit::theme::kGold, "display");
  // The total is fixed at its right edge, so a longer number grows to the left, towards the star.
  total.align = eng::TextWidget::Align::Right;
  board.TotalPointsText = &total;

  auto& next = kit::button(shade, "WinBoardContinue",
                           at(1, 0, -kit::theme::kMargin, kit::theme::kMargin, 300, 80, 1, 0),
                           {"Continue", "board.continue"}, kit::Style::Primary);
  next.onClick(&returnLoader(shade, wiring), "LoadLevelFunc", std::string());
  // Added after the table and the button, as a child of this shade, so it lies over them and is
  // hidden along with the board. It may add nothing, depending on the settings.
  buildSocialWinBoards(shade);
  // Hidden only after all widgets and references are in place, so the board is complete the first
  // time it is shown.
  shade.setActive(false);
}

// Follows the same pattern as the regular board, with its own behaviour and loader, but has only
// three values to fill: the verdict, the opponents beaten and the gold. The last two stand 150 to
// either side of the middle, each under its caption.
void challengeBoard(eng::Object& canvas, const ResultsBoardWiring& wiring, ResultsBoards& out) {
  auto& shade = boardShade(canvas, "WinBoardChallange", {"Challenge over", "board.challenge"});
  out.challenge = &shade;
  auto& board = shade.add<career::WinBoardChallange>();
  out.challengeBoard = &board;
  board.GameLogicGO = wiring.gameLogic;
  board.Player1GO = wiring.player1;
  board.Player2GO = wiring.player2;

  // As wide as the table of the regular board: it covers the picture's bands.
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 10, kTableWidth, 360));
  eng::Object& b = box.object();
  auto& verdict = kit::text(b, "WinLooseText", at(0.5f, 1, 0, -30, 580, 80, 0.5f, 1), {"", ""}, 60,
                            kit::theme::kGold, "display");
  board.WinLooseText = &verdict;
  kit::text(b, "StageCaption", at(0.5f, 0.5f, -150, 10, 260, 40),
            {"Opponents beaten", "board.stage"}, 24, kit::theme::kTextDim);
  auto& stage = kit::text(b, "StageText", at(0.5f, 0.5f, -150, -50, 200, 80), {"0", ""}, 72,
                          kit::theme::kText, "display");
  board.StageText = &stage;
  kit::text(b, "GoldCaption", at(0.5f, 0.5f, 150, 10, 260, 40), {"Gold", "board.gold"}, 24,
            kit::theme::kTextDim);
  auto& gold = kit::text(b, "GoldText", at(0.5f, 0.5f, 150, -50, 220, 80), {"0", ""}, 72,
                         kit::theme::kGold, "display");
  board.GoldText = &gold;

  auto& next = kit::button(shade, "ChallengeBoardContinue",
                           at(1, 0, -kit::theme::kMargin, kit::theme::kMargin, 300, 80, 1, 0),
                           {"Continue", "board.continue"}, kit::Style::Primary);
  next.onClick(&returnLoader(shade, wiring), "LoadLevelFunc", std::string());
  shade.setActive(false);
}

}  // namespace

// Both boards are built for every fight, whatever its mode, so both sets of pointers in the result
// are filled. They point at objects living under `canvas` and are no use once those are destroyed.
ResultsBoards buildResultsBoard(eng::Object& canvas, const ResultsBoardWiring& wiring) {
  ResultsBoards out;
  regularBoard(canvas, wiring, out);
  challengeBoard(canvas, wiring, out);
  return out;
}

}  // namespace game
