#include "platform/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/data_error.h"
#include "platform/core/log.h"

namespace eng {

// Every kind the engine can load registers its loader once, before any resource is asked for,
// so that no loader depends on which module happened to be used first.
void registerAnimationLoaders();  // animation/clip.cpp
void registerModelLoader();       // render/gltf_loader.cpp
namespace audio {
void registerClipLoader();  // audio/audio_clip.cpp
}

namespace {
std::function<void(Resources&, const std::string&)> gModelPreload, gSoundPreload;
}

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
  registerAnimationLoaders();
  registerModelLoader();
  audio::registerClipLoader();
}

std::unique_ptr<Resources> Resources::standard() {
  std::vector<std::filesystem::path> roots;
  if (const char* d = std::getenv("FIGHTER_DATA")) {
    roots.emplace_back(std::filesystem::path(d) / "assets");
    roots.emplace_back(std::filesystem::path(d) / "res");
  }
  roots.emplace_back(FIGHTER_SOURCE_ASSETS);
  roots.emplace_back(FIGHTER_BAKED_ASSETS);
  return std::make_unique<Resources>(std::move(roots));
}

std::map<std::type_index, Resources::AnyLoader>& Resources::loaders() {
  static std::map<std::type_index, AnyLoader> m;
  return m;
}

std::optional<std::filesystem::path> Resources::locate(
    std::string_view path, std::initializer_list<const char*> extensions) const {
  for (auto& root : roots_)
    for (const char* ext : extensions) {
      auto p = root / (std::string(path) + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  return std::nullopt;
}

std::shared_ptr<const Image> Resources::image(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = images_.find(path); it != images_.end()) return it->second;
  }
  std::shared_ptr<const Image> out;
  if (auto file = locate(path, {".png", ".jpg"})) {
    std::string err;
    if (auto img = Image::load(*file, &err))
      out = std::make_shared<const Image>(std::move(*img));
    else
      log::error("{}: cannot decode: {}", file->string(), err);
  } else {
    log::warn("texture \"{}\" is missing", path);
  }
  std::lock_guard lock(mutex_);
  images_[path] = out;
  return out;
}

std::shared_ptr<const TextAsset> Resources::text(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
  }
  auto file = locate(path, {".json", ".txt", ""});
  if (!file) return nullptr;  // not cached: a missing text is looked for again next time
  std::ifstream in(*file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto t = std::make_shared<const TextAsset>(TextAsset{file->string(), ss.str()});
  std::lock_guard lock(mutex_);
  texts_[path] = t;
  return t;
}

std::shared_ptr<const TextAsset> Resources::requireText(const std::string& path) {
  auto t = text(path);
  if (!t) throw DataError(path, "(file)", "the data file is missing");
  return t;
}

std::any Resources::getAny(std::type_index type, const std::string& path) {
  std::lock_guard lock(mutex_);
  auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto l = loaders().find(type);
  if (l == loaders().end()) {
    log::error("no loader for the kind of \"{}\"", path);
    return {};
  }
  std::any a = l->second(*this, path);
  cache_[key] = a;
  return a;
}

void Resources::setPreloaders(std::function<void(Resources&, const std::string&)> model,
                              std::function<void(Resources&, const std::string&)> sound) {
  gModelPreload = std::move(model);
  gSoundPreload = std::move(sound);
}
void Resources::setModelPreloader(std::function<void(Resources&, const std::string&)> model) {
  gModelPreload = std::move(model);
}
void Resources::setSoundPreloader(std::function<void(Resources&, const std::string&)> sound) {
  gSoundPreload = std::move(sound);
}
void Resources::preloadModel(const std::string& path) {
  if (gModelPreload) gModelPreload(*this, path);
}
void Resources::preloadSound(const std::string& path) {
  if (gSoundPreload) gSoundPreload(*this, path);
}

}  // namespace eng
