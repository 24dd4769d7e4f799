/*
 * Plays a game world from lines of text. run() takes one line, handles "type" and "set" itself and
 * looks other words up in the table that addCommands() fills; an empty result means success, a
 * string is the failure to report. Commands that let time pass do it through steps(), where the
 * bot, if one is set, acts ahead of the world. Touches and mouse moves go through gesture() and
 * mouseGesture(), which the random player in monkey() shares in part. runScript() feeds a whole
 * stream to run() and stops at the first failure.
 */
#include "driver.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace playtest {

namespace {
// Shared by the Drivers of the process. It has to be set before a "bot" command names a level;
// while it is empty that command fails, and "bot off" still works.
BotFactory gBotFactory;

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::optional<float> number(const std::string& s) {
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // The whole word must be a number: "1.5" passes, while "1.5s" leaves an s unread and gives
  // nothing, as does an empty string.
  if (end == s.c_str() || *end) return std::nullopt;
  return v;
}

// A whole number in the int range, as written: a float would round INT_MAX up and out of range.
std::optional<int> wholeNumber(const std::string& s) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would make a good number look out of range.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (end == s.c_str() || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return std::nullopt;
  return static_cast<int>(v);
}

// Rounds to the nearest frame at 60 per second: 0.02 s is 1.2 frames and gives 1, 0.005 s gives 0.
// Negative times give 0, so callers that need a frame to pass apply their own minimum of 1.
int framesFor(float seconds) { return std::max(0, static_cast<int>(seconds * 60.0f + 0.5f)); }

// The rest of a line after its first `n` words, spaces kept (texts may hold spaces).
std::string restAfter(const std::string& line, int n) {
  // Each round skips blanks and then one word. For "set text Name  A  B" and n = 3, pos ends just
  // after "Name"; the last search skips the two blanks and returns "A  B" with its inner spaces. A
  // line that ends within the first n words gives "".
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? "" : line.substr(pos);
}

// The leak checker runs after the GL driver that the offscreen renderer loaded has been
// unloaded at exit: what that driver still points to from its own memory then looks leaked.
// Pinning every loaded GL driver module keeps that memory, and the check honest.
void pinGlDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        // RTLD_NOLOAD makes dlopen act only on a module already in the process, and RTLD_NODELETE
        // keeps it mapped from then on. Returning 0 lets the walk go on to the next module.
        if (path.find("/dri/") != std::string_view::npos)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
}  // namespace

void Driver::setBotFactory(BotFactory f) { gBotFactory = std::move(f); }

// The seed is read from options_ because the parameter has been moved from by then. Members are
// initialised in the order the class declares them, so options_ has to stay declared ahead of
// random_.
Driver::Driver(const eng::GameSetup& setup, DriverOptions options, std::ostream& out)
    : setup_(setup), options_(std::move(options)), out_(out), random_(options_.seed) {
  std::filesystem::path save = options_.save;
  // With no save folder given, a temporary one is made; mkdtemp writes the final name over the X's
  // in tmpl. tempSave_ is set only here, and that is how the destructor tells a folder it may
  // delete from one the caller owns.
  if (save.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary save folder");
    tempSave_ = save = tmpl;
  }
  // Seeded before the world is built, so that what is drawn from this generator while the world is
  // made and its first scene loads repeats for the same seed. The monkey draws from random_
  // instead.
  eng::Random::game().reseed(options_.seed);
  world_ = eng::makeWorld(setup_, save);
  world_->setScreenSize({options_.width, options_.height});
  world_->loadScene(setup_.firstScene);
  addCommands();
}

Driver::~Driver() {
  // The world goes first, while its save folder still exists. The folder is removed last, and a
  // failure to remove it lands in ec instead of being thrown out of the destructor.
  world_.reset();
  renderer_.reset();
  if (!tempSave_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempSave_, ec);
  }
}

void Driver::steps(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The bot runs before the step, so the input it gives is there for that same frame.
    if (bot_) bot_(*world_);
    world_->step();
  }
}

// Turns fractions into pixels: "0.5" and "0.25" on an 800 by 600 screen give (400, 150). Values
// outside 0 to 1 are not clamped. The exception for a word that is no number is caught in run()
// and becomes the command's failure.
glm::vec2 Driver::pixel(const std::string& fx, const std::string& fy) const {
  auto x = number(fx), y = number(fy);
  if (!x || !y) throw std::invalid_argument("positions are fractions of the screen");
  return {*x * options_.width, *y * options_.height};
}

