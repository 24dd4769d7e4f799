/*
 * Holds the game's saved values in memory and writes the changes to disk in batches. Reads are
 * answered from `values_` alone; each change goes there and is also noted in `dirty_` or
 * `clearAll_`, which `commit` turns into one transaction. `Backend` owns the folder, its lock and
 * the open file, and edits the state of the `SavedKeys` passed to it. While the file cannot be
 * opened or written, the changes stay pending and later commits try again, so play goes on from
 * memory.
 */
#include "platform/store/saved_keys.h"

#include "platform/core/log.h"
#include "platform/store/save_file.h"
#include "platform/store/save_folder.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace eng {

namespace {
// `getText` returns a reference, so its fallback must outlive every call.
const std::string kEmpty;
// While the save cannot be opened, opening is tried again after this many commits (frames):
// often enough that saving resumes within a second, rarely enough to cost nothing.
constexpr int kReopenEvery = 60;
}  // namespace

// The save folder and the open file; absent for a save in memory only.
struct SavedKeys::Backend {
  std::filesystem::path folder;
  // Declared before `file`, so it is destroyed after it: the save is closed before another copy
  // can take the lock.
  store::FolderLock lock;
  std::unique_ptr<store::SaveFile> file;
  // The trouble last told to the player, so that a retry failing each frame tells it once.
  std::string problem;
  // Commits still to be skipped before the next try. It starts at 0, so the first commit with
  // changes after a failed opening tries at once.
  int reopenWait = 0;

  std::filesystem::path savePath() const { return folder / "save.db"; }

  void tell(SavedKeys& keys, std::string text) {
    if (text == problem) return;
    log::warn("save: {}", text);
    problem = text;
    keys.notice_ = std::move(text);
  }

  // Only the first call may load rows: `insert_or_assign` would later overwrite values the game
  // has changed since.
  void unavailable(SavedKeys& keys, bool first, const std::string& why) {
    if (first) {
      // Show what was saved before, even though nothing new can be kept.
      std::error_code ec;
      if (std::filesystem::exists(savePath(), ec)) {
        auto read = store::SaveFile::read(savePath());
        for (auto& [k, v] : read.rows) keys.values_.insert_or_assign(std::move(k), std::move(v));
      }
    }
    tell(keys, fmt::format("Your progress cannot be saved because the folder {} cannot be "
                           "written ({}); the game plays on and keeps trying.",
                           folder.string(), why));
  }

  // Creates the folder, takes the lock and opens the file, setting a damaged one aside. The
  // first time, the file's keys become the game's; later, they fill in keys the game has not
  // touched, and the pending changes go on top at the next commit.
  void attach(SavedKeys& keys, bool first) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return unavailable(keys, first, ec.message());
    std::string why;
    // Taken before the file is touched, so that two copies never open it or set it aside together.
    // A retry that already has the lock gets Held again.
    switch (lock.take(folder / "save.lock", why)) {
      case store::FolderLock::Result::Held:
        break;
      case store::FolderLock::Result::InUse:
        // Only the opening call throws; a retry runs inside `commit`, in the middle of play, and
        // just reports.
        if (first) throw SaveInUse(folder);
        return tell(keys, fmt::format("Your progress cannot be saved because another copy of "
                                      "the game is using the save in {}; the game plays on and "
                                      "keeps trying.",
                                      folder.string()));
      case store::FolderLock::Result::Failed:
        return unavailable(keys, first, why);
    }

    auto opened = store::SaveFile::open(savePath());
    std::string damaged;
    if (opened.status == store::SaveFile::Status::Damaged) {
      std::string moveWhy;
      std::string name = store::setAside(savePath(), moveWhy);
      if (name.empty()) {
        return tell(keys, fmt::format("Your save in {} is damaged ({}) and could not be moved "
                                      "aside ({}), so it is left untouched and the game plays "
                                      "on without saving.",
                                      folder.string(), opened.why, moveWhy));
      }
      damaged = fmt::format(
          "Your save was damaged ({}), so it was kept as {} in {} and a new "
          "save was started.",
          opened.why, name, folder.string());
      log::warn("save: {}", damaged);
      // The old file has been moved away, so this starts an empty save under the usual name.
      opened = store::SaveFile::open(savePath());
    }
    if (opened.status != store::SaveFile::Status::Ok) return unavailable(keys, first, opened.why);

