// The celebration of a big win in the fight scene (the career title, a grand-prix final, a
// tournament or play-off final): the winner poses alone in the title set under the celebration
// cameras, then the career-ending board (after the career's own title fight) or the regular
// results board comes up. The career-ending board pays the title reward.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/behaviour.h"

namespace career {

class WinCareerScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WinCareerScript)
  WinCareerScript();
  glm::vec3 PositionOfPlayer{0};
  glm::vec3 RotationOfPlayer{0};  // Euler angles, degrees
  eng::ObjectRef CelebrationCareerCam;
  eng::ObjectRef AllENDGO;  // the celebration set
  eng::ObjectRef Player2GO, Player1GO;
  eng::ObjectRef CoachGO1, CoachGO2;  // not used by its operations
  eng::ObjectRef RIngGO;              // hidden during the celebration
  eng::ObjectRef EndCarrerCam2GO;
  eng::ObjectRef EndingBorderGO;     // carries CareerEndingEarnings
  eng::ObjectRef RegularWinBoardGO;  // carries the regular results board
  std::vector<eng::ObjectRef> DestroyCareerEndingStuff;

  // Drops the celebration from a fight that cannot end in one.
  void Start() override;
  // Starts the celebration (the knock-out replay after a big win).
  void WinCareerFunction();
  // The same, by the name the points ending uses.
  void Celebration();
  bool celebrating() const { return celebrating_; }

 private:
  eng::Sequence Celebrate();
  eng::Sequence BoardStep();
  bool celebrating_ = false;
};

// The career-ending board: pays the title reward once when it comes up and reveals its lines.
class CareerEndingEarnings : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CareerEndingEarnings)
  eng::ObjectRef ScolvaryGO, GoldGO2;                     // revealed in turn
  eng::ObjectRef PerksGO3, CLothGO4, CLothGO5, CLothGO6;  // not used by its operations
  void Start() override;
  bool paid() const { return paid_; }

 private:
  eng::Sequence Reveal();
  bool paid_ = false;
};

// Name of the winner's pose in the celebration.
inline constexpr const char* kCareerEndState = "CareerEndAnimation";

}  // namespace career
