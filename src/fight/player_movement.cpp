/*
 * Holds two fighters face to face near a set distance. Update first measures the gap, the midpoint
 * and the direction from player 2 to player 1, and reads the speed curve of each animation. It
 * then runs the big step backward, corrects the gap and, while neither side attacks, carries out
 * pushes and picks random moves; circling comes last. Turns and pushes are flags that Update turns
 * into motion, so commands given from outside show their effect when it next runs. MidPosition
 * counts the fighters in the middle zone, and random moves wait until that count is two.
 */
#include "fight/player_movement.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace fight {

PlayerMovement::PlayerMovement() {
  expose("PlayerMovementInPosForward", &PlayerMovement::PlayerMovementInPosForward);
  expose("PlayerMovementInPosBackward", &PlayerMovement::PlayerMovementInPosBackward);
  expose("Turnleft", &PlayerMovement::Turnleft);
  expose("TurnRight", &PlayerMovement::TurnRight);
  expose("PlayerForward", &PlayerMovement::PlayerForward);
  expose("PlayerBackward", &PlayerMovement::PlayerBackward);
  expose("StopMovement", &PlayerMovement::StopMovement);
  expose("ResetStepBackward", &PlayerMovement::ResetStepBackward);
}

// The two turns and two pushes exclude each other: each command sets its own flag and clears the
// other three. A turn involves both fighters, so both turn flags go on.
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

// The per-fighter turn flags keep their values; with both TurnAround flags off, Circle ignores
// them.
void PlayerMovement::StopMovement() {
  TurnAroundLeft = TurnAroundRight = false;
  Player1MovementBool = Player2MovementBool = false;
  for (eng::Animator* a : {Player1Anim.get(), Player2Anim.get()}) {
    if (!a) continue;
    for (const char* b : {"StepBackward", "DamagedBack", "StepForward", "StepLeft", "StepRight"})
      a->SetBool(b, false);
  }
}

// Ends both phases of the big step and zeroes its clock, so the next one gets its full time. Step
// booleans already set on the animators stay as they are.
void PlayerMovement::ResetStepBackward() {
  BigStepBackwardPlayer1 = false;
  EndStepBackwardPalyer1 = false;
  BackWardTimer = 0;
}

// ---- the step moves

void PlayerMovement::Set(bool player1, const char* parameter, bool value) const {
  if (auto* a = anim(player1)) a->SetBool(parameter, value);
}

void PlayerMovement::Move(bool player1, glm::vec3 by) {
  const eng::ObjectRef& f = player1 ? Player1 : Player2;
  if (f) f->setPosition(f->position() + by);
}

void PlayerMovement::StepBack(bool player1) {
  const bool damaged = player1 ? KOBarActivBoolPlayer1 : KOBarActivBoolPlayer2;
  Set(player1, damaged ? "DamagedBack" : "StepBackward", true);
}

// Both fighters get the same offset, driven by the pusher's curve, so the pair travels with its
// gap unchanged. Player 1 pushes along -dirVector, towards player 2; player 2 pushes along
// +dirVector.
void PlayerMovement::PlayerMovementForward(bool Player1Bool, bool Player2Bool) {
  const float t = world().deltaTime();
  if (Player1Bool) {
    Set(true, "StepBackward", false);
    Set(true, "DamagedBack", false);
    Set(true, "StepForward", true);
    Set(false, "StepForward", false);
    StepBack(false);
    const glm::vec3 by = -dirVector * t * speed * movingCurvePlayer1;
    Move(true, by);
    Move(false, by);
  }
  if (Player2Bool) {
    Set(false, "StepBackward", false);
    Set(false, "DamagedBack", false);
    Set(false, "StepForward", true);
    Set(true, "StepForward", false);
    StepBack(true);
    const glm::vec3 by = dirVector * t * speed * movingCurvePlayer2;
    Move(true, by);
    Move(false, by);
  }
}

// Closes the gap from both sides. At speed 1, curve 1 and a frame of 0.02 s each fighter moves
// 0.02, so the gap shrinks by 0.04. Player 1's curve drives both, which keeps the midpoint in
// place. A push by player 1 has priority and turns the call into a no-op.
void PlayerMovement::PlayerMovementInPosForward() {
  if (Player1MovementBool) return;
  for (bool p1 : {true, false}) {
    Set(p1, "StepBackward", false);
    Set(p1, "DamagedBack", false);
    Set(p1, "StepForward", true);
  }
  const glm::vec3 by = dirVector * world().deltaTime() * speed * movingCurvePlayer1;
  Move(true, -by);
  Move(false, by);
}

