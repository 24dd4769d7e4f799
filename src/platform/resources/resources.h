// Loading of resources by path ("Skins/Skin3", "Cloth/MT63", "localization"), from the
// hand-written assets folder and the folder the build bakes art into. Thread-safe: background
// scene loads fill the same cache. A missing resource logs once and gives nullptr.
#pragma once
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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
  // The assets folder and the baked folder of this build, or FIGHTER_DATA when set.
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
  static void setPreloaders(std::function<void(Resources&, const std::string&)> model,
                            std::function<void(Resources&, const std::string&)> sound);
  // One kind each, so the model and the sound modules can register apart without clobbering.
  static void setModelPreloader(std::function<void(Resources&, const std::string&)> model);
  static void setSoundPreloader(std::function<void(Resources&, const std::string&)> sound);

  const std::vector<std::filesystem::path>& roots() const { return roots_; }

 private:
  using AnyLoader = std::function<std::any(Resources&, const std::string&)>;
  static std::map<std::type_index, AnyLoader>& loaders();
  std::any getAny(std::type_index type, const std::string& path);

  std::vector<std::filesystem::path> roots_;
  std::recursive_mutex mutex_;
  std::map<std::pair<std::type_index, std::string>, std::any> cache_;
  std::map<std::string, std::shared_ptr<const Image>> images_;
  std::map<std::string, std::shared_ptr<const TextAsset>> texts_;
};

}  // namespace eng
