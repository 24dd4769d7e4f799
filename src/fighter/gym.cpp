/*
 * Turns a carousel position into a fully shown fighter, and charges experience for entry to the
 * training scene. Both swipes end in Show, which picks a store fighter or the created one. A store
 * fighter is shown through the saved Player1 keys, the created fighter through its own keys, and
 * both paths reach ShowStats, which fills the texts and then notifies whenShown. country_ carries
 * the country to that callback, so it has to be set before the stats are shown.
 */
#include "fighter/gym.h"

#include "career/progress_keys.h"
#include "career/scene_loaders.h"
#include "career/store_players.h"
#include "fight/setup_keys.h"
#include "fighter/attribute_keys.h"
#include "fighter/boosts.h"
#include "fighter/career_fighter.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/roster_keys.h"
#include "fighter/training_keys.h"
#include "platform/core/number_text.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {
void setText(const eng::Ref<eng::TextWidget>& t, std::string s) {
  if (t) t->text = std::move(s);
}
}  // namespace

// s is a copy, so the caller keeps the unboosted values, and total() on the result sums the
// boosted ones.
GymStats boostedStats(GymStats s, int percent) {
  for (float& v : s.values) v = boosted(v, percent);
  return s;
}

GymScript::GymScript() {
  expose("SwipeLeft", &GymScript::SwipeLeft);
  expose("SwipeRight", &GymScript::SwipeRight);
  expose("Recalc", &GymScript::Recalc);
}

void GymScript::Start() {
  YouStoreCharacters.clear();
  if (auto* store = object().get<career::StorePlayers>())
    for (auto& f : store->AvaibleCharacters)
      if (f) YouStoreCharacters.push_back(f);
  // One step up and one left cancel out, so the scene's own position is shown through the normal
  // path: 0 goes to 1 and back to 0.
  ++SwipeInt;
  SwipeLeft();
}

void GymScript::SwipeLeft() {
  --SwipeInt;
  // The created fighter sits one place after the last store fighter, so with two owned the
  // positions are 0, 1 and 2, and left from 0 lands on 2. With none owned, both arrows stay on 0.
  if (SwipeInt < 0) SwipeInt = count();
  Show();
}

void GymScript::SwipeRight() {
  ++SwipeInt;
  if (SwipeInt > count()) SwipeInt = 0;
  Show();
}

void GymScript::Show() {
  // A scene value outside the carousel shows the created fighter.
  if (SwipeInt < 0 || SwipeInt > count()) SwipeInt = count();
  // A reference in the list that has become empty falls through to the created fighter instead of
  // being dereferenced.
  if (showingStoreFighter() && YouStoreCharacters[size_t(SwipeInt)])
    ShowStoreFighter(*YouStoreCharacters[size_t(SwipeInt)]);
  else
    ShowCreatedFighter();
}

void GymScript::ShowStats(const GymStats& s) {
  const eng::Ref<eng::TextWidget>* texts[5] = {&Player1HealthTxt, &Player1PowerTxt,
                                               &Player1DefenseTxt, &Player1StaminaTxt,
                                               &Player1SpeedTxt};
  for (int i = 0; i < 5; ++i) setText(*texts[i], eng::wholeText(s.values[size_t(i)]));
  setText(Player1TotalStrengthText, eng::wholeText(s.total()));
  if (whenShown) whenShown(s, country_);
}

void GymScript::Recalc() {
  if (!showingStoreFighter()) return;  // the created fighter has no permanent boost
  auto& st = world().store();
  const auto& p = keys::Player1;
  // Reads the stored values afresh and only shows the boosted ones, without writing them back, so
  // repeated calls do not pile up the boost.
  GymStats stored{{st.get(p.Health()), st.get(p.Power()), st.get(p.Defense()), st.get(p.Stamina()),
                   st.get(p.Speed())}};
  ShowStats(boostedStats(stored, st.get(keys::PermanentBoost(st.get(p.Surname())))));
}

