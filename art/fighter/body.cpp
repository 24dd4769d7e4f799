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

}  // namespace

void addCranium(Field& f, int head) {
  f.ellipsoid(head, {0, 1.757f, -0.014f}, {0.077f, 0.092f, 0.099f}, 0.03f);  // skull
  f.ellipsoid(head, {0, 1.770f, 0.038f}, {0.070f, 0.054f, 0.054f}, 0.03f);   // forehead
}

EarFrame earFrame(float s) {
  const float flare = 0.38f;  // the back rim stands off the head
  EarFrame e;
  e.up = glm::normalize(vec3(0, 1, -0.28f));
  vec3 w = glm::normalize(vec3(s * std::sin(flare), 0, -std::cos(flare)));
  e.w = glm::normalize(w - e.up * glm::dot(w, e.up));
  e.out = glm::normalize(glm::cross(e.up, e.w));
  if (e.out.x * s < 0) e.out = -e.out;
  e.root = vec3(s * 0.073f, 1.716f, -0.004f);
  return e;
}

void addFaceMass(Field& f, int head) {
  f.ellipsoid(head, {0, 1.706f, 0.030f}, {0.060f, 0.056f, 0.060f}, 0.045f);  // mid face
  // The sides of the face, from the ears to the cheeks, so the face and skull are one form.
  for (float s : {-1.0f, 1.0f})
    f.ellipsoid(head, {s * 0.046f, 1.712f, -0.008f}, {0.024f, 0.042f, 0.056f}, 0.04f);
}