    file = std::move(opened.file);
    for (auto& [k, v] : opened.rows) {
      // A deleted key is missing from `values_` but has an entry in `dirty_`. Without this test, a
      // key stored as 5 and deleted while the file was closed would come back as 5.
      if (keys.clearAll_ || keys.dirty_.count(k)) continue;
      keys.values_.try_emplace(std::move(k), std::move(v));
    }
    // The damage notice wins over the "saved again" one, as `notice_` holds a single text.
    if (!damaged.empty()) {
      keys.notice_ = std::move(damaged);
      problem.clear();
    } else if (!problem.empty()) {
      resumed(keys);
    }
  }

  void resumed(SavedKeys& keys) {
    problem.clear();
    keys.notice_ = fmt::format("Your progress is being saved again in {}.", folder.string());
    log::info("save: {}", keys.notice_);
  }

  // One transaction for everything pending; on failure nothing is dropped.
  bool write(SavedKeys& keys) {
    std::string why;
    bool ok = file->begin(why);
    // Must come before the puts, because `dirty_` then holds only changes made after the clearing,
    // which this would wipe.
    if (ok && keys.clearAll_) ok = file->removeAll(why);
    for (auto it = keys.dirty_.begin(); ok && it != keys.dirty_.end(); ++it)
      ok = it->second ? file->put(it->first, *it->second, why) : file->remove(it->first, why);
    if (ok) ok = file->end(why);
    if (ok) return true;
    file->rollback();
    tell(keys, fmt::format("Your progress cannot be saved to {} right now ({}); the game plays "
                           "on and keeps trying.",
                           folder.string(), why));
    return false;
  }
};

SavedKeys::SavedKeys() = default;
SavedKeys::~SavedKeys() {
  if (backend_) commit();
}

std::unique_ptr<SavedKeys> SavedKeys::inMemory() {
  return std::unique_ptr<SavedKeys>(new SavedKeys());
}

// Throws `SaveInUse` when another copy holds the lock; with other save troubles the object is
// still usable and carries a notice.
std::unique_ptr<SavedKeys> SavedKeys::open(const std::filesystem::path& folder) {
  std::unique_ptr<SavedKeys> keys(new SavedKeys());
  keys->backend_ = std::make_unique<Backend>();
  keys->backend_->folder = folder;
  keys->backend_->attach(*keys, true);
  return keys;
}

// A missing key and one of another type both read as 0; nothing is converted, so a stored float
// 2.5 gives 0 here.
int SavedKeys::getInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : 0;
}
float SavedKeys::getFloat(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : 0;
}
// The reference points into the stored value, so copy the text if the key may be set or deleted
// while it is in use.
const std::string& SavedKeys::getText(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return kEmpty;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : kEmpty;
}
bool SavedKeys::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SavedKeys::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_.insert_or_assign(std::string(key), Value(value));
}
void SavedKeys::setFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_.insert_or_assign(std::string(key), Value(value));
}
void SavedKeys::setText(std::string_view key, std::string value) {
  // Copied here first, since the next line moves `value` away.
  dirty_.insert_or_assign(std::string(key), Value(value));
  values_.insert_or_assign(std::string(key), std::move(value));
}
int SavedKeys::addInt(std::string_view key, int delta) {
  // Summed in a wider type so that it cannot overflow: 2147483647 + 1 gives 2147483648, which is
  // clamped back to 2147483647.
  long long v = static_cast<long long>(getInt(key)) + delta;
  v = std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setInt(key, static_cast<int>(v));
  return static_cast<int>(v);
}
void SavedKeys::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Recorded even when the key is not in `values_`, as a file that could not be read may still
  // hold it.
  dirty_.insert_or_assign(std::string(key), std::nullopt);
}
void SavedKeys::deleteAll() {
  values_.clear();
  // Earlier changes are moot once the table is emptied; later sets collect here again and are
  // written after the clearing.
  dirty_.clear();
  clearAll_ = true;
}

void SavedKeys::commit() {
  if (dirty_.empty() && !clearAll_) return;
  if (backend_) {
    Backend& b = *backend_;
    if (!b.file) {
      // After a failed try the counter is 60, so the next 60 commits return here and the 61st
      // tries again.
      if (b.reopenWait-- > 0) return;
      b.reopenWait = kReopenEvery;
      b.attach(*this, false);
      if (!b.file) return;
    }
    bool failing = !b.problem.empty();
    // `dirty_` and `clearAll_` are kept on failure, so the next commit repeats the whole batch.
    if (!b.write(*this)) return;
    if (failing) b.resumed(*this);
  }
  // Reached after a successful write, or directly for a save in memory only, where there is
  // nothing to write.
  dirty_.clear();
  clearAll_ = false;
}

std::vector<std::pair<std::string, SavedKeys::Value>> SavedKeys::all() const {
  std::vector<std::pair<std::string, Value>> out(values_.begin(), values_.end());
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace eng
