// Poses: clips sampled into the skeleton's joints, cross-fades, layers with masks and weights
// (override and additive), mirrored states, float curves, and the world matrices that bone
// followers read.
#include "anim_support.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/animation_system.h"
#include "platform/animation/pose_blend.h"

using namespace animtest;

namespace {

// Rotation keys about z by the given degrees at t = 0 and t = 1 (x, y, z, w order).
std::string zTurn(float from, float to) {
  auto key = [](float t, float deg) {
    glm::quat q = glm::angleAxis(glm::radians(deg), glm::vec3(0, 0, 1));
    return "[" + std::to_string(t) + "," + std::to_string(q.x) + "," + std::to_string(q.y) + "," +
           std::to_string(q.z) + "," + std::to_string(q.w) + "]";
  };
  return "[" + key(0, from) + "," + key(1, to) + "]";
}

float zDegrees(const glm::quat& q) { return glm::degrees(glm::roll(q)); }

class AnimPose : public AnimTest {
 protected:
  AnimPose() {
    // Base: every joint turned 10 degrees; the root walks 2 units along x over the second.
    std::string base = R"({"name":"Base","length":1,"loop":true,"joints":{)";
    for (const char* j : {"Spine", "ArmL", "HandL", "ArmR", "HandR"})
      base += std::string("\"") + j + R"(":{"rotation":)" + zTurn(10, 10) + "},";
    base += R"("Root":{"position":[[0,0,0,0],[1,2,0,0]]}},
      "curves":{"MovingCurve":[[0,0],[1,2]]}})";
    write("Clips/Base", base);
    write("Clips/Raise", R"({"name":"Raise","length":1,"joints":{"ArmL":{"rotation":)" +
                             zTurn(90, 90) + "},\"HandL\":{\"rotation\":" + zTurn(90, 90) + "}}}");
    write("Clips/Flinch",
          R"({"name":"Flinch","length":1,"joints":{"Spine":{"rotation":)" + zTurn(0, 40) + "}}}");
    write("animators/Body", R"({
      "parameters":[{"name":"MovingCurve","type":"float"}],
      "layers":[
        {"name":"Base","states":[{"name":"Idle","clip":"Base"},{"name":"Raise","clip":"Raise"},
                                 {"name":"Mirror","clip":"Raise","mirror":true}]},
        {"name":"Arm","weight":1,"mask":{"joints":["ArmL"],"children":true},
         "states":[{"name":"None"},{"name":"Raise","clip":"Raise"},{"name":"All","clip":"Base"}]},
        {"name":"Hit","weight":1,"blending":"additive",
         "states":[{"name":"None"},{"name":"Flinch","clip":"Flinch"}]}]})");
    obj = &world->create("Fighter");
    anim = &obj->add<eng::Animator>();
    anim->setSkeleton(testSkeleton());
    anim->setController("Body");
  }
  float z(const char* joint) const {
    return zDegrees(anim->pose()[anim->jointIndex(joint)].rotation);
  }
  eng::Object* obj;
  eng::Animator* anim;
};

TEST_F(AnimPose, BaseLayerSamplesEveryAnimatedJointAndLeavesTheRestAtRest) {
  anim->advance(0.5f);
  EXPECT_NEAR(z("Spine"), 10, 1e-3f);
  EXPECT_NEAR(z("HandR"), 10, 1e-3f);
  auto& root = anim->pose()[anim->jointIndex("Root")];
  EXPECT_NEAR(root.position.x, 1, 1e-5f);  // linear between the keys
  EXPECT_EQ(anim->pose()[anim->jointIndex("Spine")].position, glm::vec3(0, 1, 0));  // bind pose
  EXPECT_EQ(anim->jointIndex("Tail"), -1);
}

TEST_F(AnimPose, ACurveDrivesTheParameterOfItsName) {
  anim->advance(0.25f);
  EXPECT_NEAR(anim->GetFloat("MovingCurve"), 0.5f, 1e-5f);
  anim->advance(0.5f);
  EXPECT_NEAR(anim->GetFloat("MovingCurve"), 1.5f, 1e-5f);
  anim->Play("Raise");  // no such curve: the parameter is no longer driven
  anim->SetFloat("MovingCurve", 7);
  anim->advance(0.1f);
  EXPECT_FLOAT_EQ(anim->GetFloat("MovingCurve"), 7);
}

TEST_F(AnimPose, AMaskedLayerMovesOnlyItsJointsByItsWeight) {
  anim->Play("Raise", 1);
  anim->advance(0.1f);
  EXPECT_NEAR(z("ArmL"), 90, 1e-3f);
  EXPECT_NEAR(z("HandL"), 90, 1e-3f);  // below the masked joint
  EXPECT_NEAR(z("ArmR"), 10, 1e-3f);   // outside the mask

  anim->Play("All", 1);  // a clip that animates every joint still reaches only the mask
  anim->advance(0.1f);
  EXPECT_NEAR(z("Spine"), 10, 1e-3f);

  anim->Play("Raise", 1);
  anim->SetLayerWeight(1, 0.5f);
  anim->advance(0.1f);
  EXPECT_NEAR(z("ArmL"), 50, 0.5f);

  anim->SetLayerWeight(1, 0);
  anim->advance(0.1f);
  EXPECT_NEAR(z("ArmL"), 10, 1e-3f);  // weight 0 leaves the base pose
  EXPECT_NEAR(z("HandL"), 10, 1e-3f);
}

