#include "scenes/arena/rope_fade.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace arena {

float ropeOpacity(glm::vec3 eye, glm::vec3 outward, float ropeHalf, float floor) {
  // Past 60 % of the way to the ropes the side starts to fade; at the ropes it is nearly gone.
  float toward = glm::dot(glm::vec3(eye.x, 0, eye.z), outward);
  float t = std::clamp((toward - 0.6f * ropeHalf) / (0.4f * ropeHalf), 0.0f, 1.0f);
  return 1 - (1 - floor) * t;
}

void RopeFader::Update() {
  eng::Camera* cam = eng::Camera::main(world());
  if (!cam) return;
  glm::mat4 toLocal = glm::inverse(object().worldMatrix());
  glm::vec3 eye = glm::vec3(toLocal * glm::vec4(cam->object().position(), 1));
  for (Side& s : sides) {
    auto* mr = s.ropes.get();
    if (!mr) continue;
    float a = ropeOpacity(eye, s.outward, ropeHalf);
    // Nearly gone is gone: a side at the lens would only blur across the picture, and
    // blending it over so much of the screen is dear.
    mr->enabled = a >= kHideBelow;
    for (auto& m : mr->materials) {
      m.shader = a < 0.999f ? "transparent" : "lit";
      glm::vec4 c = m.colors.count("_Color") ? m.colors["_Color"] : glm::vec4(1);
      c.a = a;
      m.colors["_Color"] = c;
    }
    // A faded side no longer throws its shadow across the canvas.
    mr->castShadows = a > 0.999f;
  }
}

}  // namespace arena