namespace {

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

// Lips: each a chain of flattened ellipsoids from corner to corner, so the expressions can
// bend the corners. The upper lip rides the head, the lower the jaw. `lower` picks which.
void addLip(Field& f, const Face& fc, bool lower, int owner) {
  const float sw = fc.swollen, fat = 1.0f + 0.45f * sw;
  const float snarl = 0.0025f * fc.flare;
  const float openUp = fc.mouthOpen * 0.004f;
  auto J2 = [&](vec3 p) { return lower ? jawTurn(p, fc.jaw) : p; };
  // Points from the fighter's left corner to its right; the corners follow the expression.
  const int n = 7;
  vec3 pts[n];
  float thick[n], depth[n];
  for (int i = 0; i < n; ++i) {
    float t = float(i) / (n - 1) * 2 - 1;  // -1 .. 1
    float a = std::abs(t);
    float x = t * (kMouthHalfWidth + fc.wide);
    // The lips wrap round the teeth: their front falls back toward the corners.
    float z = kLipFront - 0.019f * a * a - std::abs(fc.wide) * 0.4f * a;
    float y;
    if (!lower) {
      // The upper lip's bow: two peaks beside the middle and a dip between them.
      float bow = 0.0012f * std::exp(-std::pow((a - 0.28f) / 0.16f, 2.0f)) - 0.0006f * (a < 0.15f);
      y = kLipLine + 0.0042f * (1 - a * a) + bow + openUp + snarl * (1 - a);
      thick[i] = (0.0050f * (1 - 0.6f * a * a) + 0.0008f) * fat;
      depth[i] = (0.0075f - 0.003f * a) * fat;
    } else {
      y = kLipLine - 0.0052f * (1 - a * a) - openUp;
      thick[i] = (0.0064f * (1 - 0.65f * a * a) + 0.0008f) * fat;
      depth[i] = (0.0078f - 0.003f * a) * fat;
      z -= 0.0025f;
    }
    y += fc.corner * a * a;
    pts[i] = J2(vec3(x, y, z - depth[i]));
  }
  for (int i = 0; i + 1 < n; ++i) {
    vec3 a = pts[i], b = pts[i + 1], d = b - a;
    glm::mat3 ax = frameAlong(d, vec3(0, 0, 1));
    // frameAlong puts the chain along y; turn it so x runs along the lip.
    glm::mat3 lipAx(ax[1], ax[0], ax[2]);
    float len = glm::length(d) * 0.5f + 0.004f;
    f.ellipsoid(owner, (a + b) * 0.5f,
                {len, (thick[i] + thick[i + 1]) * 0.5f, (depth[i] + depth[i + 1]) * 0.5f}, 0.005f,
                Op::Blend, lipAx);
  }
}

// The ear, its parts placed in its own frame (earFrame) in metres.
void addEar(Field& f, int head, float s, float sw) {
  const EarFrame e = earFrame(s);
  const vec3 root = e.root, w = e.w, up = e.up, out = e.out;
  auto at = [&](float a, float b, float c) { return root + w * a + up * b + out * c; };
  glm::mat3 ax(w, up, out);
  const float puff = 1.0f + 0.4f * sw;
  // The plate the ear's forms sit on, joined to the head at the front.
  f.ellipsoid(head, at(0.012f, 0.0f, 0.0015f), vec3(0.0135f, 0.028f, 0.0042f) * puff, 0.012f,
              Op::Blend, ax);
  // Helix: the rolled rim from the root over the top and down the back.
  const glm::vec2 rim[] = {{0.003f, 0.016f},  {0.009f, 0.027f}, {0.018f, 0.029f},
                           {0.025f, 0.020f},  {0.028f, 0.006f}, {0.026f, -0.008f},
                           {0.020f, -0.018f}, {0.013f, -0.023f}};
  for (size_t i = 0; i + 1 < std::size(rim); ++i)
    f.cone(head, at(rim[i].x, rim[i].y, 0.0042f), at(rim[i + 1].x, rim[i + 1].y, 0.0042f),
           0.0030f * puff, 0.0032f * puff, i == 0 ? 0.008f : 0.003f);  // the root blends in
  // The lobe.
  f.ellipsoid(head, at(0.009f, -0.024f, 0.0015f), vec3(0.0075f, 0.0085f, 0.0048f) * puff, 0.010f,
              Op::Blend, ax);
  // Antihelix: the inner ridge, forked at the top.
  f.cone(head, at(0.017f, -0.013f, 0.0045f), at(0.019f, 0.008f, 0.0048f), 0.0024f, 0.0022f, 0.004f);
  f.cone(head, at(0.019f, 0.008f, 0.0048f), at(0.010f, 0.019f, 0.0042f), 0.0022f, 0.0018f, 0.003f);
  // Tragus, in front of the bowl.
  f.sphere(head, at(0.002f, -0.006f, 0.0035f), 0.0036f, 0.004f);
  // The bowl (concha) and the channel inside the rim.
  f.ellipsoid(head, at(0.010f, -0.004f, 0.0088f), {0.0070f, 0.0085f, 0.0045f}, 0.003f, Op::Carve,
              ax);
  f.ellipsoid(head, at(0.0235f, 0.006f, 0.0068f), {0.0026f, 0.0125f, 0.0030f}, 0.002f, Op::Carve,
              ax);
}

void addHead(Field& f, const Build& b) {
  const Face& fc = b.face;
  const int head = joint("Head"), jaw = joint("Jaw");
  const float sw = fc.swollen;
  auto J2 = [&](vec3 p) { return jawTurn(p, fc.jaw); };

  addCranium(f, head);
  // The face's mass and the planes of the cheeks.
  addFaceMass(f, head);
  f.ellipsoid(head, {0, 1.668f, 0.064f}, {0.034f, 0.028f, 0.031f}, 0.025f);  // upper muzzle
  // Jaw: the ramus down from under the ear to a marked angle, then the body of the jaw to a
  // square chin. It rides the jaw joint.
  for (float s : {-1.0f, 1.0f}) {
    vec3 ear = J2({s * 0.056f, 1.700f, -0.026f}), angle = J2({s * 0.054f, 1.650f, -0.016f});
    vec3 chinSide = J2({s * 0.019f, 1.612f, 0.066f});
    f.cone(jaw, ear, angle, 0.015f, 0.016f, 0.032f);
    f.cone(jaw, angle, chinSide, 0.0155f, 0.014f, 0.03f);
    f.sphere(jaw, J2({s * 0.013f, 1.613f, 0.075f}), 0.0145f, 0.016f);  // the chin's two sides
  }
  f.ellipsoid(jaw, J2({0, 1.616f, 0.078f}), {0.025f, 0.017f, 0.017f}, 0.018f);  // chin
  f.ellipsoid(jaw, J2({0, 1.641f, 0.064f}), {0.030f, 0.020f, 0.025f}, 0.02f);   // lower muzzle
  // Cheekbones, high and to the side, running back toward the ear; raised in a smile, puffed
  // by swelling.
  for (float s : {-1.0f, 1.0f}) {
    vec3 bone(s * 0.052f, 1.720f + fc.cheek, 0.058f + fc.cheek * 0.5f);
    f.ellipsoid(head, bone, {0.022f, 0.015f, 0.017f}, 0.028f, Op::Blend, rotZ(s * 0.20f));
    f.cone(head, bone + vec3(s * 0.008f, 0, -0.006f), {s * 0.070f, 1.718f, 0.004f}, 0.0085f,
           0.0065f, 0.018f);
    // The cheek's flesh between the bone and the jaw, so the face is not gaunt.
    f.ellipsoid(head, {s * 0.046f, 1.674f, 0.048f}, {0.020f, 0.024f, 0.024f}, 0.03f);
    // The lower cheek over the back teeth, so the plane from the cheekbone to the jaw turns
    // round instead of breaking at an edge.
    f.ellipsoid(head, {s * 0.046f, 1.675f, 0.040f}, {0.018f, 0.026f, 0.026f}, 0.03f);
    // The cheek's fleshy pad, lower and nearer the nose: it lifts in a smile.
    f.ellipsoid(head, {s * 0.036f, 1.690f + fc.cheek * 0.8f, 0.074f + fc.cheek * 0.4f},
                {0.016f, 0.016f, 0.016f}, 0.02f);
    if (sw > 0)
      f.ellipsoid(head, {s * 0.050f, 1.708f, 0.070f}, vec3(0.026f, 0.021f, 0.02f) * sw, 0.02f);
  }

  // Brow ridge: two arcs meeting above the nose; their inner and outer ends move with the face.
  for (float s : {-1.0f, 1.0f}) {
    vec3 outer(s * 0.058f, 1.757f + fc.browOuter, 0.066f);
    vec3 inner(s * (0.011f - fc.browPinch), 1.764f + fc.browInner, 0.091f);
    vec3 mid = (outer + inner) * 0.5f + vec3(0, 0.006f + fc.browInner * 0.25f, 0.008f);
    f.cone(head, outer, mid, 0.0105f, 0.0135f, 0.012f);
    f.cone(head, mid, inner, 0.0135f, 0.0128f, 0.01f);
    if (sw > 0)
      f.ellipsoid(head, {s * 0.036f, 1.764f, 0.082f}, vec3(0.024f, 0.014f, 0.014f) * sw, 0.012f);
  }
  f.ellipsoid(head, {0, 1.762f, 0.094f}, {0.012f, 0.010f, 0.008f}, 0.012f);  // glabella
  // Eye sockets, then lids: shells a little larger than the eyeballs, cut open in an almond.
  // Swelling thickens them and half closes the eye.
  float open = fc.eyeOpen * (1.0f - 0.55f * sw);
  for (float s : {-1.0f, 1.0f})
    f.sphere(head, {s * 0.033f, 1.741f, 0.098f}, 0.020f, 0.02f, Op::Carve);
  for (float s : {-1.0f, 1.0f}) {
    vec3 eye = jointPos(s < 0 ? "LeftEye" : "RightEye");
    f.sphere(head, eye, kEyeRadius + 0.0024f + 0.003f * sw, 0.006f);
    // The upper lid's fold under the brow, and the soft bag under the eye.
    f.ellipsoid(head, eye + vec3(s * 0.001f, 0.0090f, 0.0055f), {0.0155f, 0.0042f, 0.0075f},
                0.004f);
    f.ellipsoid(head, eye + vec3(s * 0.001f, -0.0105f, 0.0078f), {0.0130f, 0.0040f, 0.0050f},
                0.007f);
    if (open > 0.02f) f.shapes.push_back(lidCut(s, open));
  }

  // Nose: a narrow bridge on a wedge that rises out of the cheeks (so it is of the face, not
  // set on it), a round tip with a hint of two lobes over the columella, full wings that meet
  // the cheek in a crease; nostrils carved under the tip, facing down.
  f.cone(head, {0, 1.754f, 0.089f}, {0, 1.713f, 0.111f}, 0.0062f, 0.0080f, 0.012f);
  f.box(head, {0, 1.733f, 0.097f}, {0.0054f, 0.016f, 0.006f}, 0.004f, 0.009f, Op::Blend,
        rotX(-0.50f));  // the dorsum's flat top
  f.ellipsoid(head, {0, 1.711f, 0.094f}, {0.0135f, 0.024f, 0.011f}, 0.016f, Op::Blend,
              rotX(-0.42f));  // the side walls, widening toward the base
  f.ellipsoid(head, {0, 1.7020f + 0.001f * sw, 0.1128f},
              vec3(0.0098f, 0.0086f, 0.0086f) * (1.0f + 0.15f * sw), 0.008f);  // the tip
  for (float s : {-1.0f, 1.0f})
    f.sphere(head, {s * 0.0040f, 1.7010f + 0.001f * sw, 0.1138f}, 0.0074f + 0.0012f * sw, 0.005f);
  f.cone(head, {0, 1.6965f, 0.1125f}, {0, 1.6885f, 0.1035f}, 0.0054f, 0.0048f,
         0.006f);  // columella
  // The wings hug the tip and meet the cheek in a crease.
  for (float s : {-1.0f, 1.0f})
    f.ellipsoid(head, {s * (0.0134f + 0.002f * fc.flare), 1.6955f, 0.0985f},
                vec3(0.0078f, 0.0074f, 0.0096f) * (1.0f + 0.12f * fc.flare), 0.010f, Op::Blend,
                glm::mat3(glm::rotate(glm::mat4(1), s * 0.45f, vec3(0, 1, 0))));
  for (const Shape& n : nostrils(fc.flare)) f.shapes.push_back(n);

  // Philtrum: a shallow groove from the nose to the lip's bow.
  f.ellipsoid(head, {0, 1.6785f, 0.1030f}, {0.0030f, 0.0085f, 0.0022f}, 0.004f, Op::Carve);
  addLip(f, fc, false, head);
  addLip(f, fc, true, jaw);
  // The mouth: a slit that opens into a dark cavity. Behind the closed lips a pocket keeps
  // the cavity's walls in the mesh (painted dark), for the open faces to stretch.
  f.ellipsoid(head, {0, kLipLine, 0.0840f}, {kMouthHalfWidth - 0.007f, 0.0032f, 0.0060f}, 0.002f,
              Op::Carve);
  {
    float open = fc.mouthOpen;
    vec3 c = (vec3(0, kLipLine, 0.098f) + J2({0, kLipLine, 0.098f})) * 0.5f;
    c.y += (fc.corner * 0.3f);
    // Closed it is a shallow groove between the lips; open it reaches into the mouth.
    c.z = 0.1015f - 0.010f * open;
    f.ellipsoid(head, c,
                {kMouthHalfWidth - 0.002f + fc.wide,
                 0.0010f + 0.0095f * open + 0.012f * std::sin(fc.jaw), 0.009f + 0.010f * open},
                0.0015f, Op::Carve);
  }

  for (float s : {-1.0f, 1.0f}) addEar(f, head, s, sw);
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
              {0.186f + 0.03f * mus + 0.02f * h - 0.015f * slim, 0.09f, 0.097f + 0.01f * h}, 0.05f);
  for (float s : {-1.0f, 1.0f}) {
    // Pectorals, tilted up toward the shoulders, with a clear lower edge.
    // Broad and flat, rising into the shoulder; only fat makes them hang.
    glm::mat3 tilt = rotZ(-s * 0.38f) * rotX(0.25f);
    vec3 pr = vec3(0.090f, 0.058f, 0.024f) + vec3(0.012f, 0.01f, 0.016f) * mus +
              vec3(0.004f, 0.012f, 0.024f) * fat - vec3(0.006f, 0.004f, 0.006f) * slim;
    // A rounded plate rather than an ellipsoid: flat across, with a square lower edge.
    f.box(upper, {s * 0.078f, 1.366f - 0.014f * fat, 0.060f + 0.006f * h},
          pr * vec3(0.86f, 0.84f, 0.92f), 0.014f + 0.4f * pr.z * fat, 0.045f, Op::Blend, tilt);
    // Lats flare from the armpit toward the waist.
    glm::mat3 lat = rotZ(s * 0.25f);
    // Long and flat, so they widen the back without a bump under the arm.
    f.ellipsoid(chest, {s * (0.112f + 0.014f * mus - 0.01f * slim), 1.29f, -0.045f},
                vec3(0.040f + 0.022f * mus - 0.010f * slim, 0.135f, 0.062f), 0.07f, Op::Blend, lat);
    // Obliques and, on the fat build, love handles.
    f.ellipsoid(spine, {s * 0.105f, 1.07f, 0.0f},
                vec3(0.045f, 0.07f, 0.07f) * (1.0f + 0.9f * fat + 0.4f * h - 0.2f * slim), 0.05f);
    // Trapezius from the neck to the shoulder, and the shoulder blades.
    f.cone(upper, {0, 1.565f, -0.048f}, {s * 0.160f, 1.470f, -0.032f}, 0.054f + 0.016f * mus,
           0.042f + 0.008f * mus, 0.045f);
    f.ellipsoid(upper, {s * 0.085f, 1.37f, -0.085f},
                vec3(0.065f, 0.08f, 0.035f) * (1.0f + 0.15f * mus), 0.04f, Op::Blend,
                rotZ(s * 0.2f));
    // Collarbone.
    f.cone(joint(std::string(sideName(s)) + "Shoulder"), {s * 0.022f, 1.468f, 0.04f},
           {s * 0.175f, 1.478f, 0.004f}, 0.016f, 0.022f, 0.03f);
  }
  // Neck with the two neck muscles; fat adds a soft double chin.
  f.cone(neck, {0, 1.445f, -0.028f}, {0, 1.645f, -0.014f},
         0.072f + 0.014f * mus + 0.01f * h + 0.01f * fat, 0.060f + 0.006f * mus + 0.006f * fat,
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
    f.ellipsoid(ua, sh + (el - sh) * 0.08f + vec3(s * 0.030f, 0.008f, 0.002f),
                vec3(0.072f, 0.096f, 0.074f) * (rs + 0.28f * mus), 0.045f, Op::Blend, upAx);
    // The shoulder's round top, so the trapezius runs into the deltoid without a corner.
    f.sphere(J(side, "Shoulder"), sh + vec3(-s * 0.012f, 0.018f, -0.008f), 0.056f * rs, 0.05f);
    f.cone(ua, sh, el, 0.062f * rs, 0.047f * rs, 0.025f);
    // Biceps at the front, triceps behind.
    f.ellipsoid(ua, glm::mix(sh, el, 0.56f) + fwd * (0.026f + 0.01f * mus),
                vec3(0.046f + 0.014f * mus, 0.088f, 0.042f + 0.016f * mus) * rs, 0.025f, Op::Blend,
                upAx);
    f.ellipsoid(ua, glm::mix(sh, el, 0.40f) - fwd * 0.027f,
                vec3(0.049f + 0.01f * mus, 0.11f, 0.042f + 0.012f * mus) * rs, 0.025f, Op::Blend,
                upAx);
    // Forearm, thick below the elbow.
    f.cone(fa, el, wr, 0.048f * rs, 0.031f * rs, 0.02f);
    f.ellipsoid(fa, glm::mix(el, wr, 0.27f) + foreAx[0] * (s * 0.008f),
                vec3(0.052f + 0.01f * mus, 0.09f, 0.041f + 0.006f * mus) * rs, 0.025f, Op::Blend,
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
    f.cone(th, hip + vec3(s * 0.012f, -0.01f, 0), knee, 0.108f * rs, 0.064f * rs, 0.05f);
    // The inner thigh's mass, so the leg does not narrow to a stick under the hem.
    f.ellipsoid(th, glm::mix(hip, knee, 0.42f) + vec3(-s * 0.012f, 0, 0.002f),
                vec3(0.044f, 0.12f, 0.054f) * rs, 0.03f, Op::Blend, thAx);
    // Quadriceps at the front and outside, the teardrop above the knee inside.
    f.ellipsoid(th, glm::mix(hip, knee, 0.47f) + vec3(s * 0.018f, 0, 0.028f),
                vec3(0.080f + 0.014f * mus, 0.18f, 0.068f + 0.014f * mus) * rs, 0.035f, Op::Blend,
                thAx);
    f.ellipsoid(th, glm::mix(hip, knee, 0.80f) + vec3(-s * 0.026f, 0, 0.02f),
                vec3(0.036f, 0.055f, 0.032f) * (rs + 0.2f * mus), 0.02f, Op::Blend, thAx);
    f.ellipsoid(th, glm::mix(hip, knee, 0.48f) + vec3(0, 0, -0.034f),
                vec3(0.066f, 0.155f, 0.056f) * rs, 0.035f, Op::Blend, thAx);
    // Knee cap.
    f.sphere(sh, knee + vec3(0, 0.004f, 0.03f), 0.034f, 0.02f);
    // Shin and calf.
    f.cone(sh, knee, ankle, 0.050f * rs, 0.030f * rs, 0.02f);
    f.ellipsoid(sh, glm::mix(knee, ankle, 0.26f) + vec3(s * 0.008f, 0, -0.036f),
                vec3(0.052f + 0.01f * mus, 0.10f, 0.050f + 0.01f * mus) * rs, 0.03f, Op::Blend,
                shAx);
    f.ellipsoid(sh, glm::mix(knee, ankle, 0.31f) + vec3(-s * 0.018f, 0, -0.032f),
                vec3(0.040f, 0.08f, 0.042f) * (rs + 0.1f * mus), 0.02f, Op::Blend, shAx);
    // Ankle bones, foot and toes; the sole sits on y = 0.
    f.sphere(ft, ankle, 0.031f, 0.02f);
    vec3 footC((ankle.x + toe.x) * 0.5f, 0.040f, (ankle.z - 0.05f + toe.z) * 0.5f + 0.01f);
    f.ellipsoid(ft, footC, {0.044f, 0.036f, 0.114f}, 0.03f);
    f.ellipsoid(tj, toe + vec3(0, 0.0f, 0.032f), {0.047f, 0.020f, 0.043f}, 0.02f);
  }
}

}  // namespace

