#include "platform/store/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

namespace eng::store {

namespace {

// The stored type codes; they are part of the file format.
enum TypeCode : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kCreate =
    "CREATE TABLE saved_keys(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// A sentence fragment for the player; the OS reason is added where SQLite has one.
std::string errorText(sqlite3* db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_NOTADB:
      return "it is not a save file";
    case SQLITE_CORRUPT:
      return "its contents are corrupted";
    default:
      break;
  }
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  int err = db ? sqlite3_system_errno(db) : 0;
  if (err == ENOSPC) return "the disk is full";
  if (err) text += fmt::format(" ({})", std::strerror(err));
  return text;
}

SaveFile::Status classify(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? SaveFile::Status::Damaged
                                                               : SaveFile::Status::Unavailable;
}

struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { sqlite3_finalize(s); }
};

// Byte-for-byte file name in a URI: everything but the unreserved characters is escaped.
std::string uriPath(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

}  // namespace

struct SaveFile::Db {
  sqlite3* db = nullptr;
  Statement begin, commit, rollback, put, remove, removeAll;
  ~Db() {
    // Statements first: closing with live statements would leave the handle open.
    for (Statement* s : {&begin, &commit, &rollback, &put, &remove, &removeAll}) {
      sqlite3_finalize(s->s);
      s->s = nullptr;
    }
    sqlite3_close(db);
  }

  int prepare(Statement& st, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st.s, nullptr);
  }
  // Runs a statement to its end; `firstText` receives the first column of the first row.
  int run(const char* sql, std::string* firstText = nullptr) {
    Statement st;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
      if (first && firstText) {
        const unsigned char* t = sqlite3_column_text(st.s, 0);
        *firstText = t ? reinterpret_cast<const char*>(t) : "";
      }
      first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
};

