// The health behaviour: life and the knock-out threshold, the knock-out bar's worth, what
// drains it and what does not, knock-downs on its first two emptyings and the knock-out on the
// third, the shrinking energy pool, healing within full life (practice too), and the cuts.
#include "fight_fixture.h"
#include <chrono>
#include <thread>

#include "fight/keys.h"
#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"
#include "platform/render/components.h"

using namespace fight;

namespace {
// Player 2's body with one material, as its health script's skin: where the cuts show.
eng::MeshRenderer& bodySkinOf(eng::World& world, fighttest::Fight& f) {
  eng::Object& body = world.create("Body1", f.p2.object);
  auto& skin = body.add<eng::MeshRenderer>();
  skin.materials.resize(1);
  f.p2.health->BodySkin = &skin;
  return skin;
}
}  // namespace
using fighttest::FightTest;

namespace {
// Player 2 with defence 0 against a second kick of 100: a bar worth 180 points.
void strongKick(fighttest::Fight& f) {
  f.p1.in->AttackDamageLegKicksList[1] = 100;
  f.p2.health->DefenseF = 0;
}
}  // namespace

TEST_F(FightTest, LifeThresholdAndTheKnockOutBarsWorth) {
  build(strongKick);
  steps(1);
  auto& h = *f.p2.health;
  EXPECT_FLOAT_EQ(h.life, 1000);
  EXPECT_GE(h.StartKOBarLife, 450);
  EXPECT_LE(h.StartKOBarLife, 550);
  EXPECT_FLOAT_EQ(h.KoBarSizeStart / h.KoBarMultiplicator, 180);
  EXPECT_FLOAT_EQ(h.energy, 100);
  EXPECT_FLOAT_EQ(h.energyRegen, 100 / 35.0f + 8.5f);
  EXPECT_EQ(h.LifeText ? h.LifeText->text : "1000", "1000");
  EXPECT_FLOAT_EQ(h.LifeBar->sizeDelta.x, 300);
  h.GetLife(-250, HitKind::Body);
  EXPECT_FLOAT_EQ(h.LifeBar->sizeDelta.x, 300 * 0.75f);
}

TEST_F(FightTest, TheBarDrainsOnlyBelowTheThresholdAndNotOnTheHitThatOpenedIt) {
  build(strongKick);
  steps(1);
  auto& h = *f.p2.health;
  // Shown while life is still above the threshold: no drain.
  h.KOBarAll->setActive(true);
  h.KoBarSizeCur = h.KoBarSizeStart;
  h.GetLife(-10, HitKind::Body);
  EXPECT_FLOAT_EQ(h.KoBarSizeCur, 180);
  h.ResetKOBarInstant();
  EXPECT_FALSE(h.koBarShown());

  h.life = h.StartKOBarLife - 50;
  h.StartKoBar(f.p2.object);
  ASSERT_TRUE(h.koBarShown());
  h.GetLife(-20, HitKind::Body);  // the opening hit
  EXPECT_FLOAT_EQ(h.KoBarSizeCur, 180);
  h.GetLife(-30, HitKind::Body);
  EXPECT_FLOAT_EQ(h.KoBarSizeCur, 150);
  EXPECT_FLOAT_EQ(h.KoBar->sizeDelta.x, 150);
  // Unused, the bar closes after 7.096 s.
  seconds(7.2f);
  EXPECT_FALSE(h.koBarShown());
  EXPECT_FLOAT_EQ(h.KoBarSizeCur, 180);
}

TEST_F(FightTest, TwoEmptyingsKnockDownAndTheThirdKnocksOutWithLifeLeft) {
  build(strongKick);
  steps(1);
  auto& h = *f.p2.health;
  h.life = h.StartKOBarLife - 10;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    h.StartKoBar(f.p2.object);
    ASSERT_TRUE(h.koBarShown());
    h.GetLife(-1, HitKind::Body);    // not counted
    h.GetLife(-181, HitKind::Body);  // body blows: no cut reopens the bar
    EXPECT_EQ(h.KoCounterInt, n);
    if (n < 3) {
      EXPECT_EQ(f.probe->count("DisableAI"), n);  // the knock-down
      EXPECT_FLOAT_EQ(world->timeScale(), 0.85f);
      EXPECT_FALSE(h.koBarShown());
      EXPECT_GT(h.life, 0);
      EXPECT_TRUE(f.probe->wins.empty());
      h.life = h.StartKOBarLife - 10;
      world->setTimeScale(1);
    }
  }
  EXPECT_EQ(f.probe->wins, (std::vector<int>{0}));  // player 2 lost
  EXPECT_FLOAT_EQ(h.life, 0);
  EXPECT_TRUE(h.SendKoOnce);
  EXPECT_EQ(f.p2.anim->currentState(0), "StromatchKO");
  // A later knock-out path reports nothing more.
  h.GetLife(-5000, HitKind::Body);
  EXPECT_EQ(f.probe->wins.size(), 1u);
}

