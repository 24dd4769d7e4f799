/*
 * Builds the complete screen furniture of a fight in one pass and returns a struct of pointers
 * into it, through which other code can fill, show and hide the parts. The helpers make the pieces
 * that occur more than once: a bar, a fighter's panel mirrored for either side, and a picture
 * button. Creation order matters twice: later siblings draw over earlier ones, and the top frame
 * must exist before the menu dock can follow it. Parts that belong to a passing moment start
 * inactive, so code holding the struct has to switch them on.
 */
#include "scenes/fight/fight_display.h"

#include <string>

#include "scenes/fight/fight_effects.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

constexpr glm::vec4 kBarBack{0.02f, 0.02f, 0.03f, 0.85f};
constexpr glm::vec4 kEnergy{1.0f, 0.8f, 0.22f, 1};
// A dark shade of the energy colour, so the stretch of pool that the energy bar leaves uncovered
// still reads as part of the same gauge.
constexpr glm::vec4 kEnergyPool{0.45f, 0.36f, 0.12f, 1};
constexpr glm::vec4 kKoBar{1.0f, 0.95f, 0.9f, 1};
constexpr const char* kPauseGlyph = "\xef\x81\x8c";

// A bar that empties toward its fighter's side: its rectangle's width is the value.
eng::RectTransform& bar(eng::Object& parent, const char* name, bool left, float y, float width,
                        float height, glm::vec4 back, glm::vec4 fill, float slant) {
  // Serves as both anchor and pivot, which pins the bar's outer edge. If a left bar goes from 480
  // to 240 wide, its left edge stays put and only the right end moves.
  const float ax = left ? 0.0f : 1.0f;
  const float x = left ? 0.0f : -0.0f;
  // Six larger than the fill both ways, which leaves a rim of 3 all round: the 480 x 20 life bar
  // gets a 486 x 26 frame.
  auto& frame = kit::image(parent, std::string(name) + "Frame",
                           at(ax, 1, x, y, width + 6, height + 6, ax, 1), back);
  frame.slant = slant;
  auto& f = kit::image(frame.object(), name,
                       at(ax, 0.5f, left ? 3 : -3, 0, width, height, ax, 0.5f), fill);
  f.slant = slant;
  // Hands back the fill's rectangle and not the frame's, so a caller that changes the width leaves
  // the backing at full size.
  return f.rect();
}

