// Loading of clips by resource path. With a device a clip is one mixer chunk holding all its
// samples (short effects and music alike, so loops have no seam): decoded whole, or for a long
// clip stored as the device plays it, mapped from its file; without a device only its length is
// read, so that sources still play for the right time in silence.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace eng::audio {

namespace {

uint64_t littleEndian(const std::string& s, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// An Ogg Vorbis file's length: the last page's sample position over the rate in the
// identification header.
std::optional<float> oggSeconds(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t id = data.compare(0, 4, "OggS") == 0 ? data.find("\x01vorbis") : std::string::npos;
  // npos, no header at all, is past 512 too.
  if (id > 512 || id + 16 > data.size()) {
    why = "not an Ogg Vorbis file";
    return std::nullopt;
  }
  // After the packet type and "vorbis": version (4 bytes), channels (1), rate (4).
  uint64_t rate = littleEndian(data, id + 12, 4);
  size_t last = data.rfind("OggS");
  if (rate == 0 || last + 14 > data.size()) {
    why = "damaged Ogg header";
    return std::nullopt;
  }
  return float(double(littleEndian(data, last + 6, 8)) / double(rate));
}

std::optional<float> wavSeconds(const std::filesystem::path& file, std::string& why) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
    why = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buffer);
  int frame = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (frame <= 0 || spec.freq <= 0) {
    why = "no samples";
    return std::nullopt;
  }
  return float(double(length) / double(frame) / double(spec.freq));
}

// A long clip whose file holds 16-bit PCM at the device's rate and channel count is not copied:
// the mixer reads the samples from the file, mapped read-only, and the kernel pages them in as
// they play and may drop them again, so music played for a moment, or not at all, holds next to
// nothing. They are the very bytes decoding would give, so it sounds the same, loops included.
// Trap: a file cut short while mapped would fault as it plays; the game's sound files are only
// read. Shorter clips are decoded whole: no mapping per effect, nothing paged in mid-mix.
constexpr uint64_t kMapFromBytes = 1 << 20;

struct Samples {
  uint64_t offset = 0, bytes = 0;
};

// Where the samples of a WAV file in the device's own format lie; nothing for any other file,
// and for a damaged one (left to the decoder, which says what it makes of it).
std::optional<Samples> samplesAsPlayed(const std::filesystem::path& file, const DeviceInfo& d) {
  if (file.extension() != ".wav" || d.format != AUDIO_S16LSB || d.channels <= 0) return {};
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  std::string head(12, '\0');
  if (error || !in.read(head.data(), 12) || head.compare(0, 4, "RIFF") != 0 ||
      head.compare(8, 4, "WAVE") != 0)
    return {};
  bool fits = false;
  for (uint64_t at = 12; at + 8 <= size;) {
    std::string chunk(16, '\0');
    in.seekg(std::streamoff(at));
    if (!in.read(chunk.data(), 8)) return {};
    const uint64_t length = littleEndian(chunk, 4, 4);
    if (chunk.compare(0, 4, "fmt ") == 0) {
      if (length < 16 || !in.read(chunk.data(), 16)) return {};
      fits = littleEndian(chunk, 0, 2) == 1 /* PCM */ &&
             littleEndian(chunk, 2, 2) == uint64_t(d.channels) &&
             littleEndian(chunk, 4, 4) == uint64_t(d.frequency) && littleEndian(chunk, 14, 2) == 16;
    } else if (chunk.compare(0, 4, "data") == 0) {
      const uint64_t frame = 2 * uint64_t(d.channels);
      if (!fits || length > size - (at + 8) || length > std::numeric_limits<Uint32>::max())
        return {};
      return Samples{at + 8, length - length % frame};
    }
    at += 8 + length + (length & 1);  // chunks are padded to even sizes
  }
  return {};
}

// A chunk over the samples mapped from the file; null when mapping fails.
std::shared_ptr<void> mappedChunk(const std::filesystem::path& file, const Samples& s) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  const size_t length = s.offset + s.bytes;
  void* map = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return nullptr;
  // Into the page cache ahead (not into this process), so that the mixer never waits on a disk.
  ::madvise(map, length, MADV_WILLNEED);
  // The mixer only reads the buffer; a chunk made so does not own it.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(map) + s.offset, Uint32(s.bytes));
  if (!chunk) {
    ::munmap(map, length);
    return nullptr;
  }
  return std::shared_ptr<void>(chunk, [map, length](void* c) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(c));  // halts the channels playing it first
    ::munmap(map, length);
  });
}

std::shared_ptr<AudioClip> loadClip(Resources& resources, const std::string& path) {
  auto file = resources.locate(path, {".ogg", ".wav"});
  if (!file) {
    log::warn("sound \"{}\" is missing", path);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->file = file->string();
  DeviceInfo device = currentDevice();
  if (device.open) {
    if (auto s = samplesAsPlayed(*file, device); s && s->bytes >= kMapFromBytes)
      clip->chunk = mappedChunk(*file, *s);
    clip->inFile = clip->chunk != nullptr;
    if (!clip->chunk) {
      Mix_Chunk* chunk = Mix_LoadWAV(clip->file.c_str());
      if (!chunk) {
        log::error("{}: cannot decode: {}", clip->file, Mix_GetError());
        return nullptr;
      }
      clip->chunk =
          std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    clip->seconds = float(double(static_cast<Mix_Chunk*>(clip->chunk.get())->alen) /
                          double(device.frequency * device.channels * device.bytesPerSample));
    clip->device = device.generation;
    return clip;
  }
  std::string why;
  std::optional<float> seconds =
      file->extension() == ".ogg" ? oggSeconds(*file, why) : wavSeconds(*file, why);
  if (!seconds) {
    log::error("{}: cannot decode: {}", clip->file, why);
    return nullptr;
  }
  clip->seconds = *seconds;
  return clip;
}

}  // namespace

ClipSamples samplesOf(const AudioClip& clip) {
  const auto* chunk = static_cast<const Mix_Chunk*>(clip.chunk.get());
  if (!chunk) return {};
  return {chunk->abuf, chunk->alen, clip.inFile};
}

void registerClipLoader() {
  static bool done = [] {
    Resources::registerLoader<AudioClip>(loadClip);
    Resources::setSoundPreloader([](Resources& r, const std::string& p) { r.get<AudioClip>(p); });
    return true;
  }();
  (void)done;
}

}  // namespace eng::audio
