/*
 * Runs the older skill panel: a pool of points, buttons that stack points from it, and a separate
 * damage node that stores its bonus. The buttons of a tier share one count of points still needed;
 * a placed point lowers both the pool and that count, and at 0 or below the next tier's buttons
 * open. Buttons find the pool by object name and pass changes on to the neighbours they list. Only
 * the damage node writes to the store here.
 */
#include "fighter/older_skill_panel.h"

#include "fighter/older_selection_keys.h"
#include "fighter/skill_tree.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1},
    kRed{1, 0, 0, 1};
int gNoTier = 0;  // the count of a missing tier: reads 0, writes go nowhere

// Prefers the button's target image; an object without a button, or whose button has no target,
// has its own image coloured.
void tintObject(eng::Object* o, glm::vec4 c) {
  if (!o) return;
  auto* b = o->get<eng::Button>();
  if (b && b->target)
    b->target->color = c;
  else if (auto* img = o->get<eng::ImageWidget>())
    img->color = c;
}
void setTierText(const eng::Ref<StageScript>& tier, const std::string& s) {
  if (!tier) return;
  if (auto* t = tier->object().get<eng::TextWidget>()) t->text = s;
}
}  // namespace

// ---- the pool

skillpoints::skillpoints() {
  expose("IconClicked", &skillpoints::IconClicked);
  expose("skillbuttonclicked", &skillpoints::skillbuttonclicked);
  expose("skillbuttonclicked2", &skillpoints::skillbuttonclicked2);
  expose("RefreshSkillpoints", &skillpoints::RefreshSkillpoints);
}

void skillpoints::showPool() {
  if (text) text->text = "Skillpoints: " + std::to_string(Skillpoints);
}

void skillpoints::IconClicked(const std::string& icon) {
  selectIcon(world().findIncludingHidden(icon));
}

// The former icon gets its colour back before the new icon's colour is read. Clicking the same
// icon twice therefore saves its original colour again, not the green.
void skillpoints::selectIcon(eng::Object* icon) {
  if (!icon) return;
  if (NewIconClicked) tintObject(NewIconClicked.get(), oldColor);
  OldIconClicked = NewIconClicked;
  NewIconClicked = icon;
  if (auto* img = icon->get<eng::ImageWidget>()) oldColor = img->color;
  tintObject(icon, kGreen);
}

void skillpoints::skillbuttonclicked(const std::string& tip) {
  tooltip.setActive(true);
  tooltiptext.setActive(true);
  if (tooltiptext)
    if (auto* t = tooltiptext->get<eng::TextWidget>()) t->text = tip;
  showPool();
}

void skillpoints::skillbuttonclicked2(const std::string& headline) {
  tooltipupline.setActive(true);
  if (tooltipupline)
    if (auto* t = tooltipupline->get<eng::TextWidget>()) t->text = headline;
}

// A negative n gives points back to the pool.
void skillpoints::RefreshSkillpoints(int n) {
  Skillpoints -= n;
  showPool();
}

// ---- one stacking button

placedskillpoints::placedskillpoints() {
  expose("OnStartActivateOrNot", &placedskillpoints::OnStartActivateOrNot);
  expose("ButtonCounterOnClick", &placedskillpoints::ButtonCounterOnClick);
  expose("ActivateOrDiactivateLine", &placedskillpoints::ActivateOrDiactivateLine);
  expose("CombinedShow", &placedskillpoints::CombinedShow);
  expose("CombinedHide", &placedskillpoints::CombinedHide);
  expose("RefreshButtonsShow", &placedskillpoints::RefreshButtonsShow);
  expose("RefreshButtonsHide", &placedskillpoints::RefreshButtonsHide);
  expose("SendRefreshButtonsShow", &placedskillpoints::SendRefreshButtonsShow);
  expose("SendRefreshButtonsHide", &placedskillpoints::SendRefreshButtonsHide);
}

void placedskillpoints::findPool() {
  if (auto* o = world().findIncludingHidden("skillpointsGO"))
    GesSkillPoints = o->get<skillpoints>();
}

void placedskillpoints::Start() { findPool(); }

int& placedskillpoints::tierCount() const {
  gNoTier = 0;
  return StageCounter ? StageCounter->StagePoinCount : gNoTier;
}

void placedskillpoints::tint(glm::vec4 c) { tintObject(&object(), c); }

void placedskillpoints::setUsable(bool usable, glm::vec4 c) {
  if (auto* b = object().get<eng::Button>()) b->interactable = usable;
  tint(c);
}

void placedskillpoints::OnStartActivateOrNot() {
  findPool();
  // A button with no earlier tier keeps the state its scene gave it; otherwise the earlier tier
  // must have no points left to place.
  if (!StageCounterBefore || StageCounterBefore->StagePoinCount > 0) return;
  setUsable(true, kWhite);
  for (auto& s : SendRefreshOthers)
    if (s) s->setUsable(true, kWhite);
}

// Pressing a full button takes its points back, which is refused when that would close a next tier
// already in use. The sum is the tier's count after the refund: 0 left and a stack of 3 gives 3,
// so the press is refused; -3 gives 0, the tier stays complete and the press goes through.
// "Stage5" with a count of 1 is exempt.
bool placedskillpoints::refused() const {
  const bool full = ButtonCount == BtnMaxStack;
  const int next = NextStageCounter ? NextStageCounter->StagePoinCount : kUntouchedTier;
  const bool sameTier = NextStageCounter.get() == StageCounter.get();
  const bool lastTierOpen =
      NextStageCounter && next == 1 && NextStageCounter->object().name() == "Stage5";
  const int tier = StageCounter ? StageCounter->StagePoinCount : 0;
  return full && next != kUntouchedTier && tier + BtnMaxStack >= 1 && !sameTier && !lastTierOpen;
}

