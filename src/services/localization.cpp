/*
 * Fills text widgets from a translation table. LocalizationText asks GetValueByKey on wake, which
 * gets the table from LocalizationDic, which in turn reads and parses it on first use. The
 * resources, table and language are shared by the whole program, so useResources has to be called
 * before the first lookup. SetLanguage only changes what language() reports: lookups take their
 * language as an argument, and LocalizationText passes Chinese.
 */
#include "services/localization.h"

#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/ui/widgets.h"

namespace Translator::Runtime {

namespace {
eng::Resources* gResources = nullptr;
// Empty means not loaded yet. A table that loaded with no rows still counts as loaded and is not
// read again.
std::optional<LocalizationManager::Table> gTable;
LanguageType gLanguage = LanguageType::ZH;
}  // namespace

void LocalizationManager::useResources(eng::Resources* r) { gResources = r; }
void LocalizationManager::SetLanguage(LanguageType l) { gLanguage = l; }
LanguageType LocalizationManager::language() { return gLanguage; }
void LocalizationManager::resetForTests() { gTable.reset(); }

LocalizationManager::Table LocalizationManager::parse(const std::string& text,
                                                      const std::string& file) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past a double
    throw eng::DataError(file, "(json)", e.what());
  }
  if (!j.is_object()) throw eng::DataError(file, "(top)", "expected an object of rows");
  Table t;
  for (auto& [key, row] : j.items()) {
    if (!row.is_object()) throw eng::DataError(file, key, "a row must be an object");
    LocalizationModel m;
    // Members other than "en" and "zh" are ignored.
    for (const char* lang : {"en", "zh"}) {
      // A missing member leaves the field without a value, which differs from an empty text;
      // LocalizationText replaces nothing in either case.
      if (!row.contains(lang)) continue;
      if (!row[lang].is_string()) throw eng::DataError(file, key + "." + lang, "must be a text");
      (std::string(lang) == "en" ? m.en : m.zh) = row[lang].get<std::string>();
    }
    t.emplace(key, std::move(m));
  }
  return t;
}

const LocalizationManager::Table* LocalizationManager::LocalizationDic() {
  if (gTable) return &*gTable;
  try {
    if (!gResources) throw std::runtime_error("no resources to read the table from");
    auto asset = gResources->requireText("localization");
    // The table is assigned only after parse has returned, so a bad row never leaves half a table
    // behind.
    gTable = parse(asset->text, asset->path);
  } catch (const std::exception& e) {
    eng::log::error("{}", e.what());
    return nullptr;
  }
  return &*gTable;
}

std::optional<std::string> LocalizationManager::GetValueByKey(const std::string& key,
                                                              LanguageType language) {
  // Checked before the table is asked for, so a wrong language throws even when no table can be
  // loaded.
  if (language != LanguageType::EN && language != LanguageType::ZH)
    throw std::out_of_range("language out of range");
  const Table* t = LocalizationDic();
  if (!t) {
    eng::log::error("多语言表为空！");
    return std::nullopt;
  }
  auto it = t->find(key);
  if (it == t->end()) {
    eng::log::info("多语言表中不含key:{}", key);
    return std::nullopt;
  }
  // A row that lacks this language gives nothing, without the log line that an unknown key gets.
  return language == LanguageType::EN ? it->second.en : it->second.zh;
}

void LocalizationText::Awake() {
  if (key.empty()) {
    auto* id = object().get<UniqueID>();
    if (!id) {
      eng::log::info("当前组件不存在Localization-Key");
      return;
    }
    key = id->guid;
  }
  auto* text = object().get<eng::TextWidget>();
  if (!text) return;
  auto value = LocalizationManager::GetValueByKey(key, LanguageType::ZH);
  if (value && !value->empty()) text->text = *value;
}

UniqueID::UniqueID() : guid(eng::randomIdentifier()) {}

UniqueID& UniqueIDEx::GetOrAddUniqueID(eng::Object& o) {
  if (auto* id = o.get<UniqueID>()) return *id;
  return o.add<UniqueID>();
}

}  // namespace Translator::Runtime
