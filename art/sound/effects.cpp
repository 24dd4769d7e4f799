// Effect recipes: every fight, crowd, voice and interface sound, built from thuds, filtered
// noise, struck partials and the formant voice.
#include <cmath>

#include "bake.h"

namespace snd {
namespace {

using S = Sound;

// `m` is moved into the left channel first and the right is then copied from there, because `m` no
// longer holds the sound after the move.
Baked mono(Mono m) {
  Baked b;
  b.audio.l = std::move(m);
  b.audio.r = b.audio.l;
  return b;
}

Baked stereo(Stereo s, bool loop = false) {
  Baked b;
  b.audio = std::move(s);
  b.stereo = true;
  b.loop = loop;
  return b;
}

// A dry mono sound in a room, folded back to mono.
Mono inRoom(const Mono& dry, double room, double wet, double tail = 0.6) {
  // A new Reverb per call starts with empty delay lines, so no sound leaks into the next. The
  // result is `tail` seconds longer than `dry`.
  Reverb rv(room, 0.45);
  Stereo s = rv.process(dry, wet, tail);
  Mono m(s.size());
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s.l[i] + s.r[i]);
  return m;
}

// Divides by the peak before saturating and multiplies it back, so `amount` has the same effect at
// any loudness and the peak is unchanged. With amount 2 a sample at half the peak rises to tanh(1)
// / tanh(2) = 0.79 of it. Silence returns early, as its peak of 0 cannot be divided by.
void drive(Mono& m, float amount) {
  float p = peak(m);
  if (p <= 0) return;
  for (float& s : m) s = saturate(s / p, amount) * p;
}

// Leather crackle: noise gated into short random grains over the first `len` seconds.
Mono crackle(Noise& n, double freq, double len, int grains) {
  // The extra 20 ms leave room for a grain that starts right at `len`.
  Mono m(samples(len + 0.02));
  Biquad f(Biquad::BandPass, freq, 1.5);
  for (int g = 0; g < grains; ++g) {
    size_t at = samples(n.uniform(0, float(len)));
    // Later grains are weaker: one at the very end of `len` has decayed to e^-2, about 0.14.
    float amp = n.uniform(0.3f, 1.f) * expDecay(double(at) / kRate, len / 2);
    for (size_t i = 0; i < samples(0.002) && at + i < m.size(); ++i) m[at + i] += amp * n.white();
  }
  // Filtering after the grains are placed lets the band pass ring across their hard 2 ms edges.
  f.process(m);
  return m;
}

// ---- Hits ----

Mono punch(uint32_t seed, double weight) {
  // `weight` runs from 0 (light) to 1 (heavy) and slides the settings between two extremes: the
  // thud falls from 170 to 62 Hz at 0 and from 130 to 40 Hz at 1. The layers are saturated
  // together and only then placed in the room, so the echo itself is not distorted.
  Noise n(seed);
  Mono m;
  // Glove slap: bright and very short; heavier blows thicken it.
  mixInto(m, noiseBurst(n, Biquad::HighPass, 1700, 0.7, 0.0004, 0.010 + 0.008 * weight, 0.1), 0,
          1.6f);
  mixInto(
      m, noiseBurst(n, Biquad::BandPass, 750 - 200 * weight, 1.1, 0.001, 0.03 + 0.03 * weight, 0.2),
      0, 2.2f);
  // The body of the blow: a falling sine, deeper and longer with weight.
  mixInto(m,
          thud(170 - 40 * weight, 62 - 22 * weight, 0.02 + 0.02 * weight, 0.045 + 0.09 * weight,
               0.25 + 0.35 * weight),
          samples(0.001), 0.8f);
  mixInto(m, crackle(n, 2600, 0.03, 12), 0, 0.8f);
  drive(m, 1.5f + 1.2f * float(weight));
  return inRoom(m, 0.3, 0.10 + 0.1 * weight, 0.4);
}

Baked headPunch() { return mono(punch(11, 0.0)); }
// punch brings its own generator and room, so the wind before it stays dry. The blow lands at 90
// ms, inside the 120 ms sweep, so the two overlap.
Baked heavyPunch() {
  Noise n(13);
  Mono m = sweep(n, 300, 1300, 600, 0.12, 2.2);  // the wind just before contact
  scale(m, 0.25f);
  mixInto(m, punch(14, 1.0), samples(0.09));
  return mono(m);
}

// The low thud and the 650 Hz noise carry this sound; the bright slap is mixed at 0.35, far below
// the 1.6 that punch gives its own.
Baked bodyPunch() {
  Noise n(12);
  Mono m;
  mixInto(m, thud(125, 50, 0.03, 0.08, 0.4), 0, 0.8f);
  mixInto(m, noiseBurst(n, Biquad::LowPass, 650, 0.8, 0.001, 0.05, 0.25), 0, 2.2f);
  mixInto(m, noiseBurst(n, Biquad::HighPass, 1500, 0.7, 0.0004, 0.007, 0.06), 0, 0.35f);
  drive(m, 2.0f);
  return mono(inRoom(m, 0.3, 0.1, 0.4));
}

// The hit is built in its own buffer so drive distorts it without touching the swing. It starts at
// 130 ms, while the 160 ms sweep is fading, and the joined sound then shares one room.
Baked legKick() {
  Noise n(15);
  Mono m = sweep(n, 350, 1700, 700, 0.16, 2.0);
  scale(m, 0.35f);
  Mono hit;
  mixInto(hit, noiseBurst(n, Biquad::BandPass, 1250, 0.9, 0.0005, 0.028, 0.15), 0, 2.2f);
  mixInto(hit, noiseBurst(n, Biquad::HighPass, 2200, 0.7, 0.0003, 0.012, 0.08), 0, 0.6f);
  mixInto(hit, thud(115, 52, 0.03, 0.08, 0.4), 0, 0.8f);
  mixInto(hit, crackle(n, 3000, 0.04, 14), 0, 0.4f);
  drive(hit, 2.2f);
  mixInto(m, hit, samples(0.13));
  return mono(inRoom(m, 0.3, 0.12, 0.4));
}

Baked block() {
  Noise n(16);
  Mono m;
  // Two padded gloves meeting: a dull pap, then the second glove a moment later.
  for (int k = 0; k < 2; ++k) {
    // A fresh buffer per glove lets the second come 18 ms later at 0.45; its noise is drawn anew,
    // so the two are not identical.
    Mono pap;
    mixInto(pap, noiseBurst(n, Biquad::BandPass, 520, 1.0, 0.001, 0.025, 0.15), 0, 1.2f);
    mixInto(pap, noiseBurst(n, Biquad::BandPass, 1150, 1.3, 0.0008, 0.014, 0.08), 0, 0.6f);
    mixInto(pap, thud(230, 130, 0.01, 0.04, 0.15), 0, 0.6f);
    mixInto(m, pap, samples(0.018 * k), k ? 0.45f : 1.f);
  }
  drive(m, 1.4f);
  return mono(inRoom(m, 0.3, 0.1, 0.3));
}

// The second sweep draws further noise from the same generator, so the two mix as unrelated layers
// and do not simply double each other.
Baked whoosh() {
  Noise n(17);
  Mono m = sweep(n, 280, 1900, 500, 0.32, 2.4);
  mixInto(m, sweep(n, 200, 900, 300, 0.3, 3.0), samples(0.01), 0.7f);
  return mono(m);
}

Baked bagHit() {
  Noise n(18);
  Mono m;
  mixInto(m, thud(92, 55, 0.03, 0.16, 0.6), 0, 1.0f);
  mixInto(m, noiseBurst(n, Biquad::LowPass, 450, 0.8, 0.001, 0.06, 0.3), 0, 1.4f);
  mixInto(m, noiseBurst(n, Biquad::HighPass, 1600, 0.7, 0.0004, 0.008, 0.06), 0, 0.4f);
  // The chain rattles a moment later.
  for (int k = 0; k < 6; ++k) {
    // Each rattle has a random pitch and up to 20 ms of delay. The 30 ms spacing is larger, so
    // they stay in order, starting from 60 ms to at most 230 ms.
    double f = n.uniform(2200, 3600);
    mixInto(m, struck(f, {{1, 1, 0.02}, {2.7, 0.5, 0.012}}, 0.06),
            samples(0.06 + 0.03 * k + n.uniform(0, 0.02f)), 0.05f);
  }
  drive(m, 1.8f);
  return mono(inRoom(m, 0.5, 0.18, 0.6));
}

Baked footstep() {
  Noise n(19);
  Mono m;
  mixInto(m, thud(95, 60, 0.01, 0.03, 0.15), 0, 0.7f);
  mixInto(m, noiseBurst(n, Biquad::LowPass, 900, 0.7, 0.002, 0.025, 0.12), 0, 1.0f);
  // A faint sole squeak on the canvas.
  Mono sq(samples(0.05));
  double ph = 0;
  for (size_t i = 0; i < sq.size(); ++i) {
    double t = double(i) / kRate;
    // The pitch climbs from 2100 to 2550 Hz over the 50 ms; bell brings both ends to 0, so no fade
    // is needed.
    ph += 2 * kPi * (2100 + 9000 * t) / kRate;
    sq[i] = float(std::sin(ph)) * bell(t, 0.05);
  }
  mixInto(m, sq, samples(0.01), 0.06f);
  return mono(inRoom(m, 0.3, 0.08, 0.3));
}

Baked tap() {
  Noise n(20);
  Mono m;
  mixInto(m, struck(1350, {{1, 1, 0.025}, {2.3, 0.4, 0.012}}, 0.12), 0, 0.7f);
  mixInto(m, noiseBurst(n, Biquad::BandPass, 2500, 1.0, 0.0003, 0.004, 0.03), 0, 0.6f);
  mixInto(m, thud(200, 120, 0.01, 0.03, 0.12), 0, 0.5f);
  return mono(inRoom(m, 0.3, 0.08, 0.2));
}

Mono woodKnock(Noise& n, double f, float accent) {
  Mono m = struck(f, {{1, 1, 0.045}, {2.57, 0.45, 0.02}, {4.1, 0.2, 0.01}}, 0.2);
  mixInto(m, noiseBurst(n, Biquad::BandPass, 3000, 1.0, 0.0003, 0.003, 0.02), 0, 0.5f);
  scale(m, accent);
  return m;
}

// The ten-second warning: knocks on the apron boards, twice a second, accented each second.
Baked tapping() {
  Noise n(21);
  Mono m(samples(10.2));
  // Even knocks fall on whole seconds at 720 Hz and full strength, odd ones half a second later at
  // 780 Hz and 0.55. The last starts at 9.5 s and lasts 0.2 s, which fits the 10.2 s buffer.
  for (int k = 0; k < 20; ++k)
    mixInto(m, woodKnock(n, k % 2 ? 780 : 720, k % 2 ? 0.55f : 1.f), samples(0.5 * k));
  return mono(inRoom(m, 0.6, 0.18, 0.6));
}

// ---- Bells ----

Mono bellStrike(Noise& n, double len) {
  // A domed ring bell: a strong prime, a hum below and inharmonic upper partials.
  Mono m = struck(1040,
                  {{0.5, 0.18, 2.6},
                   {1.0, 1.0, 2.3},
                   {1.59, 0.3, 1.4},
                   {2.14, 0.45, 1.1},
                   {2.71, 0.28, 0.8},
                   {3.62, 0.18, 0.5},
                   {4.48, 0.12, 0.35},
                   {5.41, 0.08, 0.25}},
                  len, 0.9);
  // The 0.9 Hz detune above makes the partials swell and dip roughly once a second; this short
  // noise adds the contact of the strike.
  mixInto(m, noiseBurst(n, Biquad::HighPass, 3000, 0.7, 0.0002, 0.004, 0.03), 0, 0.6f);
  return m;
}

Baked boxingBell() {
  Noise n(22);
  Mono m;
  // Strikes come 0.42 s apart while each rings for 3.5 s, so they add up over one another; gains
  // fall as 1, 0.92, 0.84.
  for (int k = 0; k < 3; ++k) mixInto(m, bellStrike(n, 3.5), samples(0.42 * k), 1.f - 0.08f * k);
  // Faded before the room is added, so the reverb tail runs on past the fade.
  fadeOut(m, 0.4);
  return mono(inRoom(m, 0.7, 0.2, 1.0));
}

Baked bellSingle() {
  Noise n(23);
  Mono m = bellStrike(n, 3.2);
  fadeOut(m, 0.4);
  return mono(inRoom(m, 0.7, 0.2, 1.0));
}

// ---- Interface ----

Baked click() {
  Noise n(24);
  Mono m;
  mixInto(m, struck(2300, {{1, 1, 0.006}, {1.5, 0.4, 0.004}}, 0.05), 0, 0.8f);
  mixInto(m, noiseBurst(n, Biquad::HighPass, 4000, 0.7, 0.0002, 0.002, 0.01), 0, 0.5f);
  mixInto(m, thud(620, 420, 0.005, 0.012, 0.05), 0, 0.6f);
  return mono(m);
}

// Soft electric-piano-like tone: a sine phase-modulated at `ratio`, the brightness decaying.
Mono chime(double f, double len, double ratio = 3.5, double index = 1.2, double decay = 0.35) {
  Mono m(samples(len));
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    // The modulation dies 2.5 times faster than the tone itself (decay * 0.4), so a bright attack
    // settles into a plain sine.
    double mod = index * std::exp(-t / (decay * 0.4)) * std::sin(2 * kPi * f * ratio * t);
    m[i] = float(std::sin(2 * kPi * f * t + mod)) * attackDecay(t, 0.002, decay);
  }
  return m;
}

