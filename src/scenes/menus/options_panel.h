// The options panel of the menus: texture quality, shadows and the fight camera.
#pragma once
#include "career/options.h"
#include "platform/scene/object.h"

namespace game {

// Builds the hidden panel under `root`; its behaviour sits on `logic`.
career::OptionsMenu& buildOptionsPanel(eng::Object& root, eng::Object& logic);

}  // namespace game
