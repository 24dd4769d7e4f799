// Chinese texts for the interface: a table of keys with English and Chinese texts, loaded
// from the text resource "localization" on first use and kept for the rest of the run.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {
class Resources;
}

namespace Translator::Runtime {

enum class LanguageType { EN = 0, ZH = 1 };

}  // namespace Translator::Runtime

// One row of the table.
struct LocalizationModel {
  std::optional<std::string> en, zh;
  LocalizationModel() = default;
  LocalizationModel(std::string e, std::string z) : en(std::move(e)), zh(std::move(z)) {}
};

namespace Translator::Runtime {

class LocalizationManager {
 public:
  using Table = std::map<std::string, LocalizationModel>;
  // Where the table is read from; the game sets it once at start.
  static void useResources(eng::Resources* resources);
  // The table, loaded when absent; null while no load has succeeded (retried at every ask).
  static const Table* LocalizationDic();
  // The text of a key in a language, or nothing. Throws std::out_of_range for a language
  // outside the enumeration.
  static std::optional<std::string> GetValueByKey(const std::string& key, LanguageType language);
  static void SetLanguage(LanguageType language);
  static LanguageType language();
  // Parses a table text; throws eng::DataError naming the file and the row on bad rows.
  static Table parse(const std::string& text, const std::string& file);
  // Forgets the table (tests only).
  static void resetForTests();
};

// On a text object: replaces the scene's text by the Chinese entry of its key, once, on wake.
class LocalizationText : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LocalizationText)
  std::string key;
  void Awake() override;
};

// A stable random identifier that keys a text without an authored key.
class UniqueID : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(UniqueID)
  UniqueID();
  std::string guid;
  const std::string& GUID() const { return guid; }
};

struct UniqueIDEx {
  static UniqueID& GetOrAddUniqueID(eng::Object& o);
};

struct ResourcesHelper {
  // Every component of type T in the current scene, hidden ones included.
  template <class T>
  static std::vector<T*> GetComponentsInCurScene(eng::World& world) {
    return world.findAll<T>();
  }
};

}  // namespace Translator::Runtime