// Equal temperament around note 69 at 440 Hz: 81 is an octave higher, 880 Hz, and 88 gives about
// 1319 Hz.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Baked button() {
  Mono m;
  mixInto(m, chime(note(81), 0.2, 2.0, 0.8, 0.06), 0, 0.7f);
  mixInto(m, chime(note(88), 0.3, 2.0, 0.8, 0.09), samples(0.055), 0.8f);
  return mono(m);
}

Baked coin() {
  Mono m;
  // Two bright square-ish steps, the second ringing.
  auto sq = [](double f, double len, double decay) {
    Mono s(samples(len));
    for (size_t i = 0; i < s.size(); ++i) {
      double t = double(i) / kRate, v = 0;
      // Odd harmonics at 1 / h build a rough square wave, and the exp term fades harmonic 9 nine
      // times as fast as the first. The highest, 9 * 1319 Hz, stays below half the sample rate, so
      // none folds back.
      for (int h = 1; h <= 9; h += 2) v += std::sin(2 * kPi * f * h * t) / h * std::exp(-t * h / 3);
      s[i] = float(v) * attackDecay(t, 0.001, decay);
    }
    fadeOut(s, 0.02);
    return s;
  };
  mixInto(m, sq(note(83), 0.09, 0.05), 0, 0.5f);
  mixInto(m, sq(note(88), 0.5, 0.16), samples(0.075), 0.6f);
  // Note 100 is an octave above note 88, so this faint ring blends with the second step, which
  // starts at the same moment.
  mixInto(m, struck(note(100), {{1, 1, 0.15}, {2.76, 0.4, 0.08}}, 0.5), samples(0.075), 0.08f);
  return mono(inRoom(m, 0.3, 0.08, 0.3));
}

