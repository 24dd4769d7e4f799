// PlayerMovement: keeps the two fighters facing each other at the set distance and moves them
// as a pair (giving way, following, circling, pushes, the big step backward). The combat
// controllers and the computer opponent read and set its flags; the step operations here are
// what they call.
#pragma once
#include <glm/glm.hpp>

#include "platform/scene/behaviour.h"

namespace eng {
class Animator;
}

namespace fight {

class MidPosition;

class PlayerMovement : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayerMovement)
  PlayerMovement();

  eng::ObjectRef Player1, Player2;  // the fighters
  eng::Ref<eng::Animator> Player1Anim, Player2Anim;
  eng::ObjectRef MidPositionGO;  // carries MidPosition
  float distance = 1.2f;         // the set distance between the fighters
  float speed = 1;
  float speedAroundMovement = 30;  // degrees per second
  float distanceToPlayers = 0;     // current distance
  glm::vec3 dirVector{0};          // unit vector from player 2 to player 1
  glm::vec3 MiddlePoint{0};
  float movingCurvePlayer1 = 0, movingCurvePlayer2 = 0;
  bool Player1AttackerBool = false, Player2AttackerBool = false;  // who is attacking
  bool Player1MovementBool = false, Player2MovementBool = false;  // push: 1 / 2 forward
  bool TurnAroundRight = false, TurnAroundLeft = false;
  bool Player1TurnBool = false, Player2TurnBool = false;  // which fighters circle
  bool ToFarAwayBool = false, ToCloseBool = false;
  bool BigStepBackwardPlayer1 = false, EndStepBackwardPalyer1 = false;
  float BackWardTimer = 0, MovementTimer = 0;
  int MovementCounter = 0, RandomPosition = 0;
  bool Player1DodgeBool = false, Player2DodgeBool = false;
  bool KOBarActivBoolPlayer1 = false, KOBarActivBoolPlayer2 = false;

  void Turnleft();
  void TurnRight();
  void PlayerForward();
  void PlayerBackward();
  // Turning and both pushes off; the step booleans off on both animators.
  void StopMovement();
  void ResetStepBackward();
  // The step moves: the pushed fighter walks forward and the other gives way, or both close in,
  // or both back off.
  void PlayerMovementForward(bool Player1Bool, bool Player2Bool);
  void PlayerMovementInPosForward();
  void PlayerMovementInPosBackward();

  void Update() override;

 private:
  eng::Animator* anim(bool player1) const {
    return player1 ? Player1Anim.get() : Player2Anim.get();
  }
  void Set(bool player1, const char* parameter, bool value) const;
  void Move(bool player1, glm::vec3 by);
  // The backward step of one fighter: "DamagedBack" while its knock-out bar runs.
  void StepBack(bool player1);
  void StopCircling();
  void Face(float player1Shift, float player2Shift);
  bool Dodging(bool player1) const;
  void ClearDodge(bool player1);
  void RandomMove();
  void Circle(float dt);
  eng::Ref<MidPosition> mid_;  // looked up once
};

// MidPosition: the ring's middle zone; counts the fighters inside it.
class MidPosition : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MidPosition)
  int PlayersInTheRing = 0;
  bool Player1InsideBool = false;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace fight
