// "Carreer": the career map. The created fighter stands lit on the left; on the right the
// banner of the division reached, the road of the twenty blocks (locked ones covered), and
// the page of seven stage fights with the next one marked. Coach messages, milestone gold and
// the newspaper before a special fight come up over it once.
#include <algorithm>

#include "career/career_keys.h"
#include "career/career_map.h"
#include "career/career_rules.h"
#include "career/options.h"
#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "fighter/text_lookup.h"
#include "platform/animation/animator.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "scenes/career/career_scenes.h"
#include "scenes/career/career_widgets.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// One career division as the map shows it: its name, and the colour shared by its label, its block
// panels and its road tiles.
struct Division {
  kit::Words words;
  glm::vec4 tone;
};
// Indexed by the page group that divisionOf returns and by the group loop in buildBanner, so the
// order here must be the order of career::pageGroupName.
const Division kDivisions[5] = {
    {{"Qualifying", "career.division.qualify"}, {0.55f, 0.6f, 0.66f, 1}},
    {{"Amateur", "career.division.amateur"}, theme::kBlue},
    {{"Pro", "career.division.pro"}, theme::kRed},
    {{"Title Shot", "career.division.title"}, theme::kGold},
    {{"Grand Prix", "career.division.grandprix"}, {0.62f, 0.3f, 0.9f, 1}},
};
// The division of a block, and its number inside the division (0 when it has one block).
int divisionOf(int block) { return career::pageGroupOf(block * career::kStagesPerBlock); }

// The newspapers before the special fights: the last qualifier, the amateur and pro finals,
// the title fight and the last grand-prix final. "%s" is the player, "%o" the opponent.
struct Paper {
  // Counted from 0, like the saved career stage, while the rows on screen show it plus one: stage
  // 6 is the fight labelled 7.
  int stage;
  kit::Words headline;
};
// Each of these stages is the last fight of a block of seven: 34 is 4 * 7 + 6, the end of the
// fifth block, and 139 is 19 * 7 + 6, the end of the twentieth.
const Paper kPapers[] = {
    {6, {"Last qualifier: %s one win away from the amateurs", "career.paper.qualify"}},
    {34, {"Amateur final tonight: %s takes on %o", "career.paper.amateur"}},
    {62, {"A title shot at stake: %s against %o", "career.paper.pro"}},
    {69, {"Title night! %s challenges world champion %o", "career.paper.title"}},
    {139, {"Grand Prix finale: %s meets the legend %o", "career.paper.grandprix"}},
};

// Works on its own copy of the headline and replaces the first occurrence of each tag. With player
// "A B" and opponent "C D", "%s against %o" becomes "A B against C D". The tags are found by
// searching, so a translation may put them in either order.
std::string fillNames(std::string s, const std::string& player, const std::string& opponent) {
  for (auto [tag, name] :
       {std::pair<const char*, const std::string*>{"%s", &player}, {"%o", &opponent}}) {
    auto at = s.find(tag);
    // Both tags are two characters long, hence the 2. A headline without the tag is left as it is,
    // as the pro final's is usable with or without either name.
    if (at != std::string::npos) s.replace(at, 2, *name);
  }
  return s;
}

// Two columns of rows and the space between them: 401 + 20 + 401. The banner, the road and the
// pages all use this width and the same right margin, so their edges line up.
constexpr float kMapWidth = 822;
// Width and height of one fight's row. A wider row needs kMapWidth raised by twice the difference,
// or the right column runs past the pages' edge.
constexpr glm::vec2 kRow{401, 82};

