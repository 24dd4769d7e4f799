// Keeps the ropes out of the way of the camera: the side of ropes between the camera and the
// fighters fades as the camera comes near it, and is not drawn once the camera reaches it.
#pragma once
#include <vector>

#include "platform/render/components.h"
#include "platform/scene/behaviour.h"

namespace arena {

// Opacity of a rope side whose outward normal is `outward` (ropes at `ropeHalf` from the
// centre) for a camera at `eye` (ring space): 1 from the middle of the ring, falling to
// `floor` as the camera reaches the ropes and beyond.
float ropeOpacity(glm::vec3 eye, glm::vec3 outward, float ropeHalf, float floor = 0.18f);

class RopeFader : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RopeFader)
  struct Side {
    eng::Ref<eng::MeshRenderer> ropes;
    glm::vec3 outward;
  };
  std::vector<Side> sides;
  float ropeHalf = 3.6f;
  static constexpr float kHideBelow = 0.3f;  // opacity under which a side is not drawn
  void Update() override;
};

}  // namespace arena
