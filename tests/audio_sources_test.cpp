// Audio sources on the silent dummy device and with no device at all: a clip plays for its
// length, loops, stops when hidden, switched off or destroyed, starts on show, follows the mute
// switches; missing and damaged clips log and play nothing; long clips in the device's format
// play the file's own samples without holding a decoded copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

void put32(std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); }
// The bytes of the mapping holding `at` that are in this process now (its smaps "Rss").
size_t residentAround(const void* at) {
  std::ifstream maps("/proc/self/smaps");
  const auto a = uintptr_t(at);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    uintptr_t lo = 0, hi = 0;
    char dash = 0;
    if (std::istringstream head(line); head >> std::hex >> lo >> dash >> hi && dash == '-')
      inside = a >= lo && a < hi;
    else if (inside && line.rfind("Rss:", 0) == 0)
      return size_t(std::stoul(line.substr(4))) * 1024;
  }
  return 0;
}

uint16_t sample(uint32_t i) { return uint16_t(int16_t((i % 50) * 400 - 10000)); }

// A 16-bit tone of `seconds` (mono at 22050 Hz unless said), optionally with a note chunk
// before the samples and a data chunk claiming `missing` bytes more than the file holds.
void writeWav(const fs::path& file, float seconds, uint32_t rate = 22050, uint16_t channels = 1,
              bool note = false, uint32_t missing = 0) {
  fs::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary);
  const uint32_t frames = uint32_t(seconds * float(rate)), bytes = frames * channels * 2;
  const std::string list = note ? std::string("LIST\5\0\0\0INFOx\0", 14) : "";
  f.write("RIFF", 4);
  put32(f, 36 + uint32_t(list.size()) + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, channels);
  put32(f, rate);
  put32(f, rate * channels * 2);
  put16(f, uint16_t(channels * 2));
  put16(f, 16);
  f << list;
  f.write("data", 4);
  put32(f, bytes + missing);
  for (uint32_t i = 0; i < frames * channels; ++i) put16(f, sample(i));
}

// Just the parts of an Ogg Vorbis stream that give its length: the identification header of
// the first page (48 kHz) and the sample position of the last page (24000: half a second).
void writeOggHeaders(const fs::path& file) {
  std::ofstream f(file, std::ios::binary);
  std::string page(27, '\0');
  page.replace(0, 4, "OggS");
  std::string first = page;
  first[26] = 1;  // one segment, of 30 bytes: the identification packet
  first += '\x1e' + std::string("\x01vorbis") + std::string(4, '\0') + '\2' +
           std::string("\x80\xbb\0\0", 4) + std::string(14, '\0');
  std::string last = page;
  last[6] = char(0xc0);  // 24000 = 0x5dc0, little-endian
  last[7] = char(0x5d);
  f << first << last;
}

struct Audio : ::testing::Test {
  fs::path root =
      fs::temp_directory_path() /
      ("audio_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<World> world;

  void SetUp() override {
    writeWav(root / "Sounds/Beep.wav", 0.25f);
    writeWav(root / "Music/Loop.wav", 0.1f);
    std::ofstream(root / "Sounds/Broken.wav") << "RIFF, but nothing else";
    writeOggHeaders(root / "Sounds/Long.ogg");
  }
  void TearDown() override {
    world.reset();
    closeAudio();
    forceNoAudio(false);
    setMusicMuted(false);
    setEffectsMuted(false);
    fs::remove_all(root);
  }
  void makeWorld() {
    world = std::make_unique<World>(SavedKeys::inMemory(),
                                    std::make_unique<Resources>(std::vector<fs::path>{root}));
  }
  AudioSource& source(const std::string& clip, bool shown = true) {
    Object& o = world->create(clip);
    o.setActive(shown);
    auto& s = o.add<AudioSource>();
    s.setClip(clip);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  void openDummyDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests make no sound, sound card or not
    ASSERT_TRUE(openAudio());
    ASSERT_TRUE(audioAvailable());
    makeWorld();
  }
};

TEST_F(Audio, AClipPlaysForItsLengthThenStops) {
  openDummyDevice();
  AudioSource& s = source("Sounds/Beep");
  ASSERT_TRUE(s.clip);
  EXPECT_TRUE(s.clip->chunk);
  EXPECT_NEAR(s.clip->seconds, 0.25f, 1e-3f);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_GE(s.channel, 0);
  frames(14);
  EXPECT_TRUE(s.isPlaying());
  frames(1);  // 15 frames: a quarter second
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.channel, -1);

