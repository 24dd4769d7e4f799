#include "platform/store/save_folder.h"

#include "platform/store/saved_keys.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

SaveInUse::SaveInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("another copy of the game is already using the save in {}; close it first",
                      folder.string())),
      folder_(folder) {}

std::filesystem::path defaultSaveFolder() {
  // A relative XDG_DATA_HOME is to be ignored, by the XDG rules.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "martial-fighter";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : ".";
  }
  return std::filesystem::path(home) / ".local" / "share" / "martial-fighter";
}

}  // namespace eng

namespace eng::store {

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

FolderLock::Result FolderLock::take(const std::filesystem::path& file, std::string& why) {
  if (fd_ >= 0) return Result::Held;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return Result::InUse;
    why = std::strerror(err);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Held;
}

namespace {

// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without RENAME_NOREPLACE: link() also refuses an existing target.
  if (link(from.c_str(), to.c_str()) != 0) return -1;
  unlink(from.c_str());
  return 0;
}

std::filesystem::path sidecar(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

}  // namespace

std::string setAside(const std::filesystem::path& file, std::string& why) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = fmt::format("{}.damaged-{}", file.stem().string(), stamp);

  for (int n = 0; n < 1000; ++n) {
    std::string name = n == 0 ? base + ".db" : fmt::format("{}-{}.db", base, n);
    std::filesystem::path target = file.parent_path() / name;
    if (renameNoReplace(file, target) != 0) {
      if (errno == EEXIST) continue;
      why = std::strerror(errno);
      return {};
    }
    // The log belongs to the damaged file and must never be replayed into the new one; the
    // shared-memory index is rebuilt from the log, so it can go.
    std::filesystem::path wal = sidecar(file, "-wal");
    if (access(wal.c_str(), F_OK) == 0 && renameNoReplace(wal, sidecar(target, "-wal")) != 0) {
      why = std::strerror(errno);
      renameNoReplace(target, file);
      return {};
    }
    unlink(sidecar(file, "-shm").c_str());
    return name;
  }
  why = "too many damaged saves already set aside";
  return {};
}

}  // namespace eng::store
