// What a player reads for a pair of shorts: the save and the store keep the item's code
// ("MT63"), the screens show its main colour and number ("青色 63") and a two-colour swatch,
// both read from the item's own picture so that name and look always agree.
#pragma once
#include <glm/glm.hpp>
#include <string>

namespace eng {
class Resources;
}

namespace career {

struct ShortsLook {
  std::string name;              // shown in place of the code
  glm::vec4 main{1}, second{1};  // the two commonest colours of the shorts, for a swatch
};

// `code` is an entry of the shorts list; an unknown code or a missing picture shows the code.
ShortsLook shortsLook(eng::Resources& res, const std::string& code);

}  // namespace career
