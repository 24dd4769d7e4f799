// The GL ES 3.0 context a renderer draws with: an EGL context with no window (tests, the
// driver, machines without a display or GPU), or the context of an SDL window. Internal to
// the renderer; GL and EGL headers stay in the .cpp.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace eng::gl {

class Context {
 public:
  virtual ~Context() = default;
  // Makes this context current on the calling thread; false when the context is lost.
  virtual bool makeCurrent() = 0;
  virtual void swap() {}
  // The window's drawable size in pixels; offscreen contexts have none ({0, 0}).
  virtual glm::ivec2 drawableSize() const { return {0, 0}; }
  virtual bool isWindow() const = 0;
  // One line naming the way the context was made ("EGL surfaceless, llvmpipe ...").
  virtual std::string describe() const = 0;
};

// Surfaceless EGL first, then the default EGL display with a pbuffer. Null and *error set when
// no GL ES 3.0 context can be made.
std::unique_ptr<Context> createOffscreenContext(std::string* error);
// The SDL window must have been made with SDL_WINDOW_OPENGL after prepareWindowAttributes().
std::unique_ptr<Context> createWindowContext(void* sdlWindow, std::string* error);

}  // namespace eng::gl
