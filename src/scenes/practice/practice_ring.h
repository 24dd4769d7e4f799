// Two fighters in the gym's ring outside a fight, for practice and sparring: the fight's own
// fighter assembly and display, the created fighter against a partner from the roster, both
// in practice mode (no knock-out, no ending, nothing of the next fight used up), facing each
// other in the middle of the ring with the fight camera, the ring movement and the controls.
#pragma once
#include "platform/scene/world.h"
#include "scenes/fight/fight_display.h"
#include "scenes/fight/fight_sides.h"
#include "scenes/kit/widget_kit.h"

namespace game {

struct PracticeRing {
  Side p1, p2;
  FightDisplay d;
  eng::Object* logic = nullptr;  // movement, controls, combo buttons; the scene adds its own
  eng::Object* mainCamera = nullptr;
  eng::Object* ringCanvas = nullptr;  // carries the ring canvas's renderer
  eng::Object* sounds = nullptr;      // the fight's Sounds
  kit::LoadingScreen loading{};
};

// The touch controls and the keys start switched off; both combat controllers run.
PracticeRing buildPracticeRing(eng::World& w, const std::string& logicName);

}  // namespace game
