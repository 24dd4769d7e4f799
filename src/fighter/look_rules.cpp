#include "fighter/look_rules.h"

#include <array>

namespace fighter {

namespace {
constexpr glm::vec4 rgb255(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// Codes 0 and 1 are the same light blonde; 8 is given in fractions of 1.
constexpr std::array<NamedColor, 11> kCreationColors{{
    {"Blonde light", rgb255(255, 233, 169)},
    {"Blonde light", rgb255(255, 233, 169)},
    {"Blonde medium", rgb255(200, 192, 110)},
    {"Brown", rgb255(49, 47, 28)},
    {"Black", rgb255(0, 0, 0)},
    {"Red", rgb255(199, 0, 0)},
    {"Orange", rgb255(255, 120, 69)},
    {"Gray", rgb255(182, 182, 182)},
    {"VIOLETTE", {0.658f, 0, 0.75f, 1}},
    {"Blue", rgb255(0, 0, 255)},
    {"Green", rgb255(0, 255, 0)},
}};
}  // namespace

std::optional<NamedColor> creationColor(int code) {
  if (code < 0 || code >= int(kCreationColors.size())) return std::nullopt;
  return kCreationColors[code];
}

std::string skinPath(int skin) { return "Skins/Skin" + std::to_string(skin); }
std::string normalPath(int definition) { return "Normals/BodyNormal" + std::to_string(definition); }
std::string tattooPath(int tattoo) { return "Tattoos/Tattoo" + std::to_string(tattoo); }
std::string clothPath(const std::string& cloth) {
  return "Cloth/" + (cloth.empty() ? std::string("Cloth1") : cloth);
}
std::string flagPath(const std::string& country) { return "Flags/" + country; }

}  // namespace fighter
