/*
 * Reads clocks, the load average, the process's memory and the allocator's counters, and boils
 * series of numbers down to percentiles or a trend. The functions share no state, so a clock
 * reading is of use only when subtracted from an earlier one of the same clock.
 */
#include "probes.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace perf {

namespace {
double clockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A "VmRSS:   123456 kB" line of /proc/self/status, in MB.
double statusMb(const std::string& status, const char* field) {
  auto at = status.find(field);
  if (at == std::string::npos) return 0;
  return std::strtod(status.c_str() + at + std::char_traits<char>::length(field), nullptr) / 1024.0;
}
}  // namespace

double wallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
double threadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

double loadAverage1Min() {
  std::ifstream in("/proc/loadavg");
  double load = -1;
  in >> load;
  // A failed parse writes 0 into load, so the stream's state decides, not the -1 it began with.
  return in ? load : -1;
}

Memory memoryNow() {
  std::ifstream in("/proc/self/status");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string status = ss.str();
  Memory m;
  m.residentMb = statusMb(status, "VmRSS:");
  m.peakMb = statusMb(status, "VmHWM:");
  m.fileMb = statusMb(status, "RssFile:");
  struct mallinfo2 info = mallinfo2();
  // uordblks leaves out the large blocks the allocator maps on their own; hblkhd adds them.
  m.heapInUseMb = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
  m.heapFreeMb = double(info.fordblks) / (1024.0 * 1024.0);
  return m;
}

Summary summarize(std::vector<double> v) {
  Summary s;
  s.count = v.size();
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  auto rank = [&](double q) {
    // Ten values: q 0.5 gives rank 5, v[4]; q 0.95 gives 9.5, rounded up to rank 10, v[9].
    size_t r = size_t(std::ceil(q * double(v.size())));
    return v[std::clamp<size_t>(r, 1, v.size()) - 1];
  };
  s.mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  s.median = rank(0.5);
  s.p95 = rank(0.95);
  s.p99 = rank(0.99);
  s.max = v.back();
  return s;
}

double slope(const std::vector<double>& y, size_t from) {
  if (y.size() < from + 2) return 0;
  double n = double(y.size() - from), sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = from; i < y.size(); ++i) {
    double x = double(i);
    sx += x, sy += y[i], sxx += x * x, sxy += x * y[i];
  }
  double d = n * sxx - sx * sx;
  // For y = 1, 3, 5: d = 3*5 - 3*3 = 6 and the slope is (3*13 - 3*9) / 6 = 2.
  return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

std::string fixed(double v, int decimals) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

}  // namespace perf
