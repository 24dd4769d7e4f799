// The training exercises' rules as small pure functions: the punching bag's drawn attacks and
// grades, the cardio push, and the points each exercise pays.
#pragma once
#include <array>
#include <string>

namespace eng {
class Random;
}

namespace fighter::training {

// Steps of a punching-bag exercise, and the attacks drawn for it.
inline constexpr int kBagSteps = 19;
inline constexpr int kDrawnAttacks = 20;
// Hit points that fill the bag's bar (its counter reads out of 35).
inline constexpr int kBagBarUnits = 40;
inline constexpr int kBagCounterOf = 35;
// Landed hits that fill the sparring bar.
inline constexpr int kSparringBarUnits = 37;

// 20 attack indexes 0..6: r / 1000 for r drawn from 1..`upper` (6498 when the scene opens,
// 6898 for a later exercise), so 6 is the rarest.
std::array<int, kDrawnAttacks> drawAttacks(eng::Random& random, int upper);

enum class Grade { Miss, Good, Perfect };
// Perfect wins over good when the marker is in both zones.
Grade grade(bool perfect, bool good);
int hitPoints(Grade g);  // 3, 1 or 0

// The trainee's "Attack" for an attack name (1 jab .. 7 high kick); 0 for a name it does not
// know, which keeps the one before.
int traineeAttack(const std::string& attackName);

// Points of a finished exercise.
int bagPoints(int hitPoints);  // hits / 12: 0..3
// 3 x the filled fraction of the cardio bar, rounded down: 3 only for a full bar.
int cardioPoints(float barWidth, float fullWidth);
int sparringPoints(int landedHits);  // hits / 15 below 60, else 4

// The cardio push of one left-right pair: how far the marker at `x` moves right.
float cardioPush(float x, float maxPosition, float optimal1);

}  // namespace fighter::training
