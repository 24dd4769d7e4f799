/*
 * Gathers a fighter's texts and attributes from the saved keys into a ShownFighter, adding the
 * permanent boost for the slot fighter but not for the created one, and writes it to whichever
 * widgets are set.
 */
#include "career/fighter_display.h"

#include "fighter/attribute_keys.h"
#include "fighter/look_keys.h"
#include "fighter/roster_keys.h"
#include "platform/core/number_text.h"
#include "platform/resources/resources.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace career {

float ShownFighter::total() const {
  float t = 0;
  for (float a : attributes) t += a;
  return t;
}

ShownFighter createdFighterShown(const eng::SavedKeys& s) {
  ShownFighter f;
  f.name = s.get(keys::PlayerName);
  f.surname = s.get(keys::PlayerSurName);
  f.country = s.get(keys::CountryName);
  f.age = s.get(keys::PlayerAge);
  f.attributes = {s.get(keys::PlayerHealth), s.get(keys::PlayerPower), s.get(keys::PlayerDefense),
                  s.get(keys::PlayerStamina), s.get(keys::PlayerSpeed)};
  return f;
}

ShownFighter player1SlotShown(const eng::SavedKeys& s) {
  const auto& p = keys::Player1;
  ShownFighter f;
  f.name = s.get(p.Name());
  f.surname = s.get(p.Surname());
  f.country = s.get(p.CountryName());
  f.age = s.get(p.Age());
  // The boost is saved under the surname, so the surname has to be read first.
  int boost = s.get(keys::PermanentBoost(f.surname));
  f.attributes = {s.get(p.Health()), s.get(p.Power()), s.get(p.Defense()), s.get(p.Stamina()),
                  s.get(p.Speed())};
  for (float& a : f.attributes) a = fighter::boosted(a, boost);
  return f;
}

void showFlag(eng::World& world, eng::ImageWidget* image, const std::string& country) {
  if (!image) return;
  auto img = world.resources().image("Flags/" + country);
  image->sprite = img ? img : world.resources().image("Flags/ARGENTINA");
  // Switches the flag on even if the scene had it hidden.
  image->object().setActive(true);
}

void FighterDisplay::show(eng::World& world, const ShownFighter& f) const {
  if (name) name->text = f.name + " " + f.surname;
  if (surname) surname->text = f.surname;
  if (country) country->text = f.country;
  if (age) age->text = "年龄: " + f.age;
  // Summed from the exact attributes, so it can differ from the sum of the five whole numbers
  // shown.
  if (total) total->text = eng::wholeText(f.total());
  for (size_t i = 0; i < 5; ++i) {
    if (values[i]) values[i]->text = eng::wholeText(f.attributes[i]);
    // A value of 150 fills the bar: an attribute of 75 gives 0.5.
    if (bars[i]) bars[i]->fillAmount = f.attributes[i] / 150.0f;
  }
  showFlag(world, flag.get(), f.country);
}

}  // namespace career
