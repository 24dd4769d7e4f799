// The rules behind the creation screens, as small pure functions: the wrap-around arrow
// cycles, the creation colour table, height and body-shape weights, and the shorts length.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "fighter/hair_colours.h"

namespace fighter {

// One wrap-around chooser: a left step at or below `lowest` lands on `leftWrap`, a right step
// at or above `highest` lands on `rightWrap`; otherwise they move by one. A position further
// outside the range (a damaged save) steps back into it: left to `highest`, right to `lowest`.
// An empty range (highest < lowest, such as a list with no entries) is reported by `empty`.
struct Cycle {
  int lowest, highest, leftWrap, rightWrap;
  int left(int position) const {
    return position <= lowest ? leftWrap : position > highest ? highest : position - 1;
  }
  int right(int position) const {
    return position >= highest ? rightWrap : position < lowest ? lowest : position + 1;
  }
  bool empty() const { return highest < lowest; }
  // A cycle over the positions 0 .. count-1.
  static Cycle ofCount(int count) { return {0, count - 1, count - 1, 0}; }
};

namespace cycles {
inline constexpr Cycle kSkin{1, 7, 7, 1};
inline constexpr Cycle kDefinition{1, 4, 4, 1};
// Right steps stop at 9 and wrap to 1; left steps from 1 reach 10 (green).
inline constexpr Cycle kHairColor{1, 9, 10, 1};
inline constexpr Cycle kBeardStyle{0, 2, 2, 0};
inline constexpr Cycle kBeardColor{1, 10, 10, 1};
inline constexpr Cycle kTattoo{0, 7, 7, 0};
// The carousel of look pages: 2 body, 3 body shape, 4 hair and beard.
inline constexpr Cycle kLookPages{2, 4, 4, 2};
}  // namespace cycles

// A colour of the creation screens' hair and beard table (codes 0 to 10), with its name;
// nothing for a code outside the table (the caller keeps its previous colour).
std::optional<HairColour> creationColor(int code);

// Height slider v (0..1) to the y scale: 1.05 at 0 down to 0.975 at 1.
inline float heightScale(float v) { return 1.05f - 0.075f * v; }
// The y scale shown when no height was chosen.
inline constexpr float kDefaultPreviewHeight = 0.975f;

// The normal map a fat weight (0..100) asks for: a heavy body shows map 3.
inline int normalMapForFat(float fatWeight, int savedNormals) {
  return fatWeight > 50 ? 3 : savedNormals;
}

// The shorts-length button: the count of presses since the page opened decides; odd is long.
struct ShortsLength {
  int weight;  // blend shape 8 and the key ShortLength
  const char* label;
};
inline ShortsLength shortsLengthFor(int presses) {
  return presses % 2 != 0 ? ShortsLength{100, "LONG"} : ShortsLength{0, "SHORT"};
}

// The flag sprite of a country: "Flags/USA". (The look's texture paths are with the model
// builder.)
std::string flagPath(const std::string& country);

}  // namespace fighter
