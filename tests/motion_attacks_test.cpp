// The fighter's motion against the fight: every attack clip, played by the real animator on
// the baked skeleton, arms its striking limb before the limb reaches the opponent and then
// touches the zone the move aims at (head or body), for each side of the ring, the shortest
// and the tallest fighter and every stance, with the limb and zone colliders that follow the
// bones and the physics system's trigger contacts. Also: the controller offers every state
// and parameter the fight plays, and every clip event names an operation of the fighter's
// behaviours with the argument it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clip_event_sink.h"
#include "fight/camera_script.h"
#include "fight/fighter_extras.h"
#include "fight/fighter_rig.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/move_table.h"
#include "fight/random_rage.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

struct Logged {
  double time;
  std::string what;   // operation, or zone tag
  Arg arg;            // event argument
  std::string other;  // contact: the limb's object
};

// Writes down which limb enters a hit zone, and when.
class ZoneProbe : public Behaviour {
 public:
  BEHAVIOUR_NAME(ZoneProbe)
  std::vector<Logged>* log = nullptr;
  void OnTriggerEnter(Collider& other) override {
    log->push_back({world().time().time, object().tag(), {}, other.object().name()});
  }
};

struct Attack {
  const char* state;
  int code;
};
// Every attack of the move table; its request operation also names its state and its clip.
std::vector<Attack> tableAttacks() {
  std::vector<Attack> out;
  out.reserve(fight::kPunches.size() + fight::kHeavyMoves.size());
  for (const fight::PunchRow& p : fight::kPunches) out.push_back({p.request, fight::code(p.move)});
  for (const fight::HeavyRow& h : fight::kHeavyMoves)
    out.push_back({h.request, fight::code(h.move)});
  return out;
}
const std::vector<Attack> kAttacks = tableAttacks();

// (Stances, IdleStances) of the four styles, as the fight set-up writes them.
const std::pair<float, float> kStances[] = {{0, 0.3f}, {1, 0.5f}, {0, 0}, {0, 1}};
const char* kStanceNames[] = {"Standard", "Boxing", "KickBoxing", "Muay Thai"};

// The shortest and tallest fighters the creation screen makes.
constexpr float kShort = 0.975f, kTall = 1.05f;

class MotionFixture : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    registerModelLoader();
    resources_ = Resources::standard().release();
    auto model = resources_->get<Model>("Models/Fighter");
    if (model) skeleton_ = model->skeleton;
  }
  static void TearDownTestSuite() {
    delete resources_;
    resources_ = nullptr;
    skeleton_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(skeleton_) << "Models/Fighter is not baked (build the bake target)";
    world = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  }

  struct Fighter {
    Object* object = nullptr;
    Animator* anim = nullptr;
    fight::FighterRig rig;
  };

  // A fighter at `at` facing `toward`, with the controller, the rig and an answer to every
  // event of the controller's clips.
  Fighter fighter(const std::string& name, glm::vec3 at, glm::vec3 toward, float height,
                  std::pair<float, float> stance, std::vector<Logged>* events) {
    Fighter f;
    Object& o = world->create(name);
    o.setPosition(at);
    glm::vec3 d = toward - at;
    o.setRotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
    o.local().scale = {1, height, 1};
    f.object = &o;
    f.anim = &o.add<Animator>();
    f.anim->setSkeleton(skeleton_);
    f.anim->setController("NewBoxerAC 1");
    std::set<std::pair<std::string, ArgKind>> ops;
    for (auto& clip : controller().clips)
      for (auto& e : clip->events) ops.insert({e.operation, kindOf(e.argument)});
    for (auto& [op, kind] : ops)
      o.add<ClipEventSink>(op, kind, [this, events](const std::string& what, Arg arg) {
        events->push_back({world->time().time, what, std::move(arg), {}});
      });
    f.anim->SetFloat("Stances", stance.first);
    f.anim->SetFloat("IdleStances", stance.second);
    f.rig = fight::attachFighterRig(o, *f.anim);
    return f;
  }

  const AnimatorController& controller() {
    auto c = world->resources().get<AnimatorController>("animators/NewBoxerAC 1");
    EXPECT_TRUE(c) << "animators/NewBoxerAC 1 is missing";
    return *c;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }

  std::unique_ptr<World> world;
  static Resources* resources_;
  static std::shared_ptr<const Skeleton> skeleton_;
};
Resources* MotionFixture::resources_ = nullptr;
std::shared_ptr<const Skeleton> MotionFixture::skeleton_;

struct Case {
  bool attackerIsPlayer1;
  float attackerHeight, defenderHeight;
  int attackerStance, defenderStance;
};

