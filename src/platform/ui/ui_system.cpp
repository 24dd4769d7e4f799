// Input routing for the interface: hit tests topmost first, presses that began and ended on
// the same button with little travel, drags of sliders, scrollbars and scroll views, focus and
// typing of input fields; plus what the playtest driver asks of the interface.
#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/utf8.h"

namespace eng {

namespace {

// A touch may wander this far (reference pixels) and still be a tap.
constexpr float kTapTolerance = 12;
// Finger ids the driver's presses use, clear of real fingers and the mouse.
constexpr int64_t kDriverFingerBase = int64_t(1) << 40;

// Walks the drawing order backwards, so the first hit is the one drawn last, on top. A hit needs
// raycastTarget, a point inside the clip and a point inside the rectangle.
std::vector<UiHit> hitTest(const std::vector<UiEntry>& shown, glm::vec2 pixel) {
  std::vector<UiHit> out;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    Widget* w = it->widget;
    if (w->raycastTarget && insideClip(it->clip, pixel) && contains(w->rect(), pixel))
      out.push_back({w});
    // A blocker ends the walk even when the point lies outside its rectangle. It joins the list
    // all the same, so begin() sees a non-empty list and consumes the touch instead of letting it
    // through.
    if (w->blocksInput) {
      // A blocker that was hit itself is already the last entry and must not appear twice.
      if (out.empty() || out.back().widget != w) out.push_back({w});
      break;
    }
  }
  return out;
}

// The control a press on this widget goes to: the nearest one at or above it in the tree.
template <class T>
T* controlOf(Widget* hit) {
  // T is tested before the other kinds, so an object carrying both T and another control still
  // yields T.
  for (Object* o = &hit->object(); o; o = o->parent()) {
    if (auto* c = o->get<T>()) return c;
    if (o->get<Button>() || o->get<Slider>() || o->get<Scrollbar>() || o->get<InputField>())
      return nullptr;  // a nearer control of another kind takes it
  }
  return nullptr;
}

// Unlike controlOf, no nearer control stops this climb: a press on a button inside a list also
// finds the list, and can turn into a drag of it.
ScrollView* scrollViewOf(Widget* hit) {
  for (Object* o = &hit->object(); o; o = o->parent())
    if (auto* s = o->get<ScrollView>()) return s;
  return nullptr;
}

// The first hit, unless it is only a blocker that the point is outside of.
Widget* firstTarget(const std::vector<UiHit>& hits, glm::vec2 pixel) {
  if (hits.empty()) return nullptr;
  Widget* w = hits.front().widget;
  if (!w->raycastTarget || !contains(w->rect(), pixel)) return nullptr;
  return w;
}

// Screen pixels: at pixelScale 2 the tolerance is 24, at 0.25 it would be 3 and is raised to 4.
float tapTolerance(const Widget& w) { return std::max(4.0f, kTapTolerance * w.rect().pixelScale); }

// Maps the place across the width to the value range: local x 50 of 200 with a range of 0 to 10
// gives 2.5. Points beyond the ends are clamped, and a rectangle without width is skipped because
// it would divide by zero.
void sliderFromPixel(Slider& s, glm::vec2 pixel) {
  RectTransform& r = s.rect();
  if (r.layoutSize.x <= 0) return;
  float t = std::clamp(toLocal(r, pixel).x / r.layoutSize.x, 0.0f, 1.0f);
  s.setValue(s.minValue + (s.maxValue - s.minValue) * t);
}

void scrollbarFromPixel(Scrollbar& s, glm::vec2 pixel) {
  RectTransform& r = s.rect();
  glm::vec2 l = toLocal(r, pixel);
  float len = s.vertical ? r.layoutSize.y : r.layoutSize.x;
  float size = std::clamp(s.size, 0.0f, 1.0f);
  float travel = (1 - size) * len;
  // A handle as long as the track has nowhere to go, and dividing by its travel would fail.
  if (travel <= 0) return;
  // The handle's centre follows the finger; 0 is the top (or the left).
  float v =
      s.vertical ? (len - size * len * 0.5f - l.y) / travel : (l.x - size * len * 0.5f) / travel;
  // With a vertical track of 200 and size 0.25 the handle is 50 long and travels 150: local y 175
  // gives 0, local y 25 gives 1.
  s.setValue(v);
}

// Runs code that may call out to handlers. A std::exception is logged with the object's name and
// goes no further, so the remaining touches and fields of the frame are still handled.
template <class F>
void guardedCall(const Object& o, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error("{} \"{}\": {}", what, o.name(), e.what());
  }
}

}  // namespace

