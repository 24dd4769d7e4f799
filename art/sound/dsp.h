// Small signal toolkit for the sound bake: buffers, oscillators, filters, envelopes, a room
// reverb and a formant voice. Everything runs offline at 44.1 kHz on float samples in -1..1.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// One channel of samples.
using Mono = std::vector<float>;

// Interleaved-free stereo: two equal-length channels.
struct Stereo {
  Mono l, r;
  explicit Stereo(size_t n = 0) : l(n), r(n) {}
  size_t size() const { return l.size(); }
};

inline size_t samples(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// Deterministic noise source: each recipe seeds its own so the bake is reproducible.
class Noise {
 public:
  explicit Noise(uint32_t seed) : gen_(seed) {}
  float white() { return dist_(gen_); }
  float uniform(float lo, float hi) { return lo + (hi - lo) * (0.5f * (dist_(gen_) + 1.f)); }
  int below(int n) { return static_cast<int>(uniform(0, 1) * n * 0.9999f); }

 private:
  std::mt19937 gen_;
  std::uniform_real_distribution<float> dist_{-1.f, 1.f};
};

// Second-order filter (audio-cookbook forms). Coefficients may be changed while running.
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };
  Biquad() = default;
  Biquad(Kind kind, double freq, double q, double gainDb = 0) { set(kind, freq, q, gainDb); }
  void set(Kind kind, double freq, double q, double gainDb = 0);
  float operator()(float x) {
    float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void process(Mono& m) {
    for (float& s : m) s = (*this)(s);
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// One-pole smoother / low pass; `coef` from a cutoff in Hz.
struct OnePole {
  float a = 0, y = 0;
  explicit OnePole(double hz = 1000) { setCutoff(hz); }
  void setCutoff(double hz);
  float operator()(float x) { return y += a * (x - y); }
};

// Envelopes, evaluated at time t seconds.
float expDecay(double t, double tau);                    // 1 at t=0, e^-t/tau after
float attackDecay(double t, double attack, double tau);  // linear rise, exp fall
float bell(double t, double len);                        // smooth hump over 0..len
float smoothstep(double e0, double e1, double x);

// Mixing: add `src` into `dst` from sample `at`, scaled, growing dst as needed.
void mixInto(Mono& dst, const Mono& src, size_t at, float gain = 1);
void mixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan);  // pan -1..1
void mixInto(Stereo& dst, const Stereo& src, size_t at, float gain = 1);
float peak(const Mono& m);
float peak(const Stereo& s);
void scale(Mono& m, float g);
void scale(Stereo& s, float g);
void fadeOut(Mono& m, double seconds);
void fadeOut(Stereo& s, double seconds);
// Soft saturation for grit; drive 1 is mild.
float saturate(float x, float drive);

// Pitched thud: sine whose pitch falls from f0 to f1 with time constant `sweep`, decaying.
Mono thud(double f0, double f1, double sweep, double decay, double len);
// Filtered noise burst with exponential decay.
Mono noiseBurst(Noise& n, Biquad::Kind kind, double freq, double q, double attack, double decay,
                double len);
// Noise through a band pass whose centre follows a start-peak-end curve: swings and swooshes.
Mono sweep(Noise& n, double fStart, double fPeak, double fEnd, double len, double q);
// Inharmonic struck partials (bells, coins): ratios relative to f, each with its own decay.
struct Partial {
  double ratio, gain, decay;
};
Mono struck(double f, const std::vector<Partial>& partials, double len, double detuneHz = 0);

// Stereo room reverb (comb and all-pass network). `room` 0..1 sets size, `damp` the darkness.
class Reverb {
 public:
  Reverb(double room, double damp, double width = 1);
  Stereo process(const Mono& dry, double wet, double tail);
  Stereo process(const Stereo& dry, double wet, double tail);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> buf;
    size_t i = 0;
  };
  std::vector<Comb> combL_, combR_;
  std::vector<AllPass> apL_, apR_;
  float feedback_, damp_, width_;
  float runComb(Comb& c, float x);
  float runAllPass(AllPass& a, float x);
};

// Formant voice. A phrase is a list of segments; each holds a target sound held for its
// duration, and the voice glides between neighbouring targets.
enum class Sound {
  A,
  E,
  I,
  O,
  U,
  Uh,
  Ae,
  Ih,
  Oo,
  Schwa,
  Er,  // vowels
  M,
  N,  // nasals (voiced, damped)
  S,
  F,
  Sh,
  H,     // fricatives (noise only)
  Stop,  // closure: silence, then a burst
  Rest
};
struct Segment {
  Sound sound;
  double seconds;
  double pitch = 1;  // f0 multiplier over the voice's base
  double level = 1;
};
struct VoiceStyle {
  double f0 = 120;          // base pitch, Hz
  double formantScale = 1;  // > 1 for smaller (younger, higher) voices
  double breath = 0.08;     // aspiration mixed into the source
  double rough = 0.0;       // jitter and subharmonics: strain, pain
  double vibrato = 0.01;    // depth as a pitch fraction, ~5.5 Hz
  double pitchFall = 0.0;   // octave fraction the pitch falls over the phrase
  uint32_t seed = 1;
};
Mono speak(const std::vector<Segment>& phrase, const VoiceStyle& style);

}  // namespace snd
