/*
 * Keeps the points spent on five attributes in the saved keys and derives the attribute values
 * from them. ShowNEWLife loads everything from the store and recomputes it; raise and lower then
 * move points between the free pool and one attribute, saving the spent points and the value
 * together before the display is refreshed. SendButtonState turns button presses into those calls.
 * AutoTraining and TrainingPointsEarned read the same keys directly and need no AttributesScript.
 */
#include "fighter/attributes.h"

#include <algorithm>
#include <climits>

#include "fighter/attribute_rules.h"
#include "fighter/look_keys.h"
#include "fighter/text_lookup.h"
#include "fighter/training_keys.h"
#include "platform/core/number_text.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {
// This table and the next are only walked from end to end, so their order carries no meaning;
// row() is what pairs a spent key with its value key.
constexpr std::array<eng::IntKey, kAttributeCount> kSpentKeys{
    keys::HealthPoints, keys::PowerPoints, keys::StaminaPoints, keys::SpeedPoints,
    keys::DefencePoints};
constexpr std::array<eng::FloatKey, kAttributeCount> kValueKeys{
    keys::PlayerHealth, keys::PlayerPower, keys::PlayerStamina, keys::PlayerSpeed,
    keys::PlayerDefense};

void setBarWidth(const eng::Ref<eng::ImageWidget>& bar, float width) {
  if (bar) bar->rect().sizeDelta.x = width;
}
}  // namespace

// Health stands for all five: attributeValue gives at least 5 for zero or more points, so a
// smaller saved health means the values have not been worked out yet. All five are then set to 5,
// whatever the others held.
void floorAttributeValues(eng::SavedKeys& s) {
  if (s.get(keys::PlayerHealth) < 5)
    for (auto k : kValueKeys) s.set(k, 5.0f);
}

// Training holds the total earned, not what is left: 100 earned with 30 and 20 spent gives 50. The
// result is not clamped and is negative if more is spent than earned.
int freeTrainingPoints(const eng::SavedKeys& s) {
  int free = s.get(keys::Training);
  for (auto k : kSpentKeys) free -= s.get(k);
  return free;
}

// One attribute's keys and display, by the table of the screen.
struct AttributesScript::Row {
  eng::IntKey spent;
  eng::FloatKey value;
  // The references point into the script that built the row, so writing r.points or r.factor
  // changes the script's own member. A Row must not outlive that script.
  int& points;
  eng::Ref<eng::TextWidget>& text;
  eng::Ref<eng::ImageWidget>& bar;
  float& factor;
};

// The initialisers are matched to Row's fields by position, so a new field must go into each
// return in the same place. Defence breaks out of the switch to the last return, which leaves no
// path without a value.
AttributesScript::Row AttributesScript::row(Attribute a) {
  switch (a) {
    case Attribute::Health:
      return {keys::HealthPoints, keys::PlayerHealth, HealthPoints,
              ViewPlayer1Life,    HealthImage,        HealthMultiP};
    case Attribute::Power:
      return {keys::PowerPoints, keys::PlayerPower, PowerPoints,
              ViewPlayer1Power,  PowerImage,        PowerMultiP};
    case Attribute::Stamina:
      return {keys::StaminaPoints, keys::PlayerStamina, StaminaPoints,
              ViewPlayer1Stamina,  StaminaImage,        StaminahMultiP};
    case Attribute::Speed:
      return {keys::SpeedPoints,   keys::PlayerSpeed, SpeedPoints,
              ViewPlayer1SpeedTxt, SpeedImage,        SpeedMultiP};
    case Attribute::Defence:
      break;
  }
  return {keys::DefencePoints, keys::PlayerDefense, DefencePoints,
          ViewPlayer1Defense,  DefenseImage,        DefenseMultiP};
}

AttributesScript::AttributesScript() {
  expose("ShowNEWLife", &AttributesScript::ShowNEWLife);
  expose("Reset", &AttributesScript::Reset);
  expose("PlayerLifePlus", &AttributesScript::PlayerLifePlus);
  expose("PlayerPowerPlus", &AttributesScript::PlayerPowerPlus);
  expose("PlayerStaminaPlus", &AttributesScript::PlayerStaminaPlus);
  expose("PlayerSpeedPlus", &AttributesScript::PlayerSpeedPlus);
  expose("PlayerDefencePlus", &AttributesScript::PlayerDefencePlus);
  expose("PlayerLifeMinus", &AttributesScript::PlayerLifeMinus);
  expose("PlayerPowerMinus", &AttributesScript::PlayerPowerMinus);
  expose("PlayerStaminaMinus", &AttributesScript::PlayerStaminaMinus);
  expose("PlayerSpeedMinus", &AttributesScript::PlayerSpeedMinus);
  expose("PlayerDefenceMinus", &AttributesScript::PlayerDefenceMinus);
}

