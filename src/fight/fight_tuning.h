// The fight's scene values that a designer tunes: damage tables, chances, durations and the
// ring's geometry, read from the data file "fight_tuning" (assets/fight_tuning.json). Every
// entry there carries its unit, and a file whose entry is missing, of the wrong unit or out of
// range is refused with a DataError naming the file and the field.
#pragma once
#include <array>
#include <string>

namespace eng {
class Resources;
}

namespace fight {

struct FightTuning {
  // Fighters.
  float baseLife = 6500;    // life points at life percentage 100
  float baseEnergy = 100;   // energy points
  float regenInterval = 1;  // s between regeneration ticks
  // Damage at damage percentage 100, in life points: the twelve punches by code - 1, then the
  // three hard kicks and the seven specials.
  std::array<float, 12> punchDamage{};
  std::array<float, 10> kickDamage{};
  int comboBarInterval = 5;     // landed hits per combo refill
  int superPunchInterval = 10;  // landed hits per super refill
  float blockOffChance = 10;    // percent per second that a held guard drops
  // Rage.
  float rageInterval = 10;  // s between rolls
  float rageChance = 10;    // percent per roll
  float rageDamage = 1.5f;  // damage factor while raging
  // Ring movement.
  float fightDistance = 1.375f;  // m between the fighters
  float stepSpeed = 1;           // m/s at a full step curve
  float circlingSpeed = 30;      // degrees per second
  // Round clock in round 1 (clock seconds per second; later rounds run at 2.1).
  float roundOneClockSpeed = 2.1f;
  // Corner get-up game.
  float getUpTaps = 20;          // taps that fill the bar from empty
  float getUpDecayStep = 0.25f;  // s between decay steps
  float getUpHardness = 1;       // base decay rate
  // Fight camera.
  float cameraDistance = 3.1f;  // m from the fighters' midpoint
};

// Reads and checks the tuning file; throws eng::DataError naming the file and the field.
FightTuning loadFightTuning(eng::Resources& resources);
// The same for a text already in memory (`file` names it in errors).
FightTuning parseFightTuning(const std::string& json, const std::string& file);

}  // namespace fight
