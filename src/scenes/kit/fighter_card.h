// Shared widgets of the screens that show fighters: the fighter card (name, flag, country, age,
// the five attributes with bars, total strength and the legend badge) and the wrap-around
// chooser (the arrow pair that steps through fighters).
#pragma once
#include <array>
#include <string>

#include "platform/ui/widgets.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

enum class Corner { Red, Blue };

struct FighterCard {
  eng::Object* root = nullptr;
  eng::TextWidget* name = nullptr;
  eng::TextWidget* country = nullptr;
  eng::TextWidget* age = nullptr;
  eng::ImageWidget* flag = nullptr;
  // Health, power, defense, stamina, speed.
  std::array<eng::TextWidget*, 5> values{};
  std::array<eng::ImageWidget*, 5> bars{};
  eng::TextWidget* total = nullptr;
  eng::Object* badge = nullptr;  // the legend badge, hidden
};
// A card of 330 x 420 reference pixels at `p`, in the corner's colour.
FighterCard fighterCard(eng::Object& parent, const std::string& name, const Place& p,
                        Corner corner);

struct WrapChooser {
  eng::Object* root = nullptr;
  eng::Button* left = nullptr;
  eng::Button* right = nullptr;
};
// Two arrow buttons either side of `p`'s width, bound to the operations of `target`.
WrapChooser wrapChooser(eng::Object& parent, const std::string& name, const Place& p,
                        eng::Behaviour* target, const std::string& leftOperation,
                        const std::string& rightOperation);

// Hands one corner's card texts to a display with the usual Player1…/Player2… fields (red:
// player 1's side): the versus display and the older selection panels.
template <class Display>
void wireCardTexts(Display& d, const FighterCard& c, bool red) {
  (red ? d.TotalStrengthPlayer1TxT : d.TotalStrengthPlayer2TxT) = c.total;
  (red ? d.ViewPlayer1Life : d.ViewPlayer2Life) = c.values[0];
  (red ? d.ViewPlayer1Power : d.ViewPlayer2Power) = c.values[1];
  (red ? d.ViewPlayer1Defense : d.ViewPlayer2Defense) = c.values[2];
  (red ? d.ViewPlayer1Stamina : d.ViewPlayer2Stamina) = c.values[3];
  (red ? d.ViewPlayer1SpeedTxt : d.ViewPlayer2SpeedTxt) = c.values[4];
  (red ? d.Player1CountryTxt : d.Player2CountryTxt) = c.country;
  (red ? d.Player1NameTxt : d.Player2NameTxt) = c.name;
  (red ? d.Player1AgeTxt : d.Player2AgeTxt) = c.age;
  (red ? d.Player1Flag : d.Player2Flag) = c.flag;
}

}  // namespace kit
