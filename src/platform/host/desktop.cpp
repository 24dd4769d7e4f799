/*
 * Hosts the game in an SDL window, from parsing the options to the exit status. runDesktop brings
 * up SDL, the window, the renderer and audio, has makeWorld open the save and build the world,
 * then loops: pumpEvents feeds the world's Input, the world advances in fixed steps, one frame is
 * drawn. Window holds the drawable size and the point-to-pixel scale, so it must be measured
 * before events are translated and again after each size change. At the normal end the world goes
 * before the renderer, and the renderer before the window and SDL.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/host/game_setup.h"
#include "platform/host/outside_settings.h"
#include "platform/host/persistent_folder.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/resources/data_folders.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace eng {

// The icon the bake drew for the menu entry; a game without it keeps the system's.
static void setWindowIcon(SDL_Window* window) {
  const auto file = dataFolders().baked / "Desktop" / "Icon64.png";
  SDL_Surface* icon = IMG_Load(file.string().c_str());
  if (!icon) {
    log::warn("no window icon: {}", IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL copies the pixels into the window's icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

std::unique_ptr<World> makeWorld(const GameSetup& setup, const std::filesystem::path& folder) {
  // Scenes are registered once per process, however many worlds are made; a later set-up's
  // registerScenes is not called.
  static bool registered = false;
  if (!registered && setup.registerScenes) {
    setup.registerScenes();
    registered = true;
  }
  std::filesystem::path saveFolder = folder.empty() ? defaultSaveFolder() : folder;
  auto store = SavedKeys::open(saveFolder);
  // Set only after the open succeeded: a save that is in use throws above and leaves the earlier
  // folder in place.
  setPersistentDataFolder(saveFolder);
  auto world = std::make_unique<World>(std::move(store), Resources::standard());
  if (setup.onWorldCreated) setup.onWorldCreated(*world);
  return world;
}

namespace {

// SDL's display name in lower case is the key's identity in Input: "Left Shift" becomes "left
// shift". The lambda takes unsigned char because std::tolower is undefined for negative values,
// which bytes of non-ASCII names could give.
std::string keyName(SDL_Keycode k) {
  std::string n = SDL_GetKeyName(k);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  return n;
}

struct Window {
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  glm::ivec2 pixels{1280, 720};
  glm::vec2 pointToPixel{1, 1};

  // On a high-density display the drawable is larger than the window: 1280x720 points over
  // 2560x1440 pixels gives a scale of 2. The floors of 1 keep a window of zero size from dividing
  // by zero or handing on an empty screen.
  void measure() {
    int w, h, pw, ph;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    pixels = {std::max(pw, 1), std::max(ph, 1)};
    pointToPixel = {float(pw) / std::max(w, 1), float(ph) / std::max(h, 1)};
  }
  // SDL window points (top left) to game pixels (bottom left).
  glm::vec2 toPixel(int x, int y) const {
    // The y axis flips here: at scale 2 and 1440 pixels high, point (100, 50) becomes (200, 1340).
    return {x * pointToPixel.x, pixels.y - y * pointToPixel.y};
  }
};

void pumpEvents(Window& win, World& world, bool& running) {
  Input& in = world.input();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        // SIZE_CHANGED comes for every change of size, whether by the user or by the program; the
        // renderer and the world must both hear the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          win.measure();
          win.renderer->resize(win.pixels.x, win.pixels.y);
          world.setScreenSize(win.pixels);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Ups that happen while another window has the focus may never arrive, so everything
          // held is let go now.
          in.releaseAll();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would count each
        // finger twice, here and in the finger cases below.
        if (e.button.which != SDL_TOUCH_MOUSEID)
          in.mouseDown(e.button.button == SDL_BUTTON_RIGHT ? 3 : 1,
                       win.toPixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID)
          in.mouseUp(e.button.button == SDL_BUTTON_RIGHT ? 3 : 1,
                     win.toPixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) in.mouseMove(win.toPixel(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are fractions of the window from the top left: (0.25, 0.25) at 1280x720
        // is pixel (320, 540).
        glm::vec2 p{e.tfinger.x * win.pixels.x, (1 - e.tfinger.y) * win.pixels.y};
        if (e.type == SDL_FINGERDOWN) in.fingerDown(e.tfinger.fingerId, p);
        if (e.type == SDL_FINGERMOTION) in.fingerMove(e.tfinger.fingerId, p);
        if (e.type == SDL_FINGERUP) in.fingerUp(e.tfinger.fingerId, p);
        break;
      }
      case SDL_KEYDOWN:
        in.keyDown(keyName(e.key.keysym.sym), e.key.repeat != 0);
        break;
      case SDL_KEYUP:
        in.keyUp(keyName(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        in.textInput(e.text.text);
        break;
      case SDL_TEXTEDITING:
        in.textEditing(e.edit.text);
        break;
      default:
        break;
    }
  }
}

}  // namespace

int runDesktop(int argc, char** argv, const GameSetup& setup) {
  CLI::App cli{setup.title};
  std::string saveDir, size = "1280x720";
  bool fullscreen = false;
  cli.add_option("--save", saveDir, "folder of the save (default: the user's data folder)");
  cli.add_option("--size", size, "window size in pixels, WxH");
  cli.add_flag("--fullscreen", fullscreen, "fill the screen");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Also the way out for --help, which CLI11 throws as a ParseError; exit prints the text and
    // gives the status.
    return cli.exit(e);
  }
  int w = 1280, h = 720;
  // Both numbers must be read: "800" converts only one and is refused, as is anything under
  // 320x240.
  if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 240) {
    std::fprintf(stderr, "--size wants WxH, at least 320x240, not \"%s\"\n", size.c_str());
    return 2;
  }

  // Before makeWorld, so that services made in onWorldCreated already find the settings.
  loadOutsideSettingsFromEnvironment();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a display: %s\n", SDL_GetError());
    return 1;
  }
  // SDL falls back to drivers that show nothing; a player would face a game with no window.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // These drivers let SDL_Init succeed, so its result alone does not prove that a window can be
  // seen.
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    std::fprintf(stderr, "cannot open a display: no window system is running (set DISPLAY)\n");
    SDL_Quit();
    return 1;
  }
  // SDL applies GL attributes when it creates the window, so they have to be set before that.
  prepareWindowAttributes();
  Window win;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  win.window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                w, h, flags);
  if (!win.window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  setWindowIcon(win.window);
  std::string error;
  win.renderer = Renderer::createForWindow(win.window, &error);
  if (!win.renderer) {
    std::fprintf(stderr, "cannot start OpenGL ES 3.0: %s\n", error.c_str());
    SDL_DestroyWindow(win.window);
    SDL_Quit();
    return 1;
  }
  if (!openAudio()) log::warn("no audio device: the game plays in silence");

  std::unique_ptr<World> world;
  try {
    // An empty saveDir makes an empty path, which selects the default folder. A failed open ends
    // the program with the exception's sentence.
    world = makeWorld(setup, saveDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    closeAudio();
    SDL_Quit();
    return 1;
  }
  world->setBackgroundLoads(true);
  win.measure();
  win.renderer->resize(win.pixels.x, win.pixels.y);
  // The world knows its real screen size before the first scene loads.
  world->setScreenSize(win.pixels);
  world->loadScene(setup.firstScene);

  // Fixed 60 Hz steps; a slow machine draws fewer frames and plays at the same speed.
  using Clock = std::chrono::steady_clock;
  // The clock starts after the first scene was loaded, so that loading time is not played back as
  // steps.
  auto last = Clock::now();
  double pending = 0;
  bool running = true;
  bool textInput = false;
  while (running && !world->quitRequested()) {
    pumpEvents(win, *world, running);
    auto now = Clock::now();
    pending += std::chrono::duration<double>(now - last).count();
    last = now;
    // At 60 Hz the cap is 15 steps. After a one-second stall this pass runs 8 and leaves about 7
    // for the next; the rest of the second is dropped.
    pending = std::min(pending, 0.25);  // after a stall, catch up a little, not for ever
    int steps = 0;
    while (pending >= kStep && steps < 8) {
      world->step();
      pending -= kStep;
      ++steps;
    }
    bool wanted = textInputWanted(*world);
    // SDL is told only when the wish changes, not on every frame.
    if (wanted != textInput) {
      textInput = wanted;
      if (wanted)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    }
    renderFrame(*world, *win.renderer);
    win.renderer->present();
    // A pass without a step is ahead of time; the short sleep keeps the loop from spinning when
    // present does not wait for the display.
    if (steps == 0) SDL_Delay(1);
  }
  // Released by hand, because the locals' own destructors would run only after the window and SDL
  // are gone.
  world.reset();
  win.renderer.reset();
  closeAudio();
  SDL_DestroyWindow(win.window);
  SDL_Quit();
  return 0;
}

}  // namespace eng