void GymScript::ShowStoreFighter(CareerFighter& f) {
  // Everything below reads the Player1 keys rather than f, so this call has to come before those
  // reads.
  f.StartCareerFight(true, false);
  auto& st = world().store();
  const auto& p = keys::Player1;
  const std::string name = st.get(p.Name()) + " " + st.get(p.Surname());
  country_ = st.get(p.CountryName());
  setText(Player1CountryTxt, country_);
  setText(Player1NameTxt, name);
  setText(Player1TournamentNameTxt, name);
  setText(Player1AgeTxt, "年龄: " + st.get(p.Age()));
  Recalc();
  if (ModelBuilder)
    ModelBuilder->CreatePlayerFunc(static_cast<int>(BuildCode::RosterFighter), true);
  setText(AskText, "Are you sure that u want to change your career Fighter to " + name + " ?");
  // Recalc looks the boost up by this same surname, so the two must stay in step.
  if (PermanentBoostGO) PermanentBoostGO->currentPlayerSelected = st.get(p.Surname());
  BoostIconGO.setActive(true);
  BoostIconGO1.setActive(true);
}

void GymScript::ShowCreatedFighter() {
  auto& st = world().store();
  GymStats s{{st.get(keys::PlayerHealth), st.get(keys::PlayerPower), st.get(keys::PlayerDefense),
              st.get(keys::PlayerStamina), st.get(keys::PlayerSpeed)}};
  const std::string name = st.get(keys::PlayerName) + " " + st.get(keys::PlayerSurName);
  country_ = st.get(keys::CountryName);
  setText(Player1CountryTxt, country_);
  setText(Player1NameTxt, name);
  setText(Player1AgeTxt, "年龄: " + st.get(keys::PlayerAge));
  setText(Player1TournamentNameTxt, st.get(keys::PlayerSurName));
  ShowStats(s);
  if (ModelBuilder)
    ModelBuilder->CreatePlayerFunc(static_cast<int>(BuildCode::CreatedFighter), true);
  setText(AskText, "你确定要更换选手到 " + name + " ?");
  BoostIconGO.setActive(false);
  BoostIconGO1.setActive(false);
}

// ---------------------------------------------------------------- the training entry

CheckEpexerienceHide::CheckEpexerienceHide() {
  expose("Training", &CheckEpexerienceHide::Training);
}

void CheckEpexerienceHide::Start() {
  setText(ExperiencePointsText, "Pay 1.000 Experience");
  // 999 points disable and grey the button, exactly 1000 leave it usable. This check runs only at
  // the start, so Training tests the balance again.
  if (world().store().get(keys::PlayerPoints) < kTrainingEntryCost) {
    if (button) button->interactable = false;
    if (image) image->color = {0.5f, 0.5f, 0.5f, 1};
  }
}

void CheckEpexerienceHide::Training() {
  auto& st = world().store();
  // Never more than the player has, and once: a second press while the scene loads pays
  // nothing more.
  if (paid_ || st.get(keys::PlayerPoints) < kTrainingEntryCost) return;
  if (!eng::World::sceneExists(TrainingScene)) return;  // nothing to pay for
  // Set before the load is requested, so a later press returns at the check above: 1500 points
  // become 500 and are not charged again.
  paid_ = true;
  st.set(keys::PlayerPoints, st.get(keys::PlayerPoints) - kTrainingEntryCost);
  if (auto* loader = object().get<career::LoadLevel>()) loader->LoadLevelFunc(TrainingScene);
  st.set(keys::TrainingPunchingBag, 0);
  st.set(keys::TrainingSparring, 0);
}

TrainingScript::TrainingScript() { expose("CloseInfoPoints", &TrainingScript::CloseInfoPoints); }

void TrainingScript::CloseInfoPoints() { InfoNotEnoughPointsBorder.setActive(false); }

}  // namespace fighter
