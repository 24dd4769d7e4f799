/*
 * Makes GL ES 3 contexts along two paths that share the Context interface: EGL for drawing with no
 * window, SDL for drawing in one. The offscreen path opens or joins one process-wide EGL display
 * under a lock, counts itself as a user, and only then builds its context; destroying that context
 * gives the count back. The window path relies on attributes set before the window was made, then
 * checks that the context it got really is ES 3. Both creators return null on failure and write
 * the reason to the caller's string if there is one.
 */
#include "platform/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/render/renderer.h"

namespace eng::gl {

namespace {

const char* eglErrorName(EGLint e) {
  switch (e) {
    case EGL_SUCCESS:
      return "EGL_SUCCESS";
    case EGL_NOT_INITIALIZED:
      return "EGL_NOT_INITIALIZED";
    case EGL_BAD_ACCESS:
      return "EGL_BAD_ACCESS";
    case EGL_BAD_ALLOC:
      return "EGL_BAD_ALLOC";
    case EGL_BAD_ATTRIBUTE:
      return "EGL_BAD_ATTRIBUTE";
    case EGL_BAD_CONFIG:
      return "EGL_BAD_CONFIG";
    case EGL_BAD_CONTEXT:
      return "EGL_BAD_CONTEXT";
    case EGL_BAD_DISPLAY:
      return "EGL_BAD_DISPLAY";
    case EGL_BAD_MATCH:
      return "EGL_BAD_MATCH";
    case EGL_BAD_PARAMETER:
      return "EGL_BAD_PARAMETER";
    case EGL_BAD_SURFACE:
      return "EGL_BAD_SURFACE";
    case EGL_CONTEXT_LOST:
      return "EGL_CONTEXT_LOST";
    default:
      return "unknown EGL error";
  }
}

// Compares whole space-separated words, since a plain substring search would also accept a longer
// name that merely contains this one. In "AB A", looking for "A": the word at 0 is "AB", no match;
// pos becomes 3, no space follows, so end is 4 and "A" matches. A null list, which eglQueryString
// returns on failure, counts as having no extensions.
bool hasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  std::string_view all(list);
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find(' ', pos);
    if (end == std::string_view::npos) end = all.size();
    if (all.substr(pos, end - pos) == name) return true;
    pos = end + 1;
  }
  return false;
}

// One EGL display serves every offscreen renderer of the process; it is terminated when the
// last of them goes, because eglTerminate would pull it from under the others.
struct SharedDisplay {
  // Held while the display is opened, counted or released. The display changes only when there are
  // no users left, so a context that holds a count may read it without the lock.
  std::mutex mutex;
  EGLDisplay display = EGL_NO_DISPLAY;
  bool surfaceless = false;
  int users = 0;
};
SharedDisplay& shared() {
  static SharedDisplay s;
  return s;
}

EGLDisplay openSurfaceless(std::string& why) {
  // With no display given, this asks for the client extensions, which can be read before any
  // display is open.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasExtension(client, "EGL_MESA_platform_surfaceless")) {
    why = "EGL_MESA_platform_surfaceless is not offered";
    return EGL_NO_DISPLAY;
  }
  // An extension function need not be exported by the EGL library, so it is fetched by name at run
  // time.
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    why = "eglGetPlatformDisplayEXT is missing";
    return EGL_NO_DISPLAY;
  }
  EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (d == EGL_NO_DISPLAY) {
    why = std::string("no surfaceless display: ") + eglErrorName(eglGetError());
    return EGL_NO_DISPLAY;
  }
  if (!eglInitialize(d, nullptr, nullptr)) {
    why = std::string("eglInitialize (surfaceless): ") + eglErrorName(eglGetError());
    return EGL_NO_DISPLAY;
  }
  return d;
}

EGLDisplay openDefault(std::string& why) {
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d == EGL_NO_DISPLAY) {
    why = "no default EGL display";
    return EGL_NO_DISPLAY;
  }
  if (!eglInitialize(d, nullptr, nullptr)) {
    why = std::string("eglInitialize (default display): ") + eglErrorName(eglGetError());
    return EGL_NO_DISPLAY;
  }
  return d;
}

