// The hair and beard colour tables: each dresser of a fighter has its own, and they differ in a
// few codes, so the same saved value can show other shades in the menus and in the fight. One
// lookup serves them all, by table.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace fighter {

enum class ColourTable {
  Builder,     // the menus' model builder: digits "1".."11" and colour words
  SceneStart,  // the created-fighter dresser of menu scenes: no "11"/"white", "gray" as "7"
  FightSetup,  // the fight set-up: as the builder, but its brown is redder
  Creation,    // the creation screens: digits "0".."10" only, 0 as 1, its own blonde and brown
};

struct HairColour {
  glm::vec4 rgba;    // display colour, alpha 1
  const char* name;  // what the dressers log ("Blonde light", "VIOLETTE", ...)
};

// The colour of `key` (matched as a whole text, case included) in `table`; nothing for a key the
// table does not hold, the empty text and "0" included. Callers keep their previous colour then.
std::optional<HairColour> hairColour(ColourTable table, std::string_view key);

// What every dresser logs for a key its table does not hold.
inline constexpr const char* kUnknownColourLine = "Incorrect RandomHit Int!";

}  // namespace fighter
