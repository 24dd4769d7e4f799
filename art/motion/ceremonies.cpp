// Around the fight: warm-ups in the corner, the end of a round (the round's winner and loser),
// the points victory with its raised arms, defeat, the knock-out celebration of winner and
// loser, the title celebration, and the face layer's expressions.
#include <cmath>

#include "library.h"

namespace motion {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;

Pose armsUp(Pose p, float spread) {
  p.arm[0] = {{-0.22f - spread, 2.2f, 0.05f}, {-1, 0, -0.3f}, 0, 1};
  p.arm[1] = {{0.22f + spread, 2.2f, 0.05f}, {1, 0, -0.3f}, 0, 1};
  p.head = {0, -14, 0};
  p.chest = {0, -6, 0};
  return p;
}

ClipSpec loopOf(const std::string& name, float length, const Pose& p,
                std::function<void(float, Pose&)> overlay) {
  ClipSpec c;
  c.name = name;
  c.length = length;
  c.loop = true;
  c.at(0, p);
  c.overlay = std::move(overlay);
  return c;
}

}  // namespace

void addCeremonies(Library& lib) {
  const Pose base = stance(Style::Standard);
  // Corner warm-up of the red corner: bouncing shadow boxing, a jab-jab-cross every loop.
  {
    ClipSpec c;
    c.name = "WarmingUp";
    c.length = 3.0f;
    c.loop = true;
    c.autoLift = 0.02f;
    Pose p = base;
    auto jab = [&](int hand, float reach) {
      Pose q = base;
      q.hips.z += 0.06f;
      q.chest.x += hand == 0 ? 12 : -22;
      q.hipsRot.x += hand == 0 ? 4 : -16;
      q.leg[1].lift += hand ? 18 : 0;
      q.arm[hand].fist = {hand ? 0.03f : -0.05f, 1.55f, 0.3f + reach};
      q.arm[hand].roll = 90;
      q.arm[hand].reach = 1;
      return q;
    };
    c.at(0, p)
        .at(0.9f, p)
        .at(1.05f, jab(0, 0.38f), Ease::Out)
        .at(1.22f, p)
        .at(1.37f, jab(0, 0.38f), Ease::Out)
        .at(1.55f, p)
        .at(1.72f, jab(1, 0.42f), Ease::Out)
        .at(2.0f, p)
        .at(3.0f, p);
    c.overlay = [](float t, Pose& q) { stanceMotion(Style::Boxing, t, q); };
    lib.push_back(std::move(c));
  }
  // The blue corner's warm-up: shoulder rolls and a loose shake-out of the arms.
  lib.push_back(loopOf("WarmingUpP2", 2.4f, relaxed(), [](float t, Pose& p) {
    float a = 2 * kPi * t / 1.2f;
    p.hips.y -= 0.03f * (0.5f + 0.5f * std::cos(2 * a));
    for (int s = 0; s < 2; ++s) {
      float sx = s ? 1.0f : -1.0f;
      float ph = a + s * kPi;
      p.arm[s].fist = {sx * (0.26f + 0.06f * std::cos(ph)), 1.05f + 0.12f * std::sin(ph),
                       0.12f + 0.08f * std::cos(ph)};
    }
    p.chest.z += 4 * std::sin(a / 2);
    p.head.z -= 10 * std::sin(a / 2);
    p.head.x += 15 * std::sin(a / 2);
    p.leg[0].lift += 12 * std::fmax(0.0f, std::sin(a));
    p.leg[1].lift += 12 * std::fmax(0.0f, -std::sin(a));
  }));

  // End of a round: the fighter ahead raises a glove and nods; the other turns away, shaking
  // his head.
  {
    Pose won = relaxed();
    won.arm[1] = {{0.2f, 2.12f, 0.15f}, {1, 0, -0.2f}, 0, 1};
    won.head = {0, -6, 0};
    lib.push_back(loopOf("RoundWon", 2.0f, won, [](float t, Pose& p) {
      float a = 2 * kPi * t / 2.0f;
      p.head.y += 8 * std::sin(2 * a);
      p.arm[1].fist.y += 0.04f * std::sin(2 * a);
      p.chest.y += 2 * std::sin(a);
    }));
    Pose lost = relaxed();
    lost.head = {10, 22, 0};
    lost.chest = {0, 10, 0};
    lost.arm[0] = {{-0.16f, 0.95f, 0.05f}, {-1, -0.2f, -1}, 0, 0};
    lost.arm[1] = {{0.16f, 0.95f, 0.05f}, {1, -0.2f, -1}, 0, 0};
    lib.push_back(loopOf("RoundLost", 2.4f, lost, [](float t, Pose& p) {
      float a = 2 * kPi * t / 2.4f;
      p.head.x += 18 * std::sin(2 * a);
      p.chest.y += 2 * std::sin(a);
    }));
  }
  // The points winner: both arms go up, then held up (the clip's end raises "ArmsUpBool").
  {
    ClipSpec c;
    c.name = "WinningGold";
    c.length = 1.6f;
    Pose up = armsUp(relaxed(), 0.1f);
    Pose crouch = relaxed();
    crouch.hips.y -= 0.1f;
    crouch.chest.y += 16;
    crouch.arm[0].fist = {-0.15f, 1.2f, 0.3f};
    crouch.arm[1].fist = {0.15f, 1.2f, 0.3f};
    c.at(0, base).at(0.4f, crouch).at(0.75f, up, Ease::Snap).at(1.6f, up);
    c.event(1.5f, "PlayArmsUp");
    lib.push_back(std::move(c));
    lib.push_back(loopOf("ArmsUp", 2.0f, armsUp(relaxed(), 0.1f), [](float t, Pose& p) {
      float a = 2 * kPi * t / 1.0f;
      for (auto& arm : p.arm) arm.fist.y += 0.05f * std::sin(a);
      p.hips.y -= 0.02f * (0.5f + 0.5f * std::sin(a));
      p.head.x += 20 * std::sin(a / 2);
    }));
  }
  // A victory dance: bouncing, gloves pumping high, turning to the crowd.
  lib.push_back(loopOf("Victory", 2.0f, armsUp(relaxed(), 0.2f), [](float t, Pose& p) {
    float a = 2 * kPi * t / 0.5f;
    p.hips.y -= 0.05f * (0.5f + 0.5f * std::cos(a));
    p.hipsRot.x += 20 * std::sin(a / 4);
    p.chest.x += 15 * std::sin(a / 4);
    p.head.x += 20 * std::sin(a / 4);
    p.arm[0].fist.y -= 0.25f * (0.5f + 0.5f * std::sin(a));
    p.arm[1].fist.y -= 0.25f * (0.5f - 0.5f * std::sin(a));
  }));
  // Defeat: bent over with the gloves on the knees, head hanging, breathing hard.
  {
    Pose bent = relaxed();
    bent.hips = {0, -0.1f, -0.08f};
    bent.hipsRot = {0, 25, 0};
    bent.chest = {0, 30, 0};
    bent.head = {0, 55, 0};
    bent.arm[0] = {{-0.16f, 0.58f, 0.3f}, {-1, 0, -0.2f}, 40, 0.3f};
    bent.arm[1] = {{0.16f, 0.58f, 0.3f}, {1, 0, -0.2f}, 40, 0.3f};
    bent.leg[0].pole = {-0.3f, 0, 1};
    bent.leg[1].pole = {0.3f, 0, 1};
    ClipSpec c = loopOf("Defeat", 2.4f, bent, [](float t, Pose& p) {
      float a = 2 * kPi * t / 1.2f;
      p.chest.y += 3 * std::sin(a);
      p.head.x += 10 * std::sin(a / 2);
      p.jaw = 8 + 4 * std::sin(a);
    });
    lib.push_back(std::move(c));
  }
  // Knock-out celebration: the winner jumps twice with both arms up, then dances; the loser
  // drops to one knee and hangs his head.
  {
    ClipSpec c;
    c.name = "VictoryJump";
    c.length = 2.2f;
    c.loop = true;
    Pose low = relaxed();
    low.hips.y -= 0.14f;
    low.chest.y += 14;
    low.arm[0].fist = {-0.2f, 1.25f, 0.25f};
    low.arm[1].fist = {0.2f, 1.25f, 0.25f};
    Pose air = armsUp(relaxed(), 0.2f);
    air.hips.y += 0.3f;
    for (auto& l : air.leg) l.ball.y += 0.3f, l.lift = 40;
    Pose land = armsUp(relaxed(), 0.25f);
    land.hips.y -= 0.1f;
    c.at(0, low)
        .at(0.3f, air, Ease::Out)
        .at(0.55f, land, Ease::In)
        .at(0.8f, low)
        .at(1.1f, air, Ease::Out)
        .at(1.35f, land, Ease::In)
        .at(1.8f, armsUp(relaxed(), 0.15f))
        .at(2.2f, low);
    c.event(0.3f, "WinAnimation");
    lib.push_back(std::move(c));

    Pose kneel = relaxed();
    kneel.hips = {0.02f, -0.44f, -0.1f};
    kneel.hipsRot = {0, 5, 0};
    kneel.chest = {0, 26, 0};
    kneel.head = {0, 45, 0};
    kneel.leg[0] = {{-0.14f, 0.022f, 0.32f}, 0, 0, 0, {0, 0, 1}};
    kneel.leg[1] = {{0.16f, 0.03f, -0.55f}, 8, 110, 0, {0.1f, -0.4f, 1}};
    kneel.arm[0] = {{-0.12f, 0.62f, 0.36f}, {-1, 0, 0}, 60, 0};
    kneel.arm[1] = {{0.22f, 0.05f, 0.05f}, {1, 0, -0.3f}, 0, 0.2f};
    ClipSpec d;
    d.name = "DefeatCelebration";
    d.length = 2.4f;
    d.at(0, base).at(0.9f, kneel, Ease::InOut).at(2.4f, kneel);
    d.overlay = [](float t, Pose& p) {
      float f = std::fmax(0.0f, (t - 0.9f) / 1.5f);
      p.head.x += 12 * f * std::sin(2 * kPi * t / 1.2f);
      p.chest.y += 2 * f * std::sin(2 * kPi * t / 1.5f);
    };
    lib.push_back(std::move(d));
  }
  // The title: the belt held high over the head in both hands, turning to all sides.
  lib.push_back(loopOf("CareerEndAnimation", 4.0f, armsUp(relaxed(), -0.02f), [](float t, Pose& p) {
    float a = 2 * kPi * t / 4.0f;
    p.arm[0].fist = {-0.2f, 2.15f, 0.12f};
    p.arm[1].fist = {0.2f, 2.15f, 0.12f};
    p.hipsRot.x += 35 * std::sin(a);
    p.chest.x += 15 * std::sin(a);
    p.head.x += 50 * std::sin(a);
    p.head.y = -20;
    p.jaw = 14 + 10 * std::sin(4 * a);
    p.hips.y -= 0.03f * (0.5f + 0.5f * std::cos(4 * a));
  }));

  // The face layer: jaw and eyelids only.
  auto face = [&](const char* name, float len, std::function<void(float, Pose&)> f) {
    ClipSpec c;
    c.name = name;
    c.length = len;
    c.at(0, base);
    c.overlay = std::move(f);
    c.joints = {"Jaw", "LeftEye", "RightEye"};
    lib.push_back(std::move(c));
  };
  auto bell = [](float t, float len) { return std::sin(kPi * std::fmin(1.0f, t / len)); };
  face("FaceIdle", 4.0f, [](float t, Pose& p) {
    p.eyes = (t > 2.0f && t < 2.12f) ? 0.1f : 1.0f;  // a blink
  });
  face("PainAnimation", 0.6f, [=](float t, Pose& p) {
    p.eyes = 1 - 0.8f * bell(t, 0.6f);
    p.jaw = 10 * bell(t, 0.6f);
  });
  face("ComeOn", 1.0f, [=](float t, Pose& p) { p.jaw = 22 * bell(t, 1.0f); });
  face("AngryPunch", 0.8f, [=](float t, Pose& p) {
    p.eyes = 1 - 0.4f * bell(t, 0.8f);
    p.jaw = 4 * bell(t, 0.8f);
  });
  face("WinAnimation", 1.4f, [=](float t, Pose& p) {
    p.jaw = 26 * bell(t, 1.4f);
    p.eyes = 1 - 0.3f * bell(t, 1.4f);
  });
  face("KOAnimation", 1.0f, [](float t, Pose& p) {
    float f = std::fmin(1.0f, t / 0.4f);
    p.eyes = 1 - 0.92f * f;
    p.jaw = 14 * f;
  });
}

}  // namespace motion
