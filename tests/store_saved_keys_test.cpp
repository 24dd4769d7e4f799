// The saved keys on disk: what goes in comes back after a reopen, damaged saves are set aside,
// a folder that cannot be written leaves the game playing, and a second copy is kept out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "platform/core/log.h"
#include "platform/store/saved_keys.h"
#include "store_temp_folder.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Checks the save by round trips through a real folder: a test opens SavedKeys on a TempFolder,
// writes, destroys the object, then opens the folder again and reads what reached the file. The
// first object has to be gone before the second open, because a save still held refuses another
// copy with SaveInUse. Failures are staged from outside, by overwriting save.db, running SQL on it
// or blocking the folder, and are judged by the text of notice() and the files left behind.
std::vector<fs::path> setAsideFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name.starts_with("save.damaged-") && name.ends_with(".db")) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Creates the file when it does not exist, as sqlite3_open does by default. The ASSERT leaves only
// this helper, so a calling test carries on after a failed open.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Commits until the save reports that it writes again, as the game's frames would.
bool commitUntilSaving(SavedKeys& keys, int frames = 200) {
  // Retrying is driven by commits, not by a clock, and the notice is read after each one. False
  // means that no commit within the limit reported a recovery.
  for (int i = 0; i < frames; ++i) {
    keys.commit();
    if (keys.notice().find("saved again") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(StoreSavedKeys, EveryKindOfValueComesBackAfterReopen) {
  TempFolder dir;
  const std::vector<std::pair<std::string, SavedKeys::Value>> values = {
      {"Gold", 1250},
      {"gold", -3},  // keys are spelled exactly, letter case included
      {"IntMax", std::numeric_limits<int>::max()},
      {"IntMin", std::numeric_limits<int>::min()},
      {"PlayerPoints", 12.375f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Huge", std::numeric_limits<float>::infinity()},
      {"Name", std::string("Kaito")},
      {"Empty", std::string()},
      {"Wide", std::string("L\xc3\xa9o \xe6\x9d\x8e")},
      {"Nul", std::string("a\0b", 3)},
      {"It's; DROP TABLE saved_keys; --", std::string("'); DELETE FROM saved_keys; --")},
      {"", 7},
  };
  {
    auto keys = SavedKeys::open(dir.path);
    EXPECT_EQ(keys->notice(), "");
    // The key type is built from the type each variant holds, so an int goes in as an int key and
    // a string as a string key. The init-capture gives the lambda a plain reference to the
    // structured binding.
    for (auto& [k, v] : values)
      std::visit([&, &k = k](auto& x) { keys->set(BuiltKey<std::decay_t<decltype(x)>>{k}, x); }, v);
    // Kept out of the table because NaN never equals itself, so the comparison in the loop below
    // would fail even for a correct save.
    keys->setFloat("NotANumber", std::nanf(""));
    keys->commit();
    // Written after the last commit: closing the save commits it.
    keys->setInt("Late", 9);
  }
  auto keys = SavedKeys::open(dir.path);
  EXPECT_EQ(keys->notice(), "");
  for (auto& [k, v] : values) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(keys->hasKey(k));
    // all() hands back the variant itself, so the comparison covers the stored type as well as the
    // value; a float that came back as an int would fail.
    auto all = keys->all();
    auto it = std::find_if(all.begin(), all.end(), [&, &k = k](auto& p) { return p.first == k; });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->second, v);
  }
  EXPECT_TRUE(std::isnan(keys->getFloat("NotANumber")));
  EXPECT_EQ(keys->getInt("Late"), 9);
  // The two extra keys are NotANumber and Late: 13 table entries + 2 = 15. A larger count would
  // mean that some key was stored twice or altered.
  EXPECT_EQ(keys->all().size(), values.size() + 2);
}

TEST(StoreSavedKeys, AKeyHasTheTypeOfItsLastWriter) {
  TempFolder dir;
  {
    auto keys = SavedKeys::open(dir.path);
    keys->setInt("Arena", 2);
    keys->setText("Arena", "Harbour");  // the writer changes the type
    keys->setFloat("Speed", 4.5f);
    keys->commit();
  }
  auto keys = SavedKeys::open(dir.path);
  EXPECT_EQ(keys->getText("Arena"), "Harbour");
  EXPECT_EQ(keys->getInt("Arena"), 0);  // read as another type: that type's "not set"
  EXPECT_EQ(keys->getInt("Speed"), 0);
  EXPECT_EQ(keys->getText("Speed"), "");
  EXPECT_EQ(keys->getFloat("Speed"), 4.5f);
  EXPECT_EQ(keys->getFloat("Missing"), 0.0f);
  EXPECT_FALSE(keys->hasKey("Missing"));
}

TEST(StoreSavedKeys, DeletesReachTheFileWithTheSameFramesWrites) {
  TempFolder dir;
  {
    auto keys = SavedKeys::open(dir.path);
    for (const char* k : {"A", "B", "C"}) keys->setInt(k, 1);
    keys->commit();
    // This delete gets a commit of its own, while the deleteAll below shares one with a later
    // write. Order within that frame matters: clearing after the write would lose Fresh.
    keys->deleteKey("A");
    keys->commit();
    keys->deleteAll();
    keys->setInt("Fresh", 5);  // after deleteAll in the same frame: kept
    keys->commit();
  }
  auto keys = SavedKeys::open(dir.path);
  EXPECT_EQ(keys->all(), (std::vector<std::pair<std::string, SavedKeys::Value>>{{"Fresh", 5}}));
}

TEST(StoreSavedKeys, CountersSaturateInsteadOfWrapping) {
  // Sums past either limit stop at it: kMax - 1 + 5 gives kMax. kMax + kMin is -1, which fits in
  // an int, so opposite signs must not trigger the clamp.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    int start, delta, expect;
  } cases[] = {
      {kMax - 1, 5, kMax}, {kMax, kMax, kMax}, {kMin + 1, -5, kMin},
      {kMin, kMin, kMin},  {kMax, kMin, -1},   {10, -3, 7},
  };
  auto keys = SavedKeys::inMemory();
  for (auto& c : cases) {
    keys->setInt("Gold", c.start);
    EXPECT_EQ(keys->addInt("Gold", c.delta), c.expect) << c.start << " + " << c.delta;
    EXPECT_EQ(keys->getInt("Gold"), c.expect);
  }
}

TEST(StoreSavedKeys, ADamagedSaveIsSetAsideAndANewOneStarted) {
  // Each case builds its own bad save.db in an empty folder. The cause is a piece of text that the
  // notice has to contain besides the word "damaged".
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* cause;  // in the player's notice
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& f) { writeFile(f, std::string(3000, 'x') + "not a save\n"); },
       "not a save file"},
      {"torn pages",
       [](const fs::path& f) {
         {
           // open() takes the folder, so the file's parent is passed. The inner scope closes the
           // save, which commits the 400 texts before the bytes are read back.
           auto keys = SavedKeys::open(f.parent_path());
           for (int i = 0; i < 400; ++i)
             keys->setText("Key" + std::to_string(i), std::string(200, 'v'));
         }
         std::string bytes = readFile(f);
         // The loop below writes up to byte 20479, so the file must be longer than that; 400 texts
         // of 200 bytes already make 80,000.
         ASSERT_GT(bytes.size(), 5 * 4096u);
         // The first 4096 bytes stay intact, SQLite's file header among them, so the file still
         // looks like a database and the damage lies deeper in.
         for (size_t i = 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
         writeFile(f, bytes);
       },
       ""},
      {"another program's tables",
       [](const fs::path& f) { runSql(f, "CREATE TABLE scores(who, points);"); },
       "no saved keys table"},
      {"wrong columns",
       [](const fs::path& f) {
         runSql(f, "CREATE TABLE saved_keys(key TEXT PRIMARY KEY, value);");
       },
       "wrong columns"},
      {"unknown type code",
       [](const fs::path& f) {
         // The table itself has the expected columns; only the row is bad, with type code 7. The
         // notice must therefore name the key, Gold.
         runSql(f,
                "CREATE TABLE saved_keys(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "value) WITHOUT ROWID; INSERT INTO saved_keys VALUES('Gold', 7, 1);");
       },
       "\"Gold\""},
      {"int out of range",
       [](const fs::path& f) {
         // SQLite stores 64-bit integers, so the insert succeeds, but 5,000,000,000 is above the
         // int maximum of 2,147,483,647 and has to be rejected rather than cut down.
         runSql(f,
                "CREATE TABLE saved_keys(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "value) WITHOUT ROWID; INSERT INTO saved_keys VALUES('Gold', 0, 5000000000);");
       },
       "\"Gold\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    fs::path file = dir.path / "save.db";
    c.damage(file);
    // Read before open() touches the folder, so the set-aside file can be compared byte for byte
    // with the damaged one.
    const std::string original = readFile(file);
    {
      auto keys = SavedKeys::open(dir.path);
      EXPECT_NE(keys->notice().find("damaged"), std::string::npos) << keys->notice();
      EXPECT_NE(keys->notice().find(c.cause), std::string::npos) << keys->notice();
      EXPECT_TRUE(keys->all().empty());
      auto aside = setAsideFiles(dir.path);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(readFile(aside[0]) == original) << "the set-aside file was changed";
      EXPECT_NE(keys->notice().find(aside[0].filename().string()), std::string::npos);
      // Not committed here: closing the save writes it, which shows that the newly started save
      // accepts writes.
      keys->setInt("Gold", 40);
    }
    auto keys = SavedKeys::open(dir.path);
    // The damage is reported only in the session that found it; the next open reads the new save
    // without a notice.
    EXPECT_EQ(keys->notice(), "");
    EXPECT_EQ(keys->getInt("Gold"), 40);
  }
}

