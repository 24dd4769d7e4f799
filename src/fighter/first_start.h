// The first run: the created fighter's default look and identity, and the tutorial boards'
// first-time buttons.
#pragma once
#include "platform/scene/behaviour.h"

namespace eng {
class SavedKeys;
}

namespace fighter {

// Writes the default look while FirstTime is 0 — but only into a save where the player has not
// chosen a look yet, so a restart before the tutorial ends never overwrites a choice.
class FirstTimeStartGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FirstTimeStartGame)
  void Start() override;
  static void writeDefaults(eng::SavedKeys& store);
};

class FirstTimeTutorial : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FirstTimeTutorial)
  eng::ObjectRef ExitBtn, SkipBtn, TutorialBtn, FirstTimeBtn;
  void Start() override;
};

class FirstTimeEndTutorial : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FirstTimeEndTutorial)
  eng::ObjectRef ContinueBtn, FightBtn, CustomizeBtn;
  void Start() override;
};

}  // namespace fighter
