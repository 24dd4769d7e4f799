// The interface pass: every quad of the frame in order, alpha-blended over the cameras, merged
// into as few draws as texture, mode and clip rectangle allow.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/gl_resources.h"
#include "platform/render/gl_shaders.h"

namespace eng::gl {

class UiPass {
 public:
  UiPass() = default;
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();
  // `frameSize` is the size the quads were laid out for; `target` the framebuffer's pixels.
  void draw(const std::vector<UiQuad>& quads, glm::ivec2 frameSize, glm::ivec2 target,
            Program& program, TextureCache& textures, uint64_t frame);

 private:
  struct Vertex {
    glm::vec2 position, uv;
    glm::vec4 color;
  };
  unsigned vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;  // vertices the buffer holds
  std::vector<Vertex> vertices_;
};

}  // namespace eng::gl
