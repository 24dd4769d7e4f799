// The music: each piece is written here as note data (chords per bar, drum and bass patterns
// on a sixteenth grid, a lead line) and rendered through the General MIDI sound font.
#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "bake.h"

namespace snd {
namespace {

// ---- Note data ----

struct Chord {
  int root;          // MIDI note of the root in the bass octave (e.g. 38 = D2)
  const char* kind;  // "m", "M", "5", "sus4", "m7", "M7", "7", "dim"
};

std::vector<int> intervals(const std::string& kind) {
  static const std::map<std::string, std::vector<int>> table = {
      {"m", {0, 3, 7}},      {"M", {0, 4, 7}},      {"5", {0, 7, 12}},    {"sus4", {0, 5, 7}},
      {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}}, {"7", {0, 4, 7, 10}}, {"dim", {0, 3, 6}},
  };
  auto it = table.find(kind);
  if (it == table.end()) throw std::runtime_error("unknown chord kind " + kind);
  return it->second;
}

enum class Role {
  Drum,    // pattern chars: 'x' accent, 'o' soft; `key` is the drum
  Bass,    // digits pick chord tones from the root, '8' the octave, '-' holds
  Chords,  // 'x' strikes the whole chord (voiced near `octave`), '-' holds
  Arp,     // digits walk up the chord tones from `octave`, '-' holds
  Lead     // the melody text in `patterns[0]`
};

struct Part {
  Role role;
  int channel;                        // 9 is the drum kit
  int program;                        // General MIDI program (ignored on channel 9)
  int key;                            // drum key, or the transposition base for chords and arps
  int velocity;                       // base velocity
  std::vector<std::string> patterns;  // one bar of 16 steps each, used in turn
  std::string bars = {};  // one char per bar: '.' silent, anything else plays; empty = all
  int volume = 100, pan = 64, reverb = 40;
};

struct Piece {
  std::string path;
  double bpm;
  std::vector<Chord> chords;  // one per bar; the bar count
  std::vector<Part> parts;
  bool loop;
  double tail;     // seconds rendered past the last bar (ring-out, or wrapped for loops)
  double fadeOut;  // seconds faded at the very end of a one-shot piece
};

struct Event {
  double time;
  int channel, key, velocity;  // velocity 0 = note off
};

// Parses a lead line: "D5/4 F5/2 r/2 A#4/8 |" (pitch/length in sixteenths, r rests).
std::vector<std::pair<int, int>> parseLead(const std::string& text) {
  std::vector<std::pair<int, int>> notes;  // (midi or -1, steps)
  std::istringstream in(text);
  std::string tok;
  static const int names[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  while (in >> tok) {
    if (tok == "|") continue;
    size_t slash = tok.find('/');
    if (slash == std::string::npos) throw std::runtime_error("lead token without length: " + tok);
    int steps = std::stoi(tok.substr(slash + 1));
    std::string p = tok.substr(0, slash);
    if (p == "r") {
      notes.emplace_back(-1, steps);
      continue;
    }
    int n = names[std::tolower(p[0]) - 'a'];
    size_t i = 1;
    if (i < p.size() && p[i] == '#') ++n, ++i;
    if (i < p.size() && p[i] == 'b') --n, ++i;
    int octave = std::stoi(p.substr(i));
    notes.emplace_back(12 * (octave + 1) + n, steps);
  }
  return notes;
}

// Deterministic small velocity and timing variations so parts do not sound stamped.
struct Humanise {
  uint32_t state;
  int vel(int v) {
    state = state * 1664525u + 1013904223u;
    return std::clamp(v + int(state >> 28) - 7, 1, 127);
  }
};

std::vector<Event> score(const Piece& p) {
  std::vector<Event> ev;
  const double step = 60.0 / p.bpm / 4;  // one sixteenth, seconds
  const int bars = int(p.chords.size());
  Humanise h{7};
  auto note = [&](double t, double len, int ch, int key, int vel) {
    if (key < 0 || key > 127) return;
    ev.push_back({t, ch, key, h.vel(vel)});
    ev.push_back({t + len, ch, key, 0});
  };
  for (const Part& part : p.parts) {
    if (part.role == Role::Lead) {
      double t = 0;
      for (auto [key, steps] : parseLead(part.patterns[0])) {
        if (key >= 0) note(t * step, steps * step * 0.95, part.channel, key, part.velocity);
        t += steps;
      }
      continue;
    }
    for (int bar = 0; bar < bars; ++bar) {
      if (!part.bars.empty() && (bar >= int(part.bars.size()) || part.bars[bar] == '.')) continue;
      const std::string& pat = part.patterns[bar % part.patterns.size()];
      const Chord& c = p.chords[bar];
      std::vector<int> iv = intervals(c.kind);
      for (int s = 0; s < int(pat.size()); ++s) {
        char ch = pat[s];
        if (ch == '.' || ch == '-') continue;
        int hold = 1;
        while (s + hold < int(pat.size()) && pat[s + hold] == '-') ++hold;
        double t = (bar * 16 + s) * step, len = hold * step * 0.92;
        switch (part.role) {
          case Role::Drum:
            note(t, 0.1, 9, part.key, ch == 'x' ? part.velocity : part.velocity * 2 / 3);
            break;
          case Role::Bass: {
            int k = ch == '8' ? c.root + 12 : c.root + iv[(ch - '0') % iv.size()];
            note(t, len, part.channel, k, part.velocity);
            break;
          }
          case Role::Chords: {
            // Voice the chord in the octave at or above `key`.
            int base = c.root;
            while (base < part.key) base += 12;
            for (int i : iv) note(t, len, part.channel, base + i, part.velocity);
            if (std::string(c.kind) != "5") note(t, len, part.channel, base + 12, part.velocity);
            break;
          }
          case Role::Arp: {
            int base = c.root;
            while (base < part.key) base += 12;
            int idx = ch - '0';
            int k = base + iv[idx % iv.size()] + 12 * int(idx / iv.size());
            note(t, len, part.channel, k, part.velocity);
            break;
          }
          case Role::Lead:
            break;
        }
      }
    }
  }
  if (!p.loop) {
    // A one-shot piece lets its last bar ring into the tail instead of stopping dead.
    const double lastBar = (bars - 1) * 16 * step, end = bars * 16 * step + p.tail * 0.6;
    for (Event& e : ev)
      if (e.velocity == 0 && e.time >= lastBar && e.channel != 9) e.time = std::max(e.time, end);
  }
  std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
    if (a.time != b.time) return a.time < b.time;
    return a.velocity < b.velocity;  // offs first, so a repeated note retriggers
  });
  return ev;
}

