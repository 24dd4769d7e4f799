// The sound bake's catalogue: every effect and piece of music the game loads, by resource
// path, with how loud it should sit next to the others.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dsp.h"

namespace snd {

// Loudness classes. Short hits are set by their peak, beds and music by their average power,
// so a punch, a shout and the menu music sit together when played at volume 1.
enum class Level {
  Impact,     // punches, kicks, bells: peak -3 dBFS
  Voice,      // shouts and grunts: peak -4 dBFS
  Interface,  // clicks, coins, chimes: peak -8 dBFS
  Jingle,     // swoops, fireworks, stingers: peak -4 dBFS
  Bed,        // ambience loops: RMS -24 dBFS
  Music       // music: RMS -17 dBFS
};

struct Baked {
  Stereo audio;
  bool stereo = false;  // mono effects keep only the left channel
  bool loop = false;    // sample 0 follows the last sample without a seam
};

struct Recipe {
  std::string path;  // resource path, e.g. "Sounds/Bell"
  Level level;
  std::function<Baked()> make;
};

std::vector<Recipe> effectRecipes();
// Music needs the sound font; `soundFont` is its file.
std::vector<Recipe> musicRecipes(const std::string& soundFont);

// Folds `overlap` samples past `length` back over the start with an equal-power crossfade,
// so the result repeats without a seam. `buf` must hold length + overlap samples.
Stereo foldLoop(const Stereo& buf, size_t length, size_t overlap);
// Adds everything past `length` onto the start (a rendered tail that rings over the loop
// point), so the result repeats exactly as if played twice in a row.
Stereo wrapTail(const Stereo& buf, size_t length);

// Scales to the level class and never lets the peak reach -1.5 dBFS.
void normalise(Baked& b, Level level);
bool writeWav(const std::string& file, const Baked& b);

}  // namespace snd
