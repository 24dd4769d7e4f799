#include "fight/fighter_rig.h"

#include "fight/fighter_extras.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace fight {

namespace {

// Offsets are in the joint's space; at rest every joint's axes are the model's (y up, the
// fighter facing +z), so a shin's capsule runs along its local y from knee to ankle.
eng::Object& part(eng::Object& fighter, eng::Animator& animator, const std::string& name,
                  const char* joint, glm::vec3 offset, const std::string& tag) {
  eng::Object& o = fighter.world().create(fighter.name() + name, &fighter);
  o.setTag(tag);
  auto& follow = o.add<eng::BoneFollower>();
  follow.animator = &animator;
  follow.joint = joint;
  follow.offset = offset;
  return o;
}

eng::Collider& trigger(eng::Object& o, eng::Collider::Shape shape, glm::vec3 size) {
  auto& c = o.add<eng::Collider>();
  c.shape = shape;
  c.size = size;
  c.isTrigger = true;
  return c;
}

}  // namespace

eng::Collider* FighterRig::collider(eng::Object* p) const {
  return p ? p->get<eng::Collider>() : nullptr;
}

FighterRig attachFighterRig(eng::Object& fighter, eng::Animator& animator, const RigSizes& s) {
  using Shape = eng::Collider::Shape;
  const float k = s.size;
  FighterRig rig;
  // The glove's middle sits a little behind the knuckles.
  rig.leftFist = &part(fighter, animator, "LeftFist", "LeftFist", {0.02f, 0.02f, -0.01f}, "");
  rig.rightFist = &part(fighter, animator, "RightFist", "RightFist", {-0.02f, 0.02f, -0.01f}, "");
  for (eng::Object* f : {rig.leftFist, rig.rightFist})
    trigger(*f, Shape::Sphere, glm::vec3(s.fistRadius * k));
  // Shins: knee to ankle (0.43 m), the caps reaching over the knee and the instep.
  const float shin = 0.43f;
  rig.leftLeg = &part(fighter, animator, "LeftLeg", "LeftShin", {-0.003f, -shin / 2, -0.02f}, "");
  rig.rightLeg = &part(fighter, animator, "RightLeg", "RightShin", {0.003f, -shin / 2, -0.02f}, "");
  for (eng::Object* l : {rig.leftLeg, rig.rightLeg})
    trigger(*l, Shape::Capsule, glm::vec3(s.shinRadius * k, (shin + 2 * s.shinRadius) * k, 0));
  // The skull's middle, 10 cm above the head joint.
  rig.head = &part(fighter, animator, "Head", "Head", {0, 0.10f, 0.03f}, "Head");
  trigger(*rig.head, Shape::Capsule, glm::vec3(s.headRadius * k, s.headLength * k, 0));
  // The trunk from the hips to the top of the chest, on the lower spine.
  rig.body = &part(fighter, animator, "Body", "Spine", {0, 0.12f, 0.02f}, "Body");
  trigger(*rig.body, Shape::Capsule, glm::vec3(s.bodyRadius * k, s.bodyLength * k, 0));
  return rig;
}

void connectHitDetectors(const FighterRig& rig, eng::Object& fighter, InputScript& input) {
  input.LeftHandCollider = rig.collider(rig.leftFist);
  input.RightHandCollider = rig.collider(rig.rightFist);
  input.LeftLegCollider = rig.collider(rig.leftLeg);
  input.RightLegCollider = rig.collider(rig.rightLeg);
  for (eng::Object* limb : {rig.leftFist, rig.rightFist, rig.leftLeg, rig.rightLeg}) {
    auto& d = limb->add<HitDetector>();
    d.Player = &fighter;
    d.OwnHead = rig.collider(rig.head);
    d.OwnBody = rig.collider(rig.body);
    d.OwnLeftLeg = rig.collider(rig.leftLeg);
    d.OwnRightLeg = rig.collider(rig.rightLeg);
  }
}

}  // namespace fight
