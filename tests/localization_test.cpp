// The localisation table: lookups, failures, and texts that take their Chinese entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "services/localization.h"

using namespace Translator::Runtime;

TEST(Localization, ParsesRowsAndNamesTheFieldOfABadOne) {
  // The numeric "note" shows that unknown columns are ignored whatever their type, and row "b"
  // that a missing "zh" is allowed and stays empty.
  auto t = LocalizationManager::parse(
      R"({"a": {"en": "A", "zh": "甲", "note": 1}, "b": {"en": "B"}})", "localization.json");
  EXPECT_EQ(*t["a"].zh, "甲");
  EXPECT_FALSE(t["b"].zh.has_value());
  // Caught by hand because the error's contents matter: the field is the row key and the column
  // joined by a dot. FAIL() covers the case where nothing is thrown.
  try {
    LocalizationManager::parse(R"({"a": {"zh": 3}})", "localization.json");
    FAIL();
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file(), "localization.json");
    EXPECT_EQ(e.field(), "a.zh");
  }
  EXPECT_THROW(LocalizationManager::parse("{", "x.json"), eng::DataError);
}

// The manager is static and keeps its table between tests, so each test that looks up keys resets
// it first and then names its resources.
TEST(Localization, MissingTableIsRetriedAndLogsBothErrors) {
  LocalizationManager::resetForTests();
  eng::Resources empty({"/nonexistent-folder"});
  LocalizationManager::useResources(&empty);
  eng::log::Capture capture;
  EXPECT_FALSE(LocalizationManager::GetValueByKey("menu.career", LanguageType::ZH));
  // The failed lookup logs twice: that the table is empty, and the load error that names the
  // resource.
  EXPECT_TRUE(capture.contains("多语言表为空！"));
  EXPECT_TRUE(capture.contains("localization"));
  // Once the resource is there, the next lookup loads it.
  auto real = eng::Resources::standard();
  LocalizationManager::useResources(real.get());
  EXPECT_EQ(LocalizationManager::GetValueByKey("menu.career", LanguageType::ZH), "生涯");
  EXPECT_EQ(LocalizationManager::GetValueByKey("menu.career", LanguageType::EN), "Career");
  EXPECT_FALSE(LocalizationManager::GetValueByKey("no.such.key", LanguageType::ZH));
  EXPECT_TRUE(capture.contains("多语言表中不含key:no.such.key"));
  // An unknown key is an ordinary miss with an empty result, but a language outside the enum
  // throws, even for a key that exists.
  EXPECT_THROW(LocalizationManager::GetValueByKey("menu.career", static_cast<LanguageType>(5)),
               std::out_of_range);
  // The manager holds a plain pointer to resources owned by this test, so it is cleared before
  // they are destroyed.
  LocalizationManager::useResources(nullptr);
}

TEST(Localization, TextsTakeTheChineseEntryOnWake) {
  auto res = eng::Resources::standard();
  LocalizationManager::resetForTests();
  LocalizationManager::useResources(res.get());
  // Three cases: a key with a row, a key without one, and no key at all beside a UniqueID.
  eng::World::registerScene("LocTest", {nullptr, [](eng::World& w) {
                                          auto& a = w.create("Keyed");
                                          a.add<eng::TextWidget>().text = "Career";
                                          a.add<LocalizationText>().key = "menu.career";
                                          auto& b = w.create("Unknown");
                                          b.add<eng::TextWidget>().text = "Stays";
                                          b.add<LocalizationText>().key = "nothing.here";
                                          auto& c = w.create("ById");
                                          c.add<eng::TextWidget>().text = "Scene text";
                                          c.add<UniqueID>();
                                          c.add<LocalizationText>();
                                        }});
  eng::World w(eng::SavedKeys::inMemory(), eng::Resources::standard());
  w.loadScene("LocTest");
  EXPECT_EQ(w.find("Keyed")->get<eng::TextWidget>()->text, "生涯");
  // A key without a row leaves the scene's own text in place rather than blanking it.
  EXPECT_EQ(w.find("Unknown")->get<eng::TextWidget>()->text, "Stays");
  auto* id = w.find("ById")->get<UniqueID>();
  // With no key set, the text takes the GUID of the UniqueID on the same object as its key.
  EXPECT_EQ(w.find("ById")->get<LocalizationText>()->key, id->GUID());
  // The usual written form of a GUID: 32 hex digits and 4 hyphens make 36 characters, the first
  // hyphen at index 8.
  EXPECT_EQ(id->GUID().size(), 36u);
  EXPECT_EQ(id->GUID()[8], '-');
  LocalizationManager::useResources(nullptr);
}

// One idea, one word: the stamina attribute reads the same on the fighter cards, the attribute
// screen and the skill tree, and the fight's energy bar has a word of its own.
TEST(Localization, EachIdeaKeepsOneWordAcrossScreens) {
  auto res = eng::Resources::standard();
  LocalizationManager::resetForTests();
  LocalizationManager::useResources(res.get());
  // A missing key returns "" so that the remaining comparisons still run. The EXPECT_TRUE is
  // needed because two missing keys would otherwise compare as equal.
  auto text = [](const char* key, LanguageType lang) {
    auto v = LocalizationManager::GetValueByKey(key, lang);
    EXPECT_TRUE(v) << key;
    return v.value_or("");
  };
  // The first key of each group is the reference the others are compared with, in both languages.
  // A new screen that shows one of these attributes adds its key to the group.
  const std::vector<std::vector<const char*>> sameWord = {
      {"card.stamina", "attr.stamina", "skill.stamina"},
      {"card.health", "attr.health"},
      {"card.power", "attr.power"},
      {"card.speed", "attr.speed", "skill.speed"},
      {"card.defense", "attr.defense", "skill.defense"},
      {"card.total", "attr.total"},
  };
  for (auto lang : {LanguageType::EN, LanguageType::ZH})
    for (const auto& group : sameWord)
      for (const char* key : group) EXPECT_EQ(text(key, lang), text(group[0], lang)) << key;
  // The tutorial names the energy bar; that word must not be the stamina attribute's.
  const std::string energyZh = "体力";
  EXPECT_NE(text("tutorial.bars", LanguageType::ZH).find(energyZh), std::string::npos);
  EXPECT_NE(text("card.stamina", LanguageType::ZH), energyZh);
  // The skill's description may name the energy bar, since it is the attribute's own name on the
  // card that has to differ.
  EXPECT_NE(text("skill.stamina.about", LanguageType::ZH).find(energyZh), std::string::npos);
  LocalizationManager::useResources(nullptr);
}
