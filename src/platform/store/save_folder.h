// The save folder's housekeeping: the lock that keeps a second copy of the game out, setting a
// damaged save aside without overwriting an earlier one, and the user's data folder.
#pragma once
#include <filesystem>
#include <string>

namespace eng::store {

// Holds an exclusive flock on a file; the OS drops it when the process ends, however it ends.
class FolderLock {
 public:
  enum class Result { Held, InUse, Failed };
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();
  // On Failed, `why` says what the OS said.
  Result take(const std::filesystem::path& file, std::string& why);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Renames `file` (and its write-ahead log, if any) to `<stem>.damaged-YYYYMMDD-HHMMSS[-n].db`
// beside it, never replacing an existing file. Returns the new file name, or empty on failure
// with `why` set; on failure nothing has moved.
std::string setAside(const std::filesystem::path& file, std::string& why);

}  // namespace eng::store
