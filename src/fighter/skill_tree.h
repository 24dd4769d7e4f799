// The career skill tree: eight skills in tiers, bought level by level with skill points. A
// tier opens while the tier before it is full; a tier that falls below full locks the next and
// refunds its levels, down the chain. Each opening of the tree hands out CareerStage / 10
// points less the levels already bought.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class Button;
class ImageWidget;
class SavedKeys;
class TextWidget;
}  // namespace eng

namespace fighter {

// Free skill points at an opening: the stage's share less the levels bought, never below 0.
int skillPointsAtOpening(int careerStage, int levelsBought);
// The levels bought in all eight skills of the store.
int skillLevelsBought(const eng::SavedKeys& store);

class SkilltreeScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SkilltreeScript)
  SkilltreeScript();
  int TotalSkillPoints = 0;
  eng::Ref<eng::TextWidget> TOtalPointsTxt;
  void Awake() override;
  // Free points = n + SkillPoints; shown and written.
  void UpdateSkillPoints(int n);
};

class StageScript;

class SkillTreeBtn : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SkillTreeBtn)
  SkillTreeBtn();
  int MaxSkillPoints = 1;
  std::string SkillName;                   // the saved key of this skill's level
  int SkillStage = 0;                      // the level
  eng::Ref<eng::TextWidget> SkillTreeTxt;  // "level/max"
  eng::Ref<SkilltreeScript> SkillTreeGO, TotalSkillPointsGO;
  eng::Ref<StageScript> ThisSkillTreeSTAGEGO;
  eng::ObjectRef InfoBorderGO;
  std::vector<eng::ObjectRef> AllBorderGO;
  eng::Ref<eng::Button> button;  // this skill's own button, locked with its tier
  eng::Ref<eng::ImageWidget> image;
  eng::ObjectRef LockGO;  // shown over the button while its tier is locked (may be empty)

  void Awake() override;
  void SkillBtnPressed();
  void ResetSkillTreeBtn2();
  void setLocked(bool locked);

 private:
  void showLevel();
  glm::vec4 faceColour_{1};
  bool faceKnown_ = false;
};

class StageScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StageScript)
  StageScript();
  int StagePoinCount = 0;
  int MAXStagePoinCount = 1;
  eng::Ref<eng::TextWidget> TotalStageText;
  std::vector<eng::Ref<SkillTreeBtn>> NextStageGOS;
  void Start() override;
  void UpdateStage(int n);
  void check();
};

}  // namespace fighter
