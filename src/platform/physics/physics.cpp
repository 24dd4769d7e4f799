#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {

namespace {

constexpr float kGravity = 9.81f;         // m/s^2, down the y axis
constexpr float kAngularDamping = 0.05f;  // fraction of spin lost per second
constexpr float kMinExtent = 1e-4f;       // m; a collider scaled to nothing stays a speck
constexpr float kMinMass = 1e-3f;         // kg; Bullet reads mass 0 as immovable

btVector3 bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat gl(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct WorldPose {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;  // lengths of the world matrix's axes
};

WorldPose worldPose(const Object& o) {
  glm::mat4 m = o.worldMatrix();
  return {
      glm::vec3(m[3]),
      o.rotation(),
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))}};
}

// Box: half extents; sphere: radius in x; capsule: radius in x, end-to-end height in y.
glm::vec3 extents(const Collider& c, glm::vec3 worldScale) {
  glm::vec3 s = worldScale * c.scale;
  glm::vec3 e;
  switch (c.shape) {
    case Collider::Shape::Box:
      e = c.size * 0.5f * s;
      break;
    case Collider::Shape::Sphere:
      e = {c.size.x * std::max({s.x, s.y, s.z}), 0, 0};
      break;
    case Collider::Shape::Capsule:
      e = {c.size.x * std::max(s.x, s.z), c.size.y * s.y, 0};
      break;
  }
  return glm::max(glm::abs(e), glm::vec3(kMinExtent));
}

std::unique_ptr<btCollisionShape> makeShape(Collider::Shape shape, glm::vec3 e) {
  switch (shape) {
    case Collider::Shape::Box: {
      auto box = std::make_unique<btBoxShape>(bt(e));
      // Bullet keeps the margin inside the half extents; the default 4 cm would turn a small
      // fist zone inside out.
      box->setMargin(std::min(0.04f, 0.25f * std::min({e.x, e.y, e.z})));
      return box;
    }
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(e.x);
    case Collider::Shape::Capsule:
      return std::make_unique<btCapsuleShape>(e.x, std::max(0.0f, e.y - 2 * e.x));
  }
  return nullptr;
}

bool same(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f)));
}
bool same(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

Collider* colliderOf(const btCollisionObject* o) {
  return static_cast<Collider*>(o->getUserPointer());
}

}  // namespace

// The Bullet side of a collider. Every collider is a Bullet rigid body: immovable-but-moved
// (kinematic) unless a simulated RigidBody sits on its object.
struct Collider::Body {
  PhysicsSystem* system = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> rigid;
  bool inWorld = false;
  // What the Bullet body was built for; a change rebuilds it.
  Shape builtShape = Shape::Sphere;
  glm::vec3 builtExtents{-1};
  bool builtSimulated = false, builtTrigger = false;
  float builtMass = 0;
  glm::vec3 offset{0};  // center in the object's space, scaled
  // Simulated: the object's pose as last written, to tell the game moving it from our writes.
  glm::vec3 wrotePosition{0};
  glm::quat wroteRotation{1, 0, 0, 0};
};

struct RigidBody::Body {};  // a rigid body's Bullet state lives with its object's collider

struct PhysicsSystem::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

namespace {
bool isLive(const Collider& c) { return c.enabled && c.object().activeInHierarchy(); }
void placeBody(Collider::Body& b, const WorldPose& p) {
  btTransform t(bt(p.rotation), bt(p.position + p.rotation * b.offset));
  b.rigid->setWorldTransform(t);
}
}  // namespace

// ------------------------------------------------------------------ the system

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(btVector3(0, -kGravity, 0));
}

PhysicsSystem::~PhysicsSystem() {
  for (auto& [serial, c] : colliders_) {
    if (c->body->inWorld) impl_->world.removeRigidBody(c->body->rigid.get());
    c->body->inWorld = false;
    c->body->system = nullptr;
  }
}

void PhysicsSystem::add(Collider& c) {
  c.body->system = this;
  c.body->serial = nextSerial_++;
  colliders_[c.body->serial] = &c;
}

