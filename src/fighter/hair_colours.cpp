#include "fighter/hair_colours.h"

#include <array>

namespace fighter {

namespace {

constexpr unsigned kBuilder = 1u << int(ColourTable::Builder);
constexpr unsigned kScene = 1u << int(ColourTable::SceneStart);
constexpr unsigned kFight = 1u << int(ColourTable::FightSetup);
constexpr unsigned kCreation = 1u << int(ColourTable::Creation);
constexpr unsigned kAll = kBuilder | kScene | kFight;

constexpr glm::vec4 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// One row per colour and the tables that hold it; a key ("" for none) of each form.
struct Row {
  const char* digit;
  const char* word;
  glm::vec4 rgba;
  const char* name;
  unsigned tables;
};

const std::array<Row, 17> kRows{{
    {"1", "blondlight", rgb(255, 233, 169), "Blonde light", kAll | kCreation},
    {"2", "blondmedium", rgb(171, 144, 95), "Blonde medium", kAll},
    {"3", "brown", rgb(49, 37, 28), "Brown", kBuilder | kScene},
    {"3", "brown", rgb(60, 28, 0), "Brown", kFight},
    {"4", "black", rgb(0, 0, 0), "Black", kAll | kCreation},
    {"5", "red", rgb(199, 0, 0), "Red", kAll | kCreation},
    {"6", "orange", rgb(255, 120, 69), "Orange", kAll | kCreation},
    {"7", "", rgb(182, 182, 182), "Gray", kAll | kCreation},
    // Two greys: the word gives a darker one than "7", except on the scene-start dresser.
    {"", "gray", rgb(129, 129, 129), "Gray", kBuilder | kFight},
    {"", "gray", rgb(182, 182, 182), "Gray", kScene},
    {"8", "violette", {0.658f, 0, 0.75f, 1}, "VIOLETTE", kAll | kCreation},
    {"9", "blue", rgb(0, 0, 255), "Blue", kAll | kCreation},
    {"10", "green", rgb(0, 255, 0), "Green", kAll | kCreation},
    {"11", "white", rgb(255, 255, 255), "white", kBuilder | kFight},
    // The creation screens' own rows (their codes are integers, so no words): 0 is the light
    // blonde too, and their medium blonde and brown are other shades.
    {"0", "", rgb(255, 233, 169), "Blonde light", kCreation},
    {"2", "", rgb(200, 192, 110), "Blonde medium", kCreation},
    {"3", "", rgb(49, 47, 28), "Brown", kCreation},
}};

}  // namespace

std::optional<HairColour> hairColour(ColourTable table, std::string_view key) {
  if (key.empty()) return std::nullopt;
  unsigned bit = 1u << int(table);
  for (const Row& r : kRows) {
    if (!(r.tables & bit)) continue;
    if (key == r.digit || key == r.word) return HairColour{r.rgba, r.name};
  }
  return std::nullopt;
}

}  // namespace fighter
