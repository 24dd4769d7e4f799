// The fight's fighter assembly, shared with the scenes that put two fighters in a ring outside
// a fight (practice, sparring): one fighter with every combat component the fight hangs on it,
// its hit rig and knock-down camera, and the wiring that makes two of them opponents.
#pragma once
#include "fight/fight_tuning.h"
#include "fight/fighter_rig.h"
#include "platform/scene/world.h"

namespace fighter {
class FighterModel;
}
namespace eng {
class Animator;
}
namespace fight {
class InputScript;
class HealthScript;
class RandomRage;
}  // namespace fight

namespace game {

struct FighterPanel;
struct FightDisplay;

// One fighter with everything the fight hangs on it.
struct Side {
  fighter::FighterModel* model = nullptr;
  eng::Object* o = nullptr;
  eng::Animator* anim = nullptr;
  fight::InputScript* in = nullptr;
  fight::HealthScript* health = nullptr;
  fight::RandomRage* rage = nullptr;
  fight::FighterRig rig;
  eng::Object* koCam = nullptr;
  eng::Object* drops[3]{};  // left, right, front: shown on this fighter when struck
  eng::Object* blood[3]{};
};

// Player 1 (tag "Player") or player 2 (tag "Enemy", with a switched-off AI) in its corner; the
// combat controller starts switched off, as the fight switches it on at the bell.
Side buildSide(eng::World& w, bool player1, const fight::FightTuning& t);
// Makes the two opponents: each other's target, rage foe, effects and clinch break.
void wireSides(Side& a, Side& b);
// Puts a side on its panel of the display: the bars and numbers its health drives, and the rage
// icon and backdrop its rage lights.
void showOnPanel(Side& s, const FighterPanel& p, const FightDisplay& d);

}  // namespace game
