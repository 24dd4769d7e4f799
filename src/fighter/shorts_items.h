// The shorts items of the game, in the prize wheel's order: the wheel's own entries followed
// by "MT1" to "MT62". Each name is a texture under "Cloth/" and an integer ownership key that
// holds 1 once the item is owned.
#pragma once
#include <string>
#include <vector>

namespace eng {
class SavedKeys;
}

namespace fighter {

const std::vector<std::string>& shortsItems();
// The owned items, in the same order.
std::vector<std::string> ownedShorts(const eng::SavedKeys& store);

}  // namespace fighter
