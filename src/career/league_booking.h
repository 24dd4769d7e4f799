// The league booking of a fight the user gives up (left through the fight scene's end-game
// loader): a win and two points for the opponent, a loss for the user's fighter. The fight scene
// hands it to its return loader (LoadLevel::bookLeagueGiveUp).
#pragma once

namespace eng {
class World;
class Object;
}  // namespace eng

namespace career {

// `myPlayer` carries the user's league fighter record; without one the surname comes from the
// keys. Nothing is booked, with a log line, when the opponent's template is missing.
void bookLeagueGiveUp(eng::World& world, eng::Object* myPlayer);

// The fight scene's record of the user's league fighter, named from the keys when the scene
// starts (LoadLeaguePlayerOnStart): hand it to the results board (MyLeaguePlayerGO) and to the
// end-game loader (MyPlayer, with bookLeagueGiveUp as its bookLeagueGiveUp).
eng::Object& makeLeagueFighterRecord(eng::World& world);

}  // namespace career
