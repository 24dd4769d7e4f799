// The save on disk: one SQLite table of (key, type, value), kept in WAL mode so that a
// transaction is whole or absent after a kill. Only SavedKeys uses it.
#pragma once
#include "platform/store/saved_keys.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng::store {

class SaveFile {
 public:
  enum class Status {
    Ok,
    Damaged,      // not a database, failed its integrity check, or not our table
    Unavailable,  // could not be opened or written (permissions, full disk, ...)
  };
  using Row = std::pair<std::string, SavedKeys::Value>;
  struct Opened {
    std::unique_ptr<SaveFile> file;  // set when status is Ok
    Status status = Status::Unavailable;
    std::string why;  // for the player: what went wrong
    std::vector<Row> rows;
  };

  // Opens or creates the save for writing, checks it and reads every row.
  static Opened open(const std::filesystem::path& file);
  // Reads a save that may not be written (its folder is read-only); no file is ever created.
  static Opened read(const std::filesystem::path& file);
  ~SaveFile();

  // One transaction; every call returns false and sets `why` on failure, after which the
  // caller rolls back.
  bool begin(std::string& why);
  bool removeAll(std::string& why);
  bool put(std::string_view key, const SavedKeys::Value& value, std::string& why);
  bool remove(std::string_view key, std::string& why);
  bool end(std::string& why);
  void rollback();

 private:
  struct Db;
  explicit SaveFile(std::unique_ptr<Db> db);
  std::unique_ptr<Db> db_;
};

}  // namespace eng::store
