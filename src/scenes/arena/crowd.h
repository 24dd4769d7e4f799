// The moving crowd: one card per fan on the seats a hall model marks, drawn as instanced
// copies (one renderer per picture and light band). Each fan turns to the camera, bobs on
// its own beat and now and then changes pose (arms down, both up, one up, clapping), more
// often and higher as `excitement` grows. Poses change in game time; the cards are placed for
// the camera only when a frame is drawn.
#pragma once
#include <string>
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
  void BeforeDraw() override;

 private:
  struct Fan {
    glm::vec3 feet;
    int group, pose, band;
    float sinPhase, cosPhase;  // where on its beat the fan starts
    int tempo;                 // which of the crowd's beat rates it keeps
    float nextChange;
  };
  void place();
  std::vector<Fan> fans_;
  std::vector<eng::Ref<eng::MeshRenderer>> renderers_;  // band x 16 cells
  bool sorted_ = false;
  glm::vec3 sortedFrom_{0};  // the eye fans_ were last sorted for, near to far
  float time_ = 0;
};

}  // namespace arena
