// Trigger volumes, rigid bodies and ray casts, on Bullet. Colliders follow their objects'
// poses each frame (kinematic), or drive them (simulated rigid bodies). Trigger contacts
// reach OnTriggerEnter / OnTriggerExit of the behaviours on both objects; entries and exits
// stay balanced across hiding, destruction and teleports.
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
  glm::vec3 center{0};      // in the object's space
  glm::vec3 size{0.2f};     // box full extents; sphere: size.x is the radius; capsule: x radius, y height (along local y)
  bool isTrigger = true;
  bool enabled = true;
  // Scales the collider's extents (the hit zones grow and shrink with the fighter).
  void setScale(float s) { scale = s; }
  float scale = 1;
  ~Collider() override;
  void onAttach() override;
  void onDetach() override;
  void onShownChanged(bool shown) override;
  struct Body;
  std::unique_ptr<Body> body;  // owned by the physics system's world
};

class RigidBody : public Component {
 public:
  float mass = 1;
  bool isKinematic = true;  // kinematic: follows the object; simulated: moves it
  bool useGravity = true;
  float drag = 0.1f;
  void setKinematic(bool k);
  void addForce(glm::vec3 force, bool impulse = true);
  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  void onAttach() override;
  void onDetach() override;
  struct Body;
  std::unique_ptr<Body> body;
  ~RigidBody() override;
};

struct RayHit {
  Object* object;
  glm::vec3 point;
  glm::vec3 normal;
  float distance;
};
std::optional<RayHit> rayCast(World& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                              bool includeTriggers = false);

}  // namespace eng