// The zone each move aims at (head or body), from the reaction it deals.
const std::map<int, std::string> kZones = {
    {1, "Head"},  {2, "Head"},  {3, "Head"},  {4, "Head"},  {5, "Head"},  {6, "Head"},
    {7, "Body"},  {8, "Body"},  {9, "Body"},  {10, "Body"}, {11, "Body"}, {12, "Body"},
    {30, "Head"}, {31, "Head"}, {32, "Body"}, {33, "Body"}, {34, "Body"}, {35, "Head"},
    {36, "Body"}, {37, "Body"}, {38, "Head"}, {39, "Head"}, {40, "Head"}};

// All cases play at once, each pair in its own patch of a large floor, far from the others.
struct Bout {
  const Attack* attack;
  Case c;
  std::vector<Logged> events, contacts, ignored;
  MotionFixture::Fighter atk, def;
  std::string name;
};

TEST_F(MotionFixture, EveryAttackLandsOnItsZoneInsideItsArmedWindow) {
  std::vector<Case> cases;
  for (bool p1 : {true, false})
    for (auto [ha, hd] : {std::pair{kShort, kTall}, std::pair{kTall, kShort},
                          std::pair{kShort, kShort}, std::pair{kTall, kTall}})
      for (int s = 0; s < 4; ++s) cases.push_back({p1, ha, hd, s, 3 - s});
  std::vector<std::unique_ptr<Bout>> bouts;
  for (const Attack& a : kAttacks)
    for (const Case& c : cases) {
      auto b = std::make_unique<Bout>();
      b->attack = &a;
      b->c = c;
      const int n = static_cast<int>(bouts.size());
      const glm::vec3 patch(20.0f * (n % 40), 0, 20.0f * (n / 40));
      // The ring positions the fight uses after a knock-down: 1.375 apart, face to face.
      const glm::vec3 p1 = patch + glm::vec3(0.4716225f, 0.58f, 0.5000821f);
      const glm::vec3 p2 = patch + glm::vec3(-0.4716225f, 0.58f, -0.5000821f);
      const std::string id = std::to_string(n);
      b->name = id;
      b->atk = fighter("A" + id, c.attackerIsPlayer1 ? p1 : p2, c.attackerIsPlayer1 ? p2 : p1,
                       c.attackerHeight, kStances[c.attackerStance], &b->events);
      b->def = fighter("D" + id, c.attackerIsPlayer1 ? p2 : p1, c.attackerIsPlayer1 ? p1 : p2,
                       c.defenderHeight, kStances[c.defenderStance], &b->ignored);
      for (Object* zone : {b->def.rig.head, b->def.rig.body})
        zone->add<ZoneProbe>().log = &b->contacts;
      bouts.push_back(std::move(b));
    }
  steps(40);  // into the stance, the blends settled
  for (auto& b : bouts) {
    b->events.clear();
    b->contacts.clear();
    b->atk.anim->SetInteger("Attack", b->attack->code);
  }
  const double start = world->time().time;
  steps(100);

  int failures = 0;
  for (auto& b : bouts) {
    const Attack& a = *b->attack;
    const Case& c = b->c;
    const std::string what =
        std::string(a.state) + (c.attackerIsPlayer1 ? " by player 1" : " by player 2") +
        ", heights " + std::to_string(c.attackerHeight).substr(0, 5) + " vs " +
        std::to_string(c.defenderHeight).substr(0, 5) + ", stances " +
        kStanceNames[c.attackerStance] + " vs " + kStanceNames[c.defenderStance];
    int arms = 0;
    double armedAt = 0, endedAt = -1;
    std::string limb, zone;
    // The taps do not end the move, so it plays again: only its first pass counts.
    for (const Logged& e : b->events) {
      if (e.what == "CancleAttack" && endedAt < 0) endedAt = e.time - start;
      if (endedAt >= 0) break;
      const bool head = e.what == "HeadPunchFunc" || e.what == "HeadLegFunc";
      const bool body = e.what == "BodyPunchFunc" || e.what == "BodyLegFunc";
      if (!head && !body) continue;
      ++arms;
      armedAt = e.time - start;
      zone = head ? "Head" : "Body";
      const bool left = std::get<int>(e.arg) == 1;
      const bool leg = e.what.find("Leg") != std::string::npos;
      limb = "A" + b->name + (left ? "Left" : "Right") + (leg ? "Leg" : "Fist");
    }
    ASSERT_EQ(arms, 1) << what << ": arms a limb once";
    ASSERT_TRUE(kZones.count(a.code)) << a.state << ": its zone is missing from kZones";
    ASSERT_EQ(zone, kZones.at(a.code)) << what;
    ASSERT_GT(endedAt, armedAt) << what << ": ends before it arms";
    // The first time the armed limb enters the aimed zone must come after the arming (a limb
    // already inside when armed never reports) and before the move ends.
    const Logged* first = nullptr;
    for (const Logged& l : b->contacts)
      if (l.other == limb && l.what == zone) {
        first = &l;
        break;
      }
    const double at = first ? first->time - start : -1;
    if (!(first && at >= armedAt - 1e-6 && at <= endedAt) && ++failures <= 40)
      ADD_FAILURE() << what << ": armed at " << armedAt << " s, "
                    << (first ? "entered " + zone + " at " + std::to_string(at)
                              : "never entered " + zone);
  }
  EXPECT_EQ(failures, 0) << "of " << bouts.size();
}

