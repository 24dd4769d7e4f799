// What the knock-out screens show of a bracket: eight first-round entries (name and flag),
// four semi-finalists, two finalists and the winner, filled from the bracket's rounds.
#pragma once
#include <array>
#include <string>

#include "career/bracket_rules.h"
#include "platform/scene/object.h"

namespace eng {
class TextWidget;
class ImageWidget;
class World;
}  // namespace eng

namespace career {

struct BracketEntry {
  eng::Ref<eng::TextWidget> name;
  eng::Ref<eng::ImageWidget> flag;
};

struct BracketDisplay {
  std::array<BracketEntry, 8> first;
  std::array<BracketEntry, 4> semi;
  std::array<BracketEntry, 2> final;
  BracketEntry champion;

  // Entries of rounds not yet decided are hidden; the user's entries are marked in gold.
  void show(eng::World& world, const std::array<std::string, 8>& surnames,
            const std::array<std::string, 8>& countries, const bracket::Rounds& rounds,
            int userSlot) const;
};

}  // namespace career
