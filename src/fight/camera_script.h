// The fight camera (CameraScript): follows the pair from the side, looking at their midpoint,
// orbits by an angle, has a first-person view, and shakes briefly toward the struck head when a
// blow lands. Its field of view follows the camera option (CamView, 0 far, 1 close). Beside it:
// the referee zone that lifts the camera (CamCollider), a slow drift toward player 1
// (CamMoveForward), the ring spotlight (SpotLightScript), the crowd ambience (PeopleSounds),
// player 1's footsteps (PlayerSounds) and a contact logger (DebugTest).
// The combat controllers tell the camera whose blow shakes it (`Player1Bool`) and ask for the
// shake by its operation "StartShake" (float strength).
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class AudioSource;
class Camera;
}  // namespace eng

namespace fight {

// Field of view (degrees) and height offset (m) of the two camera options; practice has its own.
struct CameraView {
  float fieldOfView;
  float height;
};
inline constexpr CameraView kFarView{67, 1.25f};
inline constexpr CameraView kCloseView{37, 1.725f};
inline constexpr float kPracticeHeight = 1.6f;

class CameraScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CameraScript)
  CameraScript();
  eng::ObjectRef Player1, Player2, HeadPlayer1, HeadPlayer2, FirstPersonPos;
  eng::ObjectRef StartCam, RedCornerCam, BlueCornerCam, DisableSkipBtn, GameLogicGO;
  bool PracticeBooL = false;
  glm::vec3 Offset{0};
  float distance = 3.1f;
  float CameraAngle = 0;  // degrees
  bool FirstPerson = false;
  bool RefferyCamBool = false;
  glm::vec3 velocity{0};
  bool ShakeBool = false;
  float shaketimer = 0;
  float ShakeIntensity = 0;
  bool Player1Bool = false;  // the blow that shakes the camera is player 1's
  glm::vec3 dirHead{0};
  glm::vec3 MiddlePoint{0};

  void StartShake(float ShakeIntensity1);
  void StartCamScript();
  void StartCamSkip();
  void FirstPersonCam();
  void CameraAngleFunc(float anglevalue);
  void CameraDistance(float anglevalue);
  void CameraHeightFunc(float heightValue);

  void Awake() override;
  void Update() override;
  eng::Camera* camera() const;

 private:
  void ShakeStep(float dt);
  void ApplyView();
  int viewShown_ = -1;  // the camera option last applied
  float shakeEuler_ = 0;
};

class CamCollider : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CamCollider)
  eng::ObjectRef MainCamGO;
  glm::vec3 OldOffset{0};
  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class CamMoveForward : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CamMoveForward)
  eng::ObjectRef Player1;
  void Update() override;
};

class SpotLightScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SpotLightScript)
  eng::ObjectRef Player1, Player2;
  glm::vec3 Offset{0, 6, 0};
  float distance = 0;
  bool rotationBool = false;
  void Update() override;
};

class PeopleSounds : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PeopleSounds)
  PeopleSounds();
  std::string BGSound = "Sounds/CrowdLoop";
  bool PlayBGBool = false;
  float timer = 0;
  void PlayBGSound();
  void Update() override;
};

// The step clips call "StepSounds" where a foot lands. The steps play on a source of their own
// (a child object made at wake), so a step never cuts off a blow's sound on the fighter's.
class PlayerSounds : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayerSounds)
  PlayerSounds();
  std::string FoodStepSound = "Sounds/Footstep";
  bool Player1Bool = false;
  float StepVolume = 0.6f;  // under the blows and shouts, 0..1
  void Awake() override;
  void StepSounds();

 private:
  eng::Ref<eng::AudioSource> steps_;
};

class DebugTest : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DebugTest)
  eng::ObjectRef EnemyBodyCollider;
  bool CollisionBool = false;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace fight