namespace {

using Opened = SaveFile::Opened;

// Switches a checked file to the write-ahead log, after the checks so that a damaged file is
// set aside exactly as it was found.
template <class Db>
bool prepareForWrites(Db& d, Opened& out, bool create) {
  auto failRc = [&](int rc) {
    out.status = classify(rc);
    out.why = errorText(d.db, rc);
    out.rows.clear();
    return false;
  };
  int rc;
  // WAL with synchronous=NORMAL: a commit is safe from a killed process without waiting
  // for the disk; only a power cut may lose the last frames, never tear one.
  if ((rc = d.run("PRAGMA journal_mode=WAL")) != SQLITE_OK) return failRc(rc);
  if ((rc = d.run("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failRc(rc);
  if (create && (rc = d.run(kCreate)) != SQLITE_OK) return failRc(rc);
  return true;
}

// Checks the file and reads its rows; creates the table in an empty, writable file.
// Returns false with `out.status` and `out.why` set.
template <class Db>
bool checkAndLoad(Db& d, Opened& out, bool writable) {
  auto fail = [&](SaveFile::Status status, std::string why) {
    out.status = status;
    out.why = std::move(why);
    out.rows.clear();
    return false;
  };
  auto failRc = [&](int rc) { return fail(classify(rc), errorText(d.db, rc)); };

  int rc;
  std::string verdict;
  if ((rc = d.run("PRAGMA integrity_check(1)", &verdict)) != SQLITE_OK) return failRc(rc);
  if (verdict != "ok") return fail(SaveFile::Status::Damaged, "it failed its integrity check");

  std::string tables;
  if ((rc = d.run("SELECT count(*) FROM sqlite_schema", &tables)) != SQLITE_OK) return failRc(rc);
  if (tables == "0") return !writable || prepareForWrites(d, out, true);

  // Our table, its three columns in order, keyed by name.
  {
    Statement st;
    rc = sqlite3_prepare_v2(d.db, "SELECT name, pk FROM pragma_table_info('saved_keys')", -1, &st.s,
                            nullptr);
    if (rc != SQLITE_OK) return failRc(rc);
    static const char* kColumns[] = {"key", "type", "value"};
    int n = 0;
    bool shaped = true;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
      const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
      bool pk = sqlite3_column_int(st.s, 1) != 0;
      if (n >= 3 || !name || std::strcmp(name, kColumns[n]) != 0 || pk != (n == 0)) shaped = false;
      ++n;
    }
    if (rc != SQLITE_DONE) return failRc(rc);
    if (n == 0) return fail(SaveFile::Status::Damaged, "it holds no saved keys table");
    if (!shaped || n != 3)
      return fail(SaveFile::Status::Damaged, "its saved keys table has the wrong columns");
  }

  Statement st;
  rc = sqlite3_prepare_v2(d.db, "SELECT key, type, value FROM saved_keys", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return failRc(rc);
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(st.s, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
    int stored = sqlite3_column_type(st.s, 2);
    bool fits = sqlite3_column_type(st.s, 1) == SQLITE_INTEGER;
    switch (fits ? sqlite3_column_int64(st.s, 1) : -1) {
      case kInt: {
        sqlite3_int64 v = sqlite3_column_int64(st.s, 2);
        fits = stored == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX;
        if (fits) out.rows.emplace_back(std::move(key), static_cast<int>(v));
        break;
      }
      case kFloat:
        // SQLite keeps no NaN: it is stored as NULL.
        fits = stored == SQLITE_FLOAT || stored == SQLITE_INTEGER || stored == SQLITE_NULL;
        if (fits)
          out.rows.emplace_back(std::move(key),
                                stored == SQLITE_NULL
                                    ? std::nanf("")
                                    : static_cast<float>(sqlite3_column_double(st.s, 2)));
        break;
      case kText: {
        fits = stored == SQLITE_TEXT;
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2));
        if (fits)
          out.rows.emplace_back(std::move(key),
                                std::string(t, static_cast<size_t>(sqlite3_column_bytes(st.s, 2))));
        break;
      }
      default:
        fits = false;
    }
    if (!fits)
      return fail(SaveFile::Status::Damaged,
                  fmt::format("the key \"{}\" holds a value of no known type", key));
  }
  if (rc != SQLITE_DONE) return failRc(rc);
  return !writable || prepareForWrites(d, out, false);
}

}  // namespace

SaveFile::SaveFile(std::unique_ptr<Db> db) : db_(std::move(db)) {}
SaveFile::~SaveFile() = default;

SaveFile::Opened SaveFile::open(const std::filesystem::path& file) {
  Opened out;
  auto db = std::make_unique<Db>();
  int rc =
      sqlite3_open_v2(file.c_str(), &db->db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    out.status = classify(rc);
    out.why = errorText(db->db, rc);
    return out;
  }
  if (!checkAndLoad(*db, out, true)) return out;
  rc = SQLITE_OK;
  for (auto [st, sql] : {
           std::pair{&db->begin, "BEGIN IMMEDIATE"},
           std::pair{&db->commit, "COMMIT"},
           std::pair{&db->rollback, "ROLLBACK"},
           std::pair{&db->put,
                     "INSERT INTO saved_keys(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3"},
           std::pair{&db->remove, "DELETE FROM saved_keys WHERE key = ?1"},
           std::pair{&db->removeAll, "DELETE FROM saved_keys"},
       }) {
    if (rc == SQLITE_OK) rc = db->prepare(*st, sql);
  }
  if (rc != SQLITE_OK) {
    out.status = classify(rc);
    out.why = errorText(db->db, rc);
    out.rows.clear();
    return out;
  }
  out.status = Status::Ok;
  out.file.reset(new SaveFile(std::move(db)));
  return out;
}

SaveFile::Opened SaveFile::read(const std::filesystem::path& file) {
  Opened out;
  Db db;
  // immutable: nothing is written beside the file, not even the shared-memory index.
  std::string uri = "file:" + uriPath(std::filesystem::absolute(file).string()) + "?immutable=1";
  int rc = sqlite3_open_v2(uri.c_str(), &db.db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    out.status = classify(rc);
    out.why = errorText(db.db, rc);
    return out;
  }
  if (checkAndLoad(db, out, false)) out.status = Status::Ok;
  return out;
}

namespace {
// Steps a prepared statement once to its end and resets it for the next use.
bool step(sqlite3* db, sqlite3_stmt* st, std::string& why) {
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc == SQLITE_DONE) return true;
  why = errorText(db, rc);
  return false;
}
}  // namespace

bool SaveFile::begin(std::string& why) { return step(db_->db, db_->begin.s, why); }
bool SaveFile::end(std::string& why) { return step(db_->db, db_->commit.s, why); }
bool SaveFile::removeAll(std::string& why) { return step(db_->db, db_->removeAll.s, why); }

void SaveFile::rollback() {
  if (!sqlite3_get_autocommit(db_->db)) {
    sqlite3_step(db_->rollback.s);
    sqlite3_reset(db_->rollback.s);
  }
}

namespace {
// An empty view may hold no pointer at all, which SQLite would bind as NULL.
void bindKey(sqlite3_stmt* st, std::string_view key) {
  sqlite3_bind_text(st, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    SQLITE_STATIC);
}
}  // namespace

bool SaveFile::put(std::string_view key, const SavedKeys::Value& value, std::string& why) {
  sqlite3_stmt* st = db_->put.s;
  bindKey(st, key);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(st, 2, kInt);
    sqlite3_bind_int(st, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(st, 2, kFloat);
    sqlite3_bind_double(st, 3, *f);
  } else {
    const std::string& t = std::get<std::string>(value);
    sqlite3_bind_int(st, 2, kText);
    sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
  }
  return step(db_->db, st, why);
}

bool SaveFile::remove(std::string_view key, std::string& why) {
  bindKey(db_->remove.s, key);
  return step(db_->db, db_->remove.s, why);
}

}  // namespace eng::store
