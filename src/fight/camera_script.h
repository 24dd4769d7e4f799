// CameraScript: the fight camera. The combat controllers tell it whose blow shakes it
// (`Player1Bool`) and ask for the shake by its operation "StartShake" (float strength).
#pragma once
#include "platform/scene/behaviour.h"

namespace fight {

class CameraScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CameraScript)
  bool Player1Bool = false;  // the blow that shakes the camera is player 1's
};

}  // namespace fight
