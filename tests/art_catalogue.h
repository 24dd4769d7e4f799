// Reads the catalogue tables of the baked art (art/*/README.md) and finds the baked folder,
// for the tests that check the bake's output.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/data_folders.h"

namespace art_test {

struct Row {
  std::string path;   // resource path, e.g. "Sounds/Bell"
  std::string cells;  // the rest of the row, for its size and description
};

inline std::filesystem::path repoRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The folder this build bakes into (the game's own resource root).
inline std::filesystem::path bakedDir() { return eng::dataFolders().baked; }

// The resource paths named in the first column of each table row. A cell such as
// "`Sounds/HardStart1` .. `3`" names HardStart1 to HardStart3; "`A1`, `2`" names A1 and A2.
inline std::vector<Row> catalogue(const std::filesystem::path& readme) {
  std::vector<Row> rows;
  std::ifstream in(readme);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    size_t end = line.find(" |", 2);
    std::string first = line.substr(2, end - 2), rest = line.substr(end + 2);
    std::vector<std::string> names;
    bool range = false;
    for (size_t at = 0; (at = first.find('`', at)) != std::string::npos;) {
      size_t close = first.find('`', at + 1);
      std::string tok = first.substr(at + 1, close - at - 1);
      if (!names.empty() && tok.find_first_not_of("0123456789") == std::string::npos) {
        // A bare number: the previous name with its trailing number replaced.
        std::string prev = names.back();
        size_t digits = prev.find_last_not_of("0123456789") + 1;
        int from = std::stoi(prev.substr(digits)), to = std::stoi(tok);
        for (int k = range ? from + 1 : to; k <= to; ++k)
          names.push_back(prev.substr(0, digits) + std::to_string(k));
      } else {
        names.push_back(tok);
      }
      range = first.compare(close + 1, 4, " .. ") == 0;
      at = close + 1;
    }
    for (const std::string& n : names) rows.push_back({n, rest});
  }
  return rows;
}

inline std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

}  // namespace art_test