  s.loop = true;
  s.play();
  frames(60);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, HidingSwitchingOffAndDestroyingStopASource) {
  openDummyDevice();
  AudioSource& a = source("Sounds/Beep");
  a.loop = true;
  a.play();
  a.object().setActive(false);
  EXPECT_FALSE(a.isPlaying());
  a.play();  // nothing while hidden
  EXPECT_FALSE(a.isPlaying());
  a.object().setActive(true);

  a.play();
  a.setEnabled(false);
  EXPECT_FALSE(a.isPlaying());
  a.play();
  EXPECT_FALSE(a.isPlaying());
  a.setEnabled(true);

  // A direct write to the switch silences it by the end of the frame.
  a.play();
  a.enabled = false;
  frames(1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(a.channel, -1);

  // Destroying a playing source frees its channel for the next sound.
  AudioSource& b = source("Sounds/Beep");
  b.loop = true;
  b.play();
  int channel = b.channel;
  ASSERT_GE(channel, 0);
  world->destroy(&b.object());
  AudioSource& c = source("Sounds/Beep");
  c.play();
  EXPECT_EQ(c.channel, channel);
}

TEST_F(Audio, PlayOnShowStartsWhenShownAndTheMuteSwitchesSilenceByKind) {
  openDummyDevice();
  AudioSource& music = source("Music/Loop", false);
  music.isMusic = true;
  music.loop = true;
  music.playOnShow = true;
  AudioSource& effect = source("Sounds/Beep");
  effect.volume = 0.5f;
  effect.loop = true;
  frames(2);
  EXPECT_FALSE(music.isPlaying());
  music.object().setActive(true);
  frames(1);
  EXPECT_TRUE(music.isPlaying());
  effect.play();

  setMusicMuted(true);
  EXPECT_EQ(music.appliedVolume, 0);
  EXPECT_EQ(effect.appliedVolume, 0.5f);
  EXPECT_TRUE(music.isPlaying());  // muted music plays on, to be heard again when unmuted
  setMusicMuted(false);
  setEffectsMuted(true);
  EXPECT_EQ(music.appliedVolume, 1);
  EXPECT_EQ(effect.appliedVolume, 0);
  // Sounds started while muted are muted too.
  effect.play();
  EXPECT_EQ(effect.appliedVolume, 0);
}

TEST_F(Audio, AMissingOrDamagedClipLogsAndPlaysNothing) {
  openDummyDevice();
  log::Capture capture;
  AudioSource& missing = source("Sounds/Nowhere");
  EXPECT_FALSE(missing.clip);
  EXPECT_TRUE(capture.contains("Sounds/Nowhere"));
  missing.play();
  EXPECT_FALSE(missing.isPlaying());
  frames(1);

  AudioSource& broken = source("Sounds/Broken");
  EXPECT_FALSE(broken.clip);
  EXPECT_TRUE(capture.contains("Broken.wav: cannot decode"));
  broken.play();
  EXPECT_FALSE(broken.isPlaying());
}

TEST_F(Audio, WithNoDeviceEverythingSucceedsInSilenceAndKeepsTime) {
  {
    log::Capture capture;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // a device that fails to open
    EXPECT_FALSE(openAudio());
    EXPECT_FALSE(audioAvailable());
    EXPECT_TRUE(capture.contains("no sound device"));
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  forceNoAudio(true);  // would open, but is kept shut
  EXPECT_FALSE(openAudio());
  EXPECT_FALSE(audioAvailable());
  makeWorld();
  struct Case {
    const char* clip;
    float seconds;
  };
  for (Case k : {Case{"Sounds/Beep", 0.25f}, Case{"Sounds/Long", 0.5f}}) {
    SCOPED_TRACE(k.clip);
    AudioSource& s = source(k.clip);
    ASSERT_TRUE(s.clip);  // the clip exists and knows its length, with no samples
    EXPECT_FALSE(s.clip->chunk);
    EXPECT_NEAR(s.clip->seconds, k.seconds, 1e-3f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.channel, -1);
    frames(int(k.seconds * 60) - 1);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
  }
  setMusicMuted(true);
  setEffectsMuted(true);
  closeAudio();
}

}  // namespace

// Every clip plays the file's samples as the device takes them; only long ones in the device's
// own format (16-bit stereo at 44.1 kHz here) leave them in the file.
TEST_F(Audio, LongClipsInTheDevicesFormatPlayStraightFromTheirFile) {
  openDummyDevice();
  struct Case {
    const char* clip;
    float seconds;
    uint32_t rate;
    uint16_t channels;
    bool note;
    uint32_t missing;
    bool inFile;
  };
  const Case cases[] = {
      {"Music/Long", 7, 44100, 2, false, 0, true},
      {"Music/Noted", 7, 44100, 2, true, 0, true},        // a chunk before the samples
      {"Sounds/Short", 0.5f, 44100, 2, false, 0, false},  // an effect: decoded
      {"Music/Mono", 13, 22050, 1, false, 0, false},      // converted on decoding
      {"Music/Cut", 7, 44100, 2, false, 4000, false},     // says more than it holds
  };
  for (const Case& k : cases)
    writeWav(root / (k.clip + std::string(".wav")), k.seconds, k.rate, k.channels, k.note,
             k.missing);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.clip);
    AudioSource& s = source(k.clip);
    if (!s.clip) {
      EXPECT_TRUE(k.missing) << "only the damaged one may fail";
      continue;
    }
    const audio::ClipSamples got = audio::samplesOf(*s.clip);
    EXPECT_EQ(got.inFile, k.inFile);
    if (k.missing) continue;
    EXPECT_NEAR(s.clip->seconds, k.seconds, 1e-3f);
    EXPECT_NEAR(double(got.bytes), double(k.seconds * 44100 * 4), 256);  // resampled: near
    s.loop = true;
    s.play();
    EXPECT_GE(s.channel, 0);
    frames(3);
    s.stop();  // a mapped clip's pages leave; played again, they come back from the file
    s.play();
    frames(1);
    if (k.rate == 44100) {  // the very samples of the file
      ASSERT_EQ(got.bytes, size_t(k.seconds * 44100) * 4);
      const auto* samples = reinterpret_cast<const uint16_t*>(got.data);
      size_t wrong = 0;
      for (uint32_t i = 0; i < got.bytes / 2; ++i) wrong += samples[i] != sample(i);
      EXPECT_EQ(wrong, 0u);
    }
  }
  world.reset();  // frees the chunks while they play
}

