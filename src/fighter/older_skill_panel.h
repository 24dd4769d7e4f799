// The older skill panel: stacking skill buttons that spend a panel-local pool of points, tiers
// that open their successors, the tooltip, a tier label and the damage node. The panel keeps
// its points in memory; only the damage node writes a saved key (SkillTreeDamage), which no
// other screen reads. A tier is a StageScript used as a counter: its StagePoinCount is the
// number of points still missing before the next tier opens (4 is an untouched tier).
#pragma once
#include <array>
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class TextWidget;
}  // namespace eng

namespace fighter {

class StageScript;

inline constexpr int kUntouchedTier = 4;
inline constexpr float kDamagePerPress = 2.5f;  // percent

class skillpoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(skillpoints)
  skillpoints();
  int Skillpoints = 0;  // the pool
  eng::ObjectRef tooltip, tooltiptext, tooltipupline;
  eng::ObjectRef NewIconClicked, OldIconClicked;
  glm::vec4 oldColor{1};                      // the selected icon's colour before it was tinted
  eng::Ref<eng::TextWidget> text;             // its own text
  void IconClicked(const std::string& icon);  // by the icon object's name
  void selectIcon(eng::Object* icon);
  void skillbuttonclicked(const std::string& tip);
  void skillbuttonclicked2(const std::string& headline);
  void RefreshSkillpoints(int n);
  void showPool();
};

class placedskillpoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(placedskillpoints)
  placedskillpoints();
  int Stage = 0;  // no role
  eng::Ref<eng::TextWidget> ButtonTextCounter;
  int BtnMaxStack = 1;
  int ButtonCount = 0;
  eng::Ref<skillpoints> GesSkillPoints;  // found by name: "skillpointsGO"
  eng::Ref<StageScript> StageCounter, NextStageCounter, StageCounterBefore;
  std::array<eng::Ref<placedskillpoints>, 4> NextStageButtons;  // NextStageButton1..4
  bool CombinedWithButton = false;
  eng::Ref<placedskillpoints> CombinedButton;
  eng::ObjectRef CombinedLineImage;
  std::array<eng::Ref<placedskillpoints>, 3> SendRefreshOthers;  // SendRefreshOther1..3
  eng::ObjectRef BorderImage;

  void Start() override;
  void OnStartActivateOrNot();
  void ButtonCounterOnClick();
  void ActivateOrDiactivateLine();
  void CombinedShow();
  void CombinedHide();
  void RefreshButtonsShow();
  void RefreshButtonsHide();
  void SendRefreshButtonsShow();
  void SendRefreshButtonsHide();

  // Usable and tinted, or not usable and grey.
  void setUsable(bool usable, glm::vec4 tint);
  void tint(glm::vec4 c);

 private:
  void findPool();
  bool refused() const;
  void counterText();
  int& tierCount() const;
};

class SkillTreeStage : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SkillTreeStage)
  int StageCount = 0, MaxCount = 4;
  void Start() override;
};

class DamagePercentage : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DamagePercentage)
  DamagePercentage();
  eng::Ref<eng::TextWidget> StageCounterTxt;  // its object carries a SkillTreeStage
  eng::Ref<eng::TextWidget> HeadLineText, InfoText;
  eng::ObjectRef InfoBorder;
  std::string HeadlineString, InfoString;
  int FuryInt = 0;  // no role
  int MaxSkillPoints = 1;
  int GetPressed = 0;
  void DamagePercentageSkill();
};

}  // namespace fighter
