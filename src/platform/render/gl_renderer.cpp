// The GL ES 3.0 renderer: a shadow pass for the key light, then each camera's view, then the
// interface, all from one FrameDesc.
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/render/gl_batches.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_resources.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_ui_pass.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_fit.h"
#include "platform/render/shadow_lod.h"
#include "platform/resources/resources.h"

namespace eng {

void registerModelLoader();  // render/gltf_loader.cpp

namespace {

using namespace gl;

constexpr int kMaxLights = 8;
constexpr int kShadowMapSize = 2048;
constexpr uint64_t kIdleFrames = 600;  // GPU copies not drawn for this long are freed

enum class Blend { Opaque, Alpha, Additive };

// The shaders a material may name, and how each draws.
struct MaterialKind {
  const char* name;
  const char* defines;
  Blend blend;
  float gloss;  // default "_Glossiness"
  bool skin;
  bool lit;
};
constexpr MaterialKind kMaterialKinds[] = {
    {"lit", "#define MATERIAL_LIT\n", Blend::Opaque, 0.3f, false, true},
    {"skin", "#define MATERIAL_SKIN\n", Blend::Opaque, 0.55f, true, true},
    {"unlit", "#define MATERIAL_UNLIT\n#define ALPHA_CUTOUT\n", Blend::Opaque, 0, false, false},
    {"transparent", "#define MATERIAL_LIT\n#define ALPHA_BLEND\n", Blend::Alpha, 0.3f, false, true},
    {"additive", "#define MATERIAL_UNLIT\n#define ALPHA_BLEND\n", Blend::Additive, 0, false, false},
};

const MaterialKind& kindOf(const MaterialDesc* m) {
  if (!m) return kMaterialKinds[0];
  for (auto& k : kMaterialKinds)
    if (m->shader == k.name) return k;
  static std::set<std::string> warned;
  if (warned.insert(m->shader).second) log::warn("unknown shader \"{}\": drawn as lit", m->shader);
  return kMaterialKinds[0];
}

template <class M>
auto lookup(const M& map, const std::string& key) -> const typename M::mapped_type* {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// Display (sRGB) colour to linear light, the same curve the GPU applies to colour textures.
glm::vec3 toLinear(glm::vec3 c) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) {
    float v = std::clamp(c[i], 0.0f, 1.0f);
    out[i] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  }
  return out;
}

// Does the box (model space) lie wholly outside one side of the clip volume?
bool outsideClip(const glm::mat4& clipFromModel, glm::vec3 lo, glm::vec3 hi) {
  int outside[6] = {};
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    glm::vec4 c = clipFromModel * glm::vec4(p, 1);
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  for (int n : outside)
    if (n == 8) return true;
  return false;
}

// What one draw item needs on the GPU this frame, made once and used by every pass.
// A mesh's simplified triangles for the shadow map (shadow_lod.h), over its own vertex arrays.
struct ShadowCopy {
  GLuint indices = 0;
  bool shortIndices = false;
  std::vector<Submesh> submeshes;  // as the mesh's, into `indices`
  uint64_t serial = 0, revision = 0;
  size_t vertexCount = 0, indexCount = 0;
  uint64_t lastUsed = 0;
};

struct Prepared {
  const DrawItem* item = nullptr;
  const GpuMesh* mesh = nullptr;
  GLuint jointBuffer = 0;
  GLuint instanceBuffer = 0;
  int instanceCount = 1;
  GLuint vao = 0;  // the mesh's, or its copy with blend shapes applied
  bool skinned = false;
  const ShadowCopy* shadow = nullptr;  // drawn in the shadow pass instead of the mesh's triangles
  glm::vec3 skinLo{0}, skinHi{0};      // world: a box round the skinned vertices, whatever the pose
  glm::vec3 center{0};                 // world: the middle of its bounds (of all its copies)
  float radius = 0;                    // world: a sphere round `center` holding it all
};

// A sphere round the mesh's bounds under `model` (whose scale it allows for).
void boundingSphere(const MeshData& mesh, const glm::mat4& model, glm::vec3& center,
                    float& radius) {
  glm::vec3 mid = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  float half = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f;
  float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2]))});
  center = glm::vec3(model * glm::vec4(mid, 1));
  radius = half * scale;
}

// A world box that holds every vertex of `mesh` skinned by `skin`, however its weights fall.
// A skinned vertex is a weighted mean of its place under each of its joints' matrices (mesh.vert
// scales the weights to a sum of 1), so it lies in the box round the mesh's bounding sphere
// carried by every joint matrix; joints past the shader's limit read one of these. The mesh's
// bounds hold its blend shapes' reach, as for unskinned meshes.
void skinBounds(const MeshData& mesh, const std::vector<glm::mat4>& skin, glm::vec3& lo,
                glm::vec3& hi) {
  lo = glm::vec3(std::numeric_limits<float>::max());
  hi = -lo;
  for (size_t j = 0; j < std::min(skin.size(), size_t(kMaxJoints)); ++j) {
    glm::vec3 c;
    float r = 0;
    boundingSphere(mesh, skin[j], c, r);
    lo = glm::min(lo, c - glm::vec3(r));
    hi = glm::max(hi, c + glm::vec3(r));
  }
}

