// What the league and tournament choosers show of the chosen fighter: name, country, flag,
// age, the five attributes and the total strength, into texts and images the scene hands over.
#pragma once
#include <array>
#include <string>

#include "platform/scene/object.h"

namespace eng {
class TextWidget;
class ImageWidget;
class World;
class SavedKeys;
}  // namespace eng

namespace fighter {
struct FighterRecord;
}

namespace career {

struct ShownFighter {
  std::string name, surname, country, age;
  // Health, power, defense, stamina, speed.
  std::array<float, 5> attributes{};
  float total() const;
};

// The created fighter from its keys.
ShownFighter createdFighterShown(const eng::SavedKeys& store);
// The store fighter in the Player1 slot, with its permanent boost applied.
ShownFighter player1SlotShown(const eng::SavedKeys& store);

struct FighterDisplay {
  eng::Ref<eng::TextWidget> name, country, age, total, surname;
  eng::Ref<eng::ImageWidget> flag;
  std::array<eng::Ref<eng::TextWidget>, 5> values;
  std::array<eng::Ref<eng::ImageWidget>, 5> bars;  // filled by value / 150

  // Whole numbers; the age line reads "年龄: " + age; a country without a flag shows the
  // first flag of the list.
  void show(eng::World& world, const ShownFighter& f) const;
};

// The flag sprite of a country, or the list's first flag when it has none.
void showFlag(eng::World& world, eng::ImageWidget* image, const std::string& country);

}  // namespace career
