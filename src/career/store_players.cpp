/*
 * Decides which store fighters the player owns by testing each one's saved key for 1, either
 * straight over the roster or over the lists a scene object holds. The object's own build only
 * filters the lists it finds, so fillFromRoster must come before it, or be followed by CalcAgain,
 * for its fighters to count. Each build ends by calling whenBuilt, which passes the fresh list on.
 */
#include "career/store_players.h"

#include "career/store_keys.h"
#include "fighter/roster.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace career {

std::vector<int> ownedStoreFighters(const eng::SavedKeys& store, const fighter::Roster& roster) {
  std::vector<int> out;
  for (int position : roster.store)
    if (store.get(keys::StoreFighterOwned(roster.at(position).Surname)) == 1)
      out.push_back(position);
  return out;
}

int ownedStoreFighterCount(eng::World& world) {
  try {
    return int(ownedStoreFighters(world.store(), *fighter::loadRoster(world.resources())).size());
  } catch (const std::exception& e) {
    eng::log::error("store fighters: {}", e.what());
    return 0;
  }
}

StorePlayers::StorePlayers() { expose("CalcAgain", &StorePlayers::CalcAgain); }

void StorePlayers::fillFromRoster(eng::World& world) {
  auto roster = fighter::loadRoster(world.resources());
  auto& holder = world.create("StoreCharacters", &object());
  holder.setActive(false);  // records only: nothing of them is drawn or started
  for (int position : roster->store) {
    const fighter::FighterRecord& r = roster->at(position);
    // These pushes append without clearing, so a second call would list each fighter twice.
    StoreCharacters.push_back(r.Surname);
    AllStoreCharacters.emplace_back(&fighter::placeFighter(world, r, &holder));
    CompleteRealNames.push_back(r.Name + " " + r.Surname);
  }
}

void StorePlayers::Awake() { build(); }

void StorePlayers::CalcAgain() {
  AvaibleCharacters.clear();
  build();
}

void StorePlayers::build() {
  AvaibleCharacters.clear();
  const auto& store = world().store();
  // The shorter length bounds the loop, so lists of unequal length are never read past the end.
  size_t n = std::min(StoreCharacters.size(), AllStoreCharacters.size());
  for (size_t i = 0; i < n; ++i)
    if (store.get(keys::StoreFighterOwned(StoreCharacters[i])) == 1)
      AvaibleCharacters.push_back(AllStoreCharacters[i]);
  if (whenBuilt) whenBuilt(*this);
}

fighter::CareerFighter* StorePlayers::owned(int index) const {
  if (index < 0 || index >= int(AvaibleCharacters.size())) return nullptr;
  return AvaibleCharacters[size_t(index)].get();
}

}  // namespace career