// ---- Rendering ----

Baked render(const Piece& p, const std::string& font) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  fluid_settings_setint(settings, "synth.polyphony", 384);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) {
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    throw std::runtime_error("cannot load the sound font " + font);
  }
  fluid_synth_set_reverb_group_roomsize(synth, -1, 0.7);
  fluid_synth_set_reverb_group_level(synth, -1, 0.6);
  for (const Part& part : p.parts) {
    if (part.channel != 9) fluid_synth_program_change(synth, part.channel, part.program);
    fluid_synth_cc(synth, part.channel, 7, part.volume);
    fluid_synth_cc(synth, part.channel, 10, part.pan);
    fluid_synth_cc(synth, part.channel, 91, part.reverb);
  }
  const double barSeconds = 4 * 60.0 / p.bpm;
  const double length = barSeconds * p.chords.size();
  const size_t total = samples(length + p.tail);
  Stereo out(total);
  size_t done = 0;
  auto renderTo = [&](size_t until) {
    while (done < until) {
      int n = int(std::min<size_t>(until - done, 4096));
      fluid_synth_write_float(synth, n, out.l.data() + done, 0, 1, out.r.data() + done, 0, 1);
      done += n;
    }
  };
  for (const Event& e : score(p)) {
    renderTo(std::min(total, samples(e.time)));
    if (e.velocity > 0)
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth, e.channel, e.key);
  }
  renderTo(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);

  Baked b;
  b.stereo = true;
  if (p.loop) {
    b.audio = wrapTail(out, samples(length));
    b.loop = true;
  } else {
    b.audio = std::move(out);
    fadeOut(b.audio, p.fadeOut);
  }
  return b;
}

