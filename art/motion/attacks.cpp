// The 23 attacks: the twelve punches from one table, the three hard kicks and the eight
// specials. Every clip carries its move's event timeline: replay code, the started count,
// the reaction it names, the dodge and counter chances it offers, the energy it costs, the
// arming of the striking limb for its zone just before contact, and the end of the move.
#include <cmath>

#include "library.h"
#include "rig.h"

namespace motion {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;

enum class Kind { Jab, Hook, Uppercut };

// The glove stops this far short of the middle of the zone (m): it meets the face or the
// ribs instead of passing through them, and the zones still overlap for every height pair.
constexpr float kHeadStop = 0.12f;
constexpr float kBodyStop = 0.15f;

// Moves the upper body (hips and fists) by d; the feet stay.
Pose shifted(Pose p, vec3 d) {
  p.hips += d;
  for (auto& a : p.arm) a.fist += d;
  return p;
}

// The glove of the other hand at the chin, following the body.
ArmPose chinGuard(int hand, const Pose& p, const Pose& base) {
  vec3 d = p.hips - base.hips;
  if (hand == 0) return {vec3(-0.07f, 1.565f, 0.24f) + d, {-0.3f, -1, -0.2f}, 20, 0.1f};
  return {vec3(0.08f, 1.56f, 0.21f) + d, {0.3f, -1, -0.2f}, 20, 0.1f};
}

struct PunchRow {
  const char* name;
  int code;
  int hand;  // 0 left (lead), 1 right (rear)
  Kind kind;
  bool body;
  int reaction;       // kind for ResetPassivKO
  const char* dodge;  // the dodge the opponent may take
};

const PunchRow kPunches[] = {
    {"LeftJab", 1, 0, Kind::Jab, false, 2, "DodgeStartFunc"},
    {"LeftHook", 2, 0, Kind::Hook, false, 5, "DodgeHooksFunc"},
    {"LeftUppercut", 3, 0, Kind::Uppercut, false, 3, "DodgeStartFunc"},
    {"RightJab", 4, 1, Kind::Jab, false, 2, "DodgeStartFunc"},
    {"RightHook", 5, 1, Kind::Hook, false, 4, "DodgeHooksRightFunc"},
    {"RightUppercut", 6, 1, Kind::Uppercut, false, 3, "DodgeStartFunc"},
    {"LeftJabBody", 7, 0, Kind::Jab, true, 8, "DodgeStartFunc"},
    {"LeftHookBody", 8, 0, Kind::Hook, true, 8, "DodgeHooksFunc"},
    {"LeftUppercutBody", 9, 0, Kind::Uppercut, true, 8, "DodgeStartFunc"},
    {"RightJabBody", 10, 1, Kind::Jab, true, 1, "DodgeStartFunc"},
    {"RightHookBody", 11, 1, Kind::Hook, true, 1, "DodgeHooksRightFunc"},
    {"RightUppercutBody", 12, 1, Kind::Uppercut, true, 1, "DodgeStartFunc"},
};

// Where the glove lands, from the side the punch comes from (sx: -1 left hand, +1 right).
vec3 punchTarget(Kind k, bool body, float sx) {
  vec3 H = opponentHead(), B = opponentBody();
  if (!body) switch (k) {
      case Kind::Jab:
        return H + vec3(0.02f * sx, -0.01f, -kHeadStop);
      case Kind::Hook:
        return H + vec3(0.09f * sx, -0.01f, -0.075f);
      case Kind::Uppercut:
        return H + vec3(0.02f * sx, -0.085f, -0.075f);
    }
  switch (k) {
    case Kind::Jab:
      return B + vec3(0.04f * sx, 0.0f, -kBodyStop);
    case Kind::Hook:
      return B + vec3(0.11f * sx, -0.02f, -0.09f);
    case Kind::Uppercut:
      return B + vec3(0.04f * sx, -0.07f, -0.14f);
  }
  return H;
}

ClipSpec punch(const PunchRow& r) {
  const Pose base = stance(Style::Standard);
  const bool jab = r.kind == Kind::Jab;
  const float len = jab ? (r.hand == 0 ? 0.45f : 0.5f) : 0.6f;
  const float contact = jab ? (r.hand == 0 ? 0.17f : 0.21f) : 0.27f;
  const float windup = contact * 0.45f;
  const int h = r.hand, o = 1 - r.hand;
  const float sx = h == 0 ? -1.0f : 1.0f;

  // Contact: the body steps and leans in, turns through the blow; the fist is on the target.
  // The step is as long as the arm needs: a jab lands nearly straight, hooks and uppercuts
  // with the elbow bent.
  const vec3 target = punchTarget(r.kind, r.body, sx);
  auto makeHit = [&](float lunge) {
    Pose hit = shifted(base, {0.0f, r.body ? -0.11f : -0.03f, lunge});
    hit.leg[0].ball.z += lunge * 0.8f;                    // the lead foot steps in
    hit.leg[1].ball.z += std::fmax(0.0f, lunge - 0.16f);  // the rear foot follows
    hit.leg[1].lift += h == 1 ? 22 : 8;                   // the rear heel drives the right hand
    hit.leg[1].toe -= h == 1 ? 22 : 8;
    hit.leg[1].yaw -= h == 1 ? 18 : 0;  // pivot on the ball
    hit.chest.y += r.body ? 16 : 8;
    if (h == 0) {
      hit.hipsRot.x += r.kind == Kind::Hook ? -14 : 8;
      hit.chest.x += r.kind == Kind::Hook ? -22 : 18;
    } else {
      hit.hipsRot.x -= r.kind == Kind::Hook ? 34 : 28;
      hit.chest.x -= 26;
    }
    if (r.kind == Kind::Hook) hit.chest.z += 6 * sx;
    if (r.kind == Kind::Uppercut) hit.chest.z += 4 * sx, hit.chest.y -= 4;
    hit.head = {0, r.body ? 14.0f : 6.0f, -6 * sx};
    hit.arm[o] = chinGuard(o, hit, base);
    switch (r.kind) {
      case Kind::Jab:
        hit.arm[h] = {target, {0.5f * sx, -1, -0.2f}, 90, 1};
        break;
      case Kind::Hook:
        hit.arm[h] = {target, {1.0f * sx, 0.25f, -0.35f}, 30, 1};
        break;
      case Kind::Uppercut:
        hit.arm[h] = {target, {0.3f * sx, -1, -0.5f}, -40, 0.8f};
        break;
    }
    return hit;
  };
  const float bend = jab ? 0.95f : r.kind == Kind::Hook ? 0.86f : 0.84f;
  Pose hit = makeHit(stepInToReach(makeHit, h, bend));

  // Wind-up: the weight drops and the body coils away from the blow; the fist loads.
  Pose load = shifted(base, {0, -0.025f, -0.02f});
  load.chest.x += h == 0 ? 6 : 8;
  load.hipsRot.x += h == 0 ? 3 : 6;
  ArmPose& la = load.arm[h];
  switch (r.kind) {
    case Kind::Jab:
      la.fist += vec3(0, -0.02f, -0.05f);
      break;
    case Kind::Hook:
      la.fist += vec3(0.08f * sx, -0.06f, -0.06f);
      la.pole = {1.0f * sx, 0.1f, -0.5f};
      break;
    case Kind::Uppercut:
      load.hips.y -= 0.05f;
      load.chest.z -= 8 * sx;
      la.fist += vec3(0.03f * sx, r.body ? -0.28f : -0.26f, -0.03f);
      la.roll = -40;
      break;
  }
  // On the way: hooks swing wide, uppercuts come up from low in front.
  Pose mid = lerp(load, hit, 0.5f);
  mid.arm[o] = chinGuard(o, mid, base);
  if (r.kind == Kind::Hook) {
    mid.arm[h].fist = lerp(load, hit, 0.55f).arm[h].fist + vec3(0.22f * sx, 0.02f, -0.12f);
    mid.arm[h].pole = {1.0f * sx, 0.3f, -0.4f};
  }
  if (r.kind == Kind::Uppercut)
    mid.arm[h].fist = vec3(target.x + 0.04f * sx, target.y - 0.25f, target.z - 0.1f);

  // Contact holds a moment, then the fist comes straight back to the guard.
  Pose after = hit;
  after.arm[h].fist -= glm::normalize(hit.arm[h].fist - vec3(0.1f * sx, 1.4f, 0.2f)) * 0.04f;
  Pose back = lerp(hit, base, 0.65f);
  back.arm[h] = base.arm[h];
  back.arm[h].fist.z += 0.03f;

  ClipSpec c;
  c.name = r.name;
  c.length = len;
  c.autoLift = 0.035f;
  c.at(0, base)
      .at(windup, load, Ease::InOut)
      .at(windup + (contact - windup) * 0.5f, mid, Ease::In)
      .at(contact, hit, Ease::Out)
      .at(contact + 0.045f, after, Ease::Out)
      .at(contact + (len - contact) * 0.55f, back, Ease::InOut)
      .at(len, base, Ease::InOut);

  // The timeline.
  c.event(0.0f, "ResetPassivKO", r.reaction)
      .event(0.0f, "ZReplayAttackFunction", r.code)
      .event(0.01f, "TotalPunchesStartedFunc")
      .event(0.02f, "GetEnergy", jab ? -3.0f : -6.0f)
      .event(0.03f, r.dodge)
      .event(0.04f, "SendAttack", jab ? 0.15f : 0.25f);
  // Armed while the fist is on its way in, before it reaches the zone.
  c.event(contact - (jab ? 0.06f : 0.07f), r.body ? "BodyPunchFunc" : "HeadPunchFunc",
          h == 0 ? 1 : 0);
  c.event(len - 0.04f, "CancleAttack");
  return c;
}

// --------------------------------------------------------------------------- kicks

// A roundhouse with the rear (right) leg: the lead foot steps out, the hips turn over it and
// the shin sweeps across at `height`. Used by the three hard kicks (low, mid, head).
struct Roundhouse {
  const char* name;
  int code;
  float height;  // where the shin crosses (m)
  float len;
  bool head;
};

// A point fixed to the hips (offset in model axes), for hands that follow the body.
vec3 atHips(const Pose& p, vec3 offset) { return vec3(0, 0.98f, 0) + p.hips + offset; }

// Steps a contact pose in along +z until `limb` (0, 1 arms, 2, 3 legs) stretches no more than
// k: the body and the other limbs come along, the striking limb keeps its target. The feet
// that are on the canvas step with it.
Pose reachIn(const Pose& hit0, int limb, float k, float* stepOut = nullptr) {
  auto make = [&](float s) {
    Pose p = hit0;
    p.hips.z += s;
    for (int i = 0; i < 2; ++i)
      if (i != limb) p.arm[i].fist.z += s;
    for (int i = 0; i < 2; ++i)
      if (i + 2 != limb) p.leg[i].ball.z += s * (i == 0 ? 0.95f : 0.7f);
    return p;
  };
  float s = stepInToReach(make, limb, k);
  if (stepOut) *stepOut = s;
  return make(s);
}

ClipSpec roundhouse(const Roundhouse& k) {
  const Pose base = stance(Style::Standard);
  const float hi = (k.height - 0.8f) / 0.9f;  // 0 low .. 1 head
  const vec3 zone = k.head ? opponentHead() : opponentBody();
  // Head kick: the shin crosses the head, the ball of the foot past it on the far side. Body
  // kicks: the lower shin and instep land on the flank.
  const vec3 foot = k.head
                        ? zone + vec3(-0.14f, -0.02f, -0.03f)
                        : ballForAnkle(vec3(zone.x + 0.02f, k.height, zone.z - 0.16f), -60, 75, 1);
  // Contact: the hips are over the support foot, turned right through; the shin is flat
  // across the target, the foot pointed. The step-in is what the leg needs.
  auto makeHit = [&](float s) {
    Pose hit = base;
    hit.hips = base.hips + vec3(-0.08f, 0.01f + 0.06f * hi, s);
    hit.hipsRot = {-75, -5 - 12 * hi, 18 + 24 * hi};
    hit.chest = {30, -6 - 14 * hi, -12 - 18 * hi};
    hit.head = {-10, 4, 10 + 10 * hi};
    hit.leg[0] = base.leg[0];
    hit.leg[0].ball += vec3(-0.1f, 0, s * 0.95f);
    hit.leg[0].yaw = -95;
    hit.leg[0].lift = 14;
    hit.leg[0].toe = -14;
    hit.leg[1] = {foot, -60, 75, 10, {0.2f, 1, 0.4f}};
    hit.arm[0] = chinGuard(0, hit, base);
    hit.arm[1] = {atHips(hit, {0.34f, 0.02f + 0.1f * hi, -0.12f}), {1, -0.2f, -0.4f}, 0, 0.3f};
    return hit;
  };
  const float s = stepInToReach(makeHit, 3, 0.97f);
  Pose hit = makeHit(s);
  // Step: the lead foot goes out to the left and forward, turned out.
  Pose step = shifted(base, {-0.05f, -0.04f, s * 0.6f});
  step.leg[0].ball = hit.leg[0].ball;
  step.leg[0].yaw = -35;
  step.hipsRot.x -= 10;
  // Chamber: the right knee comes up and across, the hips open.
  Pose chamber = shifted(base, {-0.07f, -0.02f + 0.03f * hi, s * 0.7f});
  chamber.leg[0] = hit.leg[0];
  chamber.leg[0].yaw = -70;
  chamber.hipsRot = {-40, 0, 10 + 10 * hi};
  chamber.chest = {20, -4 - 6 * hi, -8 - 8 * hi};
  chamber.leg[1] = {atHips(chamber, {0.2f, -0.6f + 0.35f * hi, 0.25f}), 40, 60, 0, {0.6f, 0.5f, 1}};
  chamber.arm[0] = chinGuard(0, chamber, base);
  chamber.arm[1] = {atHips(chamber, {0.32f, 0.15f, -0.1f}), {1, -0.5f, -0.3f}, 0, 0.3f};
  Pose after = hit;
  after.leg[1].ball += vec3(-0.04f, 0, -0.04f);
  // Retract: the knee folds back over the planted support foot, the kicking foot sets down
  // behind it, then the fighter bounces back out to his place.
  Pose fold = chamber;
  fold.leg[0] = hit.leg[0];
  fold.leg[1].ball = atHips(fold, {0.22f, -0.65f + 0.25f * hi, -0.05f});
  fold.hipsRot.x = -30;
  Pose land = shifted(base, {0, -0.04f, s * 0.8f});
  land.leg[0] = hit.leg[0];
  land.leg[0].yaw = -20;
  land.leg[1] = base.leg[1];
  land.leg[1].ball.z += s * 0.8f;

  ClipSpec c;
  c.name = k.name;
  c.length = k.len;
  c.autoLift = 0.03f;
  c.at(0, base)
      .at(0.12f, step, Ease::InOut)
      .at(0.26f, chamber, Ease::InOut)
      .at(0.40f, hit, Ease::Out)
      .at(0.46f, after, Ease::Out)
      .at(0.58f, fold, Ease::InOut)
      .at(0.7f, land, Ease::In)
      .at(k.len, base, Ease::InOut);
  return c;
}

ClipSpec hardKick(int which) {
  static const Roundhouse rows[] = {{"HardKick1", 33, 0.9f, 0.9f, false},
                                    {"HardKick2", 34, 1.12f, 0.9f, false},
                                    {"HardKick3", 35, 1.66f, 0.95f, true}};
  const Roundhouse& k = rows[which];
  ClipSpec c = roundhouse(k);
  c.event(0, "ResetPassivKO", which == 2 ? 6 : 0)
      .event(0, "ZReplayAttackFunction", k.code)
      .event(0.01f, "TotalKickStartedFunc")
      .event(0.02f, "GetEnergy", -4.0f)
      .event(0.05f, "StartHardSoundFunc1");
  const char* damage[] = {"HardKick1Func", "HardKick2Func", "HardKick3Func"};
  c.event(0.2f, damage[which]);
  c.event(0.28f, "SendAttack", 0.3f);
  c.event(0.31f, k.head ? "HeadLegFunc" : "BodyLegFunc", 0);
  const char* block[] = {"SendLowLegKickBlock", "SendMidKickBlock", "SendLegKickBlock"};
  c.event(0.33f, block[which]);
  c.event(k.len - 0.05f, "CancleAttack");
  return c;
}

// --------------------------------------------------------------------------- specials

// The specials' timelines differ only in these numbers; the damage event is named after the
// clip and the move ends 0.05 s before the clip does.
struct SpecialTimeline {
  const char* name;
  int reaction;  // kind for ResetPassivKO
  int code;      // replay code
  bool kick;
  float energy;    // spent at the start
  float damageAt;  // s: the heavy move's own damage event
  float armAt;     // s: the striking limb armed for its zone
  bool head;       // the zone: head or body
  int limb;        // argument of the arming event
};

const SpecialTimeline kSpecials[] = {
    {"SuperJab", 0, 30, false, 6, 0.3f, 0.42f, true, 1},
    {"SuperHook", 6, 31, false, 6, 0.36f, 0.5f, true, 0},
    {"SuperUppercut", 0, 32, false, 6, 0.36f, 0.47f, false, 0},
    {"SuperMidKick", 0, 36, true, 6, 0.3f, 0.42f, false, 0},
    {"SuperFrontKick", 0, 37, true, 6, 0.26f, 0.36f, false, 1},
    {"SuperJumpKick", 0, 38, true, 7, 0.34f, 0.5f, true, 0},
    {"SuperCissorKick", 7, 39, true, 7, 0.36f, 0.56f, true, 0},
    {"SuperStitchKick", 0, 40, true, 7, 0.34f, 0.52f, true, 0},
};

// Adds the timeline of the special that `c` is named after.
ClipSpec withTimeline(ClipSpec c) {
  for (const SpecialTimeline& t : kSpecials) {
    if (c.name != t.name) continue;
    const char* arm = t.kick ? (t.head ? "HeadLegFunc" : "BodyLegFunc")
                             : (t.head ? "HeadPunchFunc" : "BodyPunchFunc");
    c.event(0, "ResetPassivKO", t.reaction)
        .event(0, "ZReplayAttackFunction", t.code)
        .event(0.01f, t.kick ? "TotalKickStartedFunc" : "TotalPunchesStartedFunc")
        .event(0.02f, "GetEnergy", -t.energy)
        .event(t.damageAt, std::string(t.name) + "Func")
        .event(t.armAt, arm, t.limb)
        .event(c.length - 0.05f, "CancleAttack");
  }
  return c;
}

// A lunging power jab: a crouch, a spring off the rear foot, the body stretched out behind a
// long left.
ClipSpec superJab() {
  const Pose base = stance(Style::Standard);
  const vec3 H = opponentHead();
  Pose crouch = shifted(base, {0.02f, -0.1f, -0.06f});
  crouch.chest += vec3(10, 10, 0);
  crouch.arm[0].fist += vec3(0.02f, -0.05f, -0.1f);
  Pose hit = shifted(base, {-0.02f, -0.08f, 0.4f});
  hit.leg[0].ball += vec3(0, 0, 0.46f);
  hit.leg[0].yaw = 20;
  hit.leg[1].ball += vec3(0, 0, 0.1f);
  hit.leg[1].lift = 40;
  hit.leg[1].toe = -40;
  hit.hipsRot = {40, 14, 0};
  hit.chest = {22, 14, 4};
  hit.head = {0, 6, 10};
  hit.arm[0] = {H + vec3(-0.03f, -0.035f, -kHeadStop), {-0.5f, -1, -0.1f}, 90, 1};
  hit.arm[1] = chinGuard(1, hit, base);
  Pose after = hit;
  after.arm[0].fist += vec3(0, 0, -0.04f);
  Pose back = lerp(hit, base, 0.6f);
  back.arm[0] = base.arm[0];
  ClipSpec c;
  c.name = "SuperJab";
  c.length = 1.1f;
  c.autoLift = 0.03f;
  c.at(0, base)
      .at(0.3f, crouch)
      .at(0.5f, hit, Ease::Snap)
      .at(0.58f, after)
      .at(0.85f, back)
      .at(1.1f, base);
  return c;
}

// The haymaker: the right arm winds far back over the shoulder and comes round in a big loop.
ClipSpec superHook() {
  const Pose base = stance(Style::Standard);
  const vec3 H = opponentHead();
  Pose wind = shifted(base, {0.03f, -0.05f, -0.08f});
  wind.hipsRot.x += 22;
  wind.chest += vec3(28, -6, 6);
  wind.arm[1] = {{0.42f, 1.62f, -0.25f}, {1, 0.4f, -0.6f}, 20, 0.6f};
  wind.arm[0] = {{-0.15f, 1.5f, 0.38f}, {-0.5f, -1, 0}, 60, 0.3f};
  wind.head = {-4, 4, -6};
  Pose swing = shifted(base, {0, -0.05f, 0.15f});
  swing.hipsRot.x -= 10;
  swing.chest += vec3(-5, 6, 0);
  swing.arm[1] = {{0.52f, 1.72f, 0.45f}, {1, 0.6f, -0.2f}, 40, 1};
  swing.arm[0] = chinGuard(0, swing, base);
  Pose hit = shifted(base, {-0.04f, -0.08f, 0.26f});
  hit.leg[0].ball += vec3(0, 0, 0.22f);
  hit.leg[1].lift = 35;
  hit.leg[1].toe = -35;
  hit.leg[1].yaw -= 25;
  hit.hipsRot = {-20, 8, -4};
  hit.chest = {-34, 12, -10};
  hit.head = {-8, 8, 0};
  hit.arm[1] = {H + vec3(0.12f, -0.02f, -0.08f), {1, 0.5f, -0.2f}, 40, 1};
  hit.arm[0] = chinGuard(0, hit, base);
  hit = reachIn(hit, 1, 0.88f);
  Pose after = hit;
  after.arm[1].fist += vec3(-0.08f, -0.06f, 0);
  Pose back = lerp(hit, base, 0.6f);
  back.arm[1] = base.arm[1];
  ClipSpec c;
  c.name = "SuperHook";
  c.length = 1.2f;
  c.autoLift = 0.03f;
  c.at(0, base)
      .at(0.36f, wind)
      .at(0.5f, swing, Ease::In)
      .at(0.58f, hit, Ease::Out)
      .at(0.66f, after)
      .at(0.95f, back)
      .at(1.2f, base);
  return c;
}

// Down into a deep crouch, then up through the legs into a right uppercut under the ribs.
ClipSpec superUppercut() {
  const Pose base = stance(Style::Standard);
  const vec3 B = opponentBody();
  Pose down = shifted(base, {0.03f, -0.24f, 0.05f});
  down.chest += vec3(-14, 24, -6);
  down.head = {-6, 20, 0};
  down.leg[0].ball += vec3(-0.02f, 0, 0.12f);
  down.arm[1] = {{0.2f, 0.78f, 0.2f}, {0.5f, -1, -0.5f}, -40, 0.3f};
  down.arm[0] = {{-0.1f, 1.3f, 0.3f}, {-0.4f, -1, 0}, 50, 0};
  Pose hit = shifted(base, {-0.02f, -0.09f, 0.24f});
  hit.leg[0].ball += vec3(-0.02f, 0, 0.26f);
  hit.leg[1].lift = 30;
  hit.leg[1].toe = -30;
  hit.hipsRot = {-10, 4, -6};
  hit.chest = {-30, 6, -10};
  hit.head = {0, 8, 6};
  hit.arm[1] = {B + vec3(0.05f, -0.06f, -0.17f), {0.3f, -1, -0.6f}, -50, 1};
  hit.arm[0] = chinGuard(0, hit, base);
  hit = reachIn(hit, 1, 0.86f);
  Pose lift = hit;
  lift.hips.y += 0.06f;
  lift.arm[1].fist += vec3(0, 0.1f, -0.06f);
  lift.chest.y -= 8;
  Pose back = lerp(hit, base, 0.6f);
  back.arm[1] = base.arm[1];
  ClipSpec c;
  c.name = "SuperUppercut";
  c.length = 1.2f;
  c.autoLift = 0.03f;
  c.at(0, base)
      .at(0.38f, down)
      .at(0.56f, hit, Ease::Snap)
      .at(0.66f, lift, Ease::Out)
      .at(0.95f, back)
      .at(1.2f, base);
  return c;
}

// The spinning back kick: the fighter turns his back, looks over the shoulder and drives the
// right heel straight back into the belly.
ClipSpec superMidKick() {
  const Pose base = stance(Style::Standard);
  const vec3 B = opponentBody();
  Pose turn = shifted(base, {0.05f, -0.04f, 0.1f});
  turn.leg[0].ball += vec3(0.1f, 0, 0.14f);
  turn.leg[0].yaw = 120;
  turn.hipsRot = {100, 0, 0};
  turn.chest = {40, 10, 0};
  turn.head = {-10, 10, 0};
  turn.arm[0] = {{-0.02f, 1.45f, 0.3f}, {-0.4f, -1, 0.3f}, 40, 0};
  turn.arm[1] = {{0.12f, 1.4f, 0.35f}, {0.4f, -1, 0.3f}, 40, 0};
  Pose chamber = turn;
  chamber.hips = base.hips + vec3(0.06f, 0.0f, 0.16f);
  chamber.hipsRot = {160, 10, 0};
  chamber.chest = {10, 18, 0};
  chamber.leg[0].yaw = 170;
  chamber.leg[1] = {{0.05f, 0.5f, 0.15f}, 170, 40, 0, {0, 0.3f, -1}};
  Pose hit = chamber;
  hit.hips = base.hips + vec3(0.04f, 0.0f, 0.3f);
  hit.hipsRot = {180, 28, 0};
  hit.chest = {5, 20, 0};
  hit.head = {20, 5, 0};
  hit.leg[0].ball = base.leg[0].ball + vec3(0.12f, 0, 0.3f);
  hit.leg[1] = {
      ballForAnkle(B + vec3(0.03f, -0.04f, -0.18f), 180, -10, 1), 180, -10, 0, {0, -1, -0.2f}};
  hit.arm[0] = {{0.12f, 1.25f, 0.15f}, {0, -1, 0.3f}, 40, 0};
  hit.arm[1] = {{0.25f, 1.3f, 0.35f}, {0.4f, -1, 0.3f}, 40, 0};
  hit = reachIn(hit, 3, 0.97f);
  Pose after = hit;
  after.leg[1].ball += vec3(0, 0, -0.05f);
  Pose back = chamber;
  back.hipsRot = {200, 5, 0};
  back.leg[1].ball = {0.1f, 0.35f, 0.1f};
  Pose land = base;
  land.hipsRot.x += 360;  // the turn completes the circle: one full turn, facing forward
  land.leg[0].yaw += 360;
  land.leg[1].yaw += 360;
  ClipSpec c;
  c.name = "SuperMidKick";
  c.length = 1.2f;
  c.autoLift = 0.02f;
  c.at(0, base)
      .at(0.22f, turn)
      .at(0.38f, chamber)
      .at(0.5f, hit, Ease::Snap)
      .at(0.58f, after)
      .at(0.8f, back)
      .at(1.2f, land);
  return c;
}

// The push kick: the lead knee comes up high and the left sole drives into the belly.
ClipSpec superFrontKick() {
  const Pose base = stance(Style::Standard);
  const vec3 B = opponentBody();
  Pose knee = shifted(base, {0.03f, 0.0f, 0.08f});
  knee.leg[0] = {{-0.14f, 0.55f, 0.35f}, 0, 40, 0, {0, 0.3f, 1}};
  knee.hipsRot = {10, -12, 0};
  knee.chest = {0, -6, 0};
  knee.leg[1].lift = 10;
  Pose hit = shifted(base, {0.06f, 0.02f, 0.22f});
  hit.leg[0] = {
      ballForAnkle(B + vec3(-0.03f, -0.06f, -0.17f), 0, -50, 0), 0, -50, -20, {0, 1, 0.3f}};
  hit.leg[1].ball += vec3(0, 0, 0.12f);
  hit.leg[1].lift = 20;
  hit.leg[1].toe = -20;
  hit.hipsRot = {5, -26, 0};
  hit.chest = {0, -8, 0};
  hit.head = {0, 10, 0};
  hit.arm[0] = {{-0.3f, 1.35f, 0.15f}, {-1, -0.4f, 0}, 40, 0.2f};
  hit.arm[1] = chinGuard(1, hit, base);
  hit = reachIn(hit, 2, 0.97f);
  Pose after = hit;
  after.leg[0].ball += vec3(0, 0.02f, -0.05f);
  Pose back = knee;
  back.hips = base.hips + vec3(0.02f, 0, 0.1f);
  ClipSpec c;
  c.name = "SuperFrontKick";
  c.length = 1.1f;
  c.autoLift = 0.02f;
  c.at(0, base)
      .at(0.3f, knee)
      .at(0.46f, hit, Ease::Snap)
      .at(0.56f, after)
      .at(0.78f, back)
      .at(1.1f, base);
  return c;
}

// Flying kicks share a jump: the body leaves the canvas and the feet follow it.
Pose airborne(Pose p, float up) {
  p.hips.y += up;
  for (auto& a : p.arm) a.fist.y += up;
  return p;
}

// A flying kick as its two clips key it: a crouch, the jump, the strike at head height, the
// landing. The strike reaches in to the head; the jump and the landing follow it forward.
struct FlyingKick {
  const char* name;
  float length;
  float crouchAt, upAt, hitAt, holdAt, landAt;         // s
  float landDrop, landForward, rearForward, landBend;  // m, m, m, degrees
};

ClipSpec flyingKick(const FlyingKick& k, const Pose& base, const Pose& crouch, Pose up, Pose hit) {
  float s = 0;
  hit = reachIn(hit, 3, 0.97f, &s);
  up = shifted(up, {0, 0, s * 0.6f});
  for (auto& l : up.leg) l.ball.z += s * 0.6f;
  Pose land = shifted(base, {-0.02f, -k.landDrop, k.landForward + s});
  land.leg[0].ball += vec3(0, 0, 0.2f + s);
  land.leg[1].ball += vec3(-0.05f, 0, k.rearForward + s);
  land.chest.y += k.landBend;
  ClipSpec c;
  c.name = k.name;
  c.length = k.length;
  c.at(0, base)
      .at(k.crouchAt, crouch)
      .at(k.upAt, up, Ease::Out)
      .at(k.hitAt, hit, Ease::Snap)
      .at(k.holdAt, hit)
      .at(k.landAt, land, Ease::In)
      .at(k.length, base);
  return c;
}

// A jumping switch kick: a skip, both feet off the canvas, the right shin at head height.
ClipSpec superJumpKick() {
  const Pose base = stance(Style::Standard);
  const vec3 H = opponentHead();
  Pose crouch = shifted(base, {0, -0.12f, 0.05f});
  crouch.chest.y += 10;
  Pose up = airborne(shifted(base, {-0.04f, 0, 0.22f}), 0.3f);
  up.hipsRot = {-40, 0, 14};
  up.chest = {18, -6, -10};
  up.leg[0] = {{-0.14f, 0.42f, 0.35f}, -40, 50, 0, {-0.3f, 0.3f, 1}};
  up.leg[1] = {{0.24f, 0.62f, 0.2f}, 30, 60, 0, {0.6f, 0.6f, 1}};
  up.arm[0] = chinGuard(0, up, base);
  up.arm[1] = {{0.36f, 1.5f, -0.05f}, {1, -0.3f, -0.3f}, 0, 0.3f};
  Pose hit = airborne(shifted(base, {-0.08f, 0, 0.36f}), 0.26f);
  hit.hipsRot = {-80, -10, 36};
  hit.chest = {28, -14, -26};
  hit.head = {-10, 4, 16};
  hit.leg[0] = {{-0.12f, 0.34f, 0.4f}, -80, 60, 0, {-0.3f, 0.2f, 1}};
  hit.leg[1] = {H + vec3(-0.14f, -0.02f, -0.02f), -60, 75, 10, {0.2f, 1, 0.4f}};
  hit.arm[0] = chinGuard(0, hit, base);
  hit.arm[1] = {{0.42f, 1.35f, -0.2f}, {1, -0.2f, -0.4f}, 0, 0.3f};
  return flyingKick(
      {"SuperJumpKick", 1.3f, 0.28f, 0.46f, 0.58f, 0.66f, 0.88f, 0.1f, 0.12f, 0.15f, 10}, base,
      crouch, up, hit);
}

// The flying scissor kick: up off the rear foot, the left knee swings high, then the right
// leg scissors through at head height.
ClipSpec superCissorKick() {
  const Pose base = stance(Style::Standard);
  const vec3 H = opponentHead();
  Pose crouch = shifted(base, {0, -0.12f, 0.08f});
  crouch.leg[0].ball += vec3(0, 0, 0.12f);
  crouch.chest.y += 12;
  Pose up = airborne(shifted(base, {0, 0, 0.25f}), 0.36f);
  up.hipsRot = {-20, -16, 8};
  up.chest = {10, -10, -6};
  up.leg[0] = {{-0.18f, 0.95f, 0.55f}, 0, 60, 0, {-0.2f, 0.5f, 1}};
  up.leg[1] = {{0.2f, 0.45f, 0.05f}, 30, 50, 0, {0.3f, 0.2f, 1}};
  up.arm[0] = {{-0.38f, 1.75f, 0.1f}, {-1, 0, -0.3f}, 0, 0.5f};
  up.arm[1] = {{0.38f, 1.75f, 0.05f}, {1, 0, -0.3f}, 0, 0.5f};
  Pose hit = airborne(shifted(base, {-0.06f, 0, 0.34f}), 0.32f);
  hit.hipsRot = {-70, -20, 30};
  hit.chest = {20, -16, -22};
  hit.head = {-10, 4, 14};
  hit.leg[0] = {{-0.25f, 0.55f, 0.25f}, -60, 60, 0, {-0.2f, 0.2f, 1}};
  hit.leg[1] = {H + vec3(-0.14f, -0.02f, -0.02f), -60, 75, 10, {0.2f, 1, 0.4f}};
  hit.arm[0] = {{-0.35f, 1.5f, 0.0f}, {-1, 0, -0.3f}, 0, 0.3f};
  hit.arm[1] = {{0.42f, 1.45f, -0.15f}, {1, 0, -0.3f}, 0, 0.3f};
  return flyingKick(
      {"SuperCissorKick", 1.4f, 0.3f, 0.5f, 0.64f, 0.72f, 0.98f, 0.12f, 0.14f, 0.18f, 12}, base,
      crouch, up, hit);
}

// The axe kick: the right leg swings straight up past the head and chops down on it.
ClipSpec superStitchKick() {
  const Pose base = stance(Style::Standard);
  const vec3 H = opponentHead();
  Pose step = shifted(base, {0, -0.03f, 0.16f});
  step.leg[0].ball += vec3(0, 0, 0.26f);
  step.hipsRot.x -= 15;
  Pose high = shifted(base, {-0.02f, 0.04f, 0.26f});
  high.leg[0] = step.leg[0];
  high.leg[0].lift = 20;
  high.leg[0].toe = -20;
  high.hipsRot = {-15, -30, 6};
  high.chest = {5, 16, -4};
  high.head = {0, -6, 0};
  high.leg[1] = {{0.05f, 1.95f, 0.55f}, 0, 30, 0, {0, 0.2f, 1}};
  high.arm[0] = {{-0.3f, 1.3f, 0.3f}, {-1, -0.2f, 0}, 40, 0.2f};
  high.arm[1] = {{0.32f, 1.3f, 0.25f}, {1, -0.2f, 0}, 40, 0.2f};
  Pose hit = high;
  hit.hips = base.hips + vec3(-0.02f, -0.04f, 0.32f);
  hit.hipsRot = {-12, -10, 4};
  hit.chest = {5, 20, -4};
  hit.head = {0, 10, 0};
  hit.leg[1] = {H + vec3(0.0f, 0.12f, -0.1f), 0, 50, 0, {0, 0.2f, 1}};
  float s = 0;
  hit = reachIn(hit, 3, 0.97f, &s);
  high = shifted(high, {0, 0, s * 0.8f});
  high.leg[0].ball.z += s * 0.8f;
  high.leg[1].ball.z += s * 0.5f;
  step = shifted(step, {0, 0, s * 0.5f});
  step.leg[0].ball.z += s * 0.8f;
  Pose after = hit;
  after.leg[1].ball += vec3(0, -0.08f, -0.06f);
  Pose land = shifted(base, {0, -0.06f, 0.12f});
  land.leg[0].ball += vec3(0, 0, 0.2f);
  land.leg[1].ball += vec3(0, 0, 0.1f);
  ClipSpec c;
  c.name = "SuperStitchKick";
  c.length = 1.3f;
  c.autoLift = 0.02f;
  c.at(0, base)
      .at(0.2f, step)
      .at(0.46f, high, Ease::Out)
      .at(0.6f, hit, Ease::In)
      .at(0.68f, after)
      .at(0.92f, land)
      .at(1.3f, base);
  return c;
}

}  // namespace

void addAttacks(Library& lib) {
  for (const PunchRow& r : kPunches) lib.push_back(punch(r));
  for (int k = 0; k < 3; ++k) lib.push_back(hardKick(k));
  for (ClipSpec (*make)() : {superJab, superHook, superUppercut, superMidKick, superFrontKick,
                             superJumpKick, superCissorKick, superStitchKick})
    lib.push_back(withTimeline(make()));
}

}  // namespace motion
