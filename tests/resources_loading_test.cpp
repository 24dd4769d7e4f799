// Resource loads shared between the game thread and the prefetch workers: each resource loads
// once however many ask, an ask for one under way waits for it, and a failure on a worker
// reaches the thread that asks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace {

struct Slow {
  std::string path;
};
std::atomic<int> gLoads{0};

void registerSlow() {
  static const bool once = [] {
    eng::Resources::registerLoader<Slow>([](eng::Resources&, const std::string& path) {
      ++gLoads;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (path.starts_with("bad")) throw eng::DataError(path, "(file)", "is damaged");
      return std::make_shared<Slow>(Slow{path});
    });
    return true;
  }();
  (void)once;
}

}  // namespace

TEST(ResourceLoading, PrefetchedLoadsHappenOnceAndAskersWaitForThem) {
  registerSlow();
  gLoads = 0;
  eng::Resources res({});
  for (int i = 0; i < 3; ++i) res.prefetch<Slow>("a");
  res.prefetch<Slow>("b");
  // Asked at once from here and from another thread: while a worker loads it, both wait.
  std::shared_ptr<const Slow> other;
  std::thread t([&] { other = res.get<Slow>("a"); });
  auto a = res.get<Slow>("a");
  t.join();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->path, "a");
  EXPECT_EQ(a, other);
  EXPECT_EQ(res.get<Slow>("b")->path, "b");
  EXPECT_EQ(gLoads, 2);
  // A missing picture asked for while its prefetch may still run: nothing, and one warning.
  eng::log::Capture log;
  res.prefetchImage("Nowhere/Nothing");
  EXPECT_EQ(res.image("Nowhere/Nothing"), nullptr);
  EXPECT_EQ(res.image("Nowhere/Nothing"), nullptr);
  std::string all = log.all();
  size_t first = all.find("Nowhere/Nothing");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(all.find("Nowhere/Nothing", first + 1), std::string::npos);
}

TEST(ResourceLoading, AFailureOnAWorkerReachesTheThreadThatAsks) {
  registerSlow();
  eng::Resources res({});
  res.prefetch<Slow>("bad1");
  EXPECT_THROW(res.get<Slow>("bad1"), eng::DataError);
  // Not kept: the next ask meets the damage again rather than an empty result.
  EXPECT_THROW(res.get<Slow>("bad1"), eng::DataError);
}

TEST(ResourceLoading, GoingAwayDropsPrefetchesNotBegun) {
  registerSlow();
  gLoads = 0;
  {
    eng::Resources res({});
    for (int i = 0; i < 40; ++i) res.prefetch<Slow>("many" + std::to_string(i));
  }
  EXPECT_LT(gLoads, 40);
}

TEST(ResourceLoading, ModelsPreloadThroughTheLoaderRegisteredAtStartUp) {
  // The model loader registers while the program starts; its preloader must survive that.
  eng::Resources res({});
  eng::log::Capture log;
  res.preloadModel("Models/NoSuchHall");
  EXPECT_TRUE(log.contains("Models/NoSuchHall")) << log.all();
}