// The banner: the division labels (one per page group, shown by the swiper) and the block
// panels stacked in block order, so the highest block shown is the one on top.
void buildBanner(eng::Object& root, career::CareerCountryScript& country,
                 career::CareerSwipe& swipe, int stage) {
  auto& banner =
      kit::panel(root, "Banner", at(1, 1, -theme::kMargin, -112, kMapWidth, 70, 1, 1), false);
  // The five labels lie on top of each other in this one place, so at most one should be active at
  // a time. All start hidden, and the swiper gets them in group order through its Groups array.
  auto& groups = kit::node(banner.object(), "Groups", at(0, 0.5f, 24, 0, 300, 60, 0, 0.5f));
  for (int g = 0; g < 5; ++g) {
    auto& o = kit::node(groups, career::pageGroupName(g), {});
    o.get<eng::RectTransform>()->stretch();
    auto& label = kit::text(o, "Division", at(0, 0.5f, 0, 8, 300, 34, 0, 0.5f), kDivisions[g].words,
                            30, kDivisions[g].tone, "display");
    label.align = eng::TextWidget::Align::Left;
    auto& cap = kit::text(o, "Caption", at(0, 0.5f, 0, -18, 300, 18, 0, 0.5f),
                          {kDivisions[g].words.english, ""}, 15, theme::kTextDim, "display");
    cap.align = eng::TextWidget::Align::Left;
    o.setActive(false);
    swipe.Groups[size_t(g)] = &o;
  }
  for (int b = 0; b < career::kBlocks; ++b) {
    // All panels share one position and each has a full-size face, so an active panel covers those
    // of lower blocks. This is why the lower ones need not be hidden when a higher one is shown.
    auto& p =
        kit::node(banner.object(), career::panelName(b), at(1, 0.5f, -14, 0, 470, 58, 1, 0.5f));
    auto& face = kit::image(p, "Face", {}, theme::kPanel);
    face.rect().stretch();
    auto& stripe =
        kit::image(p, "Stripe", at(0, 0.5f, 0, 0, 8, 58, 0, 0.5f), kDivisions[divisionOf(b)].tone);
    stripe.slant = 4;
    auto& now = kit::text(p, "Now", at(0, 0.5f, 22, 0, 200, 40, 0, 0.5f),
                          {"Current block", "career.block.current"}, 22, theme::kTextDim);
    now.align = eng::TextWidget::Align::Left;
    auto& num =
        kit::text(p, "Number", at(1, 0.5f, -96, 0, 110, 50, 1, 0.5f), {std::to_string(b + 1), ""},
                  44, kDivisions[divisionOf(b)].tone, "display");
    num.align = eng::TextWidget::Align::Right;
    auto& of = kit::text(p, "Of", at(1, 0.5f, -24, -4, 70, 40, 1, 0.5f), {"/ 20", ""}, 26,
                         theme::kTextDim, "display");
    of.align = eng::TextWidget::Align::Left;
    // Starts with only the first block's panel active; the others are reached through
    // country.Panels, whose index is the block counted from 0.
    p.setActive(b == 0);
    country.Panels[size_t(b)] = &p;
  }
  // Made after the labels and panels, so it lies over them, and inset by 4 so that a rim of the
  // banner stays visible. It is decided once, from the stage read when the scene is built.
  if (stage >= career::kFinalStage) {
    // The finished career: a gold ribbon over the banner.
    auto& done = kit::image(banner.object(), "CareerComplete", {}, theme::kGold);
    done.rect().stretch({4, 4, 4, 4});
    done.slant = theme::kSlant;
    kit::text(done.object(), "Text", at(0.5f, 0.6f, 0, 0, 700, 40),
              {"Career complete - you are the champion", "career.complete"}, 32,
              {0.08f, 0.06f, 0.02f, 1}, "display");
    kit::text(done.object(), "Caption", at(0.5f, 0.2f, 0, 0, 700, 18),
              {"Career complete - you are the champion", ""}, 15, {0.08f, 0.06f, 0.02f, 0.7f},
              "display");
  }
}