void PhysicsSystem::remove(Collider& c) {
  takeOut(c);
  colliders_.erase(c.body->serial);
  c.body->system = nullptr;
}

void PhysicsSystem::takeOut(Collider& c) {
  Collider::Body& b = *c.body;
  if (b.inWorld) impl_->world.removeRigidBody(b.rigid.get());
  b.inWorld = false;
  std::vector<Key> mine;
  for (auto& [k, contact] : contacts_)
    if (k.first == b.serial || k.second == b.serial) mine.push_back(k);
  for (auto& k : mine) endContact(k);
}

void PhysicsSystem::refresh(Collider& c) {
  Collider::Body& b = *c.body;
  if (!isLive(c)) {
    if (b.inWorld) takeOut(c);
    return;
  }
  // A rigid body drives the first collider of its object; any others follow the object.
  auto* rb = c.object().get<RigidBody>();
  bool simulated = rb && !rb->isKinematic && c.object().get<Collider>() == &c;
  float mass = simulated ? std::max(rb->mass, kMinMass) : 0.0f;
  WorldPose pose = worldPose(c.object());
  glm::vec3 e = extents(c, pose.scale);
  b.offset = c.center * pose.scale;

  bool rebuild = !b.rigid || b.builtShape != c.shape || !same(b.builtExtents, e) ||
                 b.builtSimulated != simulated || b.builtTrigger != c.isTrigger ||
                 b.builtMass != mass;
  if (rebuild) {
    // Out of the world while its kind changes; the live contacts stay and are judged again
    // at the next step, so a rescaled zone that still overlaps sends nothing.
    if (b.inWorld) impl_->world.removeRigidBody(b.rigid.get());
    b.inWorld = false;
    bool fresh = !b.rigid;
    auto shape = makeShape(c.shape, e);
    btVector3 inertia(0, 0, 0);
    if (simulated) shape->calculateLocalInertia(mass, inertia);
    if (!b.rigid) {
      b.rigid = std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape.get(), inertia));
      b.rigid->setUserPointer(&c);
    } else {
      b.rigid->setCollisionShape(shape.get());
    }
    b.shape = std::move(shape);
    b.rigid->setMassProps(mass, inertia);
    b.rigid->updateInertiaTensor();
    int flags = b.rigid->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!simulated) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.rigid->setCollisionFlags(flags);
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (fresh || simulated != b.builtSimulated) {
      // A body that starts or stops being simulated starts at rest where its object is.
      b.rigid->setLinearVelocity(btVector3(0, 0, 0));
      b.rigid->setAngularVelocity(btVector3(0, 0, 0));
      placeBody(b, pose);
      b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
      b.wrotePosition = pose.position;
      b.wroteRotation = pose.rotation;
    }
    // Kinematic bodies never sleep, so that two of them still meet in the broadphase.
    b.rigid->forceActivationState(simulated ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    b.builtShape = c.shape;
    b.builtExtents = e;
    b.builtSimulated = simulated;
    b.builtTrigger = c.isTrigger;
    b.builtMass = mass;
  }
  if (!b.inWorld) {
    // A simulated body comes back where it left; the check below moves it if the game did.
    if (!simulated) placeBody(b, pose);
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
    impl_->world.addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
    b.inWorld = true;
  }
  if (simulated) {
    b.rigid->setGravity(btVector3(0, rb->useGravity ? -kGravity : 0, 0));
    b.rigid->setDamping(1 - std::exp(-std::max(0.0f, rb->drag)), kAngularDamping);
    if (!same(pose.position, b.wrotePosition) || !same(pose.rotation, b.wroteRotation)) {
      // The game moved the object: the body jumps there and keeps its speed.
      placeBody(b, pose);
      b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
      b.rigid->activate(true);
      b.wrotePosition = pose.position;
      b.wroteRotation = pose.rotation;
    }
  } else {
    // Kinematic: Bullet reads the body's speed off the move since the last step.
    placeBody(b, pose);
  }
}