Mono coinClink(Noise& n) {
  double f = n.uniform(2600, 4600);
  return struck(f, {{1, 1, 0.09}, {2.76, 0.5, 0.05}, {5.4, 0.3, 0.03}, {8.9, 0.15, 0.02}}, 0.3,
                n.uniform(2, 7));
}

Baked cash() {
  Noise n(25);
  Mono m;
  for (int k = 0; k < 9; ++k) mixInto(m, coinClink(n), samples(n.uniform(0, 0.45f)), 0.35f);
  // The coin comes with its own room and two equal channels, so the left one is enough; it then
  // passes through this room too.
  mixInto(m, coin().audio.l, 0, 0.9f);
  return mono(inRoom(m, 0.4, 0.1, 0.4));
}

// `variant` must be 0 to 2, as it indexes `roots` unchecked. Variant 0 plays notes 84, 88, 91 and
// 96, a major chord going up, each 70 ms after the last and with a longer decay.
Baked success(int variant) {
  static const int roots[] = {84, 86, 88};
  int r = roots[variant];
  Mono m;
  const int steps[] = {0, 4, 7, 12};
  for (int k = 0; k < 4; ++k)
    mixInto(m, chime(note(r + steps[k]), 0.9, 3.0, 1.0, 0.3 + 0.1 * k), samples(0.07 * k), 0.5f);
  return mono(inRoom(m, 0.5, 0.18, 0.6));
}

// ---- Voices ----

VoiceStyle fighter(uint32_t seed, double f0 = 118) {
  // Base settings for the fighter sounds; callers overwrite fields for more strain. Each passes
  // its own seed, so noise and jitter differ between sounds.
  VoiceStyle v;
  v.f0 = f0;
  v.breath = 0.18;
  v.rough = 0.25;
  v.vibrato = 0.006;
  v.pitchFall = 0.25;
  v.seed = seed;
  return v;
}

Mono voice(const std::vector<Segment>& p, const VoiceStyle& v, double room = 0.3,
           double wet = 0.1) {
  // The order matters: saturating before the room gives the dry voice its grit and keeps the echo
  // undistorted.
  Mono m = speak(p, v);
  drive(m, 1.6f);
  return inRoom(m, room, wet, 0.4);
}

// `k` = 0 gives the first take and any other value the second. The quieter H at the end, level
// 0.4, lets the breath out after the vowel.
Baked grunt(int k) {
  if (k == 0)
    return mono(voice({{S::H, 0.04}, {S::Uh, 0.11, 1.1}, {S::H, 0.06, 0.9, 0.4}}, fighter(31)));
  return mono(voice({{S::H, 0.05}, {S::A, 0.13, 1.0}, {S::H, 0.07, 0.85, 0.4}}, fighter(32, 125)));
}

Baked pain(int k) {
  // 33 + k gives each take its own seed. rough is then raised from the 0.25 of fighter, which
  // deepens the jitter and the dip of every second period.
  VoiceStyle v = fighter(33 + k, k ? 105 : 112);
  v.rough = 0.5;
  if (k == 0) return mono(voice({{S::Uh, 0.16, 1.0}, {S::H, 0.08, 0.8, 0.5}}, v));
  return mono(voice({{S::Oo, 0.05, 1.1}, {S::F, 0.08, 1, 0.6}}, v));
}

