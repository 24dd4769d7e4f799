/*
 * Folds the enabled flag and the object's visibility into one live state, so that OnEnable and
 * OnDisable run only when it flips. Sequences and draw hooks are handed to the world and withdrawn
 * on detach. Operations are checked by name and argument kind before they run.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/world.h"

namespace eng {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::onAttach() {}
void Behaviour::onDetach() {
  world().stopSequences(this);
  if (drawHook_) world().dropDrawHook(this);
  drawHook_ = false;
}

void Behaviour::drawHook() {
  if (drawHook_) return;
  drawHook_ = true;
  world().addDrawHook(this);
}

void Behaviour::onShownChanged(bool shown) {
  bool live = shown && enabled_;
  // Hiding an object whose behaviour is already off compares false with false, so OnDisable does
  // not run twice.
  if (live == live_ || !awoken_) return;
  live_ = live;
  if (live)
    OnEnable();
  else
    OnDisable();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().activeInHierarchy(); }

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake only the flag is recorded.
  if (!awoken_) return;
  bool live = on && object().activeInHierarchy();
  if (live != live_) {
    live_ = live;
    if (live)
      OnEnable();
    else
      OnDisable();
  }
  if (live && !started_) world().queueStart(this);
}

void Behaviour::StartCoroutine(Sequence s) { world().startSequence(this, std::move(s)); }
void Behaviour::StopAllCoroutines() { world().stopSequences(this); }

void Behaviour::checkOperation(std::string_view name, ArgKind kind) const {
  const Operation* op = ops_.find(name);
  if (!op)
    throw WiringError(std::string(typeName()) + " has no operation '" + std::string(name) + "'");
  if (op->kind != kind)
    throw WiringError(std::string(typeName()) + "." + std::string(name) + " takes " +
                      kindName(op->kind) + ", not " + kindName(kind));
}

void Behaviour::call(std::string_view name, const Arg& arg) {
  checkOperation(name, kindOf(arg));
  // An unknown name has already thrown above, so the lookup cannot give null.
  ops_.find(name)->call(arg);
}

}  // namespace eng
