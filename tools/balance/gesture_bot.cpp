#include "gesture_bot.h"

#include <glm/glm.hpp>
#include <memory>

#include "fight/touch_script.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace balance {

namespace {

// A gesture as the screen sees it: fractions of the screen from the bottom left, a move of the
// finger (fractions of the width) and how many fingers; a key instead when `key` is set.
struct Gesture {
  const char* name;
  glm::vec2 at;
  glm::vec2 move;  // zero: a tap
  int fingers;
  float hold;  // s kept down (the guard)
  const char* key;
};
// On the right part of the screen, clear of the bottom corner buttons; head taps and hooks
// above the middle, body ones below.
const Gesture kGestures[] = {
    {"jab-head", {0.62f, 0.62f}, {0, 0}, 1, 0, nullptr},
    {"jab-body", {0.62f, 0.36f}, {0, 0}, 1, 0, nullptr},
    {"hook-head", {0.55f, 0.62f}, {0.09f, 0}, 1, 0, nullptr},
    {"hook-body", {0.55f, 0.36f}, {0.09f, 0}, 1, 0, nullptr},
    {"uppercut-head", {0.62f, 0.45f}, {0, 0.09f}, 1, 0, nullptr},
    {"uppercut-body", {0.62f, 0.6f}, {0, -0.09f}, 1, 0, nullptr},
    {"step-back", {0.65f, 0.55f}, {-0.12f, 0}, 1, 0, nullptr},
    {"guard", {0.62f, 0.55f}, {0, 0}, 2, 2.2f, nullptr},
    {"hard-kick-1", {}, {}, 0, 0, "1"},
    {"hard-kick-2", {}, {}, 0, 0, "2"},
    {"hard-kick-3", {}, {}, 0, 0, "3"},
};

class RepeatBot {
 public:
  RepeatBot(const Gesture& g, float pause) : g_(g), pause_(static_cast<int>(pause * 60)) {}

  void operator()(eng::World& w) {
    if (w.sceneName() != "Fight" || w.timeScale() == 0) return;
    auto& in = w.input();
    const glm::vec2 s = w.screenSize();
    if (step_ >= 0) {  // a gesture under way
      ++step_;
      if (g_.key) {
        in.keyUp(g_.key);
        step_ = -1;
        return;
      }
      const int moveFrames = g_.move == glm::vec2(0) ? 0 : 6;
      const int holdFrames = static_cast<int>(g_.hold * 60);
      const glm::vec2 from = g_.at * s;
      const glm::vec2 to = from + g_.move * s.x;
      if (step_ <= moveFrames) {
        for (int i = 0; i < g_.fingers; ++i)
          in.fingerMove(ids_[i], from + (to - from) * (float(step_) / float(moveFrames)) +
                                     glm::vec2(40.0f * i, 0));
        return;
      }
      if (step_ <= moveFrames + holdFrames) return;
      for (int i = 0; i < g_.fingers; ++i) in.fingerUp(ids_[i], to + glm::vec2(40.0f * i, 0));
      step_ = -1;
      wait_ = g_.hold > 0 ? 2 : pause_;
      return;
    }
    if (--wait_ > 0) return;
    auto* logic = w.find("GameLogic");
    auto* touch = logic ? logic->get<fight::TouchScript>() : nullptr;
    if (!touch || !touch->enabled()) return;
    step_ = 0;
    if (g_.key) {
      in.keyDown(g_.key);
      return;
    }
    for (int i = 0; i < g_.fingers; ++i) {
      ids_[i] = next_++;
      in.fingerDown(ids_[i], g_.at * s + glm::vec2(40.0f * i, 0));
    }
  }

 private:
  Gesture g_;
  int pause_;
  int step_ = -1;  // frame of the gesture under way; -1 when none
  int wait_ = 0;
  int64_t ids_[2]{};
  int64_t next_ = 9000;
};

}  // namespace

const std::vector<std::string>& gestureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Gesture& g : kGestures) v.emplace_back(g.name);
    return v;
  }();
  return names;
}

Bot makeGestureBot(const std::string& name, float pause) {
  for (const Gesture& g : kGestures)
    if (name == g.name) {
      auto bot = std::make_shared<RepeatBot>(g, pause);
      return [bot](eng::World& w) { (*bot)(w); };
    }
  return nullptr;
}

}  // namespace balance
