/*
 * Keeps GPU copies of CPU-side meshes and images, made on first request and reused until the
 * source changes or goes unused for too long. A mesh goes through MeshCache::get, which uploads
 * its buffers and builds a vertex array; MorphCache::vao takes that result and swaps in blended
 * positions and normals when some weight is non-zero. TextureCache::get does the same job for
 * images, refilling a texture in place when only the pixels changed. The caller passes a frame
 * number to each lookup, and evictIdle compares it with the current one to decide what to free.
 * Destructors and evictions delete GL objects, so the GL context must still be current when they
 * run.
 */
#include "platform/render/gl_resources.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/resources/pixel_store.h"

namespace eng::gl {

namespace {

// Uploads bind their texture on a unit no draw uses, so a texture made halfway through
// setting up a draw (a stand-in made on first use) never displaces one already bound.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + 15;

// Resetting to a default GpuMesh drops the deleted names, so they can't be deleted or drawn with
// again through this struct.
void freeMesh(GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(kAttributeCount + 1, g.buffers);
  g = GpuMesh{};
}

template <class T>
void fill(GLuint buffer, const std::vector<T>& data, GLenum usage = GL_STATIC_DRAW) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
}

// A vertex array over the mesh's buffers, with positions and normals from the given ones
// (the mesh's own, or a copy with blend shapes applied).
GLuint makeVao(const GpuMesh& g, GLuint positions, GLuint normals) {
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  auto floats = [&](Attribute at, GLuint buffer, int components) {
    // A missing attribute stays disabled in the vertex array, so the shader reads the constant
    // current value for it instead of buffer data.
    if (g.missing & (1u << at)) return;
    // glVertexAttribPointer captures whichever buffer is bound to GL_ARRAY_BUFFER at that moment,
    // so the bind has to come first for each attribute.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(at);
    glVertexAttribPointer(at, components, GL_FLOAT, GL_FALSE, 0, nullptr);
  };
  floats(kPosition, positions, 3);
  floats(kNormal, normals, 3);
  floats(kTangent, g.buffers[kTangent], 4);
  floats(kUv, g.buffers[kUv], 2);
  floats(kColor, g.buffers[kColor], 4);
  floats(kWeights, g.buffers[kWeights], 4);
  if (g.hasJoints) {
    glBindBuffer(GL_ARRAY_BUFFER, g.buffers[kJoints]);
    glEnableVertexAttribArray(kJoints);
    glVertexAttribIPointer(kJoints, 4, GL_UNSIGNED_SHORT, 0, nullptr);
  }
  // The element buffer binding is part of vertex array state, so it must be made while vao is
  // bound. Unbinding afterwards keeps later element binds from altering this array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.buffers[kAttributeCount]);
  glBindVertexArray(0);
  return vao;
}

GpuMesh upload(const MeshData& m) {
  GpuMesh g;
  g.revision = m.revision;
  g.serial = m.serial;
  g.vertexCount = uint32_t(m.positions.size());
  g.indexCount = uint32_t(m.indices.size());
  g.submeshes = m.submeshes;
  // A mesh without submeshes gets one spanning all its indices, so the list is never empty after
  // upload.
  if (g.submeshes.empty()) g.submeshes.push_back(Submesh{0, g.indexCount, 0});
  size_t v = m.positions.size();

  glBindVertexArray(0);
  // The extra name, at slot kAttributeCount, is the index buffer. Missing attributes get a name
  // too, but no storage.
  glGenBuffers(kAttributeCount + 1, g.buffers);
  fill(g.buffers[kPosition], m.positions);
  // An optional stream counts only if it has one element per vertex. With 100 positions, 90
  // normals are treated as none: the missing bit is set and makeVao skips the attribute, so a draw
  // can't read past the buffer's end.
  auto optional = [&](auto& data, Attribute at) {
    if (data.size() == v)
      fill(g.buffers[at], data);
    else
      g.missing |= 1u << at;
  };
  optional(m.normals, kNormal);
  // Supplied tangents win; otherwise they are derived, which needs both normals and uvs at full
  // length because computeTangents indexes them by vertex.
  if (m.tangents.size() == v) {
    fill(g.buffers[kTangent], m.tangents);
  } else if (m.normals.size() == v && m.uvs.size() == v) {
    fill(g.buffers[kTangent], computeTangents(m));
  } else {
    g.missing |= 1u << kTangent;
  }
  optional(m.uvs, kUv);
  optional(m.colors, kColor);
  // Joints and weights are useful only as a pair, so if either has the wrong length both are
  // marked missing.
  if (m.joints.size() == v && m.weights.size() == v) {
    fill(g.buffers[kJoints], m.joints);
    fill(g.buffers[kWeights], m.weights);
    g.hasJoints = true;
  } else {
    g.missing |= (1u << kJoints) | (1u << kWeights);
  }

  // 16-bit indices where they fit: half the bandwidth on phones. Filled with no vertex array
  // bound, so the element binding lands in the arrays made below.
  g.shortIndices = v <= 65536;
  fillIndices(g.buffers[kAttributeCount], m.indices, g.shortIndices);
  g.vao = makeVao(g, g.buffers[kPosition], g.buffers[kNormal]);

  g.shapeCount = int(m.blendShapes.size());
  return g;
}

// Scene textures are stored as sRGB so that sampling returns linear values; other uses keep their
// bytes as they are. Leaves kUploadUnit active, so code that binds a texture afterwards must
// select its own unit first.
GLuint makeTexture(const Image& img, TextureUse use) {
  bool colour = use == TextureUse::Scene;
  GLint wrap = use == TextureUse::Interface ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  GLuint t = 0;
  glGenTextures(1, &t);
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint internal = colour ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               img.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

// New pixels into a texture made by makeTexture at the same size: cheaper than a new one, as
// the glyph atlases change a few glyphs at a time.
void refill(GLuint t, const Image& img) {
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  img.rgba.data());
  // The upload replaces level 0 only, so the smaller levels must be rebuilt or distant samples
  // would show the old picture.
  glGenerateMipmap(GL_TEXTURE_2D);
}

GLuint solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Image img;
  img.width = img.height = 1;
  img.rgba = {r, g, b, a};
  return makeTexture(img, TextureUse::Interface);  // linear: a flat normal must stay 128
}

}  // namespace

