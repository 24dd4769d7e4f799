// Texts that the behaviours compose at run time ("Age: 26") take their words from the
// localisation table, in the language shown, so they read like the scene's own texts.
#pragma once
#include <string>

namespace fighter {

// The table's text for `key` in the current language, or `english` when it has none.
std::string localized(const std::string& key, const std::string& english);

}  // namespace fighter
