// The main menu's cross-promotion banner (every fifth start) and its reward notice; built only
// when the promoted game's store page is configured.
#pragma once
#include "platform/scene/object.h"

namespace game {

void buildPromoBanner(eng::Object& root, eng::Object& logic);

}  // namespace game