void PhysicsSystem::physics(World& world) {
  // Refreshing may send exits, whose callbacks may make or destroy colliders.
  std::vector<uint64_t> serials;
  for (auto& [serial, c] : colliders_) serials.push_back(serial);
  for (uint64_t s : serials)
    if (auto it = colliders_.find(s); it != colliders_.end()) refresh(*it->second);

  float dt = world.deltaTime();
  if (dt > 0) {
    impl_->world.stepSimulation(dt, 0);
    writeBack();
  } else {
    // Time stands still: forces given this frame do not pile up for the next step, and
    // kinematic moves made meanwhile do not turn into a burst of speed.
    impl_->world.clearForces();
    for (auto& [serial, c] : colliders_)
      if (c->body->inWorld && !c->body->builtSimulated)
        c->body->rigid->setInterpolationWorldTransform(c->body->rigid->getWorldTransform());
  }
  updateContacts();
}

void PhysicsSystem::writeBack() {
  for (auto& [serial, c] : colliders_) {
    Collider::Body& b = *c->body;
    if (!b.inWorld || !b.builtSimulated) continue;
    const btTransform& t = b.rigid->getWorldTransform();
    glm::quat r = gl(t.getRotation());
    Object& o = c->object();
    o.setRotation(r);
    o.setPosition(gl(t.getOrigin()) - r * b.offset);
    b.wrotePosition = o.position();
    b.wroteRotation = o.rotation();
  }
}

void PhysicsSystem::updateContacts() {
  // Bullet's contacts of the step describe the poses before it moved the bodies; look again.
  impl_->world.performDiscreteCollisionDetection();
  std::set<Key> touching;
  btDispatcher& d = impl_->dispatcher;
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    Collider* a = colliderOf(m->getBody0());
    Collider* b = colliderOf(m->getBody1());
    if (!a || !b || (!a->isTrigger && !b->isTrigger) || &a->object() == &b->object()) continue;
    bool overlap = false;
    for (int j = 0; j < m->getNumContacts() && !overlap; ++j)
      overlap = m->getContactPoint(j).getDistance() <= 0;
    if (!overlap) continue;
    uint64_t sa = a->body->serial, sb = b->body->serial;
    touching.insert({std::min(sa, sb), std::max(sa, sb)});
  }

  std::vector<Key> ended;
  for (auto& [k, c] : contacts_)
    if (!touching.count(k)) ended.push_back(k);
  for (auto& k : ended) endContact(k);

  for (auto& k : touching) {
    if (contacts_.count(k)) continue;
    // An earlier callback of this step may have hidden or destroyed either side.
    auto ia = colliders_.find(k.first), ib = colliders_.find(k.second);
    if (ia == colliders_.end() || ib == colliders_.end()) continue;
    if (!ia->second->body->inWorld || !ib->second->body->inWorld) continue;
    contacts_[k].toldA = true;
    tell(k.first, k.second, true);
    auto it = contacts_.find(k);
    if (it == contacts_.end()) continue;  // ended inside the first side's callback
    it->second.toldB = true;
    tell(k.second, k.first, true);
  }
}

void PhysicsSystem::endContact(Key key) {
  auto it = contacts_.find(key);
  if (it == contacts_.end()) return;
  Contact c = it->second;
  contacts_.erase(it);
  if (c.toldA) tell(key.first, key.second, false);
  if (c.toldB) tell(key.second, key.first, false);
}

// Sides are named by serial and looked up for each call: a callback may destroy either, and a
// collider leaves the table before its object's memory goes.
void PhysicsSystem::tell(uint64_t self, uint64_t other, bool enter) {
  auto find = [&](uint64_t s) {
    auto it = colliders_.find(s);
    return it == colliders_.end() ? nullptr : it->second;
  };
  Collider* me = find(self);
  if (!me || !find(other)) return;
  for (auto* beh : me->object().getAll<Behaviour>()) {
    Collider* them = find(other);
    if (!find(self) || !them) return;
    try {
      if (enter)
        beh->OnTriggerEnter(*them);
      else
        beh->OnTriggerExit(*them);
    } catch (const std::exception& e) {
      log::error("{}.{}: {}", beh->typeName(), enter ? "OnTriggerEnter" : "OnTriggerExit",
                 e.what());
    }
  }
}

