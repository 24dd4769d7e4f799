// The career map: panels, overlays and pages by stage, stage buttons, the title, coach
// messages, milestone gold and newspapers.
#include <gtest/gtest.h>

#include "career/career_keys.h"
#include "career/career_map.h"
#include "career/career_rules.h"
#include "fighter/career_fighter.h"
#include "fighter/look_keys.h"
#include "fighter/roster_keys.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {

// The stage is stored before any behaviour is added, so start-up code finds it. Each call has its
// own in-memory store, and cases cannot affect one another.
std::unique_ptr<World> worldAt(int stage) {
  auto w = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  w->store().set(keys::CareerStage, stage);
  return w;
}

// The map of one scene: 20 panels (all hidden but the first), 20 overlays (all shown but the
// first), 20 pages (only the first shown), five page groups (hidden).
struct Map {
  // Only a reference: the caller keeps the world alive for as long as the map is used.
  World& w;
  std::vector<Object*> panels, overlays, pages, groups;
  career::CareerCountryScript* country;
  career::CareerSwipe* swipe;
  // Builds the scene and wires it up first, then steps once so that both scripts start with
  // complete lists. The position in each list is the block number.
  explicit Map(World& world) : w(world) {
    auto& logic = w.create("Logic");
    country = &logic.add<career::CareerCountryScript>();
    swipe = &logic.add<career::CareerSwipe>();
    for (int b = 0; b < career::kBlocks; ++b) {
      // Panels get a name of their own per block, while overlays and pages share one name and can
      // be told apart only by their place in the lists.
      panels.push_back(&w.create(career::panelName(b)));
      panels.back()->setActive(b == 0);
      overlays.push_back(&w.create("Overlay"));
      overlays.back()->setActive(b != 0);
      pages.push_back(&w.create("Page"));
      pages.back()->setActive(b == 0);
      country->Panels[size_t(b)] = panels.back();
      country->AllBlackImages.emplace_back(overlays.back());
      swipe->AllStages.emplace_back(pages.back());
    }
    for (int g = 0; g < 5; ++g) {
      groups.push_back(&w.create(career::pageGroupName(g)));
      groups.back()->setActive(false);
      swipe->Groups[size_t(g)] = groups.back();
    }
    w.step();
  }
  // Returns the positions of the active objects in ascending order, so a result compares directly
  // with a written list such as {4, 7}.
  std::vector<int> shown(const std::vector<Object*>& list) const {
    std::vector<int> out;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) out.push_back(int(i));
    return out;
  }
};

// Block numbers from the given one to the last: from(18) is {18, 19}, and from(20) is empty, which
// stands for no overlay left.
std::vector<int> from(int first) {
  std::vector<int> v;
  for (int i = first; i < career::kBlocks; ++i) v.push_back(i);
  return v;
}

}  // namespace

TEST(CareerMap, PanelsOverlaysAndPagesFollowTheStage) {
  struct Case {
    int stage;
    std::vector<int> panels;  // shown after start
    int firstLockedOverlay;   // overlays from here on stay shown
    int group;
    std::vector<int> pages;
  };
  // The newest block is the stage divided by 7, rounded down. Stage 96 gives 13, so panel 13 and
  // page 13 are shown and the overlays stay from 14 on. Stage 140 gives 20, one past the last
  // block, so panel and page are held at 19 and no overlay remains. From stage 49 on, panel 4 and
  // later panel 8 stay up beside the current one.
  const Case cases[] = {
      {0, {0}, 1, 0, {0}},
      {7, {1}, 2, 1, {0}},  // block 1 hides overlay 1 only; pages keep the scene's
      {20, {2}, 3, 1, {0}},
      {49, {4, 7}, 8, 2, {7}},  // from 49 the swiper settles on the stage's page
      {69, {4, 8, 9}, 10, 3, {9}},
      {70, {4, 8, 9, 10}, 11, 4, {10}},
      {96, {4, 8, 9, 13}, 14, 4, {13}},
      {140, {4, 8, 9, 19}, 20, 4, {19}},  // the finished career: the last page, clamped
  };
  for (const auto& c : cases) {
    // A new world for each row, because starting the map changes what is shown and would spoil the
    // next row.
    auto w = worldAt(c.stage);
    Map m(*w);
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(m.shown(m.panels), c.panels);
    EXPECT_EQ(m.shown(m.overlays), from(c.firstLockedOverlay));
    EXPECT_EQ(m.shown(m.groups), std::vector<int>{c.group});
    EXPECT_EQ(m.shown(m.pages), c.pages);
    EXPECT_EQ(m.country->CarrerInt, c.stage);
  }
}

