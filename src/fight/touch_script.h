// TouchScript: the touch and key controls of player 1. A fighter in trouble cannot punch:
// the health behaviour sets `NoPunchingBool` for the length of the trouble phase.
#pragma once
#include "platform/scene/behaviour.h"

namespace fight {

class TouchScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TouchScript)
  bool NoPunchingBool = false;
};

}  // namespace fight
