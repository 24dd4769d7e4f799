// The retained interface: widgets on objects under a canvas, laid out by anchors for a
// 1280x720 (16:9) reference screen and scaled to the real one, so it stays whole and sharp
// from 4:3 to 32:9 and on resize. Widgets draw in tree order; later siblings on top.
// Touch, the mouse (as fingers) and keys reach buttons, sliders, scrollbars and input fields;
// a shown panel (any widget marked `blocksInput`) swallows the presses beneath it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/image.h"
#include "platform/scene/behaviour.h"

namespace eng {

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
  glm::vec2 size() const;  // reference pixels after layout
  void stretch(glm::vec4 margins = {0, 0, 0, 0});  // fill the parent, margins l, b, r, t
  glm::vec4 computed{0};  // written by layout
  float pixelScale = 1;   // real pixels per reference pixel
};

// The root of an interface: scales reference pixels to the screen.
class Canvas : public Component {
 public:
  glm::vec2 reference{1280, 720};
  float matchWidthOrHeight = 0.5f;  // 0 width, 1 height, between: blended (log)
  int sortOrder = 0;                // higher canvases draw on top
};

class Widget : public Component {
 public:
  glm::vec4 color{1};
  bool raycastTarget = true;  // takes presses
  bool blocksInput = false;   // swallows every press on screen below it (panels, loading)
  RectTransform& rect() const;
};

class ImageWidget : public Widget {
 public:
  std::shared_ptr<const Image> sprite;  // null: plain colour
  enum class Fill { None, Horizontal, Vertical, Radial } fill = Fill::None;
  float fillAmount = 1;        // 0..1, for Fill != None (drawing clamps)
  bool preserveAspect = false;
  float slant = 0;             // horizontal shear in reference pixels (the theme's slanted bars)
  glm::vec4 border{0};         // nine-slice border in image pixels: l, b, r, t
  void setSprite(const std::string& path);
};

class TextWidget : public Widget {
 public:
  std::string text;  // UTF-8
  std::string font = "body";  // "body" (Latin and Chinese), "display" (condensed numbers and headings), "icons"
  float fontSize = 28;        // reference pixels
  enum class Align { Left, Center, Right } align = Align::Center;
  enum class VAlign { Top, Middle, Bottom } valign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = true;  // smaller, never clipped or overlapping
  glm::vec4 outline{0, 0, 0, 0};
  TextWidget() { raycastTarget = false; }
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
};

// Scrolls its children by dragging or the scrollbar; content beyond it is clipped.
class ScrollView : public Widget {
 public:
  Ref<RectTransform> content;
  Ref<Scrollbar> scrollbar;
  bool vertical = true;
};

class InputField : public Widget {
 public:
  std::string text;                // UTF-8
  std::string placeholder;
  int characterLimit = 0;          // characters (code points), 0 for none
  bool focused = false;
  Ref<TextWidget> textView;
  std::function<void(const std::string&)> onValueChanged, onEndEdit;
  void focus();
  void unfocus();
};

// Counts UTF-8 code points; cuts at whole characters.
size_t utf8Length(const std::string& s);
std::string utf8Truncate(const std::string& s, size_t characters);

// The widgets that a press at this screen pixel reaches, topmost first; the driver uses it to
// tell whether a button is covered.
struct UiHit {
  Widget* widget;
};
std::vector<UiHit> uiHitTest(class World& world, glm::vec2 pixel);

}  // namespace eng
