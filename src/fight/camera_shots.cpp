/*
 * Moves a camera along its keys around a focus that is worked out anew each frame, so the shot
 * follows moving objects even after its last key. OnEnable rewinds and places it at once; Update
 * advances it and calls the bound operation at the end.
 */
#include "fight/camera_shots.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"

namespace fight {

void CameraShot::onEnd(eng::Behaviour* target, const std::string& operation) {
  if (target) target->checkOperation(operation, eng::ArgKind::None);
  target_ = target;
  operation_ = operation;
}

void CameraShot::OnEnable() {
  elapsed = 0;
  ended = false;
  Place();
}

glm::vec3 CameraShot::focus() const {
  int n = 0;
  glm::vec3 sum{0};
  for (const eng::ObjectRef* r : {&focusA, &focusB})
    if (*r) {
      sum += (*r)->position();
      ++n;
    }
  const glm::vec3 shift = followFacing && focusA ? focusA->rotation() * focusShift : focusShift;
  return (n ? sum / static_cast<float>(n) : fixedFocus) + shift;
}

glm::vec3 CameraShot::positionAt(float u) const {
  if (keys.empty()) return focus();
  u = std::clamp(u, 0.0f, 1.0f);
  // Smooth start and stop over the whole shot, linear between neighbouring keys.
  const float e = u * u * (3 - 2 * u);
  // With three keys, u = 0.25 eases to about 0.156 and f to 0.31, a third of the way to the second
  // key.
  const float f = e * static_cast<float>(keys.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(f), keys.size() - 1);
  const auto j = std::min(i + 1, keys.size() - 1);
  glm::vec3 p = glm::mix(keys[i], keys[j], f - static_cast<float>(i));
  if (followFacing && focusA) p = focusA->rotation() * p;
  return focus() + p;
}

void CameraShot::Place() {
  const float u = duration > 0 ? elapsed / duration : 1;
  object().setPosition(positionAt(u));
  object().lookAt(focus() + lookOffset);
}

void CameraShot::Update() {
  elapsed += world().deltaTime();
  Place();
  if (!ended && elapsed >= duration) {
    // Set before the call, so an operation that shows this shot again keeps the rewound state.
    ended = true;
    if (target_) target_->call(operation_);
  }
}

}  // namespace fight