TEST_F(FightTest, LifeAtZeroKnocksOutOnceAndDisarmsBothSides) {
  build();
  steps(1);
  f.p1.in->EnemyBlockChance = 50;
  f.p2.in->DodgeChance = 40;
  f.ai->CounterAttackChance = 50;
  f.p1.health->GetLife(-2000, HitKind::Front);
  EXPECT_FLOAT_EQ(f.p1.health->life, 0);
  EXPECT_EQ(f.probe->wins, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(f.p1.in->EnemyBlockChance, 0);
  EXPECT_FLOAT_EQ(f.p2.in->DodgeChance, 0);
  EXPECT_FLOAT_EQ(f.ai->CounterAttackChance, 0);
  // Outside the ring's middle the knock-out plays the general state.
  EXPECT_EQ(f.p1.anim->currentState(0), "AnyKOFront");
}

TEST_F(FightTest, AnExhaustedFighterLosesCapUntil60ButNotInTheChallenge) {
  for (Mode mode : {Mode::Career, Mode::StandUpChallenge}) {
    SCOPED_TRACE(static_cast<int>(mode));
    store().set(keys::LastScene, static_cast<int>(mode));
    build([](fighttest::Fight& f) { f.p1.health->IntervalRegen = 0.01f; });
    steps(1);
    auto& h = *f.p1.health;
    h.energyRegen = 0;
    h.energy = 10;
    seconds(20);
    if (mode == Mode::Career) {
      EXPECT_LT(h.StartEnergy, 60);
      EXPECT_GT(h.StartEnergy, 59.9f);
      EXPECT_FLOAT_EQ(h.EnergyPoolBar->sizeDelta.x, h.EnergyPointMultiplicator * h.StartEnergy);
    } else {
      EXPECT_FLOAT_EQ(h.StartEnergy, 100);
    }
    EXPECT_TRUE(f.p1.anim->GetBool("NoStaminaBool"));
  }
}

TEST_F(FightTest, HealingStaysWithinFullLifeAndMarksNoFace) {
  for (bool practice : {false, true}) {
    SCOPED_TRACE(practice);
    build([&](fighttest::Fight& f) {
      f.p1.health->PracticeBool = practice;
      f.p1.health->IntervalRegen = 0.1f;
    });
    steps(1);
    auto& h = *f.p1.health;
    h.GetLife(-20, HitKind::HeadLeft);
    const float face = h.DamagedFaceValue;
    h.GetLife(50, HitKind::None);
    EXPECT_FLOAT_EQ(h.life, 1000);
    EXPECT_FLOAT_EQ(h.DamagedFaceValue, face);
    EXPECT_EQ(face, practice ? 0.0f : 0.175f);
    // Practice regenerates life every tick, never beyond full.
    seconds(1);
    EXPECT_FLOAT_EQ(h.life, 1000);
    EXPECT_FLOAT_EQ(h.LifeBar->sizeDelta.x, 300);
  }
}

TEST_F(FightTest, CutsOpenTheBarAndLaterCutsShowTheTextureOfTheBlow) {
  std::vector<std::shared_ptr<eng::Image>> cuts;
  eng::MeshRenderer* skin = nullptr;
  build([&](fighttest::Fight& f) {
    skin = &bodySkinOf(*world, f);
    for (int i = 0; i < 7; ++i) {
      cuts.push_back(std::make_shared<eng::Image>());
      f.p2.health->Cuts.push_back(cuts.back());
    }
  });
  steps(1);
  auto& h = *f.p2.health;
  // Head damage beyond the cut budget makes the first cut and puts the fighter in trouble.
  h.GetLife(-(h.CutTotalF / 2 + 1), HitKind::Uppercut);
  EXPECT_EQ(h.MidCutInt, 1);
  EXPECT_FLOAT_EQ(h.CutTotalF, h.StartLife);
  EXPECT_TRUE(f.p2.in->BloodDropsBool);
  seconds(0.7f);
  EXPECT_EQ(skin->materials[0].textures["_Overlay"], cuts[1]);
  struct Case {
    HitKind kind;
    int texture;
  } cases[] = {{HitKind::HeadLeft, 5}, {HitKind::HeadRight, 6}, {HitKind::Uppercut, 4}};
  h.MidCutInt = 3;
  h.CutTotalF = -1;
  h.life = 1000;
  for (auto c : cases) {
    h.GetLife(-1, c.kind);
    seconds(0.7f);
    EXPECT_EQ(skin->materials[0].textures["_Overlay"], cuts[c.texture]) << c.texture;
  }
  EXPECT_EQ(h.MidCutInt, 6);
}

// The overlays come from files with the scene but are shown only when a cut opens: their
// decoded pixels go after the load and are read back, on a worker, while the cut opens.
TEST_F(FightTest, ACutOverlayLetGoAfterTheLoadIsReadBackWhenTheCutOpens) {
  const auto folder = world->resources().roots().front() / "Cuts";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 7; ++i) {
    eng::Image img;
    img.width = img.height = 8;
    img.rgba.assign(8 * 8 * 4, 255);
    img.rgba[0] = uint8_t(30 * i);  // each file its own first pixel
    ASSERT_TRUE(img.savePng(folder / ("MidCut" + std::to_string(i) + ".png")));
  }
  eng::pixels::setHeldFor(std::chrono::milliseconds(0));
  std::vector<std::shared_ptr<const eng::Image>> cuts;
  eng::MeshRenderer* skin = nullptr;
  build([&](fighttest::Fight& f) {
    skin = &bodySkinOf(*world, f);
    for (int i = 0; i < 7; ++i)
      cuts.push_back(world->resources().image("Cuts/MidCut" + std::to_string(i)));
    f.p2.health->Cuts = cuts;
  });
  steps(2);
  for (int i = 1; i < 7; ++i) EXPECT_TRUE(cuts[i]->rgba.empty()) << i;
  auto& h = *f.p2.health;
  h.GetLife(-(h.CutTotalF / 2 + 1), HitKind::Uppercut);
  seconds(0.7f);
  EXPECT_EQ(skin->materials[0].textures["_Overlay"], cuts[1]);
  // Read back by the worker, without anyone asking for the pixels.
  for (int i = 0; i < 500 && cuts[1]->rgba.empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(cuts[1]->rgba.size(), 8u * 8 * 4);
  EXPECT_EQ(cuts[1]->rgba[0], 30);
  EXPECT_TRUE(cuts[2]->rgba.empty());  // the cuts not opened stay let go
  eng::pixels::setHeldFor(std::chrono::seconds(3));
}