// The almond cut that opens an eye's lids (`open` 0..1).
Shape lidCut(float s, float open) {
  Field tmp;
  vec3 eye = jointPos(s < 0 ? "LeftEye" : "RightEye");
  return tmp.ellipsoid(joint("Head"),
                       eye + vec3(s * 0.0008f, -0.0006f + 0.0012f * (1 - open), 0.0135f),
                       {0.0148f, 0.0064f * open, 0.0075f}, 0.0022f, Op::Carve,
                       rotZ(s * 0.07f));  // outer corners a touch higher
}

std::vector<Shape> nostrils(float flare) {
  Field tmp;
  // Ovals under the tip, opening downward and a little forward: seen from the front they are
  // a shadow under the tip, not two holes.
  for (float s : {-1.0f, 1.0f})
    tmp.ellipsoid(joint("Head"), {s * 0.0064f, 1.6878f, 0.1030f},
                  vec3(0.0030f, 0.0015f, 0.0042f) * (1.0f + 0.3f * flare), 0.0018f, Op::Carve,
                  rotX(-0.12f) * glm::mat3(glm::rotate(glm::mat4(1), s * 0.35f, vec3(0, 1, 0))));
  return tmp.shapes;
}

float lipDistance(glm::vec3 p, bool lower) {
  static const Field lips[2] = {[] {
                                  Field f;
                                  addLip(f, Face{}, false, joint("Head"));
                                  f.finish();
                                  return f;
                                }(),
                                [] {
                                  Field f;
                                  addLip(f, Face{}, true, joint("Jaw"));
                                  f.finish();
                                  return f;
                                }()};
  return lips[lower ? 1 : 0].eval(p);
}