// The road of the twenty blocks; black overlays cover the blocks not reached.
void buildRoad(eng::Object& root, career::CareerCountryScript& country, int stage) {
  // The banner ends 182 below the canvas top, so the road starts 10 under it and ends at 226, with
  // the pages beginning at 238. Moving one of the three means checking the other two.
  auto& road = kit::node(root, "Road", at(1, 1, -theme::kMargin, -192, kMapWidth, 34, 1, 1));
  const float gap = 4;
  // With twenty blocks this is (822 - 4 * 19) / 20 = 37.3. The last tile starts at 19 * 41.3 =
  // 784.7 and ends at 822, exactly the map's right edge.
  const float w = (kMapWidth - gap * (career::kBlocks - 1)) / career::kBlocks;
  const int current = career::blockOf(stage);
  for (int b = 0; b < career::kBlocks; ++b) {
    float x = b * (w + gap);
    auto& tile = kit::image(road, "Block" + std::to_string(b + 1),
                            at(0, 0.5f, x, 0, w, 30, 0, 0.5f), kDivisions[divisionOf(b)].tone);
    tile.slant = 6;
    kit::text(tile.object(), "Number", {}, {std::to_string(b + 1), ""}, 20, theme::kText, "display")
        .rect()
        .stretch();
    // The gold mark hangs below its tile, from 8 to 13 under it. That puts it between 232 and 237
    // below the canvas top, just clear of the pages at 238, so it has no room to grow.
    if (b == current) {
      auto& mark =
          kit::image(tile.object(), "Current", at(0.5f, 0, 0, -8, w, 5, 0.5f, 1), theme::kGold);
      mark.slant = 2;
    }
    // Added after the number, so it darkens both the tile and its number; the lock is the cover's
    // child and disappears with it.
    auto& cover = kit::image(tile.object(), "Locked", {}, {0.02f, 0.02f, 0.025f, 0.92f});
    cover.rect().stretch();
    cover.slant = 6;
    kit::text(cover.object(), "Lock", {}, {kit::icon::kLock, ""}, 16, theme::kTextDim, "icons")
        .rect()
        .stretch();
    // Every block but the first starts covered, whatever the stage. The covers are handed to the
    // country script, which holds the means to lift them.
    cover.object().setActive(b != 0);
    // Filled in block order, first block included, so that an index in this list is also the
    // block's index.
    country.AllBlackImages.emplace_back(&cover.object());
  }
}

// What all rows have in common. The loader is shared, so the loading screen has to be attached to
// it only once.
struct RowParts {
  career::LoadMenuScene* toVersus;
};