void PhysicsSystem::sceneUnloading(World&) {
  while (!contacts_.empty()) endContact(contacts_.begin()->first);
}

namespace {
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  bool triggers;
  NearestRay(const btVector3& from, const btVector3& to, bool t)
      : ClosestRayResultCallback(from, to), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Collider* c = colliderOf(o);
    // A collider switched off by its field stays in Bullet until the next step.
    if (!c || !isLive(*c)) return false;
    return triggers || !c->isTrigger;
  }
};
}  // namespace

std::optional<RayHit> PhysicsSystem::rayCast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance, bool includeTriggers) {
  float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
  // Objects may have moved since the step; take their current poses.
  for (auto& [serial, c] : colliders_) {
    Collider::Body& b = *c->body;
    if (!b.inWorld && isLive(*c))
      refresh(*c);
    else if (b.inWorld && !b.builtSimulated && isLive(*c))
      placeBody(b, worldPose(c->object()));
  }
  impl_->world.updateAabbs();
  glm::vec3 dir = direction / len;
  btVector3 from = bt(origin), to = bt(origin + dir * maxDistance);
  NearestRay ray(from, to, includeTriggers);
  impl_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  Collider* c = colliderOf(ray.m_collisionObject);
  return RayHit{&c->object(), gl(ray.m_hitPointWorld), glm::normalize(gl(ray.m_hitNormalWorld)),
                ray.m_closestHitFraction * maxDistance, c};
}

std::optional<RayHit> rayCast(World& world, glm::vec3 origin, glm::vec3 direction,
                              float maxDistance, bool includeTriggers) {
  auto* s = world.findSystem<PhysicsSystem>();
  if (!s) return std::nullopt;
  return s->rayCast(origin, direction, maxDistance, includeTriggers);
}

// ------------------------------------------------------------------ components

Collider::Collider() = default;
Collider::~Collider() {
  if (body && body->system) body->system->remove(*this);
}

void Collider::onAttach() {
  body = std::make_unique<Body>();
  world().system<PhysicsSystem>().add(*this);
}

void Collider::onDetach() {
  if (body && body->system) body->system->remove(*this);
}

void Collider::onShownChanged(bool shown) {
  if (!shown && body && body->system) body->system->takeOut(*this);
}

void Collider::setEnabled(bool on) {
  enabled = on;
  if (!on && body && body->system) body->system->takeOut(*this);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::onAttach() { world().system<PhysicsSystem>(); }
void RigidBody::onDetach() {}

namespace {
// The Bullet body of a rigid body's collider, brought up to date, or nullptr.
btRigidBody* bulletBody(const RigidBody& rb) {
  auto* c = rb.object().get<Collider>();
  if (!c || !c->body || !c->body->system) return nullptr;
  c->body->system->refresh(*c);
  return c->body->inWorld ? c->body->rigid.get() : nullptr;
}
}  // namespace

void RigidBody::setKinematic(bool k) {
  isKinematic = k;
  bulletBody(*this);
}

void RigidBody::addForce(glm::vec3 force, bool impulse) {
  if (isKinematic) return;
  btRigidBody* b = bulletBody(*this);
  if (!b) return;
  b->activate(true);
  if (impulse)
    b->applyCentralImpulse(bt(force));
  else
    b->applyCentralForce(bt(force));
}

glm::vec3 RigidBody::velocity() const {
  auto* c = object().get<Collider>();
  if (!c || !c->body || !c->body->inWorld) return glm::vec3(0);
  return gl(c->body->rigid->getLinearVelocity());
}

void RigidBody::setVelocity(glm::vec3 v) {
  if (isKinematic) return;
  btRigidBody* b = bulletBody(*this);
  if (!b) return;
  b->activate(true);
  b->setLinearVelocity(bt(v));
}

}  // namespace eng
