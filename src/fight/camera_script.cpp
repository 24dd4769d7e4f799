/*
 * Places the fight camera each frame and runs the smaller scene helpers around it.
 * CameraScript::Update first lets a shake finish, then either sets the first-person view or glides
 * to a point beside the pair's midpoint. The view option, the height control and the referee zone
 * all write the same Offset, so the last writer wins. RefferyCamBool, set by CamCollider, slows
 * the glide and holds back the option check. The other behaviours work on their own objects and
 * share only the small vector helpers.
 */
#include "fight/camera_script.h"

#include <algorithm>

#include "career/menu_keys.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fight {

namespace {
// Near-zero vectors give zero instead of a division by zero, so fighters on the same spot only
// lose the sideways distance.
glm::vec3 unit(glm::vec3 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : glm::vec3(0);
}
glm::vec3 turned(glm::vec3 v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}
glm::vec3 at(const eng::ObjectRef& o) { return o ? o->position() : glm::vec3(0); }
}  // namespace

// ---- the fight camera

CameraScript::CameraScript() {
  expose("StartShake", &CameraScript::StartShake);
  expose("StartCamScript", &CameraScript::StartCamScript);
  expose("StartCamSkip", &CameraScript::StartCamSkip);
  expose("FirstPersonCam", &CameraScript::FirstPersonCam);
  expose("CameraAngleFunc", &CameraScript::CameraAngleFunc);
  expose("CameraDistance", &CameraScript::CameraDistance);
  expose("CameraHeightFunc", &CameraScript::CameraHeightFunc);
}

eng::Camera* CameraScript::camera() const { return object().get<eng::Camera>(); }

void CameraScript::Awake() {
  object().setPosition({-1.615326f, 2.293276f, 1.523743f});
  object().setRotation(eng::fromEuler({10.65904f, 133.3289f, 0}));
  if (PracticeBooL) {
    Offset = {0, kPracticeHeight, 0};
  } else {
    ApplyView();
    DisableSkipBtn.setActive(false);
  }
  if (GameLogicGO)
    if (auto* touch = GameLogicGO->get<TouchScript>()) touch->FirstStatBool = true;
}

// The camera option may change in the pause panel; the view follows it at once.
void CameraScript::ApplyView() {
  // Stored values other than 1 count as the far view.
  const int view = world().store().get(keys::CamView) == 1 ? 1 : 0;
  viewShown_ = view;
  const CameraView& v = view == 1 ? kCloseView : kFarView;
  if (auto* cam = camera()) cam->fieldOfView = v.fieldOfView;
  Offset = {0, v.height, 0};
}

// The option is not checked inside the referee zone, because ApplyView would overwrite the raised
// offset.
void CameraScript::Update() {
  const float dt = world().deltaTime();
  // The camera option may change in the pause panel (a quarter of a second is soon enough).
  if (!PracticeBooL && !RefferyCamBool && world().time().frame % 15 == 0 &&
      viewShown_ != (world().store().get(keys::CamView) == 1 ? 1 : 0))
    ApplyView();
  ShakeStep(dt);
  // Following rests while the shake runs, or it would pull the camera back; it resumes in the very
  // frame the shake ends.
  if (ShakeBool) return;
  if (FirstPerson) {
    const glm::vec3 h1 = at(HeadPlayer1), h2 = at(HeadPlayer2);
    const glm::vec3 v = turned(h2 - h1, -CameraAngle);
    object().setPosition(h1 + unit(v) * distance + Offset);
    object().lookAt(h2);
    return;
  }
  const glm::vec3 p1 = at(Player1), p2 = at(Player2);
  MiddlePoint = (p1 + p2) * 0.5f;
  // At angle 0 the camera stands on the fighters' line, on player 1's side; at 90 degrees it sees
  // the pair from the side.
  const glm::vec3 v = turned(p1 - p2, -CameraAngle);
  const glm::vec3 target = MiddlePoint + unit(v) * distance + Offset;
  // The velocity member carries the glide from frame to frame and must not be reset between calls.
  object().setPosition(
      eng::smoothDamp(object().position(), target, velocity, RefferyCamBool ? 1.0f : 0.3f, dt));
  // The aim point rises with the camera: a height of 1.25 looks about 0.83 above the midpoint.
  object().lookAt({MiddlePoint.x, MiddlePoint.y + Offset.y / 1.5f, MiddlePoint.z});
}

// A new blow restarts a running shake. The close view halves the strength, as its narrow field of
// view magnifies movement.
void CameraScript::StartShake(float ShakeIntensity1) {
  shaketimer = 0;
  ShakeBool = true;
  ShakeIntensity = ShakeIntensity1;
  if (auto* cam = camera()) {
    if (world().store().get(keys::CamView) == 1) {
      cam->fieldOfView = kCloseView.fieldOfView;
      ShakeIntensity *= 0.5f;
    } else {
      cam->fieldOfView = kFarView.fieldOfView;
    }
  }
  ShakeStep(world().deltaTime());
}