class EglContext : public Context {
 public:
  // Also runs after an init that failed halfway, hence the checks on each handle. The context is
  // released first, because EGL defers destroying one that is still current. That release affects
  // whatever EGL context the calling thread had current, so another renderer must call makeCurrent
  // before it draws again.
  ~EglContext() override {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(s.display, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(s.display, context_);
    // With two contexts alive, the first to go takes the count from 2 to 1 and leaves the display
    // open; the second reaches 0 and terminates it. Resetting the handle matches the state the
    // next creation starts from.
    if (--s.users == 0) {
      eglTerminate(s.display);
      s.display = EGL_NO_DISPLAY;
    }
  }

  // Called with the shared display open and counted.
  bool init(std::string& why) {
    auto& s = shared();
    EGLDisplay d = s.display;
    // Colour sizes are minimums. The pbuffer bit is asked for even when no surface is made,
    // because the same config serves the fallback below.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES3_BIT,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count has to be checked too.
    if (!eglChooseConfig(d, configAttribs, &config, 1, &count) || count == 0) {
      why = "no EGL config with GL ES 3.0";
      return false;
    }
    // Selects, for this thread, which API eglCreateContext makes a context for, so it must come
    // first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
      why = "eglBindAPI(GL ES) failed";
      return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                     EGL_NONE};
    context_ = eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttribs);
    if (context_ == EGL_NO_CONTEXT) {
      why = std::string("eglCreateContext (GL ES 3.0): ") + eglErrorName(eglGetError());
      return false;
    }
    // Drawing goes to our own framebuffer; a 1x1 pbuffer only where a context needs a surface.
    if (!hasExtension(eglQueryString(d, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
      const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface_ = eglCreatePbufferSurface(d, config, pbufferAttribs);
      if (surface_ == EGL_NO_SURFACE) {
        why = std::string("eglCreatePbufferSurface: ") + eglErrorName(eglGetError());
        return false;
      }
    }
    if (!makeCurrent()) {
      why = std::string("eglMakeCurrent: ") + eglErrorName(eglGetError());
      return false;
    }
    // glGetString needs a current context, so this follows makeCurrent. The text is kept, and
    // describe() then works whichever context is current.
    how_ = std::string(s.surfaceless ? "EGL surfaceless" : "EGL default display") + ", " +
           reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return true;
  }

  bool makeCurrent() override {
    return eglMakeCurrent(shared().display, surface_, surface_, context_) == EGL_TRUE;
  }
  bool isWindow() const override { return false; }
  std::string describe() const override { return how_; }

 private:
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  std::string how_;
};

class SdlContext : public Context {
 public:
  // Takes ownership of the context but not of the window, which must outlive this object because
  // makeCurrent and swap use it.
  SdlContext(SDL_Window* w, SDL_GLContext c) : window_(w), context_(c) {}
  ~SdlContext() override { SDL_GL_DeleteContext(context_); }
  bool makeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  void swap() override { SDL_GL_SwapWindow(window_); }
  glm::ivec2 drawableSize() const override {
    glm::ivec2 s{0};
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
  }
  bool isWindow() const override { return true; }
  std::string describe() const override {
    return std::string("SDL window, ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

std::unique_ptr<Context> createOffscreenContext(std::string* error) {
  auto& s = shared();
  std::string why;
  {
    // The lock ends with this block: if init fails below, the context's destructor takes the same
    // mutex, which is not recursive, and would deadlock if it were still held.
    std::lock_guard lock(s.mutex);
    if (s.users == 0) {
      std::string surfacelessWhy, defaultWhy;
      s.display = openSurfaceless(surfacelessWhy);
      s.surfaceless = s.display != EGL_NO_DISPLAY;
      if (!s.surfaceless) s.display = openDefault(defaultWhy);
      if (s.display == EGL_NO_DISPLAY) {
        if (error) *error = "no OpenGL ES 3.0: " + surfacelessWhy + "; " + defaultWhy;
        return nullptr;
      }
    }
    // Counted before the object exists, because its destructor subtracts one whether or not init
    // succeeded.
    ++s.users;
  }
  auto c = std::make_unique<EglContext>();
  if (!c->init(why)) {
    if (error) *error = "no OpenGL ES 3.0: " + why;
    return nullptr;  // the destructor releases the display
  }
  return c;
}

std::unique_ptr<Context> createWindowContext(void* sdlWindow, std::string* error) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window) {
    if (error) *error = "no window to draw in";
    return nullptr;
  }
  SDL_GLContext c = SDL_GL_CreateContext(window);
  if (!c) {
    if (error) *error = std::string("no OpenGL ES 3.0 context for the window: ") + SDL_GetError();
    return nullptr;
  }
  // Owned from here on, so the early returns below delete the GL context.
  auto ctx = std::make_unique<SdlContext>(window, c);
  if (!ctx->makeCurrent()) {
    if (error) *error = std::string("cannot use the window's GL context: ") + SDL_GetError();
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // The attributes are only requests, so the result is checked. An ES context reports "OpenGL ES
  // 3.2 ..." and passes; a desktop one starts with its number, such as "4.6", and is refused.
  if (!version || !std::strstr(version, "OpenGL ES 3")) {
    if (error)
      *error = std::string("the window's context is not GL ES 3: ") + (version ? version : "?");
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);  // vsync where the driver offers it
  return ctx;
}

}  // namespace eng::gl

namespace eng {

// Has to run before the window is created, since SDL picks the window's pixel format from these
// values at that moment.
void prepareWindowAttributes(int msaaSamples) {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A count of 1 or less turns multisampling off with 0 buffers and 0 samples; 4 gives 1 buffer
  // and 4 samples.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples > 1 ? msaaSamples : 0);
}

}  // namespace eng
