#include "career_run.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "career/career_rules.h"
#include "fight_bot.h"

namespace balance {

namespace {

struct AttributeButton {
  const char* plus;   // the screen's raise button
  const char* spent;  // its spent-points key
};
const AttributeButton kAttributes[] = {{"HealthPlus", "HealthPoints"},
                                       {"PowerPlus", "PowerPoints"},
                                       {"StaminaPlus", "StaminaPoints"},
                                       {"SpeedPlus", "SpeedPoints"},
                                       {"DefensePlus", "DefencePoints"}};

// The shop's training-point items: index in the shop, price.
struct TrainingItem {
  int index, price;
};
const TrainingItem kTrainingItems[] = {{8, 2000}, {7, 700}, {6, 250}};  // best deal first

// The order the levels are bought in; each tier opens when the one before holds 3 levels.
const char* const kSkillOrder[] = {
    "LIFE",          "LIFE",          "LIFE",        "DEFENSE",      "DEFENSE",
    "DEFENSE",       "HARDPUNCHES",   "HARDPUNCHES", "HARDPUNCHES",  "REDUCEDDAMAGE",
    "REDUCEDDAMAGE", "REDUCEDDAMAGE", "STAMINA",     "STAMINA",      "STAMINA",
    "SPEED",         "SPEED",         "SPEED",       "REGULARKICKS", "REGULARKICKS",
    "REGULARKICKS",  "HARDKICKS",     "HARDKICKS",   "HARDKICKS"};

int freeTraining(Session& s) {
  int free = s.getInt("Training");
  for (const auto& a : kAttributes) free -= s.getInt(a.spent);
  return free;
}

void buyTraining(Session& s) {
  for (int guard = 0; guard < 20; ++guard) {
    const int gold = s.getInt("Gold");
    const TrainingItem* item = nullptr;
    for (const auto& i : kTrainingItems)
      if (gold >= i.price) {
        item = &i;
        break;
      }
    if (!item) return;
    s.run("open Attributes");
    s.run("press BoostPerksButton");
    s.run("press OpenShop");
    for (int i = 0; i < item->index; ++i) s.run("press ShopRight");
    s.run("press BuyButton");
    if (s.getInt("Gold") == gold) throw std::runtime_error("the shop took no gold");
  }
}

void spendTraining(Session& s) {
  if (freeTraining(s) <= 0) return;
  s.run("open Attributes");
  for (int guard = 0; guard < 5000 && freeTraining(s) > 0; ++guard) {
    const AttributeButton* low = &kAttributes[0];
    for (const auto& a : kAttributes)
      if (s.getInt(a.spent) < s.getInt(low->spent)) low = &a;
    const int before = s.getInt(low->spent);
    s.run(std::string("press ") + low->plus);
    if (s.getInt(low->spent) == before) return;  // every attribute is full
  }
}

void buySkills(Session& s) {
  s.run("open SkillTree");
  std::map<std::string, int> wanted;  // levels of each skill the order has reached
  for (const char* skill : kSkillOrder) {
    if (s.getInt("SkillPoints") <= 0) return;
    const int level = s.getInt(skill);
    if (level >= ++wanted[skill]) continue;
    // The first tap shows the skill's card, the next buys a level. A tap with no points left
    // would take the levels back, so the points are looked at before each.
    for (int tap = 0; tap < 2 && s.getInt(skill) == level; ++tap) {
      if (s.getInt("SkillPoints") <= 0) return;
      if (!s.tryRun(std::string("press ") + skill)) return;  // locked
    }
    if (s.getInt(skill) != level + 1) return;
  }
}

void armPerk(Session& s) {
  if (s.getInt("Perks") <= 0 || s.getFloat("PunchesPerk") == 2.0f) return;
  s.run("open Attributes");
  s.run("press BoostPerksButton");
  s.tryRun("press PunchPerk");
}

}  // namespace

bool isTitleFight(int stage) { return career::isBigWinStage(stage); }

void spendEarnings(Session& s) {
  buyTraining(s);
  spendTraining(s);
  buySkills(s);
  armPerk(s);
}

void openMap(Session& s) {
  s.run("open Carreer");
  // Newspaper, milestone and coach come up one over the other; each closes with its button.
  for (int i = 0; i < 8; ++i) {
    s.wait(0.5f);
    bool closed = false;
    for (const char* b : {"NewsPaperClose", "ConGratsBorderOK", "CoachBorderOK"})
      closed = s.tryRun(std::string("press ") + b) || closed;
    if (!closed && i >= 2) break;
  }
}

StageFight fightStage(Session& s, int stage, const Bot& bot) {
  StageFight r;
  r.stage = stage;
  r.attributes = s.attributes();
  r.skills = s.skills();
  r.gold = s.getInt("Gold");
  r.training = s.getInt("Training");
  s.run("press Stage" + std::to_string(stage));
  s.run("until scene CareerSelection 10");
  s.run("press FightButton");
  s.run("until scene Fight 20");
  r.opponent = s.getFloat("EnemyHealth") + s.getFloat("EnemyPower") + s.getFloat("EnemyStamina") +
               s.getFloat("EnemySpeed") + s.getFloat("EnemyDefense");
  r.fight = s.playFight(bot);
  // The board (or the title's celebration and its board) back to the map.
  for (int i = 0; i < 240 && s.scene() != "Carreer"; ++i) {
    s.tryRun("press WinBoardContinue") || s.tryRun("press CareerEndingContinue");
    s.wait(0.25f);
  }
  if (s.scene() != "Carreer") throw std::runtime_error("the board did not lead back to the map");
  return r;
}

std::vector<StageFight> playCareer(uint64_t seed, int lastStage, int maxTries,
                                   const std::function<void(const StageFight&)>& onFight,
                                   const std::string& bot) {
  Session s(seed);
  newSave(s);
  s.run("press CareerButton");
  s.run("until scene Carreer 10");
  std::vector<StageFight> out;
  int tries = 0, lastSeen = -1;
  uint64_t fightNo = 0;
  while (s.getInt("CareerStage") < lastStage) {
    const int stage = s.getInt("CareerStage");
    tries = stage == lastSeen ? tries + 1 : 1;
    lastSeen = stage;
    if (tries > maxTries) break;
    spendEarnings(s);
    openMap(s);
    StageFight r = fightStage(s, stage, playtest::makeFightBot(bot, seed * 100000 + ++fightNo));
    r.attempt = tries;
    out.push_back(r);
    if (onFight) onFight(r);
  }
  return out;
}

}  // namespace balance
