/*
 * Merges the copies of small instanced meshes into shared world-space buffers, so that copies with
 * equal materials, layer and shadow flags become one mesh. Items must pass batchable first, since
 * build and fill use their mesh and submesh unchecked. build sorts the items into groups, drops
 * copies out of view and hands each group to fill, which writes and uploads the vertices. Batches
 * are rebuilt on each call, while the GL buffers stay in a pool and are matched to batches by
 * index.
 */
#include "platform/render/gl_batches.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace eng::gl {

namespace {

// Interleaved: position 3, normal 3, uv 2, colour 4.
constexpr int kFloatsPerVertex = 12;

// Materials are compared by content when the pointers differ, so renderers holding their own equal
// copies still share a batch. Textures match only if they are the same image object.
bool sameGroup(const Batch& b, const DrawItem& item, const MaterialDesc* m) {
  const MaterialDesc* a = b.item.material;
  bool sameMaterial = a == m || (a && m && a->shader == m->shader && a->textures == m->textures &&
                                 a->colors == m->colors && a->floats == m->floats);
  return sameMaterial && b.item.layer == item.layer && b.item.castShadows == item.castShadows &&
         b.item.receiveShadows == item.receiveShadows;
}

// Inverse transpose of the upper 3x3, up to scale (as mesh.vert does it).
glm::mat3 normalMatrix(const glm::mat4& m) {
  // The cross products give the inverse transpose times the determinant, with no division. A scale
  // of (2, 1, 1) yields (1, 2, 2), in proportion to (1/2, 1, 1). The sign flip keeps normals from
  // turning inward under a mirroring matrix.
  glm::vec3 a(m[0]), b(m[1]), c(m[2]);
  glm::vec3 bc = glm::cross(b, c);
  return glm::mat3(bc, glm::cross(c, a), glm::cross(a, b)) * (glm::dot(a, bc) < 0 ? -1.f : 1.f);
}

// The six sides of the clip volume of `clip` (clip from world) as planes whose inside is
// positive, each scaled so its normal has length 1.
std::array<glm::vec4, 6> sidesOf(const glm::mat4& clip) {
  // glm stores columns, so the transpose makes t[i] row i of the matrix. Row 3 plus or minus
  // another row states -w <= x <= w, and likewise for y and z.
  glm::mat4 t = glm::transpose(clip);
  std::array<glm::vec4, 6> p = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& s : p) s /= std::max(glm::length(glm::vec3(s)), 1e-12f);
  return p;
}

}  // namespace

CopyBatcher::~CopyBatcher() {
  for (Buffers& b : pool_) {
    glDeleteVertexArrays(1, &b.vao);
    GLuint buffers[] = {b.vertices, b.indices};
    glDeleteBuffers(2, buffers);
  }
}

bool CopyBatcher::batchable(const DrawItem& item, const MaterialDesc* material) {
  const MeshData* m = item.mesh;
  if (!m || item.instances.empty() || m->positions.empty() || m->indices.empty()) return false;
  if (item.skin && !item.skin->empty() && m->joints.size() == m->positions.size()) return false;
  if (m->positions.size() > kMaxVertices || !m->blendShapes.empty()) return false;
  // A merged batch carries one material, so drawing all submeshes at once is accepted only when
  // there is at most one.
  if (item.submesh < 0 && m->submeshes.size() > 1) return false;
  if (item.submesh >= 0 && size_t(item.submesh) >= std::max<size_t>(m->submeshes.size(), 1))
    return false;
  // Tangents are not carried: a normal-mapped copy draws through the instanced path.
  return !(material && material->textures.count("_NormalMap"));
}

