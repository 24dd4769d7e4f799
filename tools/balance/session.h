// One game run for the balance tool: the real game through the playtest driver, with the
// commands of a script as calls, and fights played to their decision by a bot called every
// frame. Times are game seconds (60 frames each).
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "driver.h"

namespace balance {

// Plays the user's side; called before every frame of a fight.
using Bot = std::function<void(eng::World&)>;

// The five attributes as the fight reads them (values 5..150, not spent points).
struct Attributes {
  float health = 5, power = 5, stamina = 5, speed = 5, defense = 5;
  float total() const { return health + power + stamina + speed + defense; }
};

// The skill-tree levels the fight reads.
struct Skills {
  int life = 0, stamina = 0, speed = 0, defense = 0, hardPunches = 0, regularKicks = 0,
      hardKicks = 0, reducedDamage = 0;
  int total() const {
    return life + stamina + speed + defense + hardPunches + regularKicks + hardKicks +
           reducedDamage;
  }
};

struct FightOutcome {
  bool decided = false;  // false: the fight ran past the time limit
  bool won = false;
  bool knockOut = false;  // else on points
  float seconds = 0;      // from the scene's opening to the decision
  int rounds = 0;         // the round the fight was decided in (3 for points)
};

class Session {
 public:
  explicit Session(uint64_t seed);
  ~Session();

  // Runs one driver command; throws with the command and the reason when it fails.
  void run(const std::string& line);
  // Runs it and reports whether it succeeded (a button that is not there, say).
  bool tryRun(const std::string& line);
  void wait(float seconds);
  eng::World& world();
  const std::string& scene();

  int getInt(const std::string& key);
  float getFloat(const std::string& key);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);

  Attributes attributes();
  Skills skills();
  // Writes attribute values and skill levels straight into the save (a fighter of a given
  // strength for a single fight; the career itself spends through the screens).
  void setStrength(const Attributes& a, const Skills& s);

  // Plays the fight scene that is open until the fight is decided and its board (or the title
  // celebration) is up; `limit` game seconds at most. The bot stops at the decision.
  FightOutcome playFight(const Bot& bot, float limit = 1200);

 private:
  std::unique_ptr<std::ostringstream> sink_;
  std::unique_ptr<playtest::Driver> driver_;
};

// A fresh save as a new player has it after the first start: the defaults written, the first
// visit to the menu done, the tutorial marked as seen.
void newSave(Session& s);

}  // namespace balance
