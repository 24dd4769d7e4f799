// The retained interface: widgets on objects under a canvas, laid out by anchors for a
// 1280x720 (16:9) reference screen and scaled to the real one, so it stays whole and sharp
// from 4:3 to 32:9 and on resize. Widgets draw in tree order; later siblings on top.
// Touch, the mouse (as fingers) and keys reach buttons, sliders, scrollbars and input fields;
// a shown panel (any widget marked `blocksInput`) swallows the presses beneath it.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/image.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace eng {

struct FrameDesc;
struct Touch;
class TextEngine;  // ui/text_engine.h
struct TextLayout;

// Placement of an interface object inside its parent's rectangle (reference pixels).
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};  // fractions of the parent, from the bottom left
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};  // pivot offset from the anchor point
  glm::vec2 sizeDelta{100, 100};  // size beyond the anchors' span
  float rotation = 0;             // degrees, counter-clockwise
  glm::vec2 scale{1};
  // Screen rectangle in real pixels after layout: x, y (bottom left), width, height.
  glm::vec4 screenRect() const;
  glm::vec2 size() const;                          // reference pixels after layout
  void stretch(glm::vec4 margins = {0, 0, 0, 0});  // fill the parent, margins l, b, r, t
  glm::vec4 computed{0};                           // written by layout
  float pixelScale = 1;                            // real pixels per reference pixel
  // Also written by layout: the size in reference pixels, and the map from this rectangle's
  // own reference pixels (origin at its bottom left, before rotation) to screen pixels.
  glm::vec2 layoutSize{0};
  glm::mat3 toScreen{1};
  // The four corners on screen: bottom left, bottom right, top right, top left.
  std::array<glm::vec2, 4> screenCorners() const;
  void onAttach() override;
  void onDetach() override;
};

// The root of an interface: scales reference pixels to the screen.
class Canvas : public Component {
 public:
  glm::vec2 reference{1280, 720};
  float matchWidthOrHeight = 0.5f;  // 0 width, 1 height, between: blended (log)
  int sortOrder = 0;                // higher canvases draw on top
  // Never smaller than the reference on either side: on a screen narrower or wider than 16:9
  // the scale falls to the short side, so a layout made for 1280x720 stays whole.
  bool keepWhole = true;
  // Real pixels per reference pixel on a screen of this size.
  float scaleFor(glm::ivec2 screen) const;
  void onAttach() override;
  void onDetach() override;
};

class Widget : public Component {
 public:
  glm::vec4 color{1};
  bool raycastTarget = true;  // takes presses
  bool blocksInput = false;   // swallows every press on screen below it (panels, loading)
  // The object's placement; one is added when the object has none.
  RectTransform& rect() const;
  void onAttach() override;  // makes sure the world runs the interface system
  void onDetach() override;

 private:
  mutable RectTransform* rect_ = nullptr;  // components stay on their object for its life
};

class ImageWidget : public Widget {
 public:
  std::shared_ptr<const Image> sprite;  // null: plain colour
  enum class Fill { None, Horizontal, Vertical, Radial } fill = Fill::None;
  float fillAmount = 1;  // 0..1, for Fill != None (drawing clamps)
  bool preserveAspect = false;
  float slant = 0;      // horizontal shear in reference pixels (the theme's slanted bars)
  glm::vec4 border{0};  // nine-slice border in image pixels: l, b, r, t
  void setSprite(const std::string& path);
};

class TextWidget : public Widget {
 public:
  std::string text;  // UTF-8
  std::string font =
      "body";  // "body" (Latin and Chinese), "display" (condensed numbers and headings), "icons"
  float fontSize = 28;  // reference pixels
  enum class Align { Left, Center, Right } align = Align::Center;
  enum class VAlign { Top, Middle, Bottom } valign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = true;        // smaller, never clipped or overlapping
  glm::vec4 outline{0, 0, 0, 0};  // colour of a rim round the letters; alpha 0 for none
  TextWidget() { raycastTarget = false; }
  // Set by an input field: bytes [markBegin, markEnd) of `text` are drawn ghosted (the
  // placeholder, the input-method composition) and underlined when markUnderline is set.
  size_t markBegin = 0, markEnd = 0;
  bool markUnderline = false;
  bool caret = false;  // a blinking bar after the committed text (an input field's focus)
  size_t caretByte = 0;
  // After drawing: the pixel size the text was set in (smaller than asked when shrunk), and
  // its lines, for the driver and tests.
  float shownPixelSize = 0;
  std::vector<std::string> shownLines;
};

// A press target. Its click calls the bound operations in order.
class Button : public Widget {
 public:
  bool interactable = true;
  Ref<ImageWidget> target;  // tinted for pressed and disabled states
  glm::vec4 pressedTint{0.75f, 0.75f, 0.75f, 1};
  glm::vec4 disabledTint{0.45f, 0.45f, 0.45f, 0.7f};
  std::string clickSound = "Sounds/Click";  // "" for none
  // Binds an operation; throws WiringError at once for an unknown name or argument kind.
  void onClick(Behaviour* target, const std::string& operation, Arg arg = {});
  void onClick(std::function<void()> f);
  struct Binding {
    Ref<Behaviour> behaviour;
    std::string operation;
    Arg arg;
    std::function<void()> fn;
  };
  const std::vector<Binding>& bindings() const { return bindings_; }
  void click();  // as if pressed
  bool pressed = false;

