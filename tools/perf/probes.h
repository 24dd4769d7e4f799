// Small measuring aids for the performance tools: clocks (wall, this thread's CPU, the whole
// process's CPU), the process's memory as the kernel counts it, order statistics of a series
// of frame times and the trend of a series of memory readings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace perf {

double wallMs();           // a steady clock, ms
double threadCpuMs();      // CPU time of the calling thread, ms
double processCpuMs();     // CPU time of every thread of the process, ms
double loadAverage1Min();  // the machine's load over the last minute, -1 when unknown

struct Memory {
  double residentMb = 0;   // VmRSS
  double peakMb = 0;       // VmHWM, the high-water mark of VmRSS
  double fileMb = 0;       // RssFile: of VmRSS, the pages of mapped files (mostly code)
  double heapInUseMb = 0;  // bytes the allocator has handed out and not had back
  double heapFreeMb = 0;   // free bytes inside its arenas, resident or given back
};
Memory memoryNow();

struct Summary {
  size_t count = 0;
  double mean = 0, median = 0, p95 = 0, p99 = 0, max = 0;
};
// Nearest-rank percentiles: p99 of 1000 frames is the 990th smallest.
Summary summarize(std::vector<double> values);

// Least-squares slope of y over its index (units of y per step), 0 for fewer than two.
double slope(const std::vector<double>& y, size_t from = 0);

std::string fixed(double v, int decimals = 1);

}  // namespace perf