std::optional<std::string> Driver::untilHolds(const std::function<bool()>& holds, float seconds,
                                              const std::string& what) {
  int frames = framesFor(seconds);
  // Tests once more than it steps: one second is 60 steps and 61 tests, the first before time
  // moves and the last after the final step. A limit of 0 tests the present state only.
  for (int i = 0; i <= frames; ++i) {
    if (holds()) return std::nullopt;
    if (i < frames) steps(1);
  }
  return what + " did not hold within " + eng::shortestText(seconds) + " s";
}

// Takes frames + 3 steps: one after the finger goes down, one per move and two after it lifts. A
// tap passes 0 frames and so takes 3; the division by frames is then not reached. monkey() adds
// these totals by hand, so a change here must be made there too.
void Driver::gesture(glm::vec2 from, glm::vec2 to, int frames) {
  auto& in = world_->input();
  int64_t id = nextFinger_++;
  in.fingerDown(id, from);
  steps(1);
  for (int i = 1; i <= frames; ++i) {
    in.fingerMove(id, from + (to - from) * (float(i) / frames));
    steps(1);
  }
  in.fingerUp(id, to);
  steps(2);
}

std::optional<std::string> Driver::shot(const std::string& file) {
  // The renderer is made at the first shot, so scripts without one need no GL. If that fails,
  // renderer_ stays empty and the next shot tries again. The driver modules can be pinned only
  // once they are loaded, hence after createOffscreen.
  if (!renderer_) {
    std::string error;
    renderer_ = eng::Renderer::createOffscreen(options_.width, options_.height, &error);
    if (!renderer_) return "no offscreen renderer: " + error;
    pinGlDrivers();
  }
  eng::renderFrame(*world_, *renderer_);
  if (!renderer_->readPixels().savePng(file)) return "cannot write " + file;
  return std::nullopt;
}

// Button 0 means a plain move, which takes just the given frames; a real button adds one step
// after the press and two after the release. pointer_ keeps the end point, from which the next
// mouse command starts.
void Driver::mouseGesture(glm::vec2 from, glm::vec2 to, int frames, int button) {
  auto& in = world_->input();
  in.mouseMove(from);
  if (button) {
    in.mouseDown(button, from);
    steps(1);
  }
  for (int i = 1; i <= frames; ++i) {
    in.mouseMove(from + (to - from) * (float(i) / frames));
    steps(1);
  }
  pointer_ = to;
  if (button) {
    in.mouseUp(button, to);
    steps(2);
  }
}

// Matches the object's name or the operation of one of its bindings, and the first pressable match
// wins. Only when none is found are the other buttons searched, to tell a blocked button from a
// missing one; why is written in that case alone.
eng::Button* Driver::pressable(const std::string& name, std::string& why) {
  auto named = [&](eng::Button* b) {
    bool hit = b->object().name() == name;
    for (auto& bind : b->bindings()) hit = hit || bind.operation == name;
    return hit;
  };
  for (auto* b : eng::pressableButtons(*world_))
    if (named(b)) return b;
  bool exists = false;
  for (auto* b : world_->findAll<eng::Button>()) exists = exists || named(b);
  why = exists ? "every button \"" + name + "\" is hidden, disabled or covered"
               : "no button \"" + name + "\"";
  return nullptr;
}

std::string Driver::valueText(const std::string& key) const {
  for (auto& [k, v] : world_->store().all())
    if (k == key) {
      if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
      if (auto* f = std::get_if<float>(&v)) return eng::shortestText(*f);
      if (auto* t = std::get_if<std::string>(&v)) return *t;
    }
  // An unset key reads as "0", so "expect KEY 0" also passes for a key that was not written yet.
  return "0";
}

// What the monkey's keys and typing choose from: every key the game reads, and texts that
// test the entry fields (a blank, long, multi-byte, digits, markup-like).
namespace {
const char* const kMonkeyKeys[] = {"w",     "q",     "up",     "down",         "left",
                                   "right", "space", "return", "keypad enter", "backspace"};
const char* const kMonkeyTexts[] = {
    "a", "Kai", "1234567890123", "洪", "é", "%s%n'\";--", "WWWWWWWWWWWWWWWWWWWWWWWW", " "};

bool quitsGame(eng::Button* b) {
  for (auto& bind : b->bindings())
    if (bind.operation == "ExitGame") return true;
  return false;
}
}  // namespace

