#include "fighter/skill_tree.h"

#include <algorithm>
#include <climits>

#include "fighter/skill_keys.h"
#include "fighter/text_lookup.h"
#include "platform/ui/widgets.h"

namespace fighter {

int skillPointsAtOpening(int careerStage, int levelsBought) {
  return std::max(0, careerStage / 10 - levelsBought);
}

int skillLevelsBought(const eng::SavedKeys& s) {
  long long sum = 0;  // a damaged save may hold any int in each level
  for (auto k : keys::kSkillLevels) sum += std::max(0, s.get(k));
  return int(std::min<long long>(sum, INT_MAX));
}

SkilltreeScript::SkilltreeScript() {
  expose("UpdateSkillPoints", &SkilltreeScript::UpdateSkillPoints);
}

// Runs when the tree opens, before any of its buttons read their levels. The levels bought
// on earlier visits stay bought, so they are taken off the stage's share.
void SkilltreeScript::Awake() {
  auto& s = world().store();
  TotalSkillPoints = skillPointsAtOpening(s.get(keys::CareerStage), skillLevelsBought(s));
  s.set(keys::SkillPoints, TotalSkillPoints);
  if (TOtalPointsTxt)
    TOtalPointsTxt->text =
        localized("skills.points", "Skill points") + ": " + std::to_string(TotalSkillPoints);
}

void SkilltreeScript::UpdateSkillPoints(int n) {
  auto& s = world().store();
  TotalSkillPoints = n + s.get(keys::SkillPoints);
  if (TOtalPointsTxt)
    TOtalPointsTxt->text =
        localized("skills.points", "Skill points") + ": " + std::to_string(TotalSkillPoints);
  s.set(keys::SkillPoints, TotalSkillPoints);
}

SkillTreeBtn::SkillTreeBtn() {
  expose("SkillBtnPressed", &SkillTreeBtn::SkillBtnPressed);
  expose("ResetSkillTreeBtn2", &SkillTreeBtn::ResetSkillTreeBtn2);
}

void SkillTreeBtn::showLevel() {
  if (SkillTreeTxt)
    SkillTreeTxt->text = std::to_string(SkillStage) + "/" + std::to_string(MaxSkillPoints);
}

void SkillTreeBtn::Awake() {
  // A level outside the skill's range (a damaged save) reads as the nearest one inside it.
  SkillStage = std::clamp(world().store().getInt(SkillName), 0, std::max(0, MaxSkillPoints));
  showLevel();
  if (auto* t = TotalSkillPointsGO.get()) t->UpdateSkillPoints(0);
  if (auto* st = ThisSkillTreeSTAGEGO.get()) st->StagePoinCount += SkillStage;
}

void SkillTreeBtn::ResetSkillTreeBtn2() {
  int level = SkillStage;
  SkillStage = 0;
  world().store().setInt(SkillName, 0);
  showLevel();
  if (auto* t = TotalSkillPointsGO.get()) t->UpdateSkillPoints(level);
  // Last: the tier check may refund the tiers after this one in turn.
  if (auto* st = ThisSkillTreeSTAGEGO.get(); st && level != 0) st->UpdateStage(-level);
}

void SkillTreeBtn::SkillBtnPressed() {
  bool infoShown = InfoBorderGO && InfoBorderGO->activeSelf();
  if (infoShown) {
    int free = SkillTreeGO ? SkillTreeGO->TotalSkillPoints : 0;
    if (free > 0 && SkillStage < MaxSkillPoints) {
      ++SkillStage;
      world().store().setInt(SkillName, SkillStage);
      showLevel();
      if (auto* t = TotalSkillPointsGO.get()) t->UpdateSkillPoints(-1);
      if (auto* st = ThisSkillTreeSTAGEGO.get()) st->UpdateStage(1);
    } else {
      // A full skill, or no points left: the tap takes all its levels back.
      ResetSkillTreeBtn2();
    }
  }
  for (auto& b : AllBorderGO) b.setActive(false);
  InfoBorderGO.setActive(true);
}

void SkillTreeBtn::setLocked(bool locked) {
  if (auto* b = button.get()) b->interactable = !locked;
  LockGO.setActive(locked);
  if (auto* i = image.get()) {
    if (!faceKnown_) faceColour_ = i->color, faceKnown_ = true;
    // The lock greys the face as a tint of its own colour.
    i->color =
        locked ? faceColour_ * glm::vec4(0.41960785f, 0.41960785f, 0.41960785f, 0.5f) : faceColour_;
  }
}

StageScript::StageScript() { expose("UpdateStage", &StageScript::UpdateStage); }

void StageScript::Start() { check(); }

void StageScript::UpdateStage(int n) {
  StagePoinCount += n;
  check();
}

void StageScript::check() {
  if (TotalStageText)
    TotalStageText->text = std::to_string(StagePoinCount) + "/" + std::to_string(MAXStagePoinCount);
  bool full = StagePoinCount >= MAXStagePoinCount;
  for (auto& ref : NextStageGOS) {
    SkillTreeBtn* b = ref.get();
    if (!b) continue;
    b->setLocked(!full);
    if (!full && b->SkillStage != 0) b->ResetSkillTreeBtn2();
  }
}

}  // namespace fighter
