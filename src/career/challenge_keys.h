// Saved keys of the stand-up challenge: the ten drawn opponents. The variant (HardCore) and the
// user's fighter (StandUpPlayer) are declared with the fight set-up that reads them.
#pragma once
#include <string>

#include "platform/store/saved_keys.h"

namespace keys {

// Opponent n (1..10): its index in the pool of its tier, as that pool stands once opponents
// 1..n-1 were taken out of it.
inline eng::BuiltKey<int> StandUpChallangeStage(int n) {
  return {"StandUpChallangeStage" + std::to_string(n)};
}

}  // namespace keys
