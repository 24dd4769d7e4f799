/*
 * Sets up the career map from the saved stage: panels, pages, stage buttons, title awards, coach
 * messages, milestone gold and newspapers. The behaviours do not call each other; they share the
 * store, and each reads CareerStage in its own Start. One-time events also keep a key of their
 * own, tested before the event and written with it. A changed stage therefore shows only when the
 * scene is loaded again, as TestCareer does.
 */
#include "career/career_map.h"

#include <algorithm>

#include "career/career_keys.h"
#include "fighter/career_fighter.h"
#include "fighter/look_keys.h"
#include "fighter/text_lookup.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {

void show(const eng::ObjectRef& o, bool shown) { o.setActive(shown); }

}  // namespace

// ---- panels

CareerCountryScript::CareerCountryScript() {
  expose("TestCareer", &CareerCountryScript::TestCareer);
}

void CareerCountryScript::Start() {
  CarrerInt = world().store().get(keys::CareerStage);
  if (CareerStageText) CareerStageText->text = std::to_string(CarrerInt);
  MapView v = mapViewFor(CarrerInt);
  // Indices from mapViewFor stay within 0..19 and so fit the fixed Panels array. The overlays are
  // a vector filled from outside, hence the size test on them.
  for (int p : v.shown) show(Panels[size_t(p)], true);
  for (int p : v.hidden) show(Panels[size_t(p)], false);
  for (int k : v.overlaysHidden)
    if (size_t(k) < AllBlackImages.size()) show(AllBlackImages[size_t(k)], false);
}

void CareerCountryScript::TestCareer(int n) {
  auto& store = world().store();
  // The sum is formed in long long so that a large n cannot overflow int before the clamp. Stage
  // 138 with n 5 gives 143, stored as 140.
  int stage = int(std::clamp(static_cast<long long>(store.get(keys::CareerStage)) + n, 0LL,
                             static_cast<long long>(kFinalStage)));
  store.set(keys::CareerStage, stage);
  CarrerInt = stage;
  world().loadScene(world().sceneName());
}

// ---- pages

CareerSwipe::CareerSwipe() {
  expose("SwipeLeft", &CareerSwipe::SwipeLeft);
  expose("SwipeRight", &CareerSwipe::SwipeRight);
}

void CareerSwipe::Start() {
  int stage = world().store().get(keys::CareerStage);
  // Seven stages share a page, so stage 50 gives page 7. A negative stage counts as 0.
  CurrentPos = std::max(stage, 0) / kStagesPerBlock;
  show(Groups[size_t(pageGroupOf(stage))], true);
  // One step left and one right ends on the same page but runs showPage, which hides every other
  // page. Stage 50 goes 7, 6, 7. Stage 140 starts at 20, and with twenty pages the clamp settles
  // it on 19. Below the threshold the pages keep the state the scene gives them until the first
  // swipe.
  if (stage >= kSwipeSettlesFrom) {
    SwipeLeft();
    SwipeRight();
  }
}

void CareerSwipe::SwipeLeft() {
  CurrentPos = std::max(CurrentPos - 1, 0);
  showPage();
}

void CareerSwipe::SwipeRight() {
  CurrentPos = CurrentPos + 1;
  showPage();
}

void CareerSwipe::showPage() {
  if (AllStages.empty()) return;
  // A stage beyond the career (a damaged save) must not reach past the last page.
  CurrentPos = std::clamp(CurrentPos, 0, int(AllStages.size()) - 1);
  for (auto& p : AllStages) show(p, false);
  show(AllStages[size_t(CurrentPos)], true);
}

// ---- stage buttons

CareerChampion::CareerChampion() { expose("CareerFight", &CareerChampion::CareerFight); }

void CareerChampion::Start() {
  bool open = world().store().get(keys::CareerStage) >= StageInt;
  auto* button = object().get<eng::Button>();
  eng::ImageWidget* image = object().get<eng::ImageWidget>();
  // The button's target graphic takes precedence over an image on the same object, so the dimming
  // lands on what the button really draws.
  if (button && button->target) image = button->target.get();
  if (image) image->color = open ? glm::vec4(1) : glm::vec4(1, 1, 1, 0.4f);
  if (button) button->interactable = open;
}

