// Shows a pair of shorts by its colour and number with a two-colour swatch, while the
// behaviour that picks the shorts keeps writing the item's code (what the save holds) into a
// hidden text.
#pragma once
#include "platform/scene/behaviour.h"
#include "platform/ui/widgets.h"

namespace kit {

class ShortsLabel : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ShortsLabel)
  eng::Ref<eng::TextWidget> code;   // hidden: written with the item's code
  eng::Ref<eng::TextWidget> shown;  // what the player reads
  eng::Ref<eng::ImageWidget> mainSwatch, secondSwatch;
  void Update() override;

 private:
  std::string last_;
};

// Places the two swatch halves (main colour left, second right) in a framed bar under the
// value of a chooser row; `middle` is the space between the row's arrows.
void shortsSwatch(eng::Object& middle, ShortsLabel& label);

}  // namespace kit
