/*
 * Turns the frame's quads into one vertex array and a short list of draws. A first loop scales
 * quads to target pixels, resolves textures and merges neighbours into batches; the vertices are
 * then uploaded in one go and the batches drawn in order. The quads' textures are fetched before
 * draw state is set, and the GL objects are made on the first call that has something to show.
 */
#include "platform/render/gl_ui_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace eng::gl {

namespace {
struct Batch {
  GLuint texture;
  int mode;
  glm::ivec4 scissor;  // x, y, width, height in target pixels
  GLint first;
  GLsizei count;
};
}  // namespace

UiPass::~UiPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPass::draw(const std::vector<UiQuad>& quads, glm::ivec2 frameSize, glm::ivec2 target,
                  Program& program, TextureCache& textures, uint64_t frame) {
  if (quads.empty() || frameSize.x <= 0 || frameSize.y <= 0) return;
  // Layout units to target pixels, per axis: a 1920x1080 layout on a 1280x720 target gives 2/3, so
  // x = 300 lands on 200.
  glm::vec2 scale = glm::vec2(target) / glm::vec2(frameSize);
  vertices_.clear();
  std::vector<Batch> batches;
  for (const UiQuad& q : quads) {
    GLuint tex = q.texture ? textures.get(q.texture, TextureUse::Interface, 0, frame) : 0;
    int mode = tex ? (q.alphaOnly ? 2 : 1) : 0;
    if (!tex && q.texture) mode = q.alphaOnly ? -1 : 0;  // an empty atlas shows nothing
    if (mode < 0) continue;
    glm::vec2 lo = glm::max(glm::vec2(q.clip.x, q.clip.y) * scale, glm::vec2(0));
    glm::vec2 hi = glm::min(glm::vec2(q.clip.z, q.clip.w) * scale, glm::vec2(target));
    if (hi.x <= lo.x || hi.y <= lo.y) continue;
    // Rounded outwards so partly covered edge pixels are kept: a clip from 10.4 to 20.2 starts at
    // 10 with width 21 - 10 = 11.
    glm::ivec4 sc(int(std::floor(lo.x)), int(std::floor(lo.y)), 0, 0);
    sc.z = int(std::ceil(hi.x)) - sc.x;
    sc.w = int(std::ceil(hi.y)) - sc.y;
    // v0 is the image's top row, which is also the texture's first row.
    const glm::vec2 uv[4] = {
        {q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}, {q.uv.z, q.uv.y}, {q.uv.x, q.uv.y}};
    GLint first = GLint(vertices_.size());
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({q.corners[i] * scale, uv[i], q.color});
    // Only the last batch may grow. Joining an earlier one would move the quad beneath whatever
    // was drawn in between.
    if (!batches.empty() && batches.back().texture == tex && batches.back().mode == mode &&
        batches.back().scissor == sc)
      batches.back().count += 6;
    else
      batches.push_back({tex, mode, sc, first, 6});
  }
  if (batches.empty()) return;

  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Grows at least twofold, so a slowly growing interface rarely reallocates: 606 vertices against
  // a capacity of 600 make it 1200. The buffer keeps its name, so the vertex array's pointers stay
  // valid.
  if (vertices_.size() > capacity_) {
    capacity_ = std::max(vertices_.size(), capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());

  glViewport(0, 0, target.x, target.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so the target's coverage builds up: 0.5 over an opaque 1 gives 0.5 +
  // 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(program.id);
  glUniform2f(program[Uniform::Screen], float(target.x), float(target.y));
  // Made before the unit is chosen: creating it binds unit 0.
  GLuint white = textures.white();
  glActiveTexture(GL_TEXTURE0 + kUiUnit);
  for (const Batch& b : batches) {
    glScissor(b.scissor.x, b.scissor.y, b.scissor.z, b.scissor.w);
    glUniform1i(program[Uniform::Mode], b.mode);
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
  // Depth testing, depth writes and culling stay off; whoever draws next sets them.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::gl
