#include "platform/store/saved_keys.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
const std::string kEmpty;
}

struct SavedKeys::Backend {};

SavedKeys::SavedKeys() = default;
SavedKeys::~SavedKeys() = default;

std::unique_ptr<SavedKeys> SavedKeys::inMemory() {
  return std::unique_ptr<SavedKeys>(new SavedKeys());
}

std::unique_ptr<SavedKeys> SavedKeys::open(const std::filesystem::path&) { return inMemory(); }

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
  dirty_.insert_or_assign(std::string(key), Value(value));
  values_.insert_or_assign(std::string(key), std::move(value));
}
int SavedKeys::addInt(std::string_view key, int delta) {
  long long v = static_cast<long long>(getInt(key)) + delta;
  v = std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setInt(key, static_cast<int>(v));
  return static_cast<int>(v);
}
void SavedKeys::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  dirty_.insert_or_assign(std::string(key), std::nullopt);
}
void SavedKeys::deleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

void SavedKeys::commit() {
  dirty_.clear();
  clearAll_ = false;
}

std::vector<std::pair<std::string, SavedKeys::Value>> SavedKeys::all() const {
  std::vector<std::pair<std::string, Value>> out(values_.begin(), values_.end());
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace eng
