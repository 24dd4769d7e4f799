// Loop folding, level setting and the WAV writer shared by effects and music.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bake.h"

namespace snd {

Stereo foldLoop(const Stereo& buf, size_t length, size_t overlap) {
  Stereo out(length);
  for (size_t i = 0; i < length; ++i) out.l[i] = buf.l[i], out.r[i] = buf.r[i];
  // The start fades in while the material past the end fades out over it: the sample after
  // the last one is buf[length], which is exactly what the first sample now holds.
  for (size_t i = 0; i < overlap && length + i < buf.size(); ++i) {
    double x = double(i) / overlap;
    float in = float(std::sin(x * kPi / 2)), out_ = float(std::cos(x * kPi / 2));
    out.l[i] = buf.l[i] * in + buf.l[length + i] * out_;
    out.r[i] = buf.r[i] * in + buf.r[length + i] * out_;
  }
  return out;
}

Stereo wrapTail(const Stereo& buf, size_t length) {
  Stereo out(length);
  for (size_t i = 0; i < buf.size(); ++i)
    out.l[i % length] += buf.l[i], out.r[i % length] += buf.r[i];
  return out;
}

namespace {

// Average power over the parts that are not near-silent, so pauses do not lower it.
double gatedRms(const Stereo& s) {
  const size_t block = samples(0.05);
  double sum = 0;
  size_t count = 0;
  double p = peak(s);
  for (size_t at = 0; at < s.size(); at += block) {
    double e = 0;
    size_t n = std::min(block, s.size() - at);
    for (size_t i = at; i < at + n; ++i) e += 0.5 * (s.l[i] * s.l[i] + s.r[i] * s.r[i]);
    if (std::sqrt(e / n) > p * 0.01) sum += e, count += n;
  }
  return count ? std::sqrt(sum / count) : 0;
}

double dbToGain(double db) { return std::pow(10.0, db / 20); }

}  // namespace

void normalise(Baked& b, Level level) {
  if (!b.stereo) b.audio.r = b.audio.l;
  double p = peak(b.audio);
  if (p <= 0) return;
  double gain = 1;
  switch (level) {
    case Level::Impact:
      gain = dbToGain(-3) / p;
      break;
    case Level::Voice:
      gain = dbToGain(-4) / p;
      break;
    case Level::Interface:
      gain = dbToGain(-8) / p;
      break;
    case Level::Jingle:
      gain = dbToGain(-4) / p;
      break;
    case Level::Bed:
      gain = dbToGain(-24) / gatedRms(b.audio);
      break;
    case Level::Music:
      gain = dbToGain(-17) / gatedRms(b.audio);
      break;
  }
  // Never closer than 1.5 dB to full scale, whatever the class asks.
  gain = std::min(gain, dbToGain(-1.5) / p);
  scale(b.audio, float(gain));
}

bool writeWav(const std::string& file, const Baked& b) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const uint16_t channels = b.stereo ? 2 : 1, bits = 16;
  const uint32_t frames = uint32_t(b.audio.size()), rate = kRate;
  const uint32_t dataBytes = frames * channels * 2;
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };  // the file is little-endian,
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };  // as is every target we build
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(uint16_t(channels * 2));
  u16(bits);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  std::vector<int16_t> pcm(size_t(frames) * channels);
  for (uint32_t i = 0; i < frames; ++i) {
    auto q = [](float s) { return int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767)); };
    pcm[size_t(i) * channels] = q(b.audio.l[i]);
    if (channels == 2) pcm[size_t(i) * 2 + 1] = q(b.audio.r[i]);
  }
  std::fwrite(pcm.data(), 2, pcm.size(), f);
  return std::fclose(f) == 0;
}

}  // namespace snd
