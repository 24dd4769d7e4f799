/*
 * Supplies the fight scene with its challenge and career-ending pieces: the opponent pools, the
 * opponent counter and the title celebration. The pools are also used by the challenge's set-up
 * screen, so both scenes build them from the roster in the same way. The set, cameras, boards and
 * counter are created inactive, and their pointers are handed to the challenge or celebration
 * script. These functions only build and wire; the scripts hold what they need to run the sequence
 * later.
 */
#include "scenes/career/fight_parts.h"

#include "career/career_ending.h"
#include "career/career_rules.h"
#include "fighter/roster.h"
#include "platform/render/components.h"
#include "scenes/arena/arena.h"
#include "scenes/career/career_widgets.h"
#include "scenes/kit/board_picture.h"
#include "scenes/kit/theme.h"

namespace game::careerparts {

using kit::at;
namespace theme = kit::theme;

// Element t of the result holds the fighters of roster.challenge[t], in roster order. The records
// are created in w under one holder, so the lists belong with that world. A fighter listed in two
// tiers gets a record for each.
std::array<career::FighterList, 4> challengePools(eng::World& w, const fighter::Roster& roster) {
  auto& holder = w.create("ChallengeFighters");
  holder.setActive(false);  // records only, never shown
  std::array<career::FighterList, 4> out;
  for (size_t t = 0; t < out.size(); ++t)
    for (int i : roster.challenge[t])
      out[t].emplace_back(&fighter::placeFighter(w, roster.at(i), &holder));
  return out;
}

void wireChallenge(career::ChallangeInGame& challenge, eng::World& w, eng::Object& canvas,
                   const fighter::Roster& roster) {
  auto pools = challengePools(w, roster);
  // Holders for both variants are made whichever one is being played, so the challenge script can
  // pick either. They share the same pools.
  for (bool hardCore : {false, true}) {
    auto& o = w.create(hardCore ? "HardCoreChallange" : "StandUpChallange");
    auto& holder = o.add<career::StandUpChallange>();
    // These holders get pools and nothing else: no name labels, card or loading screen are wired,
    // unlike the panels of the set-up screen.
    holder.PoolsOnly = true;
    for (int t = 0; t < 4; ++t) holder.pool(t) = pools[size_t(t)];
    (hardCore ? challenge.HardCoreChallangeGO : challenge.StandUpChallangeGO) = &holder;
  }
  // On a canvas of its own just beneath the fight's: the results board covers it.
  const auto* hud = canvas.get<eng::Canvas>();
  // A fight canvas with sort order 10 puts this one at 9. If the object has no Canvas component,
  // -1 is used.
  auto& under = kit::canvas(w, "ChallengeCanvas", hud ? hud->sortOrder - 1 : -1);
  auto& border = kit::panel(under, "ChallangeBorder", at(0.5f, 1, 0, -16, 230, 70, 0.5f, 1), false);
  kit::text(border.object(), "Label", at(0.5f, 1, 0, -6, 210, 24, 0.5f, 1),
            {"Opponent", "challenge.opponent"}, 20, theme::kTextDim);
  // The number ends where "/ 10" begins, so two digits never run into it.
  auto& stage = kit::text(border.object(), "StageText", at(0.5f, 0, -6, 6, 56, 40, 1, 0), {"1", ""},
                          38, theme::kGold, "display");
  stage.align = eng::TextWidget::Align::Right;
  auto& of = kit::text(border.object(), "Of", at(0.5f, 0, 0, 6, 64, 40, 0, 0), {"/ 10", ""}, 28,
                       theme::kTextDim, "display");
  of.align = eng::TextWidget::Align::Left;
  // The counter starts hidden and reading 1; the script gets both the border and the number.
  border.object().setActive(false);
  challenge.ChallangeBorderGO = &border.object();
  challenge.StageText = &stage;
}

namespace {

eng::Object& camera(eng::World& w, const char* name, glm::vec3 eye, glm::vec3 target, float fov) {
  auto& o = w.create(name);
  // The position must be set before lookAt, which works out the direction from where the object
  // stands.
  o.setPosition(eye);
  o.lookAt(target);
  auto& c = o.add<eng::Camera>();
  c.fieldOfView = fov;
  c.background = {0.02f, 0.02f, 0.03f, 1};
  o.setActive(false);
  return o;
}

struct RewardLine {
  const char* object;
  const char* glyph;
  kit::Words words;
};

// Builds the hidden board with its trophy, two reward lines and continue button. The earnings and
// loading components sit on the board itself, so they are inactive along with it until it is
// shown.
eng::Object& buildEndingBoard(eng::Object& canvas, const kit::LoadingScreen& loading) {
  auto& board = kit::modal(canvas, "CareerEndingBoard");
  kit::boardPicture(board, "UI/ResultsBoard");
  // As wide as the picture's bands, which it covers, and under its colour bar, which stays in
  // view.
  auto& box = kit::panel(board, "Box", at(0.5f, 0.5f, 0, -20, 920, 460));
  kit::text(box.object(), "Trophy", at(0.5f, 1, 0, -20, 120, 100, 0.5f, 1),
            {kit::icon::kTrophy, ""}, 86, theme::kGold, "icons");
  kit::text(box.object(), "Title", at(0.5f, 1, 0, -124, 600, 60, 0.5f, 1),
            {"World Champion!", "career.ending.title"}, 54, theme::kGold, "display");
  kit::text(box.object(), "Caption", at(0.5f, 1, 0, -178, 600, 24, 0.5f, 1), {"WORLD CHAMPION", ""},
            20, theme::kTextDim, "display");
  auto& earnings = board.add<career::CareerEndingEarnings>();
  const RewardLine lines[2] = {
      {"Scolvary",
       kit::icon::kStar,
       {"Title bonus: +50 perks, +100 training", "career.ending.bonus"}},
      {"Gold", kit::icon::kCoin, {"+1000 gold", "career.ending.gold"}},
  };
  for (int i = 0; i < 2; ++i) {
    // The lines start at -226 and -288, and the second ends at -342. The button's top edge is 104
    // above the bottom of the 460-high box, at -356, so 14 units remain; a third line would not
    // fit.
    auto& line = kit::node(box.object(), lines[i].object,
                           at(0.5f, 1, 0, -226 - i * 62.0f, 560, 54, 0.5f, 1));
    auto& band = kit::image(line, "Band", {}, {1, 1, 1, 0.06f});
    band.rect().stretch();
    band.slant = theme::kSlant;
    kit::text(line, "Icon", at(0, 0.5f, 20, 0, 50, 44, 0, 0.5f), {lines[i].glyph, ""}, 30,
              theme::kGold, "icons");
    auto& t = kit::text(line, "Text", at(0, 0.5f, 84, 0, 460, 44, 0, 0.5f), lines[i].words, 28,
                        theme::kText);
    t.align = eng::TextWidget::Align::Left;
    line.setActive(false);
    (i == 0 ? earnings.ScolvaryGO : earnings.GoldGO2) = &line;
  }
  auto& back = board.add<career::LoadLevel>();
  back.InGameBool = true;
  back.LoadingScreen = loading.screen;
  back.LoadingCircle = loading.circle;
  auto& go = kit::button(box.object(), "CareerEndingContinue", at(0.5f, 0, 0, 28, 300, 76, 0.5f, 0),
                         {"Continue", "career.ending.continue"}, kit::Style::Primary);
  go.onClick(&back, "LoadLevelFunc", std::string());
  board.setActive(false);
  return board;
}

}  // namespace

// Adds the script to logic and fills it in. The objects in wiring belong to the caller's scene and
// are only referred to here, while the title set, two cameras and ending board are created.
career::WinCareerScript& addCareerCelebration(eng::World& w, eng::Object& logic,
                                              const CelebrationWiring& wiring) {
  auto& script = logic.add<career::WinCareerScript>();
  auto& set = arena::buildTitleSet(w);
  set.setActive(false);
  // The winner stands in the middle of the ring at canvas height. Both cameras aim at points
  // measured from here, but their own positions are world coordinates and do not follow a change
  // of kCanvasY.
  const glm::vec3 winner{0, arena::kCanvasY, 0};
  script.PositionOfPlayer = winner;
  script.RotationOfPlayer = {0, 180, 0};  // facing -z, towards the cameras
  script.AllENDGO = &set;
  script.CelebrationCareerCam =
      &camera(w, "CelebrationCareerCam", {0.6f, 1.75f, -3.6f}, winner + glm::vec3(0, 1.3f, 0), 40);
  script.EndCarrerCam2GO =
      &camera(w, "EndCarrerCam2", {-2.2f, 1.1f, -2.8f}, winner + glm::vec3(0, 1.5f, 0), 45);
  script.Player1GO = wiring.player1;
  script.Player2GO = wiring.player2;
  script.RIngGO = wiring.ring;
  script.RegularWinBoardGO = wiring.regularBoard;
  // Without a canvas no ending board is built and EndingBorderGO keeps its initial value.
  if (wiring.canvas) script.EndingBorderGO = &buildEndingBoard(*wiring.canvas, wiring.loading);
  for (auto* o : wiring.removeBeforeBoard) script.DestroyCareerEndingStuff.emplace_back(o);
  return script;
}

}  // namespace game::careerparts
