/*
 * Gives a text in the current language by key; English skips the table, so the caller's own
 * wording is what shows.
 */
#include "fighter/text_lookup.h"

#include "services/localization.h"

namespace fighter {

std::string localized(const std::string& key, const std::string& english) {
  using Translator::Runtime::LocalizationManager;
  auto lang = LocalizationManager::language();
  if (lang == Translator::Runtime::LanguageType::EN) return english;
  return LocalizationManager::GetValueByKey(key, lang).value_or(english);
}

}  // namespace fighter