// What one finger took hold of in begin(), kept until end(). The targets are Refs, looked up again
// through get() and tested for null at each use, since a target can vanish while the finger is
// down.
struct UiSystem::Press {
  int64_t finger;
  Ref<Button> button;
  Ref<Slider> slider;
  Ref<Scrollbar> scrollbar;
  Ref<ScrollView> scroll;
  Ref<InputField> field;
  float tolerance = kTapTolerance;
  bool dragging = false;  // the scroll view took the touch over
};

// A finished layout with the text and request it was made from; a difference in either one makes
// layoutOf set it again. The field used holds the value of drawn_ at the last request.
struct UiSystem::CachedText {
  std::string text;
  TextRequest request;
  TextLayout layout;
  uint64_t used = 0;
};

UiSystem::UiSystem() : registry_(std::make_unique<Registry>()) {
  // The interface draws over every frame of every world that has one.
  static const bool registered = [] {
    // Registered once per process through the static above, however many systems are made;
    // otherwise each further one would draw the interface again.
    addFrameContributor([](World& world, FrameDesc& frame) {
      if (world.findSystem<UiSystem>()) buildUiQuads(world, frame);
    });
    return true;
  }();
  (void)registered;
}
UiSystem::~UiSystem() = default;

// Made on first use, because the font roots come from the world's resources, which the constructor
// does not have.
TextEngine& UiSystem::text(World& world) {
  if (!text_) text_ = std::make_unique<TextEngine>(world.resources().roots());
  return *text_;
}

// Returns the cached layout, redone when the text or a request field changed. The reference points
// into the cache, so don't keep it: frameDrawn, detached and sceneUnloading drop entries, and a
// later call may overwrite it.
const TextLayout& UiSystem::layoutOf(World& world, TextWidget& t) {
  RectTransform& r = t.rect();
  TextRequest rq;
  rq.font = t.font;
  // Fonts are set at whole screen pixels, at least 1: a fontSize of 28 at pixelScale 1.5 becomes
  // 42.
  rq.pixelSize = std::max(1, int(std::lround(t.fontSize * r.pixelScale)));
  rq.box = glm::round(r.layoutSize * r.pixelScale);
  rq.wrap = t.wrap;
  rq.shrinkToFit = t.shrinkToFit;
  rq.align = int(t.align);
  rq.valign = int(t.valign);
  auto& slot = layouts_[&t];
  if (!slot || slot->text != t.text || !(slot->request == rq)) {
    if (!slot) slot = std::make_unique<CachedText>();
    slot->text = t.text;
    slot->request = rq;
    slot->layout = text(world).layout(t.text, rq);
    t.shownLines.clear();
    // Copies the text of each line out by its byte range, so shownLines holds the wrapped text
    // without trailing spaces.
    for (auto& l : slot->layout.lines)
      t.shownLines.push_back(t.text.substr(l.begin, l.end - l.begin));
    t.shownPixelSize = float(slot->layout.pixelSize);
  }
  slot->used = drawn_;
  return slot->layout;
}

// Files a component under each kind it has, so that the casts are done here and not per frame. A
// RectTransform or Canvas is recorded before the widget test, as neither has to be a widget.
void UiSystem::attached(Component* c) {
  Registry& r = *registry_;
  const Object* o = &c->object();
  if (auto* rt = dynamic_cast<RectTransform*>(c)) r.rects.try_emplace(o, rt);  // the first counts
  if (dynamic_cast<Canvas*>(c)) r.canvases.push_back(&c->object());
  auto* w = dynamic_cast<Widget*>(c);
  if (!w) return;
  UiWidget info{w, dynamic_cast<ImageWidget*>(w), dynamic_cast<TextWidget*>(w),
                dynamic_cast<Button*>(w), dynamic_cast<ScrollView*>(w)};
  r.widgets[o].push_back(info);
  if (auto* x = dynamic_cast<InputField*>(w)) r.fields.push_back(x);
  if (auto* x = dynamic_cast<Slider*>(w)) r.sliders.push_back(x);
  if (auto* x = dynamic_cast<Scrollbar*>(w)) r.scrollbars.push_back(x);
  if (info.scroll) r.scrollViews.push_back(info.scroll);
}

