// The first run: the created fighter's default look and identity, and the tutorial boards'
// first-time buttons.
#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/store/saved_keys.h"

namespace fighter {

// The created fighter's keys as a reader should see them: a key of the first-start table that
// was never written reads as its first-start value (skin 3, shorts "MT63", fat 36, ...), so a
// save that skipped the first start still shows the standard fighter and never a missing
// texture. Any other key, or one written (even as 0 or ""), reads as stored.
int createdLook(const eng::SavedKeys& s, eng::IntKey k);
float createdLook(const eng::SavedKeys& s, eng::FloatKey k);
std::string createdLook(const eng::SavedKeys& s, eng::TextKey k);

// Writes the default look while FirstTime is 0 — but only into a save where the player has not
// chosen a look yet, so a restart before the tutorial ends never overwrites a choice.
class FirstTimeStartGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FirstTimeStartGame)
  void Start() override;
  static void writeDefaults(eng::SavedKeys& store);  // the first-start table, in its order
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
