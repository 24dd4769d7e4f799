// The main menu's cross-promotion: the panel with the promoted game's picture and its
// "Download" button, and the notice of the gold paid once that game has been played here.
// Both stay hidden unless the reward service says otherwise (and it is asked only when it
// is configured).
#pragma once
#include "platform/scene/object.h"

namespace game {

// Builds both panels under `root` and the reward service client on a child of `logic`.
void buildRewardPanel(eng::Object& root, eng::Object& logic);

}  // namespace game