TEST(StoreSavedKeys, ASecondDamagedSaveNeverReplacesTheFirst) {
  TempFolder dir;
  writeFile(dir.path / "save.db", std::string(2000, 'a'));
  SavedKeys::open(dir.path).reset();
  // Overwrites the save begun by the previous open with different damage, so the two set-aside
  // files can be told apart.
  writeFile(dir.path / "save.db", std::string(2000, 'b'));
  SavedKeys::open(dir.path).reset();  // most likely within the same second as the first
  auto aside = setAsideFiles(dir.path);
  ASSERT_EQ(aside.size(), 2u);
  // A set ignores which file sorts first, and would shrink to one entry if both files held the
  // same bytes.
  std::set<std::string> contents{readFile(aside[0]), readFile(aside[1])};
  EXPECT_TRUE(contents == (std::set<std::string>{std::string(2000, 'a'), std::string(2000, 'b')}));
}

TEST(StoreSavedKeys, AFolderThatCannotBeMadePlaysFromMemoryAndSavesOnceItCan) {
  TempFolder dir;
  fs::path blocker = dir.path / "blocker";
  writeFile(blocker, "a file where the folder should be");
  // The parent of this path is a regular file, so the folder cannot be created. Unlike permission
  // bits, this stops root as well.
  fs::path folder = blocker / "save";
  {
    auto keys = SavedKeys::open(folder);
    EXPECT_NE(keys->notice().find(folder.string()), std::string::npos) << keys->notice();
    EXPECT_NE(keys->notice().find("cannot be saved"), std::string::npos);
    keys->setInt("Gold", 300);
    keys->setText("Name", "Rin");
    keys->commit();
    keys->addInt("Gold", 5);
    keys->commit();
    EXPECT_EQ(keys->getInt("Gold"), 305);
    // With the file gone the whole path can be created, and a later commit must write everything
    // held in memory so far, not just the newest change.
    fs::remove(blocker);
    EXPECT_TRUE(commitUntilSaving(*keys)) << keys->notice();
  }
  auto keys = SavedKeys::open(folder);
  EXPECT_EQ(keys->getInt("Gold"), 305);
  EXPECT_EQ(keys->getText("Name"), "Rin");
}

