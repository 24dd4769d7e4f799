// Components that put things on screen: mesh renderers (skinned or not), cameras and lights.
// Each frame the render system turns the shown ones into a FrameDesc.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/frame.h"
#include "platform/render/render_system.h"
#include "platform/scene/object.h"

namespace eng {

struct MeshData;
struct Model;  // a loaded glTF: meshes, skeleton, default materials (render/model.h)
class Animator;

class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Model> model;  // keeps the mesh alive
  const MeshData* mesh = nullptr;
  std::vector<MaterialDesc> materials;  // one per submesh
  std::vector<float> blendWeights;      // 0..100 by blend-shape index
  Ref<Animator> animator;               // skinned when set
  bool enabled = true;
  bool castShadows = true;
  bool receiveShadows = true;
  // While hidden, handed to the renderer to ready and not to draw (DrawItem::warmOnly): its
  // mesh, textures and the rasteriser's code for them are made with the scene, not in the frame
  // it first shows in (a figure that comes out mid-scene).
  bool readyUnseen = false;
  // Local matrices (relative to the object) of copies drawn in one go, the crowd; when any
  // are given they are drawn instead of the single copy at the object. Not for skinned meshes.
  std::vector<glm::mat4> instances;

  // Loads "Models/Fighter" (glTF) and takes mesh `meshName` (or the first) and its materials.
  void setModel(const std::string& path, const std::string& meshName = "");
  MaterialDesc& material(int i = 0);
  // Sets a texture or colour on every material, by property name.
  void setTexture(const std::string& property, std::shared_ptr<const Image> tex, int material = -1);
  void setColor(const std::string& property, glm::vec4 c, int material = -1);
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  int blendShapeCount() const;
  std::vector<glm::mat4> skinMatrices;  // filled by the render system each frame
};

class Camera : public Component {
 public:
  float fieldOfView = 60;
  float nearPlane = 0.05f, farPlane = 200;
  bool orthographic = false;
  float orthographicSize = 5;
  glm::vec4 viewport{0, 0, 1, 1};
  glm::vec4 background{0.05f, 0.05f, 0.06f, 1};
  bool clearColor = true;
  uint32_t cullingMask = 0xffffffffu;
  bool enabled = true;
  // Pixel size of the viewport on the current screen.
  glm::ivec2 pixelSize() const;
  // The camera shown last that is enabled; null when none.
  static Camera* main(World& world);
  void onShownChanged(bool shown) override;
  uint64_t shownOrder = 0;  // the last shown draws on top
  // Notes cameras shown since the last look (main() and gatherFrame call it), so the order
  // holds even where no shown-changed call reached the camera.
  static void updateShownOrder(World& world);
  // The world's cameras, from a registry kept on attach and detach (no scan of the scene).
  static std::vector<Camera*> all(World& world);
  void onAttach() override;
  void onDetach() override;

 private:
  bool seenShown_ = false;
};

class Light : public Component {
 public:
  LightDesc::Kind kind = LightDesc::Kind::Directional;
  glm::vec3 color{1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 45;
  bool shadows = false;
  bool enabled = true;
};

// Quality settings that the options write and every frame reads.
struct RenderSettings {
  int textureLimit = 0;       // 0 full, 1 half, 2 quarter
  float shadowDistance = 15;  // 0 off
  glm::vec3 ambient{0.25f, 0.25f, 0.3f};
};
RenderSettings& renderSettings(World& world);

// Builds the frame of the current scene (3D part; the interface adds its quads).
void gatherFrame(World& world, FrameDesc& out);

}  // namespace eng
