/*
 * Returns the saved identifier, or makes a random one and stores it before returning, so the next
 * call finds it.
 */
#include "services/device_identity.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace services {

std::string deviceIdentifier(eng::SavedKeys& store) {
  std::string id = store.get(keys::DeviceIdentifier);
  if (!id.empty()) return id;
  id = eng::randomIdentifier();
  store.set(keys::DeviceIdentifier, id);
  eng::log::info("device identifier made for the online services");
  return id;
}

}  // namespace services
