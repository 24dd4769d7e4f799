// Loading of clips by resource path. With a device a clip is decoded whole into a mixer chunk
// (short effects and music alike, so loops have no seam); without one only its length is read,
// so that sources still play for the right time in silence.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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
    Mix_Chunk* chunk = Mix_LoadWAV(clip->file.c_str());
    if (!chunk) {
      log::error("{}: cannot decode: {}", clip->file, Mix_GetError());
      return nullptr;
    }
    clip->seconds = float(double(chunk->alen) /
                          double(device.frequency * device.channels * device.bytesPerSample));
    clip->chunk =
        std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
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

void registerClipLoader() {
  static bool done = [] {
    Resources::registerLoader<AudioClip>(loadClip);
    Resources::setSoundPreloader([](Resources& r, const std::string& p) { r.get<AudioClip>(p); });
    return true;
  }();
  (void)done;
}

}  // namespace eng::audio