void CareerChampion::CareerFight() {
  if (Fighter) Fighter->StartCareerFight(false, true);
}

// ---- the title

void CheckCareerStage::Start() {
  // Runs at each start of the map from stage 70 on. Writing the same values again changes nothing,
  // so no one-time key is needed.
  auto& store = world().store();
  if (store.get(keys::CareerStage) < kChampionStage) return;
  store.set(keys::Champion, 1);
  for (int n = 1; n <= 4; ++n) store.set(keys::AwardCloth(n), 1);
}

// ---- coach

void CoachCareer::Start() {
  auto& store = world().store();
  const CoachMessage* m = coachMessageAt(store.get(keys::CareerStage));
  // The message needs an exact stage match and an unset key; with either missing, the border is
  // left as the scene has it.
  if (!m || store.get(keys::CoachCareer(m->key)) != 0) return;
  CoachBorder.setActive(true);
  const std::string& name = store.get(keys::PlayerName);
  // The name goes in after the text lookup, so the text that comes back decides where "%s" stands.
  if (CoachTextTitle)
    CoachTextTitle->text = withName(fighter::localized(m->titleKey, m->title), name);
  if (CoachText) CoachText->text = withName(fighter::localized(m->textKey, m->text), name);
  if (CoachWinImage) CoachWinImage->sprite = m->strongCoach ? StrongCoach : GoodCoach;
  store.set(keys::CoachCareer(m->key), 1);
}

// ---- milestone gold

void CongratulationStepBorder::Start() {
  auto& store = world().store();
  auto m = milestoneAt(store.get(keys::CareerStage));
  // The key guards the payment: without it, every return to the map at the same stage would pay
  // again. Stage 84, for example, pays 1000 gold and writes 10 to FirstTimeStage11.
  if (!m || store.get(keys::FirstTimeStage(m->key)) != 0) return;
  store.addInt(keys::Gold.name, m->gold);  // saturates rather than wrapping
  store.set(keys::FirstTimeStage(m->key), m->value);
  if (GoldText) GoldText->text = std::to_string(m->gold);
  ConGratsBorder.setActive(true);
}

// ---- newspapers

NewsPaperScript::NewsPaperScript() {
  expose("HideNewsPaper", &NewsPaperScript::HideNewsPaper);
  expose("ShowBlackScrren", &NewsPaperScript::ShowBlackScrren);
}

// Gives null for an index outside the page list or for an unset entry, so callers need a single
// test. The stage list and the page list are separate vectors and may differ in length.
eng::Object* NewsPaperScript::page(int i) const {
  if (i < 0 || size_t(i) >= BlackscrrenGO.size() || !BlackscrrenGO[size_t(i)]) return nullptr;
  return &BlackscrrenGO[size_t(i)]->object();
}

void NewsPaperScript::Start() {
  int stage = world().store().get(keys::CareerStage);
  for (size_t i = 0; i < NewsPaperStage.size(); ++i) {
    if (NewsPaperStage[i] != stage) continue;
    eng::Object* p = page(int(i));
    if (!p) continue;  // a stage listed without its page
    p->setActive(true);
    PannelGO.setActive(true);
    if (auto* a = p->get<eng::Animator>()) a->Play(kNewsPaperState);
    // Remembered so that HideNewsPaper and ShowBlackScrren act on this page later.
    CarrerNewsPaper = int(i);
  }
}

void NewsPaperScript::HideNewsPaper() {
  if (auto* p = page(CarrerNewsPaper)) p->setActive(false);
  PannelGO.setActive(false);
  object().setActive(false);
}

void NewsPaperScript::ShowBlackScrren() {
  if (auto* p = page(CarrerNewsPaper)) p->setActive(true);
  PannelGO.setActive(true);
}

}  // namespace career
