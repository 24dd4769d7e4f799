// The fighter sculpted as fields: the body and its variants (fat, muscle, slim, the heavy
// build, faces), the shorts, gloves and ankle wraps as shells around it, hair and beards.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "field.h"

namespace fighterart {

glm::vec3 jointPos(int j);
glm::vec3 jointPos(const char* name);

// Face controls; zero is the calm face.
struct Face {
  float browInner = 0;  // metres up (+) or down (-) at the inner ends of the brows
  float browOuter = 0;  // the same at their outer ends
  float browPinch = 0;  // inner ends drawn together
  float eyeOpen = 1;    // 1 open, 0 shut
  float mouthOpen = 0;  // 0 closed, 1 wide open
  float jaw = 0;        // jaw drop, radians
  float corner = 0;     // mouth corners up (+) or down (-), metres
  float wide = 0;       // mouth corners pulled outward, metres
  float cheek = 0;      // cheeks raised, metres
  float flare = 0;      // nostrils flared, 0..1
  float swollen = 0;    // puffed brows, cheeks, lids and lips, 0..1
};

struct Build {
  float fat = 0, muscle = 0, slim = 0;  // 0..1
  float heavy = 0;                      // the second body: a broader, heavier frame
  Face face;
};

Field bodyField(const Build& b);
// The skull alone (the hair styles sit on it), owned by joint `head`.
void addCranium(Field& f, int head);
// An ear's frame: `root` where its front joins the head, `w` from there to the back rim, `up`
// along the ear, `out` from its face (all unit but the root).
struct EarFrame {
  glm::vec3 root, w, up, out;
};
EarFrame earFrame(float side);  // -1 left, 1 right
// The face's broad mass over the skull, without its features.
void addFaceMass(Field& f, int head);

// Shorts around the body of `b`, down to the hem height `hem` (y, metres). `cut` false leaves
// the shell whole above the waist and below the hem: blend shapes are projected onto that, or
// a band vertex inside a grown belly would find the cut's plane nearer than the cloth.
Field shortsField(const Build& b, float hem, bool cut = true);
constexpr float kShortHem = 0.765f, kLongHem = 0.56f, kWaist = 1.012f;
Field glovesField(const Build& b);
Field wrapsField(const Build& b);

// Eyeball centre and radius (they are separate spheres in the body mesh).
constexpr float kEyeRadius = 0.0125f;

// Landmarks of the calm face, shared by the sculpt and the skin paint (metres, game space).
constexpr float kLipLine = 1.6585f;         // height where the closed lips meet
constexpr float kMouthHalfWidth = 0.0265f;  // centre to a mouth corner
constexpr float kLipFront = 0.0998f;        // the lips' front at the middle (z)
// The cut that opens an eye's lids (`side` -1 left, 1 right; `open` 0..1), and the nostrils'
// cuts: carved shapes, for the paint to find the lash line and the dark of the nose.
Shape lidCut(float side, float open);
std::vector<Shape> nostrils(float flare);
// Distance to the calm upper (or lower) lip's own shapes: about zero on the lip's surface.
float lipDistance(glm::vec3 p, bool lower);

struct StyleDef {
  std::string name;  // mesh name in the model
  bool beard;
};
const std::vector<StyleDef>& hairStyles();     // "Hair1".. then "Beard1"..
FieldFn hairField(int style, const Build& b);  // index into hairStyles()

// Named faces for the face blend shapes 0..4.
Face facePain();
Face faceAnger();
Face faceJoy();
Face faceKnockOut();
Face faceSwollen();

}  // namespace fighterart
