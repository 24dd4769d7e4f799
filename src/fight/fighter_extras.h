// Small behaviours that serve a fighter's health and hits: whole-body animations with their
// sounds, the critical-hit sound, the combo buttons' show and hide, the limb hit detectors and
// the ragdoll pushes.
#pragma once
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class Collider;
}

namespace fight {

// MotionPlayer: plays the fighter's whole-body states on its mesh's animator.
class MotionPlayer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MotionPlayer)
  MotionPlayer();
  eng::ObjectRef PlayerMesh;            // its animator plays the states
  eng::ObjectRef AudiSourceGO;          // audio source
  std::string ComeOnSound, WinSoundGO;  // clip paths
  void ComeOnSoundFunc();
  void AngryPunch();
  void WinAnimation();
  void PainAnimation();
  void KOAnimation();

 private:
  void Play(const char* state, const std::string& clip = {});
};

// PlayCiticalSound: the critical-hit sound on its own object's audio source.
class PlayCiticalSound : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayCiticalSound)
  PlayCiticalSound();
  std::string CriticalHitSound;
  void PlayCriticalSound();
};

// ComboBarsScript: shows and hides the three combo buttons and the combo bar.
class ComboBarsScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ComboBarsScript)
  ComboBarsScript();
  eng::ObjectRef ComboBtn1, ComboBtn2, ComboBtn3, ComboBarGO;
  void ShowComboBtns();
  void HideComboBtns();
};

// HitDetector: on a fighter's limb collider. While armed it reports its first contact with
// the opponent's head or body zone (tags "Head", "Body") to the owner's combat controller,
// then disarms, so one arming lands at most once.
class HitDetector : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HitDetector)
  eng::Ref<eng::Collider> OwnHead, OwnBody, OwnLeftLeg, OwnRightLeg;  // ignored
  eng::ObjectRef Player;                                              // the owning fighter
  bool HitOnBool = false;                                             // armed
  eng::ObjectRef PlayerAnim, Enemy;                                   // not used
  void OnTriggerEnter(eng::Collider& other) override;
};

// ImpactScript: pushes the ragdoll's head or body along the world's forward direction.
class ImpactScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ImpactScript)
  ImpactScript();
  float ImpactForce = 1;
  eng::ObjectRef Head, Body;  // objects with rigid bodies
  void ImpactLeftFunc() { Push(Head); }
  void ImpactRightFunc() { Push(Head); }
  void ImpactUppFunc() { Push(Head); }
  void ImpactBodyFunc() { Push(Body); }
  void Start() override { ImpactLeftFunc(); }

 private:
  void Push(const eng::ObjectRef& part);
};

}  // namespace fight