// What a set of lights builds into the lit programs: their count and kinds, the key light and
// the one whose shadow is looked up.
struct LightSet {
  std::string defines;
  int shadowLight = -1;
  uint64_t serial = 0;  // the renderer's number for it
};

LightSet lightSetOf(const std::vector<LightDesc>& lights) {
  LightSet set;
  int count = 0, key = -1;
  for (const LightDesc& l : lights) {
    if (count == kMaxLights) break;
    int i = count++;
    int kind = l.kind == LightDesc::Kind::Directional ? 0
               : l.kind == LightDesc::Kind::Point     ? 1
                                                      : 2;
    if (set.shadowLight < 0 && kind == 0 && l.shadows) set.shadowLight = i;
    if (key < 0 && kind == 0) key = i;
    set.defines += "#define LIGHT_KIND_" + std::to_string(i) + " " + std::to_string(kind) + "\n";
  }
  set.defines += "#define LIGHT_COUNT " + std::to_string(count) + "\n#define KEY_LIGHT " +
                 std::to_string(key) + "\n";
  return set;
}

struct PassGlobals {
  uint64_t stamp = 0;
  glm::mat4 viewProj{1};
  glm::vec3 cameraPos{0};
  bool shadowPass = false;
};

class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(std::unique_ptr<Context> ctx) : ctx_(std::move(ctx)) {}

  ~GlRenderer() override {
    ctx_->makeCurrent();
    ui_.reset();
    batcher_.reset();
    morphs_.reset();
    meshes_.reset();
    textures_.reset();
    shaders_.reset();
    glDeleteBuffers(GLsizei(jointPool_.size()), jointPool_.data());
    glDeleteBuffers(GLsizei(instancePool_.size()), instancePool_.data());
    for (auto& [mesh, copy] : shadowCopies_) glDeleteBuffers(1, &copy.indices);
    GLuint tex[] = {shadowMap_, dummyShadow_};
    glDeleteTextures(2, tex);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    releaseTarget();
  }

  bool init(int width, int height, std::string* error) {
    registerModelLoader();
    shaders_ = std::make_unique<ShaderLibrary>();
    if (!shaders_->load(Resources::standard()->roots(), error)) return false;
    meshes_ = std::make_unique<MeshCache>();
    morphs_ = std::make_unique<MorphCache>();
    textures_ = std::make_unique<TextureCache>();
    ui_ = std::make_unique<UiPass>();
    batcher_ = std::make_unique<CopyBatcher>();
    // Build the common programs now, so a broken shader file fails here and not mid-game.
    if (!shaders_->get("ui.vert", "ui.frag", "") ||
        !shaders_->get("mesh.vert", "mesh.frag", kMaterialKinds[0].defines) ||
        !shaders_->get("mesh.vert", "depth.frag", "#define SHADOW_PASS\n")) {
      if (error) *error = "shader does not build: " + shaders_->lastError();
      return false;
    }
    dummyShadow_ = makeDepthTexture(1);
    // A software rasteriser: its pixels are shaded on worker threads, its vertices on ours.
    if (auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
      softwareRaster_ = std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe");
    if (!ctx_->isWindow()) resize(width, height);
    return true;
  }

  void resize(int width, int height) override {
    if (ctx_->isWindow()) return;  // the window's drawable size is read every frame
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (glm::ivec2(width, height) == targetSize_ && fbo_) return;
    ctx_->makeCurrent();
    releaseTarget();
    targetSize_ = {width, height};
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(2, rbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              rbo_[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::error("renderer: offscreen framebuffer {}x{} is incomplete", width, height);
  }

  void draw(const FrameDesc& frame) override {
    if (!ctx_->makeCurrent()) {
      log::error("renderer: the GL context is lost");
      return;
    }
    ++frame_;
    if (ctx_->isWindow()) {
      targetSize_ = ctx_->drawableSize();
    } else if (frame.size.x > 0 && frame.size.y > 0 && frame.size != targetSize_) {
      resize(frame.size.x, frame.size.y);
    }
    if (targetSize_.x <= 0 || targetSize_.y <= 0) return;

    textureLimit_ = std::clamp(frame.textureLimit, 0, 4);
    prepare(frame);
    setupLights(frame);
    bool shadows = renderShadowMap(frame);
    bindTarget();
    // Black where no camera clears, rather than what the last frame left there.
    bool covered = std::any_of(frame.cameras.begin(), frame.cameras.end(), [](auto& c) {
      return c.clearColor && c.viewport.x <= 0 && c.viewport.y <= 0 &&
             c.viewport.x + c.viewport.z >= 1 && c.viewport.y + c.viewport.w >= 1;
    });
    if (!covered) {
      glDisable(GL_SCISSOR_TEST);
      glDepthMask(GL_TRUE);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraDesc& cam : frame.cameras) drawCamera(cam, shadows);

    if (!frame.ui.empty())
      if (Program* p = shaders_->get("ui.vert", "ui.frag", ""))
        ui_->draw(frame.ui, frame.size, targetSize_, *p, *textures_, frame_);

    if (frame_ % 60 == 0) {
      morphs_->evictIdle(frame_, kIdleFrames);
      meshes_->evictIdle(frame_, kIdleFrames);
      for (auto it = shadowCopies_.begin(); it != shadowCopies_.end();)
        if (frame_ - it->second.lastUsed > kIdleFrames) {
          glDeleteBuffers(1, &it->second.indices);
          it = shadowCopies_.erase(it);
        } else {
          ++it;
        }
      textures_->evictIdle(frame_, kIdleFrames);
      textures_->releasePixels();
    }
  }

  Image readPixels() override {
    Image img;
    if (!ctx_->makeCurrent() || targetSize_.x <= 0) return img;
    bindTarget();
    img.width = targetSize_.x;
    img.height = targetSize_.y;
    size_t row = size_t(img.width) * 4;
    readScratch_.resize(row * size_t(img.height));
    img.rgba.resize(readScratch_.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, readScratch_.data());
    // GL's rows run from the bottom; ours from the top.
    for (int y = 0; y < img.height; ++y)
      std::copy_n(readScratch_.data() + size_t(img.height - 1 - y) * row, row,
                  img.rgba.data() + size_t(y) * row);
    img.revision = frame_;
    return img;
  }

  void present() override {
    if (ctx_->isWindow()) ctx_->swap();
  }

  std::string describe() const override { return ctx_->describe(); }
  Counters counters() const override {
    return {shaders_->programCount(), textures_->uploads(), meshes_->uploads(), shadowCopyDraws_};
  }

 private:
  void releaseTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (rbo_[0]) glDeleteRenderbuffers(2, rbo_);
    fbo_ = 0;
    rbo_[0] = rbo_[1] = 0;
  }

  void bindTarget() { glBindFramebuffer(GL_FRAMEBUFFER, ctx_->isWindow() ? 0 : fbo_); }

  // 16 bits: half the memory to clear and read of 24, and over the few tens of metres a
  // shadow map spans still finer than its texels.
  static GLuint makeDepthTexture(int size) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return t;
  }

  // ---- per-frame preparation

  void prepare(const FrameDesc& frame) {
    prepared_.clear();
    prepared_.reserve(frame.items.size());
    size_t joints = 0, instances = 0;
    copies_.clear();
    for (const DrawItem& item : frame.items) {
      if (!item.mesh) continue;
      if (const MaterialDesc* m = materialFor(item, std::max(item.submesh, 0));
          CopyBatcher::batchable(item, m)) {
        copies_.emplace_back(&item, m);
        continue;
      }
      const GpuMesh* mesh = meshes_->get(*item.mesh, frame_);
      if (!mesh) continue;
      Prepared p;
      p.item = &item;
      p.mesh = mesh;
      boundingSphere(*item.mesh, item.model, p.center, p.radius);
      if (!item.instances.empty() && !(item.skin && !item.skin->empty() && mesh->hasJoints)) {
        // The copies' own spheres, all in one round their middle.
        std::vector<std::pair<glm::vec3, float>> spheres(item.instances.size());
        glm::vec3 sum(0);
        for (size_t i = 0; i < spheres.size(); ++i) {
          boundingSphere(*item.mesh, item.instances[i], spheres[i].first, spheres[i].second);
          sum += spheres[i].first;
        }
        p.center = sum / float(spheres.size());
        p.radius = 0;
        for (auto& [c, r] : spheres) p.radius = std::max(p.radius, glm::distance(c, p.center) + r);
      }
      if (item.skin && !item.skin->empty() && mesh->hasJoints) {
        p.skinned = true;
        p.jointBuffer = uploadJoints(joints++, *item.skin);
        skinBounds(*item.mesh, *item.skin, p.skinLo, p.skinHi);
        if (item.castShadows) p.shadow = shadowCopy(*item.mesh, *mesh);
      } else if (!item.instances.empty()) {
        p.instanceBuffer = uploadInstances(instances++, item.instances);
        p.instanceCount = int(item.instances.size());
      }
      p.vao = item.blendWeights && mesh->shapeCount > 0
                  ? morphs_->vao(*item.mesh, *mesh, *item.blendWeights, frame_)
                  : mesh->vao;
      prepared_.push_back(p);
    }
    glm::vec3 eye = frame.cameras.empty() ? glm::vec3(0) : frame.cameras.back().position;
    glm::mat4 view(1);
    if (frame.cameras.size() == 1) view = clipFromWorld(frame.cameras[0]);
    batcher_->build(copies_, eye, frame.cameras.size() == 1 ? &view : nullptr);
    for (Batch& b : batcher_->batches()) {
      if (b.mesh.indexCount == 0) continue;
      Prepared p;
      p.item = &b.item;
      p.mesh = &b.mesh;
      p.vao = b.mesh.vao;
      p.center = (b.bounds.boundsMin + b.bounds.boundsMax) * 0.5f;
      p.radius = glm::distance(b.bounds.boundsMin, b.bounds.boundsMax) * 0.5f;
      prepared_.push_back(p);
    }
  }

  // The skinned figures' simplified shadow casters (shadow_lod.h), made when the mesh is first
  // drawn, in the scene's first frame with its upload, and made again when it changes. A
  // figure's triangles, not its skinning, are what the drawing thread pays for in that pass.
  const ShadowCopy* shadowCopy(const MeshData& mesh, const GpuMesh& gpu) {
    ShadowCopy& c = shadowCopies_[&mesh];
    c.lastUsed = frame_;
    if (c.indices && c.serial == mesh.serial && c.revision == mesh.revision &&
        c.vertexCount == mesh.positions.size() && c.indexCount == mesh.indices.size())
      return &c;
    ShadowLod lod = simplifyForShadow(mesh);
    if (!c.indices) glGenBuffers(1, &c.indices);
    glBindVertexArray(0);  // else the binding below would land in the last array drawn
    c.shortIndices = gpu.shortIndices;
    fillIndices(c.indices, lod.indices, c.shortIndices);
    c.submeshes = std::move(lod.submeshes);
    c.serial = mesh.serial;
    c.revision = mesh.revision;
    c.vertexCount = mesh.positions.size();
    c.indexCount = mesh.indices.size();
    return &c;
  }

  // One uniform buffer per skinned item, always kMaxJoints long, each joint its matrix's top
  // three rows (see mesh.vert): joints past the skin (or past the limit) read the root, never
  // memory outside the buffer.
  GLuint uploadJoints(size_t slot, const std::vector<glm::mat4>& skin) {
    if (slot >= jointPool_.size()) {
      GLuint b = 0;
      glGenBuffers(1, &b);
      glBindBuffer(GL_UNIFORM_BUFFER, b);
      glBufferData(GL_UNIFORM_BUFFER, kMaxJoints * 3 * sizeof(glm::vec4), nullptr, GL_STREAM_DRAW);
      jointPool_.push_back(b);
    }
    if (skin.size() > size_t(kMaxJoints) && !warnedJoints_) {
      log::warn("renderer: a skin of {} joints; only {} are drawn", skin.size(), kMaxJoints);
      warnedJoints_ = true;
    }
    jointScratch_.resize(size_t(kMaxJoints) * 3);
    for (size_t j = 0; j < size_t(kMaxJoints); ++j) {
      glm::mat4 rows = glm::transpose(j < skin.size() ? skin[j] : skin[0]);
      for (int r = 0; r < 3; ++r) jointScratch_[j * 3 + size_t(r)] = rows[r];
    }
    glBindBuffer(GL_UNIFORM_BUFFER, jointPool_[slot]);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(jointScratch_.size() * sizeof(glm::vec4)),
                    jointScratch_.data());
    return jointPool_[slot];
  }

  GLuint uploadInstances(size_t slot, const std::vector<glm::mat4>& m) {
    if (slot >= instancePool_.size()) {
      GLuint b = 0;
      glGenBuffers(1, &b);
      instancePool_.push_back(b);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instancePool_[slot]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.size() * sizeof(glm::mat4)), m.data(),
                 GL_STREAM_DRAW);
    return instancePool_[slot];
  }

  void setupLights(const FrameDesc& frame) {
    // Light count and kinds are built into the programs: llvmpipe and phones both run code
    // with no unused work far faster than a loop over uniforms.
    const LightSet now = lightSetOf(frame.lights);
    lightDefines_ = now.defines;
    shadowLight_ = now.shadowLight;
    lightCount_ = 0;
    for (const LightDesc& l : frame.lights) {
      if (lightCount_ == kMaxLights) break;
      int i = lightCount_++;
      glm::vec3 dir =
          glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : glm::vec3(0, -1, 0);
      float kind = l.kind == LightDesc::Kind::Directional ? 0.f
                   : l.kind == LightDesc::Kind::Point     ? 1.f
                                                          : 2.f;
      lightPos_[i] = kind == 0 ? glm::vec4(-dir, 0) : glm::vec4(l.position, kind);
      lightColor_[i] = glm::vec4(toLinear(l.color) * l.intensity, std::max(l.range, 1e-3f));
      lightSpot_[i] =
          glm::vec4(dir, std::cos(glm::radians(std::clamp(l.spotAngle, 1.f, 179.f)) * 0.5f));
      if (i == shadowLight_) shadowDir_ = dir;
    }
    // The sets of lights the scene may show next: these lights and one that is off now.
    standbySets_.clear();
    for (const StandbyLight& s : frame.standbyLights) {
      std::vector<LightDesc> with = frame.lights;
      with.insert(with.begin() + std::clamp(s.at, 0, int(with.size())), s.light);
      LightSet set = lightSetOf(with);
      set.serial = lightSetSerials_.emplace(set.defines, lightSetSerials_.size()).first->second;
      if (set.defines != lightDefines_ &&
          std::none_of(standbySets_.begin(), standbySets_.end(),
                       [&](const LightSet& o) { return o.defines == set.defines; }))
        standbySets_.push_back(std::move(set));
    }
    glm::vec3 a = glm::max(frame.ambient, glm::vec3(0));
    skyAmbient_ = a * glm::vec3(0.95f, 1.0f, 1.12f) * 1.25f;
    groundAmbient_ = a * glm::vec3(1.1f, 0.95f, 0.85f) * 0.55f;
  }

  // ---- shadows

  bool renderShadowMap(const FrameDesc& frame) {
    if (frame.shadowDistance <= 0 || shadowLight_ < 0 || frame.cameras.empty()) return false;
    if (!shadowMap_) {
      shadowMap_ = makeDepthTexture(kShadowMapSize);
      glGenFramebuffers(1, &shadowFbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
      GLenum none = GL_NONE;
      glDrawBuffers(1, &none);
      glReadBuffer(GL_NONE);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("renderer: the shadow framebuffer is incomplete; no shadows");
        return false;
      }
    }
    const CameraDesc& main = frame.cameras.back();
    glm::ivec4 vp = viewportPixels(main);
    float aspect = float(vp.z) / float(std::max(vp.w, 1));
    ShadowCamera sc =
        fitShadowCamera(main, aspect, shadowDir_, frame.shadowDistance, kShadowMapSize);
    const glm::mat4 bias =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    shadowMatrix_ = bias * sc.viewProj;
    shadowNormalOffset_ = sc.texelSize * 1.5f;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    PassGlobals g{++passStamp_, sc.viewProj, glm::vec3(0), true};
    for (const Prepared& p : prepared_) {
      if (!p.item->castShadows) continue;
      for (int s : submeshesOf(p)) {
        const MaterialDesc* mat = materialFor(*p.item, s);
        if (kindOf(mat).blend != Blend::Opaque) continue;
        drawOne(p, s, mat, g);
      }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
  }

  // ---- cameras

  glm::ivec4 viewportPixels(const CameraDesc& cam) const {
    glm::vec2 size(targetSize_);
    int x0 = int(std::lround(std::clamp(cam.viewport.x, 0.f, 1.f) * size.x));
    int y0 = int(std::lround(std::clamp(cam.viewport.y, 0.f, 1.f) * size.y));
    int x1 = int(std::lround(std::clamp(cam.viewport.x + cam.viewport.z, 0.f, 1.f) * size.x));
    int y1 = int(std::lround(std::clamp(cam.viewport.y + cam.viewport.w, 0.f, 1.f) * size.y));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  }

  glm::mat4 clipFromWorld(const CameraDesc& cam) const {
    glm::ivec4 vp = viewportPixels(cam);
    float aspect = float(std::max(vp.z, 1)) / float(std::max(vp.w, 1));
    float n = std::max(cam.nearPlane, 1e-4f), f = std::max(cam.farPlane, n + 1e-3f);
    glm::mat4 proj = cam.orthographic
                         ? glm::orthoLH_NO(-cam.orthoSize * aspect, cam.orthoSize * aspect,
                                           -cam.orthoSize, cam.orthoSize, n, f)
                         : glm::perspectiveLH_NO(
                               glm::radians(std::clamp(cam.fieldOfView, 1.f, 179.f)), aspect, n, f);
    return proj * cam.view;
  }

  void drawCamera(const CameraDesc& cam, bool shadows) {
    glm::ivec4 vp = viewportPixels(cam);
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glDepthMask(GL_TRUE);
    if (cam.clearColor) {
      glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    PassGlobals g{++passStamp_, clipFromWorld(cam), cam.position, false};
    shadowsOn_ = shadows;
    const bool splitSkinned = softwareRaster_;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // see model.h: front faces turn clockwise on screen
    glCullFace(GL_BACK);

    struct Draw {
      const Prepared* p;
      int submesh;
      const MaterialDesc* mat;
      Blend blend;
      float depth;
    };
    std::vector<Draw> opaque, later;
    for (const Prepared& p : prepared_) {
      if (p.item->layer < 0 || p.item->layer > 31 || !((cam.cullingMask >> p.item->layer) & 1u))
        continue;
      float middle = glm::distance(p.center, cam.position);
      for (int s : submeshesOf(p)) {
        const MaterialDesc* mat = materialFor(*p.item, s);
        Blend b = kindOf(mat).blend;
        // Opaque by their far side, nearest first, so the depth test turns away what they
        // hide before it is shaded: the canvas before the crowd, the crowd before the hall
        // round it all. On a software rasteriser the skinned figures come after the rest
        // (see below).
        if (b == Blend::Opaque)
          opaque.push_back(
              {&p, s, mat, b, middle + p.radius + (splitSkinned && p.skinned ? 1e9f : 0.f)});
        else
          later.push_back({&p, s, mat, b, middle});
      }
    }
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Draw& a, const Draw& b) { return a.depth < b.depth; });
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    bool flushed = false;
    for (const Draw& d : opaque) {
      // llvmpipe runs vertices on this thread and pixels on its workers only once a batch of
      // draws is handed over: handing over the scene before the figures lets the workers
      // shade the hall and the canvas while this thread skins the figures.
      if (splitSkinned && d.p->skinned && !flushed) {
        glFlush();
        flushed = true;
      }
      drawOne(*d.p, d.submesh, d.mat, g);
    }
    if (later.empty()) return;
    // See-through surfaces last, farthest first, both sides, without writing depth.
    std::stable_sort(later.begin(), later.end(),
                     [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Draw& l : later) {
      if (l.blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      drawOne(*l.p, l.submesh, l.mat, g);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  // ---- one draw

  std::vector<int> submeshesOf(const Prepared& p) const {
    std::vector<int> out;
    int count = int(p.mesh->submeshes.size());
    if (p.item->submesh >= 0) {
      if (p.item->submesh < count) out.push_back(p.item->submesh);
    } else {
      for (int i = 0; i < count; ++i) out.push_back(i);
    }
    return out;
  }

  static const MaterialDesc* materialFor(const DrawItem& item, int submesh) {
    if (item.submesh >= 0 && item.material) return item.material;
    if (item.materials && !item.materials->empty())
      return &(*item.materials)[std::min<size_t>(size_t(submesh), item.materials->size() - 1)];
    return item.material;
  }

  GLuint sceneTexture(const MaterialDesc* m, const char* property,
                      TextureUse use = TextureUse::Scene) {
    if (!m) return 0;
    auto* t = lookup(m->textures, property);
    return t ? textures_->get(*t, use, textureLimit_, frame_) : 0;
  }

  void setGlobals(Program& prog, const PassGlobals& g) {
    if (prog.globalsStamp == g.stamp) return;
    prog.globalsStamp = g.stamp;
    glUniformMatrix4fv(prog[Uniform::ViewProj], 1, GL_FALSE, glm::value_ptr(g.viewProj));
    if (g.shadowPass) return;
    glUniformMatrix4fv(prog[Uniform::ShadowMatrix], 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    glUniform1f(prog[Uniform::ShadowNormalOffset], shadowsOn_ ? shadowNormalOffset_ : 0.f);
    glUniform3fv(prog[Uniform::CameraPos], 1, glm::value_ptr(g.cameraPos));
    glUniform3fv(prog[Uniform::SkyAmbient], 1, glm::value_ptr(skyAmbient_));
    glUniform3fv(prog[Uniform::GroundAmbient], 1, glm::value_ptr(groundAmbient_));
    glm::vec3 rim(0.45f, 0.62f, 1.15f);  // the cool back light
    glUniform3fv(prog[Uniform::RimColor], 1, glm::value_ptr(rim));
    glUniform4fv(prog[Uniform::LightPos], kMaxLights, glm::value_ptr(lightPos_[0]));
    glUniform4fv(prog[Uniform::LightColor], kMaxLights, glm::value_ptr(lightColor_[0]));
    glUniform4fv(prog[Uniform::LightSpot], kMaxLights, glm::value_ptr(lightSpot_[0]));
    glUniform2f(prog[Uniform::ShadowTexel], 1.f / kShadowMapSize, 1.f / kShadowMapSize);
  }

  void drawOne(const Prepared& p, int submesh, const MaterialDesc* mat, const PassGlobals& g) {
    const MaterialKind& kind = kindOf(mat);
    const DrawItem& item = *p.item;
    // Drawn to nothing, only to have the rasteriser build its code (see warmStandby; while
    // warming the scissor is empty already and every draw counts).
    bool clipped = false;
    if (warming_) {
    } else if (item.warmOnly || (p.skinned && outsideSkinBox(p, g))) {
      // A skinned figure out of view is left out too, but readied the first time, so that its
      // programs are built with the scene and not in the frame it first walks into view.
      if (g.shadowPass) return;
      if (readied_.size() > 8192) readied_.clear();
      if (!readied_.insert({item.mesh, mat}).second) {
        keepTextures(mat);
        return;
      }
      clipped = true;
    } else if (!p.skinned && p.instanceCount == 1 &&
               item.mesh->boundsMax.x > item.mesh->boundsMin.x &&
               outsideClip(g.viewProj * item.model, item.mesh->boundsMin, item.mesh->boundsMax)) {
      return;
    }

    // The shadow pass draws a figure's simplified triangles; a part that casts nothing, none.
    const ShadowCopy* shadow =
        g.shadowPass && p.shadow && size_t(submesh) < p.shadow->submeshes.size() ? p.shadow
                                                                                 : nullptr;
    if (shadow && shadow->submeshes[size_t(submesh)].indexCount == 0) return;

    // What the material and the lights use is built into the program (see mesh.frag).
    GLuint normal = 0, overlay = 0, overlay2 = 0;
    std::string defines = g.shadowPass ? "#define SHADOW_PASS\n" : kind.defines;
    if (!g.shadowPass && kind.lit) {
      defines += lightDefines_;
      if (shadowsOn_ && item.receiveShadows && shadowLight_ >= 0)
        defines += "#define SHADOW_LIGHT " + std::to_string(shadowLight_) + "\n";
      normal = sceneTexture(mat, "_NormalMap", TextureUse::Data);
      if (normal) defines += "#define NORMAL_MAP\n";
    }
    if (!g.shadowPass && kind.skin) {
      overlay = sceneTexture(mat, "_Overlay");
      overlay2 = sceneTexture(mat, "_Overlay2");
      if (overlay) defines += "#define OVERLAY\n";
      if (overlay2) defines += "#define OVERLAY2\n";
    }
    if (p.skinned) defines += "#define SKINNED\n";
    const char* fragment = g.shadowPass ? "depth.frag" : "mesh.frag";
    Program* prog = shaders_->get("mesh.vert", fragment, defines);
    if (!prog) return;
    if (!g.shadowPass && kind.lit) warmStandby(p, submesh, mat, g);
    glUseProgram(prog->id);
    setGlobals(*prog, g);

    if (!g.shadowPass) {
      GLuint albedo = kind.skin ? sceneTexture(mat, "_DiffuseBase") : 0;
      if (!albedo) albedo = sceneTexture(mat, "_MainTex");
      bindTexture(kAlbedoUnit, albedo ? albedo : textures_->white());
      bindTexture(kNormalUnit, normal ? normal : textures_->flatNormal());
      bindTexture(kOverlayUnit, overlay ? overlay : textures_->clear());
      bindTexture(kOverlay2Unit, overlay2 ? overlay2 : textures_->clear());
      bindTexture(kShadowUnit, shadowsOn_ && shadowMap_ ? shadowMap_ : dummyShadow_);
      glm::vec4 tint(1);
      if (mat)
        if (auto* c = lookup(mat->colors, "_Color")) tint = *c;
      tint = glm::vec4(toLinear(glm::vec3(tint)), tint.a);
      glUniform4fv((*prog)[Uniform::Tint], 1, glm::value_ptr(tint));
      float gloss = kind.gloss, sweat = 0.18f;  // a dry face unless a material says otherwise
      if (mat) {
        if (auto* f = lookup(mat->floats, "_Glossiness")) gloss = *f;
        if (auto* f = lookup(mat->floats, "_Sweat")) sweat = *f;
      }
      glUniform1f((*prog)[Uniform::Gloss], std::clamp(gloss, 0.f, 1.f));
      glUniform1f((*prog)[Uniform::Sweat], std::max(sweat, 0.f));
    }
    if (p.skinned) glBindBufferBase(GL_UNIFORM_BUFFER, kJointBlock, p.jointBuffer);
    const GpuMesh& m = *p.mesh;
    glBindVertexArray(p.vao);
    if (m.missing & (1u << kNormal)) glVertexAttrib3f(kNormal, 0, 1, 0);
    if (m.missing & (1u << kTangent)) glVertexAttrib4f(kTangent, 0, 0, 0, 1);
    if (m.missing & (1u << kUv)) glVertexAttrib2f(kUv, 0, 0);
    if (m.missing & (1u << kColor)) glVertexAttrib4f(kColor, 1, 1, 1, 1);
    if (m.missing & (1u << kJoints)) glVertexAttribI4ui(kJoints, 0, 0, 0, 0);
    if (m.missing & (1u << kWeights)) glVertexAttrib4f(kWeights, 1, 0, 0, 0);
    if (p.instanceBuffer) {
      glBindBuffer(GL_ARRAY_BUFFER, p.instanceBuffer);
      for (unsigned c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kInstance + c);
        glVertexAttribPointer(kInstance + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * c));
        glVertexAttribDivisor(kInstance + c, 1);
      }
    } else {
      for (unsigned c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(kInstance + c);
        glVertexAttrib4fv(kInstance + c, glm::value_ptr(item.model[int(c)]));
      }
    }
    const Submesh& sm = shadow ? shadow->submeshes[size_t(submesh)] : m.submeshes[size_t(submesh)];
    uint32_t first = sm.firstIndex, count = sm.indexCount;  // the shadow copy's are exact
    if (!shadow) {
      first = std::min(sm.firstIndex, m.indexCount);
      count = std::min(sm.indexCount, m.indexCount - first);
    }
    if (count == 0) return;
    const bool shorts = shadow ? shadow->shortIndices : m.shortIndices;
    GLenum type = shorts ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    auto* offset = reinterpret_cast<void*>(size_t(first) * (shorts ? 2 : 4));
    // The element binding is the vertex array's: swapped for this draw and put back after.
    if (shadow) {
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shadow->indices);
      ++shadowCopyDraws_;
    }
    GLint box[4] = {};
    if (clipped) {
      glGetIntegerv(GL_SCISSOR_BOX, box);
      glScissor(box[0], box[1], 0, 0);
    }
    if (p.instanceBuffer)
      glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), type, offset, p.instanceCount);
    else
      glDrawElements(GL_TRIANGLES, GLsizei(count), type, offset);
    if (clipped) glScissor(box[0], box[1], box[2], box[3]);
    if (shadow) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[kAttributeCount]);
  }

  // Whether a skinned item lies wholly out of this pass's view: the corner coach behind the
  // camera costs as much vertex work as a fighter.
  static bool outsideSkinBox(const Prepared& p, const PassGlobals& g) {
    if (!(p.item->mesh->boundsMax.x > p.item->mesh->boundsMin.x) || !(p.skinHi.x >= p.skinLo.x))
      return false;
    return outsideClip(g.viewProj, p.skinLo, p.skinHi);
  }

  // Draws once more with the program of each set of lights the scene may show next, clipped to
  // nothing. The software rasteriser builds a program's code on its first draw, a quarter of a
  // second of CPU for a lit one: unwarmed, a light coming on mid-scene (the winner's lamp)
  // would stall that frame for every program in view. The first frame of a scene pays instead.
  void warmStandby(const Prepared& p, int submesh, const MaterialDesc* mat, const PassGlobals& g) {
    if (warming_ || standbySets_.empty()) return;
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const std::string lights = lightDefines_;
    const int shadow = shadowLight_;
    warming_ = true;
    glScissor(box[0], box[1], 0, 0);
    for (const LightSet& s : standbySets_) {
      // Once for each mesh, material and set of lights: a program's code is built per set of
      // textures too, so one draw per program would not do.
      if (warmed_.size() > 16384) warmed_.clear();
      if (!warmed_.insert({p.item->mesh, mat, s.serial}).second) continue;
      lightDefines_ = s.defines;
      shadowLight_ = s.shadowLight;
      drawOne(p, submesh, mat, g);
    }
    warming_ = false;
    lightDefines_ = lights;
    shadowLight_ = shadow;
    glScissor(box[0], box[1], box[2], box[3]);
  }

  // Marks a readied item's textures as in use, so that the copies made in its readying are not
  // freed as idle (and their pixels, let go after the upload, read back) before it shows.
  // The same textures as drawOne binds; a lookup of each, no upload.
  void keepTextures(const MaterialDesc* mat) {
    const MaterialKind& kind = kindOf(mat);
    if (kind.lit) sceneTexture(mat, "_NormalMap", TextureUse::Data);
    if (kind.skin) {
      sceneTexture(mat, "_Overlay");
      sceneTexture(mat, "_Overlay2");
    }
    if (!kind.skin || !sceneTexture(mat, "_DiffuseBase")) sceneTexture(mat, "_MainTex");
  }

  static void bindTexture(int unit, GLuint t) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, t);
  }

  std::unique_ptr<Context> ctx_;  // first member: outlives every GL object below
  std::unique_ptr<ShaderLibrary> shaders_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<MorphCache> morphs_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<UiPass> ui_;
  GLuint fbo_ = 0, rbo_[2] = {};
  glm::ivec2 targetSize_{0};
  uint64_t frame_ = 0, passStamp_ = 0;
  int textureLimit_ = 0;

  std::vector<Prepared> prepared_;
  std::unordered_map<const MeshData*, ShadowCopy> shadowCopies_;  // see shadowCopy
  uint64_t shadowCopyDraws_ = 0;
  std::vector<uint8_t> readScratch_;
  std::unique_ptr<CopyBatcher> batcher_;
  std::vector<std::pair<const DrawItem*, const MaterialDesc*>> copies_;
  std::vector<GLuint> jointPool_, instancePool_;
  bool warnedJoints_ = false;
  std::vector<glm::vec4> jointScratch_;

  int lightCount_ = 0, shadowLight_ = -1;
  std::string lightDefines_;
  std::vector<LightSet> standbySets_;                // see warmStandby
  std::map<std::string, uint64_t> lightSetSerials_;  // each set of lights seen, numbered
  std::set<std::tuple<const void*, const void*, uint64_t>> warmed_;  // mesh, material, set
  bool warming_ = false;
  std::set<std::pair<const void*, const void*>> readied_;  // warm-only mesh and material
  glm::vec4 lightPos_[kMaxLights] = {}, lightColor_[kMaxLights] = {}, lightSpot_[kMaxLights] = {};
  glm::vec3 skyAmbient_{0}, groundAmbient_{0}, shadowDir_{0, -1, 0};

  GLuint shadowMap_ = 0, shadowFbo_ = 0, dummyShadow_ = 0;
  glm::mat4 shadowMatrix_{1};
  float shadowNormalOffset_ = 0;
  bool shadowsOn_ = false;
  bool softwareRaster_ = false;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height, std::string* error) {
  auto ctx = createOffscreenContext(error);
  if (!ctx) return nullptr;
  auto r = std::make_unique<GlRenderer>(std::move(ctx));
  if (!r->init(width, height, error)) return nullptr;
  return r;
}

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow, std::string* error) {
  auto ctx = createWindowContext(sdlWindow, error);
  if (!ctx) return nullptr;
  auto r = std::make_unique<GlRenderer>(std::move(ctx));
  if (!r->init(0, 0, error)) return nullptr;
  return r;
}

}  // namespace eng
