// Outside the fight: the trainee at the bag and at cardio, the bag's swings, the timing
// slider and the heart beat of the training screens, the corner coach, the crowd's fans and
// the selection screens' poses.
#include <cmath>
#include <nlohmann/json.hpp>

#include "library.h"

namespace motion {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;

// Distance from the trainee to the bag's middle (m), and the bag's size.
constexpr float kBagDistance = 0.78f;

// The result is four keyed poses: stance, wind-up, blow and stance again. Everything sideways is
// mirrored through sx, so a hand of 0 strikes from negative x and 1 from positive x. Any kind
// other than 0 or 1 is treated as an uppercut.
ClipSpec bagBlow(const char* name, int hand, int kind /*0 jab, 1 hook, 2 upper*/,
                 const char* bagEvent) {
  const Pose base = stance(Style::Standard);
  const float sx = hand ? 1.0f : -1.0f;
  // The aim point sits 0.2 m in front of the bag's middle, at z 0.58; the offsets below are taken
  // from here. A jab therefore ends at height 1.4 and z 0.55.
  const vec3 bag(0, 1.3f, kBagDistance - 0.2f);
  Pose hit = base;
  hit.hips.z += 0.08f;
  // Turns are added to the stance's own yaw. A right-hand blow takes the chest from 8 to -16
  // degrees whatever its kind; only the left hand tells a hook from the rest.
  hit.chest.x += hand ? -24 : (kind == 1 ? -18 : 14);
  hit.hipsRot.x += hand ? -18 : (kind == 1 ? -10 : 4);
  // The rear heel rises as the toe value drops by the same amount, keeping toe equal to minus lift
  // as stance() sets it: 14 and -14 become 34 and -34 for the right hand.
  hit.leg[1].lift += hand ? 20 : 6;
  hit.leg[1].toe -= hand ? 20 : 6;
  vec3 target = bag + (kind == 0   ? vec3(0.02f * sx, 0.1f, -0.03f)
                       : kind == 1 ? vec3(0.16f * sx, 0.08f, 0.02f)
                                   : vec3(0.04f * sx, -0.05f, -0.05f));
  // The pole steers the elbow: out to the side and slightly up for a hook, mostly downward for the
  // jab and uppercut.
  hit.arm[hand] = {target, kind == 1 ? vec3(sx, 0.25f, -0.35f) : vec3(0.5f * sx, -1, -0.2f),
                   kind == 0   ? 90.0f
                   : kind == 1 ? 30.0f
                               : -40.0f,
                   1};
  Pose load = base;
  load.chest.x += 6;
  // The comma operator keeps both changes under the if, so the hips sink only for an uppercut.
  if (kind == 2) load.arm[hand].fist += vec3(0, -0.25f, 0), load.hips.y -= 0.04f;
  if (kind == 1) load.arm[hand].fist += vec3(0.12f * sx, -0.05f, -0.05f);
  ClipSpec c;
  c.name = name;
  c.length = 0.6f;
  // Keying the same hit at 0.24 and 0.32 holds the fist on the bag for 0.08 s.
  c.at(0, base).at(0.12f, load).at(0.24f, hit, Ease::Out).at(0.32f, hit).at(0.6f, base);
  // The bag event and the sound share the time of the first hit key; if that key moves, these must
  // move with it.
  c.event(0.24f, bagEvent).event(0.24f, "PunchSound").event(0.56f, "EndAnimation");
  return c;
}

ClipSpec bagKick(const char* name, float height, const char* bagEvent) {
  const Pose base = stance(Style::Standard);
  Pose chamber = base;
  chamber.hips += vec3(-0.04f, 0.0f, 0.06f);
  chamber.hipsRot = {-40, 0, 12};
  chamber.chest = {20, -6, -10};
  // From chamber to hit, the supporting foot pivots from -60 to -95, the same 35 degrees the hips
  // turn from -40 to -75.
  chamber.leg[0].yaw = -60;
  chamber.leg[1] = {{0.22f, 0.35f + 0.3f * height, 0.2f}, 40, 60, 0, {0.6f, 0.5f, 1}};
  Pose hit = chamber;
  hit.hipsRot = {-75, -8 - 10 * height, 18 + 20 * height};
  hit.chest = {30, -8 - 12 * height, -14 - 14 * height};
  hit.leg[0].yaw = -95;
  hit.leg[1] = {
      {-0.05f, 0.75f + 0.8f * height, kBagDistance - 0.15f}, -60, 75, 10, {0.2f, 1, 0.4f}};
  hit.arm[1] = {{0.4f, 1.0f + 0.2f * height, -0.1f}, {1, -0.2f, -0.4f}, 0, 0.3f};
  ClipSpec c;
  c.name = name;
  c.length = 0.9f;
  // The chamber is keyed again on the way back, so the knee folds before the foot comes down
  // instead of the leg dropping straight from the bag to the floor.
  c.at(0, base)
      .at(0.22f, chamber)
      .at(0.38f, hit, Ease::Out)
      .at(0.46f, hit)
      .at(0.62f, chamber)
      .at(0.9f, base);
  c.event(0.38f, bagEvent).event(0.38f, "PunchSound").event(0.86f, "EndAnimation");
  return c;
}

}  // namespace

