/*
 * Finds usable data folders and saves files in them by writing a temporary file and renaming it
 * over the target. The folder list is built once per process, and its order is the order of both
 * searching and saving. A save first replaces the copy that a search would find, then falls back
 * to the folders in turn. Relative paths must pass staysInsideFolder before a search or save uses
 * them.
 */
#include "services/reward_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/core/log.h"
#include "platform/host/persistent_folder.h"

namespace fs = std::filesystem;

namespace services {

namespace {

std::string randomSuffix() {
  std::random_device source;
  return std::to_string(source()) + std::to_string(source());
}

// Returns false so that a caller can store the reason and leave in one statement; a null error
// pointer drops the reason.
bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The first part list whose folder is usable (device builds).
[[maybe_unused]] std::optional<fs::path> firstUsable(
    std::initializer_list<std::vector<std::string>> lists) {
  // List order is preference. UsableFolder may create the folder it tests, so stopping at the
  // first hit also avoids creating the later ones.
  for (const auto& parts : lists) {
    fs::path p = PersistentStorage::CandidateFolder(parts);
    if (PersistentStorage::UsableFolder(p)) return p;
  }
  return std::nullopt;
}

}  // namespace

// The temporary file lies beside the target because a rename cannot cross file systems. The
// target's folder must already exist, as nothing here creates it.
bool writeFileAtomically(const fs::path& file, std::string_view bytes, std::string* error) {
  fs::path temp = file;
  temp += ".part-" + randomSuffix();
  // O_EXCL makes a name clash fail instead of writing into a file that is already there.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, temp.string() + ": " + std::strerror(errno));
  const char* at = bytes.data();
  size_t left = bytes.size();
  std::string why;
  while (left > 0 && why.empty()) {
    // A write may take only part of the bytes: 4096 of 10000 leaves 5904 for the next round. An
    // interrupted call is simply repeated.
    ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      why = std::strerror(errno);
    else
      at += n, left -= size_t(n);
  }
  // On the disk before the rename, or a crash could leave the new name over empty bytes.
  if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
  // Closing can report a late write error, which must also prevent the rename; an earlier error
  // keeps its message.
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  std::error_code ec;
  if (why.empty()) {
    fs::rename(temp, file, ec);
    if (ec) why = ec.message();
  }
  if (!why.empty()) {
    // After a failure the target still has its old content, and only the temporary file has to go.
    fs::remove(temp, ec);
    return fail(error, file.string() + ": " + why);
  }
  return true;
}

// Judges the text of the path alone: "saves/slot.dat" passes, "a/../b" is refused although it
// would stay inside, and "saves/" is refused for naming no file.
bool staysInsideFolder(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
      relative.has_root_directory())
    return false;
  for (const fs::path& part : relative)
    if (part == "..") return false;
  return relative.has_filename();
}

// Each part gets a separator in front, so {"storage", "sdcard0"} becomes the absolute path
// "/storage/sdcard0" on Android.
fs::path PersistentStorage::CandidateFolder(const std::vector<std::string>& parts) {
  std::string p;
  for (const std::string& part : parts) p += fs::path::preferred_separator + part;
  return p;
}

// Creates a real file instead of reading permission bits, which do not reveal a read-only mount. A
// folder whose probe cannot be removed again also counts as not writable.
bool PersistentStorage::IsDirectoryWritable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  fs::path probe = folder / ("write-test-" + randomSuffix());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return fs::remove(probe, ec);
}

bool PersistentStorage::UsableFolder(const fs::path& candidate) {
  try {
    // Only the last level may be created: "/storage/sdcard1" is made if "/storage" exists, but no
    // whole tree is built for a place the device lacks.
    if (!fs::exists(candidate.parent_path())) return false;
    if (!fs::exists(candidate)) {
      eng::log::info("creating directory: {}", candidate.string());
      fs::create_directory(candidate);
    }
    if (IsDirectoryWritable(candidate)) return true;
    eng::log::warn("persistent data path not writable: {}", candidate.string());
  } catch (const std::exception& e) {
    eng::log::error("{}", e.what());
  }
  return false;
}

