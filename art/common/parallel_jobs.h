// Runs a bake's independent jobs on every core. A job that throws is reported with its name
// and the others still run, so one broken recipe shows every other problem in the same bake.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace art {

// Calls job(i) for i in [0, count) on a pool of threads; name(i) labels a failure in the
// log as "tool: name: what". Returns false when any job threw.
inline bool runParallel(size_t count, const char* tool,
                        const std::function<std::string(size_t)>& name,
                        const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex logMutex;
  auto worker = [&] {
    for (size_t i; (i = next++) < count;) {
      try {
        job(i);
      } catch (const std::exception& e) {
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "%s: %s: %s\n", tool, name(i).c_str(), e.what());
        failed = true;
      }
    }
  };
  unsigned n = std::max(2u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  return !failed;
}

}  // namespace art
