// The health behaviour's rules as small pure functions: life, the knock-out threshold and
// bar, regeneration, the energy pool and the cut textures.
#pragma once
#include "fight/moves.h"

namespace fight::rules {

// Full life from the scene base and the fighter's life percentage.
inline float fullLife(float startLife, float lifePercentage) {
  return startLife * lifePercentage / 100.0f;
}
// The head damage a fighter takes before the first cut: life x r / 10000, with r drawn from
// 4500..5499 at the fight's start (4000..4999 for a fresh challenge opponent). The knock-out
// threshold is life minus that.
inline float cutBudget(float life, int r) { return life * static_cast<float>(r) / 10000.0f; }

// Width per point of the knock-out bar: the bar holds two of the opponent's second kicks,
// 0.9 times at defence 0 and 1.33 times at defence 150.
inline float koBarMultiplicator(float barWidth, float opponentSecondKick, float defense) {
  return barWidth / (2.0f * opponentSecondKick * (defense / 350.0f + 0.9f));
}
// A fresh challenge opponent: measured against 22 of the opponent's third punches.
inline float koBarMultiplicatorRestart(float barWidth, float opponentThirdPunch, float defense) {
  return barWidth / (2.0f * opponentThirdPunch * 11.0f * (defense / 350.0f + 0.9f));
}

// Energy regained per tick outside practice (8 in place of 8.5 for a challenge's restart).
inline float energyRegen(float startEnergy, bool restart = false) {
  return startEnergy / 35.0f + (restart ? 8.0f : 8.5f);
}

// Energy after a change: never below 0 nor above the cap.
float changeEnergy(float energy, float change, float cap);
// While exhausted (energy below 25, cap at least 60, outside the challenge) every energy
// change bites 0.075 x cap / pool off the cap. Returns the new cap.
float poolBite(float energy, float cap, float maxPool, bool challenge);

// The cut texture of the fourth and later cuts: 5 for a left hook, 6 for a right hook, 4 for an
// uppercut or a straight; 0 (none) for other kinds.
int lateCutTexture(HitKind kind);
// The knock-out state of the fighter's animator by hit kind; empty for no state.
const char* knockOutState(HitKind kind);

}  // namespace fight::rules
