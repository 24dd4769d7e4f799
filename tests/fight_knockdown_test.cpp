// Knock-downs: the computer gets up by itself after a time set by the blow and the knock-down
// number; the user is counted out after eleven count steps unless the corner get-up game is
// won first, which brings the fight back.
#include "fight_fixture.h"

using namespace fight;
using fighttest::FightTest;

namespace {
struct Corner {
  eng::Object* count = nullptr;
  eng::Object* game = nullptr;
};

// The count and the get-up game, wired as the fight scene wires them.
Corner corner(eng::World& w, fighttest::Fight& f) {
  Corner c;
  c.count = &w.create("KOText");
  auto& count = c.count->add<KOText>();
  count.Player1GO = f.p1.object;
  count.Player2GO = f.p2.object;
  count.GameLogicGO = f.logic;
  c.count->setActive(false);
  c.game = &w.create("CornerMiniGame");
  auto& game = c.game->add<CornerMiniGame>();
  game.ProgressBarImg = &c.game->add<eng::RectTransform>();
  game.ProgressBarImg->sizeDelta = {40, 100};
  game.IntervallGet = 10;
  game.Interval = 0.25f;
  game.HardTime = 1;
  game.Player1 = f.p1.object;
  for (fighttest::Fighter* p : {&f.p1, &f.p2}) {
    p->health->KOTextGO = c.count;
    p->health->MiniGameGO = c.game;
  }
  return c;
}
}  // namespace

TEST_F(FightTest, TheComputerGetsUpByTheBlowAndTheKnockDownNumber) {
  struct Case {
    HitKind kind;
    int knockDown;
    const char* state;
    float speed, wait;
  } cases[] = {{HitKind::Body, 1, "GetUpFront", 0, 5.5f},
               {HitKind::Body, 2, "GetUpFront", 0.25f, 7.5f},
               {HitKind::HeadRight, 1, "GetUpBack", 0, 4.25f},
               {HitKind::HeadRight, 2, "GetUpBack", 0.25f, 7.35f}};
  for (auto c : cases) {
    SCOPED_TRACE(c.wait);
    build();
    steps(1);
    auto& h = *f.p2.health;
    h.KoCounterInt = c.knockDown;
    const double start = world->time().time;
    h.StartKoMiniGame(static_cast<int>(c.kind));
    EXPECT_FLOAT_EQ(world->timeScale(), 0.85f);
    EXPECT_EQ(f.probe->count("DisableAnimationPlayer1"), 1);
    gameSeconds(3.2);
    EXPECT_EQ(f.p2.anim->currentState(0), c.state);
    EXPECT_FLOAT_EQ(f.p2.anim->GetFloat("AnimSpeed"), c.speed);
    EXPECT_EQ(f.logic->get<StartScript>()->KOPlayer2ThisRound, 1);
    gameSeconds(c.wait);
    ASSERT_EQ(f.probe->startFightAt.size(), 1u);
    EXPECT_NEAR(f.probe->startFightAt[0] - start, 3 + c.wait, 0.05);
  }
}

TEST_F(FightTest, AUserWhoNeverTapsIsCountedOutAfterElevenSteps) {
  Corner c;
  build([&](fighttest::Fight& f) { c = corner(*world, f); });
  steps(1);
  EXPECT_FALSE(c.game->activeSelf());  // it hides itself once prepared
  auto& h = *f.p1.health;
  h.KoCounterInt = 2;
  h.StartKoMiniGame(static_cast<int>(HitKind::HeadLeft));
  gameSeconds(3.1);
  EXPECT_TRUE(c.count->activeSelf());
  EXPECT_TRUE(c.game->activeSelf());
  EXPECT_FLOAT_EQ(c.game->get<CornerMiniGame>()->KoCounter, 3);  // the second knock-down
  EXPECT_FALSE(f.p1.anim->GetBool("StayUpKO"));  // he lies until the get-up game is won
  seconds(10.9f);
  EXPECT_TRUE(f.probe->wins.empty());
  seconds(0.4f);
  EXPECT_EQ(f.probe->wins, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(h.life, 0);
  EXPECT_FLOAT_EQ(f.p2.health->life, 0);
  EXPECT_TRUE(h.SendKoOnce);
  EXPECT_FALSE(c.count->activeSelf());
  EXPECT_TRUE(f.probe->startFightAt.empty());
}

TEST_F(FightTest, WinningTheGetUpGameStopsTheCountAndResumesTheFight) {
  Corner c;
  build([&](fighttest::Fight& f) { c = corner(*world, f); });
  steps(1);
  auto& h = *f.p1.health;
  h.KoCounterInt = 1;
  h.StartKoMiniGame(static_cast<int>(HitKind::Body));
  gameSeconds(5);
  auto& count = *c.count->get<KOText>();
  EXPECT_GT(count.KoCounter, 0);
  auto& game = *c.game->get<CornerMiniGame>();
  // Time drains the bar; taps faster than the drain fill it.
  const float before = game.CurrentSize;
  seconds(0.3f);
  EXPECT_LE(game.CurrentSize, before);
  for (int i = 0; i < 12 && c.game->activeSelf(); ++i) game.ButtonPushEnergy();
  EXPECT_FALSE(c.game->activeSelf());
  seconds(0.6f);
  ASSERT_EQ(f.probe->startFightAt.size(), 1u);
  EXPECT_FALSE(c.count->activeSelf());
  EXPECT_EQ(count.KoCounter, 0);
  EXPECT_FALSE(count.StartOnce);
  seconds(12);
  EXPECT_TRUE(f.probe->wins.empty());
}
