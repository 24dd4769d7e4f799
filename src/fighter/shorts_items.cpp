/*
 * Builds the fixed list of 76 shorts names once, on the first call, and picks out the ones a store
 * marks as owned.
 */
#include "fighter/shorts_items.h"

#include "platform/store/saved_keys.h"

namespace fighter {

const std::vector<std::string>& shortsItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (int n = 63; n <= 71; ++n) v.push_back("MT" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) v.push_back("AWARDCLOTH" + std::to_string(n));
    v.emplace_back("XMASCloth2");
    for (int n = 1; n <= 62; ++n) v.push_back("MT" + std::to_string(n));
    return v;
  }();
  return items;
}

std::vector<std::string> ownedShorts(const eng::SavedKeys& store) {
  std::vector<std::string> out;
  // Only a stored 1 counts as owned; any other number leaves the item out.
  for (const auto& name : shortsItems())
    if (store.getInt(name) == 1) out.push_back(name);
  return out;
}

}  // namespace fighter
