// Rigid bodies and ray casts: falling and resting, forces and impulses, switching between
// kinematic and simulated, standing still at time scale 0, and the nearest hit of a ray.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

// The test framework builds this anew for each test, so no body is left over from another test;
// within one test, objects pile up in the same world.
struct Bodies : ::testing::Test {
  World world{SavedKeys::inMemory(), Resources::standard()};

  // The meaning of size depends on the shape: a sphere's is its radius, a box's its full edge
  // lengths. So the floor, 1 high and centred at y = -0.5, has its top at 0.
  Object& solid(const std::string& name, Collider::Shape shape, glm::vec3 size, glm::vec3 at) {
    Object& o = world.create(name);
    o.setPosition(at);
    auto& c = o.add<Collider>();
    c.shape = shape;
    c.size = size;
    c.isTrigger = false;
    return o;
  }
  RigidBody& simulate(Object& o, float mass = 1) {
    auto& rb = o.add<RigidBody>();
    rb.mass = mass;
    rb.setKinematic(false);
    return rb;
  }
  void seconds(float s) {
    // Counts on 60 steps to a second and drops any fraction: 0.25 s is 15 steps.
    for (int i = 0; i < int(s * 60); ++i) world.step();
  }
};

TEST_F(Bodies, FallUnderGravityOntoAStaticBoxAndComeToRest) {
  solid("Floor", Collider::Shape::Box, {10, 1, 10}, {0, -0.5f, 0});
  struct Case {
    Collider::Shape shape;
    glm::vec3 size;
    float restHeight;  // of the centre, on the floor's top at y = 0
  };
  const Case cases[] = {{Collider::Shape::Sphere, glm::vec3(0.5f), 0.5f},
                        {Collider::Shape::Box, glm::vec3(0.6f), 0.3f}};
  float x = -3;
  for (const Case& k : cases) {
    // The two land at x = 0 and x = 3, because the first still lies on the floor when the second
    // falls.
    Object& o = solid("Falling", k.shape, k.size, {x += 3, 3, 0});
    RigidBody& rb = simulate(o);
    seconds(0.25f);
    // Free fall for 0.25 s gives about 2.45 m/s and 0.31 m; the looser bounds leave room for
    // stepping error.
    EXPECT_LT(o.position().y, 3 - 0.2f);
    EXPECT_LT(rb.velocity().y, -1.5f);
    seconds(3);
    EXPECT_NEAR(o.position().y, k.restHeight, 0.03f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    EXPECT_NEAR(o.position().x, x, 0.01f);
  }
}

TEST_F(Bodies, ImpulsesAndForcesMoveASimulatedBodyButNotAKinematicOne) {
  Object& o = solid("Ball", Collider::Shape::Sphere, glm::vec3(0.2f), {0, 0, 0});
  RigidBody& rb = simulate(o, 2);
  rb.useGravity = false;
  rb.drag = 0;
  rb.addForce({4, 0, 0});  // 4 N s on 2 kg: 2 m/s at once
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
  seconds(1);
  EXPECT_NEAR(o.position().x, 2, 0.02f);

  rb.setVelocity({0, 0, 0});
  for (int i = 0; i < 60; ++i) {
    // With false the push is spread over the coming step and then spent, so it has to be given
    // again before each one.
    rb.addForce({0, 0, 2}, false);  // 2 N on 2 kg for 1 s: 1 m/s
    world.step();
  }
  EXPECT_NEAR(rb.velocity().z, 1, 0.02f);

  // Drag slows it by e^-drag each second.
  rb.setVelocity({1, 0, 0});
  rb.drag = 1;
  seconds(1);
  EXPECT_NEAR(rb.velocity().x, std::exp(-1.0f), 0.02f);

  // The body still has about 0.37 m/s along x here, so the check below covers that leftover speed
  // as well as the new impulse.
  rb.setKinematic(true);
  glm::vec3 at = o.position();
  rb.addForce({100, 0, 0});
  seconds(0.5f);
  EXPECT_NEAR(glm::distance(o.position(), at), 0, 1e-4f);
}

TEST_F(Bodies, KinematicFollowsItsObjectAndSimulatedDrivesIt) {
  solid("Floor", Collider::Shape::Box, {10, 1, 10}, {0, -0.5f, 0});
  Object& o = solid("Part", Collider::Shape::Sphere, glm::vec3(0.25f), {0, 2, 0});
  RigidBody& rb = o.add<RigidBody>();  // kinematic by default: hangs where it is put
  seconds(0.5f);
  EXPECT_FLOAT_EQ(o.position().y, 2);
  o.setPosition({1, 2, 0});
  world.step();
  // Only the moved sphere can answer: at its old place, x = 0, the ray would pass it by and hit
  // the floor.
  auto hit = rayCast(world, {1, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &o);

  rb.setKinematic(false);
  // The 1.75 m drop takes about 0.6 s, which leaves the rest for settling.
  seconds(1.5f);
  EXPECT_NEAR(o.position().y, 0.25f, 0.03f);

  // The game moving a simulated body's object teleports the body.
  o.setPosition({-2, 1, 0});
  world.step();
  EXPECT_NEAR(o.position().x, -2, 1e-3f);
  EXPECT_GT(o.position().y, 0.9f);

  rb.setKinematic(true);
  o.setPosition({-2, 3, 0});
  seconds(0.5f);
  EXPECT_FLOAT_EQ(o.position().y, 3);
}

TEST_F(Bodies, StandStillAtTimeScaleZeroAndGoOnAfter) {
  Object& o = solid("Ball", Collider::Shape::Sphere, glm::vec3(0.2f), {0, 5, 0});
  RigidBody& rb = simulate(o);
  seconds(0.5f);
  glm::vec3 at = o.position();
  glm::vec3 v = rb.velocity();
  world.setTimeScale(0);
  rb.addForce({0, 50, 0}, false);  // a force given while time stands still is dropped
  seconds(1);
  EXPECT_EQ(o.position(), at);
  EXPECT_EQ(rb.velocity(), v);
  world.setTimeScale(1);
  world.step();
  // A kept 50 N would have added about 0.83 m/s upwards in this one step, far outside the
  // tolerance.
  EXPECT_NEAR(rb.velocity().y, v.y - 9.81f / 60, 0.01f);
}

TEST_F(Bodies, ARayHitsTheNearestShownSolidCollider) {
  // Created farthest first, so that returning the first collider made would fail.
  solid("Far", Collider::Shape::Box, glm::vec3(1), {9, 0, 0});
  solid("Mid", Collider::Shape::Box, glm::vec3(1), {6, 0, 0});
  Object& near = solid("Near", Collider::Shape::Sphere, glm::vec3(0.5f), {3, 0, 0});
  Object& zone = solid("Zone", Collider::Shape::Box, glm::vec3(1), {1.5f, 0, 0});
  zone.get<Collider>()->isTrigger = true;

  // The direction has length 2, yet the distance comes back in metres: centre 3 less radius 0.5.
  auto hit = rayCast(world, {0, 0, 0}, {2, 0, 0}, 20);  // before any step: current poses
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Near");
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);

  // The last argument lets triggers count; the zone's near face is at x = 1.
  hit = rayCast(world, {0, 0, 0}, {1, 0, 0}, 20, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Zone");

  near.setActive(false);
  hit = rayCast(world, {0, 0, 0}, {1, 0, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Mid");

  // Mid's near face is at x = 5.5, just out of reach.
  EXPECT_FALSE(rayCast(world, {0, 0, 0}, {1, 0, 0}, 5));
  EXPECT_FALSE(rayCast(world, {0, 0, 0}, {0, 1, 0}, 20));
  // A ray without a direction hits nothing.
  EXPECT_FALSE(rayCast(world, {0, 0, 0}, {0, 0, 0}, 20));
}

}  // namespace
