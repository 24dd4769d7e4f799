// Walks of the interface tree shared by layout, drawing and input: the root canvases in
// drawing order, and the shown widgets in drawing order with the clip rectangle each one gets
// from the scroll views around it.
#pragma once
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/ui/widgets.h"

namespace eng {

// A widget with its kind worked out once, when it was attached.
struct UiWidget {
  Widget* widget;
  ImageWidget* image = nullptr;
  TextWidget* text = nullptr;
  Button* button = nullptr;
  ScrollView* scroll = nullptr;
};

struct UiEntry : UiWidget {
  glm::vec4 clip;  // x0, y0, x1, y1 in screen pixels
};

// Every interface component of a world, by object; kept by attach and detach, so a frame never
// has to search all components for them.
struct UiSystem::Registry {
  std::unordered_map<const Object*, RectTransform*> rects;
  std::unordered_map<const Object*, std::vector<UiWidget>> widgets;  // in component order
  std::vector<Object*> canvases;
  std::vector<InputField*> fields;
  std::vector<Slider*> sliders;
  std::vector<Scrollbar*> scrollbars;
  std::vector<ScrollView*> scrollViews;
  RectTransform* rectOf(const Object& o) const {
    auto it = rects.find(&o);
    return it == rects.end() ? nullptr : it->second;
  }
  const std::vector<UiWidget>* widgetsOf(const Object& o) const {
    auto it = widgets.find(&o);
    return it == widgets.end() ? nullptr : &it->second;
  }
};

// The live ones of a list (objects destroyed this frame are still attached until its end).
template <class T>
std::vector<T*> live(const std::vector<T*>& list) {
  std::vector<T*> out;
  for (T* c : list)
    if (!c->object().destroyed()) out.push_back(c);
  return out;
}

constexpr glm::vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

// Canvases with no canvas above them, by sortOrder (ties in creation order).
std::vector<Object*> rootCanvases(World& world);
// Call after layoutUi.
std::vector<UiEntry> shownWidgets(World& world);

// Reference pixels inside the rectangle (origin at its bottom left) of a screen pixel.
glm::vec2 toLocal(const RectTransform& r, glm::vec2 pixel);
bool contains(const RectTransform& r, glm::vec2 pixel);
bool insideClip(const glm::vec4& clip, glm::vec2 pixel);
glm::vec2 centerOf(const RectTransform& r);
glm::vec4 intersect(const glm::vec4& a, const glm::vec4& b);

}  // namespace eng
