/*
 * Builds a run-time phrase: the Chinese table text with its first "{}" replaced by the name, or,
 * without a table entry, the English text around the name.
 */
#include "career/economy_texts.h"

#include "services/localization.h"

namespace career {

std::string phrase(const Phrase& p, const std::string& name) {
  using Translator::Runtime::LocalizationManager;
  auto zh = LocalizationManager::GetValueByKey(p.key, Translator::Runtime::LanguageType::ZH);
  if (!zh) return std::string(p.english) + name + p.englishTail;
  std::string s = *zh;
  if (auto at = s.find("{}"); at != std::string::npos) s.replace(at, 2, name);
  return s;
}

}  // namespace career
