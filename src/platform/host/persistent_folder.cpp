/*
 * Keeps one process-wide folder path in a function-local static, empty until the setter has run.
 */
#include "platform/host/persistent_folder.h"

namespace eng {

namespace {
std::filesystem::path& folder() {
  static std::filesystem::path f;
  return f;
}
}  // namespace

const std::filesystem::path& persistentDataFolder() { return folder(); }
void setPersistentDataFolder(std::filesystem::path f) { folder() = std::move(f); }

}  // namespace eng
