// Guards, dodges, hit reactions, leg blocks, trouble and exhaustion. The reactions and dodges
// play on the upper-body layer over whatever the legs do; the leg blocks and the leg-kick
// reaction need the legs and play on the base layer.
#include <cmath>

#include "library.h"

namespace motion {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;

// A blow's snap: from the stance to `snapped` in `snapTime`, held, then back by `length`.
ClipSpec snap(const std::string& name, const Pose& snapped, float snapTime, float hold,
              float length) {
  const Pose base = stance(Style::Standard);
  ClipSpec c;
  c.name = name;
  c.length = length;
  Pose settle = lerp(base, snapped, 0.75f);
  c.at(0, base)
      .at(snapTime, snapped, Ease::Snap)
      .at(snapTime + hold, settle, Ease::InOut)
      .at(length, base, Ease::InOut);
  return c;
}

// The reaction on the other side: the change from the stance mirrored, laid on the stance.
Pose mirrorAbout(const Pose& base, const Pose& p) {
  auto mx = [](vec3 v) { return vec3(-v.x, v.y, v.z); };
  auto ma = [](vec3 a) { return vec3(-a.x, a.y, -a.z); };
  Pose r = base;
  r.hips = base.hips + mx(p.hips - base.hips);
  r.hipsRot = base.hipsRot + ma(p.hipsRot - base.hipsRot);
  r.chest = base.chest + ma(p.chest - base.chest);
  r.head = base.head + ma(p.head - base.head);
  for (int i = 0; i < 2; ++i)
    r.arm[i].fist = base.arm[i].fist + mx(p.arm[1 - i].fist - base.arm[1 - i].fist);
  r.jaw = p.jaw;
  r.eyes = p.eyes;
  return r;
}

Pose withFists(Pose p, vec3 dl, vec3 dr) {
  p.arm[0].fist += dl;
  p.arm[1].fist += dr;
  return p;
}

}  // namespace