 private:
  std::vector<Binding> bindings_;
};

class Slider : public Widget {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  void setValue(float v, bool notify = true);
  float value() const { return value_; }
  std::function<void(float)> onValueChanged;
  Ref<ImageWidget> fill, handle;

 private:
  float value_ = 0;
};

class Scrollbar : public Widget {
 public:
  float value = 0;  // 0 top .. 1 bottom
  float size = 0.2f;
  bool vertical = true;
  std::function<void(float)> onValueChanged;
  Ref<ImageWidget> handle;
  bool interactable = true;
  void setValue(float v);  // clamps to 0..1 and notifies on a change
};

// Scrolls its children by dragging or the scrollbar; content beyond it is clipped.
class ScrollView : public Widget {
 public:
  Ref<RectTransform> content;
  Ref<Scrollbar> scrollbar;
  bool vertical = true;
  // 0 at the start (top, or left) of the content .. 1 at its end; moves the content.
  void setScroll(float v);
  float scroll() const { return scroll_; }

 private:
  friend class UiSystem;
  float scroll_ = 0;
  bool scrollSet_ = false;  // setScroll was called since the system last placed the content
};

class InputField : public Widget {
 public:
  std::string text;  // UTF-8
  std::string placeholder;
  int characterLimit = 0;  // characters (code points), 0 for none
  bool focused = false;
  Ref<TextWidget> textView;
  std::function<void(const std::string&)> onValueChanged, onEndEdit;
  // Focus comes with a tap on the field; typing, Backspace and Enter (which unfocuses) reach
  // the focused one. Hiding it while focused ends the edit too.
  void focus();    // unfocuses any other field of the world
  void unfocus();  // fires onEndEdit when it was focused
  // Adds typed text, cut at the character limit; notifies on a change.
  void type(const std::string& utf8);
  void backspace();  // removes the last character (one code point)
};

// Counts UTF-8 code points; cuts at whole characters.
size_t utf8Length(const std::string& s);
std::string utf8Truncate(const std::string& s, size_t characters);

// The widgets that a press at this screen pixel reaches, topmost first; the driver uses it to
// tell whether a button is covered.
struct UiHit {
  Widget* widget;
};
// A shown blocking widget ends the list: nothing under it is reached, wherever the press is.
std::vector<UiHit> uiHitTest(World& world, glm::vec2 pixel);

// Lays out every canvas for the current screen size (the system does it each frame; call it
// to read rectangles right after building or resizing).
void layoutUi(World& world);

// The interface's quads for this frame, appended to frame.ui in drawing order. The system
// adds it to the render module's frame contributors itself.
void buildUiQuads(World& world, FrameDesc& frame);

// True while a shown input field has the focus: the host then turns on text input (and the
// on-screen keyboard and input method).
bool textInputWanted(World& world);

// For the playtest driver. Buttons that a press would reach now: shown, interactable, and the
// first thing hit at their centre. Texts that are on screen and not empty.
std::vector<Button*> pressableButtons(World& world);
std::vector<TextWidget*> visibleTexts(World& world);
// Presses a pressable button with a real touch at its centre, fed through world.input(); the
// click lands when the next frames run. False (and nothing fed) when it is not pressable.
bool pressButton(World& world, Button* button);

// Routes touches and keys to the widgets, once per frame in the input phase. Registered on
// the first widget or canvas.
class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;
  void input(World& world) override;
  void lateUpdate(World& world) override;
  void sceneUnloading(World& world) override;
  // The interface's text engine (fonts, glyph atlases).
  TextEngine& text(World& world);
  // The text as it is set for its rectangle now (cached while nothing changes).
  const TextLayout& layoutOf(World& world, TextWidget& t);
  // Brings input fields, sliders, scrollbars and scroll views up to date, then lays out.
  void prepare(World& world);
  // Plays a clip on the interface's own sound source (kept across scenes).
  void playSound(World& world, const std::string& clip);
  // Ends a drawn frame: forgets the layouts of texts that were not drawn.
  void frameDrawn();
  // Interface components report here as they come and go.
  void attached(Component* c);
  void detached(Component* c);
  struct Registry;
  Registry& registry() { return *registry_; }

 private:
  struct Press;
  struct CachedText;
  void begin(World& world, const Touch& t);
  void move(World& world, const Touch& t);
  void end(World& world, const Touch& t);
  void keys(World& world);
  std::vector<Press> presses_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<TextEngine> text_;
  std::unordered_map<const TextWidget*, std::unique_ptr<CachedText>> layouts_;
  uint64_t drawn_ = 0;
  ObjectRef sound_;
  int64_t nextFinger_ = 0;

  friend bool pressButton(World&, Button*);
};

}  // namespace eng
