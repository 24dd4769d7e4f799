// GPU copies of meshes and images, made once and kept while they are drawn. A mesh is known by
// its address, serial and revision; an image by its address, its owner still being alive,
// its revision and its use. Whoever changes one in place bumps its revision. Copies not drawn
// for a while, and copies of images that are gone, are freed.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/model.h"

namespace eng::gl {

// Vertex attribute locations shared with mesh.vert.
enum Attribute : unsigned {
  kPosition,
  kNormal,
  kTangent,
  kUv,
  kColor,
  kJoints,
  kWeights,
  kInstance /* 4 columns */,
  kAttributeCount = kInstance
};

// Fills an element buffer with `indices`, as 16-bit values when `shortIndices` (every index
// below 65536): half the bandwidth on phones. Bind no vertex array first, or the element
// binding lands in the array bound.
void fillIndices(unsigned buffer, const std::vector<uint32_t>& indices, bool shortIndices);

struct GpuMesh {
  unsigned vao = 0;
  unsigned buffers[kAttributeCount + 1] = {};  // one per attribute, then the indices
  uint64_t revision = 0, serial = 0;
  uint32_t vertexCount = 0, indexCount = 0;
  bool shortIndices = false;
  bool hasJoints = false;
  int shapeCount = 0;
  unsigned missing = 0;  // bit per attribute the mesh lacks: drawn with a constant value
  std::vector<Submesh> submeshes;
  uint64_t lastUsed = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();
  // Uploads on first use and after a change; null for a mesh with no triangles.
  const GpuMesh* get(const MeshData& mesh, uint64_t frame);
  void evictIdle(uint64_t frame, uint64_t idleFrames);
  size_t size() const { return meshes_.size(); }
  uint64_t uploads() const { return uploads_; }  // since it was made

 private:
  std::unordered_map<const MeshData*, GpuMesh> meshes_;
  uint64_t uploads_ = 0;
};

// A mesh's positions and normals with its blend shapes applied, for one set of weights (each
// renderer's own), remade when the weights change. Blending on the CPU costs a few
// microseconds per change and keeps the vertex stage, which software GL runs on one thread,
// as light for a shaped fighter as for a plain one.
class MorphCache {
 public:
  MorphCache() = default;
  MorphCache(const MorphCache&) = delete;
  MorphCache& operator=(const MorphCache&) = delete;
  ~MorphCache();
  // The vertex array to draw `mesh` with those weights (0..100 by shape); the mesh's own
  // when every weight is 0.
  unsigned vao(const MeshData& mesh, const GpuMesh& gpu, const std::vector<float>& weights,
               uint64_t frame);
  void evictIdle(uint64_t frame, uint64_t idleFrames);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    unsigned vao = 0, positions = 0, normals = 0;
    unsigned baseVao = 0;  // the mesh upload this was made over
    uint64_t serial = 0, revision = 0;
    std::vector<float> weights;
    uint64_t lastUsed = 0;
  };
  struct KeyHash {
    size_t operator()(const std::pair<const void*, const void*>& k) const {
      return std::hash<const void*>()(k.first) * 31 ^ std::hash<const void*>()(k.second);
    }
  };
  static void release(Entry& e);
  std::unordered_map<std::pair<const void*, const void*>, Entry, KeyHash> entries_;
  std::vector<glm::vec3> positions_, normals_;
};

// Scene textures are colours (sRGB) and lose `limit` mip levels; data textures (normal maps)
// are linear and lose levels too; both repeat. Interface textures are linear at full size,
// so glyph atlases keep their coverage values exact, and clamp at their edges.
enum class TextureUse { Scene, Data, Interface };

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();
  // 0 for a null or empty image.
  unsigned get(const std::shared_ptr<const Image>& image, TextureUse use, int limit,
               uint64_t frame);
  // 1x1 stand-ins for missing textures: white, flat normal, fully transparent.
  unsigned white();
  unsigned flatNormal();
  unsigned clear();
  void evictIdle(uint64_t frame, uint64_t idleFrames);
  // Lets go the decoded pixels of uploaded pictures that can read them back (pixel_store.h):
  // the rasteriser holds its own copy.
  void releasePixels();
  size_t size() const { return textures_.size(); }
  uint64_t uploads() const { return uploads_; }  // since it was made

 private:
  uint64_t uploads_ = 0;
  struct Entry {
    std::weak_ptr<const Image> owner;  // expired: the address now belongs to another image
    unsigned id = 0;
    uint64_t revision = 0;
    int width = 0, height = 0, limit = 0;
    uint64_t lastUsed = 0;
  };
  struct KeyHash {
    size_t operator()(const std::pair<const Image*, TextureUse>& k) const {
      return std::hash<const void*>()(k.first) ^ static_cast<size_t>(k.second);
    }
  };
  std::unordered_map<std::pair<const Image*, TextureUse>, Entry, KeyHash> textures_;
  unsigned white_ = 0, flat_ = 0, clear_ = 0;
};

// Halves an RGBA8 image `levels` times with a box filter (never below 1 pixel).
Image downscale(const Image& image, int levels);
// Per-vertex tangents (xyz, handedness in w) from positions, normals and uvs.
std::vector<glm::vec4> computeTangents(const MeshData& mesh);

}  // namespace eng::gl