// Undoes attached(). The component must still be whole when this runs: from a base class
// destructor the casts to derived types would give null, and the layout cached under its address
// would remain.
void UiSystem::detached(Component* c) {
  Registry& r = *registry_;
  const Object* o = &c->object();
  // A second RectTransform on the object was never recorded, so its removal must leave the first
  // one in place.
  if (auto it = r.rects.find(o); it != r.rects.end() && it->second == c) r.rects.erase(it);
  std::erase(r.canvases, &c->object());
  if (auto it = r.widgets.find(o); it != r.widgets.end()) {
    std::erase_if(it->second, [&](const UiWidget& w) { return w.widget == c; });
    if (it->second.empty()) r.widgets.erase(it);
  }
  std::erase_if(r.fields, [&](InputField* x) { return x == c; });
  std::erase_if(r.sliders, [&](Slider* x) { return x == c; });
  std::erase_if(r.scrollbars, [&](Scrollbar* x) { return x == c; });
  std::erase_if(r.scrollViews, [&](ScrollView* x) { return x == c; });
  if (auto* t = dynamic_cast<TextWidget*>(c)) layouts_.erase(t);
}

void UiSystem::frameDrawn() {
  // A layout last used at count 10 survives while drawn_ is at most 12 and goes at 13. Adding on
  // the left avoids subtracting below zero in the first frames.
  std::erase_if(layouts_, [&](auto& kv) { return kv.second->used + 2 < drawn_; });
  ++drawn_;
}

void UiSystem::playSound(World& world, const std::string& clip) {
  // One object with one source serves all interface sounds; it is made again if the earlier one is
  // gone.
  Object* o = sound_.get();
  if (!o) {
    // No widget and no canvas: nothing shows, and it outlives scene changes so a click that
    // loads a scene is still heard.
    o = &world.create("InterfaceSound");
    o->add<AudioSource>();
    world.keepAcrossLoads(o);
    sound_ = o;
  }
  auto* src = o->get<AudioSource>();
  src->setClip(clip);
  src->play();
}

