// The main menu's community entry: a round button (top right, under the gold) that opens the
// like board and the share board; built only when our community page is configured.
#pragma once
#include "platform/scene/object.h"

namespace game {

void buildCommunityBoards(eng::Object& root);

}  // namespace game
