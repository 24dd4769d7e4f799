/*
 * Links objects into a tree by raw parent and child pointers, while each object owns its
 * components. Holders of an ObjectRef keep an id that the world looks up on every use. Shown state
 * is found by walking up the parents; a change first wakes behaviours through the world, then
 * travels down the subtree to tell components. World poses are computed on demand from the chain
 * of local poses, so moving a parent needs no refresh of its children.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {

World& Component::world() const { return object_->world(); }

ObjectRef::ObjectRef(const Object* o) {
  if (o) {
    world_ = &o->world();
    id_ = o->id();
  }
}
Object* ObjectRef::get() const { return world_ ? world_->resolve(id_) : nullptr; }
void ObjectRef::setActive(bool shown) const {
  if (auto* o = get()) o->setActive(shown);
}

Object::Object(World& world, uint64_t id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return true;
}

void Object::setActive(bool shown) {
  if (destroyed_ || activeSelf_ == shown) return;
  activeSelf_ = shown;
  // The own flag is not enough: switching a child on under a hidden parent gives false here, so
  // nothing wakes.
  bool now = activeInHierarchy();
  if (now) {
    // Waking comes first, so outside a build Awake and OnEnable run before onShownChanged(true).
    world_.objectShown(this);
  }
  shownChanged(now);
}

// Tells components of this subtree whose shown state changed; hiding ends sequences.
void Object::shownChanged(bool) {
  bool now = activeInHierarchy();
  if (now != wasShown_) {
    wasShown_ = now;
    if (!now) world_.stopSequencesOf(this);
    for (auto& c : components_) c->onShownChanged(now);
  }
  // Walks a copy, since a callback may change the child list.
  for (auto* ch : std::vector<Object*>(children_)) ch->shownChanged(now);
}

void Object::setParent(Object* parent, bool keepWorld) {
  // Taken before the links change, because it depends on the old parent. Without keepWorld the
  // local pose stays as it is.
  glm::mat4 before = worldMatrix();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    // With a plain parent at x 10, a world x of 12 becomes a local x of 2.
    glm::mat4 rel = parent_ ? glm::inverse(parent_->worldMatrix()) * before : before;
    glm::vec3 skew;
    glm::vec4 persp;
    glm::decompose(rel, local_.scale, local_.rotation, local_.position, skew, persp);
  }
  bool now = activeInHierarchy();
  if (now && !wasShown_) world_.objectShown(this);
  shownChanged(now);
}

Object* Object::findChild(std::string_view name) const {
  for (auto* c : children_) {
    if (c->name_ == name && !c->destroyed_) return c;
    if (auto* deeper = c->findChild(name)) return deeper;
  }
  return nullptr;
}

glm::mat4 Object::worldMatrix() const {
  glm::mat4 m = local_.matrix();
  return parent_ ? parent_->worldMatrix() * m : m;
}
glm::vec3 Object::position() const { return glm::vec3(worldMatrix()[3]); }
void Object::setPosition(glm::vec3 p) {
  local_.position = parent_ ? glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1)) : p;
}
glm::quat Object::rotation() const {
  return parent_ ? parent_->rotation() * local_.rotation : local_.rotation;
}
void Object::setRotation(glm::quat q) {
  local_.rotation = parent_ ? glm::inverse(parent_->rotation()) * q : q;
}
void Object::lookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 dir = target - position();
  // Normalizing a zero vector would give NaN, so a target at the object's own position leaves the
  // rotation alone.
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAtLH gives the rotation whose +z looks along dir.
  setRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}
void Object::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Around the origin and +y, 90 degrees carries (0, 0, 1) to (1, 0, 0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Object::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_.componentsChanged();
  ref.onAttach();
  // During a build only onShownChanged is sent here; Awake follows once the build ends.
  if (activeInHierarchy() && !world_.building()) {
    world_.objectShown(this);
    ref.onShownChanged(true);
  } else if (activeInHierarchy()) {
    ref.onShownChanged(true);
  }
}

bool Object::sendMessage(std::string_view operation, const Arg& arg) {
  bool any = false;
  for (auto& c : components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->operations().find(operation)) {
      b->call(operation, arg);
      any = true;
    }
  return any;
}

}  // namespace eng