Field bodyField(const Build& b) {
  Field f;
  addTorso(f, b);
  addArms(f, b);
  addLegs(f, b);
  addHead(f, b);
  f.finish();
  return f;
}

Field shortsField(const Build& b, float hem, bool cut) {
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
  if (cut)
    f.box(joint("Hips"), {0, mid, 0}, {1.0f, (top - hem) * 0.5f, 1.0f}, 0.0f, 0.006f,
          Op::Intersect);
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
  f.browInner = 0.013f, f.browOuter = -0.004f, f.browPinch = 0.007f, f.eyeOpen = 0.3f;
  f.mouthOpen = 0.7f, f.jaw = 0.07f, f.corner = -0.007f, f.wide = 0.013f, f.cheek = 0.006f;
  f.flare = 0.5f;
  return f;
}
Face faceAnger() {
  Face f;
  f.browInner = -0.016f, f.browOuter = 0.004f, f.browPinch = 0.010f, f.eyeOpen = 0.5f;
  f.mouthOpen = 0.35f, f.corner = -0.010f, f.flare = 1, f.jaw = 0.03f, f.wide = 0.006f;
  return f;
}
Face faceJoy() {
  Face f;
  f.browInner = 0.004f, f.browOuter = 0.003f, f.eyeOpen = 0.55f, f.mouthOpen = 0.55f;
  f.corner = 0.020f, f.wide = 0.014f, f.cheek = 0.012f, f.jaw = 0.06f;
  return f;
}
// Slack, but with the chin dropped no further than a beard's thickness: beards have no face
// shapes, so a deeper drop would show the chin under them.
Face faceKnockOut() {
  Face f;
  f.browInner = -0.002f, f.browOuter = -0.004f, f.eyeOpen = 0, f.mouthOpen = 0.6f, f.jaw = 0.10f;
  f.corner = -0.004f;
  return f;
}
Face faceSwollen() {
  Face f;
  f.swollen = 1;
  return f;
}

}  // namespace fighterart