Baked hardPain(int k) {
  // Seeds go on from those of pain (35 and 36). With pitchFall 0.5 the voice sinks to 0.71 of its
  // pitch over the phrase, on top of the segments' own multipliers.
  VoiceStyle v = fighter(35 + k, k ? 128 : 110);
  v.rough = 0.75;
  v.pitchFall = 0.5;
  v.breath = 0.25;
  if (k == 0) return mono(voice({{S::H, 0.03}, {S::Uh, 0.26, 1.0}, {S::H, 0.12, 0.7, 0.5}}, v));
  return mono(voice(
      {{S::A, 0.16, 1.25}, {S::A, 0.16, 1.1, 0.75}, {S::Uh, 0.12, 0.9, 0.5}, {S::H, 0.1, 0.8, 0.3}},
      v));
}

// Effort shout as a special move winds up, over the swing of the limb.
Baked hardStart(int k) {
  // `k` must be 0 to 2: any other value leaves `m` without a voice. The base pitch rises with it:
  // 140, 152, 164 Hz.
  Noise n(40 + k);
  VoiceStyle v = fighter(41 + k, 140 + 12 * k);
  v.rough = 0.35;
  v.pitchFall = 0.3;
  Mono m;
  if (k == 0) m = voice({{S::H, 0.05}, {S::I, 0.04, 1.2}, {S::A, 0.22, 1.3}}, v);
  if (k == 1) m = voice({{S::H, 0.06}, {S::U, 0.06, 1.0}, {S::A, 0.3, 1.25}}, v);
  if (k == 2)
    m = voice(
        {{S::H, 0.04}, {S::A, 0.1, 1.1}, {S::I, 0.07, 1.2}, {S::Rest, 0.03}, {S::A, 0.28, 1.35}},
        v);
  Mono w = sweep(n, 300, 1800 + 300 * k, 500, 0.35, 2.2);
  // The swing joins after voice has added its room, so it stays dry, and it starts 120 ms in,
  // under the shout.
  mixInto(m, w, samples(0.12), 0.35f);
  return mono(m);
}

Baked comeOn() {
  VoiceStyle v = fighter(44, 165);
  v.rough = 0.3;
  v.pitchFall = 0.35;
  // The opening Stop is 30 ms of silence and then a 20 ms burst, which gives the first vowel a
  // hard start.
  return mono(voice({{S::Stop, 0.05},
                     {S::Uh, 0.12, 1.0},
                     {S::M, 0.06, 1.0},
                     {S::O, 0.12, 1.15},
                     {S::N, 0.25, 1.05, 0.8}},
                    v, 0.5, 0.15));
}

Baked victoryShout() {
  VoiceStyle v = fighter(45, 175);
  v.rough = 0.2;
  v.pitchFall = 0.5;
  // Multipliers climb from 1.0 to 1.2 while pitchFall draws the pitch down by half an octave over
  // the 0.75 s, so the shout rises first and then sinks through the long vowel.
  return mono(
      voice({{S::I, 0.06, 1.0}, {S::E, 0.14, 1.15}, {S::Ae, 0.45, 1.2}, {S::H, 0.1, 0.9, 0.3}}, v,
            0.6, 0.2));
}

// formantScale below 1 lowers the formants slightly, for a bigger-sounding voice. The trainer
// starts from this style too.
VoiceStyle coachVoice(uint32_t seed) {
  VoiceStyle v;
  v.f0 = 150;
  v.formantScale = 0.97;
  v.breath = 0.12;
  v.rough = 0.15;
  v.vibrato = 0.008;
  v.pitchFall = 0.3;
  v.seed = seed;
  return v;
}

Baked coachYes() {
  return mono(voice({{S::I, 0.05, 1.1}, {S::E, 0.2, 1.2}, {S::S, 0.18, 1, 0.9}}, coachVoice(51),
                    0.6, 0.18));
}

Baked coachComeOn() {
  // pitchFall is spread over the whole 1.13 s phrase, so late multipliers must be larger to sound
  // high: the 1.3 near the end counts for only about 1.11 by then.
  return mono(voice({{S::Stop, 0.04},
                     {S::Uh, 0.11, 1.1},
                     {S::M, 0.05, 1.05},
                     {S::O, 0.1, 1.15},
                     {S::N, 0.1, 1.05},
                     {S::Rest, 0.06},
                     {S::I, 0.04, 1.0},
                     {S::U, 0.1, 1.0},
                     {S::Stop, 0.04},
                     {S::Ae, 0.12, 1.2},
                     {S::N, 0.06, 1.1},
                     {S::Stop, 0.03},
                     {S::U, 0.12, 1.3},
                     {S::Ih, 0.1, 1.15},
                     {S::Stop, 0.06, 1, 0.6}},
                    coachVoice(52), 0.6, 0.18));
}

Baked coachYouGotIt() {
  // A Stop is silent until its last 20 ms, so the closures of 30 to 60 ms cut the phrase into
  // syllables and release each with a short burst; level 0.6 softens the final one.
  return mono(voice({{S::I, 0.04, 1.0},
                     {S::U, 0.13, 1.05},
                     {S::Stop, 0.04},
                     {S::O, 0.2, 1.3},
                     {S::Stop, 0.03},
                     {S::Ih, 0.12, 1.1},
                     {S::Stop, 0.06, 1, 0.6}},
                    coachVoice(53), 0.6, 0.18));
}

Baked trainer(bool perfect) {
  VoiceStyle v = coachVoice(perfect ? 55 : 54);
  // Set after coachVoice so it replaces the 150 Hz found there; the rest of the style is kept.
  v.f0 = 135;
  if (!perfect)
    return mono(voice({{S::Stop, 0.03}, {S::Oo, 0.24, 1.2}, {S::Stop, 0.05, 1, 0.5}}, v, 0.5, 0.2));
  // The two Stops at the end give two releases 50 ms apart, where one longer Stop would give a
  // single burst.
  return mono(voice({{S::Stop, 0.03},
                     {S::Er, 0.13, 1.25},
                     {S::F, 0.07},
                     {S::E, 0.14, 1.1},
                     {S::Stop, 0.05, 1, 0.6},
                     {S::Stop, 0.05, 1, 0.6}},
                    v, 0.5, 0.2));
}

