// The celebration of a big win and the career-ending board: which board closes it, and the
// title reward paid once with the career left at stage 70.
#include <gtest/gtest.h>

#include "career/career_ending.h"
#include "career/career_keys.h"
#include "career/career_rules.h"
#include "fight/keys.h"
#include "fighter/boost_keys.h"
#include "fighter/roster_keys.h"
#include "fighter/training_keys.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

// Saved state a case starts from, written in braces in member order. The last value may be left
// out, so {10, 69, 69} means tournament stage 0 and {2, 69, 69, 2} sets it to 2.
struct Keys {
  int lastScene, careerStage, stageFighter, tournamentStage = 0;
};

struct Celebration {
  // The world owns all the objects pointed to below, so those pointers are good only while this
  // member lives.
  std::unique_ptr<World> w = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  career::WinCareerScript* script;
  Object *cam, *set, *cam2, *endingBoard, *regularBoard, *player1, *player2, *ring, *stuff;

  // The keys are stored before any object exists, so whatever the script reads at its start is
  // already the case's state.
  explicit Celebration(const Keys& k) {
    auto& s = w->store();
    s.set(keys::LastScene, k.lastScene);
    s.set(keys::CareerStage, k.careerStage);
    s.set(keys::CareerStageFighter, k.stageFighter);
    s.set(keys::TournamentStage, k.tournamentStage);
    // A small non-zero purse tells a payout apart from an overwrite: 1000 paid on top reads 1010,
    // and nothing paid reads 10.
    s.set(keys::Gold, 10);
    auto hidden = [&](const char* name) {
      auto& o = w->create(name);
      o.setActive(false);
      return &o;
    };
    cam = hidden("CelebrationCareerCam");
    set = hidden("AllEnd");
    cam2 = hidden("EndCam2");
    endingBoard = hidden("EndingBoard");
    endingBoard->add<career::CareerEndingEarnings>();
    regularBoard = hidden("RegularBoard");
    player1 = &w->create("Player1");
    player2 = &w->create("Player2");
    ring = &w->create("Ring");
    stuff = &w->create("Stuff");
    auto& logic = w->create("Logic");
    script = &logic.add<career::WinCareerScript>();
    script->CelebrationCareerCam = cam;
    script->AllENDGO = set;
    script->EndCarrerCam2GO = cam2;
    script->EndingBorderGO = endingBoard;
    script->RegularWinBoardGO = regularBoard;
    script->Player1GO = player1;
    script->Player2GO = player2;
    script->RIngGO = ring;
    script->DestroyCareerEndingStuff = {stuff};
    script->PositionOfPlayer = {1, 0.57f, 2};
    // All references must be set before this first step, since the script starts working in it.
    w->step();
  }
  // Counts 60 steps to the second and drops any fraction of a step: 10.5 becomes 630 steps.
  void seconds(float s) {
    for (int i = 0; i < int(s * 60); ++i) w->step();
  }
};

}  // namespace

TEST(CareerEnding, TitleByKnockOutEndsOnTheCareerBoardAndPaysOnce) {
  Celebration c({10, 69, 69});
  c.script->WinCareerFunction();
  c.w->step();
  EXPECT_FALSE(c.player2->activeSelf());
  EXPECT_FALSE(c.ring->activeSelf());
  EXPECT_TRUE(c.set->activeSelf());
  EXPECT_TRUE(c.cam->activeSelf());
  EXPECT_EQ(c.player1->position(), glm::vec3(1, 0.57f, 2));
  // With the single step above this makes 631 steps. The board is still hidden here and must be up
  // 60 steps later.
  c.seconds(10.5f);
  EXPECT_FALSE(c.endingBoard->activeSelf());  // the board step waits 1 s more
  c.seconds(1);
  EXPECT_TRUE(c.endingBoard->activeSelf());
  EXPECT_FALSE(c.regularBoard->activeSelf());
  EXPECT_TRUE(c.cam2->activeSelf());
  EXPECT_FALSE(c.cam->activeSelf());
  // The reward is booked by the behaviour on the board, which was inactive until now, so it gets
  // one more step before the store is read.
  c.w->step();
  auto& s = c.w->store();
  EXPECT_EQ(s.get(keys::CareerStage), 70);
  EXPECT_EQ(s.get(keys::Gold), 1010);
  EXPECT_EQ(s.get(keys::Perks), 50);
  EXPECT_EQ(s.get(keys::Training), 100);

  // Shown again (a second start of the celebration): nothing more is paid.
  c.endingBoard->setActive(false);
  c.script->Celebration();
  // Longer than the 11.5 s the first showing needed, so a second payment would have had time to
  // happen.
  c.seconds(12);
  EXPECT_EQ(s.get(keys::Gold), 1010);
  EXPECT_EQ(s.get(keys::CareerStage), 70);
}

