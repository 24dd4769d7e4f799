// The store's own video offer beside the gold read-out: a press plays a rewarded video of the
// publisher framework, which pays 5000 gold when watched to its end.
#pragma once
#include "platform/scene/world.h"

namespace game::store {

// Builds the button under `root`, left of the gold display; the scene must offer the reel.
eng::Object& videoGoldButton(eng::Object& root);

}  // namespace game::store