// Returns a message when a scene offers nothing to press for more than stuckLimit frames, else
// nothing after at least end frames. The limit is checked between actions, so the last one may run
// past end.
std::optional<std::string> Driver::monkey(int end, int stuckLimit) {
  const glm::vec2 size(options_.width, options_.height);
  // The monkey never quits the game; everything else is fair, and is a way out of the scene.
  auto choices = [this] {
    auto buttons = eng::pressableButtons(*world_);
    std::erase_if(buttons, quitsGame);
    return buttons;
  };
  std::string scene = world_->sceneName();
  std::vector<std::string> visited{scene};
  int stuck = 0;  // frames in this scene with nothing to press
  for (int f = 0; f < end;) {
    const int before = f;
    // 0 to 2 press a button, 3 and 4 tap, 5 swipes, 6 holds a key, 7 types and the rest wait. Each
    // branch must add to f the number of frames it stepped, since both the time limit and the
    // stuck count are taken from f.
    const int kind = random_.range(0, 10);
    glm::vec2 p{random_.range(0.0f, 1.0f) * size.x, random_.range(0.0f, 1.0f) * size.y};
    if (kind <= 2) {
      auto buttons = choices();
      if (!buttons.empty())
        eng::pressButton(*world_, buttons[random_.range(0, int(buttons.size()))]);
      // Steps even when there was no button, so the game can move on by itself and f still grows.
      steps(6);
      f += 6;
    } else if (kind <= 4) {
      gesture(p, p, 0);
      f += 3;
    } else if (kind == 5) {
      glm::vec2 q{random_.range(0.0f, 1.0f) * size.x, random_.range(0.0f, 1.0f) * size.y};
      gesture(p, q, 6);
      f += 9;
    } else if (kind == 6) {
      const char* key = kMonkeyKeys[random_.range(0, int(std::size(kMonkeyKeys)))];
      int held = random_.range(1, 30);
      world_->input().keyDown(key);
      steps(held);
      world_->input().keyUp(key);
      steps(1);
      f += held + 1;
    } else if (kind == 7) {
      world_->input().textInput(kMonkeyTexts[random_.range(0, int(std::size(kMonkeyTexts)))]);
      steps(2);
      f += 2;
    } else {
      steps(10);
      f += 10;
    }
    if (world_->sceneName() != scene) {
      scene = world_->sceneName();
      if (std::find(visited.begin(), visited.end(), scene) == visited.end())
        visited.push_back(scene);
      stuck = 0;
    } else if (world_->loading() || !choices().empty()) {
      // A load in progress or a single pressable button starts the count again, so only an
      // unbroken stretch counts. With a limit of 60 and waits of ten frames, 60 is still accepted
      // and 70 fails.
      stuck = 0;
    } else if ((stuck += f - before) > stuckLimit) {
      return "stuck in scene " + scene + ": nothing to press for " +
             eng::shortestText(stuckLimit / 60.0f) + " s";
    }
  }
  out_ << "monkey visited";
  for (auto& v : visited) out_ << " " << v;
  out_ << "\n";
  return std::nullopt;
}

