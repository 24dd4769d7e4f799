// The moving crowd: one card per fan on the seats a hall model marks, drawn as instanced
// copies (one renderer per picture and light band). Each fan turns to the camera, bobs on
// its own beat and now and then changes pose (arms down, both up, one up, clapping), more
// often and higher as `excitement` grows.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/render/components.h"
#include "platform/scene/behaviour.h"

namespace arena {

struct Seat {
  glm::vec3 feet;
  glm::vec3 facing;  // on the ground plane
  float light;       // 0..1, the light the hall bakes there
};

// Seats of a hall model: every triangle of its mesh "Seats" is one (corner 0 the feet, corner 1
// a step towards where the fan looks, u of corner 0 the light). Empty when it has none.
std::vector<Seat> seatsOf(const eng::Model& model);

class CrowdMotion : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CrowdMotion)
  float excitement = 0.3f;  // 0 calm .. 1 on their feet
  // Makes the fans and their renderers under this object.
  void fill(const std::vector<Seat>& seats);
  size_t fans() const { return fans_.size(); }
  void Update() override;

 private:
  struct Fan {
    glm::vec3 feet;
    int group, pose, band;
    float phase, rate, nextChange;
  };
  void place();
  std::vector<Fan> fans_;
  std::vector<eng::Ref<eng::MeshRenderer>> renderers_;  // band x 16 cells
  std::vector<std::pair<float, size_t>> order_;         // distance to the camera, fan
  float time_ = 0;
};

}  // namespace arena