// One stage fight on a page: its number, the opponent's flag, name and country, and its state.
void buildRow(eng::Object& page, const fighter::FighterRecord& opponent, int s, int stage, int slot,
              eng::Object& holder, const RowParts& parts) {
  // Compares this fight with the saved stage: lower is won, equal is the next one, higher is
  // locked. At stage 10, rows 7 to 9 of the second page are won, row 10 is next and 11 to 13 are
  // locked.
  const bool next = s == stage;
  const bool won = s < stage;
  // The first four slots fill the left column and the other three the right. Slot 5 gives column
  // 1, row 1, so it stands at x = 421 and y = -74 - 92 = -166.
  const int col = slot < 4 ? 0 : 1;
  const int row = slot < 4 ? slot : slot - 4;
  auto& o =
      kit::node(page, "Stage" + std::to_string(s),
                at(0, 1, col * (kRow.x + 20), -74 - row * (kRow.y + 10), kRow.x, kRow.y, 0, 1));
  auto& face = o.add<eng::ImageWidget>();
  face.setSprite(next ? "UI/ButtonGold" : "UI/Button");
  face.border = {48, 24, 48, 24};
  auto& b = o.add<eng::Button>();
  b.target = &face;
  // The opponent's record is placed under the hidden holder, not in the row, and CareerChampion
  // refers to it there. The holder must therefore live as long as the rows can be clicked.
  auto& record = fighter::placeFighter(page.world(), opponent, &holder);
  auto& champion = o.add<career::CareerChampion>();
  champion.StageInt = s;
  champion.Fighter = &record;
  // Added before the scene change, so that the chosen fight is dealt with before the versus scene
  // starts to load. Keep the two in this order.
  b.onClick(&champion, "CareerFight");
  b.onClick(parts.toVersus, "LoadLevelFunc", std::string("CareerSelection"));

  // The next fight lies on a gold button and needs dark letters; the other rows have the plain
  // button and light ones.
  glm::vec4 ink = next ? glm::vec4(0.08f, 0.06f, 0.02f, 1) : theme::kText;
  glm::vec4 dim = next ? glm::vec4(0.2f, 0.15f, 0.05f, 1) : theme::kTextDim;
  // Locked rows use the dim colour for both lines. This cannot touch the next fight, for which s
  // equals stage.
  if (s > stage) ink = dim = theme::kTextDim;
  // From fight 100 on the number has three digits and is set smaller, 32 instead of 38, to fit the
  // same 60-wide box. Won and locked rows alike keep it gold.
  auto& num =
      kit::text(o, "Number", at(0, 0.5f, 34, 0, 60, 60, 0, 0.5f), {std::to_string(s + 1), ""},
                s + 1 >= 100 ? 32 : 38, next ? ink : theme::kGold, "display");
  (void)num;
  careerui::flag(o, "Flag", at(0, 0.5f, 100, 0, 52, 39, 0, 0.5f), opponent.CountryName);
  auto& name = kit::text(o, "Opponent", at(0, 0.5f, 164, 11, 150, 34, 0, 0.5f),
                         {opponent.Surname, ""}, 28, ink, "display");
  name.align = eng::TextWidget::Align::Left;
  name.wrap = false;
  auto& land = kit::text(o, "Country", at(0, 0.5f, 164, -17, 150, 22, 0, 0.5f),
                         {opponent.Name + " - " + opponent.CountryName, ""}, 16, dim, "display");
  land.align = eng::TextWidget::Align::Left;
  land.wrap = false;
  // The next fight says so in words at the right edge; the others show an icon there instead, a
  // star when won and a lock when not yet reached.
  if (next) {
    auto& tag = kit::text(o, "Next", at(1, 0.5f, -30, 8, 80, 30, 1, 0.5f),
                          {"Next fight", "career.next"}, 22, ink);
    tag.align = eng::TextWidget::Align::Right;
    auto& cap = kit::text(o, "NextCaption", at(1, 0.5f, -30, -16, 84, 18, 1, 0.5f),
                          {"NEXT FIGHT", ""}, 13, dim, "display");
    cap.align = eng::TextWidget::Align::Right;
  } else {
    const char* glyph = won ? kit::icon::kStar : kit::icon::kLock;
    kit::text(o, "State", at(1, 0.5f, -26, 0, 40, 40, 1, 0.5f), {glyph, ""}, 24,
              won ? theme::kGold : theme::kTextDim, "icons");
  }
}