// Handlers get the words with the command itself as a[0], so size 2 means one argument. A returned
// usage text is a failure like any other. They capture this, so the table is good only while the
// Driver stays at the same address.
void Driver::addCommands() {
  using R = std::optional<std::string>;
  auto& c = commands_;
  c["open"] = [this](const Args& a) -> R {
    if (a.size() != 2) return "open SCENE";
    if (!eng::World::sceneExists(a[1])) return "no scene \"" + a[1] + "\"";
    world_->loadScene(a[1]);
    steps(1);
    return std::nullopt;
  };
  c["scene"] = [this](const Args&) -> R {
    out_ << world_->sceneName() << "\n";
    return std::nullopt;
  };
  c["wait"] = [this](const Args& a) -> R {
    auto s = a.size() == 2 ? number(a[1]) : std::nullopt;
    if (!s) return "wait SECONDS";
    steps(framesFor(*s));
    return std::nullopt;
  };
  c["until"] = [this](const Args& a) -> R {
    if (a.size() < 4) return "until scene|shown|text WHAT SECONDS";
    auto s = number(a.back());
    if (!s) return "until: the last word is the time limit in seconds";
    std::string what;
    // The words between the kind and the time limit are joined by single spaces: "until text Round
    // 1 5" looks for "Round 1" for up to 5 seconds.
    for (size_t i = 2; i + 1 < a.size(); ++i) what += (what.empty() ? "" : " ") + a[i];
    if (a[1] == "scene")
      return untilHolds([&] { return world_->sceneName() == what; }, *s, "scene " + what);
    if (a[1] == "shown")
      return untilHolds([&] { return world_->find(what) != nullptr; }, *s, "shown " + what);
    if (a[1] == "text")
      return untilHolds(
          [&] {
            for (auto* t : eng::visibleTexts(*world_))
              if (t->text.find(what) != std::string::npos) return true;
            return false;
          },
          *s, "text \"" + what + "\"");
    return "until scene|shown|text";
  };
  c["press"] = [this](const Args& a) -> R {
    if (a.size() < 2) return "press NAME";
    std::string why;
    eng::Button* b = pressable(a[1], why);
    if (!b) return why;
    if (!eng::pressButton(*world_, b)) return "cannot press " + a[1];
    steps(3);
    return std::nullopt;
  };
  c["tap"] = [this](const Args& a) -> R {
    if (a.size() != 3) return "tap X Y";
    glm::vec2 p = pixel(a[1], a[2]);
    gesture(p, p, 0);
    return std::nullopt;
  };
  c["swipe"] = [this](const Args& a) -> R {
    if (a.size() != 5) return "swipe X1 Y1 X2 Y2";
    gesture(pixel(a[1], a[2]), pixel(a[3], a[4]), 8);
    return std::nullopt;
  };
  c["hold"] = [this](const Args& a) -> R {
    auto n = a.size() == 3 ? number(a[1]) : std::nullopt;
    auto s = a.size() == 3 ? number(a[2]) : std::nullopt;
    // The count is cut to a whole number, so 2.5 holds two fingers. Three fingers go down at 0.45,
    // 0.53 and 0.61 of the width, and are lifted at the same points so that the hold does not turn
    // into a swipe.
    if (!n || !s || *n < 1 || *n > 5) return "hold FINGERS(1-5) SECONDS";
    auto& in = world_->input();
    std::vector<int64_t> ids;
    for (int i = 0; i < int(*n); ++i) {
      ids.push_back(nextFinger_++);
      in.fingerDown(ids.back(), {options_.width * (0.45f + 0.08f * i), options_.height * 0.55f});
    }
    steps(std::max(1, framesFor(*s)));
    for (size_t i = 0; i < ids.size(); ++i)
      in.fingerUp(ids[i], {options_.width * (0.45f + 0.08f * i), options_.height * 0.55f});
    steps(2);
    return std::nullopt;
  };
  c["mouse"] = [this](const Args& a) -> R {
    if (a.size() != 3) return "mouse X Y";
    glm::vec2 p = pixel(a[1], a[2]);
    mouseGesture(pointer_, p, 1, 0);
    return std::nullopt;
  };
  c["click"] = [this](const Args& a) -> R {
    glm::vec2 p;
    if (a.size() == 3) {
      p = pixel(a[1], a[2]);
    } else if (a.size() == 2) {
      std::string why;
      eng::Button* b = pressable(a[1], why);
      if (!b) return why;
      const glm::vec4 r = b->rect().screenRect();
      // The rect holds a corner in x and y and its size in z and w, so this is its centre.
      p = {r.x + r.z / 2, r.y + r.w / 2};
    } else {
      return "click X Y | click BUTTON";
    }
    // The pointer travels first with no button held and a frame passes, so the game sees it arrive
    // before the press. The click itself then has no moves: one frame down, two after the release.
    mouseGesture(pointer_, p, 1, 0);
    mouseGesture(p, p, 0, 1);
    return std::nullopt;
  };
  c["drag"] = [this](const Args& a) -> R {
    if (a.size() != 5 && a.size() != 6) return "drag X1 Y1 X2 Y2 [SECONDS]";
    int frames = 8;
    if (a.size() == 6) {
      auto s = number(a[5]);
      if (!s || *s < 0) return "drag X1 Y1 X2 Y2 [SECONDS]";
      // At least one frame, so that "drag" with 0 seconds still moves the pointer to the end point
      // while the button is down.
      frames = std::max(1, framesFor(*s));
    }
    glm::vec2 from = pixel(a[1], a[2]);
    mouseGesture(pointer_, from, 1, 0);
    mouseGesture(from, pixel(a[3], a[4]), frames, 1);
    return std::nullopt;
  };
  c["mousehold"] = [this](const Args& a) -> R {
    auto s = a.size() == 3 ? number(a[2]) : std::nullopt;
    if (!s || *s < 0 || (a[1] != "left" && a[1] != "right")) return "mousehold left|right SECONDS";
    // Start and end are both the current pointer, so it stays in place. Buttons are numbered 1 for
    // left and 3 for right.
    mouseGesture(pointer_, pointer_, std::max(1, framesFor(*s)), a[1] == "left" ? 1 : 3);
    return std::nullopt;
  };
  c["key"] = [this](const Args& a) -> R {
    if (a.size() < 2 || a.size() > 3) return "key NAME [SECONDS]";
    // A time that does not parse becomes -1 and is refused together with negative ones. With no
    // time given, s is 0 and the key is held for one frame.
    float s = a.size() == 3 ? number(a[2]).value_or(-1) : 0;
    if (s < 0) return "key NAME [SECONDS]";
    world_->input().keyDown(a[1]);
    steps(std::max(1, framesFor(s)));
    world_->input().keyUp(a[1]);
    steps(1);
    return std::nullopt;
  };
  c["get"] = [this](const Args& a) -> R {
    if (a.size() != 2) return "get KEY";
    out_ << valueText(a[1]) << "\n";
    return std::nullopt;
  };
  // Not in the player's reach: a journey's assertion on a saved key.
  c["expect"] = [this](const Args& a) -> R {
    if (a.size() < 3) return "expect KEY VALUE";
    std::string want;
    // The comparison is between texts, with the wanted words joined by single spaces and the saved
    // value as valueText() prints it.
    for (size_t i = 2; i < a.size(); ++i) want += (want.empty() ? "" : " ") + a[i];
    std::string got = valueText(a[1]);
    if (got != want) return a[1] + " is " + got + ", not " + want;
    return std::nullopt;
  };
  c["buttons"] = [this](const Args&) -> R {
    for (auto* b : eng::pressableButtons(*world_)) {
      out_ << b->object().name();
      for (auto& bind : b->bindings())
        if (!bind.operation.empty()) out_ << " " << bind.operation;
      out_ << "\n";
    }
    return std::nullopt;
  };
  c["texts"] = [this](const Args&) -> R {
    for (auto* t : eng::visibleTexts(*world_)) out_ << t->text << "\n";
    return std::nullopt;
  };
  c["bot"] = [this](const Args& a) -> R {
    if (a.size() != 2) return "bot off|novice|skilled|expert";
    if (a[1] == "off") {
      bot_ = nullptr;
      return std::nullopt;
    }
    if (!gBotFactory) return "no bot in this build";
    // An unknown level is recognised by the factory returning an empty function. The previous bot
    // has been replaced by then, so after this failure no bot plays.
    bot_ = gBotFactory(a[1]);
    if (!bot_) return "bot off|novice|skilled|expert";
    return std::nullopt;
  };
  c["scenes"] = [this](const Args&) -> R {
    for (auto& name : eng::World::sceneNames()) out_ << name << "\n";
    return std::nullopt;
  };
  c["monkey"] = [this](const Args& a) -> R {
    auto s = a.size() >= 2 && a.size() <= 3 ? number(a[1]) : std::nullopt;
    auto limit = a.size() == 3 ? number(a[2]) : std::optional<float>(kStuckSeconds);
    if (!s || !limit || *limit <= 0) return "monkey SECONDS [STUCK_SECONDS]";
    return monkey(framesFor(*s), framesFor(*limit));
  };
  c["help"] = [this](const Args&) -> R {
    out_ << commandHelp();
    return std::nullopt;
  };
  c["shot"] = [this](const Args& a) -> R {
    if (a.size() != 2) return "shot FILE";
    return shot(a[1]);
  };
}

