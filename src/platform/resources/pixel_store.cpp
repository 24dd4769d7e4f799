#include "platform/resources/pixel_store.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/core/log.h"

namespace eng::pixels {

namespace {

using Clock = std::chrono::steady_clock;
// Long enough for a scene builder on a loading thread to read what it was just given.
std::atomic<Clock::duration> gHeldFor{std::chrono::seconds(3)};

struct Entry {
  std::weak_ptr<Image> image;  // expired: the address may now belong to another picture
  std::filesystem::path file;
  bool released = false;
  bool reading = false;     // being read back, outside the lock
  bool unreadable = false;  // the last read back failed
  Clock::time_point handedOut{};
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<const Image*, Entry> entries;
  std::condition_variable readBack;  // an entry stopped `reading`
  size_t added = 0;
  size_t readsBack = 0;  // files decoded again
};
Registry& registry() {
  static Registry r;
  return r;
}

// The live entry for `image`, else null (and a stale one is dropped). Under the lock.
Entry* find(Registry& r, const Image& image) {
  auto it = r.entries.find(&image);
  if (it == r.entries.end()) return nullptr;
  if (it->second.image.expired()) {
    r.entries.erase(it);
    return nullptr;
  }
  return &it->second;
}

}  // namespace

void makeReloadable(const std::shared_ptr<Image>& image, std::filesystem::path file) {
  if (!image) return;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Now and then forget the pictures that are gone, so the table does not grow.
  if (++r.added % 256 == 0)
    std::erase_if(r.entries, [](const auto& e) { return e.second.image.expired(); });
  Entry e;
  e.image = image;
  e.file = std::move(file);
  e.handedOut = Clock::now();
  r.entries[image.get()] = std::move(e);
}

bool reloadable(const Image& image) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return find(r, image) != nullptr;
}

bool release(const Image& image) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Entry* e = find(r, image);
  if (!e || e->reading || Clock::now() - e->handedOut < gHeldFor.load()) return false;
  if (e->released) return true;
  auto img = e->image.lock();
  std::vector<uint8_t>().swap(img->rgba);  // gives the memory back, not just the size
  e->released = true;
  return true;
}

bool restore(const Image& image) {
  Registry& r = registry();
  std::unique_lock lock(r.mutex);
  Entry* e = find(r, image);
  if (!e || !e->released) return true;
  // Another thread is reading it back (a worker ahead of a first draw): wait for that one.
  if (e->reading) {
    r.readBack.wait(lock, [&] { return !e->reading; });
    if (!e->released) return !e->unreadable;
    // Let go again before this thread woke: read it back here.
  }
  // Decoded outside the lock, so that other pictures can be let go or read meanwhile. `img`
  // keeps the entry alive: only entries of pictures gone are ever dropped.
  auto img = e->image.lock();
  const std::filesystem::path file = e->file;
  e->reading = true;
  lock.unlock();
  std::string err;
  auto again = Image::load(file, &err);
  const bool ok = again && again->width == img->width && again->height == img->height;
  if (!ok)
    log::error("{}: cannot read the picture again: {}", file.string(),
               again ? "its size changed" : err);
  lock.lock();
  ++r.readsBack;
  if (ok)
    img->rgba = std::move(again->rgba);
  else
    img->rgba.assign(size_t(img->width) * size_t(img->height) * 4, 0);
  e->released = false;
  e->reading = false;
  e->unreadable = !ok;
  r.readBack.notify_all();
  return ok;
}

void handedOut(const Image& image) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (Entry* e = find(r, image)) e->handedOut = Clock::now();
}

void setHeldFor(std::chrono::milliseconds held) { gHeldFor = held; }

Counts counts() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Counts c;
  c.readsBack = r.readsBack;
  for (auto& [key, e] : r.entries)
    if (e.released && !e.image.expired()) {
      ++c.released;
      c.bytes += size_t(key->width) * size_t(key->height) * 4;
    }
  return c;
}

}  // namespace eng::pixels
