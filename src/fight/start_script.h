// StartScript: the fight director on the fight logic object. The knock-down paths call its
// resets by operation name ("DisableAnimations", "DisableAI", "DisableInputScript",
// "DisableAnimationPlayer1", "DisableAnimationPlayer2") and count the round's knock-downs here.
#pragma once
#include "platform/scene/behaviour.h"

namespace fight {

class StartScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StartScript)
  int KOPlayer1ThisRound = 0, KOPlayer2ThisRound = 0;  // knock-downs in the running round
};

// RoundTimer: the round clock; a knock-down switches it off until the fight resumes.
class RoundTimer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RoundTimer)
};

}  // namespace fight