void PlayerMovement::PlayerMovementInPosBackward() {
  if (Player1MovementBool) return;
  for (bool p1 : {true, false}) {
    Set(p1, "StepForward", false);
    StepBack(p1);
  }
  const glm::vec3 by = dirVector * world().deltaTime() * speed * movingCurvePlayer1;
  Move(true, by);
  Move(false, -by);
}

// ---- the frame

bool PlayerMovement::Dodging(bool player1) const {
  auto* a = anim(player1);
  return a && (a->GetBool("DodgeBool") || a->GetBool("DodgeHookBool") ||
               a->GetBool("DodgeRightHookBool"));
}

void PlayerMovement::ClearDodge(bool player1) {
  for (const char* b : {"DodgeBool", "DodgeHookBool", "DodgeRightHookBool"}) Set(player1, b, false);
}

// Clears the flags as well as the animations, so circling resumes only after a new turn command.
void PlayerMovement::StopCircling() {
  TurnAroundRight = TurnAroundLeft = false;
  for (bool p1 : {true, false}) {
    Set(p1, "StepLeft", false);
    Set(p1, "StepRight", false);
  }
}

// Each fighter looks at the other, shifted a little along z so that the lead shoulders pass.
void PlayerMovement::Face(float player1Shift, float player2Shift) {
  if (!Player1 || !Player2) return;
  const glm::vec3 p1 = Player1->position(), p2 = Player2->position();
  // Each target keeps the looker's own height, so a fighter turns without tilting when the other
  // stands higher or lower.
  Player1->lookAt({p2.x, p1.y, p2.z - player1Shift});
  Player2->lookAt({p1.x, p2.y, p1.z - player2Shift});
}

void PlayerMovement::Update() {
  if (!Player1 || !Player2) return;
  const float t = world().deltaTime();
  auto* a1 = anim(true);
  auto* a2 = anim(false);

  Player1DodgeBool = Dodging(true);
  Player2DodgeBool = Dodging(false);
  // Sampled once: the gap, direction and midpoint derived here stay fixed for the rest of the
  // frame, even after Move has shifted a fighter.
  const glm::vec3 p1 = Player1->position(), p2 = Player2->position();
  MiddlePoint = (p1 + p2) * 0.5f;
  movingCurvePlayer1 = a1 ? a1->GetFloat("MovingCurve") : 0;
  // During a dodge player 2 keeps the last curve value read before it.
  if (!Player2DodgeBool) movingCurvePlayer2 = a2 ? a2->GetFloat("MovingCurve") : 0;
  if (Player1DodgeBool && BigStepBackwardPlayer1) {
    ClearDodge(true);
    movingCurvePlayer1 = a1 ? a1->GetFloat("MovingCurve") : 0;
  }
  const glm::vec3 between = p1 - p2;
  distanceToPlayers = glm::length(between);
  // Fighters on the same spot get a zero direction; dividing by the length would put NaN into
  // their positions.
  dirVector = distanceToPlayers < 0.00001f ? glm::vec3(0) : between / distanceToPlayers;

  if (BigStepBackwardPlayer1) {
    eng::log::info("MOVING CURVE! {}", movingCurvePlayer1);
    eng::log::info("START BIG STEP BACKWAAARDS");
    // Player 1 retreats while player 2 follows slowly. With speed and both curves at 1 the gap
    // grows by 2.25 - 0.25 = 2 units per second, so from 1.2 it passes 1.95 after about 0.375 s;
    // the 1.25 s clock ends the step when the curves are too low for that.
    Move(true, dirVector * t * speed * 2.25f * movingCurvePlayer1);
    Set(false, "StepForward", true);
    Move(false, dirVector * t * speed * 0.25f * movingCurvePlayer2);
    BackWardTimer += t;
    if (BackWardTimer > 1.25f || distanceToPlayers > 1.95f) {
      BigStepBackwardPlayer1 = false;
      EndStepBackwardPalyer1 = true;
      BackWardTimer = 0;
    }
  }
  // Second phase, entered in the same frame the first one ends: player 2 drops its guard and walks
  // up until the gap is at most distance + 0.01.
  if (EndStepBackwardPalyer1) {
    if (distanceToPlayers > distance + 0.01f) {
      Set(false, "BlockUp", false);
      Set(false, "BlockDown", false);
      Face(0.05f, 0.05f);
      Set(false, "StepForward", true);
      Move(false, dirVector * 0.75f * t * speed * movingCurvePlayer2);
    } else {
      EndStepBackwardPalyer1 = false;
    }
  }

  // A dead band keeps the pair from jittering: with distance 1.2, gaps from about 1.165 to 1.235
  // count as right.
  ToFarAwayBool = distanceToPlayers > distance + 0.035f;
  ToCloseBool = distance > distanceToPlayers + 0.035f;
  if (ToFarAwayBool || ToCloseBool) StopCircling();

  // Taken after both phases have run, so a step that finishes in this frame already gets the
  // normal handling below.
  const bool stepping = BigStepBackwardPlayer1 || EndStepBackwardPalyer1;
  // While player 1 attacks, player 2 alone corrects the gap, so the attacker isn't moved by it.
  if (Player1AttackerBool && !stepping) {
    const glm::vec3 by = dirVector * t * speed * movingCurvePlayer2;
    if (ToFarAwayBool) {
      Set(false, "StepForward", true);
      Move(false, by);
    } else if (ToCloseBool) {
      Set(false, "StepBackward", true);
      Move(false, -by);
    }
  }
  if (stepping) return;

  Face(0.05f, 0.075f);

  if (!Player1AttackerBool && !Player2AttackerBool) {
    if (ToCloseBool) PlayerMovementInPosBackward();
    // Wider than the dead band, so a push survives a small drift. At a gap of 1.24 player 1's push
    // goes on and blocks the closing move; at 1.26 the push is dropped first, and the closing move
    // runs in the same frame.
    if (std::abs(distanceToPlayers - distance) > 0.05f)
      Player1MovementBool = Player2MovementBool = false;
    if (ToFarAwayBool) PlayerMovementInPosForward();
    PlayerMovementForward(Player1MovementBool, Player2MovementBool);
    if (!Player1MovementBool && !Player2MovementBool && !ToCloseBool && !ToFarAwayBool)
      for (bool p : {true, false})
        for (const char* b : {"StepBackward", "DamagedBack", "StepForward"}) Set(p, b, false);
    if (!mid_ && MidPositionGO) mid_ = MidPositionGO->get<MidPosition>();
    auto* mid = MidPositionGO ? mid_.get() : nullptr;
    if (mid && mid->PlayersInTheRing == 2) {
      // The clock stands still while a fighter is outside the zone or attacking, and resumes from
      // where it was.
      MovementTimer += t;
      if (MovementTimer > 1) RandomMove();
    }
  }
  Circle(t);
}