// Brings widgets in line with their controls: field texts, slider and scrollbar handles, layout,
// then scroll positions, with a second layout if those moved something. The order matters, because
// the scroll step reads rectangles that layoutUi has just computed.
void UiSystem::prepare(World& world) {
  const std::string& composing = world.input().composition();
  Registry& reg = *registry_;
  for (auto* f : live(reg.fields)) {
    TextWidget* view = f->textView.get();
    if (!view) continue;
    std::string shown = f->text;
    view->markBegin = view->markEnd = 0;
    view->markUnderline = false;
    // The composition is shown after the field's text but never stored in it. With text "ab" and
    // composition "ni" the mark covers bytes 2 to 4 and the caret stays at byte 2. An unfocused
    // empty field shows its placeholder instead, marked but not underlined.
    if (f->focused && !composing.empty()) {
      view->markBegin = shown.size();
      shown += composing;
      view->markEnd = shown.size();
      view->markUnderline = true;
    } else if (shown.empty() && !f->focused) {
      shown = f->placeholder;
      view->markEnd = shown.size();
    }
    view->caret = f->focused;
    view->caretByte = f->text.size();
    if (view->text != shown) view->text = std::move(shown);
  }
  for (auto* s : live(reg.sliders)) {
    float span = s->maxValue - s->minValue;
    // An empty range puts the handle at 0 instead of dividing by zero.
    float t = span != 0 ? std::clamp((s->value() - s->minValue) / span, 0.0f, 1.0f) : 0;
    if (auto* h = s->handle.get()) h->rect().anchorMin.x = h->rect().anchorMax.x = t;
    if (auto* f = s->fill.get()) f->rect().anchorMax.x = t;
  }
  // Turns size and value into anchors. Vertical, size 0.25 and value 0.5 give anchorMax.y 0.625
  // and anchorMin.y 0.375; value 0 touches the top. Called again below once scroll views have
  // changed their bars.
  auto placeHandles = [&] {
    for (auto* b : live(reg.scrollbars)) {
      auto* h = b->handle.get();
      if (!h) continue;
      float size = std::clamp(b->size, 0.0f, 1.0f), v = std::clamp(b->value, 0.0f, 1.0f);
      RectTransform& r = h->rect();
      if (b->vertical) {
        r.anchorMax.y = 1 - v * (1 - size);
        r.anchorMin.y = r.anchorMax.y - size;
      } else {
        r.anchorMin.x = v * (1 - size);
        r.anchorMax.x = r.anchorMin.x + size;
      }
    }
  };
  placeHandles();
  layoutUi(world);

  // Scroll views: content kept within reach, scrollbar and content in step.
  bool moved = false;
  for (auto* sv : live(reg.scrollViews)) {
    RectTransform* content = sv->content.get();
    if (!content) continue;
    // Both are x, y, width, height in screen pixels.
    glm::vec4 v = sv->rect().computed, c = content->computed;
    float scale = std::max(1e-6f, content->pixelScale);
    float overflow, offset;  // pixels
    if (sv->vertical) {
      overflow = c.w - v.w;
      offset = (v.y + v.w) - (c.y + c.w);  // how far the content's top sits above the view's
      // After this sign change offset grows as the content moves up: view 0 to 100 and content top
      // at 150 give 50.
      offset = -offset;
    } else {
      overflow = c.z - v.z;
      offset = v.x - c.x;
    }
    // Content smaller than the view has no range, which holds it at the start.
    float range = std::max(0.0f, overflow);
    Scrollbar* bar = sv->scrollbar.get();
    float wanted;
    // Three sources can move the content, in this order: a scroll position set on the view, a
    // scrollbar whose value differs from the last known scroll_, and the content's own position,
    // as left by a drag, clamped into range.
    if (sv->scrollSet_)
      wanted = sv->scroll_ * range;
    else if (bar && std::abs(bar->value - sv->scroll_) > 1e-4f)
      wanted = bar->value * range;
    else
      wanted = std::clamp(offset, 0.0f, range);
    // Cleared after one use, or the set position would override later drags and scrollbar moves.
    sv->scrollSet_ = false;
    if (std::abs(wanted - offset) > 0.01f) {
      // Pixels back to reference units: 50 pixels at scale 2 move the anchor by 25. Scrolling on
      // moves content up, or left when horizontal, hence the opposite signs.
      float d = (wanted - offset) / scale;
      if (sv->vertical)
        content->anchoredPosition.y += d;
      else
        content->anchoredPosition.x -= d;
      moved = true;
    }
    sv->scroll_ = range > 0 ? wanted / range : 0;
    if (bar) {
      // The handle shows the visible share: a view of 100 over content of 300 gives a third.
      float size = sv->vertical ? (c.w > 0 ? v.w / c.w : 1) : (c.z > 0 ? v.z / c.z : 1);
      bar->size = std::clamp(size, 0.0f, 1.0f);
      if (bar->value != sv->scroll_) {
        bar->value = sv->scroll_;
        moved = true;
      }
    }
  }
  if (moved) {
    placeHandles();
    layoutUi(world);
  }
}

void UiSystem::input(World& world) {
  // Hit tests below need current rectangles, so the layout comes first.
  prepare(world);
  Input& in = world.input();
  // A press whose finger is no longer listed is dropped without a click.
  std::erase_if(presses_, [&](const Press& p) {
    return std::none_of(in.touches().begin(), in.touches().end(),
                        [&](const Touch& t) { return t.fingerId == p.finger; });
  });
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::Began:
        begin(world, t);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        move(world, t);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        end(world, t);
        break;
    }
  }
  // After the touches, so a field focused by this frame's tap already gets this frame's typing.
  keys(world);
}

