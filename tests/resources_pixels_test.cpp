// Decoded pictures the renderer lets go once uploaded, and reads back when it needs them again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"
#include "render_support.h"

using namespace rendertest;

namespace {

struct PixelsTest : ::testing::Test {
  // One folder per test: the tests of this file may run at once in separate processes.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pixels_test_" + std::to_string(::getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<eng::Resources> res;
  void SetUp() override {
    std::filesystem::create_directories(dir);
    // Red on the left, blue on the right, so that a picture read back wrongly shows.
    auto img = solidImage(64, 64, {230, 20, 20, 255});
    for (int y = 0; y < 64; ++y)
      for (int x = 32; x < 64; ++x) {
        img->rgba[(size_t(y) * 64 + x) * 4 + 0] = 20;
        img->rgba[(size_t(y) * 64 + x) * 4 + 2] = 230;
      }
    ASSERT_TRUE(img->savePng(dir / "Halves.png"));
    res = std::make_unique<eng::Resources>(std::vector{dir});
    eng::pixels::setHeldFor(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    eng::pixels::setHeldFor(std::chrono::seconds(3));
    std::filesystem::remove_all(dir);
  }
};

bool reddish(glm::vec4 c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }

eng::Image drawSquare(const eng::MaterialDesc& m, int limit, int frames = 1) {
  static auto square = eng::groundSquare(1);
  auto f = frame();
  f.textureLimit = limit;
  f.cameras.push_back(camera({0, 3, 0}, {0, 0, 0}, 60, {0, 0, 1}));
  f.items.push_back(item(*square, m));
  for (int i = 1; i < frames; ++i) renderer().draw(f);
  return draw(f);
}

}  // namespace

TEST_F(PixelsTest, APictureLetGoIsReadBackTheSameForAnotherQualityAndForTheCache) {
  auto img = res->image("Halves");
  ASSERT_TRUE(img);
  const std::vector<uint8_t> original = img->rgba;
  eng::MaterialDesc m;
  m.shader = "unlit";
  m.textures["_MainTex"] = img;
  // Drawn for a while: the renderer has its copy and lets the decoded one go.
  eng::Image before = drawSquare(m, 0, 61);
  EXPECT_TRUE(img->rgba.empty());
  EXPECT_GE(eng::pixels::counts().released, 1u);
  // Another quality needs the pixels again: the same picture, read back from its file.
  eng::Image lower = drawSquare(m, 2);
  EXPECT_TRUE(reddish(at(lower, 60, 60)));
  EXPECT_GT(at(lower, 100, 60).b, 0.6f);
  EXPECT_EQ(drawSquare(m, 0).rgba, before.rgba);
  ASSERT_TRUE(eng::pixels::release(*img));
  auto again = res->image("Halves");
  EXPECT_EQ(again, img);  // still one picture for the path
  EXPECT_EQ(again->rgba, original);
}

TEST_F(PixelsTest, OnlyPicturesThatCanBeReadBackLetGo) {
  auto img = res->image("Halves");
  auto copy = std::make_shared<eng::Image>(*img);
  EXPECT_FALSE(eng::pixels::release(*copy));  // a copy may have been changed: it has no file
  EXPECT_EQ(copy->rgba.size(), 64u * 64 * 4);
  // Handed out just now, it stays for its holder to read.
  eng::pixels::setHeldFor(std::chrono::seconds(3));
  res->image("Halves");
  EXPECT_FALSE(eng::pixels::release(*img));
  EXPECT_EQ(img->rgba.size(), 64u * 64 * 4);
}

TEST_F(PixelsTest, AFileGoneWhileLetGoLeavesASeeThroughPictureOfItsSize) {
  auto img = res->image("Halves");
  ASSERT_TRUE(eng::pixels::release(*img));
  std::filesystem::remove(dir / "Halves.png");
  EXPECT_FALSE(eng::pixels::restore(*img));
  ASSERT_EQ(img->rgba.size(), 64u * 64 * 4);  // readers stay within it
  EXPECT_EQ(img->pixel(10, 10) >> 24, 0u);
}

TEST_F(PixelsTest, ReadersMeetingAReadBackUnderWayGetThePixelsOfTheFile) {
  auto img = res->image("Halves");
  const std::vector<uint8_t> original = img->rgba;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(eng::pixels::release(*img));
    res->readPixelsSoon(img);  // a worker among the readers
    std::vector<std::thread> readers;
    std::vector<char> ok(6, 0);
    for (size_t t = 0; t < ok.size(); ++t)
      readers.emplace_back([&, t] { ok[t] = eng::pixels::restore(*img); });
    for (auto& r : readers) r.join();
    for (char o : ok) EXPECT_TRUE(o);
    ASSERT_EQ(img->rgba, original) << round;
  }
}
