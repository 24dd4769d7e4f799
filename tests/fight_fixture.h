// Shared set-up of the fight behaviour tests: a small fight scene with both fighters (animator
// with a tiny controller, combat controller, health, rage; the computer's AI), the ring
// movement, limb colliders and hit zones with real triggers, bars, and a probe on the fight
// logic object and the camera that records the operations they are sent.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "fight/ai.h"
#include "fight/camera_script.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/knockdown_count.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighttest {

// Records what the fight logic object and the camera are asked to do by name.
class Probe : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Probe)
  std::vector<std::string> calls;
  // Holds one entry per report, in order, so comparing the whole vector also shows that a
  // knock-out was reported only once.
  std::vector<int> wins;             // Win's argument: 1 when player 1 lost
  std::vector<double> startFightAt;  // game time of each StartFight
  std::vector<float> shakes;
  // Each operation is registered under the exact text a sender uses, so the spelling of
  // CompleteCiritcalSoundFunc has to stay the same here, in the recording method and in the tests
  // that count it.
  Probe() {
    expose("DisableAnimations", &Probe::DisableAnimations);
    expose("DisableAI", &Probe::DisableAI);
    expose("DisableInputScript", &Probe::DisableInputScript);
    expose("DisableAnimationPlayer1", &Probe::DisableAnimationPlayer1);
    expose("DisableAnimationPlayer2", &Probe::DisableAnimationPlayer2);
    expose("StartFight", &Probe::StartFight);
    expose("CompleteCiritcalSoundFunc", &Probe::CompleteCiritcalSoundFunc);
    expose("Win", &Probe::Win);
    expose("StartShake", &Probe::StartShake);
  }
  // The director's common reset puts time back to normal speed.
  void DisableAnimations() {
    calls.emplace_back("DisableAnimations");
    world().setTimeScale(1);
  }
  void DisableAI() { calls.emplace_back("DisableAI"); }
  void DisableInputScript() { calls.emplace_back("DisableInputScript"); }
  void DisableAnimationPlayer1() { calls.emplace_back("DisableAnimationPlayer1"); }
  void DisableAnimationPlayer2() { calls.emplace_back("DisableAnimationPlayer2"); }
  void StartFight() {
    calls.emplace_back("StartFight");
    // Game time, not a step count, so a test can subtract its own start time even when the fight
    // ran slowed down.
    startFightAt.push_back(world().time().time);
  }
  void CompleteCiritcalSoundFunc() { calls.emplace_back("CompleteCiritcalSoundFunc"); }
  // Win and StartShake keep their arguments in vectors of their own and add nothing to calls, so
  // count("Win") is 0 however often it was sent.
  void Win(int player1Lost) { wins.push_back(player1Lost); }
  void StartShake(float s) { shakes.push_back(s); }
  // Matches the whole name exactly and returns 0 for an operation that never arrived.
  int count(const std::string& op) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), op));
  }
};

// The pointers own nothing: the objects belong to the world, and fighter() fills them in anew for
// each scene that is built.
struct Fighter {
  eng::Object* object = nullptr;
  eng::Animator* anim = nullptr;
  fight::InputScript* in = nullptr;
  fight::HealthScript* health = nullptr;
  fight::RandomRage* rage = nullptr;
  eng::Object* leftFist = nullptr;
  eng::Object* rightFist = nullptr;
  eng::Object* head = nullptr;  // hit zones
  eng::Object* body = nullptr;
};

// Handles to one built scene. The logic object and the camera each carry their own probe, so wins
// are read from probe and shakes from cameraProbe.
struct Fight {
  eng::Object* logic = nullptr;
  eng::Object* camera = nullptr;
  fight::PlayerMovement* movement = nullptr;
  fight::MidPosition* mid = nullptr;
  Probe* probe = nullptr;
  Probe* cameraProbe = nullptr;
  Fighter p1, p2;
  fight::AI* ai = nullptr;
};

