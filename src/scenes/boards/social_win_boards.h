// The results board's links board and community board: a modal over the board, shown at fixed
// counts of results boards until its never-again box is ticked. Built only when our community
// page or the promoted game's store page is configured.
#pragma once
#include "platform/scene/object.h"

namespace game {

// `board` is the results board's shade: its first showing counts.
void buildSocialWinBoards(eng::Object& board);

}  // namespace game
