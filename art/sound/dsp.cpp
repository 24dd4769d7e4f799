/*
 * Turns numbers into sample buffers for the sound recipes. Generators such as thud, noiseBurst and
 * struck shape an oscillator or filtered noise with an envelope, and mixInto layers the results
 * into larger buffers. Biquad, OnePole and Reverb carry state from sample to sample, so samples
 * must pass through them in time order. speak joins these pieces into a voice that glides between
 * the targets of a phrase. Noise comes from seeded generators, so the order of draws decides the
 * result.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Replaces the coefficients but leaves z1_ and z2_ alone, so sweep and speak can retune a running
// filter without a break in the sound. `gainDb` matters only to Peak and the shelves.
void Biquad::set(Kind kind, double freq, double q, double gainDb) {
  // Keeps the frequency below half the sample rate (at most 21609 Hz); beyond it sin(w) and alpha
  // would turn negative and the filter would blow up.
  freq = std::clamp(freq, 10.0, kRate * 0.49);
  double w = 2 * kPi * freq / kRate, cw = std::cos(w), sw = std::sin(w);
  // A is the square root of the linear gain: at 6 dB A is about 1.41, and Peak multiplies its
  // centre by A * A, about 2.
  double alpha = sw / (2 * q), A = std::pow(10.0, gainDb / 40);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (kind) {
    case LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw,
      a2 = 1 - alpha;
      break;
    case HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw,
      a2 = 1 - alpha;
      break;
    case BandPass:  // 0 dB at the centre
      b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Peak:
      b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A, a0 = 1 + alpha / A, a1 = -2 * cw,
      a2 = 1 - alpha / A;
      break;
    case LowShelf:
    case HighShelf: {
      double s = 2 * std::sqrt(A) * alpha, sign = kind == LowShelf ? 1 : -1;
      b0 = A * ((A + 1) - sign * (A - 1) * cw + s);
      b1 = sign * 2 * A * ((A - 1) - sign * (A + 1) * cw);
      b2 = A * ((A + 1) - sign * (A - 1) * cw - s);
      a0 = (A + 1) + sign * (A - 1) * cw + s;
      a1 = -sign * 2 * ((A - 1) + sign * (A + 1) * cw);
      a2 = (A + 1) + sign * (A - 1) * cw - s;
      break;
    }
  }
  b0_ = float(b0 / a0), b1_ = float(b1 / a0), b2_ = float(b2 / a0);
  a1_ = float(a1 / a0), a2_ = float(a2 / a0);
}

void OnePole::setCutoff(double hz) { a = float(1 - std::exp(-2 * kPi * hz / kRate)); }

float expDecay(double t, double tau) { return t < 0 ? 0.f : float(std::exp(-t / tau)); }

float attackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}

float bell(double t, double len) {
  if (t <= 0 || t >= len) return 0;
  return float(0.5 - 0.5 * std::cos(2 * kPi * t / len));
}

float smoothstep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return float(t * t * (3 - 2 * t));
}

// Samples already in `dst` are kept and added to. `src` must not be `dst` itself, whose resize
// would change the size being looped over.
void mixInto(Mono& dst, const Mono& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void mixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan) {
  if (dst.size() < at + src.size()) dst.l.resize(at + src.size()), dst.r.resize(at + src.size());
  // Constant-power pan.
  double a = (pan + 1) * kPi / 4;
  // The factor of root 2 makes the centre neutral: pan 0 gives cos = 0.707, so both sides get
  // `gain`, while a hard pan gives one side 1.41 times `gain` and the other nothing.
  float gl = gain * float(std::cos(a)) * 1.4142f, gr = gain * float(std::sin(a)) * 1.4142f;
  for (size_t i = 0; i < src.size(); ++i)
    dst.l[at + i] += gl * src[i], dst.r[at + i] += gr * src[i];
}

void mixInto(Stereo& dst, const Stereo& src, size_t at, float gain) {
  mixInto(dst.l, src.l, at, gain);
  mixInto(dst.r, src.r, at, gain);
}

float peak(const Mono& m) {
  float p = 0;
  for (float s : m) p = std::max(p, std::fabs(s));
  return p;
}
float peak(const Stereo& s) { return std::max(peak(s.l), peak(s.r)); }
void scale(Mono& m, float g) {
  for (float& s : m) s *= g;
}
void scale(Stereo& s, float g) { scale(s.l, g), scale(s.r, g); }

void fadeOut(Mono& m, double seconds) {
  // A fade longer than the buffer covers all of it. The loop walks back from the end, where i = 0
  // sets the last sample to 0; an empty buffer gives n = 0 and no division.
  size_t n = std::min(m.size(), samples(seconds));
  for (size_t i = 0; i < n; ++i) m[m.size() - 1 - i] *= float(i) / float(n);
}
void fadeOut(Stereo& s, double seconds) { fadeOut(s.l, seconds), fadeOut(s.r, seconds); }

// Dividing by tanh(drive) maps -1 and 1 onto themselves, so only the samples between are lifted;
// drive must not be 0.
float saturate(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

Mono thud(double f0, double f1, double sweepTau, double decay, double len) {
  Mono m(samples(len));
  double phase = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    double f = f1 + (f0 - f1) * std::exp(-t / sweepTau);
    phase += 2 * kPi * f / kRate;
    // A 2 ms rise keeps the start free of a click.
    m[i] = float(std::sin(phase)) * attackDecay(t, 0.002, decay);
  }
  fadeOut(m, std::min(0.03, len / 4));  // no step where the buffer ends
  return m;
}

Mono noiseBurst(Noise& n, Biquad::Kind kind, double freq, double q, double attack, double decay,
                double len) {
  // Takes one draw from `n` per sample, so a new `len` also alters the later sounds made from the
  // same generator.
  Mono m(samples(len));
  Biquad f(kind, freq, q);
  for (size_t i = 0; i < m.size(); ++i)
    m[i] = f(n.white()) * attackDecay(double(i) / kRate, attack, decay);
  fadeOut(m, std::min(0.01, len / 4));
  return m;
}

Mono sweep(Noise& n, double fStart, double fPeak, double fEnd, double len, double q) {
  Mono m(samples(len));
  Biquad f;
  for (size_t i = 0; i < m.size(); ++i) {
    double x = double(i) / m.size();
    // Retuning every 16 samples, about 0.36 ms, spares most of the pow and trigonometry. i = 0 is
    // included, so the filter is set before its first sample.
    if (i % 16 == 0) {
      // Log-frequency path start -> peak at 45% -> end.
      double fc = x < 0.45 ? fStart * std::pow(fPeak / fStart, x / 0.45)
                           : fPeak * std::pow(fEnd / fPeak, (x - 0.45) / 0.55);
      f.set(Biquad::BandPass, fc, q);
    }
    // Zero at the start and near zero at the end, so no fade is needed. The top lies where x^0.8 =
    // 0.5, at x = 0.42, just before the pitch peaks at 0.45.
    double env = std::pow(std::sin(kPi * std::pow(x, 0.8)), 1.6);
    m[i] = f(n.white()) * float(env);
  }
  return m;
}

Mono struck(double f, const std::vector<Partial>& partials, double len, double detuneHz) {
  Mono m(samples(len));
  for (const Partial& p : partials) {
    // Each partial is a close, weaker pair so it beats slowly like real metal.
    double w1 = 2 * kPi * f * p.ratio / kRate, w2 = 2 * kPi * (f * p.ratio + detuneHz) / kRate;
    if (f * p.ratio > kRate * 0.45) continue;
    for (size_t i = 0; i < m.size(); ++i) {
      double t = double(i) / kRate;
      m[i] += float(p.gain * (0.75 * std::sin(w1 * i) + 0.25 * std::sin(w2 * i + 1.3))) *
              attackDecay(t, 0.0008, p.decay);
    }
  }
  fadeOut(m, std::min(0.2, len / 4));
  return m;
}

// ---- Reverb ----

Reverb::Reverb(double room, double damp, double width)
    : feedback_(float(0.7 + 0.28 * room)), damp_(float(damp)), width_(float(width)) {
  // Mutually prime delay lengths (samples at 44.1 kHz); the right side is offset for width.
  static const int combs[] = {1103, 1201, 1279, 1361, 1433, 1499, 1567, 1627};
  static const int passes[] = {557, 443, 347, 227};
  for (int c : combs) {
    combL_.push_back({std::vector<float>(c), 0, 0});
    combR_.push_back({std::vector<float>(c + 29), 0, 0});
  }
  for (int a : passes) {
    apL_.push_back({std::vector<float>(a), 0});
    apR_.push_back({std::vector<float>(a + 29), 0});
  }
}

// A delay whose output returns through a low pass, so highs die first. feedback_ runs from 0.7 to
// 0.98 for room 0..1; below 1 the echo must fade. The old sample is read before it is overwritten,
// which makes the delay the whole buffer, 25 ms for 1103 samples.
float Reverb::runComb(Comb& c, float x) {
  float y = c.buf[c.i];
  c.store = y * (1 - damp_) + c.store * damp_;
  c.buf[c.i] = x + c.store * feedback_;
  if (++c.i == c.buf.size()) c.i = 0;
  return y;
}

float Reverb::runAllPass(AllPass& a, float x) {
  float b = a.buf[a.i];
  float y = b - x;
  a.buf[a.i] = x + b * 0.5f;
  if (++a.i == a.buf.size()) a.i = 0;
  return y;
}

// Delay lines are not cleared between calls, so a second call on the same object starts with the
// ring of the first. With tail = 0 the length is unchanged and whatever still rings at the end is
// cut.
Stereo Reverb::process(const Stereo& dry, double wet, double tail) {
  Stereo out(dry.size() + samples(tail));
  for (size_t i = 0; i < out.size(); ++i) {
    float inL = i < dry.size() ? dry.l[i] : 0, inR = i < dry.size() ? dry.r[i] : 0;
    float in = (inL + inR) * 0.015f;
    float l = 0, r = 0;
    for (auto& c : combL_) l += runComb(c, in);
    for (auto& c : combR_) r += runComb(c, in);
    for (auto& a : apL_) l = runAllPass(a, l);
    for (auto& a : apR_) r = runAllPass(a, r);
    // Width 1 gives w1 = wet and w2 = 0, fully separate sides; width 0 gives wet / 2 for both, a
    // mono tail.
    float w1 = float(wet) * (0.5f + width_ / 2), w2 = float(wet) * (0.5f - width_ / 2);
    out.l[i] = inL + l * w1 + r * w2;
    out.r[i] = inR + r * w1 + l * w2;
  }
  return out;
}

Stereo Reverb::process(const Mono& dry, double wet, double tail) {
  Stereo s(dry.size());
  s.l = dry, s.r = dry;
  return process(s, wet, tail);
}

// ---- Voice ----

namespace {

struct Target {
  double f[4];    // formant frequencies, Hz
  double g[4];    // formant gains
  double voiced;  // 0 noise only .. 1 fully voiced
  double level;   // loudness of the target
  int fric;       // 0 none, 1 S, 2 Sh, 3 F, 4 H (aspiration through the formants)
};

Target targetOf(Sound s) {
  auto v = [](double f1, double f2, double f3) {
    return Target{{f1, f2, f3, 3500}, {1, 0.6, 0.3, 0.12}, 1, 1, 0};
  };
  switch (s) {
    case Sound::A:
      return v(760, 1150, 2450);
    case Sound::E:
      return v(540, 1800, 2500);
    case Sound::I:
      return v(290, 2250, 3000);
    case Sound::O:
      return v(560, 860, 2400);
    case Sound::U:
      return v(310, 850, 2250);
    case Sound::Uh:
      return v(650, 1200, 2400);
    case Sound::Ae:
      return v(680, 1700, 2400);
    case Sound::Ih:
      return v(400, 1950, 2550);
    case Sound::Oo:
      return v(450, 1030, 2250);
    case Sound::Schwa:
      return v(500, 1450, 2450);
    case Sound::Er:
      return v(480, 1350, 1700);
    case Sound::M:
      return Target{{260, 1100, 2200, 3300}, {1, 0.12, 0.05, 0.02}, 1, 0.4, 0};
    case Sound::N:
      return Target{{260, 1600, 2500, 3300}, {1, 0.15, 0.06, 0.02}, 1, 0.4, 0};
    case Sound::S:
      return Target{{500, 1500, 2500, 3500}, {0, 0, 0, 0}, 0, 0.35, 1};
    case Sound::Sh:
      return Target{{500, 1500, 2500, 3500}, {0, 0, 0, 0}, 0, 0.4, 2};
    case Sound::F:
      return Target{{500, 1500, 2500, 3500}, {0, 0, 0, 0}, 0, 0.15, 3};
    case Sound::H:
      return Target{{700, 1200, 2500, 3500}, {1, 0.6, 0.3, 0.1}, 0, 0.45, 4};
    case Sound::Stop:
    case Sound::Rest:
      return Target{{500, 1500, 2500, 3500}, {0, 0, 0, 0}, 0, 0, 0};
  }
  return v(500, 1500, 2500);
}

double mixd(double a, double b, double x) { return a + (b - a) * x; }

}  // namespace

// `phrase` needs at least one segment, and each needs a length above 0, since segments are indexed
// and divided by without a check.
Mono speak(const std::vector<Segment>& phrase, const VoiceStyle& st) {
  double total = 0;
  for (const Segment& s : phrase) total += s.seconds;
  Mono out(samples(total + 0.05));
  Noise noise(st.seed);
  Biquad form[4];
  Biquad fric;
  OnePole tilt(700), ampSmooth(60), jitter(20);
  Biquad burstHp(Biquad::HighPass, 1800, 0.7);
  double phase = 0, period = 0;
  int periodCount = 0;
  size_t seg = 0;
  double segStart = 0;
  int lastFric = -1;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    while (seg + 1 < phrase.size() && t >= segStart + phrase[seg].seconds)
      segStart += phrase[seg].seconds, ++seg;
    const Segment& cur = phrase[seg];
    double local = std::clamp((t - segStart) / cur.seconds, 0.0, 1.0);
    Target a = targetOf(seg > 0 ? phrase[seg - 1].sound : cur.sound);
    Target b = targetOf(cur.sound);
    double pa = seg > 0 ? phrase[seg - 1].pitch : cur.pitch;
    // Glide from the previous target during the first part of the segment.
    double glideLen = std::min(0.35, 0.05 / cur.seconds);
    // glideLen is a fraction of the segment: 50 ms, but at most 35% of it. A 0.25 s segment glides
    // for 0.2 of its length, a 0.1 s one for 0.35, or 35 ms.
    double x = smoothstep(0, glideLen, local);
    if (i % 16 == 0) {
      for (int k = 0; k < 4; ++k) {
        double f = mixd(a.f[k], b.f[k], x) * st.formantScale;
        // Q is derived from the frequency so each formant keeps its bandwidth (60, 85, 110, 135
        // Hz) wherever it glides.
        form[k].set(Biquad::BandPass, f, f / (60 + 25 * k));
      }
    }
    double g[4];
    for (int k = 0; k < 4; ++k) g[k] = mixd(a.g[k], b.g[k], x);
    double voiced = mixd(a.voiced, b.voiced, x);
    double level = mixd(a.level * (seg > 0 ? phrase[seg - 1].level : 1), b.level * cur.level, x);
    bool ended = t >= total;
    if (ended) level = 0;

    // Glottal source: band-limited saw with vibrato, jitter and a falling contour.
    double prog = t / total;
    // pitchFall counts octaves: 0.25 leaves 0.84 of the pitch at the end, and a negative value
    // makes it rise.
    double f0 = st.f0 * mixd(pa, cur.pitch, x) * std::pow(2.0, -st.pitchFall * prog);
    f0 *= 1 + st.vibrato * std::sin(2 * kPi * 5.5 * t) + st.rough * 0.04 * jitter(noise.white());
    double dt = f0 / kRate;
    phase += dt;
    if (phase >= 1) {
      phase -= 1;
      ++periodCount;
      period = 0;
    }
    period += dt;
    double saw = 2 * phase - 1;
    // PolyBLEP correction at the wrap keeps the saw free of aliasing hiss.
    if (phase < dt) {
      double p = phase / dt;
      saw -= p + p - p * p - 1;
    } else if (phase > 1 - dt) {
      double p = (phase - 1) / dt;
      saw -= p * p + p + p + 1;
    }
    double src = tilt(float(saw)) * 3.0;
    // Quieting every second period repeats the pattern at half the pitch; rough 0.5 scales those
    // periods to 0.7.
    if (st.rough > 0 && (periodCount & 1)) src *= 1 - 0.6 * st.rough;  // subharmonic
    // H is unvoiced, so its sound comes from extra noise sent through the formants here, not from
    // the fricative filter below.
    double asp = noise.white() * (st.breath + (b.fric == 4 ? 0.8 : 0));
    double excite = src * voiced + asp;
    double v = 0;
    for (int k = 0; k < 4; ++k) v += g[k] * form[k](float(excite));

    // Fricatives use their own filter on fresh noise.
    int fr = b.fric;
    if (fr != lastFric && fr > 0 && fr < 4) {
      if (fr == 1) fric.set(Biquad::HighPass, 4800 * st.formantScale, 0.9);
      if (fr == 2) fric.set(Biquad::BandPass, 2600 * st.formantScale, 1.4);
      if (fr == 3) fric.set(Biquad::HighPass, 1600, 0.7);
      lastFric = fr;
    }
    double fricSig = (fr > 0 && fr < 4) ? fric(noise.white()) * x : 0;
    // A stop is silent, then releases a short burst over its last 20 ms.
    double burst = 0;
    if (cur.sound == Sound::Stop) {
      double left = (segStart + cur.seconds) - t;
      // The burst bypasses `amp`, because a stop's level of 0 would mute it. It starts at full
      // strength 20 ms before the end and falls to 0.
      if (left < 0.02) burst = burstHp(noise.white()) * (left / 0.02) * 0.35;
    }
    // Smoothing turns steps in level into ramps of a few milliseconds, so segments join without
    // clicks.
    float amp = ampSmooth(float(level));
    out[i] = float((v + fricSig * 0.9) * amp + burst * cur.level);
  }
  fadeOut(out, 0.01);
  return out;
}

}  // namespace snd
