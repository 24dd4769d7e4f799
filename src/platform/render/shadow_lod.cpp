#include "platform/render/shadow_lod.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <limits>

namespace eng {
namespace {

constexpr size_t kKeepWholeBelow = 400;  // triangles
constexpr float kError = 0.003f;         // of the mesh's size
constexpr float kTinyPart = 0.06f;       // of the mesh's size

struct Box {
  glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
  void add(glm::vec3 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  float size() const { return hi.x >= lo.x ? glm::distance(lo, hi) : 0.f; }
  bool inside(const Box& o) const {
    return glm::all(glm::greaterThanEqual(lo, o.lo)) && glm::all(glm::lessThanEqual(hi, o.hi));
  }
};

}  // namespace

ShadowLod simplifyForShadow(const MeshData& mesh) {
  ShadowLod lod;
  const size_t vertices = mesh.positions.size();
  std::vector<Submesh> parts = mesh.submeshes;
  if (parts.empty()) parts.push_back(Submesh{0, uint32_t(mesh.indices.size()), 0});

  // Each part's run clamped to the index list, its box, and the mesh's box over all of them.
  std::vector<Box> boxes(parts.size());
  Box all;
  size_t largest = 0;
  for (size_t s = 0; s < parts.size(); ++s) {
    Submesh& sm = parts[s];
    sm.firstIndex = std::min<uint32_t>(sm.firstIndex, uint32_t(mesh.indices.size()));
    sm.indexCount =
        std::min<uint32_t>(sm.indexCount, uint32_t(mesh.indices.size()) - sm.firstIndex);
    sm.indexCount -= sm.indexCount % 3;
    for (uint32_t i = sm.firstIndex; i < sm.firstIndex + sm.indexCount; ++i)
      if (mesh.indices[i] < vertices) boxes[s].add(mesh.positions[mesh.indices[i]]);
    if (boxes[s].hi.x >= boxes[s].lo.x) {
      all.add(boxes[s].lo);
      all.add(boxes[s].hi);
    }
    if (sm.indexCount > parts[largest].indexCount) largest = s;
  }

  std::vector<uint32_t> welded, simplified;
  for (size_t s = 0; s < parts.size(); ++s) {
    const Submesh& sm = parts[s];
    Submesh out{uint32_t(lod.indices.size()), 0, sm.material};
    const uint32_t* src = mesh.indices.data() + sm.firstIndex;
    const bool valid =
        std::all_of(src, src + sm.indexCount, [&](uint32_t i) { return i < vertices; });
    const bool enclosed =
        s != largest && boxes[s].size() < kTinyPart * all.size() && boxes[s].inside(boxes[largest]);
    if (valid && enclosed) {
      // Casts nothing that its surroundings do not.
    } else if (!valid || sm.indexCount / 3 < kKeepWholeBelow) {
      // Kept as it is: too little to gain, or a run the camera's pass draws as it stands.
      lod.indices.insert(lod.indices.end(), src, src + sm.indexCount);
    } else {
      // Seams (uv, normal) split vertices that share a place; welded by place first, the
      // simplifier sees one surface and can reduce across them. Open edges stay where they
      // are, so that parts still meet.
      welded.resize(sm.indexCount);
      meshopt_generateShadowIndexBuffer(welded.data(), src, sm.indexCount, mesh.positions.data(),
                                        vertices, sizeof(glm::vec3), sizeof(glm::vec3));
      simplified.resize(sm.indexCount);
      size_t target = std::max<size_t>(sm.indexCount / 10 / 3 * 3, 3);
      size_t n = meshopt_simplify(simplified.data(), welded.data(), sm.indexCount,
                                  &mesh.positions[0].x, vertices, sizeof(glm::vec3), target, kError,
                                  meshopt_SimplifyLockBorder, nullptr);
      if (n == 0 || n >= sm.indexCount) {
        lod.indices.insert(lod.indices.end(), src, src + sm.indexCount);
      } else {
        lod.indices.insert(lod.indices.end(), simplified.begin(),
                           simplified.begin() + ptrdiff_t(n));
      }
    }
    out.indexCount = uint32_t(lod.indices.size()) - out.firstIndex;
    lod.submeshes.push_back(out);
  }
  return lod;
}

}  // namespace eng