void CopyBatcher::build(const std::vector<std::pair<const DrawItem*, const MaterialDesc*>>& items,
                        glm::vec3 eye, const glm::mat4* view) {
  batches_.clear();
  std::vector<std::vector<Copy>> groups;
  std::array<glm::vec4, 6> sides{};
  if (view) sides = sidesOf(*view);
  for (auto [item, material] : items) {
    size_t g = 0;
    while (g < batches_.size() && !sameGroup(batches_[g], *item, material)) ++g;
    if (g == batches_.size()) {
      Batch b;
      b.item.material = material;
      b.item.submesh = 0;
      b.item.layer = item->layer;
      b.item.castShadows = item->castShadows;
      b.item.receiveShadows = item->receiveShadows;
      batches_.push_back(std::move(b));
      groups.emplace_back();
    }
    const MeshData& mesh = *item->mesh;
    glm::vec3 mid = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    float half = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f;
    // Shadow casters are kept even out of view, because their shadows may still fall inside it.
    bool cull = view && !item->castShadows;
    for (const glm::mat4& m : item->instances) {
      if (cull) {
        glm::vec4 c = m * glm::vec4(mid, 1);
        // The bounding sphere grows by the longest axis, so uneven scaling cannot make it too
        // small. With half 1 and scale (1, 3, 1) the radius is 3: a centre 2 outside a side is
        // kept, one 4 outside is dropped.
        float r = half * std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                   glm::length(glm::vec3(m[2]))});
        if (std::any_of(sides.begin(), sides.end(), [&](const glm::vec4& s) {
              return glm::dot(s, glm::vec4(glm::vec3(c), 1)) < -r;
            }))
          continue;
      }
      glm::vec3 d = glm::vec3(m[3]) - eye;
      groups[g].push_back({item, &m, glm::dot(d, d)});
    }
  }
  // The attribute layout is recorded once per pool entry. It stays valid because later uploads
  // refill the same buffer objects.
  while (pool_.size() < batches_.size()) {
    Buffers b;
    glGenVertexArrays(1, &b.vao);
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    b.vertices = buffers[0];
    b.indices = buffers[1];
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    const struct {
      Attribute at;
      int components, offset;
    } layout[] = {{kPosition, 3, 0}, {kNormal, 3, 3}, {kUv, 2, 6}, {kColor, 4, 8}};
    for (auto& l : layout) {
      glEnableVertexAttribArray(l.at);
      glVertexAttribPointer(l.at, l.components, GL_FLOAT, GL_FALSE,
                            kFloatsPerVertex * sizeof(float),
                            reinterpret_cast<void*>(l.offset * sizeof(float)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBindVertexArray(0);
    pool_.push_back(b);
  }
  // Filling waits until batches_ has its full size: fill stores a pointer to the batch's own
  // bounds, which would dangle if the vector grew afterwards.
  for (size_t g = 0; g < batches_.size(); ++g) fill(batches_[g], pool_[g], groups[g]);
}

void CopyBatcher::fill(Batch& b, const Buffers& gl, std::vector<Copy>& copies) {
  // Nearest first, so a depth test can reject hidden parts of farther copies. Squared distances
  // give the same order without a root.
  std::sort(copies.begin(), copies.end(),
            [](const Copy& x, const Copy& y) { return x.distance2 < y.distance2; });
  vertices_.clear();
  indices_.clear();
  // A group whose copies were all culled keeps this inverted box and ends with an index count of
  // 0.
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const Copy& c : copies) {
    const MeshData& m = *c.item->mesh;
    const Submesh whole{0, uint32_t(m.indices.size()), 0};
    const Submesh& sm =
        m.submeshes.empty() ? whole : m.submeshes[size_t(std::max(c.item->submesh, 0))];
    // Each copy's indices are shifted past the vertices already written: after one copy of 24
    // vertices, index 5 becomes 29.
    auto base = uint32_t(vertices_.size() / kFloatsPerVertex);
    glm::mat3 nm = normalMatrix(*c.model);
    size_t n = m.positions.size();
    for (size_t i = 0; i < n; ++i) {
      glm::vec3 p = glm::vec3(*c.model * glm::vec4(m.positions[i], 1));
      glm::vec3 nrm = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
      nrm = nm * nrm;
      float len = glm::length(nrm);
      nrm = len > 1e-12f ? nrm / len : glm::vec3(0, 1, 0);
      glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0);
      glm::vec4 col = i < m.colors.size() ? m.colors[i] : glm::vec4(1);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      const float v[kFloatsPerVertex] = {p.x,  p.y,  p.z,   nrm.x, nrm.y, nrm.z,
                                         uv.x, uv.y, col.r, col.g, col.b, col.a};
      vertices_.insert(vertices_.end(), v, v + kFloatsPerVertex);
    }
    // Clamps the submesh to the index list: first 30 and count 12 in a list of 36 reads 30 to 35.
    uint32_t end = std::min<uint32_t>(sm.firstIndex + sm.indexCount, uint32_t(m.indices.size()));
    for (uint32_t i = std::min(sm.firstIndex, end); i < end; ++i)
      if (m.indices[i] < n) indices_.push_back(base + m.indices[i]);
  }
  b.copies = copies.size();
  // The vertices are already in world space, so the bounds are too, and the item's model matrix
  // keeps its identity default.
  b.item.mesh = &b.bounds;
  b.bounds.boundsMin = lo;
  b.bounds.boundsMax = hi;
  b.mesh.vao = gl.vao;
  b.mesh.vertexCount = uint32_t(vertices_.size() / kFloatsPerVertex);
  b.mesh.indexCount = uint32_t(indices_.size());
  b.mesh.shortIndices = false;
  b.mesh.missing = (1u << kTangent) | (1u << kJoints) | (1u << kWeights);
  b.mesh.submeshes = {Submesh{0, b.mesh.indexCount, 0}};
  // Orphaned every frame: the rasteriser may still read last frame's copy.
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  // The element buffer binding belongs to the vertex array, so this array must be bound for the
  // upload to reach its own index buffer.
  glBindVertexArray(gl.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)),
               indices_.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
}

}  // namespace eng::gl
