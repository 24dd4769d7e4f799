/*
 * Collects raw device events and turns them once per frame into touches with phases, key sets and
 * typed text. The feeding methods queue their events and leave the touches and key sets alone;
 * beginFrame applies the queues, so events are fed before it. The mouse joins the touches as one
 * finger, or as two with the right button. What would give a finger or key a second change in one
 * frame waits for the next.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace eng {

namespace {
// The second mouse "finger" sits a thumb's width to the right of the first.
constexpr float kSecondFingerOffset = 40.0f;
}  // namespace

void Input::fingerDown(int64_t id, glm::vec2 p) {
  events_.push_back({Event::Down, id, p});
  lastDevice_ = Device::Touch;
}
void Input::fingerMove(int64_t id, glm::vec2 p) { events_.push_back({Event::Move, id, p}); }
void Input::fingerUp(int64_t id, glm::vec2 p) { events_.push_back({Event::Up, id, p}); }

void Input::mouseDown(int button, glm::vec2 p) {
  lastDevice_ = Device::Mouse;
  if (button == 1) {
    // Button n has bit 1 << (n - 1): 1 for the left, 4 for the right.
    mouseButtons_ |= 1;
    events_.push_back({Event::Down, kMouseFinger, p});
  } else if (button == 3) {
    mouseButtons_ |= 4;
    events_.push_back({Event::Down, kMouseFinger, p});
    events_.push_back({Event::Down, kMouseSecondFinger, p + glm::vec2(kSecondFingerOffset, 0)});
  }
}
void Input::mouseMove(glm::vec2 p) {
  // Without a button down there is no finger to move, so hovering leaves no trace.
  if (mouseButtons_ == 0) return;
  events_.push_back({Event::Move, kMouseFinger, p});
  if (mouseButtons_ & 4)
    events_.push_back({Event::Move, kMouseSecondFinger, p + glm::vec2(kSecondFingerOffset, 0)});
}
void Input::mouseUp(int button, glm::vec2 p) {
  int bit = button == 1 ? 1 : button == 3 ? 4 : 0;
  // An up without a recorded down is ignored, such as one that arrives after releaseAll cleared
  // the buttons.
  if (!(mouseButtons_ & bit)) return;
  mouseButtons_ &= ~bit;
  events_.push_back({Event::Up, kMouseFinger, p});
  if (bit == 4)
    events_.push_back({Event::Up, kMouseSecondFinger, p + glm::vec2(kSecondFingerOffset, 0)});
}

void Input::keyDown(const std::string& name, bool repeat) {
  lastDevice_ = Device::Keyboard;
  // Auto-repeats count as presses but do not enter pendingDown_, so a held key is newly pressed
  // only once.
  ++pendingPresses_[name];
  if (!repeat) pendingDown_.insert(name);
}
void Input::keyUp(const std::string& name) { pendingUp_.insert(name); }
void Input::textInput(const std::string& utf8) { pendingTyped_ += utf8; }
void Input::textEditing(const std::string& utf8) { composition_ = utf8; }

void Input::releaseAll() {
  // The ups are queued, not applied, so readers still see an Ended phase and a key release.
  for (auto& t : touches_) events_.push_back({Event::Up, t.fingerId, t.position});
  for (auto& k : held_) pendingUp_.insert(k);
  mouseButtons_ = 0;
}

void Input::beginFrame(glm::ivec2 screen) {
  screen_ = screen;
  // Touches that ended last frame are gone; the rest are stationary until an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::set<int64_t> live;
  for (auto& t : touches_) live.insert(t.fingerId);
  // A consumed mark lasts as long as its touch, so a finger id that is used again starts unmarked.
  std::erase_if(consumed_, [&](int64_t id) { return !live.count(id); });

  // One phase per touch per frame: a down and an up in the same frame are split over two.
  std::vector<Event> later;
  std::set<int64_t> changed;
  for (auto& e : events_) {
    // With Down and Up queued together, Down gives Began now and Up gives Ended next frame.
    if (changed.count(e.id) && e.kind != Event::Move) {
      later.push_back(e);
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.kind == Event::Down) {
      // A second Down for a finger that is still listed is dropped.
      if (it != touches_.end()) continue;
      Touch t;
      t.fingerId = e.id;
      t.phase = TouchPhase::Began;
      t.position = t.startPosition = e.pixel;
      touches_.push_back(t);
      changed.insert(e.id);
    } else if (it != touches_.end()) {
      glm::vec2 d = e.pixel - it->position;
      it->deltaPosition += d;
      it->position = e.pixel;
      // The greatest straight distance from the start, not the path's length: 30 pixels out and
      // back stays 30.
      it->travelled = std::max(it->travelled, glm::length(e.pixel - it->startPosition));
      if (e.kind == Event::Up) {
        it->phase = TouchPhase::Ended;
        // Began outlasts moves in its first frame; only the position and delta change.
        changed.insert(e.id);
      } else if (it->phase != TouchPhase::Began && glm::length(d) > 0) {
        it->phase = TouchPhase::Moved;
      }
    }
  }
  events_ = std::move(later);

  pressed_.clear();
  released_.clear();
  for (auto& k : pendingDown_)
    if (!held_.count(k)) {
      pressed_.insert(k);
      held_.insert(k);
    }
  for (auto& k : pendingUp_)
    if (held_.count(k) && !pressed_.count(k)) {
      released_.insert(k);
      held_.erase(k);
    }
  // A key that went down and up inside one frame is pressed now and released next frame.
  std::set<std::string> stillUp;
  for (auto& k : pendingUp_)
    if (pressed_.count(k)) stillUp.insert(k);
  pendingDown_.clear();
  pendingUp_ = std::move(stillUp);
  presses_ = std::move(pendingPresses_);
  pendingPresses_.clear();
  typed_ = std::move(pendingTyped_);
  pendingTyped_.clear();
}

void Input::endFrame() {}

}  // namespace eng
