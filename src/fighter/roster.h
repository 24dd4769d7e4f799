// The roster: every invented fighter of the game and the lists that pick from them (career
// stages, quick fight, store, league, tournament and challenge pools), read from the data file
// "roster" (assets/roster.json) and checked on load. Each fighter also becomes the template
// "Fighters/Legendary/" + surname, an object carrying its record.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fighter/career_fighter.h"

namespace eng {
class Resources;
class Object;
class World;
}  // namespace eng

namespace fighter {

// Sizes the screens rely on.
inline constexpr int kCareerStages = 140;  // stage fights 0..139; the career ends at 140
inline constexpr int kTitleStage = 69;     // the title fight
inline constexpr int kQuickFightSize = 61;
inline constexpr int kQuickFightLegendsFrom = 42;  // positions 42..60 are legends
inline constexpr int kLeagueSize = 16;
// Tiers: 0 easy, 1 medium, 2 hard, 3 legendary.
inline constexpr int kTiers = 4;
// A tournament draws seven opponents from all but a pool's last entry, skipping the user's own
// store fighter: eight drawable entries besides the last.
inline constexpr int kTournamentPoolMin = 9;
// The challenge's opponents per tier (2 easy, 3 medium, 3 hard, 2 legendary); its draw never
// takes a pool's last entry, so each pool holds one more.
inline constexpr std::array<int, kTiers> kChallengeOpponents{2, 3, 3, 2};

struct Roster {
  std::string file;                     // where it came from, for messages
  std::vector<FighterRecord> fighters;  // distinct surnames
  // Positions into `fighters`.
  std::vector<int> career;  // by stage: career[s].StageInt == s
  std::vector<int> quickFight, store, league;
  std::array<std::vector<int>, kTiers> tournament, challenge;

  const FighterRecord* find(const std::string& surname) const;
  const FighterRecord& at(int index) const { return fighters.at(size_t(index)); }
};

// Reads and checks a roster; throws eng::DataError naming the file and the field.
Roster parseRoster(const std::string& json, const std::string& file);
// The game's roster, read once per resource cache; throws eng::DataError when it is missing or
// damaged.
std::shared_ptr<const Roster> loadRoster(eng::Resources& resources);

// Registers "Fighters/Legendary/" + surname for every fighter (safe to call again).
void registerFighterTemplates(const Roster& roster);
std::string templateName(const std::string& surname);

// A scene object that carries the record, under `parent`; named by the surname.
CareerFighter& placeFighter(eng::World& world, const FighterRecord& record,
                            eng::Object* parent = nullptr);

}  // namespace fighter