// One layout serves both fighters: ax picks the screen edge and sx turns the horizontal offsets
// inward, so the name sits 78 from the left edge for one and 78 from the right edge for the other.
FighterPanel fighterPanel(eng::Object& top, bool left) {
  FighterPanel p;
  const float ax = left ? 0.0f : 1.0f;
  const float sx = left ? 1.0f : -1.0f;
  const glm::vec4 corner = left ? theme::kRed : theme::kBlue;
  auto& root = kit::node(top, left ? "Player1Panel" : "Player2Panel",
                         at(ax, 1, sx * theme::kMargin, -14, 520, 120, ax, 1));
  p.root = &root;
  auto& plate = kit::image(root, "Plate", at(ax, 1, 0, 0, 520, 44, ax, 1), {0, 0, 0, 0.55f});
  plate.slant = theme::kSlant;
  auto& stripe = kit::image(root, "Stripe", at(ax, 1, 0, 0, 8, 44, ax, 1), corner);
  stripe.slant = 4;
  // Starts as a plain white image with no sprite set here. Keeping the aspect lets flags of
  // different proportions fit the 48 x 32 box without being stretched.
  p.flag = &kit::image(root, "Flag", at(ax, 1, sx * 18, -6, 48, 32, ax, 1), {1, 1, 1, 1});
  p.flag->preserveAspect = true;
  p.name = &kit::text(root, "Name", at(ax, 1, sx * 78, -4, 300, 36, ax, 1), {"", ""}, 30,
                      theme::kText, "display");
  p.name->align = left ? eng::TextWidget::Align::Left : eng::TextWidget::Align::Right;
  p.name->outline = {0, 0, 0, 0.8f};
  p.life = &bar(root, "LifeBar", left, -50, 480, 20, kBarBack, corner, theme::kSlant * 0.6f);
  // Lies on top of the life bar at the same height, and the outline keeps it readable over both
  // the coloured fill and the dark backing.
  p.lifeText = &kit::text(root, "LifeText", at(ax, 1, sx * 12, -50, 120, 26, ax, 1), {"", ""}, 20,
                          theme::kText, "display");
  p.lifeText->align = left ? eng::TextWidget::Align::Left : eng::TextWidget::Align::Right;
  p.lifeText->outline = {0, 0, 0, 0.9f};
  // The energy bar sits on the pool that shrinks while the fighter is exhausted.
  p.energyPool = &bar(root, "EnergyPoolBar", left, -80, 330, 10, kBarBack, kEnergyPool, 6);
  // A child of the pool's fill, pinned to the same side, so the two keep a common outer edge when
  // the pool narrows. At full size both are 330 wide and the energy covers the pool completely.
  p.energy = &kit::image(p.energyPool->object(), "EnergyBar", at(ax, 0.5f, 0, 0, 330, 10, ax, 0.5f),
                         kEnergy)
                  .rect();
  // p.energy keeps only the rectangle, so the image has to be fetched from its object again to
  // match the pool's slant of 6.
  p.energy->object().get<eng::ImageWidget>()->slant = 6;
  // Starts at 348, 12 past the end of the 336 wide pool frame.
  p.energyText = &kit::text(root, "EnergyText", at(ax, 1, sx * 348, -74, 70, 22, ax, 1), {"", ""},
                            18, kEnergy, "display");
  p.energyText->align = left ? eng::TextWidget::Align::Left : eng::TextWidget::Align::Right;
  // The knock-out bar: the last resistance before a knock-down, shown in trouble. Beside it a
  // thin accent under the energy bar, its frame, which the round ends take away.
  auto& koBorder = kit::image(root, "KOBarBorder", at(ax, 1, 0, -92, 200, 3, ax, 1), corner);
  koBorder.color.a = 0.6f;
  // Kept apart from the knock-out group below, so that the accent and the bar can be shown and
  // hidden independently.
  p.koBorder = &koBorder.object();
  // Gathers label, frame and fill under one node, so a single setActive switches the whole
  // knock-out bar.
  auto& group = kit::node(root, "KOBarAll", at(ax, 1, 0, -98, 520, 22, ax, 1));
  p.koGroup = &group;
  auto& koLabel = kit::text(group, "KOLabel", at(ax, 0.5f, 0, 0, 44, 22, ax, 0.5f), {"KO", ""}, 20,
                            kKoBar, "display");
  koLabel.outline = {0, 0, 0, 0.9f};
  auto& koFrame =
      kit::image(group, "KoBarFrame", at(ax, 0.5f, sx * 48, 0, 266, 12, ax, 0.5f), kBarBack);
  koFrame.slant = 5;
  // Sits 3 in from the frame's outer edge: 260 of fill in a 266 wide frame. Like the other bars it
  // is pinned on the fighter's side, so its width can carry the value.
  p.koBar =
      &kit::image(koFrame.object(), "KoBar", at(ax, 0.5f, sx * 3, 0, 260, 8, ax, 0.5f), kKoBar)
           .rect();
  p.koBar->object().get<eng::ImageWidget>()->slant = 4;
  group.setActive(false);
  // The rage icon.
  auto& rage = kit::text(root, "RageIcon", at(ax, 1, sx * 430, -72, 90, 26, ax, 1),
                         {"RAGE", "fight.rage"}, 22, {1, 0.35f, 0.1f, 1}, "display");
  rage.outline = {0, 0, 0, 0.9f};
  p.rageIcon = &rage.object();
  rage.object().setActive(false);
  return p;
}

// A corner button: its face is a picture, since the controls tint it by whether it may be used.
eng::Button& roundButton(eng::Object& parent, const std::string& name, const kit::Place& p,
                         const std::string& title, const std::string& key,
                         const std::string& caption, const std::string& face) {
  // Assembled from a bare node rather than through kit::button, because the face must be a sprite
  // that the caller chooses.
  auto& o = kit::node(parent, name, p);
  auto& img = o.add<eng::ImageWidget>();
  img.setSprite(face);
  img.slant = theme::kSlant * 0.6f;
  auto& b = o.add<eng::Button>();
  // Ties the button to the face picture, so tinting the target colours the whole face and leaves
  // the label, caption and gold edge as they are.
  b.target = &img;
  auto& edge = kit::image(o, "Edge", at(0.5f, 0, 0, 0, p.size.x - 10, 5, 0.5f, 0), theme::kGold);
  edge.slant = 3;
  // Text sizes follow the button's height: a 120 high kick button gets a 36 point label, a 112
  // high super button one of 33.6. The caption scales the same way.
  auto& label = kit::text(o, "Label", at(0.5f, 0.6f, 0, 0, p.size.x - 10, p.size.y * 0.42f),
                          {title, key}, p.size.y * 0.3f, theme::kText, "display");
  label.outline = {0, 0, 0, 0.7f};
  auto& cap = kit::text(o, "Caption", at(0.5f, 0.24f, 0, 0, p.size.x - 8, p.size.y * 0.24f),
                        {caption, ""}, p.size.y * 0.17f, theme::kTextDim, "display");
  (void)cap;
  return b;
}

}  // namespace

