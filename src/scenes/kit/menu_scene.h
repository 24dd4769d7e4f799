// What every menu scene shares: the resources it loads in the background and its logic object,
// which keeps the menu music playing across scenes.
#pragma once
#include <string>

#include "platform/scene/world.h"

namespace kit {

void menuPreload(eng::Preload& p);
eng::Object& menuLogic(eng::World& w, const std::string& name);

}  // namespace kit
