// The physics step of the frame: moves colliders to their objects, advances the simulation by
// the frame time, writes simulated bodies back to their objects and reports trigger contacts.
// One per world, made by the first collider; colliders and rigid bodies talk to it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "platform/scene/world.h"

namespace eng {

class Collider;
struct RayHit;

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // Syncs kinematic colliders, steps by world.deltaTime() (not at all at time scale 0), writes
  // simulated bodies back, then sends the trigger entries and exits of this step.
  void physics(World& world) override;
  // Every live contact ends with its exits before the scene's objects go.
  void sceneUnloading(World& world) override;

  std::optional<RayHit> rayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                bool includeTriggers);

  // ---- used by the components
  void add(Collider& c);
  void remove(Collider& c);  // leaves for good; its live contacts end as in takeOut
  // Hidden, destroyed or switched off: its contacts end now, exits to both sides.
  void takeOut(Collider& c);
  // Brings one collider in line with its object, its settings and its rigid body at once.
  void refresh(Collider& c);
  size_t contactCount() const { return contacts_.size(); }

  struct Impl;  // the Bullet world

 private:
  struct Contact {
    bool toldA = false, toldB = false;  // which sides heard the entry, so they hear the exit
  };
  using Key = std::pair<uint64_t, uint64_t>;  // serials, low first: callbacks in a fixed order

  void endContact(Key key);
  void tell(uint64_t self, uint64_t other, bool enter);
  void writeBack();
  void updateContacts();

  std::unique_ptr<Impl> impl_;
  std::map<uint64_t, Collider*> colliders_;  // by serial, attachment order
  std::map<Key, Contact> contacts_;
  uint64_t nextSerial_ = 1;
};

}  // namespace eng
