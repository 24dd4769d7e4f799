// Saved keys: a read must stay far below a frame's budget (< 100 ns) and a frame's commit of
// 40 writes to a real file must stay below 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/saved_keys.h"

namespace {

// A save the size of a long career, in a folder removed afterwards.
struct BenchSave {
  std::filesystem::path folder;
  std::unique_ptr<eng::SavedKeys> keys;
  BenchSave() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    keys = eng::SavedKeys::open(folder);
    for (int i = 0; i < 600; ++i) keys->setInt("Career" + std::to_string(i), i);
    keys->setInt("Gold", 1250);
    keys->setText("PlayerName", "Kaito");
    keys->commit();
  }
  ~BenchSave() {
    keys.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

constexpr eng::IntKey kGold{"Gold"};
constexpr eng::TextKey kName{"PlayerName"};

void SavedKeyReadInt(benchmark::State& state) {
  BenchSave save;
  for (auto _ : state) benchmark::DoNotOptimize(save.keys->get(kGold));
}
BENCHMARK(SavedKeyReadInt);

void SavedKeyReadText(benchmark::State& state) {
  BenchSave save;
  for (auto _ : state) benchmark::DoNotOptimize(save.keys->get(kName).size());
}
BENCHMARK(SavedKeyReadText);

// A frame that writes 40 keys and commits them to the file in one transaction.
void SavedKeysFrameCommit40(benchmark::State& state) {
  BenchSave save;
  std::vector<std::string> names;
  names.reserve(40);
  for (int i = 0; i < 40; ++i) names.push_back("Frame" + std::to_string(i));
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (auto& k : names) save.keys->setInt(k, n);
    save.keys->commit();
  }
  if (!save.keys->notice().empty()) state.SkipWithError(save.keys->notice().c_str());
}
BENCHMARK(SavedKeysFrameCommit40)->Unit(benchmark::kMicrosecond);

}  // namespace
