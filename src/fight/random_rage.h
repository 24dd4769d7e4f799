// RandomRage: once per round, at a random moment, a fighter may fly into a ten-second rage:
// it hits harder, regenerates faster and, for the computer, attacks twice as often.
// Starts switched off; the director switches it on when the fight starts.
#pragma once
#include <string>

#include "platform/scene/behaviour.h"

namespace fight {

class RandomRage : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RandomRage)
  RandomRage();

  bool AIBool = false;  // the computer's fighter
  eng::ObjectRef Enemy;
  float Interval = 10;               // seconds between two rage rolls
  float RandomRangePercentage = 10;  // rage chance per roll, percent
  float AddDamageValue = 1.5f;       // damage factor while raging
  float RandomTimer = 0, RageTimer = 0;
  bool RageBool = false;
  bool RageBoolOnce = false;  // no further roll in this round
  float StartEnergyRegen = 0;
  eng::ObjectRef RageImgPlayer, RageBGImage;  // icon and full-screen background (animators)
  eng::ObjectRef SoundsGO;
  std::string RageSound;

  void Reset();
  void StartAgain();
  void MoreDamage();
  void ReduceDamage();
  void RageSoundFunc();

  void Start() override;
  void Update() override;
};

namespace rules {
// A roll with a drawn from 1000..99999 starts the rage when percentage > a / 1000.
inline bool rageStarts(float percentage, int a) {
  return percentage > static_cast<float>(a) / 1000.0f;
}
}  // namespace rules

}  // namespace fight