void AttributesScript::Start() {
  if (!MainMenuBool) {
    for (int i = 0; i < kAttributeCount; ++i) {
      // The width a bar has in the scene counts as the width for 150: a bar 300 wide gets factor
      // 2, and a value of 90 then draws it 180 wide. This must run before ShowNEWLife, as show()
      // overwrites the width it measures.
      Row r = row(Attribute(i));
      if (r.bar) r.factor = r.bar->rect().sizeDelta.x / 150;
    }
    PlayerCreation();
  }
  ShowNEWLife();
}

void AttributesScript::PlayerCreation() {
  auto& s = world().store();
  float total = 0;
  for (auto k : kValueKeys) total += s.get(k);
  if (TotalStrengthPlayer1TxT) TotalStrengthPlayer1TxT->text = eng::wholeText(total);
  if (Player1CountryTxt) Player1CountryTxt->text = s.get(keys::CountryName);
  if (Player1NameTxt)
    Player1NameTxt->text = s.get(keys::PlayerName) + " " + s.get(keys::PlayerSurName);
  if (Player1AgeTxt)
    Player1AgeTxt->text = localized("attributes.age", "Age") + ": " + s.get(keys::PlayerAge);
}

// The spent points are the authority: saved values are recomputed from them and overwritten, on
// the main menu too, where only the display is skipped. With 200 earned and 80 spent, PointsToPut
// becomes 120.
void AttributesScript::ShowNEWLife() {
  auto& s = world().store();
  TotalPoints = s.get(keys::Training);
  long long toPut = TotalPoints;  // a damaged save may hold any int in each key
  for (int i = 0; i < kAttributeCount; ++i) {
    Row r = row(Attribute(i));
    r.points = s.get(r.spent);
    toPut -= r.points;
  }
  // Five subtractions can leave the int range, so the sum is kept in a long long and clamped only
  // here.
  PointsToPut = int(std::clamp<long long>(toPut, INT_MIN, INT_MAX));
  for (int i = 0; i < kAttributeCount; ++i) {
    Row r = row(Attribute(i));
    s.set(r.value, attributeValue(r.points));
  }
  if (MainMenuBool) return;
  for (int i = 0; i < kAttributeCount; ++i)
    show(Attribute(i), attributeValue(row(Attribute(i)).points));
  if (TotalPointsTxt) TotalPointsTxt->text = "X " + std::to_string(PointsToPut);
  // Comes last because it adds up the values saved above.
  PlayerCreation();
}

// The total earned is left alone, so all spent points become free again. ShowNEWLife then reloads
// the members, which would otherwise still hold the old points.
void AttributesScript::Reset() {
  auto& s = world().store();
  for (auto k : kSpentKeys) s.set(k, 0);
  for (auto k : kValueKeys) s.set(k, 5.0f);
  ShowNEWLife();
}

void AttributesScript::show(Attribute a, float value) {
  Row r = row(a);
  if (r.text) r.text->text = eng::fixedText(value, 2);
  setBarWidth(r.bar, value * r.factor);
}

// The total is read back from the store, so callers must save the new value first.
void AttributesScript::showFreeAndTotal() {
  if (TotalPointsTxt) TotalPointsTxt->text = "X " + std::to_string(PointsToPut);
  auto& s = world().store();
  float total = 0;
  for (auto k : kValueKeys) total += s.get(k);
  if (TotalStrengthPlayer1TxT) TotalStrengthPlayer1TxT->text = eng::wholeText(total);
}

void AttributesScript::raise(Attribute a) {
  auto& s = world().store();
  Row r = row(a);
  r.points = s.get(r.spent);
  // Points are reread from the store above, so the limit is checked against what is saved. A
  // refused raise changes neither store nor display.
  if (PointsToPut <= 0 || !canRaise(r.points)) return;
  // The step never exceeds the free points, as 25 needs more than 500, 10 more than 70 and 1 at
  // least one; PointsToPut cannot fall below 0. The spent points may pass 2320, as 2319 + 25 =
  // 2344 does, but the value stays at 150.
  int step = attributeStep(PointsToPut);
  PointsToPut -= step;
  r.points += step;
  s.set(r.spent, r.points);
  float v = attributeValue(r.points);
  s.set(r.value, v);
  show(a, v);
  showFreeAndTotal();
}

void AttributesScript::lower(Attribute a) {
  auto& s = world().store();
  Row r = row(a);
  r.points = s.get(r.spent);
  if (r.points <= 0) return;
  // The step follows the free points before the move and is capped by what was spent: with 80 free
  // and 4 spent, 4 points move, giving 84 free and 0 spent. One lower need not undo one raise: a
  // raise at 71 free takes 10, and a lower at 61 free returns 1.
  int step = std::min(attributeStep(PointsToPut), r.points);
  // Added as long long because the int sum could overflow near INT_MAX; the result stops there
  // instead.
  PointsToPut = int(std::min<long long>(INT_MAX, static_cast<long long>(PointsToPut) + step));
  r.points -= step;
  s.set(r.spent, r.points);
  float v = attributeValue(r.points);
  s.set(r.value, v);
  show(a, v);
  showFreeAndTotal();
}

