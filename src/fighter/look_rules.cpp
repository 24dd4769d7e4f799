/*
 * Looks up creation colours by their code as text, and builds flag sprite paths.
 */
#include "fighter/look_rules.h"

namespace fighter {

std::optional<HairColour> creationColor(int code) {
  return hairColour(ColourTable::Creation, std::to_string(code));
}

std::string flagPath(const std::string& country) { return "Flags/" + country; }

}  // namespace fighter
