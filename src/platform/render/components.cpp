/*
 * Turns the scene's mesh renderers, cameras and lights into the plain FrameDesc that the renderer
 * draws. Mesh renderers are filled by setModel and the material setters, and cameras sign into one
 * list shared by all worlds as they attach. Each camera takes a number from a shared counter when
 * it comes into view, and that number decides both the main camera and the drawing order.
 * gatherFrame brings the numbers up to date before it sorts by them, then collects lights and
 * meshes and works out the skin matrices.
 */
#include "platform/render/components.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace eng {

namespace {

// Scenes load models through Resources as soon as they are built; register with this file.
const bool kLoaderRegistered = (registerModelLoader(), true);

// Raised before it is read, so the first camera shown gets 1, and 0 is left for one never seen
// shown.
std::atomic<uint64_t> gShownCounter{0};

struct RenderSettingsSystem : System {
  RenderSettings settings;
};

bool shown(const Component& c) { return c.object().activeInHierarchy(); }

// World to camera: the object's pose without its scale, looking along its +z.
glm::mat4 viewOf(const Object& o) {
  glm::mat4 camToWorld = glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(camToWorld);
}

// True when nothing drawn earlier can show through. A viewport of {0, 0, 1, 1} passes if it
// clears; {0.5, 0, 0.5, 1} fails because x is above 0.
bool coversScreen(const Camera& c) {
  return c.clearColor && c.viewport.x <= 0 && c.viewport.y <= 0 &&
         c.viewport.x + c.viewport.z >= 1 && c.viewport.y + c.viewport.w >= 1;
}

// A negative `which` visits the entries already there, so on an empty list it does nothing.
// Otherwise the list grows to reach the index: 2 on a list of one adds two default entries and
// edits the last.
template <class F>
void forMaterials(std::vector<MaterialDesc>& list, int which, F&& f) {
  if (which >= 0) {
    if (size_t(which) >= list.size()) list.resize(size_t(which) + 1);
    f(list[size_t(which)]);
    return;
  }
  for (auto& m : list) f(m);
}

}  // namespace

// ---- MeshRenderer

void MeshRenderer::setModel(const std::string& path, const std::string& meshName) {
  registerModelLoader();
  model = world().resources().get<Model>(path);
  // The old pointer may lead into the model just let go, so it is cleared before any return. After
  // a failed load it stays null, and gatherFrame skips the renderer.
  mesh = nullptr;
  materials.clear();
  if (!model) return;  // the loader has said why
  mesh = model->mesh(meshName);
  if (!mesh) {
    log::warn("model \"{}\" has no mesh \"{}\"", path, meshName);
    return;
  }
  // Materials are copied, so the setters change this renderer and not the shared model. A submesh
  // whose material index is out of range gets the defaults.
  for (const Submesh& s : mesh->submeshes)
    materials.push_back(s.material >= 0 && size_t(s.material) < model->materials.size()
                            ? model->materials[size_t(s.material)]
                            : MaterialDesc{});
  if (materials.empty()) materials.emplace_back();
  // Grows but never shrinks, keeping weights set earlier: three weights and a mesh of five shapes
  // give five, the last two 0.
  blendWeights.resize(std::max(blendWeights.size(), mesh->blendShapes.size()), 0.0f);
}

// Negative indices mean the first material. The reference holds only until the list next grows or
// is refilled.
MaterialDesc& MeshRenderer::material(int i) {
  size_t at = size_t(std::max(i, 0));
  if (at >= materials.size()) materials.resize(at + 1);
  return materials[at];
}

void MeshRenderer::setTexture(const std::string& property, std::shared_ptr<const Image> tex,
                              int which) {
  // No texture leaves the slot empty, which draws neutral.
  forMaterials(materials, which, [&](MaterialDesc& m) {
    if (tex)
      m.textures[property] = tex;
    else
      m.textures.erase(property);
  });
}

void MeshRenderer::setColor(const std::string& property, glm::vec4 c, int which) {
  forMaterials(materials, which, [&](MaterialDesc& m) { m.colors[property] = c; });
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  if (size_t(index) >= blendWeights.size()) blendWeights.resize(size_t(index) + 1, 0.0f);
  blendWeights[size_t(index)] = weight;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && size_t(index) < blendWeights.size() ? blendWeights[size_t(index)] : 0.0f;
}

int MeshRenderer::blendShapeCount() const { return mesh ? int(mesh->blendShapes.size()) : 0; }

// ---- Camera

glm::ivec2 Camera::pixelSize() const {
  glm::vec2 s = glm::vec2(world().screenSize()) * glm::vec2(viewport.z, viewport.w);
  return {int(std::lround(s.x)), int(std::lround(s.y))};
}

