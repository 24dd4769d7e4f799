// Trigger contacts: entries and exits, once each and balanced across hiding, destruction,
// switching off and teleports; colliders that follow a moving parent; the shapes' overlaps.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

// Writes "enter other" / "exit other" for every contact its object hears of.
struct Ear : Behaviour {
  BEHAVIOUR_NAME(Ear)
  std::vector<std::string> heard;
  std::vector<std::string>* copy = nullptr;  // outlives the object
  std::function<void(Collider&)> onEnter;
  void note(std::string line) {
    if (copy) copy->push_back(line);
    heard.push_back(std::move(line));
  }
  void OnTriggerEnter(Collider& other) override {
    note("enter " + other.object().name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { note("exit " + other.object().name()); }
};

using Heard = std::vector<std::string>;

struct Triggers : ::testing::Test {
  std::unique_ptr<World> world =
      std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());

  Object& zone(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(2)) {
    Object& o = world->create(name);
    o.setPosition(at);
    auto& c = o.add<Collider>();
    c.shape = Collider::Shape::Box;
    c.size = size;
    o.add<Ear>();
    return o;
  }
  Object& fist(const std::string& name, glm::vec3 at, Object* parent = nullptr) {
    Object& o = world->create(name, parent);
    o.setPosition(at);
    auto& c = o.add<Collider>();
    c.shape = Collider::Shape::Sphere;
    c.size = glm::vec3(0.1f);
    o.add<Ear>();
    return o;
  }
  static Heard& heard(Object& o) { return o.get<Ear>()->heard; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
};

TEST_F(Triggers, EnterOnceWhileInsideAndExitOnceAfterLeavingOnBothSides) {
  Object& ring = zone("Ring", {0, 0, 0});
  Object& arm = world->create("Arm");
  arm.setPosition({5, 0, 0});
  // The fist hangs under a moving parent, as hit zones hang under bones.
  Object& hand = fist("Hand", {5.5f, 0, 0}, &arm);
  steps(2);
  EXPECT_TRUE(heard(ring).empty());

  arm.setPosition({-0.5f, 0, 0});
  steps(5);
  EXPECT_EQ(heard(ring), Heard{"enter Hand"});
  EXPECT_EQ(heard(hand), Heard{"enter Ring"});

  arm.setPosition({-5, 0, 0});
  steps(5);
  EXPECT_EQ(heard(ring), (Heard{"enter Hand", "exit Hand"}));
  EXPECT_EQ(heard(hand), (Heard{"enter Ring", "exit Ring"}));
}

TEST_F(Triggers, HidingDestroyingOrSwitchingOffSendsTheExitsAtOnce) {
  Object& ring = zone("Ring", {0, 0, 0});
  Object& a = fist("A", {0, 0, 0});
  Object& b = fist("B", {0.5f, 0, 0});
  Object& c = fist("C", {-0.5f, 0, 0});
  steps(1);
  ASSERT_EQ(heard(ring).size(), 3u);

  a.setActive(false);  // between frames: no step needed
  EXPECT_EQ(heard(a), (Heard{"enter Ring", "exit Ring"}));
  EXPECT_EQ(heard(ring).back(), "exit A");

  b.get<Collider>()->setEnabled(false);
  EXPECT_EQ(heard(b), (Heard{"enter Ring", "exit Ring"}));

  world->destroy(&c);
  EXPECT_EQ(heard(ring), (Heard{"enter A", "enter B", "enter C", "exit A", "exit B", "exit C"}));

  // Shown and switched on again, they come back in.
  a.setActive(true);
  b.get<Collider>()->enabled = true;
  steps(1);
  EXPECT_EQ(heard(a).back(), "enter Ring");
  EXPECT_EQ(heard(b).back(), "enter Ring");

  // Hiding the zone itself ends every contact it has.
  ring.setActive(false);
  EXPECT_EQ(heard(a).back(), "exit Ring");
  EXPECT_EQ(heard(b).back(), "exit Ring");
  steps(2);
  EXPECT_EQ(heard(ring).size(), 10u);
}

TEST_F(Triggers, ADestructionInsideACallbackStaysBalanced) {
  Object& ring = zone("Ring", {0, 0, 0});
  Object& a = fist("A", {5, 0, 0});
  Heard fistHeard;
  a.get<Ear>()->copy = &fistHeard;
  ring.get<Ear>()->onEnter = [&](Collider& other) { world->destroy(&other.object()); };
  steps(1);
  a.setPosition({0, 0, 0});
  steps(1);
  // The zone hears of the contact first and ends it; the fist, gone before its turn, hears
  // neither the entry nor an exit.
  EXPECT_EQ(heard(ring), (Heard{"enter A", "exit A"}));
  EXPECT_TRUE(fistHeard.empty());
  steps(2);
  EXPECT_EQ(world->findIncludingHidden("A"), nullptr);
  EXPECT_EQ(heard(ring).size(), 2u);
}

TEST_F(Triggers, ATeleportThroughAZoneBetweenStepsTouchesNothing) {
  Object& ring = zone("Ring", {0, 0, 0});
  Object& a = fist("A", {-5, 0, 0});
  steps(1);
  a.setPosition({0, 0, 0});
  a.setPosition({5, 0, 0});
  steps(3);
  EXPECT_TRUE(heard(ring).empty());
  EXPECT_TRUE(heard(a).empty());

  // In for one step, then out through the far side: one entry and one exit.
  a.setPosition({0, 0, 0});
  steps(1);
  a.setPosition({-5, 0, 0});
  steps(1);
  EXPECT_EQ(heard(a), (Heard{"enter Ring", "exit Ring"}));
}

TEST_F(Triggers, ContactsAreJudgedWhileTimeStandsStill) {
  Object& ring = zone("Ring", {0, 0, 0});
  Object& a = fist("A", {5, 0, 0});
  world->setTimeScale(0);
  steps(1);
  a.setPosition({0, 0, 0});  // the game may still place things while time stands still
  steps(1);
  EXPECT_EQ(heard(ring), Heard{"enter A"});
}

TEST_F(Triggers, ASceneChangeEndsEveryContact) {
  World::registerScene("PhysicsEmpty", {nullptr, [](World&) {}});
  Object& keeper = zone("Keeper", {0, 0, 0});
  world->keepAcrossLoads(&keeper);
  fist("A", {0, 0, 0});
  steps(1);
  world->loadScene("PhysicsEmpty");
  EXPECT_EQ(heard(keeper), (Heard{"enter A", "exit A"}));
}

TEST_F(Triggers, ContactsFollowShapesSizesAndScale) {
  using S = Collider::Shape;
  struct Case {
    const char* what;
    S shapeA;
    glm::vec3 sizeA;
    S shapeB;
    glm::vec3 sizeB;
    float gap;  // distance between the two centres along x
    float scaleB;
    bool touch;
  };
  const Case cases[] = {
      {"small sphere deep inside a box", S::Box, glm::vec3(4), S::Sphere, glm::vec3(0.1f), 0, 1,
       true},
      {"capsule deep inside a box", S::Box, glm::vec3(4), S::Capsule, {0.2f, 1, 0}, 0.5f, 1, true},
      {"box deep inside a sphere", S::Sphere, glm::vec3(2), S::Box, glm::vec3(0.2f), 0, 1, true},
      {"spheres just overlapping", S::Sphere, glm::vec3(0.5f), S::Sphere, glm::vec3(0.5f), 0.95f, 1,
       true},
      {"spheres just apart", S::Sphere, glm::vec3(0.5f), S::Sphere, glm::vec3(0.5f), 1.01f, 1,
       false},
      {"boxes just apart", S::Box, glm::vec3(1), S::Box, glm::vec3(1), 1.01f, 1, false},
      {"box just beside a capsule",
       S::Box,
       glm::vec3(1),
       S::Capsule,
       {0.5f, 2, 0},
       1.01f,
       1,
       false},
      {"tiny box grazes a sphere", S::Box, glm::vec3(0.02f), S::Sphere, glm::vec3(0.05f), 0.055f, 1,
       true},
      {"tiny box beside a sphere", S::Box, glm::vec3(0.02f), S::Sphere, glm::vec3(0.05f), 0.065f, 1,
       false},
      {"tiny box beside a capsule",
       S::Box,
       glm::vec3(0.02f),
       S::Capsule,
       {0.05f, 0.5f, 0},
       0.065f,
       1,
       false},
      {"tiny box grazes a capsule",
       S::Box,
       glm::vec3(0.02f),
       S::Capsule,
       {0.05f, 0.5f, 0},
       0.055f,
       1,
       true},
      {"tiny boxes overlapping", S::Box, glm::vec3(0.02f), S::Box, glm::vec3(0.02f), 0.01f, 1,
       true},
      {"capsule end reaches a sphere",
       S::Capsule,
       {0.1f, 2, 0},
       S::Sphere,
       glm::vec3(0.1f),
       0,
       1,
       true},
      {"a fist scaled down misses", S::Sphere, glm::vec3(0.1f), S::Sphere, glm::vec3(0.1f), 0.15f,
       0.2f, false},
      {"the same fist at full size lands", S::Sphere, glm::vec3(0.1f), S::Sphere, glm::vec3(0.1f),
       0.15f, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    world = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
    Object& a = world->create("A");
    auto& ca = a.add<Collider>();
    ca.shape = k.shapeA;
    ca.size = k.sizeA;
    Object& b = world->create("B");
    auto& cb = b.add<Collider>();
    cb.shape = k.shapeB;
    cb.size = k.sizeB;
    cb.setScale(k.scaleB);
    cb.isTrigger = false;  // one trigger is enough for a contact
    // The capsule case puts B above A's centre: along its own axis, only its cap can reach.
    b.setPosition(k.shapeA == S::Capsule ? glm::vec3(0, 1.05f, 0) : glm::vec3(k.gap, 0, 0));
    a.add<Ear>();
    world->step();
    EXPECT_EQ(a.get<Ear>()->heard.size(), k.touch ? 1u : 0u);
  }
}

}  // namespace
