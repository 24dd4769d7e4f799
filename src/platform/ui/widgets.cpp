// The widgets' own operations: bindings, values, focus and typing.
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/resources.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/utf8.h"

namespace eng {

RectTransform& Widget::rect() const {
  // Looked up on first use and then kept; the member is mutable so that this const method can fill
  // it.
  if (!rect_) rect_ = object().get<RectTransform>();
  if (!rect_) rect_ = &object().add<RectTransform>();
  return *rect_;
}

namespace {
void leave(Component* c) {
  if (auto* ui = c->world().findSystem<UiSystem>()) ui->detached(c);
}
}  // namespace

void Widget::onAttach() { world().system<UiSystem>().attached(this); }
void Widget::onDetach() { leave(this); }
void Canvas::onAttach() { world().system<UiSystem>().attached(this); }
void Canvas::onDetach() { leave(this); }
void RectTransform::onAttach() { world().system<UiSystem>().attached(this); }
void RectTransform::onDetach() { leave(this); }

void ImageWidget::setSprite(const std::string& path) { sprite = world().resources().image(path); }

void Button::onClick(Behaviour* target, const std::string& operation, Arg arg) {
  if (!target)
    throw WiringError("button \"" + object().name() + "\": operation \"" + operation +
                      "\" bound to no behaviour");
  // Checked before anything is stored, so a throw leaves the bindings as they were; the kind is
  // also read before arg is moved from.
  target->checkOperation(operation, kindOf(arg));
  bindings_.push_back({Ref<Behaviour>(target), operation, std::move(arg), nullptr});
}

void Button::onClick(std::function<void()> f) {
  if (f) bindings_.push_back({Ref<Behaviour>(), "", {}, std::move(f)});
}

void Button::click() {
  if (!clickSound.empty()) world().system<UiSystem>().playSound(world(), clickSound);
  // A bound operation may hide, rebind or destroy this button: run from a copy.
  auto bindings = bindings_;
  // The loop touches only the copy, so the button's own members are not needed once a call has
  // run. A behaviour that no longer resolves is skipped.
  for (auto& b : bindings) {
    if (b.fn)
      b.fn();
    else if (auto* target = b.behaviour.get())
      target->call(b.operation, b.arg);
  }
}

void Slider::setValue(float v, bool notify) {
  // Limits given in reverse still work, and std::clamp requires the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp and differ from every stored value, notifying each time.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can step outside the limits: with 0.5 to 2.6, a value of 2.6 rounds to 3 and is
  // brought back to 2.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  if (v == value_) return;
  value_ = v;
  if (notify && onValueChanged) onValueChanged(v);
}

void Scrollbar::setValue(float v) {
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value) return;
  value = v;
  if (onValueChanged) onValueChanged(v);
}

void ScrollView::setScroll(float v) {
  scroll_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
  // Raised even when the position is the same: it records the call, not a change.
  scrollSet_ = true;
}

void InputField::focus() {
  if (focused) return;
  // The others end their edits first, so their onEndEdit runs while this field is still unfocused.
  for (auto* other : live(world().system<UiSystem>().registry().fields))
    if (other != this) other->unfocus();
  focused = true;
}

void InputField::unfocus() {
  if (!focused) return;
  // Cleared before the callback, so an unfocus() from inside onEndEdit returns at once.
  focused = false;
  if (onEndEdit) onEndEdit(text);
}

void InputField::type(const std::string& utf8) {
  std::string before = text;
  size_t count = utf8Length(text);
  for (auto& cp : utf8Decode(utf8)) {
    // Skipped control characters do not count: with limit 5 and "abc", typing d, tab, e, f gives
    // "abcde". Text already over the limit is not shortened.
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    // Control characters (line ends, tabs, delete) are keys, not text.
    if (cp.value < 0x20 || cp.value == 0x7F) continue;
    utf8Append(text, cp.value);  // re-encoded: broken bytes arrive as U+FFFD, never raw
    ++count;
  }
  if (text != before && onValueChanged) onValueChanged(text);
}

void InputField::backspace() {
  if (text.empty()) return;
  auto cps = utf8Decode(text);
  // Erases from the last code point's first byte to the end, so a multi-byte character goes whole,
  // while a combining accent goes without its letter.
  text.erase(cps.back().byte);
  if (onValueChanged) onValueChanged(text);
}

}  // namespace eng