void AttributesScript::PlayerLifePlus() { raise(Attribute::Health); }
void AttributesScript::PlayerPowerPlus() { raise(Attribute::Power); }
void AttributesScript::PlayerStaminaPlus() { raise(Attribute::Stamina); }
void AttributesScript::PlayerSpeedPlus() { raise(Attribute::Speed); }
void AttributesScript::PlayerDefencePlus() { raise(Attribute::Defence); }
void AttributesScript::PlayerLifeMinus() { lower(Attribute::Health); }
void AttributesScript::PlayerPowerMinus() { lower(Attribute::Power); }
void AttributesScript::PlayerStaminaMinus() { lower(Attribute::Stamina); }
void AttributesScript::PlayerSpeedMinus() { lower(Attribute::Speed); }
void AttributesScript::PlayerDefenceMinus() { lower(Attribute::Defence); }

// ---------------------------------------------------------------- buttons and displays

SendButtonState::SendButtonState() {
  expose("SendHealthPressed", &SendButtonState::SendHealthPressed);
  expose("SendHealthDisabled", &SendButtonState::SendHealthDisabled);
  expose("SendPowerPressed", &SendButtonState::SendPowerPressed);
  expose("SendPowerDisabled", &SendButtonState::SendPowerDisabled);
  expose("SendStaminaPressed", &SendButtonState::SendStaminaPressed);
  expose("SendStaminaDisabled", &SendButtonState::SendStaminaDisabled);
  expose("SendSpeedPressed", &SendButtonState::SendSpeedPressed);
  expose("SendSpeedDisabled", &SendButtonState::SendSpeedDisabled);
  expose("SendDefensePressed", &SendButtonState::SendDefensePressed);
  expose("SendDefenseDisabled", &SendButtonState::SendDefenseDisabled);
}

// The click sounds even when the script is absent or refuses the move; an empty sound name keeps
// it silent.
void SendButtonState::relay(void (AttributesScript::*op)()) {
  if (auto* a = AttributesGO.get()) (a->*op)();
  if (!ButtonClickSound.empty())
    world().system<eng::UiSystem>().playSound(world(), ButtonClickSound);
}

// In these handlers the Pressed names raise an attribute and the Disabled names lower it.
void SendButtonState::SendHealthPressed() { relay(&AttributesScript::PlayerLifePlus); }
void SendButtonState::SendHealthDisabled() { relay(&AttributesScript::PlayerLifeMinus); }
void SendButtonState::SendPowerPressed() { relay(&AttributesScript::PlayerPowerPlus); }
void SendButtonState::SendPowerDisabled() { relay(&AttributesScript::PlayerPowerMinus); }
void SendButtonState::SendStaminaPressed() { relay(&AttributesScript::PlayerStaminaPlus); }
void SendButtonState::SendStaminaDisabled() { relay(&AttributesScript::PlayerStaminaMinus); }
void SendButtonState::SendSpeedPressed() { relay(&AttributesScript::PlayerSpeedPlus); }
void SendButtonState::SendSpeedDisabled() { relay(&AttributesScript::PlayerSpeedMinus); }
void SendButtonState::SendDefensePressed() { relay(&AttributesScript::PlayerDefencePlus); }
void SendButtonState::SendDefenseDisabled() { relay(&AttributesScript::PlayerDefenceMinus); }

void AutoTraining::Start() {
  auto& s = world().store();
  int training = s.get(keys::Training);
  if (TrainingPointsEarned) TrainingPointsEarned->text = std::to_string(training);
  // A button that is not usable shows greyed by its disabled tint; its texts dim with it, as
  // the tint alone hardly shows on a dark face.
  if (eng::Button* b = button.get()) {
    // Tests the points earned in total, so the button stays usable after all of them are spent.
    b->interactable = training > 0;
    if (!b->interactable)
      for (auto* t : b->object().getInChildren<eng::TextWidget>()) t->color.a *= 0.4f;
  }
  floorAttributeValues(s);
}

TrainingPointsEarned::TrainingPointsEarned() { expose("Recalc", &TrainingPointsEarned::Recalc); }
void TrainingPointsEarned::Start() { Recalc(); }
// Computed from the store on each call, so points moved later show only after another Recalc.
void TrainingPointsEarned::Recalc() {
  if (TrainingPointsText)
    TrainingPointsText->text = eng::shortestText(double(freeTrainingPoints(world().store())));
}

}  // namespace fighter
