/*
 * Works out damage, queue changes and chance rolls from the arguments alone; only
 * scaleByPercentage and the two functions taking a queue by non-const reference change anything,
 * and that is the caller's vector. Moves travel as plain integer codes. No random number is drawn
 * here: the roll functions take it as r.
 */
#include "fight/combat_rules.h"

#include <algorithm>

#include "fight/moves.h"

namespace fight::rules {

float atLeastOne(float factor) { return factor < 1 ? 1.0f : factor; }

float punchDamage(int code, float base, float punchesExtra, float punchPerk) {
  float d = base * punchesExtra * punchPerk;
  if (code == fight::code(Move::LeftHook)) d *= punchPerk;
  return d;
}

float hardKickDamage(float base, float kicksExtra, float kickPerk) {
  return base * kicksExtra * kickPerk;
}

float specialDamage(float base, float hardKickPerk) { return base * hardKickPerk; }

float blockedDamage(float sendDamage, float rage, float defense) {
  // With rage 1, damage 100 and defense 50 the factor is 0.5 - 0.2 = 0.3, so 30 gets through.
  return std::max(0.0f, rage * sendDamage * (0.5f - defense / 250.0f));
}

void scaleByPercentage(std::vector<float>& table, float percentage) {
  for (float& e : table) e = e * percentage / 100.0f;
}

std::vector<float> challengeTable(const std::vector<float>& unscaled, float percentage) {
  std::vector<float> out;
  out.reserve(unscaled.size());
  for (float e : unscaled) out.push_back(e * percentage / 100.0f * 4.0f);
  return out;
}

bool mayQueueRegular(std::size_t queued, bool player1) { return queued <= (player1 ? 2u : 1u); }

int clearListOfRegular(std::vector<int>& queue) {
  bool special = std::any_of(queue.begin(), queue.end(), [](int c) { return c >= 30; });
  if (!special) return 0;
  auto size = queue.size();
  // Code 29 falls between the two tests: it does not trigger the clearing and it survives one.
  std::erase_if(queue, [](int c) { return c <= 28; });
  return static_cast<int>(size - queue.size());
}

bool queueBigStep(std::vector<int>& queue) {
  const int step = code(Move::BigStepBackward);
  if (!queue.empty() && queue.front() != step) {
    if (std::find(queue.begin(), queue.end(), step) == queue.end()) queue.push_back(step);
    return false;
  }
  return true;
}

bool blockRollSucceeds(float r, float chance) { return r / 100.0f <= chance; }

float bodyBlockChance(float chance, float defenderLife, float defenderStartLife) {
  // With a start life of 1000 the halving begins below about 300.3.
  return defenderLife < defenderStartLife / 3.33f ? chance / 2.0f : chance;
}

// A dodgeChance of 30 passes rolls up to 1800.
bool dodgeRollSucceeds(float r, float dodgeChance) { return dodgeChance >= r / 60.0f; }

int superCycleIndex(const std::vector<int>& cycle, int press, std::size_t listSize) {
  if (cycle.empty() || listSize == 0) return -1;
  // The cycle wraps: with three entries, press 4 reads entry 1.
  int index = cycle[static_cast<std::size_t>(press) % cycle.size()];
  if (static_cast<std::size_t>(index) >= listSize)
    index = *std::min_element(cycle.begin(), cycle.end());
  // The lowest entry can itself lie past a short list, so it is checked again.
  return static_cast<std::size_t>(index) < listSize ? index : -1;
}

}  // namespace fight::rules