void addDefence(Library& lib) {
  const Pose base = stance(Style::Standard);
  // Guards held while the fighter blocks: breathing, a little shell-up.
  for (int low = 0; low < 2; ++low) {
    ClipSpec c;
    c.name = low ? "GuardDown" : "GuardUp";
    c.length = 2;
    c.loop = true;
    c.at(0, low ? guardLow(base) : guardHigh(base));
    c.overlay = [](float t, Pose& p) {
      float b = std::sin(kPi * t);
      p.chest.y += 1.5f * b;
      for (auto& a : p.arm) a.fist.y += 0.006f * b;
    };
    lib.push_back(std::move(c));
  }
  // A guarded head blow knocks the gloves back into the face.
  {
    Pose p = withFists(guardHigh(base), {0, 0.01f, -0.06f}, {0, 0.01f, -0.06f});
    p.chest += vec3(0, -8, 0);
    p.head += vec3(0, 6, 0);
    ClipSpec c = snap("BlockCenter", p, 0.07f, 0.08f, 0.4f);
    c.keys.front().pose = guardHigh(base);
    c.keys.back().pose = guardHigh(base);
    lib.push_back(std::move(c));
  }

  // Head reactions: straight (back), uppercut (chin up), hooks from the left and right hand.
  {
    // The straight lands on the face: the head snaps back past the shoulders, the upper body
    // follows it and the gloves are jolted up and apart, so the blow reads from across the ring.
    Pose back = withFists(base, {-0.035f, 0.07f, -0.11f}, {0.03f, 0.06f, -0.09f});
    back.chest += vec3(0, -20, 0);
    back.head = {0, -38, 0};
    lib.push_back(snap("HeadBack", back, 0.06f, 0.08f, 0.45f));

    Pose up = withFists(base, {-0.04f, 0.08f, -0.1f}, {0.04f, 0.08f, -0.08f});
    up.chest += vec3(0, -16, 0);
    up.head = {0, -40, 0};
    lib.push_back(snap("HeadUp", up, 0.07f, 0.1f, 0.55f));

    // A left-hand hook lands on the right cheek: the head whips round to the fighter's left.
    // The upper body leans off with it, so the blow reads side on as well as face on.
    Pose left = withFists(base, {-0.12f, -0.02f, -0.07f}, {-0.10f, 0.03f, -0.01f});
    left.chest += vec3(-18, -5, 15);
    left.head = {-52, 2, 28};
    ClipSpec hl = snap("HeadLeft", left, 0.06f, 0.1f, 0.5f);
    lib.push_back(hl);
    ClipSpec hr = hl;
    hr.name = "HeadRight";
    for (auto& k : hr.keys) k.pose = mirrorAbout(base, k.pose);
    lib.push_back(hr);

    Pose big = withFists(base, {0.12f, -0.08f, -0.1f}, {0.2f, -0.1f, -0.12f});
    big.chest += vec3(24, -10, -18);
    big.head = {58, -10, -28};
    ClipSpec bh = snap("BigHitHead", big, 0.08f, 0.18f, 0.9f);
    lib.push_back(bh);
    Pose bigL = withFists(base, {-0.2f, -0.1f, -0.12f}, {-0.12f, -0.08f, -0.1f});
    bigL.chest += vec3(-30, -10, 18);
    bigL.head = {-62, -10, 28};
    lib.push_back(snap("BigHitHeadLeft", bigL, 0.08f, 0.18f, 0.9f));
  }
  // Body reactions: a left-hand blow lands on the right flank, which folds around it.
  {
    Pose lb = base;
    lb.chest += vec3(10, 16, -14);
    lb.head += vec3(8, 10, -8);
    lb.arm[1].fist = {0.17f, 1.22f, 0.08f};
    lb.arm[1].pole = {0.3f, -1, 0};
    lb.arm[0].fist += vec3(0, -0.06f, -0.04f);
    ClipSpec c = snap("LeftBody", lb, 0.07f, 0.12f, 0.55f);
    lib.push_back(c);
    ClipSpec r = c;
    r.name = "RightBody";
    Pose rb = base;
    rb.chest += vec3(-12, 16, 14);
    rb.head += vec3(-8, 10, 8);
    rb.arm[0].fist = {-0.16f, 1.2f, 0.12f};
    rb.arm[0].pole = {-0.3f, -1, 0};
    rb.arm[1].fist += vec3(0, -0.06f, -0.04f);
    r.keys[1].pose = rb;
    r.keys[2].pose = lerp(base, rb, 0.75f);
    lib.push_back(r);

    Pose fold = base;
    fold.chest += vec3(0, 42, 0);
    fold.head = {0, 30, 0};
    fold.arm[0] = {{-0.1f, 1.02f, 0.28f}, {-0.4f, -1, 0.2f}, 30, 0};
    fold.arm[1] = {{0.1f, 1.0f, 0.26f}, {0.4f, -1, 0.2f}, 30, 0};
    ClipSpec s = snap("BigReactionStromatch", fold, 0.1f, 0.45f, 1.25f);
    lib.push_back(s);
  }
  // Leg kick taken on the lead thigh: the knee buckles, the weight goes onto the rear leg.
  {
    Pose hit = base;
    hit.hips += vec3(0.05f, -0.07f, -0.04f);
    hit.hipsRot += vec3(6, 4, -8);
    hit.chest += vec3(-6, 12, 10);
    hit.head += vec3(0, 12, 6);
    hit.leg[0].ball += vec3(0.03f, 0, -0.03f);
    hit.leg[0].lift = 25;
    hit.leg[0].toe = -25;
    hit.leg[0].pole = {0.6f, 0, 1};
    hit.arm[0].fist += vec3(-0.05f, -0.1f, -0.03f);
    ClipSpec c = snap("GetLegKick", hit, 0.07f, 0.15f, 0.65f);
    lib.push_back(c);
  }
  // Leg blocks: the lead shin comes up to check the kick.
  for (int low = 0; low < 2; ++low) {
    Pose chk = guardHigh(base);
    chk.leg[0] = {
        {-0.2f, low ? 0.3f : 0.42f, 0.3f}, low ? -30.0f : -15.0f, 50, 0, {-0.5f, 0.4f, 1}};
    chk.hipsRot += vec3(-8, 2, -6);
    chk.chest += vec3(6, 0, 4);
    chk.hips += vec3(0.04f, 0.02f, -0.03f);
    chk.leg[1].lift = 10;
    ClipSpec c;
    c.name = low ? "LowLegKickNew" : "BodyLegBlock";
    c.length = 0.6f;
    Pose jolt = chk;
    jolt.leg[0].ball += vec3(0.05f, 0.02f, -0.03f);
    c.at(0, base)
        .at(0.12f, chk, Ease::Out)
        .at(0.2f, jolt, Ease::Snap)
        .at(0.36f, chk)
        .at(0.6f, base);
    lib.push_back(std::move(c));
  }

  // Dodges: a slip off the centre line, a bob under a left hook, a sway away from a right.
  {
    Pose slip = base;
    slip.chest += vec3(16, 10, -22);
    slip.head += vec3(10, 8, -20);
    slip.arm[0].fist += vec3(0.05f, -0.02f, -0.02f);
    ClipSpec c;
    c.name = "Dodge";
    c.length = 0.7f;
    c.at(0, base).at(0.15f, slip, Ease::Out).at(0.4f, slip).at(0.7f, base);
    c.event(0.64f, "CancleDodge");
    lib.push_back(c);

    Pose bob = base;
    bob.chest += vec3(-8, 38, 10);
    bob.head += vec3(0, 26, 0);
    for (auto& a : bob.arm) a.fist += vec3(0, -0.18f, 0.02f);
    ClipSpec d;
    d.name = "DodgeHook";
    d.length = 0.7f;
    Pose under = bob;
    under.chest.x -= 18;  // rolls under, coming up on the other side
    d.at(0, base).at(0.16f, bob, Ease::Out).at(0.36f, under).at(0.7f, base);
    d.event(0.64f, "CancleHooksDodge");
    lib.push_back(d);

    Pose sway = base;
    sway.chest += vec3(-18, -22, 14);
    sway.head += vec3(-14, -14, 12);
    for (auto& a : sway.arm) a.fist += vec3(-0.04f, 0.02f, -0.08f);
    ClipSpec e;
    e.name = "DodgeRightHook";
    e.length = 0.7f;
    e.at(0, base).at(0.15f, sway, Ease::Out).at(0.4f, sway).at(0.7f, base);
    e.event(0.64f, "CancleHooksRightDodge");
    lib.push_back(e);
  }

  // Trouble: dazed after a heavy blow; knees soft, the body wobbles in circles, gloves low.
  {
    Pose daze = guardLow(base);
    daze.hips += vec3(0, -0.05f, -0.02f);
    daze.head += vec3(0, 16, 0);
    ClipSpec c;
    c.name = "Trouble";
    c.length = 2.4f;
    c.loop = true;
    c.at(0, daze);
    c.overlay = [](float t, Pose& p) {
      float a = 2 * kPi * t / 2.4f;
      p.hips.x += 0.035f * std::sin(a);
      p.hips.z += 0.025f * std::cos(a);
      p.hipsRot.z += 4 * std::sin(a);
      p.chest.z -= 8 * std::sin(a + 0.6f);
      p.chest.y += 5 * std::cos(2 * a);
      p.head.z -= 14 * std::sin(a + 1.2f);
      p.head.y += 8 * std::cos(a);
      p.head.x += 10 * std::sin(a * 2 + 0.3f);
      p.eyes = 0.55f;
      for (auto& arm : p.arm) arm.fist.y -= 0.05f + 0.03f * std::sin(a);
      p.hips.y -= 0.02f * (0.5f + 0.5f * std::sin(2 * a));
    };
    lib.push_back(std::move(c));
  }

  // Exhaustion, laid over everything (additive): shoulders slump, the chest heaves.
  {
    static const Pose reference = base;
    ClipSpec c;
    c.name = "Tired";
    c.length = 6.0f;
    c.loop = true;
    c.reference = &reference;
    c.joints = {"Spine",         "Chest",        "UpperChest",    "Neck",
                "Head",          "LeftShoulder", "RightShoulder", "LeftUpperArm",
                "RightUpperArm", "LeftForearm",  "RightForearm",  "Jaw"};
    Pose slump = base;
    slump.chest += vec3(0, 10, 0);
    slump.head += vec3(0, 4, 0);
    slump.arm[0].fist += vec3(-0.02f, -0.12f, -0.05f);
    slump.arm[1].fist += vec3(0.02f, -0.12f, -0.04f);
    slump.jaw = 10;
    c.at(0, slump);
    c.overlay = [](float t, Pose& p) {
      float heave = std::sin(2 * kPi * t / 1.5f);  // four deep breaths in the loop
      p.chest.y -= 4 * heave;
      p.head.y += 3 * heave;
      p.jaw += 5 * heave;
      for (auto& a : p.arm) a.fist.y += 0.02f * heave;
    };
    lib.push_back(std::move(c));
  }
}

}  // namespace motion
