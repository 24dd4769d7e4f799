/*
 * Writes prefixed lines to stderr and, while a capture is active, also keeps them in a buffer that
 * the capture can search or join. One mutex keeps lines from different threads whole.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace eng::log {
namespace {
std::mutex gMutex;
Level gMinimum = Level::Info;
std::vector<std::string>* gCapture = nullptr;
}  // namespace

void setMinimumLevel(Level level) { gMinimum = level; }

void write(Level level, std::string_view line) {
  std::lock_guard lock(gMutex);
  // Before the level check, so a capture also gets lines too minor to print.
  if (gCapture) gCapture->emplace_back(line);
  if (level < gMinimum) return;
  static const char* kPrefix[] = {"", "warning: ", "error: "};
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

Capture::Capture() {
  std::lock_guard lock(gMutex);
  delete gCapture;
  gCapture = new std::vector<std::string>();
}
Capture::~Capture() {
  std::lock_guard lock(gMutex);
  delete gCapture;
  gCapture = nullptr;
}
bool Capture::contains(std::string_view text) const {
  std::lock_guard lock(gMutex);
  for (auto& l : *gCapture)
    if (l.find(text) != std::string::npos) return true;
  return false;
}
std::string Capture::all() const {
  std::lock_guard lock(gMutex);
  std::string out;
  for (auto& l : *gCapture) out += l + "\n";
  return out;
}

}  // namespace eng::log
