// The bots that play the user's fighter in the fight scene for the driver (`bot novice`,
// `bot skilled`, `bot expert`) and for the whole-fight tests: through touches and buttons only, at
// a human pace. A novice throws a gesture about once a second and rarely guards; a skilled player
// combines faster, guards with two fingers when the opponent winds up, fires the combo and super
// buttons as they come back, takes the power-up and taps hard to get up; an expert presses
// faster still and leaves the guard down.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class World;
}

namespace playtest {

// The fight is on: the bell has switched player 1's controls on.
bool fightRunning(eng::World& w);
// A results board of the fight is showing.
bool resultsBoardShown(eng::World& w);

// Called before every frame; does nothing outside a running fight. Null for an unknown level.
std::function<void(eng::World&)> makeFightBot(const std::string& level, uint64_t seed = 1);

}  // namespace playtest
