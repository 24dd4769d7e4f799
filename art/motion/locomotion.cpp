// Footwork: the steps forward, back and to the sides with their "MovingCurve" speed profile,
// the hurt step back, the big step back and the walk-in. The body's travel comes from the game
// (speed x curve); each planted foot slides back in model space by exactly that travel, so it
// stays put on the canvas.
#include <cmath>
#include <functional>

#include "library.h"

namespace motion {

namespace {

constexpr float kPi = 3.14159265f;

struct Swing {
  float start, end;   // seconds
  float height;       // lift at mid swing (m)
  bool heard = true;  // its landing plays a step ("StepSounds" at `end`)
};

// One cycle of footwork. Travel D(t) along `dir` (model space) runs from 0 to `stride`; each
// foot is planted at a world spot, swings once to the spot `stride` further on, and is shown
// at world - D(t). The loop closes because both feet end one stride on, with D = stride.
struct Gait {
  glm::vec3 dir{0, 0, 1};
  float stride = 0.2f;
  float period = 0.6f;
  std::function<float(float)> travel;  // D(t), 0..stride
  Swing swing[2];
  float shift[2] = {0, 0};  // where each foot's world spot starts, along dir, from its base
};

float smooth01(float x) {
  x = std::fmin(std::fmax(x, 0.0f), 1.0f);
  return x * x * (3 - 2 * x);
}

void applyGait(const Gait& g, float t, Pose& p) {
  float D = g.travel(t);
  for (int side = 0; side < 2; ++side) {
    const Swing& s = g.swing[side];
    float f = smooth01((t - s.start) / (s.end - s.start));
    float world = g.shift[side] + f * g.stride;
    p.leg[side].ball += g.dir * (world - D);
    float lift = (t > s.start && t < s.end) ? std::sin(kPi * (t - s.start) / (s.end - s.start)) : 0;
    p.leg[side].ball.y += s.height * lift;
    p.leg[side].lift += 18 * lift;
    p.leg[side].toe -= 10 * lift;
  }
}

// The speed profile of a double push: two humps, zero when both feet are set.
std::function<float(float)> doubleHump(float stride, float period) {
  return [=](float t) {
    float x = t / period;
    return stride * (x - std::sin(4 * kPi * x) / (4 * kPi));
  };
}

// A step sounds where a heard foot lands: the end of its swing, when it is set down again.
void addStepEvents(ClipSpec& c, const Gait& g) {
  for (const Swing& s : g.swing)
    if (s.heard) c.event(s.end, "StepSounds");
}

ClipSpec stepClip(const std::string& name, const Pose& base, const Gait& g, float curveScale,
                  const std::function<void(float, Pose&)>& body) {
  ClipSpec c;
  c.name = name;
  c.length = g.period;
  c.loop = true;
  c.at(0, base);
  c.overlay = [g, body](float t, Pose& p) {
    if (body) body(t, p);
    applyGait(g, t, p);
  };
  addStepEvents(c, g);
  // MovingCurve: the travel speed in metres per second of the game's movement speed 1
  // (for circling, degrees are turned into metres by the game: curveScale converts).
  auto& curve = c.curves["MovingCurve"];
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    float t = g.period * i / n;
    float dt = 1e-3f;
    float v = (g.travel(std::fmin(t + dt, g.period)) - g.travel(std::fmax(t - dt, 0.0f))) /
              (std::fmin(t + dt, g.period) - std::fmax(t - dt, 0.0f));
    curve.push_back({t, v / curveScale});
  }
  return c;
}

// Metres of sideways travel per second at curve 1 when circling: the game turns the pair by
// 30 degrees per second about their midpoint, 0.69 m from each fighter.
constexpr float kCircleMetres = 30 * kPi / 180 * kFightDistance / 2;

}  // namespace

