// The parts of the "Store" scene, built by store_scene.cpp: the prize wheel with its boards,
// drawn over the shorts side so that a won fighter shows on the live model beside it.
#pragma once
#include "platform/scene/world.h"

namespace career {
class GambleScript;
class RollGold;
}  // namespace career

namespace fighter {
class FighterModel;
}

namespace game::store {

// The turning disc's picture: six segments in the wheel's order, a rim and a hub (RGBA).
std::shared_ptr<eng::Image> wheelPicture(int size);

// Builds the wheel stage (hidden), the four prize boards and the gold board under `root`, and
// wires them into the wheel logic, the gold roll and the fireworks.
void buildPrizeWheel(eng::Object& root, eng::Object& logic, career::GambleScript& gamble,
                     career::RollGold& roll, fighter::FighterModel& fighterModel);

}  // namespace game::store
