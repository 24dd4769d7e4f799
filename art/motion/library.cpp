/*
 * Builds the whole library by passing one vector through each add function.
 */
#include "library.h"

namespace motion {
Library allClips() {
  Library lib;
  addStances(lib);
  addLocomotion(lib);
  addAttacks(lib);
  addDefence(lib);
  addFalls(lib);
  addCeremonies(lib);
  addScenery(lib);
  return lib;
}
}  // namespace motion
