// The career map ("Carreer"): the panels of the blocks reached, the overlays on locked blocks,
// the page swiper, the stage buttons that hand an opponent to the next fight, the title mark,
// the coach messages, the milestone gold and the newspapers. Each behaviour decides once, when
// the scene starts, from the keys as they stand.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/career_rules.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class TextWidget;
struct Image;
}  // namespace eng

namespace fighter {
class CareerFighter;
}

namespace career {

class CareerCountryScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CareerCountryScript)
  CareerCountryScript();
  // Qualyfi, Amature1..4, Pro1..4, TitleShot, GrandPrix1..10, in block order.
  std::array<eng::ObjectRef, kBlocks> Panels;
  eng::Ref<eng::TextWidget> CareerStageText;
  std::vector<eng::ObjectRef> AllBlackImages;  // one overlay per block
  int CarrerInt = 0;
  void Start() override;
  // Development aid: moves the career by n stages (kept within 0..140) and opens the scene
  // again. It wipes the stage reached, so no button of the game is bound to it.
  void TestCareer(int n);
};

class CareerSwipe : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CareerSwipe)
  CareerSwipe();
  int CurrentPos = 0;  // page index
  // Qualify, Amature, Pro, TitleShot, GrandPrix.
  std::array<eng::ObjectRef, 5> Groups;
  std::vector<eng::ObjectRef> AllStages;       // one page per block
  std::vector<eng::ObjectRef> AllBlackImages;  // not used by its operations
  void Start() override;
  void SwipeLeft();
  void SwipeRight();

 private:
  void showPage();
};

// A stage button: hands its opponent to the next fight; dimmed and off above the career stage.
class CareerChampion : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CareerChampion)
  CareerChampion();
  eng::Ref<fighter::CareerFighter> Fighter;
  int StageInt = 0;
  void Start() override;
  void CareerFight();
};

// From stage 70 on the user holds the title and its award clothes.
class CheckCareerStage : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CheckCareerStage)
  void Start() override;
};

class CoachCareer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CoachCareer)
  eng::ObjectRef CoachBorder;
  eng::Ref<eng::ImageWidget> CoachWinImage;
  eng::ObjectRef CoachLooseImage;  // not used by its operations
  std::shared_ptr<const eng::Image> GoodCoach, StrongCoach;
  eng::Ref<eng::TextWidget> CoachTextTitle, CoachText;
  void Start() override;
};

class CongratulationStepBorder : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CongratulationStepBorder)
  eng::ObjectRef ConGratsBorder;
  eng::Ref<eng::TextWidget> GoldText;
  void Start() override;
};

class NewsPaperScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(NewsPaperScript)
  NewsPaperScript();
  std::vector<int> NewsPaperStage;                        // stage of each newspaper
  std::vector<eng::Ref<eng::ImageWidget>> BlackscrrenGO;  // one page per entry
  eng::ObjectRef PannelGO;                                // the shade behind the page
  int CarrerNewsPaper = 0;                                // the page shown
  void Start() override;
  void HideNewsPaper();
  void ShowBlackScrren();

 private:
  eng::Object* page(int i) const;
};

// The state that a newspaper page's animator plays when it comes up.
inline constexpr const char* kNewsPaperState = "FinalFightNewsPaperAnimation 0";

}  // namespace career
