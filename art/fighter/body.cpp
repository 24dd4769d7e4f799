#include "body.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "skeleton.h"

namespace fighterart {

glm::vec3 jointPos(int j) { return {kJoints[j].x, kJoints[j].y, kJoints[j].z}; }
glm::vec3 jointPos(const char* name) { return jointPos(joint(name)); }

namespace {

using glm::vec3;

int J(const std::string& side, const char* part) { return joint(side + part); }
vec3 P(const std::string& side, const char* part) { return jointPos(J(side, part)); }

const char* sideName(float s) { return s < 0 ? "Left" : "Right"; }

glm::mat3 rotZ(float a) { return glm::mat3(glm::rotate(glm::mat4(1), a, vec3(0, 0, 1))); }
glm::mat3 rotX(float a) { return glm::mat3(glm::rotate(glm::mat4(1), a, vec3(1, 0, 0))); }

// Rotates a point about the jaw hinge (the jaw opens downward and back).
vec3 jawTurn(vec3 p, float angle) {
  vec3 hinge = jointPos("Jaw");
  return hinge + rotX(angle) * (p - hinge);
}

void addHead(Field& f, const Build& b) {
  const Face& fc = b.face;
  const int head = joint("Head"), jaw = joint("Jaw");
  const float sw = fc.swollen;
  auto J2 = [&](vec3 p) { return jawTurn(p, fc.jaw); };

  f.ellipsoid(head, {0, 1.756f, -0.014f}, {0.077f, 0.094f, 0.098f}, 0.03f);  // cranium
  f.ellipsoid(head, {0, 1.772f, 0.040f}, {0.068f, 0.052f, 0.052f}, 0.03f);   // forehead
  f.ellipsoid(head, {0, 1.705f, 0.030f}, {0.064f, 0.072f, 0.058f}, 0.035f);  // mid face
  f.ellipsoid(head, {0, 1.668f, 0.066f}, {0.036f, 0.030f, 0.030f}, 0.025f);  // upper muzzle
  // Jaw line, chin and lower muzzle ride the jaw.
  for (float s : {-1.0f, 1.0f})
    f.cone(jaw, J2({s * 0.060f, 1.690f, -0.020f}), J2({s * 0.024f, 1.622f, 0.062f}), 0.023f, 0.020f,
           0.028f);
  f.ellipsoid(jaw, J2({0, 1.619f, 0.073f}), {0.025f, 0.019f, 0.018f}, 0.02f);  // chin
  f.ellipsoid(jaw, J2({0, 1.640f, 0.068f}), {0.031f, 0.022f, 0.026f}, 0.02f);  // lower muzzle

  // Cheekbones, raised in a smile.
  for (float s : {-1.0f, 1.0f}) {
    f.ellipsoid(head, {s * 0.046f, 1.713f + fc.cheek, 0.062f + fc.cheek * 0.5f},
                {0.025f, 0.017f, 0.022f}, 0.02f);
    if (sw > 0)
      f.ellipsoid(head, {s * 0.050f, 1.708f, 0.070f}, vec3(0.026f, 0.021f, 0.02f) * sw, 0.02f);
  }

  // Brow ridge: two arcs meeting above the nose; their inner ends move with the face.
  for (float s : {-1.0f, 1.0f}) {
    vec3 outer(s * 0.056f, 1.761f, 0.066f);
    vec3 inner(s * (0.010f - fc.browPinch), 1.768f + fc.browInner, 0.088f);
    vec3 mid = (outer + inner) * 0.5f + vec3(0, 0.004f + fc.browInner * 0.3f, 0.006f);
    f.cone(head, outer, mid, 0.0105f, 0.0125f, 0.012f);
    f.cone(head, mid, inner, 0.0125f, 0.0115f, 0.01f);
    if (sw > 0)
      f.ellipsoid(head, {s * 0.036f, 1.764f, 0.082f}, vec3(0.024f, 0.014f, 0.014f) * sw, 0.012f);
  }

  // Eye sockets, then lids: shells a little larger than the eyeballs, cut open in an almond.
  // Swelling thickens them and half closes the eye.
  float open = fc.eyeOpen * (1.0f - 0.55f * sw);
  for (float s : {-1.0f, 1.0f})
    f.sphere(head, {s * 0.033f, 1.739f, 0.097f}, 0.020f, 0.014f, Op::Carve);
  for (float s : {-1.0f, 1.0f}) {
    vec3 eye = jointPos(s < 0 ? "LeftEye" : "RightEye");
    f.sphere(head, eye, kEyeRadius + 0.0024f + 0.003f * sw, 0.007f);
    if (open > 0.02f) {
      glm::mat3 tilt = rotZ(s * 0.08f);  // outer corners a touch higher
      f.ellipsoid(head, eye + vec3(0, 0.0005f, 0.0135f), {0.0142f, 0.0068f * open, 0.0075f},
                  0.0025f, Op::Carve, tilt);
    }
  }

  // Nose: bridge, tip and wings; nostrils carved under the tip.
  f.cone(head, {0, 1.748f, 0.088f}, {0, 1.703f, 0.110f}, 0.0075f, 0.0115f, 0.012f);
  f.sphere(head, {0, 1.701f, 0.110f}, 0.0125f + 0.002f * sw, 0.008f);
  for (float s : {-1.0f, 1.0f}) {
    f.sphere(head, {s * (0.0135f + 0.002f * fc.flare), 1.694f, 0.098f}, 0.0102f + 0.001f * fc.flare,
             0.008f);
  }
  for (float s : {-1.0f, 1.0f})
    f.sphere(head, {s * 0.0088f, 1.6835f, 0.1035f}, 0.0036f + 0.0012f * fc.flare, 0.002f,
             Op::Carve);

  // Lips: upper lip on the head, lower lip on the jaw; corners follow the expression.
  const float lipFat = 1.0f + 0.45f * sw;
  for (float s : {-1.0f, 1.0f}) {
    vec3 corner(s * (0.0225f + fc.wide), 1.658f + fc.corner, 0.090f - std::abs(fc.wide) * 0.4f);
    float openUp = fc.mouthOpen * 0.004f;
    f.cone(head, corner + vec3(0, 0.002f, 0), {0, 1.6655f + openUp, 0.0985f}, 0.0035f,
           0.0062f * lipFat, 0.007f);
    f.cone(jaw, J2(corner + vec3(0, -0.002f, 0)), J2({0, 1.650f - openUp, 0.0965f}), 0.0035f,
           0.0072f * lipFat, 0.007f);
  }
  // The mouth: a slit that opens into a dark cavity.
  {
    float open = fc.mouthOpen;
    vec3 c = (vec3(0, 1.6585f, 0.098f) + J2({0, 1.6585f, 0.098f})) * 0.5f;
    c.y += (fc.corner * 0.3f);
    // Closed it is a shallow groove between the lips; open it reaches into the mouth.
    c.z = 0.106f - 0.012f * open;
    f.ellipsoid(head, c,
                {0.0215f + fc.wide, 0.0016f + 0.0085f * open + 0.012f * std::sin(fc.jaw),
                 0.007f + 0.012f * open},
                0.002f, Op::Carve);
  }

  // Ears with a carved bowl.
  for (float s : {-1.0f, 1.0f}) {
    glm::mat3 ax = rotX(0.18f) * glm::mat3(glm::rotate(glm::mat4(1), s * 0.35f, vec3(0, 1, 0)));
    f.ellipsoid(head, {s * 0.079f, 1.720f, -0.010f}, {0.010f, 0.029f, 0.019f}, 0.012f, Op::Blend,
                ax);
    f.ellipsoid(head, {s * 0.087f, 1.716f, -0.006f}, {0.005f, 0.016f, 0.010f}, 0.003f, Op::Carve,
                ax);
  }
}

void addTorso(Field& f, const Build& b) {
  const float fat = b.fat, mus = b.muscle, slim = b.slim, h = b.heavy;
  const int hips = joint("Hips"), spine = joint("Spine"), chest = joint("Chest"),
            upper = joint("UpperChest"), neck = joint("Neck");
  const float wide = 1.0f + 0.10f * fat - 0.10f * slim + 0.08f * h;
  f.ellipsoid(hips, {0, 0.935f, -0.012f}, vec3(0.156f * wide, 0.105f, 0.100f + 0.025f * fat),
              0.04f);
  for (float s : {-1.0f, 1.0f})  // glutes
    f.ellipsoid(hips, {s * 0.068f, 0.905f, -0.060f - 0.012f * fat},
                vec3(0.078f, 0.086f, 0.066f) * (1.0f + 0.16f * fat + 0.06f * mus - 0.10f * slim),
                0.04f);
  // Abdomen with a flat, blocky front; for the fat and heavy builds a belly.
  f.ellipsoid(spine, {0, 1.115f, 0.0f},
              {0.130f + 0.035f * fat - 0.022f * slim + 0.03f * h, 0.15f,
               0.096f + 0.03f * fat - 0.016f * slim + 0.02f * h},
              0.07f);
  f.ellipsoid(spine, {0, 1.14f, 0.052f - 0.01f * slim}, {0.072f, 0.12f, 0.042f}, 0.045f);
  float belly = fat + 0.7f * h;
  if (belly > 0)
    f.ellipsoid(spine, {0, 1.08f, 0.04f + 0.035f * belly},
                vec3(0.15f, 0.13f, 0.10f) * (0.45f + 0.6f * belly), 0.07f);
  // Rib cage, upper chest, lats.
  f.ellipsoid(chest, {0, 1.300f, -0.018f},
              {0.152f + 0.02f * mus + 0.025f * fat - 0.018f * slim + 0.025f * h, 0.165f,
               0.104f + 0.02f * fat + 0.012f * h - 0.008f * slim},
              0.07f);
  f.ellipsoid(upper, {0, 1.405f, -0.020f},
              {0.178f + 0.03f * mus + 0.02f * h - 0.015f * slim, 0.09f, 0.095f + 0.01f * h}, 0.05f);
  for (float s : {-1.0f, 1.0f}) {
    // Pectorals, tilted up toward the shoulders, with a clear lower edge.
    // Broad and flat, rising into the shoulder; only fat makes them hang.
    glm::mat3 tilt = rotZ(-s * 0.38f) * rotX(0.25f);
    vec3 pr = vec3(0.090f, 0.058f, 0.024f) + vec3(0.012f, 0.01f, 0.016f) * mus +
              vec3(0.004f, 0.012f, 0.024f) * fat - vec3(0.006f, 0.004f, 0.006f) * slim;
    f.ellipsoid(upper, {s * 0.076f, 1.364f - 0.014f * fat, 0.062f + 0.006f * h}, pr, 0.05f,
                Op::Blend, tilt);
    // Lats flare from the armpit toward the waist.
    glm::mat3 lat = rotZ(s * 0.25f);
    f.ellipsoid(chest, {s * (0.122f + 0.014f * mus - 0.01f * slim), 1.30f, -0.045f},
                vec3(0.050f + 0.025f * mus - 0.012f * slim, 0.12f, 0.058f), 0.05f, Op::Blend, lat);
    // Obliques and, on the fat build, love handles.
    f.ellipsoid(spine, {s * 0.105f, 1.07f, 0.0f},
                vec3(0.045f, 0.07f, 0.07f) * (1.0f + 0.9f * fat + 0.4f * h - 0.2f * slim), 0.05f);
    // Trapezius from the neck to the shoulder, and the shoulder blades.
    f.cone(upper, {0, 1.575f, -0.045f}, {s * 0.165f, 1.468f, -0.03f}, 0.048f + 0.016f * mus,
           0.036f + 0.008f * mus, 0.04f);
    f.ellipsoid(upper, {s * 0.085f, 1.37f, -0.085f},
                vec3(0.065f, 0.08f, 0.035f) * (1.0f + 0.15f * mus), 0.04f, Op::Blend,
                rotZ(s * 0.2f));
    // Collarbone.
    f.cone(joint(std::string(sideName(s)) + "Shoulder"), {s * 0.022f, 1.468f, 0.04f},
           {s * 0.175f, 1.478f, 0.004f}, 0.016f, 0.022f, 0.03f);
  }
  // Neck with the two neck muscles; fat adds a soft double chin.
  f.cone(neck, {0, 1.445f, -0.028f}, {0, 1.645f, -0.014f},
         0.068f + 0.014f * mus + 0.01f * h + 0.01f * fat, 0.058f + 0.006f * mus + 0.006f * fat,
         0.03f);
  for (float s : {-1.0f, 1.0f})
    f.cone(neck, {s * 0.048f, 1.662f, -0.020f}, {s * 0.014f, 1.492f, 0.046f}, 0.016f + 0.006f * mus,
           0.014f, 0.02f);
  if (fat > 0) f.ellipsoid(neck, {0, 1.605f, 0.035f}, vec3(0.05f, 0.03f, 0.04f) * fat, 0.03f);
}

void addArms(Field& f, const Build& b) {
  const float fat = b.fat, mus = b.muscle, slim = b.slim, h = b.heavy;
  const float rs = 1.0f + 0.14f * fat - 0.15f * slim + 0.08f * h;  // limb radius scale
  for (float s : {-1.0f, 1.0f}) {
    std::string side = sideName(s);
    vec3 sh = P(side, "UpperArm"), el = P(side, "Forearm"), wr = P(side, "Hand"),
         fi = P(side, "Fist");
    int ua = J(side, "UpperArm"), fa = J(side, "Forearm"), hand = J(side, "Hand");
    glm::mat3 upAx = frameAlong(sh - el);
    glm::mat3 foreAx = frameAlong(el - wr);
    vec3 fwd = upAx[2];  // roughly +z for both arms
    // Deltoid caps the shoulder.
    f.ellipsoid(ua, sh + (sh - el) * 0.02f + vec3(s * 0.024f, 0.004f, 0),
                vec3(0.060f, 0.082f, 0.060f) * (rs + 0.28f * mus), 0.035f, Op::Blend, upAx);
    f.cone(ua, sh, el, 0.050f * rs, 0.038f * rs, 0.02f);
    // Biceps at the front, triceps behind.
    f.ellipsoid(ua, glm::mix(sh, el, 0.55f) + fwd * (0.018f + 0.01f * mus),
                vec3(0.034f + 0.014f * mus, 0.078f, 0.034f + 0.016f * mus) * rs, 0.025f, Op::Blend,
                upAx);
    f.ellipsoid(ua, glm::mix(sh, el, 0.38f) - fwd * 0.022f,
                vec3(0.036f + 0.01f * mus, 0.09f, 0.034f + 0.012f * mus) * rs, 0.025f, Op::Blend,
                upAx);
    // Forearm, thick below the elbow.
    f.cone(fa, el, wr, 0.041f * rs, 0.028f * rs, 0.02f);
    f.ellipsoid(fa, glm::mix(el, wr, 0.28f) + foreAx[0] * (s * 0.006f),
                vec3(0.041f + 0.01f * mus, 0.08f, 0.034f + 0.006f * mus) * rs, 0.025f, Op::Blend,
                foreAx);
    // The hand, inside the glove.
    f.ellipsoid(hand, glm::mix(wr, fi, 0.5f), vec3(0.026f, 0.045f, 0.020f), 0.015f, Op::Blend,
                frameAlong(wr - fi));
  }
}

void addLegs(Field& f, const Build& b) {
  const float fat = b.fat, mus = b.muscle, slim = b.slim, h = b.heavy;
  const float rs = 1.0f + 0.13f * fat - 0.13f * slim + 0.09f * h;
  for (float s : {-1.0f, 1.0f}) {
    std::string side = sideName(s);
    vec3 hip = P(side, "Thigh"), knee = P(side, "Shin"), ankle = P(side, "Foot"),
         toe = P(side, "Toe");
    int th = J(side, "Thigh"), sh = J(side, "Shin"), ft = J(side, "Foot"), tj = J(side, "Toe");
    glm::mat3 thAx = frameAlong(hip - knee), shAx = frameAlong(knee - ankle);
    f.cone(th, hip + vec3(s * 0.012f, -0.01f, 0), knee, 0.100f * rs, 0.056f * rs, 0.05f);
    // Quadriceps at the front and outside, the teardrop above the knee inside.
    f.ellipsoid(th, glm::mix(hip, knee, 0.45f) + vec3(s * 0.014f, 0, 0.024f),
                vec3(0.070f + 0.014f * mus, 0.17f, 0.060f + 0.014f * mus) * rs, 0.035f, Op::Blend,
                thAx);
    f.ellipsoid(th, glm::mix(hip, knee, 0.80f) + vec3(-s * 0.026f, 0, 0.02f),
                vec3(0.036f, 0.055f, 0.032f) * (rs + 0.2f * mus), 0.02f, Op::Blend, thAx);
    f.ellipsoid(th, glm::mix(hip, knee, 0.5f) + vec3(0, 0, -0.032f),
                vec3(0.062f, 0.15f, 0.052f) * rs, 0.035f, Op::Blend, thAx);
    // Knee cap.
    f.sphere(sh, knee + vec3(0, 0.004f, 0.03f), 0.034f, 0.02f);
    // Shin and calf.
    f.cone(sh, knee, ankle, 0.050f * rs, 0.030f * rs, 0.02f);
    f.ellipsoid(sh, glm::mix(knee, ankle, 0.27f) + vec3(s * 0.006f, 0, -0.032f),
                vec3(0.048f + 0.01f * mus, 0.095f, 0.046f + 0.01f * mus) * rs, 0.03f, Op::Blend,
                shAx);
    f.ellipsoid(sh, glm::mix(knee, ankle, 0.33f) + vec3(-s * 0.016f, 0, -0.028f),
                vec3(0.036f, 0.075f, 0.038f) * (rs + 0.1f * mus), 0.02f, Op::Blend, shAx);
    // Ankle bones, foot and toes; the sole sits on y = 0.
    f.sphere(ft, ankle, 0.031f, 0.02f);
    vec3 footC((ankle.x + toe.x) * 0.5f, 0.040f, (ankle.z - 0.05f + toe.z) * 0.5f + 0.01f);
    f.ellipsoid(ft, footC, {0.044f, 0.036f, 0.114f}, 0.03f);
    f.ellipsoid(tj, toe + vec3(0, 0.0f, 0.032f), {0.047f, 0.020f, 0.043f}, 0.02f);
  }
}

}  // namespace

Field bodyField(const Build& b) {
  Field f;
  addTorso(f, b);
  addArms(f, b);
  addLegs(f, b);
  addHead(f, b);
  f.finish();
  return f;
}

Field shortsField(const Build& b, float hem) {
  // The body grown by the cloth's room, loose around the legs, closed in the crotch.
  Field f = bodyField(Build{b.fat, b.muscle, b.slim, b.heavy, Face{}});
  f.offset = -0.014f;
  for (float s : {-1.0f, 1.0f}) {
    std::string side = sideName(s);
    vec3 hip = P(side, "Thigh"), knee = P(side, "Shin");
    // Loose legs, full outward and front to back but clear of each other inside.
    float rs = 1.0f + 0.13f * b.fat - 0.13f * b.slim + 0.09f * b.heavy;
    f.cone(J(side, "Thigh"), hip + vec3(s * 0.022f, 0.02f, -0.005f),
           glm::mix(hip, knee, 0.9f) + vec3(s * 0.02f, 0, 0), 0.094f * rs - 0.016f,
           0.068f * rs - 0.016f, 0.04f);
  }
  f.ellipsoid(joint("Hips"), {0, 0.875f, -0.01f}, {0.09f, 0.06f, 0.09f}, 0.04f);
  // Cut at the waist and the hem.
  float top = kWaist, mid = (top + hem) * 0.5f;
  f.box(joint("Hips"), {0, mid, 0}, {1.0f, (top - hem) * 0.5f, 1.0f}, 0.0f, 0.006f, Op::Intersect);
  f.finish();
  return f;
}

Field glovesField(const Build& b) {
  Field f;
  for (float s : {-1.0f, 1.0f}) {
    std::string side = sideName(s);
    vec3 el = P(side, "Forearm"), wr = P(side, "Hand"), fi = P(side, "Fist");
    int hand = J(side, "Hand"), fa = J(side, "Forearm");
    vec3 dir = glm::normalize(fi - wr);
    glm::mat3 ax = frameAlong(wr - fi);
    vec3 fwd = ax[2], out = glm::normalize(glm::cross(dir, fwd)) * s;
    (void)b;
    // The padded fist, fuller over the knuckles.
    f.ellipsoid(hand, wr + dir * 0.070f + out * 0.004f, {0.050f, 0.086f, 0.060f}, 0.0f, Op::Blend,
                ax);
    f.ellipsoid(hand, fi + dir * 0.01f + fwd * 0.012f, {0.046f, 0.045f, 0.050f}, 0.03f, Op::Blend,
                ax);
    // Thumb along the front.
    f.cone(hand, wr + dir * 0.02f + fwd * 0.040f, fi + dir * 0.005f + fwd * 0.048f - out * 0.008f,
           0.021f, 0.020f, 0.02f);
    // Cuff around the wrist.
    f.cone(fa, wr + dir * 0.02f, wr - dir * 0.085f, 0.044f, 0.041f, 0.025f);
    f.cone(fa, wr - dir * 0.082f, wr - dir * 0.092f, 0.0455f, 0.0455f, 0.004f);  // rolled edge
    (void)el;
  }
  f.finish();
  return f;
}

Field wrapsField(const Build& b) {
  Field f = bodyField(Build{b.fat, b.muscle, b.slim, b.heavy, Face{}});
  f.offset = -0.0045f;
  // Keep only the ankles and arches: one box across both feet, above the sole and behind the
  // toes (nothing else of the body lies inside it).
  vec3 ankle = P("Left", "Foot");
  f.box(joint("Hips"), {0, 0.105f, ankle.z + 0.035f}, {0.2f, 0.056f, 0.058f}, 0.0f, 0.006f,
        Op::Intersect);
  f.finish();
  return f;
}

Face facePain() {
  Face f;
  f.browInner = 0.015f, f.browPinch = 0.008f, f.eyeOpen = 0.25f, f.mouthOpen = 0.7f;
  f.jaw = 0.09f, f.corner = -0.008f, f.wide = 0.012f, f.cheek = 0.005f;
  return f;
}
Face faceAnger() {
  Face f;
  f.browInner = -0.017f, f.browPinch = 0.011f, f.eyeOpen = 0.45f, f.mouthOpen = 0.3f;
  f.corner = -0.013f, f.flare = 1, f.jaw = 0.03f, f.wide = 0.004f;
  return f;
}
Face faceJoy() {
  Face f;
  f.browInner = 0.006f, f.eyeOpen = 0.6f, f.mouthOpen = 0.5f, f.corner = 0.018f, f.wide = 0.011f;
  f.cheek = 0.011f, f.jaw = 0.07f;
  return f;
}
Face faceKnockOut() {
  Face f;
  f.browInner = -0.003f, f.eyeOpen = 0, f.mouthOpen = 0.6f, f.jaw = 0.18f, f.corner = -0.004f;
  return f;
}
Face faceSwollen() {
  Face f;
  f.swollen = 1;
  return f;
}

}  // namespace fighterart
