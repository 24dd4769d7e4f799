/*
 * Polls a hidden text each frame and, when its code changes, writes the name and colours looked up
 * for it to the visible label and the swatches; shortsSwatch builds the swatches and hands them to
 * the label.
 */
#include "scenes/kit/shorts_label.h"

#include "career/shorts_names.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

void ShortsLabel::Update() {
  if (!code || !shown || code->text == last_) return;
  last_ = code->text;
  // An empty code or "-" is shown as it is, without a look-up.
  if (last_.empty() || last_ == "-") {
    shown->text = last_;
    return;
  }
  career::ShortsLook look = career::shortsLook(world().resources(), last_);
  shown->text = look.name;
  if (mainSwatch) mainSwatch->color = look.main;
  if (secondSwatch) secondSwatch->color = look.second;
}

void shortsSwatch(eng::Object& middle, ShortsLabel& label) {
  auto& frame = image(middle, "SwatchFrame", at(0.5f, 0, 0, 2, 100, 12, 0.5f, 0), theme::kTextDim);
  frame.slant = 3;
  auto& a = image(frame.object(), "MainSwatch", at(0, 0.5f, 2, 0, 64, 8, 0, 0.5f), {0, 0, 0, 1});
  a.slant = 3;
  auto& b = image(frame.object(), "SecondSwatch", at(1, 0.5f, -2, 0, 32, 8, 1, 0.5f), {0, 0, 0, 1});
  b.slant = 3;
  label.mainSwatch = &a;
  label.secondSwatch = &b;
}

}  // namespace kit
