/*
 * Attributes become fight numbers through plain arithmetic, with no stored state, so the same
 * input gives the same result. Both fighters' blows start from powerTerm, and the mode, skill
 * levels and boosts then scale them. Stance and arena are chosen from flags and mode numbers.
 */
#include "fight/setup_rules.h"

#include <algorithm>

#include "fight/keys.h"

namespace fight::rules {

// The bias is left out because 0 and negative values are valid for it.
Attributes withFloor(Attributes a) {
  for (float* v : {&a.power, &a.health, &a.defense, &a.stamina, &a.speed}) *v = std::max(*v, 5.0f);
  return a;
}

// A boost of 20 turns a power of 50 into 60; the bias stays as it is.
Attributes boosted(Attributes a, int boostPercent) {
  if (boostPercent == 0) return a;
  const float f = (100.0f + static_cast<float>(boostPercent)) / 100.0f;
  for (float* v : {&a.power, &a.health, &a.defense, &a.stamina, &a.speed}) *v *= f;
  return a;
}

// Power 60 and speed 90 give 75 x 0.9 x 0.5 = 33.75.
float powerTerm(float power, float speed) { return (power + 15) * (speed / 225 + 0.5f) * 0.5f; }

FightNumbers player1Numbers(const Attributes& a, int boostUsable, bool career, bool challenge,
                            const SkillLevels& skills) {
  const float p = powerTerm(a.power, a.speed);
  const float b = 1 + static_cast<float>(boostUsable) * 0.5f / 100;
  // Outside the career the skills count as level 0 and the challenge multiplies the blows.
  const float fl = career ? 1 + 0.025f * static_cast<float>(skills.life) : 1;
  const float fs = career ? 1 + 0.025f * static_cast<float>(skills.stamina) : 1;
  const float fv = career ? 1 + 0.025f * static_cast<float>(skills.speed) : 1;
  const float fd = career ? 1 + 0.025f * static_cast<float>(skills.defense) : 1;
  const float m = !career && challenge ? 4.0f : 1.0f;
  FightNumbers n;
  // The bias shifts damage between punches and kicks without changing their sum: a term of 30 with
  // bias 0.3 gives 21 and 39. In the career the life level scales both blows as well as life.
  n.punchPercentage = (1 - a.bias) * p * b * (career ? fl : m);
  n.kickPercentage = (1 + a.bias) * p * b * (career ? fl : m);
  n.lifePercentage = b * a.health * fl;
  n.startEnergy = (a.stamina / 1.75f + 70) * b * fs;
  n.energyRegen = (a.stamina / 50 + 7) * b * fs;
  n.dodgeChance = a.speed * 0.55f * b * fv;
  n.defense = b * a.defense * fd;
  return n;
}

OpponentNumbers opponentNumbers(const Attributes& a, bool career, bool challenge,
                                int reducedDamageLevel) {
  float q = powerTerm(a.power, a.speed);
  float more = 1;
  if (career)
    q *= 1 - 0.025f * static_cast<float>(reducedDamageLevel);
  else if (challenge)
    more = 3.5f;
  OpponentNumbers o;
  o.fight.punchPercentage = (1 - a.bias) * q * more;
  o.fight.kickPercentage = (1 + a.bias) * q * more;
  o.fight.lifePercentage = a.health;
  o.fight.startEnergy = a.stamina / 1.75f + 70;
  o.fight.energyRegen = a.stamina / 50 + 7;
  o.fight.dodgeChance = a.speed * 0.55f;
  o.fight.defense = a.defense;
  o.playerBlockChance = a.defense * 0.35f + 10;
  // The sum of five attributes moves this little: all at 50 give 52.5, all at 100 give 55.
  o.counterAttackChance = (a.power + a.health + a.defense + a.stamina + a.speed) / 500 * 5 + 50;
  // Defense 50 leaves player 1 with 90 % of the punch damage; kicks have no such factor here.
  o.playerPunchFactor = 1 - a.defense / 500;
  return o;
}

// With boxer and muayThai both set the result is {0, 1}, as the later test wins. With no flag set,
// the stance passed in comes back unchanged.
Stance stanceOf(bool standard, bool boxer, bool kickBoxer, bool muayThai, Stance s) {
  if (standard) s = {0, 0.3f};
  if (boxer) s = {1, 0.5f};
  if (kickBoxer) s = {0, 0};
  if (muayThai) s = {0, 1};
  return s;
}

// Only the career reads the arena number and only the tournament reads its stage. A mode or career
// arena without a case gives Keep.
ArenaKind arenaFor(int lastScene, int arena, int tournamentStage) {
  switch (static_cast<Mode>(lastScene)) {
    case Mode::Career:
      switch (arena) {
        case 0:
          return ArenaKind::Gym;
        case 1:
          return ArenaKind::Small;
        case 2:
          return ArenaKind::Medium;
        case 3:
          return ArenaKind::Big;
        default:
          return ArenaKind::Keep;
      }
    case Mode::QuickFight:
    case Mode::League:
    case Mode::PlayOffs:
      return ArenaKind::Big;
    case Mode::Tournament:
      return tournamentStage <= 0   ? ArenaKind::Small
             : tournamentStage == 1 ? ArenaKind::Medium
                                    : ArenaKind::Big;
    case Mode::StandUpChallenge:
      return ArenaKind::Challenge;
    case Mode::None:
      break;
  }
  return ArenaKind::Keep;
}

}  // namespace fight::rules
