// Pictures whose decoded pixels may be let go and read back: those the resource cache and the
// model loader read from files. The renderer lets them go once it holds its own copy (the
// rasteriser keeps one in main memory), and reads them back when it needs them again: another
// texture quality, a copy freed after a while unused, a context made anew. Asking the cache for
// a picture gives it with its pixels. The picture stays the same object throughout, so the
// renderer's and the cache's "same picture once" still hold.
#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/core/image.h"

namespace eng::pixels {

// Registers `image` (made non-const by its loader) as read from `file`. Copies of it are not.
void makeReloadable(const std::shared_ptr<Image>& image, std::filesystem::path file);
bool reloadable(const Image& image);
// Lets the pixels go; false, keeping them, when the picture cannot be read back or was handed
// out a moment ago (its holder may be reading its pixels on another thread).
bool release(const Image& image);
// Reads the pixels back if they were let go. False when the file is gone or changed (logged):
// the picture is then see-through at its size, so that readers stay within its pixels. True
// for a picture that never let them go. Any thread: the file is decoded outside the lock, and
// a caller meeting a read under way waits for it instead of decoding again.
bool restore(const Image& image);
// A caller now holds the picture and may read its pixels: they stay for a while (3 s; tests
// shorten it).
void handedOut(const Image& image);
void setHeldFor(std::chrono::milliseconds held);
// Pictures whose pixels are let go now, and the bytes that saves.
struct Counts {
  size_t released = 0, bytes = 0;
  size_t readsBack = 0;  // files decoded again since the start
};
Counts counts();

}  // namespace eng::pixels
