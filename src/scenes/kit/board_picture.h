// A full-screen picture drawn for 16:9 (the results boards'): it keeps its shape in the middle
// of any screen, and its edges are drawn out to a wider or taller screen's edges.
#pragma once
#include <string>

#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace kit {

// Under `parent` (a full-screen shade): the picture at 1280 x 720 reference pixels in the middle
// and its four drawn-out edges. Place what belongs on the picture from the middle too.
eng::ImageWidget& boardPicture(eng::Object& parent, const std::string& sprite);

}  // namespace kit
