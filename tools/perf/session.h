// The game as the performance tools run it: a fresh save, the real world and scenes, the
// offscreen renderer and (unless told otherwise) sound on SDL's dummy device, so that clips
// are decoded as in the game. Each frame is one fixed step, then the frame gathered, drawn
// and read back, which waits for the software rasteriser to finish; each part is timed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>

#include "platform/render/renderer.h"

namespace eng {
class World;
}

namespace perf {

struct FrameTime {
  double step = 0, gather = 0, draw = 0, read = 0;  // wall ms of each part
  double total = 0;                                 // wall ms of the whole frame
  double threadCpu = 0;   // CPU ms of the game thread (the game and GL's vertex work)
  double processCpu = 0;  // CPU ms of every thread (with the rasteriser's pixel threads)
};

// First-time work seen in a frame: what makes a frame cost more than its neighbours.
struct FirstTimes {
  int programs = 0, textures = 0, meshes = 0, glyphs = 0;
  std::string sounds;  // clips first played, by file name
  bool any() const { return programs || textures || meshes || glyphs || !sounds.empty(); }
  std::string text() const;
};

class Session {
 public:
  // coldShaders: the GL driver starts with an empty shader cache (else the user's own).
  Session(glm::ivec2 size, uint64_t seed, bool sound, bool shadows, bool coldShaders = true);
  ~Session();
  eng::World& world() { return *world_; }
  FrameTime frame();
  // What was done for the first time since the last call (read outside the timed frame).
  FirstTimes firstTimes();
  // Presses the pressable button whose object has this name; false when there is none.
  bool press(const std::string& button);
  std::string describe() const { return renderer_->describe(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::Renderer> renderer_;
  bool shadows_;
  eng::Renderer::Counters counters_;
  uint64_t glyphs_ = 0;
  std::set<const void*> clipsPlayed_;
};

}  // namespace perf