// The referee's count, one number a second from one to ten.
Baked koCount() {
  using P = std::vector<Segment>;
  // Entry k holds the number k + 1. Pitch and level default to 1 where they are left out.
  const P numbers[10] = {
      {{S::U, 0.05}, {S::Uh, 0.17}, {S::N, 0.12, 0.95}},
      {{S::Stop, 0.04}, {S::U, 0.26}},
      {{S::F, 0.06}, {S::Er, 0.05}, {S::I, 0.22}},
      {{S::F, 0.07}, {S::O, 0.19}, {S::Er, 0.08, 0.95}},
      {{S::F, 0.07}, {S::A, 0.13}, {S::Ih, 0.1, 0.95}, {S::F, 0.05, 1, 0.6}},
      {{S::S, 0.08}, {S::Ih, 0.13}, {S::Stop, 0.04}, {S::S, 0.1}},
      {{S::S, 0.08}, {S::E, 0.12}, {S::F, 0.03, 1, 0.5}, {S::Schwa, 0.08, 0.95}, {S::N, 0.1, 0.9}},
      {{S::E, 0.15}, {S::Ih, 0.1, 0.95}, {S::Stop, 0.05}},
      {{S::N, 0.06}, {S::A, 0.15}, {S::Ih, 0.08, 0.95}, {S::N, 0.1, 0.9}},
      {{S::Stop, 0.04}, {S::E, 0.19, 1.05}, {S::N, 0.13, 0.95}},
  };
  Mono m(samples(10.3));
  for (int k = 0; k < 10; ++k) {
    VoiceStyle v;
    // The base pitch climbs 3 Hz per number, from 128 to 155 Hz, and the seed changes too, so each
    // number is a new take.
    v.f0 = 128 + 3 * k;
    v.breath = 0.1;
    v.rough = 0.1;
    v.pitchFall = 0.35;
    v.seed = 60 + k;
    // speak is used here instead of voice so the room can be added once, to the whole count; its
    // tail then runs on between the numbers.
    Mono w = speak(numbers[k], v);
    drive(w, 1.5f);
    mixInto(m, w, samples(0.05 + k * 1.0));
  }
  return mono(inRoom(m, 0.75, 0.22, 0.8));
}

// ---- Crowds ----

// One distant crowd member babbling random syllables for `len` seconds.
Mono babbler(Noise& n, double len, double pitchLo, double pitchHi, bool excited) {
  // The counts passed to n.below, 10 for vowels and 6 for consonants, must match these two tables.
  static const S vowels[] = {S::A, S::E, S::I, S::O, S::U, S::Uh, S::Ae, S::Ih, S::Oo, S::Schwa};
  static const S consonants[] = {S::M, S::N, S::S, S::H, S::Stop, S::F};
  std::vector<Segment> p;
  double t = 0;
  // Each turn adds an optional consonant, a vowel and sometimes a pause, so the loop can overshoot
  // `len`; the resize below cuts the excess.
  while (t < len) {
    double pitch = n.uniform(0.85f, 1.2f);
    if (n.uniform(0, 1) < 0.6) {
      double d = n.uniform(0.04f, 0.08f);
      p.push_back({consonants[n.below(6)], d, pitch, 0.7});
      t += d;
    }
    double d = excited ? n.uniform(0.15f, 0.5f) : n.uniform(0.08f, 0.2f);
    p.push_back({vowels[n.below(10)], d, pitch, n.uniform(0.5f, 1.f)});
    t += d;
    if (n.uniform(0, 1) < 0.25) {
      double r = n.uniform(0.1f, 0.6f);
      p.push_back({S::Rest, r, 1, 0});
      t += r;
    }
  }
  VoiceStyle v;
  v.f0 = n.uniform(float(pitchLo), float(pitchHi));
  // Voices above 170 Hz also get formants 15% higher, so they sound smaller and not just raised in
  // pitch.
  v.formantScale = v.f0 > 170 ? 1.15 : 1.0;
  v.breath = 0.15;
  v.vibrato = 0.015;
  // The seed is drawn from the crowd's generator: members differ, yet the same crowd seed gives
  // the same babble.
  v.seed = uint32_t(n.uniform(1, 1e6f));
  Mono m = speak(p, v);
  m.resize(samples(len));
  return m;
}

// A soft bed of many voices far away: band-limited noise that swells slowly.
Stereo murmur(Noise& n, double len, double level) {
  Stereo s(samples(len));
  // Each side has its own filters, swell and noise draws, so left and right are unrelated and the
  // bed sounds wide.
  Biquad lpL(Biquad::LowPass, 1400, 0.6), lpR(Biquad::LowPass, 1400, 0.6);
  Biquad hpL(Biquad::HighPass, 180, 0.6), hpR(Biquad::HighPass, 180, 0.6);
  OnePole swellL(0.6), swellR(0.6);
  for (size_t i = 0; i < s.size(); ++i) {
    float aL = 0.6f + 4 * swellL(n.white()), aR = 0.6f + 4 * swellR(n.white());
    s.l[i] = float(level) * aL * hpL(lpL(n.white()));
    s.r[i] = float(level) * aR * hpR(lpR(n.white()));
  }
  return s;
}

Mono clap(Noise& n) {
  Mono m = noiseBurst(n, Biquad::BandPass, n.uniform(1100, 1900), 1.2, 0.0005, 0.012, 0.05);
  return m;
}

Mono whistle(Noise& n, double len) {
  Mono m(samples(len));
  double ph = 0, f0 = n.uniform(1900, 2600);
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate, x = t / len;
    // The pitch arcs up by a quarter and back, so 2000 Hz reaches 2500 Hz midway, with a 1% wobble
    // seven times a second on top.
    double f = f0 * (1 + 0.25 * std::sin(kPi * x)) * (1 + 0.01 * std::sin(2 * kPi * 7 * t));
    ph += 2 * kPi * f / kRate;
    m[i] = float(std::sin(ph) + 0.05 * n.white()) * bell(t, len);
  }
  return m;
}

