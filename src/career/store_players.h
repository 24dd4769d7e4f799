// The store fighters and the ones the player owns. Every screen that offers the player's own
// fighters (league, tournaments, challenge, the prize wheel, the league's menu entry, the gym)
// reads the owned list, whose positions are the indexes kept in LeaguePlayer,
// TOURNAMENTPLAYER, PLAYOFFSPLAYER and StandUpPlayer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fighter/career_fighter.h"
#include "platform/scene/behaviour.h"

namespace eng {
class SavedKeys;
class World;
}  // namespace eng

namespace fighter {
struct Roster;
}

namespace career {

// Roster positions of the owned store fighters, in store order.
std::vector<int> ownedStoreFighters(const eng::SavedKeys& store, const fighter::Roster& roster);
// How many store fighters are owned; 0 when the roster cannot be read (the main menu's league
// entry asks this).
int ownedStoreFighterCount(eng::World& world);

class StorePlayers : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StorePlayers)
  StorePlayers();

  // In parallel by index: the key names (surnames), the fighter objects, their display names.
  std::vector<std::string> StoreCharacters;
  std::vector<eng::Ref<fighter::CareerFighter>> AllStoreCharacters;
  std::vector<std::string> CompleteRealNames;
  // The owned fighters, in roster order; rebuilt when the scene opens and by CalcAgain.
  std::vector<eng::Ref<fighter::CareerFighter>> AvaibleCharacters;
  // Called after every build with the owned list (a chooser on the same object appends it to
  // its own list and switches itself on).
  std::function<void(StorePlayers&)> whenBuilt;

  // Fills the three roster lists with the roster's store fighters, each placed as a hidden
  // object under this one. Throws eng::DataError when the roster cannot be read.
  void fillFromRoster(eng::World& world);

  // Builds the owned list on wake, before any screen's start reads it.
  void Awake() override;
  void CalcAgain();
  // The owned fighter at a saved chooser index; null when the index is outside the list.
  fighter::CareerFighter* owned(int index) const;

 private:
  void build();
};

}  // namespace career