TEST_F(AnimPose, AnAdditiveLayerAddsItsChangeSinceTheFirstKey) {
  anim->Play("Flinch", 2);
  anim->advance(0.5f);  // 20 degrees past its first key, on top of the base's 10
  EXPECT_NEAR(z("Spine"), 30, 1e-2f);
  EXPECT_NEAR(z("ArmL"), 10, 1e-3f);
  anim->SetLayerWeight(2, 0.5f);
  anim->advance(0.0f);
  EXPECT_NEAR(z("Spine"), 20, 0.1f);
}

TEST_F(AnimPose, ACrossFadeBlendsTheTwoStatesByItsProgress) {
  anim->advance(0.1f);
  anim->CrossFade("Raise", 0.4f);
  anim->advance(0.2f);  // halfway
  EXPECT_NEAR(z("ArmL"), 50, 0.5f);
  EXPECT_NEAR(z("Spine"), 5, 0.1f);  // only the old state animates it: it fades toward rest
  anim->advance(0.2f);
  EXPECT_NEAR(z("ArmL"), 90, 1e-3f);
  EXPECT_NEAR(z("Spine"), 0, 1e-3f);
}

TEST_F(AnimPose, ABlendTreeMixesItsClipsByTheParameter) {
  write("Clips/Low", R"({"name":"Low","length":1,"loop":true,"joints":{"Spine":{"rotation":)" +
                         zTurn(0, 0) + "}}}");
  write("Clips/High", R"({"name":"High","length":2,"loop":true,"joints":{"Spine":{"rotation":)" +
                          zTurn(40, 40) + "}}}");
  write("animators/Stance", R"({"parameters":[{"name":"Stances","type":"float"}],
    "layers":[{"name":"Base","states":[{"name":"Idle","blend":{"parameter":"Stances","children":[
      {"clip":"High","threshold":1},{"clip":"Low","threshold":0}]}}]}]})");
  anim->setController("Stance");
  struct Case {
    float stance, degrees;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 10}, {0.5f, 20}, {1, 40}, {3, 40}};
  for (auto& c : cases) {
    anim->SetFloat("Stances", c.stance);
    anim->advance(0);
    EXPECT_NEAR(z("Spine"), c.degrees, 0.3f) << c.stance;
  }
  // Halfway, the state lasts as long as the average of its clips: 1.5 s.
  anim->Play("Idle");
  anim->SetFloat("Stances", 0.5f);
  anim->advance(0.75f);
  EXPECT_NEAR(anim->normalizedTime(0), 0.5f, 1e-5f);
}

TEST_F(AnimPose, AMirroredStateDrivesTheTwinJointsReflected) {
  EXPECT_EQ(eng::mirrorJointName("HandL"), "HandL");  // no separator: not a twin name
  EXPECT_EQ(eng::mirrorJointName("Hand_L"), "Hand_R");
  EXPECT_EQ(eng::mirrorJointName("LeftArm"), "RightArm");
  EXPECT_EQ(eng::mirrorJointName("Spine"), "Spine");
  auto sk = testSkeleton();
  sk->names = {"Root", "Spine", "Arm_L", "Hand_L", "Arm_R", "Hand_R"};
  anim->setSkeleton(sk);
  write("Clips/RaiseL",
        R"({"name":"RaiseL","length":1,"joints":{"Arm_L":{"rotation":)" + zTurn(90, 90) + "}}}");
  write("animators/Mirror", R"({"layers":[{"name":"Base","states":[
      {"name":"Left","clip":"RaiseL"},{"name":"Right","clip":"RaiseL","mirror":true}]}]})");
  anim->setController("Mirror");
  anim->Play("Right");
  anim->advance(0.1f);
  EXPECT_NEAR(z("Arm_R"), -90, 1e-3f);  // reflected through x = 0
  EXPECT_NEAR(z("Arm_L"), 0, 1e-3f);
}

TEST_F(AnimPose, JointWorldIsTheObjectMatrixTimesTheModelSpaceJoint) {
  obj->setPosition({5, 0, 0});
  anim->Play("Raise");
  anim->advance(0.1f);
  // ArmL sits at (0, 2, 0) turned 90 degrees about z, so HandL lies one unit along -x from it.
  glm::vec3 hand = glm::vec3(anim->jointWorld()[anim->jointIndex("HandL")][3]);
  EXPECT_NEAR(hand.x, 5 - 1, 1e-4f);
  EXPECT_NEAR(hand.y, 2 + 0, 1e-4f);
}

TEST_F(AnimPose, ABoneFollowerKeepsItsObjectOnTheJoint) {
  obj->setPosition({5, 0, 0});
  anim->Play("Raise");
  auto& fist = world->create("Fist");
  auto& f = fist.add<eng::BoneFollower>();
  f.animator = anim;
  f.joint = "HandL";
  f.offset = {0, 1, 0};
  world->step();
  // HandL (4, 2, 0) is turned 180 degrees about z by the arm's and its own turns, so the
  // offset (0, 1, 0) points down.
  EXPECT_NEAR(fist.position().x, 4, 1e-4f);
  EXPECT_NEAR(fist.position().y, 1, 1e-4f);
}

TEST_F(AnimPose, TheSystemStandsStillAtTimeScaleZeroAndSkipsDisabledAnimators) {
  world->step();
  float t = anim->normalizedTime(0);
  world->setTimeScale(0);
  world->step();
  EXPECT_FLOAT_EQ(anim->normalizedTime(0), t);
  world->setTimeScale(1);
  anim->setEnabled(false);
  world->step();
  EXPECT_FLOAT_EQ(anim->normalizedTime(0), t);
  anim->setEnabled(true);
  world->step();
  EXPECT_GT(anim->normalizedTime(0), t);
}

}  // namespace