// Property-only clips (bag, slider, heart beat) go straight to text.
std::vector<std::pair<std::string, std::string>> propertyClips() {
  using nlohmann::json;
  std::vector<std::pair<std::string, std::string>> out;
  auto emit = [&](const std::string& name, float length, bool loop, const json& props,
                  const json& events) {
    json j = {{"name", name}, {"length", length}, {"loop", loop}, {"properties", props}};
    // The events entry is left out altogether when there are none.
    if (!events.empty()) j["events"] = events;
    out.emplace_back(name, j.dump());
  };
  // The bag hangs from its object's origin; a blow swings it away and it swings back, damped.
  auto swing = [](float ax, float az, float len) {
    json keys = json::array();
    for (int i = 0; i <= 30; ++i) {
      float t = len * i / 30;
      // A sine with a 0.9 s period under exponential decay. It is 0 at t = 0, so the blow starts
      // from the hanging position; at 0.225 s it is about 0.51, so a jab with ax 14 reaches about
      // 7, and by 1.6 s only about 0.1 is left.
      float d = std::exp(-3.0f * t) * std::sin(2 * kPi * t / 0.9f);
      // Each key is a time followed by x, y and z.
      keys.push_back({t, ax * d, 0, az * d});
    }
    return json::array({{{"path", ""}, {"property", "rotation"}, {"keys", keys}}});
  };
  // The key at 4 s repeats the one at 0, so the loop closes without a jump, and the lean passes
  // through x and z in turn to make the bag circle slightly.
  emit("BagIdle", 4, true,
       json::array({{{"path", ""},
                     {"property", "rotation"},
                     {"keys", json::array({{0, 0.6, 0, 0},
                                           {1, 0, 0, 0.5},
                                           {2, -0.6, 0, 0},
                                           {3, 0, 0, -0.5},
                                           {4, 0.6, 0, 0}})}}}),
       json::array());
  emit("JabAnimation", 1.6f, false, swing(14, 0, 1.6f), json::array());
  emit("LHookAnimation", 1.6f, false, swing(6, -14, 1.6f), json::array());
  emit("RHookAnimation", 1.6f, false, swing(6, 14, 1.6f), json::array());

  // The timing slider: its child "Marker" runs from one end of the track to the other and
  // back (local x, -300 to 300 units of the slider's panel); the good zone is the middle
  // fifth, the perfect zone the middle fifteenth, on both passes.
  {
    const float len = 4.0f, half = 300;
    json keys = json::array({{0, -half, 0, 0}, {len / 2, half, 0, 0}, {len, -half, 0, 0}});
    json events = json::array();
    // Inverts the keys above, assuming the marker moves at constant speed between them. For x =
    // -60 going forward, f is 240 / 600 = 0.4, giving 0.8 s; the same x on the way back gives 2 +
    // 0.6 * 2 = 3.2 s.
    auto at = [&](float x, bool forward) {  // time the marker passes x
      float f = (x + half) / (2 * half);
      return forward ? f * len / 2 : len / 2 + (1 - f) * len / 2;
    };
    const float good = 60, perfect = 20;
    for (bool fwd : {true, false}) {
      // Flipping the sign swaps the edge that is entered first, so events come out in time order
      // on both passes: the good zone opens at 0.8 and closes at 1.2 s, then opens again at 2.8
      // and closes at 3.2 s.
      float s = fwd ? 1.0f : -1.0f;
      events.push_back({{"time", at(-good * s, fwd)}, {"operation", "SendTrue"}});
      events.push_back({{"time", at(-perfect * s, fwd)}, {"operation", "SendPerfektTrue"}});
      events.push_back({{"time", at(perfect * s, fwd)}, {"operation", "SendPerfektFalse"}});
      events.push_back({{"time", at(good * s, fwd)}, {"operation", "SendFalse"}});
    }
    emit("TrainingSlider", len, true,
         json::array({{{"path", "Marker"}, {"property", "position"}, {"keys", keys}}}), events);
  }
  // The heart beat: a double thump per beat.
  emit("HeartBeat", 0.8f, true,
       json::array({{{"path", ""},
                     {"property", "scale"},
                     {"keys", json::array({{0, 1, 1, 1},
                                           {0.08, 1.18, 1.18, 1.18},
                                           {0.16, 1, 1, 1},
                                           {0.24, 1.1, 1.1, 1.1},
                                           {0.36, 1, 1, 1},
                                           {0.8, 1, 1, 1}})}}}),
       json::array());
  return out;
}

