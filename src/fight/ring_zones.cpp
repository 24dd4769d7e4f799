/*
 * Trigger callbacks flag which fighter is in a zone, and Update acts on those flags until the exit
 * callback clears them. Zones steer through the PlayerMovement on the assigned object, stopping
 * the current movement before they start another. Rope zones draw at random on entry and then at
 * intervals, while stop zones push again each frame. The ragdoll hands the body from animator to
 * physics and back.
 */
#include "fight/ring_zones.h"

#include "fight/player_movement.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace fight {

namespace {
bool isPlayer(const eng::Collider& c) { return c.object().tag() == "Player"; }
bool isEnemy(const eng::Collider& c) { return c.object().tag() == "Enemy"; }
PlayerMovement* movementOn(const eng::ObjectRef& o) {
  return o ? o->get<PlayerMovement>() : nullptr;
}
}  // namespace

// ---- rope and corner zones

PlayerMovement* RingPos::movement() const { return movementOn(PlayerMovementGo); }

// The inside flag is set before the movement lookup, so Update still knows who is here if the
// lookup fails. About two entries in three turn the pair.
void RingPos::OnTriggerEnter(eng::Collider& other) {
  const bool p1 = isPlayer(other), p2 = isEnemy(other);
  if (!p1 && !p2) return;
  (p1 ? inside1_ : inside2_) = true;
  auto* mv = movement();
  if (!mv) return;
  const int r = eng::Random::game().range(1, 2000);
  mv->StopMovement();
  if (r >= 650) {
    mv->TurnRight();  // the pair circles away from the ropes
    (p1 ? Player1bool : Player2bool) = true;
  } else if (p1) {
    mv->PlayerForward();
  } else {
    mv->PlayerBackward();
  }
}

void RingPos::OnTriggerExit(eng::Collider& other) {
  if (isPlayer(other)) inside1_ = false;
  if (isEnemy(other)) inside2_ = false;
}

// While a fighter stays inside, every quarter second: the fighter at the ropes walks out.
void RingPos::Update() {
  auto* mv = movement();
  if (!mv) return;
  for (bool p1 : {true, false}) {
    if (!(p1 ? inside1_ : inside2_)) continue;
    timer += world().deltaTime();
    if (timer <= 0.25f) continue;
    const int r = eng::Random::game().range(1, 1000);
    // Player 1 walks out while player 2's movement flag is set, whatever the draw. For player 2 a
    // draw of 750 or more, about one in four, just stops the movement.
    const bool playerRule = p1 && mv->Player2MovementBool;
    if (r >= 750) {
      if (!p1) mv->StopMovement();
      if (playerRule) {
        mv->StopMovement();
        mv->PlayerForward();
      }
    } else {
      if (playerRule) {
        mv->StopMovement();
        mv->PlayerForward();
      }
      if (!p1 && mv->Player1MovementBool) {
        mv->StopMovement();
        mv->PlayerBackward();
      }
    }
    timer = 0;
  }
}

// ---- stop zones

void StopScript::Push(bool player1) {
  auto* mv = movementOn(PlayerMovementGo);
  if (!mv) return;
  mv->ResetStepBackward();
  (player1 ? Player1bool : Player2bool) = true;
  mv->StopMovement();
  if (player1)
    mv->PlayerForward();
  else
    mv->PlayerBackward();
}

void StopScript::OnTriggerEnter(eng::Collider& other) {
  if (isPlayer(other)) {
    inside1_ = true;
    Push(true);
  } else if (isEnemy(other)) {
    inside2_ = true;
    Push(false);
  }
}

void StopScript::OnTriggerExit(eng::Collider& other) {
  if (isPlayer(other)) inside1_ = false;
  if (isEnemy(other)) inside2_ = false;
}

void StopScript::Update() {
  if (inside1_) Push(true);
  if (inside2_) Push(false);
}

// ---- body contact and the ragdoll

void PlayerCollisonBreak::OnTriggerEnter(eng::Collider& other) {
  // Compared by address, so contact with other objects is ignored.
  if (!EnemyBodyCollider || &other.object() != EnemyBodyCollider.get()) return;
  if (PlayerAnim)
    if (auto* a = PlayerAnim->get<eng::Animator>()) a->SetBool("Break", true);
  eng::log::info("BreakCOLLISION!");
}

MyRagAnimatorScript::MyRagAnimatorScript() {
  expose("StartRagdoll", &MyRagAnimatorScript::StartRagdoll);
}

// The animated state: with colliders off and bodies kinematic, physics leaves the parts to the
// animator. It also ends the ragdoll.
void MyRagAnimatorScript::FirsStart() {
  for (auto& part : RagdollBodyParts) {
    if (!part) continue;
    for (auto* c : part->getAll<eng::Collider>()) c->setEnabled(false);
    if (auto* b = part->get<eng::RigidBody>()) b->setKinematic(true);
  }
  if (auto* a = object().get<eng::Animator>()) a->setEnabled(true);
}

void MyRagAnimatorScript::StartRagdoll() {
  for (auto& part : RagdollBodyParts) {
    if (!part) continue;
    for (auto* c : part->getAll<eng::Collider>()) c->setEnabled(true);
    if (auto* b = part->get<eng::RigidBody>()) b->setKinematic(false);
  }
  // A running animator would write its pose over the falling parts, so it stays off until
  // EndRagdoll calls FirsStart.
  if (auto* a = object().get<eng::Animator>()) a->setEnabled(false);
  StartCoroutine(EndRagdoll());
}

eng::Sequence MyRagAnimatorScript::EndRagdoll() {
  co_await eng::Seconds{1};
  FirsStart();
}

}  // namespace fight
