// Every data file reader refuses a file it cannot read with a data error that names the file,
// including JSON whose only fault is a number past what a double holds: the JSON library
// reports that as another kind of error than a syntax error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fight/fight_tuning.h"
#include "fighter/roster.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/core/data_error.h"
#include "services/localization.h"

namespace {

TEST(DataReaders, RefuseAnOverflowingNumberOrBrokenJsonNamingTheFile) {
  using Read = std::function<void(const std::string&)>;
  const struct {
    const char* file;
    Read read;
  } readers[] = {
      {"tuning", [](const std::string& t) { fight::parseFightTuning(t, "tuning"); }},
      {"roster", [](const std::string& t) { fighter::parseRoster(t, "roster"); }},
      {"clip", [](const std::string& t) { eng::parseClip(t, "clip"); }},
      {"controller",
       [](const std::string& t) {
         eng::parseController(t, "controller", [](const std::string&) { return nullptr; });
       }},
      {"table",
       [](const std::string& t) { Translator::Runtime::LocalizationManager::parse(t, "table"); }},
  };
  for (const char* text : {"{\"a\": 1e999}", "{\"a\": [-1e400]}", "{\"a\": ", "\xff"}) {
    for (const auto& r : readers) {
      try {
        r.read(text);
        ADD_FAILURE() << r.file << " read " << text;
      } catch (const eng::DataError& e) {
        EXPECT_EQ(e.file(), r.file) << text;
      } catch (const std::exception& e) {
        ADD_FAILURE() << r.file << " on " << text << ": not a data error: " << e.what();
      }
    }
  }
}

}  // namespace