void UiSystem::lateUpdate(World& world) { prepare(world); }

// Fingers still down across a scene change find no press in move() and end(), so they act on
// nothing in the new scene.
void UiSystem::sceneUnloading(World&) {
  presses_.clear();
  layouts_.clear();
}

void UiSystem::begin(World& world, const Touch& t) {
  auto hits = hitTest(shownWidgets(world), t.position);
  Widget* hit = firstTarget(hits, t.position);
  InputField* field = hit ? controlOf<InputField>(hit) : nullptr;
  // A press anywhere but on the focused field ends its edit, even one that hits nothing.
  for (auto* f : live(registry_->fields))
    if (f->focused && f != field) guardedCall(f->object(), "input field", [&] { f->unfocus(); });
  if (hits.empty()) return;
  // Also for a touch that only met a blocker, which then starts no press.
  world.input().consume(t.fingerId);
  if (!hit) return;
  Press p;
  p.finger = t.fingerId;
  p.tolerance = tapTolerance(*hit);
  p.scroll = scrollViewOf(hit);
  if (auto* b = controlOf<Button>(hit); b && b->interactable) {
    p.button = b;
    b->pressed = true;
  }
  if (auto* s = controlOf<Slider>(hit); s && s->interactable) {
    p.slider = s;
    // The value jumps to the finger on touch down, without waiting for movement.
    guardedCall(s->object(), "slider", [&] { sliderFromPixel(*s, t.position); });
  }
  if (auto* s = controlOf<Scrollbar>(hit); s && s->interactable) {
    p.scrollbar = s;
    guardedCall(s->object(), "scrollbar", [&] { scrollbarFromPixel(*s, t.position); });
  }
  p.field = field;
  presses_.push_back(p);
}

void UiSystem::move(World& world, const Touch& t) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.finger == t.fingerId; });
  if (it == presses_.end()) return;
  Press& p = *it;
  // Beyond the tolerance the button and field are given up for good; coming back does not restore
  // them. A slider or scrollbar keeps the finger, so the scroll view around it does not start
  // dragging.
  if (t.travelled > p.tolerance) {
    if (auto* b = p.button.get()) b->pressed = false;
    p.button = {};
    p.field = {};
    if (p.scroll && !p.slider && !p.scrollbar) p.dragging = true;
  }
  if (auto* s = p.slider.get(); s && t.phase == TouchPhase::Moved)
    guardedCall(s->object(), "slider", [&] { sliderFromPixel(*s, t.position); });
  if (auto* s = p.scrollbar.get(); s && t.phase == TouchPhase::Moved)
    guardedCall(s->object(), "scrollbar", [&] { scrollbarFromPixel(*s, t.position); });
  if (auto* sv = p.scroll.get(); sv && p.dragging && sv->content) {
    float scale = std::max(1e-6f, sv->content->pixelScale);
    if (sv->vertical)
      sv->content->anchoredPosition.y += t.deltaPosition.y / scale;
    else
      sv->content->anchoredPosition.x += t.deltaPosition.x / scale;
    // The content was moved freely by the finger; prepare() clamps it into range and updates the
    // scrollbar.
    prepare(world);
  }
}

void UiSystem::end(World& world, const Touch& t) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.finger == t.fingerId; });
  if (it == presses_.end()) return;
  // Copied and erased before any handler runs, since a click may lead to sceneUnloading, which
  // clears presses_ and would leave the iterator dangling.
  Press p = *it;
  presses_.erase(it);
  // The last movement can arrive together with the release.
  if (auto* s = p.slider.get(); s && t.deltaPosition != glm::vec2(0))
    guardedCall(s->object(), "slider", [&] { sliderFromPixel(*s, t.position); });
  bool tap = t.phase == TouchPhase::Ended && t.travelled <= p.tolerance;
  Button* b = p.button.get();
  if (b) b->pressed = false;
  if (!tap) return;
  // Tested again at the release point: the same control must still be on top there, so something
  // that opened over it meanwhile prevents the click.
  Widget* hit = firstTarget(hitTest(shownWidgets(world), t.position), t.position);
  if (!hit) return;
  if (b && b->interactable && controlOf<Button>(hit) == b)
    guardedCall(b->object(), "button", [&] { b->click(); });
  if (auto* f = p.field.get(); f && controlOf<InputField>(hit) == f) f->focus();
}

