// Hit resolution with real trigger contacts: an armed fist that touches the opponent's zone
// lands once with its named reaction, a guard shrinks the damage and never heals, block rolls
// and dodges follow their chances under a seeded generator, a landed special opens the
// opponent's knock-out bar, and a low kick never empties a shown bar.
#include "fight_fixture.h"

using namespace fight;
using fighttest::FightTest;

TEST_F(FightTest, AnArmedFistLandsOnceWithItsReactionAndTheRage) {
  build([](fighttest::Fight& f) { f.p1.in->AttackDamageList[3] = 8; });
  steps(1);
  auto& in = *f.p1.in;
  in.RightJab();
  in.AddRageDamageValue = 1.5f;
  in.ZReplayAttackFunction(4);
  in.ResetPassivKO(4);  // a right hook reaction
  in.HeadPunchFunc(2);  // the right fist
  EXPECT_TRUE(f.movement->Player1AttackerBool);
  touch(f.p1.rightFist, f.p2.head);
  steps(1);
  EXPECT_FLOAT_EQ(f.p2.health->life, 1000 - 12);
  EXPECT_EQ(f.p2.anim->currentState(0), "HeadRight");
  EXPECT_EQ(in.TotalPunches, 1);
  EXPECT_EQ(in.RoundHits, 1);
  EXPECT_EQ(in.ReplayAttack, 4);
  EXPECT_EQ(f.cameraProbe->shakes, (std::vector<float>{0.5f}));
  EXPECT_TRUE(f.camera->get<CameraScript>()->Player1Bool);
  EXPECT_FALSE(f.p1.rightFist->get<HitDetector>()->HitOnBool);
  // Touching again without a new arming does nothing.
  withdraw(f.p1.rightFist);
  steps(1);
  touch(f.p1.rightFist, f.p2.head);
  steps(2);
  EXPECT_FLOAT_EQ(f.p2.health->life, 1000 - 12);
  // Its own head is no target.
  in.HeadPunchFunc(2);
  touch(f.p1.rightFist, f.p1.head);
  steps(1);
  EXPECT_TRUE(f.p1.rightFist->get<HitDetector>()->HitOnBool);
}

TEST_F(FightTest, TwoZonesTouchedInOneFrameRegisterOneHit) {
  eng::Object* second = nullptr;
  build([&](fighttest::Fight& f) {
    second = &world->create("Head2", f.p2.object);
    second->setTag("Head");
    second->setPosition(f.p2.head->position());
    second->add<eng::Collider>().size = glm::vec3(0.3f);
  });
  steps(1);
  auto& in = *f.p1.in;
  in.LeftJab();
  in.ResetPassivKO(2);  // straight to the face
  in.HeadPunchFunc(1);
  touch(f.p1.leftFist, f.p2.head);
  steps(2);
  EXPECT_FLOAT_EQ(f.p2.health->life, 990);
  EXPECT_EQ(in.HitStrike, 1);
  EXPECT_EQ(in.TotalPunches, 1);
}

TEST_F(FightTest, AGuardShrinksTheBlowByTheAttackersDefenceAndNeverHeals) {
  struct Case {
    float defense, defenderLife, lifeAfter;
  } cases[] = {{50, 1000, 997}, {50, 2, 2}, {150, 1000, 1000}};
  for (auto c : cases) {
    SCOPED_TRACE(c.defense);
    build([&](fighttest::Fight& f) { f.p1.in->DefenseF = c.defense; });
    steps(1);
    auto& in = *f.p1.in;
    in.LeftJabBody();  // base 10
    f.p2.in->BlockBodyFunc();
    f.p2.health->life = c.defenderLife;
    in.ResetPassivKO(8);
    in.BodyPunchFunc(1);
    touch(f.p1.leftFist, f.p2.body);
    steps(1);
    EXPECT_FLOAT_EQ(f.p2.health->life, c.lifeAfter);
    EXPECT_FLOAT_EQ(f.p1.health->energy, 95);
    EXPECT_EQ(in.TotalBlocks, 1);
    EXPECT_EQ(in.TotalPunches, 0);
    EXPECT_NE(f.p2.anim->currentState(0), "LeftBody");
  }
}