// The list is written by hand, apart from the table in addCommands(), so a new command needs a
// line here too.
std::string commandHelp() {
  static const char* const kLines[][2] = {
      {"open SCENE", "loads a scene and runs its first frame"},
      {"scene", "prints the current scene's name"},
      {"wait S", "runs S seconds (60 frames each, whatever the time scale)"},
      {"until scene|shown|text WHAT S", "runs until it holds; fails after S seconds"},
      {"press NAME", "a touch on the first pressable button of that object or operation name"},
      {"tap X Y", "a one-finger tap"},
      {"swipe X1 Y1 X2 Y2", "a one-finger swipe"},
      {"hold FINGERS S", "fingers held in the middle of the screen for S seconds"},
      {"mouse X Y", "moves the mouse pointer there, no button held"},
      {"click X Y | click NAME", "a left click there, or on the middle of a pressable button"},
      {"drag X1 Y1 X2 Y2 [S]", "the left button held from one point to the other (8 frames)"},
      {"mousehold left|right S", "a mouse button held at the pointer for S seconds"},
      {"key NAME [S]", "a key pressed (and held S seconds)"},
      {"type TEXT", "typed text, as a keyboard or input method gives it"},
      {"set int|float|text KEY VALUE", "writes a saved key"},
      {"get KEY", "prints a saved key (0 when unset)"},
      {"expect KEY VALUE", "fails unless the saved key reads so"},
      {"buttons", "one line per pressable button: its name, then its operations"},
      {"texts", "one line per visible text"},
      {"bot off|novice|skilled|expert", "plays the user's fighter through touches and buttons"},
      {"monkey S [STUCK_S]",
       "random presses, gestures, keys and typing for S seconds; fails in a scene with nothing "
       "to press for STUCK_S seconds (default 40)"},
      {"scenes", "one line per scene of the game"},
      {"shot FILE", "draws the frame offscreen into a PNG"},
      {"help", "this list"},
  };
  std::string out = "Commands (positions are fractions of the screen from the bottom left):\n";
  for (auto& l : kLines) {
    std::string form = l[0];
    // Pads the form to 32 characters: "scene" gets 27 spaces. A form of 32 or more gets one space;
    // without that test the unsigned subtraction would wrap to a huge count.
    out += "  " + form + std::string(form.size() < 32 ? 32 - form.size() : 1, ' ') + l[1] + "\n";
  }
  return out;
}

