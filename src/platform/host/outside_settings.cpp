#include "platform/host/outside_settings.h"

#include <SDL.h>

#include <cstdlib>
#include <map>

#include "platform/core/log.h"

namespace eng {

namespace {
// Every setting the game knows; only these are read from the environment.
const char* const kNames[] = {
    "DeviceServerUrl",     "RewardServerUrl",      "PromotedGameStoreUrl", "FacebookPageUrl",
    "FacebookAppId",       "AdPublisherId",        "TranslationHost",      "TranslationRegion",
    "TranslationSecretId", "TranslationSecretKey", "LinksStoreUrl",
};
std::map<std::string, std::string, std::less<>>& table() {
  static std::map<std::string, std::string, std::less<>> t;
  return t;
}
}  // namespace

const std::string& outsideSetting(std::string_view name) {
  static const std::string kEmpty;
  auto it = table().find(name);
  return it == table().end() ? kEmpty : it->second;
}

void setOutsideSetting(std::string_view name, std::string value) {
  table()[std::string(name)] = std::move(value);
}

void loadOutsideSettingsFromEnvironment() {
  for (const char* n : kNames)
    if (const char* v = std::getenv(n)) setOutsideSetting(n, v);
}

bool openUrl(const std::string& url) {
  if (url.empty()) return false;
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
