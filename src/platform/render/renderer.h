// The OpenGL ES 3.0 renderer, in a window or offscreen (surfaceless EGL, no GPU needed).
#pragma once
#include <memory>
#include <string>

#include "platform/core/image.h"
#include "platform/render/frame.h"

namespace eng {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Offscreen: an EGL surfaceless (or pbuffer) context with a framebuffer of this size.
  // Returns null and sets *error when no GL ES 3.0 is available.
  static std::unique_ptr<Renderer> createOffscreen(int width, int height, std::string* error);
  // For an SDL window made by the host with SDL_WINDOW_OPENGL; the renderer makes the context.
  static std::unique_ptr<Renderer> createForWindow(void* sdlWindow, std::string* error);

  virtual void resize(int width, int height) = 0;
  virtual void draw(const FrameDesc& frame) = 0;
  virtual Image readPixels() = 0;  // the last drawn frame, rows from the top
  virtual void present() = 0;      // swaps the window; nothing offscreen
  // One line on the context in use ("EGL surfaceless, llvmpipe (LLVM 15.0.6, 256 bits)").
  virtual std::string describe() const = 0;

  // First-time work done since the renderer was made, for the measuring tools: a frame that
  // builds a program or uploads a texture or mesh costs more than its neighbours.
  struct Counters {
    uint64_t programsBuilt = 0, texturesUploaded = 0, meshesUploaded = 0;
    uint64_t shadowCopyDraws = 0;  // shadow-map draws of a figure's simplified triangles
  };
  virtual Counters counters() const { return {}; }
};

// Sets SDL's GL attributes for the window (GL ES 3.0, depth 24, stencil 8, msaaSamples-fold
// multisampling; 0 or 1 for none). The host calls it before SDL_CreateWindow; when the window
// cannot be made with multisampling, it calls it again with 0 and retries.
void prepareWindowAttributes(int msaaSamples = 4);

}  // namespace eng
