// A world with one canvas, for the interface tests.
#pragma once
#include <memory>

#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace uitest {

struct UiWorld {
  std::unique_ptr<eng::World> world =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::Object* canvas;

  explicit UiWorld(glm::ivec2 screen = {1280, 720}) {
    world->setScreenSize(screen);
    canvas = &world->create("Canvas");
    canvas->add<eng::RectTransform>();
    canvas->add<eng::Canvas>();
  }
  // A child rectangle of `parent` (the canvas by default), placed by anchors in reference
  // pixels.
  eng::Object& box(const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   eng::Object* parent = nullptr) {
    auto& o = world->create(name, parent ? parent : canvas);
    auto& r = o.add<eng::RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return o;
  }
  eng::Button& button(const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                      eng::Object* parent = nullptr) {
    auto& o = box(name, anchor, pos, size, parent);
    o.add<eng::ImageWidget>();
    auto& b = o.add<eng::Button>();
    b.clickSound = "";
    return b;
  }
  eng::Input& input() { return world->input(); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // A finger that goes down at a, moves through the points given, and lifts at the last one;
  // one frame per event.
  void touch(std::initializer_list<glm::vec2> path, int64_t finger = 1) {
    auto it = path.begin();
    input().fingerDown(finger, *it);
    frames();
    glm::vec2 last = *it;
    for (++it; it != path.end(); ++it) {
      input().fingerMove(finger, *it);
      frames();
      last = *it;
    }
    input().fingerUp(finger, last);
    frames(2);
  }
};

inline glm::vec2 centre(const eng::Widget& w) {
  glm::vec4 r = w.rect().screenRect();
  return {r.x + r.z / 2, r.y + r.w / 2};
}

}  // namespace uitest