// Binding GL_ELEMENT_ARRAY_BUFFER changes whichever vertex array is bound, so call this with none
// bound or with the one that should own the buffer. With shortIndices, each index must be at most
// 65535, since narrowing drops the high bits.
void fillIndices(unsigned buffer, const std::vector<uint32_t>& indices, bool shortIndices) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  if (shortIndices) {
    std::vector<uint16_t> shorts(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shorts.size() * 2), shorts.data(),
                 GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
  }
}

MeshCache::~MeshCache() {
  for (auto& [k, g] : meshes_) freeMesh(g);
}

// Returns null for a mesh with no positions or no indices. Otherwise the pointer refers to the
// cache's own entry, so it must not be kept past an eviction or a later re-upload of the same
// mesh.
const GpuMesh* MeshCache::get(const MeshData& m, uint64_t frame) {
  if (m.positions.empty() || m.indices.empty()) return nullptr;
  auto it = meshes_.find(&m);
  if (it != meshes_.end()) {
    GpuMesh& g = it->second;
    // Entries are keyed by address, so a hit also has to match serial, revision and sizes; any
    // difference frees the old buffers and uploads afresh.
    if (g.serial == m.serial && g.revision == m.revision && g.vertexCount == m.positions.size() &&
        g.indexCount == m.indices.size() && g.shapeCount == int(m.blendShapes.size())) {
      g.lastUsed = frame;
      return &g;
    }
    freeMesh(g);
    meshes_.erase(it);
  }
  ++uploads_;
  GpuMesh& g = meshes_[&m] = upload(m);
  g.lastUsed = frame;
  return &g;
}

