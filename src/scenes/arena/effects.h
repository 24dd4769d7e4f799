// The fight's effects: bursts of sweat and blood drops where blows land, confetti over the
// ring and fireworks over the hall. All are cosmetic (the drawing's random generator) and run
// in game time. They live on one object, "ArenaEffects", made by readyEffects or on first use.
#pragma once
#include <glm/glm.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace arena {

eng::Object& arenaEffects(eng::World& world);
// Makes every effect now, idle, with its pictures loaded: the renderer readies their drawing
// with the scene, and the first blow that lands does not pay for it.
void readyEffects(eng::World& world);

// A spray of drops at `at` (world), flying mostly along `dir`.
void burstSweat(eng::World& world, glm::vec3 at, glm::vec3 dir);
void burstBlood(eng::World& world, glm::vec3 at, glm::vec3 dir);
// Paper falling over the ring for `seconds`.
void startConfetti(eng::World& world, float seconds = 8);
// Bursts high over the hall for `seconds`, with their sound.
void startFireworks(eng::World& world, float seconds = 10);
void stopEffects(eng::World& world);

// On a fighter's drops object: each time the object is shown, bursts drops from where it
// stands along its forward axis (blood when `blood`), then hides the object again, so the
// next hit shows it anew.
class DropsBurst : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DropsBurst)
  bool blood = false;
  void OnEnable() override;
  void Update() override;
};

}  // namespace arena
