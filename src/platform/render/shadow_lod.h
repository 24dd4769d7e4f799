// Cheaper shadow casters: for each submesh of a mesh, a simplified list of triangles over the
// same vertices, drawn only into the shadow map, so that skinning and blend shapes apply to it
// unchanged. On a software rasteriser a figure's triangles cost the drawing thread as much in
// the shadow pass as in the camera's, for a picture a few texels across per centimetre.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/model.h"

namespace eng {

struct ShadowLod {
  std::vector<uint32_t> indices;   // every submesh's run, one after another
  std::vector<Submesh> submeshes;  // one per submesh of the mesh, into `indices`; empty: none
  size_t triangles() const { return indices.size() / 3; }
};

// Submeshes under 400 triangles are kept whole; larger ones are simplified to within 0.3% of
// the mesh's size (about 5 mm on a figure), under the shadow map's own bias, so that lit
// surfaces shadowing themselves get no acne. A submesh that is small (under 6% of the mesh's
// size) and lies inside the mesh's largest part (eyes, teeth in a head) casts nothing: its
// shadow falls inside that part. Meshes with no submeshes count as one.
ShadowLod simplifyForShadow(const MeshData& mesh);

}  // namespace eng