namespace {
// Every attached camera of every world; several systems ask for the main camera each frame.
std::vector<Camera*>& liveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::onAttach() { liveCameras().push_back(this); }
void Camera::onDetach() { std::erase(liveCameras(), this); }

// Returns a fresh list, so a loop over it is not upset when cameras attach or detach meanwhile.
std::vector<Camera*> Camera::all(World& world) {
  std::vector<Camera*> out;
  for (Camera* c : liveCameras())
    if (&c->world() == &world && !c->object().destroyed()) out.push_back(c);
  return out;
}

// Only the change from hidden to shown earns a new number. Camera A gets 1 and B gets 2; once A is
// seen hidden and then shown again it gets 3 and lies on top. seenShown_ is shared with
// onShownChanged, so one showing is not counted twice.
void Camera::updateShownOrder(World& world) {
  for (Camera* c : all(world)) {
    bool now = shown(*c);
    if (now && !c->seenShown_) c->shownOrder = ++gShownCounter;
    c->seenShown_ = now;
  }
}

Camera* Camera::main(World& world) {
  updateShownOrder(world);
  Camera* best = nullptr;
  for (Camera* c : all(world))
    if (c->enabled && shown(*c) && (!best || c->shownOrder > best->shownOrder)) best = c;
  return best;
}

void Camera::onShownChanged(bool isShown) {
  if (isShown && !seenShown_) shownOrder = ++gShownCounter;
  seenShown_ = isShown;
}

// ---- settings and the frame

RenderSettings& renderSettings(World& world) {
  return world.system<RenderSettingsSystem>().settings;
}

void gatherFrame(World& world, FrameDesc& out) {
  out = FrameDesc{};
  out.size = world.screenSize();
  const RenderSettings& rs = renderSettings(world);
  out.ambient = rs.ambient;
  out.shadowDistance = rs.shadowDistance;
  out.textureLimit = rs.textureLimit;

  Camera::updateShownOrder(world);
  std::vector<Camera*> cams;
  for (Camera* c : Camera::all(world))
    if (c->enabled && shown(*c)) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->shownOrder < b->shownOrder; });
  // Cameras under a later one that clears the whole screen would only be painted over.
  size_t first = 0;
  // The last covering camera wins. If the first and third of four cover the screen, `first` ends
  // at 2 and the last two are drawn; if none does, all are.
  for (size_t i = 0; i < cams.size(); ++i)
    if (coversScreen(*cams[i])) first = i;
  for (size_t i = first; i < cams.size(); ++i) {
    const Camera& c = *cams[i];
    CameraDesc d;
    d.position = c.object().position();
    d.view = viewOf(c.object());
    d.fieldOfView = c.fieldOfView;
    d.nearPlane = c.nearPlane;
    d.farPlane = c.farPlane;
    d.orthographic = c.orthographic;
    d.orthoSize = c.orthographicSize;
    d.viewport = c.viewport;
    d.clearColor = c.clearColor;
    d.background = c.background;
    d.cullingMask = c.cullingMask;
    out.cameras.push_back(d);
  }

  for (Light* l : world.findAll<Light>()) {
    LightDesc d;
    d.kind = l->kind;
    d.color = l->color;
    d.intensity = l->intensity;
    d.position = l->object().position();
    d.direction = l->object().forward();
    d.range = l->range;
    d.spotAngle = l->spotAngle;
    d.shadows = l->shadows;
    // The index is the number of lit lights gathered so far: with lights on, off, on, the middle
    // one gets 1.
    if (!l->enabled || !shown(*l))
      out.standbyLights.push_back({d, int(out.lights.size())});
    else
      out.lights.push_back(d);
  }

  std::vector<glm::mat4> rest;
  for (MeshRenderer* r : world.findAll<MeshRenderer>()) {
    if (!r->enabled || !r->mesh) continue;
    const bool unseen = !shown(*r);
    if (unseen && !r->readyUnseen) continue;
    DrawItem item;
    item.warmOnly = unseen;
    item.mesh = r->mesh;
    item.model = r->object().worldMatrix();
    // The item points into the renderer instead of copying, so the frame must be used while the
    // renderer lives.
    item.materials = &r->materials;
    item.blendWeights = r->blendWeights.empty() ? nullptr : &r->blendWeights;
    item.castShadows = r->castShadows;
    item.receiveShadows = r->receiveShadows;
    item.layer = r->object().layer();
    for (const glm::mat4& local : r->instances) item.instances.push_back(item.model * local);
    const Skeleton* sk = r->model ? r->model->skeleton.get() : nullptr;
    if (Animator* a = r->animator.get(); a && sk && sk->size() > 0) {
      const auto& joints = a->jointWorld();
      size_t n = sk->size();
      r->skinMatrices.resize(n);
      auto inverseBind = [&](size_t i) {
        return i < sk->inverseBind.size() ? sk->inverseBind[i] : glm::mat4(1);
      };
      // Animator joints are already in world space. The fallback's rest pose is in model space, so
      // it needs the matrix of the animator's object, not the renderer's.
      if (joints.size() == n) {
        for (size_t i = 0; i < n; ++i) r->skinMatrices[i] = joints[i] * inverseBind(i);
      } else {  // no pose yet: the rest pose, where the animator's object stands
        modelSpace(*sk, sk->bindPose, rest);
        glm::mat4 w = a->object().worldMatrix();
        for (size_t i = 0; i < n; ++i) r->skinMatrices[i] = w * rest[i] * inverseBind(i);
      }
      item.skin = &r->skinMatrices;
    }
    out.items.push_back(std::move(item));
  }
}

}  // namespace eng
