/*
 * Fits the tutorial's panels to the input device and loops the gesture being taught. DeviceWords
 * rewrites its text widgets when the device changes, while GestureDemo takes its pointer through
 * approach, press and rest. Both ask the world's input for the last device on each update, so a
 * switch shows without any event.
 */
#include "fight/tutorial_hints.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "services/localization.h"

namespace fight {

namespace {
// FontAwesome: a pointing hand for touch, the arrow pointer for the mouse, and a ring.
constexpr const char* kHand = "\xef\x82\xa6";
constexpr const char* kArrow = "\xef\x89\x85";
constexpr const char* kRing = "\xef\x84\x8c";
constexpr float kReference[2] = {1280, 720};
}  // namespace

bool DeviceWords::touchWords() const {
  return world().input().lastDevice() == eng::Input::Device::Touch;
}

void DeviceWords::Update() {
  const int which = touchWords() ? 0 : 1;
  // shown_ starts at -1, so the first update writes the widgets; after that a change of language
  // alone rewrites nothing until the device changes too.
  if (which == shown_) return;
  shown_ = which;
  const Wording& w = which == 0 ? touch : mouse;
  using Translator::Runtime::LanguageType;
  using Translator::Runtime::LocalizationManager;
  std::string line = w.english;
  if (!w.key.empty())
    if (auto v = LocalizationManager::GetValueByKey(w.key, LanguageType::ZH); v && !v->empty())
      line = *v;
  if (text) text->text = line;
  // With no translation the caption stays empty, or the same sentence would stand twice.
  if (caption) caption->text = line == w.english ? "" : w.english;
}

void GestureDemo::OnEnable() {
  t_ = 0;
  index_ = 0;
}

void GestureDemo::Update() {
  if (motions.empty() || !pointer) return;
  // Panels freeze time; the demonstration goes on in real time.
  t_ += world().time().unscaledDeltaTime;
  const Motion& m = motions[index_ % motions.size()];
  const float approach = 0.25f, rest = m.pause;
  const float press = m.seconds + hold;
  const float total = approach + press + rest;
  // Subtracting the total keeps the overshoot, so the loop does not drift: a default motion
  // without hold lasts 0.25 + 0.35 + 0.2 = 0.8 s, and t_ 0.81 becomes 0.01.
  if (t_ > total) {
    t_ -= total;
    ++index_;
  }
  const bool touch = world().input().lastDevice() == eng::Input::Device::Touch;
  pointer->text = touch ? kHand : kArrow;
  float k = 0;  // 0 at the press, 1 at the release
  bool down = false;
  if (t_ > approach && t_ < approach + press) {
    down = true;
    // A hold keeps k at 0, so the pointer rests at `from` for the whole press; the 0.01 floor
    // prevents a division by zero.
    k = hold > 0 ? 0 : std::clamp((t_ - approach) / std::max(m.seconds, 0.01f), 0.0f, 1.0f);
  } else if (t_ >= approach + press) {
    k = 1;
  }
  // Eases in and out: k 0.25 gives 0.0625 * 2.5, about 0.16 of the way.
  const glm::vec2 p = m.from + (m.to - m.from) * (k * k * (3 - 2 * k));
  // The pointer's tip sits at the point; the hand's tip is at its top left.
  const glm::vec2 at{p.x * kReference[0], p.y * kReference[1]};
  auto& r = pointer->rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.anchoredPosition = at + glm::vec2(touch ? 22 : 16, touch ? -34 : -26);
  r.scale = glm::vec2(down ? 0.88f : 1.0f);
  pointer->color.a = t_ < approach ? t_ / approach : 1;
  if (second) {
    second->text = pointer->text;
    second->object().setActive(fingers == 2 && touch);
    auto& s = second->rect();
    s.anchorMin = s.anchorMax = {0, 0};
    s.anchoredPosition = r.anchoredPosition + glm::vec2(70, 8);
    s.scale = r.scale;
    second->color = pointer->color;
  }
  if (trail) {
    trail->text = kRing;
    trail->object().setActive(down);
    auto& tr = trail->rect();
    tr.anchorMin = tr.anchorMax = {0, 0};
    tr.anchoredPosition = at;
    const float pulse = 1 + 0.25f * std::sin(float(t_) * 12);
    tr.scale = glm::vec2(pulse);
  }
}

}  // namespace fight
