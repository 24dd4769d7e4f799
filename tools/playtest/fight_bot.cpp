#include "fight_bot.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "career/results_board.h"
#include "driver.h"
#include "fight/input_script.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace playtest {

bool fightRunning(eng::World& w) {
  auto* logic = w.find("GameLogic");
  auto* touch = logic ? logic->get<fight::TouchScript>() : nullptr;
  return touch && touch->enabled();
}

bool resultsBoardShown(eng::World& w) {
  for (auto* b : w.findAll<career::WinBoard>())
    if (b->object().activeInHierarchy()) return true;
  return false;
}

namespace {

struct Level {
  float pauseMin, pauseMax;  // s between two gestures
  float guardChance;         // of guarding when the opponent attacks
  float buttonChance;        // of firing a combo or super button that is back
  float tapInterval;         // s between taps of the get-up game
  bool powerUp;
};
// The expert presses on at a quick pace and fires every lit button. He leaves the guard down:
// against the computer a held guard quickens its blows and still lets part of the damage
// through, and over a long chain of fights it costs far more life than it saves.
const std::pair<const char*, Level> kLevels[] = {
    {"novice", {0.8f, 1.5f, 0.15f, 0.25f, 0.17f, false}},
    {"skilled", {0.42f, 0.8f, 0.6f, 0.8f, 0.11f, true}},
    {"expert", {0.25f, 0.4f, 0.0f, 1.0f, 0.11f, true}},
};

// A finger on the screen for a few frames: down, moves along, up.
struct Gesture {
  std::vector<glm::vec2> path;  // pixel per frame, first the press
  int fingers = 1;
  int hold = 0;  // frames kept still at the end (the guard)
};

class FightBot {
 public:
  FightBot(Level level, uint64_t seed) : level_(level), random_(seed) {}

  void operator()(eng::World& w) {
    if (w.sceneName() != "Fight") return;
    const int frame = static_cast<int>(w.time().frame);
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    if (w.timeScale() == 0) return;  // a panel pauses the game
    if (play(w)) return;
    if (--wait_ > 0) return;
    if (pressOwn(w, "TapButton", 1.0f)) {
      wait_ = frames(level_.tapInterval);
      return;
    }
    if (level_.powerUp && pressOwn(w, "PowerUpBtn", 1.0f)) {
      wait_ = frames(0.6f);
      return;
    }
    auto* logic = w.find("GameLogic");
    auto* touch = logic ? logic->get<fight::TouchScript>() : nullptr;
    if (!touch || !touch->enabled()) return;
    auto* p1 = w.find("Player1");
    auto* p2 = w.find("Player2");
    auto* in2 = p2 ? p2->get<fight::InputScript>() : nullptr;
    // The opponent winds up: a skilled player raises the guard.
    if (in2 && in2->PlayerAnim && in2->PlayerAnim->GetInteger("Attack") != 0 &&
        random_.value01() < level_.guardChance) {
      startGuard(w);
      return;
    }
    if (random_.value01() < level_.buttonChance) {
      for (const char* name : {"SuperPunchBtn1", "SuperPunchBtn2", "SuperPunchBtn3", "ComboBtn1",
                               "ComboBtn2", "ComboBtn3"})
        if (pressOwn(w, name, 1.0f)) {
          wait_ = pause();
          return;
        }
    }
    (void)p1;
    startGesture(w);
    wait_ = pause();
  }

 private:
  int frames(float s) const { return std::max(1, static_cast<int>(s * 60)); }
  int pause() { return frames(random_.range(level_.pauseMin, level_.pauseMax)); }

  // Presses a shown button of that object name, as a finger would.
  bool pressOwn(eng::World& w, const char* name, float chance) {
    if (random_.value01() > chance) return false;
    for (eng::Button* b : eng::pressableButtons(w))
      if (b->object().name() == name) return eng::pressButton(w, b);
    return false;
  }

  void startGuard(eng::World& w) {
    const glm::vec2 s = w.screenSize();
    Gesture g;
    g.path = {{s.x * 0.62f, s.y * 0.55f}};
    g.fingers = 2;
    g.hold = frames(random_.range(0.5f, 1.1f));
    begin(w, g);
  }

  void startGesture(eng::World& w) {
    const glm::vec2 s = w.screenSize();
    // The right part of the screen above the super buttons, off the display.
    const glm::vec2 at{s.x * random_.range(0.5f, 0.72f), s.y * random_.range(0.32f, 0.72f)};
    Gesture g;
    const int kind = random_.range(0, 10);
    const float len = s.x * random_.range(0.06f, 0.12f);
    glm::vec2 d{0};
    if (kind <= 4) {
      // A tap: a jab to the head or the body.
    } else if (kind <= 6) {
      d = {len, 0};  // a hook
    } else if (kind <= 8) {
      d = {0, random_.value01() < 0.5f ? len : -len};  // an uppercut
    } else {
      // Now and then the other gestures: a big step back, or circling on the left.
      if (random_.value01() < 0.4f) {
        d = {-len * 1.4f, 0};
      } else {
        g.path = {{s.x * 0.2f, s.y * 0.55f}};
        d = {0, random_.value01() < 0.5f ? len : -len};
        const glm::vec2 from = g.path.front();
        for (int i = 1; i <= 6; ++i) g.path.push_back(from + d * (i / 6.0f));
        begin(w, g);
        return;
      }
    }
    g.path = {at};
    const int steps = d == glm::vec2(0) ? 0 : random_.range(4, 8);
    for (int i = 1; i <= steps; ++i) g.path.push_back(at + d * (static_cast<float>(i) / steps));
    begin(w, g);
  }

  void begin(eng::World& w, const Gesture& g) {
    current_ = g;
    step_ = 0;
    for (int i = 0; i < g.fingers; ++i) {
      ids_[i] = next_++;
      w.input().fingerDown(ids_[i], g.path.front() + glm::vec2(40.0f * i, 0));
    }
    active_ = true;
  }

  // Moves the gesture under way on by one frame; true while one runs.
  bool play(eng::World& w) {
    if (!active_) return false;
    ++step_;
    const int n = static_cast<int>(current_.path.size());
    if (step_ < n) {
      for (int i = 0; i < current_.fingers; ++i)
        w.input().fingerMove(
            ids_[i], current_.path[static_cast<std::size_t>(step_)] + glm::vec2(40.0f * i, 0));
      return true;
    }
    if (step_ < n + current_.hold) return true;
    for (int i = 0; i < current_.fingers; ++i)
      w.input().fingerUp(ids_[i], current_.path.back() + glm::vec2(40.0f * i, 0));
    active_ = false;
    return true;
  }

  Level level_;
  eng::Random random_;
  int wait_ = 0;
  int lastFrame_ = -1;
  bool active_ = false;
  Gesture current_;
  int step_ = 0;
  int64_t ids_[2]{};
  int64_t next_ = 5000;
};

// The driver's bots.
const bool kRegistered = [] {
  Driver::setBotFactory([](const std::string& level) { return makeFightBot(level); });
  return true;
}();

}  // namespace

std::function<void(eng::World&)> makeFightBot(const std::string& level, uint64_t seed) {
  for (const auto& [name, l] : kLevels) {
    if (level != name) continue;
    auto bot = std::make_shared<FightBot>(l, seed);
    return [bot](eng::World& w) { (*bot)(w); };
  }
  return nullptr;
}

}  // namespace playtest
