/*
 * Builds a slanted panel with a coin and a balance that starts at "0"; the GoldEarnedScript sits
 * on the balance's own object and is pointed at it through its text field.
 */
#include "scenes/kit/gold_display.h"

#include "career/gold_displays.h"
#include "scenes/kit/theme.h"

namespace kit {

// Hangs by its top right corner, 28 in and 20 down from the parent's.
Place goldDisplayTopRight() { return at(1, 1, -theme::kMargin, -20, 210, 64, 1, 1); }

eng::TextWidget& goldDisplay(eng::Object& parent, const Place& p) {
  auto& box = panel(parent, "GoldDisplay", p, false);
  box.raycastTarget = false;
  box.slant = theme::kSlant;
  auto& coin = text(box.object(), "Coin", at(0, 0.5f, 14, 0, 44, 44, 0, 0.5f), {icon::kCoin, ""},
                    34, theme::kGold, "icons");
  (void)coin;
  auto& amount = text(box.object(), career::kGoldDisplayName, at(1, 0.5f, -16, 0, 140, 52, 1, 0.5f),
                      {"0", ""}, 40, theme::kGold, "display");
  amount.align = eng::TextWidget::Align::Right;
  amount.object().add<career::GoldEarnedScript>().text = &amount;
  return amount;
}

}  // namespace kit
