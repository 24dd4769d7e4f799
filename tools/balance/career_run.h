// A career played through the real screens: the map's stage button, the versus screen, the
// fight, the results board back to the map; between fights the points earned are spent as a
// sensible player would, through the buttons of the attribute, shop and skill-tree screens.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "session.h"

namespace balance {

struct StageFight {
  int stage = 0;
  int attempt = 1;  // 1 the first try at this stage
  FightOutcome fight;
  Attributes attributes;  // as the fight read them
  Skills skills;
  int gold = 0;        // held before the fight
  int training = 0;    // earned in total before the fight
  float opponent = 0;  // the opponent's total strength
};

// Buys training points with the gold held (the best deal it can pay), spends every free
// training point on the attribute with the fewest points so far, and buys skill levels while
// the tree offers points (Life first, then Defence, Hard punches, Iron chin, the rest).
void spendEarnings(Session& s);

// Opens the map and closes whatever it brings up (newspaper, milestone, coach).
void openMap(Session& s);

// From the map: the stage's button, the versus screen, the fight played by `bot`, the board
// back to the map.
StageFight fightStage(Session& s, int stage, const Bot& bot);

// The whole career from a new save to `lastStage` (140: the end), played by the driver's bot
// `bot` (skilled, novice, expert), retrying lost fights up to `maxTries` each. `onFight` sees
// every fight as it is played.
std::vector<StageFight> playCareer(uint64_t seed, int lastStage, int maxTries,
                                   const std::function<void(const StageFight&)>& onFight,
                                   const std::string& bot = "skilled");

// The title fight and the grand-prix finals.
bool isTitleFight(int stage);

}  // namespace balance
