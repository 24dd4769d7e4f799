// Saved keys: the game's whole save, named integers, floats and texts.
// Reads come from memory; writes go to memory at once and to SQLite at the end of the frame,
// all of a frame's writes in one transaction, so a kill leaves each frame whole or absent.
// A key never written reads 0, 0.0 or "". A key has one type, fixed by its writer; reading it
// as another type gives that type's "not set" value.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace eng {

template <class T>
struct Key {
  std::string_view name;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;

// A key whose name is built at run time ("League" + surname + "Wins").
template <class T>
struct BuiltKey {
  std::string name;
};

// Thrown by `SavedKeys::open` when another running copy of the game holds the save. The lock is
// an OS lock on a file in the folder, so a copy that was killed never leaves it held.
class SaveInUse : public std::runtime_error {
 public:
  explicit SaveInUse(const std::filesystem::path& folder);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Where the save lives unless the host is told otherwise: $XDG_DATA_HOME/martial-fighter, or
// ~/.local/share/martial-fighter.
std::filesystem::path defaultSaveFolder();

class SavedKeys {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens (or creates) the save in this folder, creating the folder. Fails only when another
  // copy of the game holds it (throws SaveInUse). A damaged save is set aside under another
  // name and a new one started; a folder that cannot be written leaves the game playing from
  // memory and trying again about once a second. `notice()` then says what happened.
  static std::unique_ptr<SavedKeys> open(const std::filesystem::path& folder);
  // A save that lives in memory only (tests).
  static std::unique_ptr<SavedKeys> inMemory();
  // Commits what is still pending.
  virtual ~SavedKeys();

  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  const std::string& getText(std::string_view key) const;
  bool hasKey(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setText(std::string_view key, std::string value);
  // Adds and saturates at the int range instead of wrapping.
  int addInt(std::string_view key, int delta);
  void deleteKey(std::string_view key);
  void deleteAll();

  int get(IntKey k) const { return getInt(k.name); }
  float get(FloatKey k) const { return getFloat(k.name); }
  const std::string& get(TextKey k) const { return getText(k.name); }
  void set(IntKey k, int v) { setInt(k.name, v); }
  void set(FloatKey k, float v) { setFloat(k.name, v); }
  void set(TextKey k, std::string v) { setText(k.name, std::move(v)); }
  int get(const BuiltKey<int>& k) const { return getInt(k.name); }
  float get(const BuiltKey<float>& k) const { return getFloat(k.name); }
  const std::string& get(const BuiltKey<std::string>& k) const { return getText(k.name); }
  void set(const BuiltKey<int>& k, int v) { setInt(k.name, v); }
  void set(const BuiltKey<float>& k, float v) { setFloat(k.name, v); }
  void set(const BuiltKey<std::string>& k, std::string v) { setText(k.name, std::move(v)); }

  // Writes this frame's changes in one transaction. On failure (disk full, folder gone) the
  // changes stay in memory and are tried again next frame; `notice()` says why.
  void commit();
  // What the player should be told about the save (empty when all is well). Cleared by
  // `clearNotice` once shown.
  const std::string& notice() const { return notice_; }
  void clearNotice() { notice_.clear(); }
  // Snapshot of every key, for tests and the driver.
  std::vector<std::pair<std::string, Value>> all() const;

 protected:
  SavedKeys();
  // Backing storage; the in-memory save has none.
  struct Backend;
  std::unique_ptr<Backend> backend_;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  // Keys changed since the last commit; nullopt value means deleted.
  std::unordered_map<std::string, std::optional<Value>, Hash, std::equal_to<>> dirty_;
  bool clearAll_ = false;
  std::string notice_;
};

}  // namespace eng