void addLocomotion(Library& lib) {
  // Steps in the two families of footwork the "Stances" blend picks: 0 the kick-boxing
  // shuffle (upright, longer), 1 the boxer's bouncing step (low, short and quick).
  struct Family {
    const char* suffix;
    Style style;
    float stride, period, lift;
  };
  const Family families[] = {{"Kick", Style::KickBoxing, 0.24f, 0.7f, 0.05f},
                             {"Box", Style::Boxing, 0.2f, 0.56f, 0.035f}};
  for (const Family& fam : families) {
    const Style st = fam.style;
    Pose base = stance(st);
    auto bob = [st](float t, Pose& p) { stanceMotion(st, t * 0.5f, p); };
    Gait fwd;
    fwd.dir = {0, 0, 1};
    fwd.stride = fam.stride;
    fwd.period = fam.period;
    fwd.travel = doubleHump(fam.stride, fam.period);
    fwd.swing[0] = {0.04f * fam.period, 0.42f * fam.period, fam.lift};  // lead foot first
    // The trailing foot slides in low and unheard: a shuffle makes one step a beat, not two.
    fwd.swing[1] = {0.54f * fam.period, 0.92f * fam.period, fam.lift * 0.7f, false};
    lib.push_back(stepClip(std::string("StepForward") + fam.suffix, base, fwd, 1, bob));

    Gait back = fwd;
    back.dir = {0, 0, -1};
    back.swing[1] = {0.04f * fam.period, 0.42f * fam.period, fam.lift * 0.7f};  // rear first
    back.swing[0] = {0.54f * fam.period, 0.92f * fam.period, fam.lift, false};
    lib.push_back(stepClip(std::string("StepBackward") + fam.suffix, base, back, 1, bob));

    // Circling: the foot on the side of travel goes first; the body turns a little into it.
    for (int right = 0; right < 2; ++right) {
      Gait side = fwd;
      side.dir = {right ? 1.0f : -1.0f, 0, 0};
      side.stride = fam.stride * 0.9f;
      side.travel = doubleHump(side.stride, fam.period);
      int first = right ? 1 : 0;
      side.swing[first] = {0.04f * fam.period, 0.42f * fam.period, fam.lift};
      side.swing[1 - first] = {0.54f * fam.period, 0.92f * fam.period, fam.lift * 0.8f, false};
      auto body = [st, right](float t, Pose& p) {
        stanceMotion(st, t * 0.5f, p);
        p.hipsRot.x += right ? 4.0f : -4.0f;
      };
      lib.push_back(stepClip(std::string(right ? "StepRight" : "StepLeft") + fam.suffix, base, side,
                             kCircleMetres, body));
    }
  }

  // The hurt step back: hunched behind a low guard, head down, heavier and slower.
  {
    Pose hurt = guardLow(stance(Style::Standard));
    hurt.head += glm::vec3(8, 12, 4);
    hurt.hips.y -= 0.02f;
    Gait g;
    g.dir = {0, 0, -1};
    g.stride = 0.18f;
    g.period = 0.8f;
    g.travel = doubleHump(g.stride, g.period);
    g.swing[1] = {0.05f, 0.36f, 0.025f};
    g.swing[0] = {0.45f, 0.76f, 0.03f};
    auto body = [](float t, Pose& p) {
      float s = std::sin(2 * kPi * t / 0.8f);
      p.chest.z += 3 * s;
      p.head.z += 4 * s;
    };
    lib.push_back(stepClip("DamagedBack", hurt, g, 1, body));
  }

  // The big step back: a push off the lead foot, a hop, landing on the rear foot, the lead
  // foot set back in front. The game moves the fighter 2.25 x its curve per second.
  {
    const float len = 0.75f;
    Pose base = stance(Style::Standard);
    ClipSpec c;
    c.name = "BigStepBackward";
    c.length = len;
    Pose crouch = base;
    crouch.hips.y -= 0.05f;
    crouch.chest.y += 4;
    Pose air = base;
    air.hips.y += 0.03f;
    air.chest.y -= 6;
    air.head.y -= 4;
    air.arm[0].fist += glm::vec3(0, 0.03f, -0.05f);
    air.arm[1].fist += glm::vec3(0, 0.04f, -0.03f);
    Pose land = base;
    land.hips.y -= 0.06f;
    land.chest.y += 6;
    c.at(0, base)
        .at(0.12f, crouch)
        .at(0.34f, air, Ease::Out)
        .at(0.5f, land, Ease::In)
        .at(len, base, Ease::InOut);
    const float metres = 0.56f;  // 2.25 x the curve's integral
    auto D = [=](float t) { return metres * smooth01((t - 0.1f) / 0.42f); };
    c.overlay = [=](float t, Pose& p) {
      float d = D(t);
      // Lead foot pushes off (0.10-0.30 s planted, then flies), the rear lands at 0.44 s;
      // each keeps its world spot while set and flies to its new one.
      float leadFly = smooth01((t - 0.22f) / 0.32f), rearFly = smooth01((t - 0.14f) / 0.30f);
      p.leg[0].ball.z += -metres * leadFly + d;
      p.leg[1].ball.z += -metres * rearFly + d;
      float leadUp = (t > 0.22f && t < 0.54f) ? std::sin(kPi * (t - 0.22f) / 0.32f) : 0;
      float rearUp = (t > 0.14f && t < 0.44f) ? std::sin(kPi * (t - 0.14f) / 0.30f) : 0;
      p.leg[0].ball.y += 0.07f * leadUp;
      p.leg[1].ball.y += 0.05f * rearUp;
      p.leg[0].lift += 25 * leadUp;
      p.leg[1].lift += 20 * rearUp;
    };
    // Model-space feet move opposite to the travel: ball.z += d keeps them in place... the
    // travel is backwards, so a planted foot moves forward in model space.
    auto& curve = c.curves["MovingCurve"];
    for (int i = 0; i <= 30; ++i) {
      float t = len * i / 30, dt = 1e-3f;
      float v = (D(std::fmin(t + dt, len)) - D(std::fmax(t - dt, 0.0f))) /
                (std::fmin(t + dt, len) - std::fmax(t - dt, 0.0f));
      curve.push_back({t, v / 2.25f});
    }
    c.event(0.44f, "StepSounds");  // the hop lands on the rear foot
    c.event(len - 0.02f, "BigStepBackward");
    lib.push_back(std::move(c));
  }

  // The walk-in: the game walks the fighter at 1.1 m/s; a confident walk, gloves half up.
  {
    const float speed = 1.1f, period = 1.1f, stride = speed * period;
    Pose base = relaxed();
    base.hips.y = -0.045f;
    base.chest = {0, 4, 0};
    base.head = {0, 2, 0};
    base.arm[0] = {{-0.16f, 1.30f, 0.22f}, {-0.5f, -1, -0.4f}, 50, 0};
    base.arm[1] = {{0.16f, 1.30f, 0.22f}, {0.5f, -1, -0.4f}, 50, 0};
    base.leg[0].ball = {-0.11f, 0.022f, 0.05f};
    base.leg[1].ball = {0.11f, 0.022f, 0.05f};
    Gait g;
    g.dir = {0, 0, 1};
    g.stride = stride;
    g.period = period;
    g.travel = [=](float t) { return speed * t; };
    g.swing[0] = {0.0f, 0.42f * period, 0.06f};
    g.swing[1] = {0.5f * period, 0.92f * period, 0.06f};
    g.shift[0] = -0.38f;
    g.shift[1] = 0.26f;
    auto body = [=](float t, Pose& p) {
      float ph = 2 * kPi * t / period;
      p.hips.y += 0.018f * std::cos(2 * ph);
      p.hipsRot.x += 6 * std::sin(ph);
      p.chest.x -= 9 * std::sin(ph);
      p.head.x -= 1 * std::sin(ph);
      p.arm[0].fist.z += 0.05f * std::sin(ph);
      p.arm[1].fist.z -= 0.05f * std::sin(ph);
    };
    ClipSpec c;
    c.name = "WalkIn";
    c.length = period;
    c.loop = true;
    c.at(0, base);
    c.overlay = [g, body](float t, Pose& p) {
      body(t, p);
      applyGait(g, t, p);
    };
    addStepEvents(c, g);
    lib.push_back(std::move(c));
  }
}

}  // namespace motion
