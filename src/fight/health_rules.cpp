/*
 * Holds the energy arithmetic and the tables that map a HitKind to a cut texture number or a
 * knock-out state name, all without stored state.
 */
#include "fight/health_rules.h"

#include <algorithm>

namespace fight::rules {

float changeEnergy(float energy, float change, float cap) {
  // The cap is applied last: energy 90 with change 0 and cap 60 comes down to 60.
  return std::min(std::max(0.0f, energy + change), cap);
}

float poolBite(float energy, float cap, float maxPool, bool challenge) {
  // Ruling out a maxPool of 0 here also protects the division below.
  if (challenge || energy >= 25 || cap < 60 || maxPool <= 0) return cap;
  // With cap 80 and maxPool 100 the loss is 0.06, leaving 79.94.
  return cap - 0.075f * cap / maxPool;
}

int lateCutTexture(HitKind kind) {
  switch (kind) {
    case HitKind::HeadLeft:
      return 5;
    case HitKind::HeadRight:
      return 6;
    case HitKind::Uppercut:
    case HitKind::Front:
      return 4;
    default:
      return 0;
  }
}

const char* knockOutState(HitKind kind) {
  switch (kind) {
    case HitKind::HeadLeft:
      return "LeftHitKO";
    case HitKind::HeadRight:
      return "RightHitKO";
    case HitKind::Uppercut:
    case HitKind::Front:
      return "FrontHitKO";
    case HitKind::Body:
      return "StromatchKO";
    case HitKind::HeavyHead:
      return "HardRightKO";
    default:
      return "";
  }
}

}  // namespace fight::rules
