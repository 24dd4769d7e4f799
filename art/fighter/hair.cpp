// Hair styles and beards as shells over the head, each cut by its hairline.
#include <algorithm>
#include <cmath>
#include <memory>

#include "body.h"
#include "paint.h"
#include "skeleton.h"

namespace fighterart {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;
const vec3 kHeadCentre(0, 1.745f, -0.012f);

// Height of the hairline around the head: azimuth 0 at the face, pi at the nape.
float hairline(vec3 p, float front, float temple, float side, float back) {
  vec3 d = p - kHeadCentre;
  float az = std::abs(std::atan2(d.x, d.z));  // 0 front .. pi back
  float t = az / kPi;
  // Front to temples dips, over the ears stays up, the nape drops.
  float y;
  if (t < 0.25f) {
    y = front + (temple - front) * (t / 0.25f);
  } else if (t < 0.55f) {
    y = temple + (side - temple) * ((t - 0.25f) / 0.3f);
  } else {
    float s = (t - 0.55f) / 0.45f;
    y = side + (back - side) * (s * s * (3 - 2 * s));
  }
  return y;
}

// The scalp grown by `thick`, kept above the hairline (soft edge `k`).
float scalp(const Field& head, vec3 p, float thick, float front, float temple, float side,
            float back, float k = 0.006f) {
  float d = head.eval(p) - thick;
  float line = hairline(p, front, temple, side, back) - p.y;
  return smax(d, line, k);
}

// The hair sits on the head without face or neck detail, so each style sees the same skull.
Field skull() {
  Field f;
  int h = joint("Head");
  addCranium(f, h);
  f.ellipsoid(h, {0, 1.700f, 0.032f}, {0.070f, 0.066f, 0.060f}, 0.045f);
  for (float s : {-1.0f, 1.0f})
    f.ellipsoid(h, {s * 0.048f, 1.700f, -0.005f}, {0.026f, 0.052f, 0.060f}, 0.04f);
  f.cone(joint("Neck"), {0, 1.50f, -0.028f}, {0, 1.645f, -0.012f}, 0.058f, 0.052f, 0.03f);
  f.finish();
  return f;
}

float beardRegion(vec3 p, bool goatee) {
  // Negative inside the beard's area of the face.
  vec3 d = p - kHeadCentre;
  float ear = std::abs(d.x) - 0.074f;  // not behind the jaw angle
  float top = p.y - (1.700f - 0.25f * std::max(0.0f, 0.05f - std::abs(d.x)));  // cheek line
  float front = -0.055f - p.z * 0.0f;
  (void)front;
  float under = 1.590f - p.y + std::max(0.0f, -p.z) * 0.8f;  // under the jaw, up to the neck
  float behind = -0.02f - p.z;                               // stops short of the nape
  float r = std::max(std::max(ear, top), std::max(under, behind));
  if (goatee) {
    r = std::max(r, std::abs(p.x) - 0.026f);
    r = std::max(r, p.y - 1.672f);
  }
  // Keep the lips bare.
  vec3 m = p - vec3(0, 1.657f, 0.096f);
  float lips = 0.011f - std::sqrt(m.x * m.x / 2.6f + m.y * m.y * 1.5f + m.z * m.z);
  return std::max(r, lips);
}

}  // namespace

const std::vector<StyleDef>& hairStyles() {
  static const std::vector<StyleDef> s = {
      {"Hair1", false}, {"Hair2", false}, {"Hair3", false}, {"Hair4", false}, {"Hair5", false},
      {"Hair6", false}, {"Hair7", false}, {"Beard1", true}, {"Beard2", true},
  };
  return s;
}

