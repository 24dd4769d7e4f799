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

float azimuth(vec3 p) {
  vec3 d = p - kHeadCentre;
  return std::atan2(d.x, d.z);  // 0 at the face, +-pi at the nape
}

// Height of the hairline around the head: azimuth 0 at the face, pi at the nape. The front
// recedes a little at the temples, a sideburn comes down in front of each ear, the line
// clears the ear and drops to the nape.
float hairline(vec3 p, float front, float temple, float side, float back, float sideburn = 0.026f) {
  float t = std::abs(azimuth(p)) / kPi;
  float y;
  if (t < 0.25f) {
    y = front + (temple - front) * (t / 0.25f);
  } else if (t < 0.55f) {
    y = temple + (side - temple) * ((t - 0.25f) / 0.3f);
  } else {
    float s = (t - 0.55f) / 0.45f;
    y = side + (back - side) * (s * s * (3 - 2 * s));
  }
  auto bell = [&](float c, float w) { return std::exp(-((t - c) * (t - c)) / (w * w)); };
  return y + 0.006f * bell(0.13f, 0.05f) - sideburn * bell(0.415f, 0.035f) +
         0.010f * bell(0.53f, 0.05f);
}

// A hairline is never a clean cut: small tufts reach a few millimetres past it, unevenly.
float brokenLine(vec3 p, float line, float reach = 0.0050f) {
  float az = azimuth(p);
  float tufts =
      std::abs(std::fmod(az * 16.0f + 0.6f * noise2({az * 3.0f, 0.5f}, 41) + 100.0f, 1.0f) - 0.5f) *
      2;
  return line -
         reach * (0.35f + 0.65f * (1.0f - tufts)) * (0.6f + 0.4f * noise2({az * 9.0f, 1.5f}, 42));
}

// The scalp grown by `thick`, kept above a broken hairline. The shell thins toward the line
// (no cap's rim), but never below a millimetre, so it stays clear of the skin.
float scalp(const Field& head, vec3 p, float thick, float front, float temple, float side,
            float back, float k = 0.004f) {
  float line = brokenLine(p, hairline(p, front, temple, side, back));
  float above = p.y - line;
  float t = 0.0007f + (thick - 0.0007f) * smoothstep(0.0f, 0.016f, above);
  return smax(head.eval(p) - t, -above, k);
}

// Clumps of strands as grooves in a hair shell, `pitch` metres apart across the flow; the flow
// is combed back from the face (lines of constant x, bent a little by noise).
float clumps(vec3 p, float pitch, float depth, int seed) {
  float across = p.x / pitch + 0.8f * noise2({p.y * 40.0f, p.z * 40.0f}, seed);
  float ridge = std::abs(std::fmod(across + 100.0f, 1.0f) - 0.5f) * 2;  // 0 on a ridge
  return depth * (ridge * ridge) * (0.6f + 0.4f * noise3(p * 160.0f, seed + 1));
}

// The hair sits on the head without face or neck detail, so each style sees the same skull.
Field skull() {
  Field f;
  int h = joint("Head");
  addCranium(f, h);
  addFaceMass(f, h);
  f.cone(joint("Neck"), {0, 1.50f, -0.028f}, {0, 1.645f, -0.012f}, 0.058f, 0.052f, 0.03f);
  f.finish();
  return f;
}

