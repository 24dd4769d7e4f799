// Touches, keys and typed text of the current frame, fed by the host from SDL events or by the
// playtest driver. Pixels start at the bottom left. The left mouse button acts as one finger,
// the right button as two fingers side by side.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
  glm::vec2 startPosition{0};
  float travelled = 0;  // pixels moved since it began; a few pixels of jitter are still a tap
};

class Input {
 public:
  // ---- fed by the host or driver, between frames
  void fingerDown(int64_t id, glm::vec2 pixel);
  void fingerMove(int64_t id, glm::vec2 pixel);
  void fingerUp(int64_t id, glm::vec2 pixel);
  // Mouse: button 1 left (one finger), 3 right (two fingers).
  void mouseDown(int button, glm::vec2 pixel);
  void mouseMove(glm::vec2 pixel);
  void mouseUp(int button, glm::vec2 pixel);
  // Lower-case SDL names: "q", "space", "left". A repeat (the key held down) only counts
  // towards keyPresses, for editing keys; it does not press the key again.
  void keyDown(const std::string& name, bool repeat = false);
  void keyUp(const std::string& name);
  void textInput(const std::string& utf8);
  void textEditing(const std::string& utf8);  // input-method composition, not yet committed
  void releaseAll();

  // ---- read by the game during a frame
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int i) const { return i < touchCount() ? &touches_[i] : nullptr; }
  bool key(const std::string& name) const { return held_.count(name) > 0; }
  bool keyPressed(const std::string& name) const { return pressed_.count(name) > 0; }
  bool keyReleased(const std::string& name) const { return released_.count(name) > 0; }
  bool anyKeyPressed() const { return !pressed_.empty(); }
  // How often the key went down this frame, repeats included: quick or held Backspaces in a
  // text field each delete one character even when several fall into one frame.
  int keyPresses(const std::string& name) const {
    auto it = presses_.find(name);
    return it == presses_.end() ? 0 : it->second;
  }
  const std::string& typedText() const { return typed_; }
  const std::string& composition() const { return composition_; }
  glm::ivec2 screen() const { return screen_; }
  // The kind of device last used; the tutorial words its panels for it.
  enum class Device { Touch, Mouse, Keyboard };
  Device lastDevice() const { return lastDevice_; }
  // Marks a touch as taken by an interface element so gestures ignore it.
  void consume(int64_t fingerId) { consumed_.insert(fingerId); }
  bool consumed(int64_t fingerId) const { return consumed_.count(fingerId) > 0; }

  // ---- frame boundaries (the world calls these)
  void beginFrame(glm::ivec2 screen);
  void endFrame();

 private:
  struct Event {
    enum Kind { Down, Move, Up } kind;
    int64_t id;
    glm::vec2 pixel;
  };
  std::vector<Event> events_;
  std::vector<Touch> touches_;
  std::set<std::string> held_, pressed_, released_, pendingDown_, pendingUp_;
  std::map<std::string, int> presses_, pendingPresses_;
  std::string typed_, pendingTyped_, composition_;
  std::set<int64_t> consumed_;
  glm::ivec2 screen_{1280, 720};
  Device lastDevice_ = Device::Mouse;
  int mouseButtons_ = 0;
};

// Finger ids that the mouse stands for.
constexpr int64_t kMouseFinger = -1;
constexpr int64_t kMouseSecondFinger = -2;

}  // namespace eng
