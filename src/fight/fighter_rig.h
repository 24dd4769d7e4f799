// Hit geometry of a fighter: trigger colliders that follow the bones of its animated skeleton.
// Four limbs strike (both fists, both shins with the feet) and two zones are struck (the head,
// tagged "Head", and the trunk, tagged "Body"). They are children of the fighter object, so
// they grow with its height scale (the fight sets (1, height, 1)); `size` scales them all,
// for a broader or slighter build.
#pragma once
#include <string>

#include "platform/scene/object.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace fight {

class InputScript;

struct FighterRig {
  eng::Object* leftFist = nullptr;
  eng::Object* rightFist = nullptr;
  eng::Object* leftLeg = nullptr;
  eng::Object* rightLeg = nullptr;
  eng::Object* head = nullptr;
  eng::Object* body = nullptr;
  eng::Collider* collider(eng::Object* part) const;
};

// Sizes in metres at height scale 1 (the model is 1.85 tall).
struct RigSizes {
  float fistRadius = 0.07f;  // the glove
  float shinRadius = 0.065f;
  float headRadius = 0.16f;  // round the skull and the hair: the glove meets the face
  float headLength = 0.44f;  // chin to crown, caps included (the head is taller than wide)
  float bodyRadius = 0.17f;
  float bodyLength = 0.72f;  // hips to the top of the chest, caps included
  float size = 1;            // multiplies every collider
};

// Adds the six collider objects under `fighter`, each on a BoneFollower of `animator`
// (which must have its skeleton). Names: "<fighter>LeftFist", ... , "<fighter>Head".
FighterRig attachFighterRig(eng::Object& fighter, eng::Animator& animator,
                            const RigSizes& sizes = {});

// Hands the limbs to the fighter's combat controller: a HitDetector on each limb that ignores
// the fighter's own zones and legs, and the controller's four limb collider references.
void connectHitDetectors(const FighterRig& rig, eng::Object& fighter, InputScript& input);

}  // namespace fight