std::vector<fs::path> PersistentStorage::FolderList(const std::optional<fs::path>& internal,
                                                    const std::optional<fs::path>& external,
                                                    const fs::path& platform) {
  std::vector<fs::path> list;
  if (internal) list.push_back(*internal);
  if (external) list.push_back(*external);
  // Where internal already is the platform's folder, the list keeps one entry, so a failed save
  // does not try the same folder twice.
  if (!platform.empty() && std::find(list.begin(), list.end(), platform) == list.end())
    list.push_back(platform);
  return list;
}

const std::vector<fs::path>& PersistentStorage::PersistentDataPaths() {
  // A function-local static is initialised once, even with several threads, so the probing is not
  // repeated and the returned reference stays valid. Folders that become usable later are not
  // noticed.
  static const std::vector<fs::path> list = [] {
    std::optional<fs::path> internal, external;
#if defined(__ANDROID__) && defined(FIGHTER_APP_ID)
    internal =
        firstUsable({{"storage", "emulated", "0", "Android", "data", FIGHTER_APP_ID, "files"},
                     {"data", "data", FIGHTER_APP_ID, "files"}});
    external = firstUsable({{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}});
#else
    if (!eng::persistentDataFolder().empty()) internal = eng::persistentDataFolder();
#endif
    return FolderList(internal, external, eng::persistentDataFolder());
  }();
  return list;
}

bool PersistentStorage::FileExists(const fs::path& folder, const fs::path& relative) {
  std::error_code ec;
  return staysInsideFolder(relative) && fs::is_directory(folder, ec) &&
         fs::is_regular_file(folder / relative, ec);
}

std::optional<fs::path> PersistentStorage::GetPersistentFile(const std::vector<fs::path>& folders,
                                                             const fs::path& relative) {
  // The first match in list order wins, so a copy in an earlier folder hides those in later ones.
  for (const fs::path& f : folders)
    if (FileExists(f, relative)) return f / relative;
  return std::nullopt;
}
std::optional<fs::path> PersistentStorage::GetPersistentFile(const fs::path& relative) {
  return GetPersistentFile(PersistentDataPaths(), relative);
}

bool PersistentStorage::SaveData(const std::vector<fs::path>& folders, const fs::path& relative,
                                 std::string_view bytes) {
  if (!staysInsideFolder(relative)) {
    eng::log::warn("couldn't save data to: {} (the path must stay inside the data folder)",
                   relative.string());
    return false;
  }
  std::string error;
  // The copy that searches find is replaced first; a new file in a later folder would stay hidden
  // behind it.
  std::optional<fs::path> existing = GetPersistentFile(folders, relative);
  if (existing) {
    if (writeFileAtomically(*existing, bytes, &error)) return true;
    eng::log::warn("couldn't save data to: {}", existing->string());
    eng::log::error("{}", error);
  }
  for (const fs::path& folder : folders) {
    fs::path target = folder / relative;
    if (existing && target == *existing) continue;  // just failed
    try {
      // Both calls can throw, for instance on a missing permission; the handler then moves on to
      // the next folder.
      if (!fs::exists(target.parent_path())) {
        eng::log::info("creating directory: {}", target.parent_path().string());
        fs::create_directories(target.parent_path());
      }
    } catch (const std::exception& e) {
      eng::log::warn("couldn't save data to: {}", target.string());
      eng::log::error("{}", e.what());
      continue;
    }
    if (writeFileAtomically(target, bytes, &error)) {
      // The old copy would be found first and shadow this one; it is whole but out of date.
      std::error_code ec;
      // Removed only after the new file is complete, so a full copy exists at every moment.
      if (existing) fs::remove(*existing, ec);
      return true;
    }
    eng::log::warn("couldn't save data to: {}", target.string());
    eng::log::error("{}", error);
  }
  eng::log::warn("couldn't save data to any persistent data path");
  return false;
}
bool PersistentStorage::SaveData(const fs::path& relative, std::string_view bytes) {
  return SaveData(PersistentDataPaths(), relative, bytes);
}

}  // namespace services