float beardRegion(vec3 p, bool goatee) {
  // Negative inside the beard's area of the face: up the cheek from the mouth's corner to the
  // sideburn, over the upper lip, under the jaw to the neck; the edge broken by noise, so the
  // skin shows between its last tufts.
  vec3 d = p - kHeadCentre;
  float ax = std::abs(p.x);
  float ytop = glm::mix(1.689f, 1.675f, smoothstep(0.016f, 0.030f, ax)) +
               0.040f * smoothstep(0.030f, 0.072f, ax);
  float top = p.y - ytop;
  float ear = std::abs(d.x) - 0.076f;                         // not past the ear
  float under = 1.598f - p.y + std::max(0.0f, -p.z) * 0.75f;  // under the jaw, up to the neck
  float behind = -0.024f - p.z;                               // stops short of the nape
  float r = std::max(std::max(ear, top), std::max(under, behind));
  if (goatee) {
    r = std::max(r, ax - 0.024f - 0.006f * smoothstep(1.66f, 1.685f, p.y));
    r = std::max(r, p.y - 1.688f);
  }
  // Keep the lips bare.
  vec3 m = p - vec3(0, kLipLine - 0.001f, 0.096f);
  float lips = 0.0105f - std::sqrt(m.x * m.x / 2.7f + m.y * m.y * 1.5f + m.z * m.z);
  r = std::max(r, lips);
  // Tufts along the edge, and a slower wander.
  float zig = std::abs(
      std::fmod(p.x * 150.0f + p.z * 60.0f + 2.0f * noise3(p * 40.0f, 53) + 100.0f, 1.0f) - 0.5f);
  return r + 0.0018f * noise3(p * 180.0f, 51) + 0.0022f * zig;
}

