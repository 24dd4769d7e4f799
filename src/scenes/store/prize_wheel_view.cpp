// The prize wheel's stage and boards in the "Store" scene.
#include <cmath>

#include "career/gold_displays.h"
#include "career/prize_wheel.h"
#include "career/small_behaviours.h"
#include "fighter/boosts.h"
#include "fighter/attributes.h"
#include "platform/core/image.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/store/store_views.h"

namespace game::store {

namespace {
using kit::at;
namespace theme = kit::theme;

// How one kind of segment looks. wheelPicture() paints the sector with the face colour, and
// buildPrizeWheel() lays the glyph and the words over it in the label colour, so picture and texts
// agree through this one record.
struct SegmentLook {
  glm::vec4 face;
  glm::vec4 label;
  kit::Words words;
  const char* glyph;
};
// The numeric value of the segment is the index, unchecked, so the rows must stay in the order of
// career::Segment and a new kind needs its own row. The table is static, so the returned reference
// stays valid after the call.
const SegmentLook& lookOf(career::Segment s) {
  static const SegmentLook looks[] = {
      {theme::kGold, {0.1f, 0.07f, 0.02f, 1}, {"Legend", "wheel.segment.legend"}, "\xef\x80\x85"},
      {theme::kRed, theme::kText, {"Shorts", "wheel.segment.shorts"}, "\xef\x81\xab"},
      {{0.1f, 0.42f, 0.24f, 1}, theme::kText, {"+100 XP", "wheel.segment.xp"}, "\xef\x81\xa7"},
      {{0.16f, 0.16f, 0.2f, 1}, theme::kGold, {"Perk", "wheel.segment.perk"}, "\xef\x83\xa7"},
      {theme::kRedDark, theme::kText, {"Boost", "wheel.segment.boost"}, "\xef\x84\xb5"},
      {theme::kBlue, theme::kText, {"Training", "wheel.segment.training"}, "\xef\x88\x9e"},
  };
  return looks[int(s)];
}

// Placement of a text under `parent` (a node at the wheel's centre).
eng::TextWidget& polarText(eng::Object& parent, const std::string& name, float degrees,
                           float radius, const kit::Words& words, float size, glm::vec4 colour,
                           const std::string& font) {
  // Angles run clockwise from the top with y up, so x takes the sine and y the cosine: 30 degrees
  // at radius 128 lands at about (64, 111), and 90 degrees at (128, 0), right of the centre.
  float a = glm::radians(degrees);
  auto& t = kit::text(parent, name,
                      at(0.5f, 0.5f, radius * std::sin(a), radius * std::cos(a), 150, size * 1.3f),
                      words, size, colour, font);
  t.rect().rotation = -degrees;  // clockwise on screen
  // The box is only 1.3 text sizes high, which leaves no room for a second line.
  t.wrap = false;
  return t;
}

// A board of the wheel: a gold-edged panel with a headline and a line of text.
struct Board {
  // These point at nodes of the scene, so a Board can go out of scope once its pointers are copied
  // into the prize logic. Hiding the root hides both texts with it.
  eng::Object* root;
  eng::TextWidget* headline;
  eng::TextWidget* line;
};
Board board(eng::Object& parent, const std::string& name, const kit::Place& p) {
  auto& edge = kit::edgedPanel(parent, name, p, theme::kGold, 4);
  auto& head = kit::text(edge.object(), "HeadLine", at(0.5f, 1, 0, -16, p.size.x - 40, 56, 0.5f, 1),
                         {"CONGRATULATION!", ""}, 44, theme::kGold, "display");
  auto& line = kit::text(edge.object(), "YouWon", at(0.5f, 1, 0, -76, p.size.x - 60, 84, 0.5f, 1),
                         {"", ""}, 26, theme::kText);
  edge.object().setActive(false);
  return {&edge.object(), &head, &line};
}

// A small counter of the boost board: an icon and a value.
eng::Object& counter(eng::Object& parent, const std::string& name, float x, const char* glyph,
                     glm::vec4 tone) {
  auto& o = kit::node(parent, name, at(0.5f, 0, x, 22, 110, 60, 0.5f, 0));
  kit::text(o, "Icon", at(0, 0.5f, 0, 0, 40, 40, 0, 0.5f), {glyph, ""}, 28, tone, "icons");
  // buildPrizeWheel() looks this child up by the name "Value" to attach the running count, so the
  // name must match there.
  auto& value =
      kit::text(o, "Value", at(1, 0.5f, 0, 0, 66, 44, 1, 0.5f), {"0", ""}, 32, tone, "display");
  value.align = eng::TextWidget::Align::Left;
  return o;
}
}  // namespace

// Evaluates a colour function at four points per pixel and averages them, which smooths the outer
// edge, the rim and the separators. The radius r is relative to the disc, 0 at the centre and 1 at
// the edge, so the design scales with size; only the separators are measured in pixels.
std::shared_ptr<eng::Image> wheelPicture(int size) {
  auto img = std::make_shared<eng::Image>();
  img->width = img->height = size;
  img->rgba.assign(size_t(size) * size_t(size) * 4, 0);
  const float c = size * 0.5f;
  auto colourAt = [&](float x, float y) -> glm::vec4 {
    float dx = x - c, dy = c - y;  // y up
    float r = std::sqrt(dx * dx + dy * dy) / c;
    if (r > 1) return {0, 0, 0, 0};
    if (r > 0.92f) {  // the gold rim with studs
      float a = std::atan2(dx, dy);
      // The cosine peaks 24 times per turn, once every 15 degrees, and stays above 0.93 for about
      // 0.9 degrees either side of a peak. Together with the narrow band of r this leaves small
      // dots.
      float stud = std::cos(a * 24);
      bool studHere = r > 0.945f && r < 0.975f && stud > 0.93f;
      return studHere ? glm::vec4(1, 0.95f, 0.8f, 1) : glm::vec4(0.78f, 0.56f, 0.12f, 1);
    }
    if (r < 0.15f) return r > 0.12f ? theme::kGold : glm::vec4(0.06f, 0.06f, 0.07f, 1);
    float deg = glm::degrees(std::atan2(dx, dy));  // clockwise from the top
    // atan2 gives -180 to 180, so the left half comes out negative; -90 becomes 270, and the
    // sectors can be counted in one direction.
    if (deg < 0) deg += 360;
    float within = std::fmod(deg, 360.0f / career::kSegments);
    // Distance to the nearest sector border as an arc length: the angle in radians times the
    // radius in pixels. This keeps the separators about 3.2 pixels thick from hub to rim, where a
    // fixed angle would draw wedges.
    float edgePx =
        std::min(within, 360.0f / career::kSegments - within) * glm::radians(1.0f) * r * c;
    if (edgePx < 1.6f) return {0.92f, 0.88f, 0.8f, 1};  // the separators
    // With six segments of 60 degrees, 200 degrees gives index 3. The min keeps rounding near a
    // full turn from stepping past the last segment.
    int i = std::min(career::kSegments - 1, int(deg / (360.0f / career::kSegments)));
    glm::vec4 face = lookOf(career::kWheel[size_t(i)]).face;
    float shade = 0.82f + 0.18f * r;  // darker toward the hub
    return {face.r * shade, face.g * shade, face.b * shade, 1};
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec4 sum(0);
      for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx) {
          glm::vec4 s = colourAt(x + 0.25f + 0.5f * sx, y + 0.25f + 0.5f * sy);
          // Colour is weighted by alpha before summing, so the transparent black outside the disc
          // does not darken its edge.
          sum += glm::vec4(glm::vec3(s) * s.a, s.a);
        }
      sum /= 4.0f;
      uint8_t* px = &img->rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
      float a = sum.a;
      // Divides the weight out again. With two of four samples on the rim, alpha is 0.5 and the
      // colour returns to full rim gold. Pixels wholly outside have alpha 0 and skip the division.
      // Colours must lie within 0 to 1 to fit a byte.
      for (int k = 0; k < 3; ++k) px[k] = uint8_t(std::round((a > 0 ? sum[k] / a : 0) * 255));
      px[3] = uint8_t(std::round(a * 255));
    }
  img->revision = 1;
  return img;
}

