// Copies of small static meshes (the crowd's cards) drawn as one mesh that the CPU builds each
// frame. The software rasteriser runs every copy of an instanced draw as a small draw of its
// own, about a microsecond each, so six thousand cards cost more than both fighters; one
// plain draw of their vertices, already placed, costs a tenth of that.
#pragma once
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "platform/render/gl_resources.h"

namespace eng::gl {

// One batch: copies that share a material, a layer and their shadow flags.
struct Batch {
  DrawItem item;    // identity model, `material` set, copies' flags
  MeshData bounds;  // only boundsMin and boundsMax: the world box round every copy
  GpuMesh mesh;     // this frame's vertices and indices, one submesh
  size_t copies = 0;
};

class CopyBatcher {
 public:
  CopyBatcher() = default;
  CopyBatcher(const CopyBatcher&) = delete;
  CopyBatcher& operator=(const CopyBatcher&) = delete;
  ~CopyBatcher();  // the GL context must be current

  // Whether `item`, drawn with `material`, goes through a batch instead of on its own: copies
  // of a mesh of at most kMaxVertices without joints, blend shapes or a normal map.
  static constexpr size_t kMaxVertices = 64;
  static bool batchable(const DrawItem& item, const MaterialDesc* material);

  // This frame's batches from the batchable items with their materials; within a batch the
  // copies nearest `eye` come first, so the depth test spares what they hide. With `view`
  // (clip from world of the frame's only camera), copies wholly outside it are left out of
  // batches that cast no shadow: the crowd behind the camera costs nothing.
  void build(const std::vector<std::pair<const DrawItem*, const MaterialDesc*>>& items,
             glm::vec3 eye, const glm::mat4* view = nullptr);
  std::vector<Batch>& batches() { return batches_; }

 private:
  struct Buffers {
    unsigned vao = 0, vertices = 0, indices = 0;
  };
  struct Copy {
    const DrawItem* item;
    const glm::mat4* model;
    float distance2;
  };
  void fill(Batch& b, const Buffers& gl, std::vector<Copy>& copies);

  std::vector<Batch> batches_;
  std::vector<Buffers> pool_;  // one per batch, kept for later frames
  std::vector<float> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace eng::gl
