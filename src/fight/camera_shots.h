// Scripted camera moves of the fight scene: the intro shots, the corner-break views, the
// celebration and the closing cameras. A shot starts when its camera is shown, glides from its
// first key to its last with eased motion while looking at its focus (the midpoint of up to two
// objects, or a fixed point), holds the last key, and fires its end event once.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace fight {

class CameraShot : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CameraShot)
  // Keys relative to the focus point: positions (m), at evenly spaced moments of the shot.
  std::vector<glm::vec3> keys;
  float duration = 2.5f;    // s of game time
  glm::vec3 lookOffset{0};  // added to the focus point
  // The focus: midpoint of the objects that are set; `fixedFocus` when none is.
  eng::ObjectRef focusA, focusB;
  glm::vec3 fixedFocus{0};
  // Keys turn with the yaw of focusA when set, so a shot of a fighter follows where he faces.
  bool followFacing = false;
  // Moves the focus point (m), in focusA's frame when following its facing: a knock-down shot
  // centres on the pair as it lies, the fallen one stretched out behind his feet.
  glm::vec3 focusShift{0};
  // The end event: an operation on a behaviour, checked when bound.
  void onEnd(eng::Behaviour* target, const std::string& operation);
  float elapsed = 0;
  bool ended = false;

  void OnEnable() override;
  void Update() override;
  glm::vec3 focus() const;
  // Where the camera stands at fraction u (0..1) of the shot.
  glm::vec3 positionAt(float u) const;

 private:
  void Place();
  eng::Ref<eng::Behaviour> target_;
  std::string operation_;
};

}  // namespace fight
