// Pieces that the career's screens share: animatable interface properties for the boards'
// entrance animations, a flag image, and the one-button notice panel.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/widgets.h"
#include "scenes/kit/widget_kit.h"

namespace eng {
struct AnimatorController;
}

namespace game::careerui {

// "rectScale" (x, y) and "rectRotation" (degrees) of an interface object, for clips.
void registerInterfaceTracks();
// A one-layer controller: an empty resting state and `state`, which grows the object from
// small and turned to its place in `seconds`, `turns` times round.
std::shared_ptr<eng::AnimatorController> entranceController(const std::string& state, float seconds,
                                                            float turns);

// The flag sprite of a country ("Flags/" + name), framed.
eng::ImageWidget& flag(eng::Object& parent, const std::string& name, const kit::Place& p,
                       const std::string& country);

// A modal notice: the shade (returned, hidden) with a panel of `size`, and an OK button that
// hides the shade. `box` receives the panel so the caller can fill it.
eng::Object& notice(eng::Object& parent, const std::string& name, glm::vec2 size, eng::Object** box,
                    const std::string& panelSprite = "");

}  // namespace game::careerui
