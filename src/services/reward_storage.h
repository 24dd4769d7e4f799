// Files beside the save that must never be left half written: a write goes to a temporary
// file in the same folder and replaces the target by a rename, so a reader finds either the
// old file or the new one whole. Also the reward service's storage utilities, which look for
// and write a file in the first usable of the persistent data folders.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Writes `bytes` to `file` atomically. On failure the target is as it was, the temporary
// file is gone, and `error` (when given) says why.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

// A relative path that stays inside whatever folder it is joined to: not empty, not absolute,
// no root name, no ".." part.
bool staysInsideFolder(const std::filesystem::path& relative);

// The storage utilities (the game itself keeps its one cached picture with
// writeFileAtomically). Paths are relative to each persistent data folder.
class PersistentStorage {
 public:
  // The folders to try, in order of preference; computed once from the host's folders and
  // kept. On the desktop that is the platform's persistent data folder alone.
  static const std::vector<std::filesystem::path>& PersistentDataPaths();
  // The full path of the first folder that holds `relative`, or nothing.
  static std::optional<std::filesystem::path> GetPersistentFile(
      const std::filesystem::path& relative);
  static bool FileExists(const std::filesystem::path& folder,
                         const std::filesystem::path& relative);
  // A file with a random name can be made in the folder and deleted again.
  static bool IsDirectoryWritable(const std::filesystem::path& folder);
  // Writes over the copy that GetPersistentFile finds, else into the first folder that takes
  // it. Refuses a path that would leave its folder. True on success.
  static bool SaveData(const std::filesystem::path& relative, std::string_view bytes);

  // The same over a list of folders given (tests; the static list is computed only once).
  static std::optional<std::filesystem::path> GetPersistentFile(
      const std::vector<std::filesystem::path>& folders, const std::filesystem::path& relative);
  static bool SaveData(const std::vector<std::filesystem::path>& folders,
                       const std::filesystem::path& relative, std::string_view bytes);
  // A candidate is usable when its parent exists: a missing candidate is made, and it must
  // be writable. Failures are logged and give false.
  static bool UsableFolder(const std::filesystem::path& candidate);
  // A candidate written as parts joined by the directory separator with one in front
  // ({"storage", "sdcard0"} is /storage/sdcard0).
  static std::filesystem::path CandidateFolder(const std::vector<std::string>& parts);
  // The list from the device's internal and external folders (either may be absent) and the
  // platform's folder, which is added unless it is already there.
  static std::vector<std::filesystem::path> FolderList(
      const std::optional<std::filesystem::path>& internal,
      const std::optional<std::filesystem::path>& external, const std::filesystem::path& platform);
};

}  // namespace services
