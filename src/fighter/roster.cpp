/*
 * Parses the roster JSON into a Roster and refuses it at the first broken rule, with a DataError
 * that names the file and the field. The fighters are read first, because the lists name them by
 * surname and are turned into positions in that vector. Each list is then held to the size, stage,
 * price or strength its screen relies on. loadRoster puts this parser behind the resource cache,
 * and the last functions turn the finished records into templates or scene objects.
 */
#include "fighter/roster.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/data_error.h"
#include "platform/core/number_text.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace fighter {

namespace {

using nlohmann::json;

// These are the member names under "tournament" and "challenge" in the data, and their order is
// the tier index, so it must match kChallengeOpponents and the two tier arrays of Roster.
constexpr std::array<const char*, kTiers> kTierNames{"easy", "medium", "hard", "legendary"};

// Reads one file and names the field of every complaint.
struct Reader {
  // A reference, not a copy: the string given to the Reader must outlive it, as parseRoster's own
  // parameter does.
  const std::string& file;

  [[noreturn]] void fail(const std::string& field, const std::string& why) const {
    throw eng::DataError(file, field, why);
  }
  static std::string join(const std::string& field, const char* name) {
    return field.empty() ? std::string(name) : field + "." + name;
  }
  // Returns a reference into the parsed document, so the document must stay alive while the result
  // is used. Since fail never returns, the iterator is dereferenced only when the member was
  // found.
  const json& member(const json& o, const std::string& field, const char* name) const {
    if (!o.is_object()) fail(field, "must be an object");
    auto it = o.find(name);
    if (it == o.end()) fail(join(field, name), "is missing");
    return *it;
  }
  std::string text(const json& o, const std::string& field, const char* name) const {
    const json& v = member(o, field, name);
    if (!v.is_string()) fail(field + "." + name, "must be a text");
    return v.get<std::string>();
  }
  int integer(const json& o, const std::string& field, const char* name, int lo, int hi) const {
    const json& v = member(o, field, name);
    // A number written with a decimal point counts as a float in the JSON library, so 5.0 is
    // refused here even though its value is whole.
    if (!v.is_number_integer()) fail(field + "." + name, "must be a whole number");
    // The range is tested on the wide value before narrowing: 5000000000 is reported as out of
    // range instead of being cut down to some int that might pass.
    long long n = v.get<long long>();
    if (n < lo || n > hi)
      fail(field + "." + name,
           "must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
    return int(n);
  }
  float real(const json& o, const std::string& field, const char* name, float lo, float hi) const {
    const json& v = member(o, field, name);
    if (!v.is_number()) fail(field + "." + name, "must be a number");
    double d = v.get<double>();
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
    // would be refused too.
    if (!(d >= lo && d <= hi))
      fail(field + "." + name,
           "must lie between " + eng::shortestText(lo) + " and " + eng::shortestText(hi));
    return float(d);
  }

  FighterRecord fighter(const json& o, const std::string& field) const {
    if (!o.is_object()) fail(field, "must be an object");
    FighterRecord r;
    r.Name = text(o, field, "name");
    r.Surname = text(o, field, "surname");
    // Age, skin, cloth and the colours may be empty texts, but not these two: the surname is what
    // the lists, the template name and the scene object use to identify a fighter.
    if (r.Name.empty()) fail(field + ".name", "is empty");
    if (r.Surname.empty()) fail(field + ".surname", "is empty");
    r.Age = text(o, field, "age");
    r.CountryName = text(o, field, "country");
    if (r.CountryName.empty()) fail(field + ".country", "is empty");
    std::string style = text(o, field, "style");
    // The comparison is exact, so "boxing" or "Kickboxing" is refused. An accepted style sets a
    // single flag.
    if (style == "Standard")
      r.StandardBool = true;
    else if (style == "Boxing")
      r.BoxerBool = true;
    else if (style == "KickBoxing")
      r.KickBoxerBool = true;
    else
      fail(field + ".style", "must be Standard, Boxing or KickBoxing, not \"" + style + "\"");
    r.Health = real(o, field, "health", 0, 150);
    r.Stamina = real(o, field, "stamina", 0, 150);
    r.Power = real(o, field, "power", 0, 150);
    r.Speed = real(o, field, "speed", 0, 150);
    r.Defense = real(o, field, "defense", 0, 150);
    // The total is derived from the five attributes just read and has no field of its own in the
    // data, so it must come after them. The quick fight's legend check depends on it.
    r.TotalStrength = r.sumOfAttributes();
    // The upper bound is included, so 140 is accepted. No career position equals it, which means a
    // fighter with stage 140 can never pass the career check in parseRoster.
    r.StageInt = integer(o, field, "stage", 0, kCareerStages);
    r.ArenaInt = integer(o, field, "arena", 0, 3);
    r.Price = integer(o, field, "price", 0, 1000000);
    r.SkinName = text(o, field, "skin");
    r.DefinitionInt = integer(o, field, "definition", 1, 4);
    r.ClothName = text(o, field, "cloth");
    r.MeshInt = integer(o, field, "mesh", 0, 1);
    r.HairInt = integer(o, field, "hair", 0, 7);
    r.HairColorString = text(o, field, "hairColor");
    r.BeardInt = integer(o, field, "beard", 0, 2);
    r.BeardColorString = text(o, field, "beardColor");
    r.Height = real(o, field, "height", 0.8f, 1.2f);
    r.Fat = real(o, field, "fat", 0, 100);
    r.Muscle = real(o, field, "muscle", 0, 100);
    r.Slim = real(o, field, "slim", 0, 100);
    r.LongShortF = real(o, field, "shortLength", 0, 100);
    r.PunchesKicks = real(o, field, "punchesKicks", -1, 1);
    const json& specials = member(o, field, "specials");
    if (!specials.is_array()) fail(field + ".specials", "must be a list of move codes");
    for (size_t i = 0; i < specials.size(); ++i) {
      const json& m = specials[i];
      std::string f = field + ".specials[" + std::to_string(i) + "]";
      if (!m.is_number_integer() || m.get<int>() < 30 || m.get<int>() > 40)
        fail(f, "must be a special move code 30 to 40");
      r.SpecialAttacks.push_back(m.get<int>());
    }
    return r;
  }

  std::vector<int> list(const Roster& r, const json& o, const std::string& field) const {
    if (!o.is_array()) fail(field, "must be a list of surnames");
    std::vector<int> out;
    std::set<std::string> seen;
    for (size_t i = 0; i < o.size(); ++i) {
      std::string f = field + "[" + std::to_string(i) + "]";
      if (!o[i].is_string()) fail(f, "must be a surname");
      std::string s = o[i].get<std::string>();
      // Works only once r.fighters is filled. find returns the address of an element inside that
      // vector, which is why subtracting data() below gives its position: the fourth element
      // yields 3.
      const FighterRecord* rec = r.find(s);
      if (!rec) fail(f, "names no fighter of the roster (\"" + s + "\")");
      // insert reports false in second when the surname was already there, so a list cannot hold
      // the same fighter twice.
      if (!seen.insert(s).second) fail(f, "names \"" + s + "\" twice");
      out.push_back(int(rec - r.fighters.data()));
    }
    return out;
  }
  void size(const std::vector<int>& l, const std::string& field, size_t want) const {
    if (l.size() != want)
      fail(field,
           "must hold " + std::to_string(want) + " fighters, not " + std::to_string(l.size()));
  }
  void atLeast(const std::vector<int>& l, const std::string& field, size_t want) const {
    if (l.size() < want)
      fail(field, "must hold at least " + std::to_string(want) + " fighters, not " +
                      std::to_string(l.size()));
  }
};

}  // namespace

// Surnames are compared exactly, one after another, and an unknown one gives nullptr. The pointer
// refers into the vector and goes stale if fighters grows or is replaced.
const FighterRecord* Roster::find(const std::string& surname) const {
  for (const FighterRecord& f : fighters)
    if (f.Surname == surname) return &f;
  return nullptr;
}

Roster parseRoster(const std::string& text, const std::string& file) {
  Reader rd{file};
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number past a double
    rd.fail("(file)", std::string("is not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) rd.fail("(file)", "must hold an object");
  Roster r;
  r.file = file;
  const json& fighters = rd.member(doc, "", "fighters");
  if (!fighters.is_array() || fighters.empty()) rd.fail("fighters", "must be a list of fighters");
  std::set<std::string> surnames, names;
  for (size_t i = 0; i < fighters.size(); ++i) {
    std::string f = "fighters[" + std::to_string(i) + "]";
    FighterRecord rec = rd.fighter(fighters[i], f);
    if (!surnames.insert(rec.Surname).second)
      rd.fail(f + ".surname", "\"" + rec.Surname + "\" is taken by another fighter");
    // Distinct surnames do not guarantee distinct full names: name "A" with surname "B C" and name
    // "A B" with surname "C" both read "A B C".
    if (!names.insert(rec.Name + " " + rec.Surname).second)
      rd.fail(f + ".name", "\"" + rec.Name + " " + rec.Surname + "\" is taken");
    r.fighters.push_back(std::move(rec));
  }

  // Looks a list up by name and converts it to positions. An empty field means the top level, so
  // complaints read "career[3]" there but "tournament.easy[3]" for a tier.
  auto listAt = [&](const json& o, const char* name, const std::string& field) {
    return rd.list(r, rd.member(o, field, name), Reader::join(field, name));
  };
  r.career = listAt(doc, "career", "");
  // The size must be checked before the loop below, which indexes all 140 stages without testing
  // the length.
  rd.size(r.career, "career", kCareerStages);
  for (int s = 0; s < kCareerStages; ++s)
    if (r.at(r.career[size_t(s)]).StageInt != s)
      rd.fail("career[" + std::to_string(s) + "]",
              "\"" + r.at(r.career[size_t(s)]).Surname + "\" belongs to stage " +
                  std::to_string(r.at(r.career[size_t(s)]).StageInt));
  // The career's own fighters are the ones a second career scales.
  for (int i : r.career) r.fighters[size_t(i)].CareerBool = true;

  r.quickFight = listAt(doc, "quickFight", "");
  rd.size(r.quickFight, "quickFight", kQuickFightSize);
  for (int p = kQuickFightLegendsFrom; p < kQuickFightSize; ++p) {
    const FighterRecord& f = r.at(r.quickFight[size_t(p)]);
    // The limit itself is not enough, since the comparison is strict. The selection screen lights
    // its legend marker for positions 42 to 60 without looking at the strength, so this check is
    // what keeps that marker truthful.
    if (!(f.TotalStrength > kLegendaryStrength))
      rd.fail("quickFight[" + std::to_string(p) + "]",
              "\"" + f.Surname + "\" must be a legend (total strength above 500)");
  }

  r.store = listAt(doc, "store", "");
  if (r.store.empty()) rd.fail("store", "must hold at least one fighter");
  // A price of 0 is valid for a fighter as such, but not for one the store sells.
  for (size_t i = 0; i < r.store.size(); ++i)
    if (r.at(r.store[i]).Price <= 0)
      rd.fail("store[" + std::to_string(i) + "]",
              "\"" + r.at(r.store[i]).Surname + "\" has no price");

  r.league = listAt(doc, "league", "");
  rd.size(r.league, "league", kLeagueSize);

  const json& tour = rd.member(doc, "", "tournament");
  const json& chal = rd.member(doc, "", "challenge");
  for (int t = 0; t < kTiers; ++t) {
    r.tournament[size_t(t)] = listAt(tour, kTierNames[size_t(t)], "tournament");
    rd.atLeast(r.tournament[size_t(t)], std::string("tournament.") + kTierNames[size_t(t)],
               kTournamentPoolMin);
    r.challenge[size_t(t)] = listAt(chal, kTierNames[size_t(t)], "challenge");
    // The extra entry is the one the draw leaves out: the easy pool needs at least 2 + 1 = 3
    // fighters, the medium pool 3 + 1 = 4.
    rd.atLeast(r.challenge[size_t(t)], std::string("challenge.") + kTierNames[size_t(t)],
               size_t(kChallengeOpponents[size_t(t)] + 1));
  }
  return r;
}

std::shared_ptr<const Roster> loadRoster(eng::Resources& resources) {
  // A function-local static is initialised once, even with several threads calling, so the loader
  // is registered on the first call and before the get below needs it.
  static const bool registered = [] {
    eng::Resources::registerLoader<Roster>([](eng::Resources& res, const std::string& path) {
      auto text = res.requireText(path);
      return std::make_shared<Roster>(parseRoster(text->text, text->path));
    });
    return true;
  }();
  (void)registered;
  return resources.get<Roster>("roster");
}

std::string templateName(const std::string& surname) { return "Fighters/Legendary/" + surname; }

void registerFighterTemplates(const Roster& roster) {
  // The lambda captures the record by value, so a template keeps working after the roster passed
  // in has been destroyed.
  for (const FighterRecord& f : roster.fighters)
    eng::World::registerTemplate(templateName(f.Surname),
                                 [f](eng::Object& o) { o.add<CareerFighter>(f); });
}

CareerFighter& placeFighter(eng::World& world, const FighterRecord& record, eng::Object* parent) {
  return world.create(record.Surname, parent).add<CareerFighter>(record);
}

}  // namespace fighter