TEST(StoreSavedKeys, AReadOnlyFolderShowsTheOldSaveAndKeepsNewWritesUntilItCanSave) {
  TempFolder dir;
  // The temporary is destroyed at the end of the statement, which commits Gold and releases the
  // save.
  SavedKeys::open(dir.path)->setInt("Gold", 5);
  // Read and execute still let files be listed and opened, but no file can be created in the
  // folder.
  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
  // Root ignores permission bits, so a real file creation is tried; if it works, the rest of the
  // test would prove nothing.
  if (int fd = ::open((dir.path / "probe").c_str(), O_CREAT | O_WRONLY, 0600); fd >= 0) {
    close(fd);
    GTEST_SKIP() << "permissions do not stop writes here (running as root)";
  }
  {
    auto keys = SavedKeys::open(dir.path);
    EXPECT_NE(keys->notice().find(dir.path.string()), std::string::npos) << keys->notice();
    EXPECT_EQ(keys->getInt("Gold"), 5);
    keys->addInt("Gold", 1);
    keys->commit();
    fs::permissions(dir.path, fs::perms::owner_all);
    EXPECT_TRUE(commitUntilSaving(*keys)) << keys->notice();
  }
  // 5 from the old save plus the 1 added while the folder was read-only. Had the old save not been
  // read, the result would be 1.
  EXPECT_EQ(SavedKeys::open(dir.path)->getInt("Gold"), 6);
}

TEST(StoreSavedKeys, ASecondCopyOnTheSameSaveIsRefused) {
  TempFolder dir;
  auto first = SavedKeys::open(dir.path);
  first->setInt("Gold", 1);
  try {
    SavedKeys::open(dir.path);
    // Reached only when nothing was thrown. An exception of another type passes the handler and
    // fails the test too.
    ADD_FAILURE() << "second open was allowed";
  } catch (const SaveInUse& e) {
    EXPECT_EQ(e.folder(), dir.path);
    EXPECT_NE(std::string(e.what()).find(dir.path.string()), std::string::npos);
  }
  // Closing the first copy commits its Gold and frees the save, so the open below succeeds.
  first.reset();
  EXPECT_EQ(SavedKeys::open(dir.path)->getInt("Gold"), 1);
}

TEST(StoreSavedKeys, TheDefaultFolderFollowsTheUsersDataFolder) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the setenv calls below may invalidate the pointer from getenv. After
  // them oldXdg is only tested for null, to tell an unset variable from an empty one.
  std::string keep = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(defaultSaveFolder(), fs::path("/data/home/martial-fighter"));
  // The XDG rules accept absolute paths only, so a relative value has to fall back to the folder
  // under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  if (const char* home = std::getenv("HOME"); home && home[0]) {
    EXPECT_EQ(defaultSaveFolder(), fs::path(home) / ".local/share/martial-fighter");
  }
  if (oldXdg)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
