#include "fight/player_movement.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace fight {

PlayerMovement::PlayerMovement() {
  expose("Turnleft", &PlayerMovement::Turnleft);
  expose("TurnRight", &PlayerMovement::TurnRight);
  expose("PlayerForward", &PlayerMovement::PlayerForward);
  expose("PlayerBackward", &PlayerMovement::PlayerBackward);
  expose("StopMovement", &PlayerMovement::StopMovement);
  expose("ResetStepBackward", &PlayerMovement::ResetStepBackward);
}

void PlayerMovement::Turnleft() {
  Player1MovementBool = Player2MovementBool = false;
  TurnAroundLeft = true;
  TurnAroundRight = false;
  Player1TurnBool = Player2TurnBool = true;
}

void PlayerMovement::TurnRight() {
  Player1MovementBool = Player2MovementBool = false;
  TurnAroundRight = true;
  TurnAroundLeft = false;
  Player1TurnBool = Player2TurnBool = true;
}

void PlayerMovement::PlayerForward() {
  TurnAroundLeft = TurnAroundRight = false;
  Player1MovementBool = true;
  Player2MovementBool = false;
}

void PlayerMovement::PlayerBackward() {
  TurnAroundLeft = TurnAroundRight = false;
  Player2MovementBool = true;
  Player1MovementBool = false;
}

void PlayerMovement::StopMovement() {
  TurnAroundLeft = TurnAroundRight = false;
  Player1MovementBool = Player2MovementBool = false;
  for (eng::Animator* a : {Player1Anim.get(), Player2Anim.get()}) {
    if (!a) continue;
    for (const char* b : {"StepBackward", "DamagedBack", "StepForward", "StepLeft", "StepRight"})
      a->SetBool(b, false);
  }
}

void PlayerMovement::ResetStepBackward() {
  BigStepBackwardPlayer1 = false;
  EndStepBackwardPalyer1 = false;
  BackWardTimer = 0;
}

void MidPosition::OnTriggerEnter(eng::Collider& other) {
  const std::string& tag = other.object().tag();
  if (tag == "Player") {
    ++PlayersInTheRing;
    Player1InsideBool = true;
  } else if (tag == "Enemy") {
    ++PlayersInTheRing;
  }
}

void MidPosition::OnTriggerExit(eng::Collider& other) {
  const std::string& tag = other.object().tag();
  if (tag == "Player") {
    --PlayersInTheRing;
    Player1InsideBool = false;
  } else if (tag == "Enemy") {
    --PlayersInTheRing;
  }
}

}  // namespace fight
