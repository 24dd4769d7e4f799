/*
 * Assembles a frame in fixed order, placement, gathered scene, then contributors from one
 * process-wide list, and gives it to the renderer.
 */
#include "platform/render/render_system.h"

#include <vector>

#include "platform/render/components.h"
#include "platform/render/frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace eng {

namespace {
std::vector<FrameContributor>& contributors() {
  static std::vector<FrameContributor> list;
  return list;
}
}  // namespace

void addFrameContributor(FrameContributor c) {
  // Calling an empty std::function throws, so none gets into the list that buildFrame runs
  // through.
  if (c) contributors().push_back(std::move(c));
}
void clearFrameContributors() { contributors().clear(); }

void buildFrame(World& world, FrameDesc& out) {
  world.beforeDraw();  // placement only a drawn picture needs (the crowd)
  gatherFrame(world, out);
  for (auto& c : contributors()) c(world, out);
}

void renderFrame(World& world, Renderer& renderer) {
  FrameDesc frame;
  buildFrame(world, frame);
  renderer.draw(frame);
}

}  // namespace eng
