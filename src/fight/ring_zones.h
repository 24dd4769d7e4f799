// The ring's steering zones and two small behaviours on each fighter. RingPos (rope and corner
// zones) turns the pair away from the ropes or walks the fighter at the ropes forward; StopScript
// (stop zones just inside the ropes) pushes the pair back at once. PlayerCollisonBreak flags
// body contact with the opponent; MyRagAnimatorScript lets a fighter go limp for a second.
// The zones react to the fighters' ring colliders, tagged "Player" and "Enemy".
#pragma once
#include <vector>

#include "platform/scene/behaviour.h"

namespace fight {

class PlayerMovement;

class RingPos : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RingPos)
  eng::ObjectRef PlayerMovementGo;
  bool Player1bool = false, Player2bool = false;  // that fighter touched the zone
  float timer = 0;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void Update() override;

 private:
  PlayerMovement* movement() const;
  bool inside1_ = false, inside2_ = false;
};

class StopScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StopScript)
  eng::ObjectRef PlayerMovementGo;
  bool Player1bool = false, Player2bool = false;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void Update() override;

 private:
  void Push(bool player1);
  bool inside1_ = false, inside2_ = false;
};

class PlayerCollisonBreak : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayerCollisonBreak)
  eng::ObjectRef EnemyBodyCollider;  // the object of the opponent's body collider
  eng::ObjectRef PlayerAnim;         // carries the fighter's animator
  void OnTriggerEnter(eng::Collider& other) override;
};

class MyRagAnimatorScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MyRagAnimatorScript)
  MyRagAnimatorScript();
  std::vector<eng::ObjectRef> RagdollBodyParts;  // each with a rigid body and a collider
  void FirsStart();
  void StartRagdoll();
  void Start() override { FirsStart(); }

 private:
  eng::Sequence EndRagdoll();
};

}  // namespace fight