// ---- The pieces ----

// General MIDI programs and drum keys used below.
enum Program {
  Piano = 0,
  Vibes = 11,
  DistGuitar = 30,
  MutedGuitar = 28,
  FingerBass = 33,
  SynthBass = 38,
  SynthBass2 = 39,
  Strings = 48,
  SlowStrings = 49,
  Choir = 52,
  OrchHit = 55,
  Trumpet = 56,
  Brass = 61,
  SynthBrass = 62,
  SawLead = 81,
  Pad = 89,
  Taiko = 116,
  Timpani = 47
};
enum Drum {
  Kick = 36,
  Snare = 38,
  Clap = 39,
  ClosedHat = 42,
  OpenHat = 46,
  Crash = 49,
  Ride = 51,
  LowTom = 45,
  HighTom = 50,
  China = 52
};

Piece menuLoop() {
  // D minor, driving: an intro half with bass and pads, then guitars and the lead.
  Piece p{"Music/MenuLoop", 112, {}, {}, true, 4.0, 0};
  p.chords = {{38, "m"}, {38, "m"}, {34, "M"}, {36, "M"}, {38, "m"}, {38, "m"},
              {34, "M"}, {33, "M"}, {43, "m"}, {34, "M"}, {41, "M"}, {36, "M"},
              {38, "m"}, {34, "M"}, {36, "M"}, {33, "M"}};
  p.parts = {
      {Role::Drum, 9, 0, Kick, 112, {"x.....x.x.......", "x.....x.x.....x."}},
      {Role::Drum, 9, 0, Snare, 105, {"....x.......x...", "....x.......x.oo"}},
      {Role::Drum, 9, 0, ClosedHat, 80, {"x.o.x.o.x.o.x.o."}, "xxxxxxxxxxxxxxx."},
      {Role::Drum, 9, 0, OpenHat, 80, {"..............x."}, "...............x"},
      {Role::Drum, 9, 0, Crash, 100, {"x..............."}, "x.......x......."},
      {Role::Bass, 1, SynthBass, 0, 100, {"0.0.0.00.0.0.08.", "0.0.0.00.0.0.2.1"}},
      {Role::Chords, 2, SlowStrings, 62, 70, {"x---------------"}, "", 85, 50, 70},
      {Role::Chords, 3, DistGuitar, 50, 95, {"x.x.x.xxx.x.x.xx"}, "....xxxxxxxxxxxx", 78, 40, 30},
      {Role::Arp, 4, SawLead, 62, 60, {"0120312001203120"}, "xxxxxxxx........", 55, 90, 60},
      {Role::Lead,
       5,
       SynthBrass,
       0,
       105,
       {"r/16 r/16 r/16 r/16 r/16 r/16 r/16 r/16 "
        "D5/6 F5/2 G5/4 A5/4 | Bb5/6 A5/2 G5/4 F5/4 | F5/6 E5/2 F5/4 C5/4 | E5/8 G5/8 | "
        "A5/6 G5/2 F5/4 D5/4 | Bb5/4 A5/4 G5/4 F5/4 | E5/6 F5/2 G5/4 E5/4 | C#5/12 r/4"}},
  };
  p.parts.back().volume = 92;
  p.parts.back().reverb = 60;
  return p;
}