void addScenery(Library& lib) {
  const Pose base = stance(Style::Standard);
  // The trainee at the bag: idle, the punches and the kicks the exercise names.
  {
    ClipSpec idle;
    idle.name = "BagStance";
    // Two seconds hold whole cycles of the Standard row's bounce (2 Hz), sway (1 Hz) and breath
    // (0.5 Hz); another length could make the loop jump.
    idle.length = 2;
    idle.loop = true;
    idle.at(0, base);
    idle.overlay = [](float t, Pose& p) { stanceMotion(Style::Standard, t, p); };
    lib.push_back(std::move(idle));
  }
  lib.push_back(bagBlow("BagJab", 0, 0, "Jab"));
  lib.push_back(bagBlow("BagLeftHook", 0, 1, "LHook"));
  lib.push_back(bagBlow("BagRightHook", 1, 1, "RHook"));
  // The uppercut sends the jab's event, and the kicks below send the right hook's.
  lib.push_back(bagBlow("BagUppercut", 1, 2, "Jab"));
  lib.push_back(bagKick("BagLowKick", 0, "RHook"));
  lib.push_back(bagKick("BagMidKick", 0.45f, "RHook"));
  lib.push_back(bagKick("BagHighKick", 0.95f, "RHook"));
  // Cardio: skipping rope, on the balls of the feet, hands turning small circles at the hips.
  {
    ClipSpec c;
    c.name = "Cardio";
    // Two hops of 0.4 s each, so the overlay's phase meets itself at the loop.
    c.length = 0.8f;
    c.loop = true;
    Pose p = relaxed();
    p.hips.y -= 0.02f;
    c.at(0, p);
    c.overlay = [](float t, Pose& q) {
      float a = 2 * kPi * t / 0.4f;
      // Only the positive half of the sine counts: airborne for the first 0.2 s of a hop, on the
      // ground for the other 0.2 s.
      float hop = std::fmax(0.0f, std::sin(a));
      q.hips.y += 0.06f * hop - 0.02f;
      for (int s = 0; s < 2; ++s) {
        float sx = s ? 1.0f : -1.0f;
        // The fists are assigned, not offset, so the arm positions of the relaxed pose have no
        // effect here.
        q.arm[s].fist = {sx * (0.3f + 0.03f * std::cos(a)),
                         0.98f + 0.06f * hop + 0.03f * std::sin(a), 0.12f + 0.03f * std::cos(a)};
        // The feet rise by the same 0.06 m as the hips, so the body leaves the floor rather than
        // the legs stretching.
        q.leg[s].ball.y += 0.06f * hop;
        // On the ground, lift 15 and toe -15 cancel; in the air lift grows to 35 while toe stays,
        // so the foot tips.
        q.leg[s].lift = 15 + 20 * hop;
        q.leg[s].toe = -15;
      }
      q.head.y += 3 * hop;
    };
    lib.push_back(std::move(c));
  }

  // The corner coach: leaning on the apron (idle), shaking both arms, cupping a scream.
  {
    // This pose also opens and closes the shake and scream clips, so they start and end where
    // CoachIdle does.
    Pose idle = relaxed();
    idle.chest = {0, 6, 0};
    idle.arm[0] = {{-0.2f, 1.12f, 0.32f}, {-1, 0, -0.3f}, 60, 0.3f};
    idle.arm[1] = {{0.2f, 1.12f, 0.32f}, {1, 0, -0.3f}, 60, 0.3f};
    ClipSpec c;
    c.name = "CoachIdle";
    c.length = 4;
    c.loop = true;
    c.at(0, idle);
    c.overlay = [](float t, Pose& p) {
      p.head.x += 12 * std::sin(2 * kPi * t / 4);
      p.chest.y += 1.5f * std::sin(2 * kPi * t / 2);
    };
    lib.push_back(std::move(c));
    ClipSpec shake;
    shake.name = "CoachArmShake";
    shake.length = 2.4f;
    Pose up = relaxed();
    up.arm[0] = {{-0.35f, 1.85f, 0.25f}, {-1, 0, -0.3f}, 0, 1};
    up.arm[1] = {{0.35f, 1.85f, 0.25f}, {1, 0, -0.3f}, 0, 1};
    up.head = {0, -8, 0};
    shake.at(0, idle).at(0.35f, up).at(2.0f, up).at(2.4f, idle);
    shake.overlay = [](float t, Pose& p) {
      // The shaking and the open jaw apply only while the raised pose is held, between the keys at
      // 0.35 and 2.0 s; keep these limits in step with them.
      float f = (t > 0.35f && t < 2.0f) ? 1.0f : 0.0f;
      float s = std::sin(2 * kPi * t * 4);
      for (auto& a : p.arm) a.fist += vec3(0.04f * s, 0.05f * s, 0) * f;
      p.jaw = 18 * f;
    };
    shake.event(0.35f, "StartWaving");
    lib.push_back(std::move(shake));
    ClipSpec scream;
    scream.name = "CoachScream";
    scream.length = 2.2f;
    Pose cup = relaxed();
    cup.chest = {0, 12, 0};
    cup.head = {0, -4, 0};
    cup.arm[0] = {{-0.1f, 1.68f, 0.22f}, {-1, -0.3f, 0}, 0, 0.3f};
    cup.arm[1] = {{0.1f, 1.68f, 0.22f}, {1, -0.3f, 0}, 0, 0.3f};
    cup.jaw = 26;
    scream.at(0, idle).at(0.3f, cup).at(1.8f, cup).at(2.2f, idle);
    scream.overlay = [](float t, Pose& p) {
      // The 1.5 s window holds exactly two 0.75 s nods, so the added pitch is zero at both ends
      // and nothing jumps.
      if (t > 0.3f && t < 1.8f) p.chest.y += 4 * std::sin(2 * kPi * (t - 0.3f) / 0.75f);
    };
    scream.event(0.3f, "StartYelling");
    lib.push_back(std::move(scream));
  }

  // Fans: standing, then waving an arm, yelling, or both hands up.
  {
    Pose stand = relaxed();
    ClipSpec idle;
    idle.name = "FanIdle";
    idle.length = 3;
    idle.loop = true;
    idle.at(0, stand);
    idle.overlay = [](float t, Pose& p) { p.head.x += 10 * std::sin(2 * kPi * t / 3); };
    lib.push_back(std::move(idle));
    ClipSpec wave;
    wave.name = "ArmWave";
    wave.length = 2.4f;
    wave.at(0, stand);
    // The standing pose is captured by value because the overlay outlives this function's local.
    wave.overlay = [stand](float t, Pose& p) {
      // A weight that climbs from 0 to 1 over the first 0.3 s and falls back over the last 0.3 s;
      // at t = 0.15 it is 0.5. The 2.4 must match the clip's length, or the arm won't return to
      // rest at the end.
      float in = std::fmin(1.0f, std::fmin(t, 2.4f - t) / 0.3f);
      vec3 up(0.45f + 0.2f * std::sin(2 * kPi * t / 0.8f), 1.95f, 0.1f);
      p.arm[1].fist = glm::mix(stand.arm[1].fist, up, in);
      p.arm[1].pole = {1, 0, -0.3f};
    };
    lib.push_back(std::move(wave));
    ClipSpec yell;
    yell.name = "Yelling";
    yell.length = 2.0f;
    yell.at(0, stand);
    yell.overlay = [stand](float t, Pose& p) {
      float in = std::fmin(1.0f, std::fmin(t, 2.0f - t) / 0.3f);
      p.chest.y += 10 * in;
      // The head pitches back by as much as the chest leans forward, countering the lean.
      p.head.y -= 10 * in;
      p.jaw = 28 * in;
      for (int s = 0; s < 2; ++s) {
        float sx = s ? 1.0f : -1.0f;
        p.arm[s].fist = glm::mix(stand.arm[s].fist, vec3(0.24f * sx, 1.3f, 0.35f), in);
      }
    };
    lib.push_back(std::move(yell));
    ClipSpec hands;
    hands.name = "HandsUp";
    hands.length = 2.0f;
    hands.at(0, stand);
    hands.overlay = [stand](float t, Pose& p) {
      float in = std::fmin(1.0f, std::fmin(t, 2.0f - t) / 0.35f);
      for (int s = 0; s < 2; ++s) {
        float sx = s ? 1.0f : -1.0f;
        p.arm[s].fist = glm::mix(stand.arm[s].fist, vec3(0.32f * sx, 2.15f, 0.1f), in);
        p.arm[s].pole = {sx, 0, -0.3f};
      }
      // The weight also scales the bobbing, and clamping the sine at zero means the hips only ever
      // rise above the standing height.
      p.hips.y += 0.05f * in * std::fmax(0.0f, std::sin(2 * kPi * t / 0.5f));
    };
    lib.push_back(std::move(hands));
  }

  // Selection screens: a proud idle in the boxing stance and the punch preview.
  {
    ClipSpec idle;
    idle.name = "SelectionIdle";
    idle.length = 4;
    idle.loop = true;
    // Shared by both clips below, so the punch leaves from and returns to the idle's base pose.
    Pose p = stance(Style::Boxing);
    p.hipsRot.x = 18;  // a little more open to the camera
    idle.at(0, p);
    idle.overlay = [](float t, Pose& q) {
      float b = std::sin(2 * kPi * t / 2);
      q.chest.y += 1.5f * b;
      // The dip runs between 0 and 0.01 m once a second, and the breath takes 2 s, so both fit the
      // 4 s loop.
      q.hips.y -= 0.01f * (0.5f + 0.5f * std::cos(2 * kPi * t));
      for (auto& a : q.arm) a.fist.y += 0.008f * b;
    };
    lib.push_back(std::move(idle));
    ClipSpec punch;
    punch.name = "LeftPunch";
    punch.length = 0.6f;
    // Turns add to the shared pose: hips go from 18 to 24 degrees and chest from 8 to 24. Unlike
    // the bag blows, this clip has no wind-up key and sends no events.
    Pose hit = p;
    hit.hipsRot.x += 6;
    hit.chest.x += 16;
    hit.hips.z += 0.08f;
    hit.arm[0] = {{-0.02f, 1.52f, 0.78f}, {-0.5f, -1, -0.2f}, 90, 1};
    punch.at(0, p).at(0.18f, hit, Ease::Snap).at(0.26f, hit).at(0.6f, p);
    lib.push_back(std::move(punch));
  }
}

}  // namespace motion
