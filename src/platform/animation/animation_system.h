// The frame's animator phase: advances every shown, switched-on animator and clip player by the
// scaled frame time (so all stand still at time scale 0), then moves the bone followers onto
// their final joints. Animators, clip players and followers enrol themselves when attached.
#pragma once
#include <vector>

#include "platform/scene/world.h"

namespace eng {

class Animator;
class BoneFollower;
class ClipPlayer;

class AnimationSystem : public System {
 public:
  void animate(World& world) override;
  void sceneUnloading(World& world) override;

  void enrol(Animator* a);
  void enrol(ClipPlayer* p);
  void enrol(BoneFollower* f);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipPlayer>> players_;
  std::vector<Ref<BoneFollower>> followers_;
};

}  // namespace eng
