// The roster data file: the sizes the screens rely on, the career's climb with its title
// fighter, the legends of the quick fight, looks that name real resources, and a damaged file
// that names the file and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "fighter/career_fighter.h"
#include "fighter/roster.h"
#include "platform/core/data_error.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace fighter;

namespace {

// The resources sit in a function static, so standard() runs once for the whole process however
// many tests ask for the roster. The roster itself is asked of loadRoster on each call.
std::shared_ptr<const Roster> gameRoster() {
  static auto res = eng::Resources::standard();
  return loadRoster(*res);
}

std::string rosterText() {
  auto res = eng::Resources::standard();
  return res->requireText("roster")->text;
}

}  // namespace

TEST(RosterData, HoldsTheListsTheScreensRelyOn) {
  auto r = gameRoster();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->career.size(), 140u);
  EXPECT_EQ(r->quickFight.size(), 61u);
  EXPECT_EQ(r->league.size(), 16u);
  EXPECT_FALSE(r->store.empty());
  for (int t = 0; t < kTiers; ++t) {
    EXPECT_GE(r->tournament[size_t(t)].size(), 9u) << t;
    // Each pool must hold at least one fighter more than kChallengeOpponents gives for its tier; a
    // pool of exactly that size fails.
    EXPECT_GE(r->challenge[size_t(t)].size(), size_t(kChallengeOpponents[size_t(t)] + 1)) << t;
  }
  // The title fight.
  EXPECT_EQ(r->at(r->career[69]).Surname, "Drumalek");
  // The list is zero-based and the stage equals the index, so the seventieth career fighter
  // carries stage 69.
  EXPECT_EQ(r->at(r->career[69]).StageInt, 69);
  // The quick fight's last nineteen are legends, the ones before are not.
  for (int p = 0; p < 61; ++p) {
    // Positions 42 to 60 are the nineteen legends. The bound is strict on their side: a total of
    // exactly 500 counts as an ordinary fighter.
    float total = r->at(r->quickFight[size_t(p)]).TotalStrength;
    if (p >= 42) {
      EXPECT_GT(total, 500.0f) << p;
    } else {
      EXPECT_LE(total, 500.0f) << p;
    }
  }
}

TEST(RosterData, CareerStrengthRisesFromBlockToBlock) {
  auto r = gameRoster();
  float previous = 0;
  for (int b = 0; b < 20; ++b) {
    float sum = 0;
    // Twenty blocks of seven cover the 140 career fighters; block 3, for example, is 21 to 27.
    // Only the averages must rise, so one fighter may be weaker than someone in an earlier block.
    for (int s = b * 7; s < b * 7 + 7; ++s) sum += r->at(r->career[size_t(s)]).TotalStrength;
    EXPECT_GT(sum / 7, previous) << "block " << b;
    previous = sum / 7;
  }
}

TEST(RosterData, EveryLookAndFlagNamesAResource) {
  auto r = gameRoster();
  auto res = eng::Resources::standard();
  auto countries = res->requireText("Flags/Countries");
  std::set<std::string> flags;
  std::istringstream lines(countries->text);
  // One country a line. Blank lines are left out, so a record with an empty country fails the
  // lookup below instead of matching a stray empty entry.
  for (std::string l; std::getline(lines, l);)
    if (!l.empty()) flags.insert(l);
  std::set<std::string> countriesUsed, names;
  for (const FighterRecord& f : r->fighters) {
    SCOPED_TRACE(f.Surname);
    EXPECT_TRUE(flags.count(f.CountryName)) << f.CountryName;
    EXPECT_TRUE(res->image("Skins/" + f.SkinName));
    EXPECT_TRUE(res->image("Cloth/" + f.ClothName));
    // insert() reports false for a name already in the set, so two fighters may not share the same
    // first name and surname.
    EXPECT_TRUE(names.insert(f.Name + " " + f.Surname).second);
    countriesUsed.insert(f.CountryName);
  }
  EXPECT_GE(countriesUsed.size(), 40u);  // a world roster, not one country
}

TEST(RosterData, EveryFighterIsATemplateCarryingItsRecord) {
  auto r = gameRoster();
  // The templates must be registered before the world is asked to instantiate one by its name.
  registerFighterTemplates(*r);
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::Object& o = w.instantiate(templateName("Drumalek"));
  auto* f = o.get<CareerFighter>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Surname, "Drumalek");
  EXPECT_EQ(f->StageInt, 69);
  EXPECT_GT(f->TotalStrength, 0);
}

// Each damage names the field that holds it.
TEST(RosterData, ADamagedFileNamesTheFileAndTheField) {
  using nlohmann::json;
  // Parsed once and copied for each case, so one damage never carries over into the next.
  const json good = json::parse(rosterText());
  struct Case {
    const char* what;
    // A null function marks the case whose text is not JSON at all; there is nothing to edit, so
    // the broken text is used directly.
    std::function<void(json&)> damage;
    const char* field;
  };
  // The expected field is a path with zero-based indexes to the first entry that breaks a rule.
  // Swapping career 3 and 4 puts both out of order, and 3 is the one reported.
  const Case cases[] = {
      {"not JSON", nullptr, "(file)"},
      {"no career", [](json& j) { j.erase("career"); }, "career"},
      {"short career", [](json& j) { j["career"].erase(j["career"].begin()); }, "career"},
      {"unknown fighter", [](json& j) { j["league"][3] = "Nobody"; }, "league[3]"},
      {"repeated surname",
       [](json& j) { j["fighters"][1]["surname"] = j["fighters"][0]["surname"]; },
       "fighters[1].surname"},
      {"bad style", [](json& j) { j["fighters"][2]["style"] = "Judo"; }, "fighters[2].style"},
      {"attribute as text", [](json& j) { j["fighters"][0]["power"] = "lots"; },
       "fighters[0].power"},
      {"missing hair", [](json& j) { j["fighters"][5].erase("hair"); }, "fighters[5].hair"},
      {"not a special", [](json& j) { j["fighters"][0]["specials"][0] = 5; },
       "fighters[0].specials[0]"},
      {"weak legend", [](json& j) { j["quickFight"][45] = j["career"][1]; }, "quickFight[45]"},
      {"stage out of order", [](json& j) { std::swap(j["career"][3], j["career"][4]); },
       "career[3]"},
      {"small pool", [](json& j) { j["tournament"]["hard"] = json::array({j["career"][80]}); },
       "tournament.hard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "{ not json";
    if (c.damage) {
      json j = good;
      c.damage(j);
      text = j.dump();
    }
    // A roster that parses without an error is the failure here. An exception of another type is
    // not caught and fails the test as well.
    try {
      parseRoster(text, "roster.json");
      ADD_FAILURE() << "accepted";
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.file(), "roster.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
}
