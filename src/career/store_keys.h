// Saved keys of the gold economy: what the store and the prize wheel own for the player, and
// the one-time gift's flag. Gold itself is declared with the menus' keys.
#pragma once
#include <string>

#include "career/menu_keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// 1 once the shorts item of this name ("MT12", "AWARDCLOTH2", "XMASCloth2") is owned.
inline eng::BuiltKey<int> ShortsOwned(const std::string& item) { return {item}; }
// 1 once the store fighter of this key name (its surname) is owned.
inline eng::BuiltKey<int> StoreFighterOwned(const std::string& keyName) {
  return {keyName + "Store"};
}
// 1 once the seasonal gift has been given; it is never given again.
inline constexpr eng::IntKey XMasSpecial{"XMasSpecial"};
// The gift's shorts item.
inline constexpr const char* kGiftShorts = "XMASCloth2";

}  // namespace keys