TEST(CareerMap, SwiperStaysInsideItsPagesEvenForADamagedStage) {
  // 500 / 7 is 71, far beyond the 20 pages, so the position has to be limited before it is used as
  // an index.
  auto w = worldAt(500);
  Map m(*w);
  EXPECT_EQ(m.swipe->CurrentPos, career::kBlocks - 1);
  EXPECT_EQ(m.shown(m.pages), std::vector<int>{career::kBlocks - 1});
  // 19 swipes lead from the last page to the first; the other six must be ignored at the edge.
  for (int i = 0; i < 25; ++i) m.swipe->SwipeLeft();
  EXPECT_EQ(m.swipe->CurrentPos, 0);
  EXPECT_EQ(m.shown(m.pages), std::vector<int>{0});
  // One swipe back shows page 1 at once, so the ignored swipes were not counted up as a negative
  // position.
  m.swipe->SwipeRight();
  EXPECT_EQ(m.shown(m.pages), std::vector<int>{1});
}

TEST(CareerMap, TestCareerKeepsTheStageInsideTheCareer) {
  auto w = worldAt(135);
  Map m(*w);
  // The argument is added to the saved stage: 135 + 20 would be 155 and is held at 140. The next
  // call would give 140 - 500 = -360 and is held at 0.
  m.country->TestCareer(20);
  EXPECT_EQ(w->store().get(keys::CareerStage), 140);
  m.country->TestCareer(-500);
  EXPECT_EQ(w->store().get(keys::CareerStage), 0);
}

TEST(CareerMap, StageButtonsAboveTheCareerAreDimmedAndOff) {
  auto w = worldAt(12);
  auto& opponent = w->create("Opponent");
  auto& record = opponent.add<fighter::CareerFighter>();
  record.StageInt = 13;
  record.Surname = "Opponent";
  record.ArenaInt = 2;
  std::vector<Button*> buttons;
  std::vector<ImageWidget*> images;
  // 12 equals the saved stage and must stay usable; 13 is the first one above it. This pins the
  // comparison to "greater than".
  for (int stage : {12, 13}) {
    auto& o = w->create("Stage");
    images.push_back(&o.add<ImageWidget>());
    buttons.push_back(&o.add<Button>());
    auto& c = o.add<career::CareerChampion>();
    c.StageInt = stage;
    // Both buttons share one record, so the difference between them can come only from the
    // button's own StageInt, not from the record's.
    c.Fighter = &record;
  }
  w->step();
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_FLOAT_EQ(images[0]->color.a, 1);
  EXPECT_FALSE(buttons[1]->interactable);
  EXPECT_FLOAT_EQ(images[1]->color.a, 0.4f);

  // Called directly on the button's behaviour. The saved stage is 13, taken from the fighter's
  // record, although this button carries 12.
  buttons[0]->object().get<career::CareerChampion>()->CareerFight();
  EXPECT_EQ(w->store().get(keys::Enemy.Surname()), "Opponent");
  EXPECT_EQ(w->store().get(keys::CareerStageFighter), 13);
  EXPECT_EQ(w->store().get(keys::Arena), 2);
}

TEST(CareerMap, TheTitleAndItsClothesComeFromStage70) {
  // The last stage without the title, the first with it, and the end of the career.
  for (int stage : {69, 70, 140}) {
    auto w = worldAt(stage);
    w->create("Logic").add<career::CheckCareerStage>();
    w->step();
    int expect = stage >= 70 ? 1 : 0;
    EXPECT_EQ(w->store().get(keys::Champion), expect) << stage;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(w->store().get(keys::AwardCloth(n)), expect);
  }
}

namespace {
// What one coach visit leaves to look at. The two images are separate objects, so comparing the
// sprite pointer tells which face was chosen.
struct Greeting {
  Object* border;
  TextWidget* title;
  TextWidget* text;
  ImageWidget* face;
  std::shared_ptr<Image> good = std::make_shared<Image>(), strong = std::make_shared<Image>();
};
// Plays one visit: a new coach with its own hidden border and widgets in the same world. Since
// nothing but the store links two visits, a border that stays hidden the second time proves that
// the saved key was honoured.
Greeting greet(World& w) {
  Greeting g;
  auto& logic = w.create("Logic");
  auto& coach = logic.add<career::CoachCareer>();
  g.border = &w.create("CoachBorder");
  g.border->setActive(false);
  g.title = &w.create("Title").add<TextWidget>();
  g.text = &w.create("Text").add<TextWidget>();
  g.face = &w.create("Face").add<ImageWidget>();
  coach.CoachBorder = g.border;
  coach.CoachTextTitle = g.title;
  coach.CoachText = g.text;
  coach.CoachWinImage = g.face;
  coach.GoodCoach = g.good;
  coach.StrongCoach = g.strong;
  w.step();
  return g;
}
}  // namespace