void MeshCache::evictIdle(uint64_t frame, uint64_t idle) {
  for (auto it = meshes_.begin(); it != meshes_.end();)
    if (frame - it->second.lastUsed > idle) {
      freeMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
}

MorphCache::~MorphCache() {
  for (auto& [k, e] : entries_) release(e);
}

void MorphCache::release(Entry& e) {
  if (e.vao) glDeleteVertexArrays(1, &e.vao);
  // GL ignores buffer name 0, so an entry without normals needs no special case.
  GLuint b[] = {e.positions, e.normals};
  glDeleteBuffers(2, b);
  e = Entry{};
}

unsigned MorphCache::vao(const MeshData& m, const GpuMesh& g, const std::vector<float>& weights,
                         uint64_t frame) {
  // Weights beyond the mesh's shapes are ignored, and shapes beyond the weights count as zero. If
  // all the weights in range are zero, the base vertex array serves and no entry is made.
  size_t shapes = std::min(weights.size(), m.blendShapes.size());
  if (std::none_of(weights.begin(), weights.begin() + ptrdiff_t(shapes),
                   [](float w) { return w != 0; }))
    return g.vao;
  Entry& e = entries_[{&m, &weights}];
  e.lastUsed = frame;
  // The morphed array points at the base mesh's buffers for uvs, tangents, joints and indices, so
  // it must be rebuilt whenever the base was uploaded again.
  bool stale = !e.vao || e.serial != m.serial || e.revision != m.revision || e.baseVao != g.vao;
  if (stale) {
    release(e);
    // Set again because release has just reset the whole entry.
    e.lastUsed = frame;
    e.serial = m.serial;
    e.revision = m.revision;
    e.baseVao = g.vao;
    glBindVertexArray(0);
    glGenBuffers(1, &e.positions);
    if (!(g.missing & (1u << kNormal))) glGenBuffers(1, &e.normals);
    e.vao = makeVao(g, e.positions, e.normals);
  } else if (std::equal(weights.begin(), weights.begin() + ptrdiff_t(shapes), e.weights.begin(),
                        e.weights.end())) {
    return e.vao;
  }
  e.weights.assign(weights.begin(), weights.begin() + ptrdiff_t(shapes));

  size_t v = m.positions.size();
  // Blending starts from the unmorphed mesh each time, so weights don't accumulate between calls.
  // The member vectors are scratch space that keeps its capacity.
  positions_ = m.positions;
  bool normals = e.normals != 0;
  if (normals) normals_ = m.normals;
  for (size_t s = 0; s < shapes; ++s) {
    // Weights are percentages: 50 adds half of each delta.
    float f = weights[s] / 100.0f;
    if (f == 0) continue;
    const BlendShape& b = m.blendShapes[s];
    // A shape with fewer deltas than vertices leaves the remaining vertices where they are.
    for (size_t i = 0; i < std::min(v, b.positionDeltas.size()); ++i)
      positions_[i] += f * b.positionDeltas[i];
    if (normals)
      for (size_t i = 0; i < std::min(v, b.normalDeltas.size()); ++i)
        normals_[i] += f * b.normalDeltas[i];
  }
  fill(e.positions, positions_, GL_DYNAMIC_DRAW);
  if (normals) fill(e.normals, normals_, GL_DYNAMIC_DRAW);
  return e.vao;
}

void MorphCache::evictIdle(uint64_t frame, uint64_t idle) {
  for (auto it = entries_.begin(); it != entries_.end();)
    if (frame - it->second.lastUsed > idle) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
}

TextureCache::~TextureCache() {
  for (auto& [k, e] : textures_) glDeleteTextures(1, &e.id);
  for (GLuint t : {white_, flat_, clear_})
    if (t) glDeleteTextures(1, &t);
}

// Returns 0 when there is no image, it has no area, or its pixels are too few for its size. A
// positive limit is the number of times the picture is halved before upload; interface images
// ignore it and stay full size.
unsigned TextureCache::get(const std::shared_ptr<const Image>& img, TextureUse use, int limit,
                           uint64_t frame) {
  if (!img || img->width <= 0 || img->height <= 0) return 0;
  if (use == TextureUse::Interface) limit = 0;
  auto key = std::make_pair(img.get(), use);
  auto it = textures_.find(key);
  bool same = false;
  if (it != textures_.end()) {
    Entry& e = it->second;
    same =
        !e.owner.expired() && e.width == img->width && e.height == img->height && e.limit == limit;
    if (same && e.revision == img->revision) {
      e.lastUsed = frame;
      return e.id;
    }
  }
  // Pixels let go after an earlier upload are read back for this one (and let go again later).
  pixels::restore(*img);
  // GL reads width * height * 4 bytes from the pointer, so a 2x2 image must hold at least 16.
  if (img->rgba.size() < size_t(img->width) * img->height * 4) return 0;
  if (it != textures_.end()) {
    Entry& e = it->second;
    if (same) {  // the same picture, changed in place
      ++uploads_;
      refill(e.id, limit > 0 ? downscale(*img, limit) : *img);
      e.revision = img->revision;
      e.lastUsed = frame;
      return e.id;
    }
    glDeleteTextures(1, &e.id);
    textures_.erase(it);
  }
  ++uploads_;
  Entry e{img, 0, img->revision, img->width, img->height, limit, frame};
  e.id = limit > 0 ? makeTexture(downscale(*img, limit), use) : makeTexture(*img, use);
  textures_[key] = e;
  return e.id;
}

void TextureCache::releasePixels() {
  // Entries don't keep their images alive, so only those still owned elsewhere have pixels to let
  // go. The textures stay usable, and get restores the pixels if it must upload again.
  for (auto& [key, e] : textures_)
    if (auto img = e.owner.lock()) pixels::release(*img);
}

// These three are made on first call and kept until the cache is destroyed; id 0 means not made
// yet.
unsigned TextureCache::white() { return white_ ? white_ : (white_ = solid(255, 255, 255, 255)); }
unsigned TextureCache::flatNormal() { return flat_ ? flat_ : (flat_ = solid(128, 128, 255, 255)); }
unsigned TextureCache::clear() { return clear_ ? clear_ : (clear_ = solid(0, 0, 0, 0)); }

void TextureCache::evictIdle(uint64_t frame, uint64_t idle) {
  for (auto it = textures_.begin(); it != textures_.end();)
    if (it->second.owner.expired() || frame - it->second.lastUsed > idle) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
}

// Halves the picture up to levels times, stopping early at 1x1, by averaging 2x2 blocks. An odd
// side rounds down: width 5 becomes 2, and column 4 is not read.
Image downscale(const Image& src, int levels) {
  Image out = src;
  for (int l = 0; l < levels && (out.width > 1 || out.height > 1); ++l) {
    Image half;
    half.width = std::max(1, out.width / 2);
    half.height = std::max(1, out.height / 2);
    half.rgba.resize(size_t(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
      for (int x = 0; x < half.width; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
              // Clamping matters once a side is 1: the second sample would fall outside, so the
              // single row or column is counted twice.
              int sx = std::min(out.width - 1, x * 2 + dx);
              int sy = std::min(out.height - 1, y * 2 + dy);
              sum += out.rgba[(size_t(sy) * out.width + sx) * 4 + c];
            }
          // Adding 2 rounds to nearest: 1, 2, 2, 2 sums to 7 and gives 2, where plain division
          // would give 1.
          half.rgba[(size_t(y) * half.width + x) * 4 + c] = uint8_t((sum + 2) / 4);
        }
    out = std::move(half);
  }
  out.revision = src.revision;
  return out;
}

// Builds one tangent per vertex by summing the uv directions of the triangles that share it, then
// making the sum perpendicular to the normal. Normals and uvs must have an entry for each
// position.
std::vector<glm::vec4> computeTangents(const MeshData& m) {
  size_t v = m.positions.size();
  std::vector<glm::vec3> tan(v, glm::vec3(0)), bit(v, glm::vec3(0));
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
    if (i0 >= v || i1 >= v || i2 >= v) continue;
    glm::vec3 e1 = m.positions[i1] - m.positions[i0], e2 = m.positions[i2] - m.positions[i0];
    glm::vec2 d1 = m.uvs[i1] - m.uvs[i0], d2 = m.uvs[i2] - m.uvs[i0];
    float det = d1.x * d2.y - d2.x * d1.y;
    // A triangle whose uvs have no area gives no direction, and dividing by its determinant would
    // swamp the sums, so it adds nothing.
    if (std::abs(det) < 1e-12f) continue;
    float r = 1.0f / det;
    // Solves for the directions in which u and v grow. With edges (1,0,0) and (0,1,0) and uv steps
    // (1,0) and (0,1), det is 1, sdir is the first edge and tdir the second.
    glm::vec3 sdir = (e1 * d2.y - e2 * d1.y) * r;
    glm::vec3 tdir = (e2 * d1.x - e1 * d2.x) * r;
    for (uint32_t i : {i0, i1, i2}) {
      tan[i] += sdir;
      bit[i] += tdir;
    }
  }
  std::vector<glm::vec4> out(v);
  for (size_t i = 0; i < v; ++i) {
    glm::vec3 n = m.normals[i];
    glm::vec3 t = tan[i] - n * glm::dot(n, tan[i]);
    float len = glm::length(t);
    if (len < 1e-8f) {  // no uv gradient here: any direction across the normal
      // The y axis takes over when the normal lies near x, as a cross product of nearly parallel
      // vectors almost vanishes. The floor on len avoids dividing by zero if the normal itself is
      // zero.
      t = std::abs(n.x) < 0.9f ? glm::cross(n, glm::vec3(1, 0, 0))
                               : glm::cross(n, glm::vec3(0, 1, 0));
      len = std::max(glm::length(t), 1e-8f);
    }
    t /= len;
    // w records mirrored uvs, so the bitangent can be rebuilt as cross(n, t) * w. For a normal of
    // (0,0,1) with u running towards -x and v towards +y, cross(n, t) is (0,-1,0), opposite to the
    // summed bitangent, so w is -1.
    float w = glm::dot(glm::cross(n, t), bit[i]) < 0 ? -1.0f : 1.0f;
    out[i] = glm::vec4(t, w);
  }
  return out;
}

}  // namespace eng::gl