void CameraScript::ShakeStep(float dt) {
  if (!ShakeBool) return;
  shaketimer += dt;
  const glm::vec3 head = at(Player1Bool ? HeadPlayer2 : HeadPlayer1);
  dirHead = object().position() - head;
  // The camera nods down, then up, and leans a little toward the struck head.
  glm::vec3 e = eng::toEuler(object().rotation());
  // The goal is relative to the current pitch, so the angle changes at half the strength per
  // second: strength 40 turns 3.5 degrees one way in 0.175 s, then about 4 back. Capping dt keeps
  // a long frame from passing the goal.
  const float goal = shaketimer < 0.175f ? e.x - ShakeIntensity / 2 : e.x + ShakeIntensity / 2;
  e.x += (goal - e.x) * std::min(dt, 1.0f);
  object().setRotation(eng::fromEuler(e));
  glm::vec3 shakeVelocity{0};
  // A local velocity leaves the one used for following untouched. Strength 35 aims 0.1 closer to
  // the head in each step.
  object().setPosition(eng::smoothDamp(object().position(),
                                       object().position() - unit(dirHead) * (ShakeIntensity / 350),
                                       shakeVelocity, 0.01f, dt));
  if (shaketimer > 0.375f) {
    shaketimer = 0;
    ShakeBool = false;
  }
}

void CameraScript::StartCamScript() {
  if (auto* a = object().get<eng::Animator>()) a->setEnabled(false);
  setEnabled(true);
}

void CameraScript::StartCamSkip() {
  for (auto* r : {&StartCam, &RedCornerCam, &BlueCornerCam}) r->setActive(false);
  object().setActive(true);
  StartCamScript();
}

// Unlike the FirstPerson flag, this mounts the camera on an object and disables the script, so
// Update no longer moves it. Without a mount only the referee flag is cleared.
void CameraScript::FirstPersonCam() {
  RefferyCamBool = false;
  if (!FirstPersonPos) return;
  object().setParent(FirstPersonPos.get());
  setEnabled(false);
  object().setPosition(FirstPersonPos->position());
  // The mount's own orientation (a zero quaternion would be no rotation at all).
  object().local().rotation = glm::quat(1, 0, 0, 0);
}

void CameraScript::CameraAngleFunc(float v) {
  CameraAngle = 180 * v;
  eng::log::info("{}", v);
}

// Input 0 gives 1.7 and 1 gives 3.7; the default of 3.1 matches 0.7.
void CameraScript::CameraDistance(float v) {
  distance = 2 * v + 1.7f;
  eng::log::info("{}", v);
}

// The height never falls below 1: input 0.1 would give 0.5 and is raised, 0.3 gives 1.5.
void CameraScript::CameraHeightFunc(float v) {
  Offset = 5 * v < 1 ? glm::vec3(0, 1, 0) : glm::vec3(0, 5 * v, 0);
  eng::log::info("{}", v);
}

// ---- the referee zone

void CamCollider::Start() {
  // Taken once at Start; leaving the zone restores this value, not the offset held on entry.
  if (MainCamGO)
    if (auto* cam = MainCamGO->get<CameraScript>()) OldOffset = cam->Offset;
}

void CamCollider::OnTriggerEnter(eng::Collider& other) {
  if (!MainCamGO || &other.object() != MainCamGO.get()) return;
  if (auto* cam = MainCamGO->get<CameraScript>()) {
    cam->Offset.y = 1.85f;
    cam->RefferyCamBool = true;
  }
}

void CamCollider::OnTriggerExit(eng::Collider& other) {
  if (!MainCamGO || &other.object() != MainCamGO.get()) return;
  if (auto* cam = MainCamGO->get<CameraScript>()) {
    cam->Offset = OldOffset;
    cam->RefferyCamBool = false;
  }
}

// ---- drift, spotlight, sounds

void CamMoveForward::Update() {
  if (!Player1) return;
  const glm::vec3 p = object().position();
  // Closes about one percent of the gap per second, so the drift slows as it nears player 1.
  object().setPosition(p + (Player1->position() - p) * world().deltaTime() * 0.01f);
}

void SpotLightScript::Update() {
  const glm::vec3 p1 = at(Player1), p2 = at(Player2);
  const glm::vec3 m = (p1 + p2) * 0.5f;
  // With the default distance of 0 the light hangs straight above the midpoint.
  if (rotationBool) object().setPosition(m + unit(p1 - p2) * distance + Offset);
  object().lookAt(m);
}

PeopleSounds::PeopleSounds() { expose("PlayBGSound", &PeopleSounds::PlayBGSound); }

void PeopleSounds::PlayBGSound() {
  if (auto* source = object().get<eng::AudioSource>()) {
    source->setClip(BGSound);
    source->play();
  }
}

// Once PlayBGBool is set, the volume stays at 0.7 for 3.5 s and then goes to full. Clearing the
// timer lets the flag start this again.
void PeopleSounds::Update() {
  if (!PlayBGBool) return;
  auto* source = object().get<eng::AudioSource>();
  if (source) source->volume = 0.7f;
  timer += world().deltaTime();
  if (timer > 3.5f) {
    if (source) source->volume = 1;
    PlayBGBool = false;
    timer = 0;
  }
}

PlayerSounds::PlayerSounds() { expose("StepSounds", &PlayerSounds::StepSounds); }

// For the other fighter steps_ stays unset and StepSounds does nothing.
void PlayerSounds::Awake() {
  if (!Player1Bool) return;
  auto& feet = world().create(object().name() + "Footsteps", &object());
  auto& source = feet.add<eng::AudioSource>();
  source.volume = StepVolume;
  source.setClip(FoodStepSound);
  steps_ = &source;
}

void PlayerSounds::StepSounds() {
  if (!Player1Bool || !steps_) return;
  steps_->play();
}

void DebugTest::OnTriggerEnter(eng::Collider& other) {
  if (CollisionBool && EnemyBodyCollider && &other.object() == EnemyBodyCollider.get())
    eng::log::info("BreakCOLLISION!");
}

}  // namespace fight