TEST(CareerMap, CoachMessagesShowOncePerSave) {
  auto w = worldAt(0);
  w->store().set(keys::PlayerName, "Mira");
  auto first = greet(*w);
  EXPECT_TRUE(first.border->activeSelf());
  EXPECT_NE(first.title->text.find("Mira"), std::string::npos);
  EXPECT_EQ(first.face->sprite, first.strong);
  EXPECT_EQ(w->store().get(keys::CoachCareer(0)), 1);
  auto again = greet(*w);
  EXPECT_FALSE(again.border->activeSelf());

  w->store().set(keys::CareerStage, 35);
  auto pro = greet(*w);
  EXPECT_TRUE(pro.border->activeSelf());
  EXPECT_EQ(pro.face->sprite, pro.good);
  // The key number is not the stage: stage 35 marks message 4.
  EXPECT_EQ(w->store().get(keys::CoachCareer(4)), 1);

  w->store().set(keys::CareerStage, 36);  // no message at this stage
  EXPECT_FALSE(greet(*w).border->activeSelf());
}

// Each row is paid on the first visit and must pay nothing on the second, starting from 100 gold.
TEST(CareerMap, MilestoneGoldIsPaidOncePerStage) {
  struct Case {
    int stage, key, gold, value;
  };
  // For paying rows the key is the stage divided by 7, as 63 gives 9. The value saved under it is
  // not a plain 1: stage 63 stores 9, while 119 and 140 both store 10. Key 0 marks a stage without
  // a reward, and 70 is one although it divides by 7.
  const Case cases[] = {{7, 1, 15, 1},       {63, 9, 250, 9}, {119, 17, 1000, 10},
                        {140, 20, 2000, 10}, {70, 0, 0, 0},   {8, 0, 0, 0}};
  for (const auto& c : cases) {
    auto w = worldAt(c.stage);
    w->store().set(keys::Gold, 100);
    // Adds a new behaviour with its own hidden border to the same world, so only the saved key can
    // tell the second visit that the gold was paid.
    auto visit = [&] {
      auto& logic = w->create("Logic");
      auto& m = logic.add<career::CongratulationStepBorder>();
      auto& border = w->create("Congrats");
      border.setActive(false);
      m.ConGratsBorder = &border;
      m.GoldText = &w->create("Gold").add<TextWidget>();
      w->step();
      return std::make_pair(&border, m.GoldText.get());
    };
    auto [border, text] = visit();
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(w->store().get(keys::Gold), 100 + c.gold);
    EXPECT_EQ(border->activeSelf(), c.key != 0);
    // Rows without a reward have no key of their own and no amount on the label to compare.
    if (c.key != 0) {
      EXPECT_EQ(text->text, std::to_string(c.gold));
      EXPECT_EQ(w->store().get(keys::FirstTimeStage(c.key)), c.value);
    }
    auto [border2, text2] = visit();
    EXPECT_FALSE(border2->activeSelf());
    // Stage 7 pays 15 once, so the purse reads 115 after both visits.
    EXPECT_EQ(w->store().get(keys::Gold), 100 + c.gold);
  }
}

TEST(CareerMap, NewspaperComesUpOnlyAtItsStage) {
  // 62 has a paper and 63 is the stage right after it, so the match must be exact.
  for (int stage : {62, 63}) {
    auto w = worldAt(stage);
    auto& root = w->create("NewsPaper");
    auto& paper = root.add<career::NewsPaperScript>();
    paper.NewsPaperStage = {34, 62, 99};  // 99 has no page: it must not be read
    auto& shade = w->create("Shade", &root);
    shade.setActive(false);
    paper.PannelGO = &shade;
    // Pages pair with the stages by position: page 0 belongs to 34 and page 1 to 62. Only two
    // exist for the three stages listed above.
    for (int i = 0; i < 2; ++i) {
      auto& page = w->create("Page", &root);
      page.setActive(false);
      paper.BlackscrrenGO.emplace_back(&page.add<ImageWidget>());
    }
    w->step();
    auto& page62 = paper.BlackscrrenGO[1]->object();
    SCOPED_TRACE(stage);
    EXPECT_EQ(page62.activeSelf(), stage == 62);
    EXPECT_EQ(shade.activeSelf(), stage == 62);
    // Both stages tried are past 34, yet its paper must not come up late.
    EXPECT_FALSE(paper.BlackscrrenGO[0]->object().activeSelf());
    if (stage == 62) {
      // This holds the position in the list, not the stage.
      EXPECT_EQ(paper.CarrerNewsPaper, 1);
      // Closing hides the page, the shade and the root object that carries the script.
      paper.HideNewsPaper();
      EXPECT_FALSE(page62.activeSelf());
      EXPECT_FALSE(shade.activeSelf());
      EXPECT_FALSE(root.activeSelf());
    }
  }
}