FieldFn hairField(int style, const Build& b) {
  auto head = std::make_shared<Field>(skull());
  auto body = std::make_shared<Field>(bodyField(Build{b.fat, b.muscle, b.slim, b.heavy, Face{}}));
  switch (style) {
    case 0:  // buzz cut
      return [head](vec3 p) { return scalp(*head, p, 0.0035f, 1.792f, 1.772f, 1.760f, 1.660f); };
    case 1:  // short crop, fuller on top with a raised front
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.008f, 1.795f, 1.774f, 1.762f, 1.665f);
        float top =
            glm::length((p - vec3(0, 1.825f, 0.025f)) / vec3(0.068f, 0.042f, 0.075f)) - 1.0f;
        return smin(d, smax(top * 0.04f, -(p.y - 1.78f), 0.01f), 0.02f);
      };
    case 2:  // mohawk: shaved sides, a tall ridge down the middle
      return [head](vec3 p) {
        float sides = scalp(*head, p, 0.0018f, 1.792f, 1.772f, 1.760f, 1.660f);
        vec3 d = p - kHeadCentre;
        float r = glm::length(glm::vec2(d.y, d.z));
        float ridge = std::max(std::abs(d.x) - 0.016f + 0.004f * (r - 0.1f) / 0.05f, r - 0.148f);
        ridge = std::max(ridge, head->eval(p) - 0.055f);
        ridge = std::max(ridge, -(d.z + 0.10f));  // ends at the back of the crown
        ridge = std::max(ridge, 1.79f - p.y - std::max(0.0f, -d.z) * 0.6f);
        return smin(sides, ridge, 0.008f);
      };
    case 3:  // round afro
      return [head](vec3 p) {
        float ball =
            glm::length((p - vec3(0, 1.795f, -0.02f)) / vec3(0.128f, 0.118f, 0.132f)) - 1.0f;
        float d = ball * 0.12f;
        d = smin(d, head->eval(p) - 0.012f, 0.02f);
        float line = hairline(p, 1.798f, 1.778f, 1.765f, 1.680f) - p.y;
        return smax(d, line, 0.012f);
      };
    case 4:  // slicked back into a bun
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.0065f, 1.796f, 1.774f, 1.760f, 1.670f);
        float bun = glm::length(p - vec3(0, 1.842f, -0.090f)) - 0.034f;
        float tie = glm::length(glm::vec2(glm::length(glm::vec2(p.x, p.z + 0.078f)) - 0.02f,
                                          p.y - 1.828f)) -
                    0.007f;
        return smin(smin(d, bun, 0.012f), tie, 0.004f);
      };
    case 5:  // spikes
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.008f, 1.794f, 1.772f, 1.760f, 1.668f);
        // Spikes on a ring pattern over the crown.
        float best = 1e9f;
        for (int i = 0; i < 15; ++i) {
          float th = 0.35f + 0.55f * float(i % 3) / 2.0f;  // from the top
          float ph = (float(i / 3) / 5.0f) * 2 * kPi * 0.62f - 0.62f * kPi + (i % 3) * 0.35f;
          vec3 dir(std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph));
          dir = glm::normalize(dir + vec3(0, 0, -0.25f));
          vec3 base = kHeadCentre + vec3(0, 0.01f, 0) + dir * 0.085f;
          vec3 tip = base + glm::normalize(dir + vec3(0, 0.6f, -0.2f)) * 0.05f;
          vec3 ba = tip - base, pa = p - base;
          float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
          float r = 0.013f * (1 - h) + 0.0015f;
          best = std::min(best, glm::length(pa - ba * h) - r);
        }
        return smin(d, best, 0.01f);
      };
    case 6:  // cornrows: rows front to back
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.006f, 1.792f, 1.772f, 1.760f, 1.662f);
        float rows = 0.5f + 0.5f * std::cos(2 * kPi * p.x / 0.021f);
        return d + 0.0032f * (1.0f - rows);
      };
    // Beards have no face shapes: they are fuller under the chin, so the chin's drop in the
    // open-mouthed faces stays inside them.
    case 7:  // full short beard
      return [body](vec3 p) {
        float thick = 0.008f + 0.006f * smoothstep(1.655f, 1.615f, p.y);
        return smax(body->eval(p) - thick, beardRegion(p, false), 0.004f);
      };
    default:  // goatee and moustache
      return [body](vec3 p) {
        float thick = 0.007f + 0.006f * smoothstep(1.650f, 1.615f, p.y);
        return smax(body->eval(p) - thick, beardRegion(p, true), 0.004f);
      };
  }
}

}  // namespace fighterart