Piece entrance() {
  // E Phrygian march: taiko and timpani, low string ostinato, brass calls, choir on top.
  Piece p{"Music/Entrance", 90, {}, {}, false, 3.5, 1.2};
  p.chords = {{40, "m"}, {40, "m"}, {41, "M"}, {40, "m"}, {40, "m"},
              {36, "M"}, {38, "M"}, {35, "M"}, {40, "5"}};
  p.parts = {
      {Role::Drum, 9, 0, Kick, 110, {"x..x..x.x..x..x.", "x..x..x.x..x.xxx"}, "xxxxxxxxx"},
      {Role::Drum, 9, 0, Snare, 100, {"....x.......x...", "....x.......x.xx"}, "..xxxxxx."},
      {Role::Drum, 9, 0, LowTom, 90, {"..........x.x.xx"}, ".x.x.x.x."},
      {Role::Drum, 9, 0, Crash, 110, {"x..............."}, "x...x...x"},
      {Role::Bass, 1, Taiko, 0, 120, {"0.....0.0...0...", "0.....0.0...0.00"}, "xxxxxxxxx"},
      {Role::Bass, 2, Timpani, 0, 110, {"0...........8..."}, "xxxxxxxxx"},
      {Role::Arp, 3, Strings, 40, 95, {"0000000000001010", "0000000000002121"}, "xxxxxxxx."},
      {Role::Chords, 4, Brass, 52, 110, {"x--.....x.x.x---", "x-------x---x---"}, "..xxxxxxx"},
      {Role::Chords, 5, Choir, 60, 85, {"x---------------"}, "....xxxxx", 90, 64, 80},
      {Role::Chords, 6, DistGuitar, 40, 90, {"x.xxx.xxx.xxx.xx"}, "....xxxx.", 70, 40, 30},
      {Role::Drum, 9, 0, China, 110, {"x..............."}, "........x"},
      {Role::Bass, 7, OrchHit, 0, 120, {"8..............."}, "........x"},
  };
  return p;
}

Piece cornerBreak() {
  // A minor pulse for the corner: quieter, tense, a piano motif over strings.
  Piece p{"Music/CornerBreak", 100, {}, {}, false, 2.5, 2.5};
  p.chords = {{45, "m"}, {41, "M"}, {43, "M"}, {40, "m"}, {45, "m"}, {41, "M"}, {40, "M"}};
  p.parts = {
      {Role::Drum, 9, 0, Kick, 95, {"x...x...x...x..."}, ".xxxxxx"},
      {Role::Drum, 9, 0, ClosedHat, 65, {"xoxoxoxoxoxoxoxo"}},
      {Role::Drum, 9, 0, Clap, 80, {"....x.......x..."}, "..xxxxx"},
      {Role::Bass, 1, SynthBass2, 0, 95, {"0.00.00.0.00.0.0"}},
      {Role::Chords, 2, SlowStrings, 57, 70, {"x---------------"}, "", 80, 50, 80},
      {Role::Arp, 3, Piano, 69, 80, {"0.1.2.1.3.2.1.2.", "0.2.1.2.3.1.2.1."}, "", 85, 80, 60},
  };
  return p;
}

Piece victory() {
  // C major fanfare: trumpet call over brass chords, timpani and cymbals, a long last chord.
  Piece p{"Music/Victory", 132, {}, {}, false, 3.0, 1.5};
  p.chords = {{36, "M"}, {41, "M"}, {43, "M"}, {45, "m"}, {41, "M"}, {43, "M"}, {36, "M"}};
  p.parts = {
      {Role::Drum, 9, 0, Snare, 95, {"x.ooxoooxoxoxooo", "x...x...x...xxxx"}, "xxxxxx."},
      {Role::Drum, 9, 0, Kick, 105, {"x.......x.......", "x...x...x...x..."}, "xxxxxxx"},
      {Role::Drum, 9, 0, Crash, 110, {"x..............."}, "x.x.x.x"},
      {Role::Bass, 1, Timpani, 0, 115, {"0.....0.8...0...", "0..............."}, "xxxxxxx"},
      {Role::Chords, 2, Brass, 55, 105, {"x--.x.x-x-------", "x---------------"}, "", 100, 64, 50},
      {Role::Chords, 3, Strings, 60, 80, {"x---------------"}, "", 90, 40, 70},
      {Role::Bass, 4, FingerBass, 0, 95, {"0...0.4.0...2..."}, "xxxxxx."},
      {Role::Lead,
       5,
       Trumpet,
       0,
       115,
       {"G5/2 G5/2 G5/2 C6/10 | A5/4 C6/4 F6/4 C6/4 | D6/8 B5/4 G5/4 | C6/6 B5/2 A5/8 | "
        "A5/4 C6/4 F6/4 E6/4 | D6/8 B5/4 D6/4 | E6/16"}},
  };
  p.parts.back().reverb = 60;
  return p;
}