TEST_F(MotionFixture, ControllerHoldsEveryStateAndParameterTheFightUses) {
  const AnimatorController& c = controller();
  ASSERT_GE(c.layers.size(), 4u);
  struct Need {
    int layer;
    std::vector<const char*> states;
  };
  const Need needs[] = {
      {0,
       {"WarmingUp", "WarmingUpP2", "LeftHitKO", "RightHitKO", "FrontHitKO", "StromatchKO",
        "HardRightKO", "AnyKOFront", "GetUpFront", "GetUpBack", "GetLegKick", "BodyLegBlock",
        "LowLegKickNew", "WinningGold", "VictoryJump", "DefeatCelebration", "CareerEndAnimation",
        "BigStepBackward", "DamagedBack"}},
      {2,
       {"None", "BlockCenter", "HeadBack", "HeadUp", "HeadRight", "HeadLeft", "BigHitHead",
        "BigHitHeadLeft", "LeftBody", "RightBody", "BigReactionStromatch"}},
      {3, {"None", "NoAttack"}},
  };
  for (const Need& n : needs)
    for (const char* s : n.states)
      EXPECT_GE(c.layers[n.layer].findState(s), 0) << "layer " << n.layer << " lacks " << s;
  for (const Attack& a : kAttacks) EXPECT_GE(c.layers[3].findState(a.state), 0) << a.state;
  for (const char* state :
       {"PainAnimation", "ComeOn", "AngryPunch", "WinAnimation", "KOAnimation"}) {
    bool found = false;
    for (auto& l : c.layers) found = found || l.findState(state) >= 0;
    EXPECT_TRUE(found) << state;
  }
  for (const char* p :
       {"Attack",       "AttackInt",       "BlockUp",       "BlockDown",     "Break",
        "ComboBool",    "BigStepBackward", "DodgeBool",     "DodgeHookBool", "DodgeRightHookBool",
        "StayUpKO",     "TroubleBool",     "NoStaminaBool", "ArmsUpBool",    "StepForward",
        "StepBackward", "DamagedBack",     "StepLeft",      "StepRight",     "StartFight",
        "PlayerAhead",  "VictoryBool",     "DefeatBool",    "SittingBool",   "StopFightBool",
        "MovingCurve",  "AnimSpeed",       "Stances",       "IdleStances"})
    EXPECT_GE(c.findParameter(p), 0) << p;
}

TEST_F(MotionFixture, EveryClipEventCallsAFighterOperationWithItsArgument) {
  // The fighter object as the fight builds it: animator, combat controller, health, motion
  // player, rage, footsteps. Start validates the events of every clip against their operations.
  Object& o = world->create("Player1");
  auto& anim = o.add<Animator>();
  anim.setSkeleton(skeleton_);
  anim.setController("NewBoxerAC 1");
  o.add<fight::InputScript>();
  o.add<fight::HealthScript>();
  o.add<fight::MotionPlayer>();
  o.add<fight::RandomRage>().setEnabled(false);
  o.add<fight::PlayerSounds>();
  EXPECT_NO_THROW(anim.validateEvents());
}

TEST_F(MotionFixture, StanceSurvivesAControllerReloadAndStepsDriveTheMovingCurve) {
  Object& o = world->create("Player1");
  auto& anim = o.add<Animator>();
  anim.setSkeleton(skeleton_);
  anim.setController("NewBoxerAC 1");
  anim.SetFloat("Stances", 1);
  anim.SetFloat("IdleStances", 0.5f);
  anim.setController("NewBoxerAC 1");
  EXPECT_EQ(anim.GetFloat("Stances"), 1);
  EXPECT_EQ(anim.GetFloat("IdleStances"), 0.5f);
  // A step forward moves the fighter by the curve: over one cycle it adds up to the step's
  // length, and between two pushes it comes back to rest.
  anim.SetBool("StepForward", true);
  float travel = 0, lowest = 1e9f;
  for (int i = 0; i < 120; ++i) {
    anim.advance(1.0f / 60);
    if (i >= 30) {
      travel += anim.GetFloat("MovingCurve") / 60;
      lowest = std::min(lowest, anim.GetFloat("MovingCurve"));
    }
  }
  EXPECT_GT(travel, 0.2f);
  EXPECT_LT(lowest, 0.05f);
}

}  // namespace