// The struct holds plain pointers to widgets that live in the world's object tree, so it can be
// returned by value but must not be used after those widgets are gone.
FightDisplay buildFightDisplay(eng::World& w) {
  FightDisplay d;
  auto& root = kit::canvas(w, "FightCanvas", 1);
  d.canvas = &root;

  // Full-screen tints first, under everything else.
  auto& rageBg = kit::fill(root, "RageBG");
  auto& rageImg = rageBg.add<eng::ImageWidget>();
  rageImg.color = {0.9f, 0.1f, 0.05f, 0.16f};
  // An image over the whole screen would otherwise be a candidate for every touch; the tints are
  // only there to be seen.
  rageImg.raycastTarget = false;
  rageBg.setActive(false);
  d.rageBackground = &rageBg;
  auto& black = kit::fill(root, "KoBlackScreen");
  auto& blackImg = black.add<eng::ImageWidget>();
  blackImg.color = {0, 0, 0, 0.45f};
  blackImg.raycastTarget = false;
  black.setActive(false);
  d.koBlackScreen = &black;

  // Top: both fighters and the clock between them.
  auto& top = kit::fill(root, "BigPlayerBorder");
  d.top = &top;
  // Both panels and the clock hang on the same node, so hiding d.top clears them together.
  d.p1 = fighterPanel(top, true);
  d.p2 = fighterPanel(top, false);
  auto& clockPlate =
      kit::image(top, "ClockPlate", at(0.5f, 1, 0, -10, 150, 78, 0.5f, 1), theme::kPanel);
  clockPlate.slant = theme::kSlant;
  d.clockPlate = &clockPlate.object();
  auto& roundCaption =
      kit::text(clockPlate.object(), "RoundCaption", at(0.5f, 1, 0, -2, 140, 18, 0.5f, 1),
                {"ROUND", ""}, 15, theme::kTextDim, "display");
  (void)roundCaption;
  d.clock = &kit::text(clockPlate.object(), "RoundTimerText", at(0.5f, 0.5f, 0, 0, 140, 44),
                       {"3:00", ""}, 44, theme::kText, "display");
  d.round = &kit::text(clockPlate.object(), "RoundsText", at(0.5f, 0, 0, 4, 140, 18, 0.5f, 0),
                       {"回合: 1", ""}, 16, theme::kGold);

  // Pause and the camera option stay within reach through the whole fight, the opening shots
  // and the endings included, so they are not part of the frame that those hide: under the
  // clock while the frame shows, in the top right corner while the cameras have the screen.
  auto& menu = kit::node(root, "MenuButtons", at(0.5f, 1, 0, -96, 140, 64, 0.5f, 1));
  d.pause = &kit::iconButton(menu, "PauseButton", at(0.5f, 0.5f, -38, 0, 64, 64), kPauseGlyph,
                             "Pause", "icon.pause");
  d.options = &kit::iconButton(menu, "OptionsButton", at(0.5f, 0.5f, 38, 0, 64, 64),
                               kit::icon::kGear, "Camera", "fight.camera");
  auto& dock = menu.add<MenuDock>();
  dock.frame = &top;
  // Repeats the place that the node was created with; change both together, or the buttons jump
  // when the dock first applies it.
  dock.underClock = {0.5f, 1, 0, -96, 140, 64, 0.5f, 1};
  dock.corner = {1, 1, -theme::kMargin, -theme::kMargin, 140, 64, 1, 1};

  // Bottom left: the hard kicks; bottom right: the specials. Both stay inside the corner zones
  // that the touch controls keep out of their gestures (328 x 320 and 328 x 205 at 1280 x 720).
  auto& combo = kit::node(root, "ComboZone", at(0, 0, 16, 16, 300, 290, 0, 0));
  d.comboZone = &combo;
  const char* kickTitles[] = {"LOW KICK", "MID KICK", "HIGH KICK"};
  const char* kickKeys[] = {"fight.kick.low", "fight.kick.mid", "fight.kick.high"};
  // An L shape: low in the corner, mid to its right, high above it. The upper right stays empty
  // for the combo gauge.
  const glm::vec2 kickAt[] = {{0, 0}, {150, 0}, {0, 150}};
  for (int i = 0; i < 3; ++i) {
    auto& b = roundButton(
        combo, "ComboBtn" + std::to_string(i + 1),
        at(0, 0, kickAt[i].x, kickAt[i].y, 130, 120, 0, 0), kickTitles[i], kickKeys[i],
        std::string(kickTitles[i]) + "  [" + std::to_string(i + 1) + "]", "UI/ButtonRed");
    // The struct keeps the object, not the button, so a caller that needs the button has to get it
    // from there.
    d.comboButtons[static_cast<std::size_t>(i)] = &b.object();
    b.object().setActive(false);
  }
  // The combo gauge: a gold plate that grows to fill its frame as landed hits add up. It sits
  // in the free corner of the three kick buttons, clear of each.
  // A gold rim round a dark face, like the prize boards: an empty gauge still reads as one.
  auto& comboFrame = kit::image(combo, "ComboFrame", at(0, 0, 215, 205, 112, 112, 0.5f, 0.5f),
                                {theme::kGold.r, theme::kGold.g, theme::kGold.b, 0.8f});
  comboFrame.slant = 10;
  auto& comboFace = kit::image(comboFrame.object(), "Face", {}, {0.02f, 0.02f, 0.03f, 0.82f});
  comboFace.rect().stretch({3, 3, 3, 3});
  comboFace.slant = 10;
  auto& comboRing =
      kit::image(comboFrame.object(), "ComboBar", at(0.5f, 0.5f, 0, 0, 104, 104), theme::kGold);
  comboRing.slant = 9;
  comboRing.color.a = 0.85f;
  d.comboBar = &comboRing.object();
  // Scale carries the value here, not width: 0 is empty and 1 gives the full 104, which leaves 4
  // of the 112 frame on each side. Since it is anchored at the centre, the plate grows from the
  // middle.
  comboRing.rect().scale = glm::vec2(0);
  // Added after the plate so that the word stays on top once the gauge has filled.
  auto& comboLabel = kit::text(comboFrame.object(), "ComboLabel", at(0.5f, 0.5f, 0, 0, 110, 30),
                               {"COMBO", "fight.combo"}, 22, theme::kText, "display");
  comboLabel.outline = {0, 0, 0, 0.9f};
  d.comboFrame = &comboFrame.object();
  comboFrame.object().setActive(false);  // the bell shows it

  // Pinned bottom right and 310 x 180, it reaches 326 x 196 and so keeps within the 328 x 205
  // zone.
  auto& supers = kit::node(root, "SuperPunchBorder", at(1, 0, -16, 16, 310, 180, 1, 0));
  d.superZone = &supers;
  const char* superTitles[] = {"SUPER 1", "SUPER 2", "SUPER 3"};
  const char* superKeys[] = {"fight.super1", "fight.super2", "fight.super3"};
  for (int i = 0; i < 3; ++i) {
    // Runs from right to left: the first super is in the corner and each next one is 104 further
    // in, leaving gaps of 8. The bracketed numbers go on from the kicks, 4 to 6.
    auto& b = roundButton(
        supers, "SuperPunchBtn" + std::to_string(i + 1),
        at(1, 0, -static_cast<float>(i) * 104, 0, 96, 112, 1, 0), superTitles[i], superKeys[i],
        std::string(superTitles[i]) + "  [" + std::to_string(i + 4) + "]", "UI/ButtonBlue");
    d.superButtons[static_cast<std::size_t>(i)] = &b.object();
    b.object().setActive(false);
  }
  auto& superFrame = kit::image(supers, "SuperBarFrame", at(1, 0, 0, 128, 306, 16, 1, 0),
                                {0.02f, 0.02f, 0.03f, 0.85f});
  superFrame.slant = 6;
  // Anchored on the right, so a change of width moves its left end and a growing bar extends
  // toward the middle of the screen.
  auto& superFill = kit::image(superFrame.object(), "SuperPunchBar",
                               at(1, 0.5f, -3, 0, 300, 10, 1, 0.5f), {0.35f, 0.65f, 1, 1});
  superFill.slant = 5;
  d.superBar = &superFill.rect();
  auto& superLabel = kit::text(supers, "SuperLabel", at(1, 0, 0, 146, 200, 26, 1, 0),
                               {"SUPER", "fight.super"}, 20, {0.55f, 0.8f, 1, 1}, "display");
  superLabel.align = eng::TextWidget::Align::Right;
  superLabel.outline = {0, 0, 0, 0.8f};
  supers.setActive(false);  // the bell shows it

  d.gestureLabel = &kit::text(root, "InputTouchText", at(0.5f, 0, 0, 24, 300, 30, 0.5f, 0),
                              {"", ""}, 24, theme::kTextDim);
  d.gestureLabel->outline = {0, 0, 0, 0.85f};  // over the light canvas
  d.gestureLabel->object().setActive(false);

  // The knock-down: the count in the middle and the get-up game bottom left.
  auto& count = kit::node(root, "KOText", at(0.5f, 0.58f, 0, 0, 220, 220));
  d.koCount = &count;
  d.koNumber =
      &kit::image(count, "KoImageText", at(0.5f, 0.5f, 0, 0, 200, 200), {1, 1, 1, 1}, "UI/Count1");
  d.koNumber->preserveAspect = true;
  count.setActive(false);
  auto& mini = kit::node(root, "MiniGame", at(0, 0, 24, 24, 300, 300, 0, 0));
  d.miniGame = &mini;
  auto& miniPanel = kit::panel(mini, "Panel", at(0, 0, 0, 0, 300, 300, 0, 0), false);
  (void)miniPanel;
  auto& miniTitle = kit::text(mini, "Title", at(0.5f, 1, 0, -14, 280, 34, 0.5f, 1),
                              {"Get up!", "fight.getup"}, 30, theme::kGold, "display");
  (void)miniTitle;
  auto& miniFrame = kit::image(mini, "BarFrame", at(0, 0, 24, 24, 40, 220, 0, 0), kBarBack);
  // Stands on the frame's lower edge with its pivot at the bottom, so its height is the value and
  // it rises as that grows. The full 214 leaves 3 free above and below in the 220 frame.
  d.miniGameBar = &kit::image(miniFrame.object(), "ProgressBar",
                              at(0.5f, 0, 0, 3, 30, 214, 0.5f, 0), theme::kGold)
                       .rect();
  d.miniGameTap = &kit::button(mini, "TapButton", at(0, 0, 84, 40, 196, 150, 0, 0),
                               {"TAP!", "fight.tap"}, kit::Style::Primary);
  // The get-up game hides itself when it wakes, after measuring its bar.
  (void)mini;

  // The score board of the corner break.
  auto& board = kit::node(root, "RoundPoints", at(0.5f, 0.5f, 0, 0, 620, 250));
  d.scoreBoard = &board;
  kit::panel(board, "Panel", at(0.5f, 0.5f, 0, 0, 620, 250), false);
  kit::text(board, "Title", at(0.5f, 1, 0, -12, 560, 40, 0.5f, 1), {"Scorecard", "fight.scorecard"},
            34, theme::kGold, "display");
  kit::text(board, "Caption", at(0.5f, 1, 0, -50, 560, 18, 0.5f, 1), {"SCORECARD", ""}, 15,
            theme::kTextDim, "display");
  // Row 0 is the red first player, row 1 the blue second one. Heights count from the board's lower
  // edge: the lower row fills 32 to 78, the upper one 94 to 140.
  for (int row = 0; row < 2; ++row) {
    // Under the title, its caption and the round heads: the rows fill the rest of the board.
    const float y = row == 0 ? 94 : 32;
    auto& stripe = kit::image(board, row ? "BlueStripe" : "RedStripe", at(0, 0, 30, y, 8, 46, 0, 0),
                              row ? theme::kBlue : theme::kRed);
    (void)stripe;
    auto& name = kit::text(board, row ? "Player2Name" : "Player1Name",
                           at(0, 0, 50, y, 260, 46, 0, 0), {"", ""}, 30, theme::kText, "display");
    name.align = eng::TextWidget::Align::Left;
    (row ? d.boardName2 : d.boardName1) = &name;
    // Columns start at 340, 430 and 520, so the last ends at 600 inside the 620 wide board.
    for (int r = 0; r < 3; ++r) {
      auto& score = kit::text(board, "Round" + std::to_string(r + 1) + (row ? "P2" : "P1"),
                              at(0, 0, 340 + r * 90.0f, y, 80, 46, 0, 0), {"", ""}, 36,
                              theme::kText, "display");
      (row ? d.scoresP2 : d.scoresP1)[static_cast<std::size_t>(r)] = &score;
      // Hidden one by one as well as with the board, so showing the board does not reveal a score
      // until that score is switched on too.
      score.object().setActive(false);
    }
  }
  // Uses the same 340 + r * 90 as the scores; the two formulas have to change together or the
  // heads no longer stand over their columns.
  for (int r = 0; r < 3; ++r)
    kit::text(board, "RoundHead" + std::to_string(r + 1),
              at(0, 0, 340 + r * 90.0f, 148, 80, 24, 0, 0), {"R" + std::to_string(r + 1), ""}, 20,
              theme::kTextDim, "display");
  board.setActive(false);

  d.powerUp = &kit::button(root, "PowerUpBtn", at(0.5f, 0, 0, 40, 330, 84, 0.5f, 0),
                           {"Power-up: +5% life", "fight.powerup"}, kit::Style::Gold);
  d.powerUp->object().setActive(false);
  // Its lower edge at 230 clears the super zone, which ends at 196. Unlike the power-up button it
  // is left active here, so it shows from the start unless other code hides it.
  d.skip = &kit::button(root, "SkipButton", at(1, 0, -theme::kMargin, 230, 200, 68, 1, 0),
                        {"Skip", "fight.skip"}, kit::Style::Secondary);

  // Pause and the camera option: each pauses the game while it is open.
  auto& pause = kit::modal(root, "PausePanel");
  d.pausePanel = &pause;
  auto& pbox = kit::panel(pause, "Box", at(0.5f, 0.5f, 0, 0, 520, 320));
  kit::text(pbox.object(), "Title", at(0.5f, 1, 0, -26, 460, 56, 0.5f, 1),
            {"Paused", "fight.paused"}, 46, theme::kText, "display");
  kit::text(pbox.object(), "TitleCaption", at(0.5f, 1, 0, -80, 460, 20, 0.5f, 1), {"Paused", ""},
            17, theme::kTextDim, "display");
  d.resume = &kit::button(pbox.object(), "ResumeButton", at(0.5f, 0, 0, 130, 300, 76, 0.5f, 0),
                          {"Resume", "fight.resume"}, kit::Style::Primary);
  d.giveUp = &kit::button(pbox.object(), "GiveUpButton", at(0.5f, 0, 0, 34, 300, 70, 0.5f, 0),
                          {"Give up", "fight.giveup"}, kit::Style::Secondary);
  pause.setActive(false);

  auto& opts = kit::modal(root, "OptionsPanel");
  d.optionsPanel = &opts;
  auto& obox = kit::panel(opts, "Box", at(0.5f, 0.5f, 0, 0, 560, 320));
  kit::text(obox.object(), "Title", at(0.5f, 1, 0, -24, 500, 50, 0.5f, 1),
            {"Camera", "fight.camera"}, 42, theme::kText, "display");
  d.camBack = &kit::button(obox.object(), "CamBack", at(0.5f, 0.55f, -200, 0, 80, 72), {"<", ""},
                           kit::Style::Secondary);
  d.camForward = &kit::button(obox.object(), "CamForward", at(0.5f, 0.55f, 200, 0, 80, 72),
                              {">", ""}, kit::Style::Secondary);
  // This and the next text share one rectangle between the arrows, so they are handed out as
  // separate objects to be switched against each other.
  auto& far = kit::text(obox.object(), "CamFar", at(0.5f, 0.55f, 0, 0, 280, 60),
                        {"Far", "fight.camera.far"}, 36, theme::kGold, "display");
  auto& close = kit::text(obox.object(), "CamClose", at(0.5f, 0.55f, 0, 0, 280, 60),
                          {"Close", "fight.camera.close"}, 36, theme::kGold, "display");
  d.camFar = &far.object();
  d.camClose = &close.object();
  d.optionsOk = &kit::button(obox.object(), "OptionsOK", at(0.5f, 0, 0, 30, 240, 70, 0.5f, 0),
                             {"OK", "common.ok"}, kit::Style::Primary);
  opts.setActive(false);

  // Comes last, so that whatever it adds to the canvas lies above everything built before it, the
  // two modals included.
  d.logo = &buildLogoSwoop(w, root);
  return d;
}

}  // namespace game
