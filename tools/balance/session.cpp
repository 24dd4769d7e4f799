/*
 * Runs one game through the playtest driver and offers the balance runs a few operations on it:
 * script lines, saved values and whole fights. All of them act on the same driver and world, so
 * each continues from where the last one left the game. A script line that fails throws from run,
 * which main turns into a failed job, while tryRun only reports it.
 */
#include "session.h"

#include <sstream>
#include <stdexcept>

#include "fight/round_timer.h"
#include "fight/win_script.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"

namespace balance {

namespace {
// Any of these up means the fight is over and its ending has taken the screen.
const char* const kEndings[] = {"WinBoard", "WinBoardChallange", "CareerEndingBoard", "TitleSet"};
}  // namespace

// The sink is made first because the driver is handed a reference to it.
Session::Session(uint64_t seed) : sink_(std::make_unique<std::ostringstream>()) {
  eng::log::setMinimumLevel(eng::log::Level::Error);
  playtest::DriverOptions options;
  options.seed = seed;
  driver_ = std::make_unique<playtest::Driver>(game::setup(), options, *sink_);
}

// Defined here, where the driver's type is complete, as unique_ptr needs that to delete it.
Session::~Session() = default;

void Session::run(const std::string& line) {
  // A returned value means failure. The message names the scene the game was in when the line
  // failed.
  if (auto failure = driver_->run(line))
    throw std::runtime_error("\"" + line + "\" in " + scene() + ": " + *failure);
  // Empties the buffer so that the driver's output does not pile up over a long run.
  sink_->str("");
}

bool Session::tryRun(const std::string& line) {
  bool ok = !driver_->run(line);
  sink_->str("");
  return ok;
}

// A step is a sixtieth of a second, and adding 0.5 rounds to the nearest: 0.33 s is 19.8, so 20
// steps instead of 19.
void Session::wait(float seconds) { driver_->steps(static_cast<int>(seconds * 60 + 0.5f)); }

eng::World& Session::world() { return driver_->world(); }
const std::string& Session::scene() { return world().sceneName(); }

int Session::getInt(const std::string& key) { return world().store().getInt(key); }
float Session::getFloat(const std::string& key) { return world().store().getFloat(key); }
void Session::setInt(const std::string& key, int value) {
  world().store().setInt(key, value);
  world().store().commit();
}
void Session::setFloat(const std::string& key, float value) {
  world().store().setFloat(key, value);
  world().store().commit();
}

// The braces fill the fields by position, so the keys must keep the order of the struct's fields.
Attributes Session::attributes() {
  return {getFloat("PlayerHealth"), getFloat("PlayerPower"), getFloat("PlayerStamina"),
          getFloat("PlayerSpeed"), getFloat("PlayerDefense")};
}

Skills Session::skills() {
  return {getInt("LIFE"),      getInt("STAMINA"),      getInt("SPEED"),
          getInt("DEFENSE"),   getInt("HARDPUNCHES"),  getInt("REGULARKICKS"),
          getInt("HARDKICKS"), getInt("REDUCEDDAMAGE")};
}

// Writes the keys that attributes() and skills() read, with one commit for all thirteen instead of
// one per value.
void Session::setStrength(const Attributes& a, const Skills& s) {
  auto& st = world().store();
  st.setFloat("PlayerHealth", a.health);
  st.setFloat("PlayerPower", a.power);
  st.setFloat("PlayerStamina", a.stamina);
  st.setFloat("PlayerSpeed", a.speed);
  st.setFloat("PlayerDefense", a.defense);
  st.setInt("LIFE", s.life);
  st.setInt("STAMINA", s.stamina);
  st.setInt("SPEED", s.speed);
  st.setInt("DEFENSE", s.defense);
  st.setInt("HARDPUNCHES", s.hardPunches);
  st.setInt("REGULARKICKS", s.regularKicks);
  st.setInt("HARDKICKS", s.hardKicks);
  st.setInt("REDUCEDDAMAGE", s.reducedDamage);
  st.commit();
}

// Steps the fight frame by frame until an ending is up. If the scene changes or `limit` seconds
// pass first, it returns an outcome in which nothing was set.
FightOutcome Session::playFight(const Bot& bot, float limit) {
  FightOutcome out;
  const int frames = static_cast<int>(limit * 60);
  int lastRunning = 0;  // the last frame with the round clock running: the decision
  for (int f = 0; f < frames; ++f) {
    eng::World& w = world();
    if (w.sceneName() != "Fight") break;
    bool ended = false;
    for (const char* name : kEndings) ended = ended || w.find(name);
    auto* logic = w.find("GameLogic");
    auto* clock = logic ? logic->get<fight::RoundTimer>() : nullptr;
    if (ended) {
      auto* win = logic ? logic->get<fight::WinScript>() : nullptr;
      out.decided = true;
      // Without a win script the fight counts as not won.
      out.won = win && !win->Player1KOs;
      // A round counter past 3 means the rounds ran out: 4 gives a decision on points after 3
      // rounds, 2 a knockout in round 2.
      out.knockOut = !clock || clock->RoundsInt1 <= 3;
      out.rounds = clock ? std::min(clock->RoundsInt1, 3) : 0;
      // Leaves out the time the ending takes to appear, but includes pauses between rounds, since
      // frames are counted from the start.
      out.seconds = static_cast<float>(lastRunning) / 60;
      return out;
    }
    if (clock && clock->enabled()) lastRunning = f;
    // An empty bot gives no input, yet the fight goes on.
    if (bot) bot(w);
    driver_->steps(1);
  }
  return out;
}

// Any step that fails throws, so no job plays on from a half-made save.
void newSave(Session& s) {
  // The first start writes the fighter's defaults, then the menu comes up.
  s.run("until scene MainMenu 5");
  s.setInt("FirstTime", 1);
  s.run("open Customize");  // its start writes the first attribute values
  s.run("open MainMenu");
}

}  // namespace balance
