// Drawing the world each frame: gathers the scene's cameras, lights and mesh renderers, lets
// other modules (the interface) add to the frame, and hands the frame to the renderer.
#pragma once
#include <functional>

namespace eng {

class World;
class Renderer;
struct FrameDesc;

// Adds to every frame after the scene's 3D part is gathered, in the order registered (the
// interface adds its quads). Register at start-up, from the game thread.
using FrameContributor = std::function<void(World&, FrameDesc&)>;
void addFrameContributor(FrameContributor contributor);
void clearFrameContributors();  // tests

// The whole frame of the current scene: gatherFrame, then the contributors.
void buildFrame(World& world, FrameDesc& out);
// Builds the frame and draws it; the caller presents it (Renderer::present) when in a window.
void renderFrame(World& world, Renderer& renderer);

}  // namespace eng