Stereo crowdBase(uint32_t seed, double len, int voices, bool excited) {
  Noise n(seed);
  Stereo s = murmur(n, len, excited ? 0.5 : 0.35);
  Biquad distant(Biquad::LowPass, 2800, 0.7);
  for (int v = 0; v < voices; ++v) {
    Mono b = babbler(n, len, 95, 240, excited);
    // Dulled before panning, so one mono filter serves both sides. babbler returns exactly the
    // length of `s`, so mixing does not grow it.
    distant.process(b);
    mixInto(s, b, 0, 0.22f, n.uniform(-0.9f, 0.9f));
  }
  return s;
}

// The arena crowd, talking and stirring, as a seamless loop.
Baked crowdLoop() {
  const double len = 20, overlap = 1.5;
  Noise n(70);
  // Renders 21.5 s for a 20 s loop, since foldLoop needs `overlap` extra samples to blend over the
  // start.
  Stereo s = crowdBase(71, len + overlap, 28, false);
  // Scattered claps and the odd whistle keep it alive.
  for (int k = 0; k < 40; ++k)
    mixInto(s, clap(n), samples(n.uniform(0, float(len))), 0.2f, n.uniform(-1, 1));
  for (int k = 0; k < 3; ++k)
    mixInto(s, whistle(n, 0.5), samples(n.uniform(1, float(len - 1))), 0.05f, n.uniform(-1, 1));
  Reverb rv(0.85, 0.5);
  // tail = 0 keeps the length at exactly length + overlap. The reverb comes before the fold, so
  // its ring is blended across the loop point as well.
  Stereo wet = rv.process(s, 0.3, 0);
  return stereo(foldLoop(wet, samples(len), samples(overlap)), true);
}

// The gym: room tone, distant bag work, a skipping rope and a few voices.
Baked gymLoop() {
  const double len = 16, overlap = 1.0;
  Noise n(72);
  Stereo s(samples(len + overlap));
  Biquad tone(Biquad::LowPass, 220, 0.7);
  for (size_t i = 0; i < s.size(); ++i) s.l[i] = s.r[i] = 0.12f * tone(n.white());
  // Rendered once and reused for each blow, with only gain and timing varied. The left channel
  // holds the whole mono sound.
  Mono bag = bagHit().audio.l;
  Biquad far(Biquad::LowPass, 1800, 0.7);
  far.process(bag);
  double t = 0.4;
  // A blow started near the end may ring past 17 s; mixInto then lengthens `s`, which still holds
  // the length + overlap samples foldLoop asks for.
  while (t < len) {
    // Combinations of two or three blows, then a pause.
    int blows = 2 + n.below(2);
    for (int b = 0; b < blows; ++b) {
      mixInto(s, bag, samples(t), n.uniform(0.15f, 0.3f), -0.5f);
      t += n.uniform(0.18f, 0.3f);
    }
    t += n.uniform(0.8f, 1.8f);
  }
  // Gives twelve taps from 5 to 9.62 s. tap seeds its own noise, so they are all alike.
  for (double r = 5; r < 10; r += 0.42)
    mixInto(s, tap().audio.l, samples(r), 0.05f, 0.6f);  // the rope on the floor
  for (int v = 0; v < 3; ++v) {
    Mono b = babbler(n, len + overlap, 100, 150, false);
    far.process(b);
    mixInto(s, b, 0, 0.08f, n.uniform(-0.8f, 0.8f));
  }
  Reverb rv(0.6, 0.4);
  Stereo wet = rv.process(s, 0.35, 0);
  return stereo(foldLoop(wet, samples(len), samples(overlap)), true);
}

// A swell of the whole crowd: `cheer` yells and claps, otherwise low boos.
Baked crowdReaction(bool cheer) {
  const double len = cheer ? 4.5 : 3.5;
  Noise n(cheer ? 73 : 74);
  Stereo s(samples(len));
  static const S cheerVowels[] = {S::E, S::Ae, S::A, S::O, S::I};
  for (int v = 0; v < 26; ++v) {
    VoiceStyle st;
    st.f0 = cheer ? n.uniform(150, 330) : n.uniform(95, 160);
    st.formantScale = st.f0 > 200 ? 1.15 : 1.0;
    st.breath = 0.2;
    st.rough = 0.2;
    st.vibrato = 0.02;
    st.pitchFall = cheer ? 0.3 : 0.4;
    st.seed = uint32_t(100 + v);
    // Voices stop at different moments, about 0.4 to 1.2 s before the end, so the crowd thins out
    // raggedly. For a boo the shortest `d` is 3.5 - 0.5 - 1.2 = 1.8 s, so both vowels keep a
    // positive length.
    double start = n.uniform(0, 0.5f), d = len - start - n.uniform(0.4f, 1.2f);
    std::vector<Segment> p;
    if (cheer)
      p = {
          {S::H, 0.05, 1, 0.5}, {cheerVowels[n.below(5)], d * 0.6, 1.1}, {S::A, d * 0.4, 0.9, 0.7}};
    else
      p = {{S::Stop, 0.04}, {S::U, d * 0.7, 1.0}, {S::Oo, d * 0.3, 0.9, 0.6}};
    Mono m = speak(p, st);
    for (size_t i = 0; i < m.size(); ++i) m[i] *= smoothstep(0, 0.25, double(i) / kRate);
    mixInto(s, m, samples(start), 0.25f, n.uniform(-0.9f, 0.9f));
  }
  if (cheer) {
    for (int k = 0; k < 160; ++k) {
      // Claps get softer as the cheer goes on: one at 2.25 s of the 4.5 s has half the gain,
      // 0.175.
      double t = n.uniform(0.2f, float(len - 0.3)), fade = 1 - t / len;
      mixInto(s, clap(n), samples(t), 0.35f * float(fade), n.uniform(-1, 1));
    }
    for (int k = 0; k < 4; ++k)
      mixInto(s, whistle(n, 0.7), samples(n.uniform(0.3f, 2.f)), 0.08f, n.uniform(-1, 1));
  }
  Stereo bed = murmur(n, len, cheer ? 0.8 : 0.5);
  for (size_t i = 0; i < bed.size(); ++i) {
    float e = bell(double(i) / kRate, len);
    bed.l[i] *= e, bed.r[i] *= e;
  }
  mixInto(s, bed, 0);
  Reverb rv(0.85, 0.5);
  Stereo out = rv.process(s, 0.3, 0.8);
  // The last 0.6 s lie within the 0.8 s reverb tail, so the fade touches only the ring and not the
  // voices.
  fadeOut(out, 0.6);
  return stereo(out);
}

