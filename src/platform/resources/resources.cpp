#include "platform/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <sstream>

#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/resources/data_folders.h"
#include "platform/resources/pixel_store.h"

namespace eng {

// Every kind the engine can load registers its loader once, before any resource is asked for,
// so that no loader depends on which module happened to be used first.
void registerAnimationLoaders();  // animation/clip.cpp
void registerModelLoader();       // render/gltf_loader.cpp
namespace audio {
void registerClipLoader();  // audio/audio_clip.cpp
}

namespace {
using Preloader = std::function<void(Resources&, const std::string&)>;
// Made on first use: a loader may register while other files' globals are still being set up,
// and a plain global would then be cleared after it.
Preloader& modelPreload() {
  static Preloader f;
  return f;
}
Preloader& soundPreload() {
  static Preloader f;
  return f;
}
}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
  // Decoded pictures, sounds and meshes are large and short-lived next to the rest: blocks of
  // 128 KiB and more go straight to the system and back when freed. Left to itself the
  // allocator raises that bound after the first big block freed, and then keeps the memory of
  // every picture let go (about 100 MB in a fight).
  static const bool settled = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
  (void)settled;
  registerAnimationLoaders();
  registerModelLoader();
  audio::registerClipLoader();
}

std::unique_ptr<Resources> Resources::standard() {
  return std::make_unique<Resources>(dataRoots());
}

std::map<std::type_index, Resources::AnyLoader>& Resources::loaders() {
  static std::map<std::type_index, AnyLoader> m;
  return m;
}
std::mutex& Resources::loadersMutex() {
  static std::mutex m;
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

// The picture with its pixels: the renderer may have let them go once it had its own copy
// (pixel_store.h), and whoever asks may read them.
static std::shared_ptr<const Image> withPixels(std::shared_ptr<const Image> image) {
  if (image) {
    pixels::restore(*image);
    pixels::handedOut(*image);
  }
  return image;
}

std::shared_ptr<const Image> Resources::image(const std::string& path) {
  Key key{std::type_index(typeid(Image)), path};
  std::shared_ptr<const Image> cached;
  {
    std::lock_guard lock(mutex_);
    if (auto it = slots_.find(key); it != slots_.end() && it->second.ready)
      cached = std::any_cast<std::shared_ptr<const Image>>(it->second.value);
  }
  if (cached) return withPixels(std::move(cached));  // a read back is done outside the lock
  std::any a = fetch(key, [&] {
    std::shared_ptr<const Image> out;
    if (auto file = locate(path, {".png", ".jpg"})) {
      std::string err;
      if (auto img = Image::load(*file, &err)) {
        auto made = std::make_shared<Image>(std::move(*img));
        pixels::makeReloadable(made, *file);
        out = std::move(made);
      } else {
        log::error("{}: cannot decode: {}", file->string(), err);
      }
    } else {
      log::warn("texture \"{}\" is missing", path);
    }
    return std::any(out);
  });
  return a.has_value() ? withPixels(std::any_cast<std::shared_ptr<const Image>>(a)) : nullptr;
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
  Key key{type, path};
  {
    std::lock_guard lock(mutex_);
    if (auto it = slots_.find(key); it != slots_.end() && it->second.ready) return it->second.value;
  }
  const AnyLoader* loader = nullptr;  // map nodes stay put as kinds register
  {
    std::lock_guard lock(loadersMutex());
    if (auto l = loaders().find(type); l != loaders().end()) loader = &l->second;
  }
  if (!loader) {
    log::error("no loader for the kind of \"{}\"", path);
    return {};
  }
  return fetch(key, [&] { return (*loader)(*this, path); });
}

std::any Resources::fetch(const Key& key, const std::function<std::any()>& load) {
  auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  for (;;) {
    auto it = slots_.find(key);
    if (it == slots_.end()) break;
    if (it->second.ready) return it->second.value;
    if (it->second.loader == self) {
      log::error("\"{}\" needs itself to load", key.second);
      return {};
    }
    loaded_.wait(lock);
  }
  slots_[key].loader = self;
  lock.unlock();
  std::any value;
  try {
    value = load();
  } catch (...) {
    // Not cached: the next ask tries again and meets the error itself.
    lock.lock();
    slots_.erase(key);
    loaded_.notify_all();
    throw;
  }
  lock.lock();
  Slot& slot = slots_[key];  // map nodes stay put while others come and go
  slot.value = std::move(value);
  slot.ready = true;
  loaded_.notify_all();
  return slot.value;
}

void Resources::prefetchJob(std::optional<Key> key, std::function<void()> job, bool first) {
  std::lock_guard lock(mutex_);
  if (stopping_ || (key && slots_.count(*key))) return;
  if (workers_.empty()) {
    // A few, leaving a core to the game thread and one to the rest of the device.
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    unsigned n = std::clamp(cores - 2, 1u, 4u);
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
  }
  // Models go ahead of pictures and sounds (in the order asked): builders need them first, and
  // each takes long.
  auto at = jobs_.begin() + std::ptrdiff_t(first ? firstJobs_++ : jobs_.size());
  jobs_.insert(at, std::move(job));
  jobQueued_.notify_one();
}

void Resources::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    jobQueued_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    if (firstJobs_ > 0) --firstJobs_;
    lock.unlock();
    try {
      job();
    } catch (...) {
      // Left for the game thread to meet when it asks for the resource.
    }
    lock.lock();
  }
}

void Resources::prefetchImage(const std::string& path) {
  prefetchJob(Key{std::type_index(typeid(Image)), path}, [this, path] { image(path); });
}
void Resources::readPixelsSoon(std::shared_ptr<const Image> image) {
  if (image) prefetchJob(std::nullopt, [image = std::move(image)] { pixels::restore(*image); });
}
void Resources::prefetchModel(const std::string& path) {
  prefetchJob(
      std::nullopt, [this, path] { preloadModel(path); }, true);
}
void Resources::prefetchSound(const std::string& path) {
  prefetchJob(std::nullopt, [this, path] { preloadSound(path); });
}

Resources::~Resources() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
    firstJobs_ = 0;
  }
  jobQueued_.notify_all();
  for (auto& t : workers_) t.join();
}

void Resources::setPreloaders(std::function<void(Resources&, const std::string&)> model,
                              std::function<void(Resources&, const std::string&)> sound) {
  modelPreload() = std::move(model);
  soundPreload() = std::move(sound);
}
void Resources::setModelPreloader(std::function<void(Resources&, const std::string&)> model) {
  modelPreload() = std::move(model);
}
void Resources::setSoundPreloader(std::function<void(Resources&, const std::string&)> sound) {
  soundPreload() = std::move(sound);
}
void Resources::preloadModel(const std::string& path) {
  if (auto& f = modelPreload()) f(*this, path);
}
void Resources::preloadSound(const std::string& path) {
  if (auto& f = soundPreload()) f(*this, path);
}

}  // namespace eng