// A long loop plays on through a fight: the pages it has played leave the process as it goes
// on, as they do when it stops, and what it plays is still the file's samples.
TEST_F(Audio, AMappedLoopKeepsOnlyThePagesRoundWhereItPlays) {
  openDummyDevice();
  writeWav(root / "Music/Crowd.wav", 30, 44100, 2);
  AudioSource& s = source("Music/Crowd");
  ASSERT_TRUE(s.clip);
  const audio::ClipSamples got = audio::samplesOf(*s.clip);
  ASSERT_TRUE(got.inFile);
  s.loop = true;
  s.play();
  const auto* samples = reinterpret_cast<const uint16_t*>(got.data);
  size_t wrong = 0;  // reads every page into the process, as a whole pass of the loop does
  for (uint32_t i = 0; i < got.bytes / 2; ++i) wrong += samples[i] != sample(i);
  EXPECT_EQ(wrong, 0u);
  EXPECT_GT(residentAround(got.data), got.bytes * 9 / 10);
  frames(12 * 60);  // 12 s on the game's clock, in the loop's middle
  EXPECT_TRUE(s.isPlaying());
  // Three seconds are kept round the clock's place (the mixer's own, on the dummy device,
  // stays near the start): a tenth of the clip, with a little room.
  EXPECT_LT(residentAround(got.data), got.bytes / 5);
  for (uint32_t i = 0; i < got.bytes / 2; ++i) wrong += samples[i] != sample(i);
  EXPECT_EQ(wrong, 0u);
}