void UiSystem::keys(World& world) {
  Input& in = world.input();
  // While the input method composes, Backspace and Enter belong to it, not to the field.
  bool composing = !in.composition().empty();
  for (auto* f : live(registry_->fields)) {
    if (!f->focused) continue;
    guardedCall(f->object(), "input field", [&] {
      if (!f->object().activeInHierarchy()) {  // hidden while editing: the edit ends
        f->unfocus();
        return;
      }
      if (!in.typedText().empty()) f->type(in.typedText());
      if (composing) return;
      // Counts presses, so several within one frame each delete once.
      for (int i = in.keyPresses("backspace"); i > 0; --i) f->backspace();
      if (in.keyPressed("return") || in.keyPressed("keypad enter")) f->unfocus();
    });
  }
}

// ---------------------------------------------------------------- queries

std::vector<UiHit> uiHitTest(World& world, glm::vec2 pixel) {
  world.system<UiSystem>();
  // Rectangles must be up to date before shownWidgets reads them.
  layoutUi(world);
  return hitTest(shownWidgets(world), pixel);
}

bool textInputWanted(World& world) {
  auto* ui = world.findSystem<UiSystem>();
  if (!ui) return false;
  for (auto* f : live(ui->registry().fields))
    if (f->focused && f->object().activeInHierarchy()) return true;
  return false;
}

// Buttons that a tap at their centre would reach, judged with the same tests begin() and end()
// use. A button whose centre is off screen, clipped away or covered by another target is left out,
// even if its edges show.
std::vector<Button*> pressableButtons(World& world) {
  world.system<UiSystem>().prepare(world);
  auto shown = shownWidgets(world);
  glm::vec2 screen(world.screenSize());
  std::vector<Button*> out;
  for (auto& e : shown) {
    Button* b = e.button;
    if (!b || !b->interactable) continue;
    RectTransform& r = b->rect();
    if (r.layoutSize.x <= 0 || r.layoutSize.y <= 0) continue;
    glm::vec2 c = centerOf(r);
    if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y || !insideClip(e.clip, c)) continue;
    Widget* hit = firstTarget(hitTest(shown, c), c);
    if (hit && controlOf<Button>(hit) == b) out.push_back(b);
  }
  return out;
}

std::vector<TextWidget*> visibleTexts(World& world) {
  world.system<UiSystem>().prepare(world);
  glm::vec2 screen(world.screenSize());
  std::vector<TextWidget*> out;
  for (auto& e : shownWidgets(world)) {
    TextWidget* t = e.text;
    if (!t || t->text.empty() || t->color.a <= 0.01f) continue;
    glm::vec4 r = t->rect().computed;
    // The rectangle is turned into corners and cut by clip and screen; any area left counts. Text
    // 50 wide starting at x 90 under a clip ending at 100 keeps 10 pixels and is listed. Widgets
    // drawn over it are not considered.
    glm::vec4 on =
        intersect(intersect({r.x, r.y, r.x + r.z, r.y + r.w}, e.clip), {0, 0, screen.x, screen.y});
    if (on.z > on.x && on.w > on.y) out.push_back(t);
  }
  return out;
}

// True means the touch was handed to the input, not that the click has happened; that follows when
// input() handles the release.
bool pressButton(World& world, Button* button) {
  auto ok = pressableButtons(world);
  if (!button || std::find(ok.begin(), ok.end(), button) == ok.end()) return false;
  auto& ui = world.system<UiSystem>();
  glm::vec2 c = centerOf(button->rect());
  // A new id for each press keeps quick successive presses apart, as presses are matched by
  // finger.
  int64_t id = kDriverFingerBase + ui.nextFinger_++;
  // Down and up go in one batch; the input splits them over two frames.
  world.input().fingerDown(id, c);
  world.input().fingerUp(id, c);
  return true;
}

}  // namespace eng
