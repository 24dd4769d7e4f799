// The identifier of this device for the game's online services: random, made once on first
// use and kept in the save, so the progress and reward services find the device's records
// again on every later start.
#pragma once
#include <string>

#include "platform/store/saved_keys.h"

namespace keys {
inline constexpr eng::TextKey DeviceIdentifier{"DeviceIdentifier"};
}  // namespace keys

namespace services {

// The saved identifier; a save without one (or with an empty one) gets a new one first.
std::string deviceIdentifier(eng::SavedKeys& store);

}  // namespace services
