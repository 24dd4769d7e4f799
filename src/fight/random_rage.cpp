/*
 * Rolls for a rage at fixed intervals and, when one starts, changes the values of several fighter
 * components for ten seconds. Update runs two timers: one for the rolls until RageBoolOnce is set,
 * one for the rage while RageBool is set. MoreDamage and ReduceDamage are the two ends of the
 * change, and Reset and StartAgain switch the behaviour off and on around them.
 */
#include "fight/random_rage.h"

#include "fight/ai.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"

namespace fight {

namespace {
eng::Animator* animOf(const eng::ObjectRef& o) { return o ? o->get<eng::Animator>() : nullptr; }
}  // namespace

RandomRage::RandomRage() {
  expose("Reset", &RandomRage::Reset);
  expose("StartAgain", &RandomRage::StartAgain);
  expose("MoreDamage", &RandomRage::MoreDamage);
  expose("ReduceDamage", &RandomRage::ReduceDamage);
  expose("RageSoundFunc", &RandomRage::RageSoundFunc);
}

// ReduceDamage restores this stored value, so it has to be read before a rage multiplies it.
void RandomRage::Start() {
  // The director switches rage on after the health behaviour has initialised.
  if (auto* h = object().get<HealthScript>()) StartEnergyRegen = h->energyRegen;
}

void RandomRage::Update() {
  const float dt = world().deltaTime();
  if (!RageBoolOnce) {
    RandomTimer += dt;
    if (RandomTimer > Interval) {
      // With a chance of 10, a draw of 9999 gives 9.999 and starts the rage; 10000 gives 10, which
      // is not below it.
      if (rules::rageStarts(RandomRangePercentage, eng::Random::game().range(1000, 99999))) {
        MoreDamage();
        RageBool = true;
        RageBoolOnce = true;
      }
      RandomTimer = 0;
    }
  }
  if (RageBool) {
    RageTimer += dt;
    // Both animations speed up as the rage runs out: the background from 1 to about 2.96, the icon
    // from 0.6 to about 1.5.
    if (auto* bg = animOf(RageBGImage)) bg->speed = RageTimer / 5.1f + 1;
    if (auto* icon = animOf(RageImgPlayer)) icon->speed = RageTimer / 11 + 0.6f;
    if (RageTimer > 10) {
      ReduceDamage();
      RageBool = false;
      RageTimer = 0;
    }
  }
}

// Regeneration and the computer's values are multiplied, so two calls without ReduceDamage between
// them would add up.
void RandomRage::MoreDamage() {
  RageImgPlayer.setActive(true);
  auto* in = object().get<InputScript>();
  if (in) in->AddRageDamageValue = AddDamageValue;
  auto* h = object().get<HealthScript>();
  if (h) h->energyRegen *= 1.5f;
  if (auto* motion = object().get<MotionPlayer>()) motion->ComeOnSoundFunc();
  if (h) h->GetEnergy(200);  // to the cap
  auto* enemyIn = Enemy ? Enemy->get<InputScript>() : nullptr;
  if (enemyIn && enemyIn->PlayerAnim) enemyIn->PlayerAnim->SetLayerWeight(2, 1);
  if (!AIBool) {
    RageBGImage.setActive(true);
    RageSoundFunc();
    // The computer backs off for 4.25 s and counters less.
    if (auto* ai = Enemy ? Enemy->get<AI>() : nullptr) {
      ai->ComboDoneBool = true;
      ai->ComboDoneTimer = -3;
      ai->CounterAttackChance = 35;
    }
  } else if (auto* ai = object().get<AI>()) {
    ai->PunchInterval *= 0.5f;
    ai->CounterAttackChance *= 2;
  }
}

// Writes fixed start values instead of dividing back, so Reset can call it when no rage is
// running.
void RandomRage::ReduceDamage() {
  RageImgPlayer.setActive(false);
  if (!AIBool) {
    RageBGImage.setActive(false);
    if (auto* bg = animOf(RageBGImage)) bg->speed = 1;
    if (auto* ai = Enemy ? Enemy->get<AI>() : nullptr)
      ai->CounterAttackChance = ai->StartCounterAttackChance;
  }
  if (auto* icon = animOf(RageImgPlayer)) icon->speed = 0.6f;
  if (auto* in = object().get<InputScript>()) in->AddRageDamageValue = 1;
  if (auto* h = object().get<HealthScript>()) h->energyRegen = StartEnergyRegen;
  auto* enemyIn = Enemy ? Enemy->get<InputScript>() : nullptr;
  if (enemyIn && enemyIn->PlayerAnim) enemyIn->PlayerAnim->SetLayerWeight(2, 0.6f);
  if (AIBool)
    if (auto* ai = object().get<AI>()) {
      ai->PunchInterval = ai->StartPunchInterval;
      ai->CounterAttackChance = ai->StartCounterAttackChance;
    }
}

void RandomRage::Reset() {
  RageBool = false;
  RandomTimer = RageTimer = 0;
  // Blocks further rolls until StartAgain clears it, even if the behaviour is enabled in between.
  RageBoolOnce = true;
  ReduceDamage();
  setEnabled(false);
}

void RandomRage::StartAgain() {
  RageBool = false;
  RandomTimer = RageTimer = 0;
  RageBoolOnce = false;
  setEnabled(true);
}

void RandomRage::RageSoundFunc() {
  if (!SoundsGO || RageSound.empty()) return;
  if (auto* source = SoundsGO->get<eng::AudioSource>()) {
    source->setClip(RageSound);
    source->play();
  }
}

}  // namespace fight
