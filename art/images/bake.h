// The image bake's catalogue: each picture by resource path with the function that draws it.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace img {

class Canvas;

struct Picture {
  std::string path;                              // resource path, e.g. "UI/Splash"
  std::function<void(const std::string&)> make;  // draws and writes the PNG to the given file
};

std::vector<Picture> interfacePictures();  // splash, loading, spinner, panels, buttons, boards
std::vector<Picture> arenaPictures();      // ring, ropes, posts, crowd, posters
std::vector<Picture> effectPictures();     // fireworks, confetti, drops
std::vector<Picture> iconPictures();       // the desktop icon at each size (installed, not loaded)

// The countries of the flag list in the game's order, with the flag file each comes from.
struct Country {
  const char* name;  // the saved country name and sprite name under "Flags/"
  const char* code;  // source flag file stem
};
const std::vector<Country>& countries();

// A dark arena seen from the crowd: crowd rows, the light rig and shafts, the lit ring.
// `ringY` is the canvas line of the ring in canvas pixels; `seed` varies the crowd.
void arenaScene(const Canvas& c, double ringY, double ringWidth, unsigned seed, bool ring = true);

}  // namespace img