Piece titleCelebration() {
  // D major anthem for a won title: choir, strings, brass, rock drums and guitars.
  Piece p{"Music/TitleCelebration", 120, {}, {}, false, 3.5, 1.5};
  p.chords = {{38, "M"}, {45, "M"}, {47, "m"}, {43, "M"}, {38, "M"}, {45, "M"}, {43, "M"},
              {45, "M"}, {47, "m"}, {43, "M"}, {38, "M"}, {45, "M"}, {38, "M"}};
  p.parts = {
      {Role::Drum, 9, 0, Kick, 112, {"x.......x.x.....", "x.......x.x...x."}, "xxxxxxxxxxxxx"},
      {Role::Drum, 9, 0, Snare, 108, {"....x.......x...", "....x.......xxxx"}, "xxxxxxxxxxxx."},
      {Role::Drum, 9, 0, Ride, 80, {"x.x.x.x.x.x.x.x."}, "xxxxxxxxxxxx."},
      {Role::Drum, 9, 0, Crash, 110, {"x..............."}, "x...x...x...x"},
      {Role::Bass, 1, FingerBass, 0, 105, {"0.0.0.0.0.0.0.0."}, "xxxxxxxxxxxx."},
      {Role::Bass, 8, Timpani, 0, 110, {"0..............."}, "x...x...x...x"},
      {Role::Chords, 2, Strings, 62, 85, {"x---------------"}, "", 90, 40, 70},
      {Role::Chords, 3, Choir, 60, 90, {"x---------------"}, "....xxxxxxxxx", 95, 90, 90},
      {Role::Chords, 4, DistGuitar, 50, 90, {"x.x.x.x.x.x.x.x."}, "xxxxxxxxxxxx.", 68, 30, 30},
      {Role::Chords, 6, Brass, 57, 100, {"x.....x...x.x...", "x---------------"}, "x.x.x.x.xxxxx"},
      {Role::Lead,
       5,
       Trumpet,
       0,
       112,
       {"A5/6 F#5/2 D5/4 F#5/4 | E5/12 r/4 | F#5/6 G5/2 A5/4 B5/4 | A5/8 G5/8 | "
        "A5/6 F#5/2 D6/4 C#6/4 | C#6/8 B5/4 A5/4 | B5/6 A5/2 G5/4 F#5/4 | E5/12 r/4 | "
        "F#5/4 B5/4 D6/4 C#6/4 | B5/8 G5/8 | A5/6 B5/2 A5/4 F#5/4 | E5/6 F#5/2 G5/4 C#6/4 | "
        "D6/16"}},
  };
  p.parts.back().reverb = 60;
  return p;
}

}  // namespace

std::vector<Recipe> musicRecipes(const std::string& soundFont) {
  // The synthesiser's own log would chatter on every load; keep only its errors.
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  });
  std::vector<Recipe> out;
  for (Piece (*make)() : {menuLoop, entrance, cornerBreak, victory, titleCelebration}) {
    Piece p = make();
    out.push_back({p.path, Level::Music, [p, soundFont] { return render(p, soundFont); }});
  }
  return out;
}

}  // namespace snd