std::optional<std::string> Driver::run(const std::string& rawLine) {
  std::string line = rawLine;
  // A '#' starts a comment except on a line that begins with "type", whose text may contain one. A
  // "set text" value therefore ends before the '#'.
  if (auto hash = line.find('#'); hash != std::string::npos && line.rfind("type", 0) != 0)
    line = line.substr(0, hash);
  auto words = splitWords(line);
  if (words.empty()) return std::nullopt;
  // Kept so that an error the game reported during an earlier command is not blamed on this one.
  std::string before = world_->lastError();
  std::optional<std::string> result;
  try {
    // "type" and "set" are handled here because they need the raw line: the handlers in the table
    // get split words, in which the spacing of a text is lost.
    if (words[0] == "type") {
      world_->input().textInput(restAfter(line, 1));
      steps(2);
    } else if (words[0] == "set") {
      if (words.size() < 4) return "set int|float|text KEY VALUE";
      auto& st = world_->store();
      std::string value = restAfter(line, 3);
      if (words[1] == "int") {
        auto v = wholeNumber(value);
        if (!v) return "set int wants a whole number in the int range";
        st.setInt(words[2], *v);
      } else if (words[1] == "float") {
        auto v = number(value);
        if (!v) return "set float wants a number";
        st.setFloat(words[2], *v);
      } else if (words[1] == "text") {
        st.setText(words[2], value);
      } else {
        return "set int|float|text KEY VALUE";
      }
      st.commit();
    } else if (auto it = commands_.find(words[0]); it != commands_.end()) {
      result = it->second(words);
    } else {
      result = "unknown command \"" + words[0] + "\"";
    }
  } catch (const std::exception& e) {
    result = e.what();
  }
  // The command's own failure takes precedence; the game's error is reported only when the command
  // itself went well.
  if (!result && world_->lastError() != before) result = "the game failed: " + world_->lastError();
  return result;
}

int runScript(Driver& driver, std::istream& in, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in the message matches the script's
    // own lines.
    ++number;
    if (auto failure = driver.run(line)) {
      err << "line " << number << ": " << *failure << "\n";
      return 1;
    }
    // Flushed after each command, so that a program reading cout through a pipe gets the answer
    // before it sends the next line.
    std::cout.flush();
  }
  return 0;
}

}  // namespace playtest
