// Rows that the creation, attribute and skill screens share: the preview stage (a lit, dressed
// fighter before a backdrop), the wrap-around chooser row, the slider row and the text field
// row, all from the widget kit and theme.
#pragma once
#include <string>

#include "fighter/fighter_model.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/widget_kit.h"

namespace creation {

// The 3D stage: camera, key and rim lights, a backdrop and a floor, and the created fighter's
// model standing at the origin facing the camera. `screenX` is where on screen (0..1 of the
// width) the fighter stands; a longer camera distance shows it smaller.
fighter::FighterModel& previewStage(eng::World& w, float screenX, float distance = 4.6f);

// Rows inside a page panel: y is the row's centre from the panel's top (reference pixels,
// negative downwards); the panel is kRowWidth wide.
inline constexpr float kPanelWidth = 500;
inline constexpr float kRowHeight = 64;

struct ChooserRow {
  eng::Button* left;
  eng::Button* right;
  eng::TextWidget* value;
  eng::Object* middle;  // the space between the arrows, for swatches and flags
};
// Label, "<" value ">"; the arrows call `left` and `right` on the target. Buttons are named
// name + "Left" and name + "Right".
ChooserRow chooserRow(eng::Object& panel, const std::string& name, float y, const kit::Words& label,
                      eng::Behaviour* target, const std::string& left, const std::string& right);

struct SliderRow {
  eng::Slider* slider;
  eng::TextWidget* value;
};
SliderRow sliderRow(eng::Object& panel, const std::string& name, float y, const kit::Words& label);
// A bare slider (track, fill, handle) placed anywhere.
eng::Slider& slider(eng::Object& parent, const std::string& name, const kit::Place& p);

// Label and a text field; the field's text view shows the placeholder while empty.
eng::InputField& fieldRow(eng::Object& panel, const std::string& name, float y,
                          const kit::Words& label, int characterLimit);

// A page panel on the right of the screen with its title; hidden pages stay built.
eng::Object& pagePanel(eng::Object& root, const std::string& name, const kit::Words& title);

}  // namespace creation