// Builds a page for every block at once, stacked in the same area, and leaves one active. Turning
// a page is then only a matter of activating another one, which the swiper can do through
// AllStages.
void buildPages(eng::Object& root, const fighter::Roster& roster, career::CareerSwipe& swipe,
                int stage, const RowParts& parts) {
  auto& area = kit::node(root, "Pages", at(1, 1, -theme::kMargin, -238, kMapWidth, 440, 1, 1));
  auto& holder = root.world().create("CareerFighters");
  holder.setActive(false);  // records only, never shown
  // Opens on the page with the next fight: stage 69 gives 69 / 7 = 9, the tenth page. A negative
  // stage counts as 0, and a finished career at 140 would give 20, so it is held to 19, the last
  // page.
  const int shownFirst =
      std::min(std::max(stage, 0) / career::kStagesPerBlock, career::kBlocks - 1);
  for (int b = 0; b < career::kBlocks; ++b) {
    auto& page = kit::node(area, "Page" + std::to_string(b + 1), {});
    page.get<eng::RectTransform>()->stretch();
    const int first = b * career::kStagesPerBlock;
    auto& title = kit::text(page, "Title", at(0.5f, 1, 0, -8, 520, 36, 0.5f, 1),
                            kDivisions[divisionOf(b)].words, 30, theme::kText, "display");
    (void)title;
    auto& range = kit::text(page, "Fights", at(0.5f, 1, 0, -44, 520, 22, 0.5f, 1),
                            {"Fights " + std::to_string(first + 1) + " - " +
                                 std::to_string(first + career::kStagesPerBlock),
                             ""},
                            18, theme::kTextDim, "display");
    (void)range;
    // A dark plate under the rows: the names stay readable over the bright ring behind.
    auto& plate = kit::image(page, "Plate", at(0.5f, 1, 0, -66, kMapWidth + 16, 386, 0.5f, 1),
                             {0, 0, 0, 0.55f});
    plate.slant = theme::kSlant;
    for (int i = 0; i < career::kStagesPerBlock; ++i) {
      int s = first + i;
      // A roster with fewer career fighters than stages leaves the remaining rows out; the page
      // itself is still made, so page numbers and the swiper's list stay complete.
      if (size_t(s) >= roster.career.size()) break;
      buildRow(page, roster.at(roster.career[size_t(s)]), s, stage, i, holder, parts);
    }
    page.setActive(b == shownFirst);
    // Added in block order, hidden pages too, so the index in the list is the block.
    swipe.AllStages.emplace_back(&page);
  }
  // `ax` serves as both anchor and pivot, so 0 sets the button flush with the left edge and 1
  // flush with the right. `op` is the name of the method called on the swiper and must match one
  // it offers.
  auto arrow = [&](const char* name, float ax, const char* glyph, const char* op) {
    auto& a = kit::iconButton(area, name, at(ax, 1, 0, 0, 76, 66, ax, 1), glyph, "");
    a.onClick(&swipe, op);
  };
  arrow("SwipeLeft", 0, "\xef\x81\x93", "SwipeLeft");
  arrow("SwipeRight", 1, "\xef\x81\x94", "SwipeRight");
}

// Lays out the coach's message and hands its parts to CoachCareer. Title and text start blank, so
// the box has nothing to say until that behaviour fills them in.
void buildCoach(eng::World& w, eng::Object& root, career::CoachCareer& coach) {
  eng::Object* box = nullptr;
  auto& shade = careerui::notice(root, "CoachBorder", {700, 330}, &box);
  coach.CoachBorder = &shade;
  // Both pictures are fetched now and kept on the behaviour, one for each kind of coach, so that
  // it can change the coach's look without going to the resources again.
  coach.GoodCoach = w.resources().image("UI/PanelGold");
  coach.StrongCoach = w.resources().image("UI/Panel");
  auto& face = kit::image(*box, "Coach", at(0, 1, 34, -34, 150, 150, 0, 1), {1, 1, 1, 1});
  face.border = {56, 56, 56, 56};
  coach.CoachWinImage = &face;
  kit::text(face.object(), "Whistle", {}, {"\xef\x80\x87", ""}, 84, theme::kText, "icons")
      .rect()
      .stretch();
  auto& role = kit::text(*box, "Role", at(0, 1, 34, -196, 150, 26, 0, 1),
                         {"Your coach", "career.coach.role"}, 20, theme::kTextDim);
  (void)role;
  // Title and text start at 210, which leaves 26 beside the picture that spans 34 to 184, and end
  // at 670 in a box 700 wide.
  auto& title = kit::text(*box, "Title", at(0, 1, 210, -34, 460, 48, 0, 1), {"", ""}, 34,
                          theme::kGold, "display");
  title.align = eng::TextWidget::Align::Left;
  coach.CoachTextTitle = &title;
  auto& text =
      kit::text(*box, "Text", at(0, 1, 210, -90, 460, 130, 0, 1), {"", ""}, 24, theme::kText);
  text.align = eng::TextWidget::Align::Left;
  text.valign = eng::TextWidget::VAlign::Top;
  coach.CoachText = &text;
}

