// The device, the sources and the two mute switches. Everything here runs on the game thread
// except currentDevice(), which background loads read.
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace eng {

namespace {

constexpr int kMixerChannels = 32;  // sounds at once; more play on in silence
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency

std::mutex gDeviceMutex;
audio::DeviceInfo gDevice;
bool gForcedOff = false;
bool gMusicMuted = false, gEffectsMuted = false;
std::vector<AudioSource*> gSources;  // every live source, of every world
std::vector<AudioSource*> gOwners;   // by mixer channel: the source that last played there

bool deviceOpen() {
  std::lock_guard lock(gDeviceMutex);
  return gDevice.open;
}

bool owns(const AudioSource& s) {
  return s.channel >= 0 && s.channel < int(gOwners.size()) && gOwners[s.channel] == &s;
}

// A chunk over samples mapped from their file (the only chunks here that do not own their
// buffer, see audio_clip.cpp): once no channel plays it, its pages leave this process; the
// kernel keeps them cached, and a later play pages them in again.
void dropMappedPages(Mix_Chunk* chunk) {
  if (!chunk || chunk->allocated) return;
  for (int ch = 0; ch < int(gOwners.size()); ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return;
  const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
  const uintptr_t begin = (uintptr_t(chunk->abuf) + page - 1) / page * page;  // whole pages
  const uintptr_t end = uintptr_t(chunk->abuf) + chunk->alen;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// While a mapped chunk plays, the pages it has played stay in this process until it stops: a
// crowd loop through a whole fight holds its whole file. Now and then the pages away from where
// the source plays are let go too; the clock guesses that place, and a wrong guess only costs
// the mixer a page read back from the kernel's file cache, never a wrong sample.
constexpr double kKeptBehind = 1.0, kKeptAhead = 2.0;  // seconds round the place played now

void dropPagesAwayFrom(Mix_Chunk* chunk, double playedSeconds, const audio::DeviceInfo& d) {
  const double rate = double(d.frequency) * d.channels * d.bytesPerSample;  // bytes a second
  if (!chunk || chunk->allocated || chunk->alen == 0 || rate <= 0) return;
  const double length = double(chunk->alen);
  const double at = std::fmod(std::max(0.0, playedSeconds) * rate, length);
  const double lo = at - kKeptBehind * rate, hi = at + kKeptAhead * rate;
  if (lo < 0 || hi > length) return;  // the kept stretch wraps round a loop's seam: next time
  const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
  const auto base = uintptr_t(chunk->abuf);
  auto drop = [&](uintptr_t from, uintptr_t to) {  // whole pages within [from, to)
    from = (from + page - 1) / page * page;
    to = to / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  };
  drop(base, base + uintptr_t(lo));
  drop(base + uintptr_t(hi), base + chunk->alen);
}

void haltChannel(AudioSource& s) {
  if (owns(s)) {
    Mix_Chunk* was = Mix_GetChunk(s.channel);
    Mix_HaltChannel(s.channel);
    gOwners[s.channel] = nullptr;
    dropMappedPages(was);
  }
  s.channel = -1;
}

float loudness(const AudioSource& s) {
  bool muted = s.isMusic ? gMusicMuted : gEffectsMuted;
  return muted ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
}

void applyVolume(AudioSource& s) {
  float v = loudness(s);
  if (v == s.appliedVolume) return;
  s.appliedVolume = v;
  if (owns(s)) Mix_Volume(s.channel, int(std::lround(v * MIX_MAX_VOLUME)));
}

void applyAllVolumes() {
  for (auto* s : gSources) applyVolume(*s);
}

// Starts what was shown with playOnShow, and keeps the mixer in line with the sources'
// fields: volume, the enabled switch, and sounds whose time is up.
class AudioSystem : public System {
 public:
  // Shown since the last frame: a playOnShow source starts. Judged here rather than when the
  // object is shown, because a builder sets the source's fields after attaching it.
  void input(World& world) override {
    for (auto* s : std::vector<AudioSource*>(gSources)) {
      if (&s->world() != &world) continue;
      if (std::find(gSources.begin(), gSources.end(), s) == gSources.end()) continue;
      bool shown = s->object().activeInHierarchy();
      bool started = shown && !s->seenShown;
      s->seenShown = shown;
      if (started && s->playOnShow && s->enabled && !s->isPlaying()) s->play();
    }
  }
  void lateUpdate(World& world) override {
    const double now = world.time().realTime;
    const bool trim = now - lastTrim_ >= 1.0 || now < lastTrim_;
    if (trim) lastTrim_ = now;
    const audio::DeviceInfo device = trim ? audio::currentDevice() : audio::DeviceInfo{};
    for (auto* s : gSources) {
      if (&s->world() != &world) continue;
      if (!s->enabled && s->startedAt >= 0) s->stop();
      // The clock ended it: free the channel even where the mixer runs behind the game, as it
      // does under a driver that plays faster than real time.
      if (s->startedAt >= 0 && !s->isPlaying()) {
        haltChannel(*s);
        s->startedAt = -1;
      }
      applyVolume(*s);
      if (trim && owns(*s) && s->clip && s->clip->inFile)
        dropPagesAwayFrom(Mix_GetChunk(s->channel), now - s->startedAt, device);
    }
  }

 private:
  double lastTrim_ = 0;  // real time of the last letting go of played pages
};

}  // namespace

namespace audio {
DeviceInfo currentDevice() {
  std::lock_guard lock(gDeviceMutex);
  return gDevice;
}
}  // namespace audio

// ------------------------------------------------------------------ device

bool audioAvailable() { return deviceOpen(); }

void forceNoAudio(bool on) { gForcedOff = on; }

bool openAudio() {
  audio::registerClipLoader();
  if (deviceOpen()) return true;
  if (gForcedOff) {
    log::info("sound is off");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("no sound device: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    log::info("no sound device: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kMixerChannels);
  gOwners.assign(kMixerChannels, nullptr);
  {
    std::lock_guard lock(gDeviceMutex);
    gDevice.open = true;
    gDevice.generation += 1;
    gDevice.frequency = frequency;
    gDevice.channels = channels;
    gDevice.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    gDevice.format = format;
  }
  log::info("sound on {} ({} Hz)", SDL_GetCurrentAudioDriver(), frequency);
  return true;
}

void closeAudio() {
  if (!deviceOpen()) return;
  for (auto* s : gSources) s->channel = -1;
  gOwners.clear();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(gDeviceMutex);
  gDevice.open = false;
}

void setMusicMuted(bool muted) {
  gMusicMuted = muted;
  applyAllVolumes();
}
void setEffectsMuted(bool muted) {
  gEffectsMuted = muted;
  applyAllVolumes();
}
bool musicMuted() { return gMusicMuted; }
bool effectsMuted() { return gEffectsMuted; }

// ------------------------------------------------------------------ sources

void AudioSource::onAttach() {
  audio::registerClipLoader();
  world().system<AudioSystem>();
  gSources.push_back(this);
}

void AudioSource::onDetach() {
  stop();
  std::erase(gSources, this);
}

AudioSource::~AudioSource() {
  if (std::find(gSources.begin(), gSources.end(), this) != gSources.end()) {
    haltChannel(*this);
    std::erase(gSources, this);
  }
}

void AudioSource::setClip(const std::string& path) {
  audio::registerClipLoader();
  clip = world().resources().get<AudioClip>(path);
}

void AudioSource::play() {
  if (!enabled || !object().activeInHierarchy() || !clip) return;
  haltChannel(*this);
  startedAt = world().time().realTime;
  loopingNow = loop;
  appliedVolume = -1;
  auto device = audio::currentDevice();
  if (!device.open || !clip->chunk || clip->device != device.generation) return;
  int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->chunk.get()), loop ? -1 : 0);
  if (ch < 0 || ch >= int(gOwners.size())) return;  // every channel busy: this one is silent
  if (AudioSource* before = gOwners[ch]) before->channel = -1;
  gOwners[ch] = this;
  channel = ch;
  applyVolume(*this);
}

void AudioSource::stop() {
  haltChannel(*this);
  startedAt = -1;
}

bool AudioSource::isPlaying() const {
  if (startedAt < 0 || !clip) return false;
  return loopingNow || world().time().realTime - startedAt < double(clip->seconds);
}

void AudioSource::setEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  if (!on)
    stop();
  else if (playOnShow && object().activeInHierarchy())
    play();
}

void AudioSource::onShownChanged(bool shown) {
  if (shown) return;  // playOnShow starts at the next frame (see AudioSystem::input)
  stop();
  seenShown = false;  // so that showing it again, even within this frame, starts it
}

}  // namespace eng
