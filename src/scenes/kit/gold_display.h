// The gold read-out that every screen with gold shows in the same place: a coin and the
// balance on the object "CoinsEarnedText", which refreshes on the message "ReCalc".
#pragma once
#include "platform/ui/widgets.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

// Top right, left of the screen's edge margin.
Place goldDisplayTopRight();
// The balance's text (on "CoinsEarnedText", which carries the GoldEarnedScript).
eng::TextWidget& goldDisplay(eng::Object& parent, const Place& p = goldDisplayTopRight());

}  // namespace kit
