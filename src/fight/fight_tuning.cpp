/*
 * Turns the tuning text into a FightTuning, or throws at the first entry that breaks a rule. Two
 * tables pair each entry name with its unit, its range and the struct member it fills;
 * parseFightTuning walks them with a Reader, then reads the two damage lists. Entries are looked
 * up by name, so their order in the file does not matter and unknown names are ignored.
 */
#include "fight/fight_tuning.h"

#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"
#include "platform/resources/resources.h"

namespace fight {

namespace {

using Json = nlohmann::json;

// One entry of the file: where it goes, its unit and its range.
struct Scalar {
  const char* name;
  const char* unit;
  float min, max;
  // A pointer to member, so one loop can fill whichever float the row names.
  float FightTuning::*field;
};
// The counterpart for int members, kept apart because a pointer to a float member cannot point at
// an int one.
struct Whole {
  const char* name;
  const char* unit;
  int min, max;
  int FightTuning::*field;
};

// clang-format off
const Scalar kScalars[] = {
  {"baseLife",           "life points",            100,   100000, &FightTuning::baseLife},
  {"baseEnergy",         "energy points",          10,    1000,   &FightTuning::baseEnergy},
  {"regenInterval",      "s",                      0.05f, 60,     &FightTuning::regenInterval},
  {"blockOffChance",     "percent per second",     0,     100,    &FightTuning::blockOffChance},
  {"rageInterval",       "s",                      0.5f,  600,    &FightTuning::rageInterval},
  {"rageChance",         "percent",                0,     100,    &FightTuning::rageChance},
  {"rageDamage",         "factor",                 1,     10,     &FightTuning::rageDamage},
  {"fightDistance",      "m",                      0.5f,  3,      &FightTuning::fightDistance},
  {"stepSpeed",          "m/s",                    0.01f, 10,     &FightTuning::stepSpeed},
  {"circlingSpeed",      "degrees per second",     0,     360,    &FightTuning::circlingSpeed},
  {"roundOneClockSpeed", "clock seconds per second", 0.1f, 100,   &FightTuning::roundOneClockSpeed},
  {"getUpTaps",          "taps",                   1,     1000,   &FightTuning::getUpTaps},
  {"getUpDecayStep",     "s",                      0.01f, 10,     &FightTuning::getUpDecayStep},
  {"getUpHardness",      "factor",                 0,     100,    &FightTuning::getUpHardness},
  {"cameraDistance",     "m",                      0.5f,  20,     &FightTuning::cameraDistance},
};
// A row added here or above makes its entry compulsory, so the data file must gain it at the same
// time.
const Whole kWholes[] = {
  {"comboBarInterval",   "hits", 1, 1000, &FightTuning::comboBarInterval},
  {"superPunchInterval", "hits", 1, 1000, &FightTuning::superPunchInterval},
};
// clang-format on

class Reader {
 public:
  // Keeps a reference to root, not a copy, so the parsed document must outlive the Reader.
  Reader(const Json& root, std::string file) : root_(root), file_(std::move(file)) {}

  // The value of an entry {"value": ..., "unit": "..."} after checking its unit.
  const Json& value(const char* name, const char* unit) const {
    // Each check leans on the one before it: fail throws, so the iterators are only dereferenced
    // once they are known to point at an entry.
    auto it = root_.find(name);
    if (it == root_.end()) fail(name, "missing");
    if (!it->is_object()) fail(name, "must be an object with \"value\" and \"unit\"");
    auto u = it->find("unit");
    if (u == it->end() || !u->is_string()) fail(std::string(name) + ".unit", "missing");
    if (u->get<std::string>() != unit)
      fail(std::string(name) + ".unit",
           "must be \"" + std::string(unit) + "\", not \"" + u->get<std::string>() + "\"");
    auto v = it->find("value");
    if (v == it->end()) fail(std::string(name) + ".value", "missing");
    return *v;
  }

  float number(const Json& v, const std::string& field, float min, float max) const {
    if (!v.is_number()) fail(field, "must be a number");
    const double d = v.get<double>();
    if (d < min || d > max) fail(field, "must lie between " + trim(min) + " and " + trim(max));
    return static_cast<float>(d);
  }

  template <std::size_t N>
  void table(const char* name, const char* unit, std::array<float, N>& out) const {
    // Lists pass the same unit check as single values. The length must match N exactly, and a bad
    // element is reported with its index, such as punchDamage.value[3].
    const Json& v = value(name, unit);
    const std::string field = std::string(name) + ".value";
    if (!v.is_array() || v.size() != N)
      fail(field, "must be a list of " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < N; ++i)
      out[i] = number(v[i], field + "[" + std::to_string(i) + "]", 0, 100000);
  }

  [[noreturn]] void fail(const std::string& field, const std::string& why) const {
    throw eng::DataError(file_, field, why);
  }

 private:
  // Shortens a bound for error messages: to_string gives six decimals, so 0.5 arrives as 0.500000
  // and leaves as 0.5. For 100.000000 the erasing stops at the point, which keeps the zeros of
  // 100; the point is then dropped.
  static std::string trim(float f) {
    std::string s = std::to_string(f);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  const Json& root_;
  std::string file_;
};

}  // namespace

FightTuning parseFightTuning(const std::string& json, const std::string& file) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::exception& e) {  // a syntax error, or a number past a double
    throw eng::DataError(file, "(file)", std::string("not valid JSON: ") + e.what());
  }
  // A bare list or number is valid JSON too, so it gets past the parser and has to be refused
  // here.
  if (!root.is_object()) throw eng::DataError(file, "(file)", "must hold one object");
  Reader r(root, file);
  // The struct's defaults do not survive a successful parse, since the rows and the two lists
  // below cover all its members. A new member without a row would silently keep its default.
  FightTuning t;
  for (const Scalar& s : kScalars)
    t.*s.field = r.number(r.value(s.name, s.unit), std::string(s.name) + ".value", s.min, s.max);
  for (const Whole& w : kWholes) {
    const Json& v = r.value(w.name, w.unit);
    const std::string field = std::string(w.name) + ".value";
    // Tests how the number is written, so 5.0 is refused although its value is whole.
    if (!v.is_number_integer()) r.fail(field, "must be a whole number");
    const int n = v.get<int>();
    if (n < w.min || n > w.max)
      r.fail(field, "must lie between " + std::to_string(w.min) + " and " + std::to_string(w.max));
    t.*w.field = n;
  }
  r.table("punchDamage", "life points", t.punchDamage);
  r.table("kickDamage", "life points", t.kickDamage);
  return t;
}

FightTuning loadFightTuning(eng::Resources& resources) {
  auto text = resources.requireText("fight_tuning");
  // The resource's own path goes along so that errors name the file that was read.
  return parseFightTuning(text->text, text->path);
}

}  // namespace fight