// Only the amount is handed over for filling in; the other texts are fixed. The amount starts
// blank and is aligned left, so it grows away from the coin.
void buildMilestone(eng::Object& root, career::CongratulationStepBorder& milestone) {
  eng::Object* box = nullptr;
  auto& shade = careerui::notice(root, "ConGratsBorder", {560, 350}, &box);
  milestone.ConGratsBorder = &shade;
  kit::text(*box, "Title", at(0.5f, 1, 0, -28, 500, 44, 0.5f, 1),
            {"Milestone reached!", "career.milestone.title"}, 36, theme::kGold, "display");
  kit::text(*box, "Coin", at(0.5f, 0.58f, -90, 0, 80, 80), {kit::icon::kCoin, ""}, 64, theme::kGold,
            "icons");
  auto& gold = kit::text(*box, "GoldText", at(0.5f, 0.58f, 40, 0, 200, 90), {"", ""}, 80,
                         theme::kGold, "display");
  gold.align = eng::TextWidget::Align::Left;
  milestone.GoldText = &gold;
  kit::text(*box, "Note", at(0.5f, 0, 0, 118, 500, 30),
            {"Gold added to your purse", "career.milestone.note"}, 22, theme::kTextDim);
}

// Makes one page for each entry of kPapers, all in the same place and hidden, with names and flags
// already filled in. NewsPaperScript gets the stages and the pages as two lists and can pick a
// page by its stage.
void buildNewspaper(eng::World& w, eng::Object& root, career::NewsPaperScript& paper,
                    const fighter::Roster& roster, const std::string& player,
                    const std::string& playerCountry) {
  // Made before the pages under the same parent, so the shade lies behind whichever page is shown.
  auto& shade = kit::modal(paper.object(), "NewsPaperShade");
  shade.setActive(false);
  paper.PannelGO = &shade;
  // One controller serves all the pages; each page gets an Animator of its own below, so its
  // entrance plays separately.
  auto controller = careerui::entranceController(career::kNewsPaperState, 0.9f, 2);
  for (const auto& p : kPapers) {
    // Goes together with the push to BlackscrrenGO at the end of the loop: entry i of both lists
    // belongs to the same newspaper. Leaving the loop body between the two would shift all later
    // pages.
    paper.NewsPaperStage.push_back(p.stage);
    // Unlike buildPages, this does not stop at the end of a short list: the career roster must
    // hold at least 140 fighters, since the last newspaper is for stage 139.
    const auto& opponent = roster.at(roster.career[size_t(p.stage)]);
    // 768 x 1024 art at 0.6.
    auto& page = kit::image(paper.object(), "NewsPaper" + std::to_string(p.stage),
                            at(0.5f, 0.5f, 0, 14, 461, 614), {1, 1, 1, 1}, "Career/Newspaper");
    // The page itself takes the clicks that miss its button, so they do not reach the map beneath.
    page.raycastTarget = true;
    page.blocksInput = true;
    auto& headline = kit::text(page.object(), "Headline", at(0.5f, 1, 0, -118, 420, 76, 0.5f, 1),
                               {"", ""}, 30, {0.08f, 0.07f, 0.06f, 1}, "display");
    // Translated first and filled afterwards, so the lookup sees the headline with its tags, not
    // one that contains names. The result is plain text with the names as they are now.
    headline.text = fillNames(fighter::localized(p.headline.key, p.headline.english), player,
                              opponent.Name + " " + opponent.Surname);
    // The photo: both flags.
    careerui::flag(page.object(), "PlayerFlag", at(0, 1, 34, -250, 92, 69, 0, 1), playerCountry);
    kit::text(page.object(), "Versus", at(0, 1, 128, -258, 48, 52, 0, 1), {"VS", ""}, 40,
              theme::kRedDark, "display");
    careerui::flag(page.object(), "OpponentFlag", at(0, 1, 178, -250, 92, 69, 0, 1),
                   opponent.CountryName);
    auto& read = kit::button(page.object(), "NewsPaperClose", at(0.5f, 0, 0, 26, 260, 68, 0.5f, 0),
                             {"To the fight", "career.paper.close"}, kit::Style::Primary);
    read.onClick(&paper, "HideNewsPaper");
    page.object().add<eng::Animator>().setController(controller);
    page.object().setActive(false);
    paper.BlackscrrenGO.emplace_back(&page);
  }
  (void)w;
  (void)root;
}

}  // namespace