TEST_F(FightTest, BlockRollsFollowTheirChances) {
  build();
  steps(1);
  auto& in = *f.p1.in;
  auto guards = [&](float chance, bool body, int tries) {
    int up = 0;
    for (int i = 0; i < tries; ++i) {
      in.EnemyBlockChance = in.EnemyBlockChanceBody = chance;
      f.p2.in->BlockUPBool = f.p2.in->BlockDownBool = false;
      f.p2.in->NoBlockBool = false;
      body ? in.BlockingBodyCalc() : in.BlockingCalc();
      up += body ? f.p2.in->BlockDownBool : f.p2.in->BlockUPBool;
    }
    return up;
  };
  EXPECT_EQ(guards(100, false, 200), 200);
  EXPECT_EQ(guards(0, false, 200), 0);
  EXPECT_NEAR(guards(40, true, 4000), 1600, 150);
  // Below a third of its start life the defender guards its body half as often.
  f.p2.health->life = f.p2.health->StartLife / 3.5f;
  EXPECT_NEAR(guards(40, true, 4000), 800, 120);
  EXPECT_FLOAT_EQ(in.EnemyBlockChanceBody, 40);
  // While the defender's no-guard pause runs, rolls do nothing.
  f.p2.in->NoBlockBool = true;
  in.EnemyBlockChance = 100;
  in.BlockingCalc();
  EXPECT_FALSE(f.p2.in->BlockUPBool);
}

TEST_F(FightTest, DodgesFollowTheChanceAndNeedTheOpponentsEnergy) {
  build();
  steps(1);
  auto& in = *f.p1.in;
  in.DodgeChance = 50;
  int dodged = 0;
  for (int i = 0; i < 3000; ++i) {
    f.p2.anim->SetBool("DodgeBool", false);
    in.DodgeStartFunc();
    dodged += f.p2.anim->GetBool("DodgeBool");
  }
  EXPECT_NEAR(dodged, 900, 90);  // draws up to 3000 of 10000
  EXPECT_FLOAT_EQ(in.LeftHandCollider->scale, 0.2f);
  seconds(0.75f);
  EXPECT_FLOAT_EQ(in.LeftHandCollider->scale, 1);
  EXPECT_FALSE(in.DodgeBool);

  f.p2.health->energy = 15;
  dodged = 0;
  for (int i = 0; i < 300; ++i) {
    in.DodgeHooksFunc();
    dodged += f.p2.anim->GetBool("DodgeHookBool");
  }
  EXPECT_EQ(dodged, 0);
  // An opponent that is attacking cannot dodge either.
  f.p2.health->energy = 100;
  f.p2.in->AttackList = {1};
  in.DodgeChance = 1e6f;
  in.DodgeHooksRightFunc();
  EXPECT_FALSE(f.p2.anim->GetBool("DodgeRightHookBool"));
}

TEST_F(FightTest, ALandedSpecialOpensTheOpponentsKnockOutBarOutsidePractice) {
  for (bool practice : {false, true}) {
    SCOPED_TRACE(practice);
    build([&](fighttest::Fight& f) { f.p1.health->PracticeBool = practice; });
    steps(1);
    auto& in = *f.p1.in;
    auto& h2 = *f.p2.health;
    h2.life = h2.StartKOBarLife - 100;
    in.SuperJab();
    in.SuperJabFunc();  // the clip's damage event: a special worth entry 3
    in.HeadPunchFunc(1);
    touch(f.p1.leftFist, f.p2.head);
    steps(1);
    EXPECT_EQ(h2.koBarShown(), !practice);
    EXPECT_EQ(in.TotalKicks, 1);
    if (practice) continue;
    // The hit that opened the bar is not counted against it; the trouble phase runs.
    EXPECT_FLOAT_EQ(h2.KoBarSizeCur, h2.KoBarSizeStart);
    EXPECT_FALSE(f.p2.in->enabled());
    EXPECT_EQ(f.probe->count("CompleteCiritcalSoundFunc"), 1);
    seconds(4.1f);
    EXPECT_TRUE(f.p2.in->enabled());
    EXPECT_FALSE(f.p2.anim->GetBool("TroubleBool"));
  }
}

TEST_F(FightTest, ALowKickNeverEmptiesAShownKnockOutBar) {
  build();
  steps(1);
  auto& in = *f.p1.in;
  auto& h2 = *f.p2.health;
  h2.life = h2.StartKOBarLife - 100;
  h2.StartKoBar(f.p2.object);
  h2.KoBarSizeCur = 1;
  h2.KoBar->sizeDelta.x = 1;
  const float life = h2.life;
  in.HardKick1();
  in.HardKick1Func();  // a low kick of entry 0
  in.BodyLegFunc(1);
  touch(f.p1.leftFist, f.p2.body);
  steps(1);
  EXPECT_FLOAT_EQ(h2.life, life);
  EXPECT_EQ(f.p2.anim->currentState(0), "GetLegKick");
  EXPECT_EQ(in.TotalKicks, 1);
  EXPECT_FLOAT_EQ(f.p2.health->energy, 100 - 0.3f);
}
