// Move codes and hit kinds. A move code is also the value of the fighter animator's integer
// "Attack" while the move plays, and travels through the attack queue, the computer opponent,
// the controls, the replay and the tutorial.
#pragma once

namespace fight {

enum class Move : int {
  None = 0,
  // Head punches.
  LeftJab = 1,
  LeftHook = 2,
  LeftUppercut = 3,
  RightJab = 4,
  RightHook = 5,
  RightUppercut = 6,
  // The same punches to the body.
  LeftJabBody = 7,
  LeftHookBody = 8,
  LeftUppercutBody = 9,
  RightJabBody = 10,
  RightHookBody = 11,
  RightUppercutBody = 12,
  BigStepBackward = 13,
  // Heavy moves: specials and hard kicks.
  SuperJab = 30,
  SuperHook = 31,
  SuperUppercut = 32,
  HardKick1 = 33,  // low kick
  HardKick2 = 34,  // mid kick
  HardKick3 = 35,  // head kick
  SuperMidKick = 36,
  SuperFrontKick = 37,
  SuperJumpKick = 38,
  SuperCissorKick = 39,
  SuperStitchKick = 40,
};

constexpr int code(Move m) { return static_cast<int>(m); }
// Codes 1 to 12: the twelve punches.
constexpr bool isPunch(int c) { return c >= 1 && c <= 12; }
// Codes 30 to 40: the specials and hard kicks. The queue clearing counts every code from 30 on
// as special and every code up to 28 as regular.
constexpr bool isHeavy(int c) { return c >= 30 && c <= 40; }
constexpr bool isHardKick(int c) { return c >= 33 && c <= 35; }

// The kind of a life change, passed with every damage to the health behaviour; it picks the
// knock-out and get-up animations and whether the face takes damage.
enum class HitKind : int {
  None = 0,       // no hit: healing
  HeadLeft = 1,   // head hit from the left
  HeadRight = 2,  // head hit from the right
  Uppercut = 3,
  Front = 4,      // straight to the face
  Body = 5,       // body hit; every blocked blow counts as one
  HeavyHead = 6,  // heavy head hit
};

constexpr bool isHeadHit(HitKind k) { return k >= HitKind::HeadLeft && k <= HitKind::Front; }

}  // namespace fight
