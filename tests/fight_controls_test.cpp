// Player 1's touch and key controls, slow motion and the fight's sound switch, on the small
// fight scene of the behaviour tests.
#include "career/menu_keys.h"
#include "fight/fight_sounds.h"
#include "fight_fixture.h"
#include "platform/input/input.h"

namespace {

using fighttest::FightTest;

class Controls : public FightTest {
 protected:
  void SetUp() override {
    world->setScreenSize({1920, 1080});
    build([this](fighttest::Fight& f) {
      auto* touch = f.logic->get<fight::TouchScript>();
      touch->Player1 = f.p1.object;
      touch->Player2 = f.p2.object;
      auto& label = world->create("Label");
      touch->InputTouchText = &label.add<eng::TextWidget>();
      auto& keys = f.logic->add<fight::KeyInputScript>();
      keys.Player1GO = f.p1.object;
      keys.Player2GO = f.p2.object;
      f.movement->setEnabled(false);
    });
    steps(2);
    touch = f.logic->get<fight::TouchScript>();
  }
  std::string label() const { return touch->InputTouchText->text; }
  // A finger from `a` to `b` in pixels (bottom left origin), moving over `frames` frames.
  void swipe(glm::vec2 a, glm::vec2 b, int frames = 6) {
    auto& in = world->input();
    in.fingerDown(++finger, a);
    steps(1);
    for (int i = 1; i <= frames; ++i) {
      in.fingerMove(finger, a + (b - a) * (float(i) / frames));
      steps(1);
    }
    in.fingerUp(finger, b);
    steps(2);
  }
  void tap(glm::vec2 at, glm::vec2 to = {-1, -1}) {
    auto& in = world->input();
    in.fingerDown(++finger, at);
    steps(1);
    in.fingerUp(finger, to.x < 0 ? at : to);
    steps(2);
  }
  fight::TouchScript* touch = nullptr;
  int64_t finger = 10;
};

TEST_F(Controls, MinimumSwipeComesFromTheScreenWidth) {
  EXPECT_FLOAT_EQ(touch->swipeminlengthX, 38.4f);
  EXPECT_FLOAT_EQ(touch->swipeminlengthY, 38.4f);
}

TEST_F(Controls, TapsAlternateHandsWithinASeries) {
  const glm::vec2 upperRight{1400, 800};
  tap(upperRight, upperRight + glm::vec2(30, 0));  // 30 px without a move is still a tap
  EXPECT_EQ(label(), "左侧拳");
  EXPECT_EQ(f.p1.anim->GetInteger("Attack"), 1);
  seconds(0.5f);
  tap(upperRight);
  EXPECT_EQ(label(), "右侧拳");
  seconds(1.3f);
  tap({1400, 300});
  EXPECT_EQ(label(), "左勾拳");  // a new series, to the body
}

TEST_F(Controls, SwipesByDirectionSideAndLength) {
  struct Row {
    glm::vec2 from, to;
    const char* label;
  };
  const Row rows[] = {
      {{1400, 700}, {1400, 900}, "左上钩"},    // up on the right: uppercut
      {{1400, 400}, {1420, 400}, "左钩身体"},  // a short flick low: body hook, any length
      {{1400, 800}, {1420, 800}, ""},          // the same flick high needs the length
      {{1400, 800}, {1500, 800}, "左钩"},      // long enough
      {{300, 700}, {300, 500}, "右转"},        // down on the left: circling right
      {{300, 500}, {300, 700}, "左转"},
      {{1400, 600}, {1200, 600}, "后撤步"},  // leftward: the big step backward
  };
  for (const Row& r : rows) {
    touch->InputTouchText->text = "";
    seconds(1.5f);  // a new series each time
    swipe(r.from, r.to);
    EXPECT_EQ(label(), r.label) << r.from.x << "," << r.from.y << " to " << r.to.x << "," << r.to.y;
  }
}

TEST_F(Controls, TroubleStopsPunchesButNotCirclingOrTheStepBack) {
  touch->NoPunchingBool = true;
  tap({1400, 800});
  EXPECT_EQ(label(), "");
  swipe({300, 700}, {300, 500});
  EXPECT_EQ(label(), "右转");
  EXPECT_TRUE(f.movement->TurnAroundRight);
}

TEST_F(Controls, ButtonZonesAndWidgetsKeepTheirTouches) {
  tap({100, 100});   // bottom left zone
  tap({1850, 100});  // bottom right zone
  EXPECT_EQ(label(), "");
  // A widget in the middle of the screen takes the touches that land on it.
  auto& canvas = world->create("Canvas");
  canvas.add<eng::Canvas>();
  canvas.add<eng::RectTransform>();
  auto& panel = world->create("Panel", &canvas);
  panel.add<eng::ImageWidget>().rect().sizeDelta = {400, 400};
  steps(1);
  tap({1000, 600});
  EXPECT_EQ(label(), "");
  EXPECT_EQ(f.p1.anim->GetInteger("Attack"), 0);
}

TEST_F(Controls, TwoFingersGuardForAtMostTwoAndAQuarterSeconds) {
  auto& in = world->input();
  in.fingerDown(1, {900, 600});
  in.fingerDown(2, {960, 600});
  seconds(0.1f);
  EXPECT_EQ(f.p2.in->EnemyBlockChance, 0);  // not yet: 0.175 s first
  seconds(0.4f);
  EXPECT_EQ(f.p2.in->EnemyBlockChance, 100);
  EXPECT_TRUE(f.p1.anim->GetBool("BlockUp"));
  EXPECT_FLOAT_EQ(f.ai->PunchInterval, 0.6f);
  seconds(2.0f);
  EXPECT_EQ(f.p2.in->EnemyBlockChance, 0);  // the guard gives out while the fingers stay
  EXPECT_FALSE(f.p1.anim->GetBool("BlockUp"));
  in.fingerUp(1, {900, 600});
  in.fingerUp(2, {960, 600});
  seconds(0.1f);
  EXPECT_FLOAT_EQ(f.ai->PunchInterval, f.ai->StartPunchInterval);
}

TEST_F(Controls, KeysAlternateHandsWithoutEndAndTheGuardKeyHolds) {
  auto& in = world->input();
  for (const char* k : {"q", "q", "w"}) {
    in.keyDown(k);
    steps(1);
    in.keyUp(k);
    steps(1);
  }
  EXPECT_EQ(f.p1.anim->GetInteger("Attack"), 1);  // LeftJab plays, the others wait
  EXPECT_EQ(f.p1.in->AttackList, (std::vector<int>{4, 2}));
  in.keyDown("right shift");
  seconds(1);
  EXPECT_EQ(f.p2.in->EnemyBlockChance, 100);  // held: every blow of the computer guarded
  in.keyUp("right shift");
  steps(2);
  EXPECT_EQ(f.p2.in->EnemyBlockChance, 0);
}

TEST_F(Controls, SlowMotionByTheRunningTotal) {
  auto& slow = f.logic->add<fight::Slowmotion>();
  const float expected[] = {1, 0.25f, 0.25f, 1};
  for (int i = 0; i < 4; ++i) {
    slow.SlowMotionFunc(i);
    EXPECT_FLOAT_EQ(world->timeScale(), expected[i]) << i;
  }
}

TEST_F(Controls, MusicOffSilencesTheMusicClipsOnly) {
  auto& sounds = f.logic->add<fight::Sounds>();
  store().set(keys::MusicOn, 2);
  sounds.BoxingBell();
  sounds.WinSoundFunc();
  sounds.BoxLogoSoundPlay();
  EXPECT_EQ(sounds.lastPlayed(), sounds.BoxingBellSound);
  sounds.RoundEndsTappingFunc();
  EXPECT_EQ(sounds.lastPlayed(), sounds.RoundEndsTapping);
  store().set(keys::MusicOn, 1);
  sounds.WinSoundFunc();
  EXPECT_EQ(sounds.lastPlayed(), sounds.WinSound);
}

}  // namespace
