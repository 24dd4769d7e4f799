/*
 * Lets other code trigger a fighter's sounds, animations, combo buttons and ragdoll pushes through
 * methods registered by name, and turns limb contacts into flags on the owner's InputScript.
 * HitDetector is driven by trigger contacts instead and does nothing until HitOnBool is set.
 * Sounds share one helper, and a missing audio source, animator or rigid body just skips that
 * effect.
 */
#include "fight/fighter_extras.h"

#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace {
void playOn(eng::Object* o, const std::string& clip) {
  // An empty clip leaves the source alone, so whatever it was playing is not cut off. States
  // without a sound rely on this.
  if (!o || clip.empty()) return;
  if (auto* source = o->get<eng::AudioSource>()) {
    source->setClip(clip);
    source->play();
  }
}
}  // namespace

MotionPlayer::MotionPlayer() {
  expose("ComeOnSoundFunc", &MotionPlayer::ComeOnSoundFunc);
  expose("AngryPunch", &MotionPlayer::AngryPunch);
  expose("WinAnimation", &MotionPlayer::WinAnimation);
  expose("PainAnimation", &MotionPlayer::PainAnimation);
  expose("KOAnimation", &MotionPlayer::KOAnimation);
}

void MotionPlayer::Play(const char* state, const std::string& clip) {
  playOn(AudiSourceGO.get(), clip);  // the sound goes before the state
  if (PlayerMesh)
    if (auto* a = PlayerMesh->get<eng::Animator>()) a->Play(state);
}

void MotionPlayer::ComeOnSoundFunc() { Play("ComeOn", ComeOnSound); }
void MotionPlayer::AngryPunch() { Play("AngryPunch"); }
void MotionPlayer::WinAnimation() { Play("WinAnimation", WinSoundGO); }
void MotionPlayer::PainAnimation() { Play("PainAnimation"); }
void MotionPlayer::KOAnimation() { Play("KOAnimation"); }

PlayCiticalSound::PlayCiticalSound() {
  expose("PlayCriticalSound", &PlayCiticalSound::PlayCriticalSound);
}

void PlayCiticalSound::PlayCriticalSound() { playOn(&object(), CriticalHitSound); }

ComboBarsScript::ComboBarsScript() {
  expose("ShowComboBtns", &ComboBarsScript::ShowComboBtns);
  expose("HideComboBtns", &ComboBarsScript::HideComboBtns);
}

void ComboBarsScript::ShowComboBtns() {
  for (auto* r : {&ComboBtn1, &ComboBtn2, &ComboBtn3, &ComboBarGO}) r->setActive(true);
}

void ComboBarsScript::HideComboBtns() {
  for (auto* r : {&ComboBtn1, &ComboBtn2, &ComboBtn3, &ComboBarGO}) r->setActive(false);
}

void HitDetector::OnTriggerEnter(eng::Collider& other) {
  if (!HitOnBool) return;
  // Touching one of the fighter's own parts returns without disarming, so the same strike can
  // still reach the opponent.
  for (auto* own : {OwnHead.get(), OwnBody.get(), OwnLeftLeg.get(), OwnRightLeg.get()})
    if (own == &other) return;
  auto* owner = Player ? Player->get<InputScript>() : nullptr;
  if (!owner) return;
  const std::string& tag = other.object().tag();
  // The zone must match the kind of punch under way. A head punch that brushes the body first sets
  // nothing and stays armed for a later contact with the head.
  if (owner->HeadPunchBool && tag == "Head") {
    owner->HeadBool = true;
    HitOnBool = false;
  }
  // An object has one tag, so a single contact cannot set both flags.
  if (owner->BodyPunchBool && tag == "Body") {
    owner->BodyBool = true;
    HitOnBool = false;
  }
}

ImpactScript::ImpactScript() {
  expose("ImpactLeftFunc", &ImpactScript::ImpactLeftFunc);
  expose("ImpactRightFunc", &ImpactScript::ImpactRightFunc);
  expose("ImpactUppFunc", &ImpactScript::ImpactUppFunc);
  expose("ImpactBodyFunc", &ImpactScript::ImpactBodyFunc);
}

void ImpactScript::Push(const eng::ObjectRef& part) {
  if (!part) return;
  // The direction is fixed in the code and does not turn with the fighter; ImpactForce sets only
  // the strength.
  if (auto* body = part->get<eng::RigidBody>()) body->addForce(ImpactForce * glm::vec3(0, 0, 1));
}

}  // namespace fight