// Base has to stay the first layer, because the tests read reactions with currentState(0) and
// compare the state names. In the Attack layer, Move lasts as long as the Attack parameter is not
// zero: setting it to 3 leads from NoAttack to Move, and setting it back to 0 leads out again.
inline const char* kController = R"({
  "parameters": [
    {"name": "Attack", "type": "int"}, {"name": "AttackInt", "type": "int"},
    {"name": "BlockUp", "type": "bool"}, {"name": "BlockDown", "type": "bool"},
    {"name": "Break", "type": "bool"}, {"name": "BigStepBackward", "type": "bool"},
    {"name": "DodgeBool", "type": "bool"}, {"name": "DodgeHookBool", "type": "bool"},
    {"name": "DodgeRightHookBool", "type": "bool"}, {"name": "StayUpKO", "type": "bool"},
    {"name": "TroubleBool", "type": "bool"}, {"name": "NoStaminaBool", "type": "bool"},
    {"name": "ArmsUpBool", "type": "bool"}, {"name": "StepForward", "type": "bool"},
    {"name": "StepBackward", "type": "bool"}, {"name": "DamagedBack", "type": "bool"},
    {"name": "StepLeft", "type": "bool"}, {"name": "StepRight", "type": "bool"},
    {"name": "AnimSpeed", "type": "float"}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle"}, {"name": "HeadBack"}, {"name": "HeadUp"}, {"name": "HeadRight"},
      {"name": "HeadLeft"}, {"name": "BigHitHead"}, {"name": "BigHitHeadLeft"},
      {"name": "LeftBody"}, {"name": "RightBody"}, {"name": "GetLegKick"},
      {"name": "BigReactionStromatch"}, {"name": "BlockCenter"}, {"name": "BodyLegBlock"},
      {"name": "LowLegKickNew"}, {"name": "LeftHitKO"}, {"name": "RightHitKO"},
      {"name": "FrontHitKO"}, {"name": "StromatchKO"}, {"name": "HardRightKO"},
      {"name": "AnyKOFront"}, {"name": "GetUpFront"}, {"name": "GetUpBack"}]},
    {"name": "Stamina", "weight": 0.6, "states": [{"name": "Tired"}]},
    {"name": "Reaction", "weight": 0.6, "states": [{"name": "None"}]},
    {"name": "Attack", "states": [{"name": "NoAttack"}, {"name": "Move"}],
     "transitions": [
       {"from": "NoAttack", "to": "Move",
        "conditions": [{"parameter": "Attack", "mode": "NotEquals", "threshold": 0}]},
       {"from": "Move", "to": "NoAttack",
        "conditions": [{"parameter": "Attack", "mode": "Equals", "threshold": 0}]}]}
  ]
})";