void PlayerMovement::RandomMove() {
  Player1TurnBool = Player2TurnBool = false;
  StopMovement();
  auto& r = eng::Random::game();
  // An even counter draws from the low range, which holds the pushes; an odd one draws from the
  // high range, which holds turns. Only turns change the counter. For example, 3500 gives case 3:
  // turn right, counter 1, so the next draw comes from the high range. Draws below 1000 give 0 and
  // leave the pair standing.
  RandomPosition = MovementCounter % 2 == 0 ? r.range(1, 6000) : r.range(6000, 10000);
  const int w = RandomPosition / 1000;
  switch (w) {
    case 1:
      PlayerForward();
      break;
    case 2:
      PlayerBackward();
      break;
    case 3:
    case 4:
      TurnRight();
      MovementCounter = 1;
      break;
    case 5:
    case 6:
      TurnRight();
      MovementCounter = 2;
      break;
    case 7:
    case 8:
      Turnleft();
      MovementCounter = 1;
      break;
    case 9:
      Turnleft();
      MovementCounter = 2;
      break;
    default:
      break;
  }
  MovementTimer = 0;
}

void PlayerMovement::Circle(float t) {
  struct Way {
    bool on;
    glm::vec3 axis;
    const char* parameter;
  };
  for (const Way& w : {Way{TurnAroundRight, {0, -1, 0}, "StepRight"},
                       Way{TurnAroundLeft, {0, 1, 0}, "StepLeft"}}) {
    if (!w.on) {
      for (bool p : {true, false}) Set(p, w.parameter, false);
      continue;
    }
    for (bool p : {true, false}) {
      if (!(p ? Player1TurnBool : Player2TurnBool)) continue;
      if (p && Player1DodgeBool) ClearDodge(true);
      const eng::ObjectRef& f = p ? Player1 : Player2;
      const float curve = p ? movingCurvePlayer1 : movingCurvePlayer2;
      // Both fighters rotate about the same midpoint, so equal curves keep the gap. At 30 degrees
      // per second, a frame of 0.02 s and curve 1, the turn is 0.6 degrees.
      f->rotateAround(MiddlePoint, w.axis, speedAroundMovement * t * curve);
      Set(p, w.parameter, true);
    }
  }
  if (!TurnAroundRight && !TurnAroundLeft && distanceToPlayers < distance)
    for (bool p : {true, false}) {
      Set(p, "StepRight", false);
      Set(p, "StepLeft", false);
    }
}

// ---- the middle zone

void MidPosition::OnTriggerEnter(eng::Collider& other) {
  // Objects with other tags are ignored. Enter and exit must stay symmetrical, or the count drifts
  // away from 2 and the random moves stop.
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
