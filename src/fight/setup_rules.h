// The fight set-up's rules as small pure functions: the fighters' fight numbers from their
// attributes, the stance of a style, the hair colour table and the arena of a mode.
#pragma once
#include <glm/glm.hpp>

namespace fight::rules {

struct Attributes {
  float power = 0, health = 0, defense = 0, stamina = 0, speed = 0;
  float bias = 0;  // punches-or-kicks: 0 Standard, -0.35 Boxing, 0.3 KickBoxing, 0.35 Muay Thai
};
// An attribute that was never written reads 0; the game's range begins at 5, and a fighter
// with no health at all would fall to the first blow, so the set-up counts such values as 5.
Attributes withFloor(Attributes a);
// Each attribute x (100 + boost) / 100 (a roster fighter's permanent boost, percent).
Attributes boosted(Attributes a, int boostPercent);

// The skill-tree levels that raise player 1 in the career, 2.5 % each.
struct SkillLevels {
  int life = 0, stamina = 0, speed = 0, defense = 0;
};

struct FightNumbers {
  float punchPercentage = 0, kickPercentage = 0;  // damage, percent
  float lifePercentage = 0;
  float startEnergy = 0, energyRegen = 0;
  float dodgeChance = 0;  // percent
  float defense = 0;
};

// The power term: (Power + 15) x (Speed / 225 + 0.5) x 0.5.
float powerTerm(float power, float speed);
// Player 1: boost points give 0.5 % each; the challenge's players hit 4 times as hard; the
// career adds the skill levels and no mode multiplier.
FightNumbers player1Numbers(const Attributes& a, int boostUsable, bool career, bool challenge,
                            const SkillLevels& skills);

struct OpponentNumbers {
  FightNumbers fight;
  float playerBlockChance = 0;    // percent: the chance that player 2 guards player 1's blows
  float counterAttackChance = 0;  // percent
  float playerPunchFactor = 1;    // player 1's punch percentage is multiplied by it
};
// Player 2: the career's reduced-damage level shrinks its blows 2.5 % per level; the challenge's
// opponents hit 3.5 times as hard.
OpponentNumbers opponentNumbers(const Attributes& a, bool career, bool challenge,
                                int reducedDamageLevel);

// Stance and idle stance of the style flags, each set flag overwriting the previous.
struct Stance {
  float stance = 0, idle = 0;
};
Stance stanceOf(bool standard, bool boxer, bool kickBoxer, bool muayThai, Stance previous = {});

// Which arena the fight shows, by mode and keys.
enum class ArenaKind { Keep, Gym, Small, Medium, Big, Challenge };
ArenaKind arenaFor(int lastScene, int arena, int tournamentStage);

}  // namespace fight::rules
