// Loading of resources by path ("Skins/Skin3", "Cloth/MT63", "localization"), from the
// hand-written assets folder and the folder the build bakes art into. Thread-safe: background
// scene loads fill the same cache. A missing resource logs once and gives nullptr.
// Prefetches decode on a few worker threads while the game thread goes on building; asking
// for something under way waits for it, and each resource is loaded once.
#pragma once
#include <any>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "platform/core/image.h"

namespace eng {

struct TextAsset {
  std::string path;  // the file it came from, for error messages
  std::string text;
};

class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots);
  ~Resources();  // waits for the loads under way; drops prefetches not begun
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  // The game's data roots (data_folders.h: installed, else this build's; FIGHTER_DATA first).
  static std::unique_ptr<Resources> standard();

  // First existing file for a resource path, trying the extensions in order.
  std::optional<std::filesystem::path> locate(std::string_view path,
                                              std::initializer_list<const char*> extensions) const;
  std::shared_ptr<const Image> image(const std::string& path);     // .png .jpg
  std::shared_ptr<const TextAsset> text(const std::string& path);  // .json .txt
  // A text resource that must exist: throws DataError naming the path when it does not.
  std::shared_ptr<const TextAsset> requireText(const std::string& path);

  // Other kinds (models, sounds, animator controllers) register a loader once.
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(Resources&, const std::string& path)>;
  template <class T>
  static void registerLoader(Loader<T> loader) {
    std::lock_guard lock(loadersMutex());  // workers may be looking up another kind
    loaders()[std::type_index(typeid(T))] = [loader](Resources& r, const std::string& p) {
      return std::any(std::shared_ptr<const T>(loader(r, p)));
    };
  }
  template <class T>
  std::shared_ptr<const T> get(const std::string& path) {
    std::any a = getAny(std::type_index(typeid(T)), path);
    if (!a.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<const T>>(a);
  }
  // Background preloads of kinds registered by other modules.
  void preloadModel(const std::string& path);
  void preloadSound(const std::string& path);

  // Starts loading on the worker threads and returns at once; what is cached or under way
  // already is left alone. Failures surface when the resource is asked for.
  void prefetchImage(const std::string& path);
  void prefetchModel(const std::string& path);
  void prefetchSound(const std::string& path);
  template <class T>
  void prefetch(const std::string& path) {
    prefetchJob(Key{std::type_index(typeid(T)), path}, [this, path] { get<T>(path); });
  }
  // Reads back on a worker the pixels of a picture that let them go (pixel_store.h), ahead of
  // its first draw: the renderer then finds them decoded, or waits for the read under way.
  void readPixelsSoon(std::shared_ptr<const Image> image);
  static void setPreloaders(std::function<void(Resources&, const std::string&)> model,
                            std::function<void(Resources&, const std::string&)> sound);
  // One kind each, so the model and the sound modules can register apart without clobbering.
  static void setModelPreloader(std::function<void(Resources&, const std::string&)> model);
  static void setSoundPreloader(std::function<void(Resources&, const std::string&)> sound);

  const std::vector<std::filesystem::path>& roots() const { return roots_; }

 private:
  using AnyLoader = std::function<std::any(Resources&, const std::string&)>;
  static std::map<std::type_index, AnyLoader>& loaders();
  static std::mutex& loadersMutex();
  std::any getAny(std::type_index type, const std::string& path);

  using Key = std::pair<std::type_index, std::string>;
  // A resource loaded, or being loaded by `loader` (the others asking wait for it).
  struct Slot {
    std::any value;
    bool ready = false;
    std::thread::id loader;
  };
  // The cached value, else loads it here, or waits for the thread loading it.
  std::any fetch(const Key& key, const std::function<std::any()>& load);
  // Queues `job` unless `key` is cached or under way (without a key, the job itself finds out),
  // behind the other `first` jobs or at the end; starts the workers when first needed.
  void prefetchJob(std::optional<Key> key, std::function<void()> job, bool first = false);
  void work();

  std::vector<std::filesystem::path> roots_;
  std::mutex mutex_;
  std::condition_variable loaded_;  // a slot became ready or was dropped
  std::map<Key, Slot> slots_;       // images and the registered kinds
  std::map<std::string, std::shared_ptr<const TextAsset>> texts_;
  std::deque<std::function<void()>> jobs_;
  size_t firstJobs_ = 0;  // models, at the front of jobs_
  std::condition_variable jobQueued_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace eng