// Only registers the scene under its name; the first function lists what to load ahead, and the
// second builds the objects each time the scene is opened. This must have run before anything asks
// for "Carreer".
void registerCareerMap() {
  eng::World::registerScene(
      "Carreer",
      {[](eng::Preload& p) {
         p.textures = {"UI/MenuBackdrop", "UI/Loading", "Career/Newspaper"};
         p.models = {"Models/Fighter"};
         p.texts = {"roster"};
       },
       [](eng::World& w) {
         auto roster = fighter::loadRoster(w.resources());
         auto& store = w.store();
         // Read once and passed to the banner, the road and the pages, so the three agree with
         // each other even if the saved value changes later while the scene is open.
         const int stage = store.get(keys::CareerStage);
         auto& logic = kit::menuLogic(w, "CareerLogic");
         logic.add<career::CheckCareerStage>();
         auto& country = logic.add<career::CareerCountryScript>();
         auto& swipe = logic.add<career::CareerSwipe>();

         kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);
         auto& you = fighter::buildFighterModel(w, "Player1Model", nullptr, "Player1Selection");
         you.object().setPosition({-1.78f, 0, 0.2f});
         you.object().setRotation(eng::yawRotation(162));
         auto& builder = logic.add<fighter::CreatePrefabPlayer>();
         // The builder needs the model it is to dress, so the model is made first and assigned
         // here.
         builder.Player1 = &you;
         builder.YourPlayerOnStart = true;

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Career", "menu.career"});
         auto& count = kit::node(root, "StageCount", at(0, 1, theme::kMargin, -132, 300, 60, 0, 1));
         auto& label = kit::text(count, "Label", at(0, 0.5f, 0, 0, 150, 40, 0, 0.5f),
                                 {"Stage fights won", "career.stage"}, 20, theme::kTextDim);
         label.align = eng::TextWidget::Align::Left;
         auto& number = kit::text(count, "CareerStageText", at(0, 0.5f, 156, 0, 70, 54, 0, 0.5f),
                                  {"0", ""}, 48, theme::kGold, "display");
         number.align = eng::TextWidget::Align::Right;
         // Shows "0" until the country script writes the number of fights won into it.
         country.CareerStageText = &number;
         auto& of = kit::text(count, "Of", at(0, 0.5f, 232, -6, 70, 40, 0, 0.5f), {"/ 140", ""}, 26,
                              theme::kTextDim, "display");
         of.align = eng::TextWidget::Align::Left;

         auto loading = kit::loadingScreen(w);
         auto& toVersus = logic.add<career::LoadMenuScene>();
         auto& back = logic.add<career::BackMenuScene>();
         // The way forward to the versus scene and the way back to the menu show the same loading
         // screen. Both loaders have to exist by now, since their addresses are passed on here and
         // to the buttons below.
         kit::useLoadingScreen(loading, {&toVersus, &back});

         buildBanner(root, country, swipe, stage);
         buildRoad(root, country, stage);
         buildPages(root, *roster, swipe, stage, {&toVersus});
         kit::backButton(root, &back);

         // A second canvas, given 10 so that it lies over the map. The coach, the milestone and
         // the newspapers go on it, and a notice therefore covers the map's buttons.
         auto& boards = kit::canvas(w, "CareerBoards", 10);
         buildCoach(w, boards, logic.add<career::CoachCareer>());
         buildMilestone(boards, logic.add<career::CongratulationStepBorder>());
         // The script sits on this full-screen object, which stays active; only the shade and
         // pages below it are hidden, so the script can run and open one of them.
         auto& paperRoot = kit::fill(boards, "NewsPaper");
         buildNewspaper(w, boards, paperRoot.add<career::NewsPaperScript>(), *roster,
                        store.get(keys::PlayerName) + " " + store.get(keys::PlayerSurName),
                        store.get(keys::CountryName));
       }});
}

}  // namespace game
