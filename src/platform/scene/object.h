// Scene objects: a named, tagged node of the scene tree that carries components.
// Objects belong to the world; the scene that created them destroys them when it goes,
// unless they were kept alive across scene loads.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/operations.h"
#include "platform/scene/transform.h"

namespace eng {

class World;
class Object;

// Something attached to an object: a behaviour, a renderer, a collider, a widget.
class Component {
 public:
  virtual ~Component() = default;
  Object& object() const { return *object_; }
  World& world() const;

  // Called once the component sits on its object (the object may still be hidden).
  virtual void onAttach() {}
  // Called before the component goes with its object.
  virtual void onDetach() {}
  // The object became shown or hidden in the hierarchy.
  virtual void onShownChanged(bool /*shown*/) {}

 private:
  friend class Object;
  Object* object_ = nullptr;
};

// A reference to an object that reads as empty once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const Object* o);  // NOLINT: references are made from objects freely
  Object* get() const;
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_ && world_ == o.world_; }
  uint64_t id() const { return id_; }
  // Showing or hiding an empty reference does nothing.
  void setActive(bool shown) const;

 private:
  World* world_ = nullptr;
  uint64_t id_ = 0;
};

// A reference to a component on an object; empty once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) : object_(c ? &c->object() : nullptr), component_(c) {}  // NOLINT
  T* get() const { return object_ ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

class Object {
 public:
  Object(World& world, uint64_t id, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  // Shown state of this object alone, and with all its parents.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool shown);
  bool destroyed() const { return destroyed_; }

  // Tree.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Keeps the world pose when keepWorld is true.
  void setParent(Object* parent, bool keepWorld = false);
  Object* findChild(std::string_view name) const;  // direct or deeper, shown or not

  // Pose relative to the parent, and in the world.
  Pose& local() { return local_; }
  const Pose& local() const { return local_; }
  glm::mat4 worldMatrix() const;
  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  void lookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);

  // Components.
  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // In this object and every descendant, hidden ones included.
  template <class T>
  std::vector<T*> getInChildren() const {
    std::vector<T*> out;
    collect(out);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every behaviour of this object that offers it.
  // Returns false when none does.
  bool sendMessage(std::string_view operation, const Arg& arg = {});

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c);
  void shownChanged(bool shown);
  template <class T>
  void collect(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->collect(out);
  }

  World& world_;
  uint64_t id_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool wasShown_ = false;  // last shown state reported to components
  bool destroyed_ = false;
  bool persistent_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Pose local_;
  std::vector<std::unique_ptr<Component>> components_;
};

// The component T on a referenced object; null when the reference is empty or has none.
template <class T>
T* componentOn(const ObjectRef& o) {
  return o ? o->get<T>() : nullptr;
}

}  // namespace eng