void buildPrizeWheel(eng::Object& root, eng::Object& logic, career::GambleScript& gamble,
                     career::RollGold& roll, fighter::FighterModel& fighterModel) {
  // The stage: blocks the store while the wheel turns; shaded over the shorts side only, so
  // the fighter model on the left stays in plain view.
  auto& stage = kit::fill(root, "SpinningGO");
  auto& blocker = stage.add<eng::ImageWidget>();
  blocker.color = {0, 0, 0, 0.01f};
  blocker.blocksInput = true;
  auto& shade = kit::image(stage, "Shade", {}, {0, 0, 0, 0.78f});
  shade.rect().anchorMin = {0.5f, 0};
  shade.rect().anchorMax = {1, 1};
  shade.rect().sizeDelta = {0, 0};
  shade.rect().anchoredPosition = {0, 0};

  auto& wheel = stage.add<career::SpinningGamble>();
  wheel.GambleGO = &logic;
  wheel.Fighter1Image = &fighterModel;

  auto& disc = kit::image(stage, "WheelDisc", at(0.75f, 0.5f, 0, 70, 400, 400), {1, 1, 1, 1});
  disc.sprite = wheelPicture(512);
  wheel.disc = &disc.rect();
  for (int i = 0; i < career::kSegments; ++i) {
    const SegmentLook& look = lookOf(career::kWheel[size_t(i)]);
    // The middle of sector i, 30, 90, 150 degrees and so on, matching the sectors in
    // wheelPicture(). Both texts are children of the disc, so they turn with it.
    float mid = (i + 0.5f) * 360.0f / career::kSegments;
    polarText(disc.object(), std::string("Icon") + std::to_string(i), mid, 128, {look.glyph, ""},
              34, look.label, "icons");
    polarText(disc.object(), std::string("Label") + std::to_string(i), mid, 84, look.words, 22,
              look.label, "display");
  }
  // A child of the stage and not of the disc, so it stays put while the disc turns. The disc's top
  // edge is at 70 + 200 = 270, and the arrow, centred at 282, reaches over the rim.
  auto& arrow = kit::text(stage, "SpinningArrow", at(0.75f, 0.5f, 0, 282, 70, 70),
                          {"\xef\x83\x97", ""}, 74, theme::kGold, "icons");  // caret down
  arrow.outline = {0, 0, 0, 0.9f};
  wheel.SpinningArrow = &arrow.object();
  auto& glow =
      kit::image(stage, "ArrowGOSpinningGO", at(0.75f, 0.5f, 0, 282, 20, 20), theme::kGold);
  glow.object().setActive(false);
  gamble.SpinningGO = &stage;
  gamble.ArrowGOSpinningGO = &glow.object();
  stage.setActive(false);

  // The boards, over the lower half of the disc: the segment under the arrow stays in view.
  const kit::Place boardPlace = at(0.75f, 0, 0, 36, 560, 250, 0.5f, 0);
  Board shorts = board(root, "CongratulationBorder", boardPlace);
  gamble.CongratulationBorder = shorts.root;
  gamble.HeadLineText = shorts.headline;
  gamble.YouWonText = shorts.line;
  auto& swatch =
      kit::image(*shorts.root, "ClothMesh1", at(0.5f, 0, 0, 18, 200, 70, 0.5f, 0), {1, 1, 1, 1});
  wheel.ClothMesh1 = &swatch;

  Board legend = board(root, "LegendaryBorder", boardPlace);
  gamble.LegendaryBorder = legend.root;
  gamble.HeadLineLegendaryText = legend.headline;
  gamble.YouWonLegendaryText = legend.line;
  kit::text(*legend.root, "Star", at(0.5f, 0, 0, 20, 300, 60, 0.5f, 0),
            {"\xef\x80\x85 \xef\x80\x85 \xef\x80\x85", ""}, 40, theme::kGold, "icons");

  Board boost = board(root, "CongratulationBoostBorder", boardPlace);
  gamble.CongratulationBoostBorder = boost.root;
  gamble.HeadLineBoostText = boost.headline;
  gamble.YouWonBoostText = boost.line;
  // The four markers (one lit per prize) with the running counts beside them.
  auto& perks = counter(*boost.root, "PerkBoostGO", -195, "\xef\x83\xa7", theme::kGold);
  auto& training = counter(*boost.root, "AbillityBoostGO", -65, "\xef\x88\x9e", {0.5f, 0.7f, 1, 1});
  auto& xp = counter(*boost.root, "HealthBoostGO", 65, "\xef\x81\xa7", {0.45f, 0.9f, 0.55f, 1});
  auto& boosts = counter(*boost.root, "BoostGO", 195, "\xef\x84\xb5", {1, 0.45f, 0.45f, 1});
  gamble.PerkBoostGO = &perks;
  gamble.AbillityBoostGO = &training;
  gamble.HealthBoostGO = &xp;
  gamble.BoostGO = &boosts;
  // The prize logic gets two objects per counter: the whole counter as the marker, and its value
  // node, which also carries the behaviour bound to the number's text.
  auto* perkValue = perks.findChild("Value");
  perkValue->add<fighter::PerksAvaible>().text = perkValue->get<eng::TextWidget>();
  gamble.GlobalPerksGO = perkValue;
  auto* trainingValue = training.findChild("Value");
  trainingValue->add<fighter::TrainingPointsEarned>().TrainingPointsText =
      trainingValue->get<eng::TextWidget>();
  gamble.GlobalAbillityGO = trainingValue;
  gamble.AbillityText = trainingValue->get<eng::TextWidget>();
  auto* xpValue = xp.findChild("Value");
  xpValue->add<career::CoinsErnedScript>().text = xpValue->get<eng::TextWidget>();
  gamble.GlobalExpEarnedGO = xpValue;
  auto* boostValue = boosts.findChild("Value");
  boostValue->add<fighter::BoostPoints>().text = boostValue->get<eng::TextWidget>();
  gamble.GloabalBoostGO = boostValue;

  // The gold board of a gold prize and of the gold roll: no timed end, closed by its button.
  auto& goldShade = kit::modal(root, "CongratulationGoldBorder");
  // Tall enough that the line under the headline and the big amount under it stay apart.
  Board gold = board(goldShade, "Board", at(0.5f, 0.5f, 0, 0, 560, 340));
  // board() leaves its root inactive. Here the surrounding modal is what gets shown and hidden, so
  // the board itself must be on, or the modal would open without it.
  gold.root->setActive(true);
  auto& plus = kit::text(*gold.root, "GoldTextGo", at(0.5f, 0, 0, 104, 400, 60, 0.5f, 0), {"", ""},
                         48, theme::kGold, "display");
  auto& ok = kit::button(*gold.root, "GoldBoardOK", at(0.5f, 0, 0, 24, 220, 64, 0.5f, 0),
                         {"OK", "common.ok"}, kit::Style::Gold);
  auto& close = goldShade.add<career::DisableGameObject>();
  ok.onClick(&close, "DisableGOFunc");
  goldShade.setActive(false);
  // The wheel's gold prize and the gold roll share one board, so both write to the same headline,
  // line and amount.
  gamble.CongratulationGoldBorder = roll.CongratulationGoldBorder = &goldShade;
  gamble.HeadLineGoldText = roll.HeadLineGoldText = gold.headline;
  gamble.YouWonGoldText = roll.YouWonGoldText = gold.line;
  gamble.GoldTextGo = roll.GoldTextGo = &plus;
}

}  // namespace game::store
