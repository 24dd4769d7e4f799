// The baked sounds: every entry of the sound catalogue is a readable WAV that does not clip,
// loops join without a seam and one-shots end in silence; every flag of the list exists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>

#include "art_catalogue.h"

namespace {

namespace fs = std::filesystem;

struct Wav {
  int channels = 0, rate = 0;
  std::vector<float> mono;  // channels averaged
  std::string error;        // empty when the file decoded
};

// A strict reader for what the bake writes: RIFF/WAVE, 16-bit PCM, any chunk order.
Wav readWav(const fs::path& file) {
  Wav w;
  std::ifstream in(file, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
  };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return w.error = "not a RIFF/WAVE file", w;
  int bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = u32(at + 4);
    if (at + 8 + size > b.size()) return w.error = "chunk runs past the end", w;
    if (!std::memcmp(b.data() + at, "fmt ", 4)) {
      if (u16(at + 8) != 1) return w.error = "not PCM", w;
      w.channels = u16(at + 10), w.rate = int(u32(at + 12)), bits = u16(at + 22);
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      if (bits != 16 || w.channels < 1) return w.error = "data before a 16-bit fmt", w;
      size_t frames = size / (2 * w.channels);
      w.mono.resize(frames);
      for (size_t i = 0; i < frames; ++i) {
        float s = 0;
        for (int c = 0; c < w.channels; ++c)
          s += int16_t(u16(at + 8 + (i * w.channels + c) * 2)) / 32768.f;
        w.mono[i] = s / w.channels;
      }
    }
    at += 8 + size + (size & 1);
  }
  if (w.mono.empty()) w.error = "no samples";
  return w;
}

float peakOf(const std::vector<float>& s, size_t from, size_t to) {
  float p = 0;
  for (size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

TEST(ArtSounds, EveryCatalogueSoundIsBakedLoudEnoughAndDoesNotClip) {
  auto rows = art_test::catalogue(art_test::repoRoot() / "art/sound/README.md");
  ASSERT_GT(rows.size(), 40u) << "the sound catalogue table did not parse";
  std::set<std::string> names;
  for (const auto& r : rows) names.insert(r.path);
  // The names other code asks for by default.
  EXPECT_TRUE(names.count("Sounds/Click"));
  EXPECT_TRUE(names.count("Music/MenuLoop"));
  // And the other way round: nothing is baked that the catalogue does not tell about.
  for (const char* folder : {"Sounds", "Music"})
    for (const auto& f : fs::directory_iterator(art_test::bakedDir() / folder))
      EXPECT_TRUE(names.count(std::string(folder) + "/" + f.path().stem().string()))
          << f.path() << " is not in the catalogue";
  for (const auto& r : rows) {
    SCOPED_TRACE(r.path);
    fs::path file = art_test::bakedDir() / (r.path + ".wav");
    ASSERT_TRUE(fs::exists(file)) << file << " is missing: build the `bake` target";
    Wav w = readWav(file);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.rate, 44100);
    EXPECT_GT(w.mono.size(), 441u);  // at least 10 ms
    float p = peakOf(w.mono, 0, w.mono.size());
    EXPECT_LT(p, 0.9f) << "clips or nearly so";
    EXPECT_GT(p, 0.05f) << "nearly silent";
  }
}

TEST(ArtSounds, LoopsJoinSmoothlyAndOneShotsEndInSilence) {
  int loops = 0;
  for (const auto& r : art_test::catalogue(art_test::repoRoot() / "art/sound/README.md")) {
    SCOPED_TRACE(r.path);
    Wav w = readWav(art_test::bakedDir() / (r.path + ".wav"));
    ASSERT_EQ(w.error, "");
    const std::vector<float>& s = w.mono;
    size_t n = s.size();
    if (r.cells.find("seamless loop") != std::string::npos) {
      ++loops;
      // The step from the last sample back to the first is no bigger than the steps inside.
      double mean = 0;
      for (size_t i = 1; i < n; ++i) mean += std::fabs(s[i] - s[i - 1]);
      mean /= double(n - 1);
      EXPECT_LE(std::fabs(s[0] - s[n - 1]), 6 * mean + 1e-3);
      // Neither end fades out: a loop that did would dip at every repeat.
      float whole = peakOf(s, 0, n), head = peakOf(s, 0, 4410), tail = peakOf(s, n - 4410, n);
      EXPECT_GT(head, whole * 0.1f);
      EXPECT_GT(tail, whole * 0.1f);
    } else {
      EXPECT_LT(std::fabs(s[n - 1]), 0.01f) << "ends with a click";
    }
  }
  EXPECT_EQ(loops, 3);  // crowd, gym and menu music
}

TEST(ArtFlags, EveryCountryOfTheListHasItsFlag) {
  fs::path dir = art_test::bakedDir() / "Flags";
  auto names = art_test::readLines(dir / "Countries.txt");
  ASSERT_EQ(names.size(), 86u);
  EXPECT_EQ(names.front(), "ARGENTINA");  // shown while no country is chosen
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  EXPECT_TRUE(unique.count("USA"));  // the created fighter's first country
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    EXPECT_LE(n.size(), 12u);  // the country field's limit
    std::ifstream in(dir / (n + ".png"), std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8), 0) << "missing or not a PNG";
  }
}

}  // namespace