class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    static int counter = 0;
    // The process id keeps test processes running side by side apart, and the counter separates
    // fixtures within one process. The counter has already moved on when the scene is named below,
    // so the first fixture gets a folder ending in _0 and the scene FightTest1.
    root_ = std::filesystem::temp_directory_path() /
            ("fight_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "animators");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a world can read it. Its base name is the one fighter() passes to setController.
    std::ofstream(root_ / "animators" / "FightTest.json") << kController;
    world = std::make_unique<eng::World>(
        eng::SavedKeys::inMemory(),
        std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{root_}));
    // Restarts the shared generator for each test, so rolls such as the knock-out threshold or the
    // block chances do not depend on which tests ran earlier.
    eng::Random::game().reseed(7);
    scene_ = "FightTest" + std::to_string(counter);
  }
  ~FightTest() override {
    // The world goes first, while the folder its resources were given as root still exists; left
    // to the member destructors, it would outlive the folder.
    world.reset();
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(root_, ec);
  }

  // Usable before build(), so a test can save a value such as the mode that the scene's scripts
  // should find when they start.
  eng::SavedKeys& store() { return world->store(); }

  // Builds the fight; `configure` sets scene values before anything wakes.
  void build(std::function<void(Fight&)> configure = {}) {
    // The builder captures this fixture, yet it is registered on the class and not on one world,
    // so it may be run only while the fixture lives. The scene name, different for each fixture,
    // keeps a later test from loading it. Tests that call build() in a loop register the same name
    // again with a new configure.
    eng::World::registerScene(scene_,
                              {nullptr, [this, configure = std::move(configure)](eng::World& w) {
                                 // The scene is complete before configure runs, so configure can
                                 // follow every pointer in f and override any default set by
                                 // make().
                                 make(w);
                                 if (configure) configure(f);
                               }});
    world->loadScene(scene_);
    ASSERT_EQ(world->lastError(), "");
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // Counts frames at 60 to the second whatever the time scale, rounded to the nearest: 4.1 gives
  // 246 steps.
  void seconds(float s) { steps(static_cast<int>(s * 60 + 0.5f)); }
  // Runs until s seconds of game time have passed (slower while time is scaled down).
  void gameSeconds(double s) {
    const double end = world->time().time + s;
    // The small margin keeps rounding in the summed time from costing an extra step, and the guard
    // ends the loop if time stands still. At a steady scale of 0.85, 3.2 seconds of game time take
    // about 226 steps instead of 192.
    for (int guard = 0; world->time().time < end - 1e-6 && guard < 100000; ++guard) world->step();
  }

  // Moves a limb into the opponent's zone, as a clip would.
  static void touch(eng::Object* limb, eng::Object* zone) { limb->setPosition(zone->position()); }
  // Returns the limb to the depth where fighter() parks it. A step has to run before the next
  // touch, or the physics never sees the limb leave the zone.
  static void withdraw(eng::Object* limb) { limb->setPosition({0, -50, 0}); }

  // Replaced as a whole by each build(), so references taken from it before a second build belong
  // to the former scene.
  Fight f;

 private:
  eng::Object& bar(eng::World& w, const std::string& name, float width, eng::Object* parent) {
    eng::Object& o = w.create(name, parent);
    o.add<eng::RectTransform>().sizeDelta = {width, 20};
    return o;
  }

  // The position is in world coordinates even though the object has a parent: fighter() passes the
  // fighter's x again for its zones, and touch() puts one fighter's limb on the other's zone.
  eng::Object& collider(eng::World& w, const std::string& name, eng::Object* parent, glm::vec3 at,
                        float radius, const std::string& tag = "") {
    eng::Object& o = w.create(name, parent);
    o.setTag(tag);
    o.setPosition(at);
    auto& c = o.add<eng::Collider>();
    c.shape = eng::Collider::Shape::Sphere;
    c.size = glm::vec3(radius);
    return o;
  }

  // Needs f.logic and f.camera to be set already, since their pointers are copied here. Links to
  // the opponent are left to make(), because the second fighter does not exist yet when the first
  // is built.
  void fighter(eng::World& w, Fighter& p, bool player1, float x) {
    eng::Object& o = w.create(player1 ? "Player1" : "Player2");
    o.setTag(player1 ? "Player" : "Enemy");
    o.setPosition({x, 0, 0});
    p.object = &o;
    p.anim = &o.add<eng::Animator>();
    p.anim->setController("FightTest");
    p.in = &o.add<fight::InputScript>();
    p.health = &o.add<fight::HealthScript>();
    p.rage = &o.add<fight::RandomRage>();
    p.rage->setEnabled(false);
    p.rage->AIBool = !player1;
    auto& in = *p.in;
    in.Player1Bool = player1;
    in.AIBool = !player1;
    in.PlayerAnim = p.anim;
    in.PlayerMovementGO = f.logic;
    in.MainCameraGO = f.camera;
    // Even values keep the expected results simple: a plain jab takes 10, leaving 990 of 1000. A
    // test that needs another blow overrides one entry, as with 8 at a rage factor of 1.5, which
    // takes 12.
    in.AttackDamageList.assign(12, 10.0f);
    in.AttackDamageLegKicksList.assign(10, 20.0f);
    in.SpecialKicks = {1, 2, 3, 4, 5, 6, 7, 8};
    // Has to equal the number of entries in the list above.
    in.SpecialKicksLength = 8;
    // Zones a few units apart on each fighter; limbs parked far below until a blow.
    p.head = &collider(w, "Head", &o, {x, 10, 0}, 0.3f, "Head");
    p.body = &collider(w, "Body", &o, {x, 5, 0}, 0.3f, "Body");
    p.leftFist = &collider(w, "LeftFist", &o, {0, -50, 0}, 0.1f);
    p.rightFist = &collider(w, "RightFist", &o, {0, -50, 0}, 0.1f);
    in.LeftHandCollider = p.leftFist->get<eng::Collider>();
    in.RightHandCollider = p.rightFist->get<eng::Collider>();
    // The legs share the fists' colliders, so a test lands a kick by moving a fist, and the low
    // kick armed on side 1 strikes through leftFist.
    in.LeftLegCollider = in.LeftHandCollider;
    in.RightLegCollider = in.RightHandCollider;
    for (eng::Object* fist : {p.leftFist, p.rightFist}) {
      auto& d = fist->add<fight::HitDetector>();
      d.Player = &o;
      // The detector is told its owner's zones because they carry the same tags as the opponent's;
      // a fist touching its own head must stay armed.
      d.OwnHead = p.head->get<eng::Collider>();
      d.OwnBody = p.body->get<eng::Collider>();
    }
    auto& h = *p.health;
    h.Player1Bool = player1;
    h.StartLife = 1000;
    h.lifePercentage = 100;
    h.StartEnergy = 100;
    h.IntervalRegen = 1000;  // no regeneration unless a test asks for it
    // One object plays all three roles, so whatever is sent to any of them reaches the same probe.
    h.GameLogicGO = f.logic;
    h.Sounds = f.logic;
    h.RingMidPos = f.logic;
    // The width given here is the full bar: at 750 of 1000 life it shrinks from 300 to 225. Both
    // fighters' bars have the same names, so reach them through the health script, not by name.
    h.LifeBar = bar(w, "LifeBar", 300, nullptr).get<eng::RectTransform>();
    h.EnergyBar = bar(w, "EnergyBar", 200, nullptr).get<eng::RectTransform>();
    h.EnergyPoolBar = bar(w, "EnergyPoolBar", 200, nullptr).get<eng::RectTransform>();
    eng::Object& group = w.create("KOBarAll");
    h.KOBarAll = &group;
    h.KoBar = bar(w, "KoBar", 180, &group).get<eng::RectTransform>();
    // Hiding the group hides the bar inside it, so the fight starts with no knock-out bar shown.
    group.setActive(false);
  }

  void make(eng::World& w) {
    f = {};
    f.logic = &w.create("FightLogic");
    f.movement = &f.logic->add<fight::PlayerMovement>();
    f.mid = &f.logic->add<fight::MidPosition>();
    f.movement->MidPositionGO = f.logic;
    f.logic->add<fight::StartScript>();
    f.logic->add<fight::RoundTimer>();
    f.logic->add<fight::TouchScript>();
    f.logic->add<fight::ComboBarsScript>();
    f.probe = &f.logic->add<Probe>();
    f.camera = &w.create("MainCamera");
    f.camera->add<fight::CameraScript>();
    f.cameraProbe = &f.camera->add<Probe>();
    // The two places lie 1.2 apart, the same as distanceToPlayers below; change them together.
    fighter(w, f.p1, true, -0.6f);
    fighter(w, f.p2, false, 0.6f);
    f.p1.in->OtherPlayer = f.p2.object;
    f.p2.in->OtherPlayer = f.p1.object;
    f.p1.rage->Enemy = f.p2.object;
    f.p2.rage->Enemy = f.p1.object;
    // Each health script gets both fighters, since a knock-out also changes the opponent's side.
    for (Fighter* p : {&f.p1, &f.p2}) {
      p->health->Player1GO = f.p1.object;
      p->health->Player2GO = f.p2.object;
    }
    f.movement->Player1 = f.p1.object;
    f.movement->Player2 = f.p2.object;
    f.movement->Player1Anim = f.p1.anim;
    f.movement->Player2Anim = f.p2.anim;
    f.movement->distanceToPlayers = 1.2f;
    f.ai = &f.p2.object->add<fight::AI>();
    f.ai->setEnabled(false);  // tests drive the computer's moves unless they switch it on
    f.ai->InputScriptPlayer2 = f.p2.in;
    f.ai->Player1 = f.p1.object;
    f.ai->PlayerMovementGO = f.logic;
  }

  std::filesystem::path root_;
  std::string scene_;

 public:
  std::unique_ptr<eng::World> world;
};

}  // namespace fighttest