// ---- Stingers ----

Baked logoSwoop() {
  Noise n(80);
  Stereo s(samples(1.6));
  Mono rise = sweep(n, 180, 4200, 3000, 0.7, 1.6);
  mixInto(s, rise, 0, 0.6f, -0.4f);
  // A second, slightly different sweep 10 ms later on the other side keeps the two sides apart,
  // which makes the rise sound wide.
  mixInto(s, sweep(n, 220, 3800, 2600, 0.72, 1.8), samples(0.01), 0.6f, 0.4f);
  // The boom starts at 0.6 s as both sweeps die away, and its 1.0 s just fills the 1.6 s buffer.
  mixInto(s, thud(120, 38, 0.15, 0.4, 1.0), samples(0.6), 0.9f, 0);
  Mono shimmer = struck(note(96), {{1, 1, 0.5}, {2.0, 0.5, 0.4}, {3.01, 0.3, 0.3}}, 0.9, 3);
  mixInto(s, shimmer, samples(0.6), 0.1f, 0.3f);
  Reverb rv(0.8, 0.4);
  return stereo(rv.process(s, 0.3, 0.6));
}

Baked replayWhoosh() {
  Noise n(81);
  Mono w = sweep(n, 400, 2600, 700, 0.75, 1.8);
  Mono tone(w.size());
  double ph = 0;
  for (size_t i = 0; i < tone.size(); ++i) {
    double x = double(i) / tone.size();
    ph += 2 * kPi * (300 + 500 * std::sin(kPi * x)) / kRate;
    // bell gets the fraction x with a length of 1, so the hump spans the buffer whatever its
    // length.
    tone[i] = float(std::sin(ph)) * bell(x, 1) * 0.15f;
  }
  mixInto(w, tone, 0);
  // Pan from left to right as it passes.
  Stereo s(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    // The angle covers a quarter turn, so cos and sin keep the summed power constant; midway each
    // side gets 0.707 * 1.3 = 0.92.
    double a = double(i) / w.size() * kPi / 2;
    s.l[i] = w[i] * float(std::cos(a)) * 1.3f;
    s.r[i] = w[i] * float(std::sin(a)) * 1.3f;
  }
  Reverb rv(0.6, 0.4);
  return stereo(rv.process(s, 0.2, 0.4));
}

Baked fireworks() {
  Noise n(82);
  Stereo s(samples(6.5));
  const double launches[] = {0.0, 1.1, 1.9, 3.0, 3.6};
  for (double at : launches) {
    // Drawn once per launch, so the climb and its boom come from the same place.
    float pan = n.uniform(-0.8f, 0.8f);
    // Whistling climb.
    double climb = n.uniform(0.5f, 0.8f);
    Mono up(samples(climb));
    double ph = 0, f0 = n.uniform(900, 1300);
    for (size_t i = 0; i < up.size(); ++i) {
      double t = double(i) / kRate, x = t / climb;
      ph += 2 * kPi * f0 * (1 + 1.2 * x) / kRate;
      // x * (1 - x) * 4 is a parabola that is 0 at both ends and 1 midway; halved, it peaks at 0.5
      // before the mix gain.
      up[i] = float(0.6 * std::sin(ph) + 0.4 * n.white()) * float(x * (1 - x) * 4 * 0.5);
    }
    Biquad hp(Biquad::HighPass, 600, 0.7);
    hp.process(up);
    mixInto(s, up, samples(at), 0.15f, pan);
    // The burst: a deep boom and a crackling shower.
    size_t bang = samples(at + climb);
    // The latest burst starts by 4.4 s and its crackle ends before 5.9 s, so it all fits the 6.5 s
    // buffer.
    mixInto(s, thud(90, 32, 0.06, 0.35, 1.2), bang, 0.9f, pan);
    mixInto(s, noiseBurst(n, Biquad::LowPass, 2200, 0.7, 0.001, 0.18, 1.0), bang, 0.9f, pan);
    for (int c = 0; c < 90; ++c) {
      double t = n.uniform(0.1f, 1.4f);
      // Crackles weaken with their delay: at 0.7 s the gain is 0.35 / e, about 0.13.
      mixInto(s, noiseBurst(n, Biquad::HighPass, 3000, 0.7, 0.0002, 0.002, 0.01), bang + samples(t),
              0.35f * expDecay(t, 0.7), pan + n.uniform(-0.4f, 0.4f));
    }
  }
  Reverb rv(0.9, 0.5);
  Stereo out = rv.process(s, 0.35, 1.0);
  fadeOut(out, 0.8);
  return stereo(out);
}

Baked heartbeat() {
  Mono m(samples(3.4));
  Biquad lp(Biquad::LowPass, 180, 0.7);
  for (int k = 0; k < 4; ++k) {
    // Beats come 0.8 s apart, 75 a minute, each with a weaker second thump 0.26 s after the first.
    size_t at = samples(0.05 + 0.8 * k);
    mixInto(m, thud(75, 42, 0.03, 0.08, 0.3), at, 1.0f);
    mixInto(m, thud(85, 48, 0.02, 0.06, 0.25), at + samples(0.26), 0.7f);
  }
  // Low-passed before drive, so the harmonics that saturation adds are not filtered away again.
  lp.process(m);
  drive(m, 1.5f);
  return mono(inRoom(m, 0.4, 0.1, 0.4));
}

Baked criticalHit() {
  Noise n(83);
  // punch already comes with a room; the whole goes through a second, larger one below, which
  // gives this hit its long tail.
  Mono m = punch(84, 1.0);
  mixInto(m, thud(62, 28, 0.15, 0.5, 1.8), 0, 1.0f);
  // A thin ringing tone, as in the ears of the one who took the blow.
  Mono ring(samples(2.0));
  for (size_t i = 0; i < ring.size(); ++i) {
    double t = double(i) / kRate;
    ring[i] = float(std::sin(2 * kPi * 3150 * t)) * attackDecay(t, 0.15, 0.6);
  }
  mixInto(m, ring, samples(0.05), 0.05f);
  return mono(inRoom(m, 0.8, 0.25, 1.0));
}