TEST(CareerEnding, TitleOnPointsAfterTheResultsBoardStaysAtStage70) {
  Celebration c({10, 69, 69});
  c.script->Celebration();
  // 8 s here and 3.5 s below add up to 690 steps, enough for the board. The stage changes in
  // between, so the ending board must still be chosen although the career no longer stands at 69,
  // and the stage must not move on to 71.
  c.seconds(8);
  // Meanwhile the regular results board books the win: the career stands at 70.
  c.w->store().set(keys::CareerStage, 70);
  c.seconds(3.5f);
  EXPECT_TRUE(c.endingBoard->activeSelf());
  c.w->step();
  EXPECT_EQ(c.w->store().get(keys::CareerStage), 70);
  EXPECT_EQ(c.w->store().get(keys::Gold), 1010);
}

TEST(CareerEnding, OtherBigWinsEndOnTheRegularBoard) {
  const Keys cases[] = {
      {10, 76, 76},    // a grand-prix final
      {10, 69, 12},    // an old stage fought again at the title stage
      {2, 69, 69, 2},  // a tournament final
      {16, 69, 69},    // a play-off final
      {1, 69, 69},     // a quick fight against the champion
  };
  for (const auto& k : cases) {
    Celebration c(k);
    // Names the failing case in one number: the play-off final {16, 69, 69} shows as 16069.
    SCOPED_TRACE(k.lastScene * 1000 + k.stageFighter);
    c.script->WinCareerFunction();
    c.seconds(11.5f);
    EXPECT_TRUE(c.regularBoard->activeSelf());
    EXPECT_FALSE(c.endingBoard->activeSelf());
    EXPECT_EQ(c.w->store().get(keys::CareerStage), k.careerStage);
    EXPECT_EQ(c.w->store().get(keys::Gold), 10);
  }
}

TEST(CareerEnding, AFightWithoutBigWinDropsTheCelebration) {
  Celebration quick({1, 20, 20});
  quick.w->step();
  // The search covers hidden objects too, so null means the object is gone, not merely inactive.
  // The script itself stays in the world, only disabled.
  EXPECT_EQ(quick.w->findIncludingHidden("CelebrationCareerCam"), nullptr);
  EXPECT_EQ(quick.w->findIncludingHidden("EndingBoard"), nullptr);
  EXPECT_FALSE(quick.script->enabled());

  // 83 is 76 + 7, a big-win stage, so the set must survive the start.
  Celebration kept({10, 83, 83});
  EXPECT_NE(kept.w->findIncludingHidden("EndingBoard"), nullptr);
  EXPECT_TRUE(kept.script->enabled());
}

TEST(CareerEnding, TitleRules) {
  // The range runs past both ends of the rule. The lower bound of 76 matters: 62 also lies a
  // multiple of 7 away from 76 and must not count, while 69 is named on its own. The last hit is
  // 139, which is 76 + 9 x 7.
  for (int s = 60; s <= 140; ++s)
    EXPECT_EQ(career::isBigWinStage(s), s == 69 || (s >= 76 && s <= 139 && (s - 76) % 7 == 0)) << s;
  // Only scene 10 with both stages at 69 qualifies; each line below changes one number and must be
  // refused.
  EXPECT_TRUE(career::isCareerTitleFight(10, 69, 69));
  EXPECT_FALSE(career::isCareerTitleFight(10, 69, 68));
  EXPECT_FALSE(career::isCareerTitleFight(2, 69, 69));
  EXPECT_FALSE(career::isCareerTitleFight(10, 70, 69));
}
