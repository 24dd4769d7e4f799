// Trigger volumes, rigid bodies and ray casts, on Bullet. Colliders follow their objects'
// poses each frame (kinematic), or drive them (simulated rigid bodies). Trigger contacts
// reach OnTriggerEnter / OnTriggerExit of the behaviours on both objects; entries and exits
// stay balanced across hiding, destruction and teleports.
//
// Contacts are the overlaps of the poses at the trigger-contacts step of each frame, so an
// object teleported through a zone between two steps touches nothing. They are judged at time
// scale 0 too; only the simulation stands still. A contact counts when either collider is a
// trigger (no rigid body is needed for it); two colliders on one object never meet. Only the
// behaviours on the objects that carry the two colliders hear of it, not those on their
// parents. A scene change ends every contact; objects kept across the load meet again at the
// next step. Colliders scale with their object's world scale as well as with `scale`.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/object.h"

namespace eng {

class World;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };
  Shape shape = Shape::Sphere;
  glm::vec3 center{0};  // in the object's space
  glm::vec3 size{
      0.2f};  // box full extents; sphere: size.x is the radius; capsule: x radius, y height (along
              // local y) metres; a capsule's height runs end to end, caps included
  bool isTrigger = true;
  bool enabled = true;  // a switched-off collider is out of the simulation (see setEnabled)
  // Switches at once: switching off sends the exits of its live contacts now. Writing
  // `enabled` directly takes effect in the next trigger-contacts step.
  void setEnabled(bool on);
  // Scales the collider's extents (the hit zones grow and shrink with the fighter).
  void setScale(float s) { scale = s; }
  float scale = 1;
  Collider();
  ~Collider() override;
  void onAttach() override;
  void onDetach() override;
  void onShownChanged(bool shown) override;
  struct Body;
  std::unique_ptr<Body> body;  // owned by the physics system's world
};

// Moves with the first Collider on the same object (others there follow the object as if
// kinematic); without one it is inert.
class RigidBody : public Component {
 public:
  float mass = 1;
  bool isKinematic = true;  // kinematic: follows the object; simulated: moves it
  bool useGravity = true;
  float drag = 0.1f;  // 1/s: speed falls by e^-drag each second
  // Switches at once; a body made simulated starts at rest from its object's pose.
  void setKinematic(bool k);
  // Newtons for a force (acts over the next step), or newton-seconds for an impulse (at once).
  // Does nothing to a kinematic body.
  void addForce(glm::vec3 force, bool impulse = true);
  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  void onAttach() override;
  void onDetach() override;
  struct Body;
  std::unique_ptr<Body> body;
  RigidBody();
  ~RigidBody() override;
};

struct RayHit {
  Object* object;
  glm::vec3 point;
  glm::vec3 normal;
  float distance;
  Collider* collider;
};
// Nearest hit along the ray (direction need not be unit length), or nothing. Hidden and
// switched-off colliders are not hit.
std::optional<RayHit> rayCast(World& world, glm::vec3 origin, glm::vec3 direction,
                              float maxDistance, bool includeTriggers = false);

}  // namespace eng
