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
// The values that the desktop build supplies itself when a setting is not given at all. The
// ad network is the desktop's own (its video is a reel of the game's pictures), so it needs
// no outside id; a setting given empty still switches it off.
const std::map<std::string, std::string, std::less<>> kDesktopValues = {
    {"AdPublisherId", "desktop-reel"},
};
std::map<std::string, std::string, std::less<>>& table() {
  static std::map<std::string, std::string, std::less<>> t;
  return t;
}
std::function<bool(const std::string&)>& openUrlHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}
}  // namespace

const std::string& outsideSetting(std::string_view name) {
  static const std::string kEmpty;
  if (auto it = table().find(name); it != table().end()) return it->second;
  auto d = kDesktopValues.find(name);
  return d == kDesktopValues.end() ? kEmpty : d->second;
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
  if (openUrlHook()) return openUrlHook()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void setOpenUrlHook(std::function<bool(const std::string&)> hook) {
  openUrlHook() = std::move(hook);
}

}  // namespace eng
