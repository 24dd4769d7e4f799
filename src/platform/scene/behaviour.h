// Behaviours: the components that carry game logic.
// Life cycle: Awake once, when the object is first shown (even if the behaviour is switched
// off); Start once, before the first Update, only when switched on, and never inside the call
// that shows it. Switching a behaviour off stops its Updates only: its sequences go on, and
// operations, animation events and trigger contacts still reach it.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

namespace eng {

class Collider;

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnEnable() {}   // switched on and shown
  virtual void OnDisable() {}  // switched off or hidden
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Before each frame is gathered for drawing, once asked for with drawHook(), while switched
  // on, started and shown: work only the picture needs. Never runs where nothing draws.
  virtual void BeforeDraw() {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Switched on and its object shown.
  bool isActiveAndEnabled() const;

  // Runs the sequence at once up to its first wait; it then belongs to this behaviour.
  void StartCoroutine(Sequence s);
  void StopAllCoroutines();

  const OperationTable& operations() const { return ops_; }
  // Calls an operation by name; a wrong name or argument throws WiringError.
  void call(std::string_view name, const Arg& arg = {});
  // Throws WiringError unless the operation exists and takes this kind of argument.
  void checkOperation(std::string_view name, ArgKind kind) const;

  // Name used in diagnostics ("InputScript").
  virtual const char* typeName() const { return "Behaviour"; }

 protected:
  // Asks for BeforeDraw calls, from now until the behaviour goes.
  void drawHook();

  // Declares an operation for buttons, events and messages.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the table
  void expose(std::string name, void (T::*fn)()) {
    ops_.add(std::move(name), ArgKind::None,
             [this, fn](const Arg&) { (static_cast<T*>(this)->*fn)(); });
  }
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the table
  void expose(std::string name, void (T::*fn)(int)) {
    ops_.add(std::move(name), ArgKind::Int,
             [this, fn](const Arg& a) { (static_cast<T*>(this)->*fn)(std::get<int>(a)); });
  }
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the table
  void expose(std::string name, void (T::*fn)(float)) {
    ops_.add(std::move(name), ArgKind::Float,
             [this, fn](const Arg& a) { (static_cast<T*>(this)->*fn)(std::get<float>(a)); });
  }
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the table
  void expose(std::string name, void (T::*fn)(const std::string&)) {
    ops_.add(std::move(name), ArgKind::Text,
             [this, fn](const Arg& a) { (static_cast<T*>(this)->*fn)(std::get<std::string>(a)); });
  }

 private:
  friend class World;
  friend class Object;
  void onAttach() override;
  void onDetach() override;
  void onShownChanged(bool shown) override;

  OperationTable ops_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // last OnEnable/OnDisable state
  bool drawHook_ = false;
};

#define BEHAVIOUR_NAME(n) \
  const char* typeName() const override { return #n; }

}  // namespace eng