// The beard's strands: coarse grooves running down the face.
float beardStrands(vec3 p) {
  float across = p.x * 260.0f + 1.5f * noise2({p.y * 60.0f, p.z * 60.0f}, 61);
  float ridge = std::abs(std::fmod(across + 100.0f, 1.0f) - 0.5f) * 2;
  return 0.0008f * ridge * ridge + 0.0003f * noise3(p * 500.0f, 62);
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
    case 0:  // buzz cut: a close crop, a touch fuller on top
      return [head](vec3 p) {
        float top = 0.0028f + 0.0022f * smoothstep(1.78f, 1.84f, p.y);
        return scalp(*head, p, top, 1.792f, 1.772f, 1.760f, 1.660f) +
               0.0004f * noise3(p * 500.0f, 3);
      };
    case 1:  // short crop, fuller on top with a raised front, combed in clumps
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.006f, 1.795f, 1.774f, 1.762f, 1.665f);
        float top =
            glm::length((p - vec3(0, 1.826f, 0.022f)) / vec3(0.066f, 0.040f, 0.074f)) - 1.0f;
        d = smin(d, smax(top * 0.04f, -(p.y - 1.785f), 0.01f), 0.016f);
        return d + clumps(p, 0.007f, 0.0016f, 5) * smoothstep(1.77f, 1.80f, p.y);
      };
    case 2:  // mohawk: sides shaved to stubble, a tall ridge of tufts down the middle
      return [head](vec3 p) {
        float sides = scalp(*head, p, 0.0016f, 1.792f, 1.772f, 1.760f, 1.660f);
        vec3 d = p - kHeadCentre;
        float r = glm::length(glm::vec2(d.y, d.z));
        // The crest's top edge is cut into tufts along its length.
        float along = std::atan2(d.z, d.y);
        float tuft = std::abs(std::fmod(along * 11.0f +
                                            0.7f * noise2({along * 4.0f, p.x * 90.0f}, 71) + 100.0f,
                                        1.0f) -
                              0.5f) *
                     2;
        float crest = 0.146f - 0.007f * tuft * (0.6f + 0.4f * noise2({along * 7.0f, 0.5f}, 72));
        float ridge = std::max(std::abs(d.x) - 0.016f + 0.005f * (r - 0.1f) / 0.05f, r - crest);
        ridge = std::max(ridge, head->eval(p) - 0.055f);
        ridge = std::max(ridge, -(d.z + 0.10f));  // ends at the back of the crown
        ridge = std::max(ridge, 1.79f - p.y - std::max(0.0f, -d.z) * 0.6f);
        ridge += 0.0012f * std::abs(noise3(p * vec3(60, 300, 300), 8));  // strands up the crest
        return smin(sides, ridge, 0.008f);
      };
    case 3:  // round afro: a ball of tight curls down to the ears
      return [head](vec3 p) {
        float ball =
            glm::length((p - vec3(0, 1.790f, -0.02f)) / vec3(0.124f, 0.118f, 0.130f)) - 1.0f;
        float line = brokenLine(p, hairline(p, 1.798f, 1.776f, 1.748f, 1.668f, 0.02f), 0.004f);
        // The ball shrinks onto the head toward the hairline, so its lower edge is rounded.
        float onHead = head->eval(p) - 0.004f;
        float d = glm::mix(onHead, smin(ball * 0.12f, onHead, 0.02f),
                           smoothstep(0.0f, 0.05f, p.y - line));
        d = smax(d, line - p.y, 0.006f);
        // Curls: a lumpy surface at two scales.
        return d + 0.0012f * std::abs(noise3(p * 220.0f, 12)) + 0.0008f * noise3(p * 480.0f, 13);
      };
    case 4:  // slicked back into a bun
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.0050f, 1.796f, 1.774f, 1.760f, 1.670f);
        d += clumps(p, 0.0045f, 0.0010f, 21);
        vec3 q = p - vec3(0, 1.842f, -0.090f);
        // The bun: a twist of hair, its turns as grooves.
        float bun = glm::length(q) - 0.034f;
        bun += 0.0018f * std::abs(std::sin(std::atan2(q.x, q.z) * 3.0f + q.y * 120.0f));
        float tie = glm::length(glm::vec2(glm::length(glm::vec2(p.x, p.z + 0.078f)) - 0.02f,
                                          p.y - 1.828f)) -
                    0.007f;
        return smin(smin(d, bun, 0.012f), tie, 0.004f);
      };
    case 5:  // spikes
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.007f, 1.794f, 1.772f, 1.760f, 1.668f);
        d += clumps(p, 0.006f, 0.0012f, 31);
        // Spikes on a ring pattern over the crown, each a twisted bundle.
        float best = 1e9f;
        for (int i = 0; i < 15; ++i) {
          float th = 0.35f + 0.55f * float(i % 3) / 2.0f;  // from the top
          float ph = (float(i / 3) / 5.0f) * 2 * kPi * 0.62f - 0.62f * kPi + (i % 3) * 0.35f;
          vec3 dir(std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph));
          dir = glm::normalize(dir + vec3(0, 0, -0.25f));
          vec3 base = kHeadCentre + vec3(0, 0.01f, 0) + dir * 0.085f;
          vec3 tip = base + glm::normalize(dir + vec3(0, 0.6f, -0.2f)) * (0.045f + 0.01f * (i % 2));
          vec3 ba = tip - base, pa = p - base;
          float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
          float r = 0.013f * (1 - h) + 0.0012f;
          best = std::min(best, glm::length(pa - ba * h) - r);
        }
        return smin(d, best + 0.0008f * noise3(p * 300.0f, 33), 0.009f);
      };
    case 6:  // cornrows: braided rows front to back
      return [head](vec3 p) {
        float d = scalp(*head, p, 0.0055f, 1.792f, 1.772f, 1.760f, 1.662f);
        const float pitch = 0.021f;
        float row = p.x / pitch;
        float across = std::fmod(row + 100.5f, 1.0f) - 0.5f;  // 0 on a row's middle
        float rows = 0.5f + 0.5f * std::cos(2 * kPi * across);
        // Each row a braid: bumps along it, offset side to side.
        float along = (p.z - p.y) / 0.009f;
        float braid = 0.5f + 0.5f * std::cos(2 * kPi * (along + across * 1.5f));
        return d + 0.0032f * (1.0f - rows) + 0.0010f * (1.0f - braid) * rows;
      };
    // Beards have no face shapes: they are fuller under the chin, so the chin's drop in the
    // open-mouthed faces stays inside them.
    case 7:  // full short beard
      return [body](vec3 p) {
        float region = beardRegion(p, false);
        float thick = 0.0058f + 0.0045f * smoothstep(1.655f, 1.615f, p.y);
        thick = 0.001f + (thick - 0.001f) * smoothstep(0.0f, 0.010f, -region);
        float d = body->eval(p) - thick + beardStrands(p);
        return smax(d, region, 0.003f);
      };
    default:  // goatee and moustache
      return [body](vec3 p) {
        float region = beardRegion(p, true);
        float thick = 0.0055f + 0.0045f * smoothstep(1.650f, 1.615f, p.y);
        thick = 0.001f + (thick - 0.001f) * smoothstep(0.0f, 0.008f, -region);
        float d = body->eval(p) - thick + beardStrands(p);
        return smax(d, region, 0.003f);
      };
  }
}

}  // namespace fighterart
