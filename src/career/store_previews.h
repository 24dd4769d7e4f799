// Dressing the store's live fighter models: a store fighter straight from its record (so that
// looking at a fighter in the store writes none of the fight hand-over keys), and a shorts
// item put on a model.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace fighter {
class FighterModel;
struct FighterRecord;
}  // namespace fighter

namespace career {

void dressFromRecord(eng::World& world, fighter::FighterModel& model,
                     const fighter::FighterRecord& record);
// Puts the shorts item on the model. A missing texture leaves the shorts as they were.
void dressShorts(eng::World& world, fighter::FighterModel& model, const std::string& item);

}  // namespace career