Baked rage() {
  Noise n(85);
  VoiceStyle v = fighter(86, 95);
  v.rough = 0.9;
  v.breath = 0.35;
  v.pitchFall = -0.4;  // rising
  // Calls speak directly, since voice would apply its milder drive of 1.6 and add the room before
  // the sweep and thud join.
  Mono m = speak({{S::Er, 0.25, 1.0}, {S::A, 0.75, 1.2}, {S::H, 0.2, 1, 0.5}}, v);
  drive(m, 3.0f);
  mixInto(m, sweep(n, 120, 2400, 1800, 1.1, 1.4), 0, 0.4f);
  mixInto(m, thud(70, 35, 0.3, 0.6, 1.2), samples(0.05), 0.5f);
  return mono(inRoom(m, 0.7, 0.2, 0.6));
}

Baked lightningBolt() {
  Noise n(87);
  Mono m(samples(2.6));
  // The zap: crackling noise gated at a jittery rate over a distorted buzz.
  Biquad hp(Biquad::HighPass, 1800, 0.7);
  double ph = 0;
  for (size_t i = 0; i < samples(0.45); ++i) {
    double t = double(i) / kRate;
    ph += 2 * kPi * 110 / kRate;
    // The random rate is multiplied by `t`, so the gate flickers more wildly as time goes on.
    // Closed means 0.2, not 0, so the noise thins without stopping.
    float gate = std::fabs(std::sin(2 * kPi * (40 + 30 * n.uniform(0, 1)) * t)) > 0.6f ? 1.f : 0.2f;
    // Drive 6 flattens the 110 Hz sine almost to a square wave.
    float buzz = saturate(float(std::sin(ph)), 6) * 0.3f;
    m[i] = (hp(n.white()) * gate + buzz) * attackDecay(t, 0.003, 0.2);
  }
  // The thunder rolling after it.
  Biquad lp(Biquad::LowPass, 260, 0.7);
  OnePole roll(3);
  // The thunder starts at 0.2 s, before the zap ends at 0.45 s; hence the += and a clock that
  // counts from 0.2 s.
  for (size_t i = samples(0.2); i < m.size(); ++i) {
    double t = double(i) / kRate - 0.2;
    m[i] +=
        lp(n.white()) * 2.5f * (0.4f + 6 * std::fabs(roll(n.white()))) * attackDecay(t, 0.08, 0.7);
  }
  fadeOut(m, 0.3);
  return mono(inRoom(m, 0.8, 0.25, 0.8));
}

}  // namespace

// Each entry holds a function, so nothing is rendered until `make` is called. main hands these
// calls to parallel jobs, which works because the recipes keep generators, filters and buffers
// local and share only constant tables. Each path must be unique, since it names the output file.
std::vector<Recipe> effectRecipes() {
  using L = Level;
  return {
      {"Sounds/HeadPunch", L::Impact, headPunch},
      {"Sounds/BodyPunch", L::Impact, bodyPunch},
      {"Sounds/HeavyPunch", L::Impact, heavyPunch},
      {"Sounds/LegKick", L::Impact, legKick},
      {"Sounds/Block", L::Impact, block},
      {"Sounds/Whoosh", L::Jingle, whoosh},
      {"Sounds/BagHit", L::Impact, bagHit},
      {"Sounds/Footstep", L::Interface, footstep},
      {"Sounds/Tap", L::Interface, tap},
      {"Sounds/Tapping", L::Impact, tapping},
      {"Sounds/Bell", L::Impact, boxingBell},
      {"Sounds/BellSingle", L::Impact, bellSingle},
      {"Sounds/Click", L::Interface, click},
      {"Sounds/Button", L::Interface, button},
      {"Sounds/Coin", L::Interface, coin},
      {"Sounds/Cash", L::Interface, cash},
      {"Sounds/Success1", L::Interface, [] { return success(0); }},
      {"Sounds/Success2", L::Interface, [] { return success(1); }},
      {"Sounds/Success3", L::Interface, [] { return success(2); }},
      {"Sounds/Grunt1", L::Voice, [] { return grunt(0); }},
      {"Sounds/Grunt2", L::Voice, [] { return grunt(1); }},
      {"Sounds/Pain1", L::Voice, [] { return pain(0); }},
      {"Sounds/Pain2", L::Voice, [] { return pain(1); }},
      {"Sounds/HardPain1", L::Voice, [] { return hardPain(0); }},
      {"Sounds/HardPain2", L::Voice, [] { return hardPain(1); }},
      {"Sounds/HardStart1", L::Voice, [] { return hardStart(0); }},
      {"Sounds/HardStart2", L::Voice, [] { return hardStart(1); }},
      {"Sounds/HardStart3", L::Voice, [] { return hardStart(2); }},
      {"Sounds/ComeOn", L::Voice, comeOn},
      {"Sounds/VictoryShout", L::Voice, victoryShout},
      {"Sounds/Rage", L::Jingle, rage},
      {"Sounds/CoachYes", L::Voice, coachYes},
      {"Sounds/CoachComeOn", L::Voice, coachComeOn},
      {"Sounds/CoachYouGotIt", L::Voice, coachYouGotIt},
      {"Sounds/TrainerGood", L::Voice, [] { return trainer(false); }},
      {"Sounds/TrainerPerfect", L::Voice, [] { return trainer(true); }},
      {"Sounds/KoCount", L::Voice, koCount},
      {"Sounds/CrowdLoop", L::Bed, crowdLoop},
      {"Sounds/GymLoop", L::Bed, gymLoop},
      {"Sounds/CrowdCheer", L::Jingle, [] { return crowdReaction(true); }},
      {"Sounds/CrowdBoo", L::Jingle, [] { return crowdReaction(false); }},
      {"Sounds/LogoSwoop", L::Jingle, logoSwoop},
      {"Sounds/ReplayWhoosh", L::Jingle, replayWhoosh},
      {"Sounds/Fireworks", L::Jingle, fireworks},
      {"Sounds/Heartbeat", L::Impact, heartbeat},
      {"Sounds/CriticalHit", L::Impact, criticalHit},
      {"Sounds/LightningBolt", L::Jingle, lightningBolt},
  };
}

}  // namespace snd