void placedskillpoints::counterText() {
  if (ButtonTextCounter)
    ButtonTextCounter->text = std::to_string(ButtonCount) + "/" + std::to_string(BtnMaxStack);
}

void placedskillpoints::ButtonCounterOnClick() {
  if (!GesSkillPoints) findPool();
  skillpoints* pool = GesSkillPoints.get();
  if (!pool || refused()) return;
  int& tier = tierCount();
  if (pool->Skillpoints <= 0) {
    // An empty pool: the press takes this button's points back.
    pool->Skillpoints += ButtonCount;
    tier += ButtonCount;
    tint(kGrey);
    CombinedHide();
    BorderImage.setActive(false);
    ButtonCount = 0;
    counterText();
  } else {
    ++ButtonCount;
    --pool->Skillpoints;
    --tier;
    // The press after a full stack empties the button. The extra 1 returns the point just taken:
    // with a stack of 3 and 2 left in the pool, the fourth press makes the pool 1, then 1 + 4 = 5,
    // and the tier count rises by 3 overall.
    if (ButtonCount > BtnMaxStack) {
      ButtonCount = 0;
      pool->Skillpoints += BtnMaxStack + 1;
      tier += BtnMaxStack + 1;
      tint(kGrey);
      CombinedHide();
      BorderImage.setActive(false);
    }
    if (BtnMaxStack > 1) counterText();
    if (ButtonCount == BtnMaxStack) {
      CombinedShow();
      counterText();
      BorderImage.setActive(true);
    } else {
      tint(kWhite);
    }
    // Must come before ActivateOrDiactivateLine(), which blanks this text once the tier is
    // complete.
    setTierText(StageCounter, std::to_string(tier));
    ActivateOrDiactivateLine();
  }
  pool->showPool();
}

void placedskillpoints::ActivateOrDiactivateLine() {
  if (tierCount() > 0) {
    for (auto& n : NextStageButtons)
      if (n) n->setUsable(false, kGrey);
    CombinedHide();
    SendRefreshButtonsHide();
  } else {
    setTierText(StageCounter, "");
    for (auto& n : NextStageButtons)
      if (n) n->setUsable(true, kWhite);
    SendRefreshButtonsShow();
  }
}

// The partner button opens only when this button's tier is complete as well, so a full stack alone
// is not enough.
void placedskillpoints::CombinedShow() {
  if (!CombinedWithButton || tierCount() > 0) return;
  CombinedLineImage.setActive(true);
  if (CombinedButton) CombinedButton->setUsable(true, kWhite);
}

void placedskillpoints::CombinedHide() {
  if (!CombinedWithButton) return;
  CombinedLineImage.setActive(false);
  if (CombinedButton) CombinedButton->setUsable(false, kGrey);
}

void placedskillpoints::RefreshButtonsShow() {
  if (!CombinedWithButton) return;
  CombinedShow();
  tint(kGreen);
}

void placedskillpoints::RefreshButtonsHide() {
  if (!CombinedWithButton) return;
  CombinedHide();
  tint(kGrey);
}

void placedskillpoints::SendRefreshButtonsShow() {
  eng::log::info("SendRefreshButtonsHide");
  // The receivers do not send the refresh on, so two buttons can list each other without an
  // endless loop.
  for (auto& s : SendRefreshOthers)
    if (s) s->RefreshButtonsShow();
}

void placedskillpoints::SendRefreshButtonsHide() {
  eng::log::info("SendRefreshButtonsHide");
  for (auto& s : SendRefreshOthers)
    if (s) s->RefreshButtonsHide();
}

// ---- tier label and damage node

void SkillTreeStage::Start() {
  if (auto* t = object().get<eng::TextWidget>())
    t->text = std::to_string(StageCount) + "/" + std::to_string(MaxCount);
}

DamagePercentage::DamagePercentage() {
  expose("DamagePercentageSkill", &DamagePercentage::DamagePercentageSkill);
}

void DamagePercentage::DamagePercentageSkill() {
  InfoBorder.setActive(true);
  if (HeadLineText) HeadLineText->text = HeadlineString;
  if (InfoText) InfoText->text = InfoString;
  ++GetPressed;
  SkillTreeStage* stage =
      StageCounterTxt ? StageCounterTxt->object().get<SkillTreeStage>() : nullptr;
  auto& store = world().store();
  if (GetPressed >= 1 && GetPressed <= MaxSkillPoints) {
    // Stores the whole bonus for the presses so far instead of adding to the saved one: at 2.5 a
    // press, the third stores 7.5. The press after MaxSkillPoints sets it back to 0.
    store.set(keys::SkillTreeDamage, float(GetPressed) * kDamagePerPress);
    int count = stage ? stage->StageCount : 0;
    if (StageCounterTxt) StageCounterTxt->text = std::to_string(count + GetPressed) + "/4";
    if (stage) stage->StageCount = count + 1;
    tintObject(&object(), kRed);
  } else if (GetPressed > MaxSkillPoints) {
    GetPressed = 0;
    store.set(keys::SkillTreeDamage, 0.0f);
    tintObject(&object(), kWhite);
    if (stage) stage->StageCount = 0;
    if (StageCounterTxt) StageCounterTxt->text = "0/4";
  }
}

}  // namespace fighter
