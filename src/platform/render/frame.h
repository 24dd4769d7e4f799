// A frame as plain data: what the game hands the renderer. Built each frame from the scene's
// cameras, lights, mesh renderers and interface; the renderer owns no game state.
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/image.h"

namespace eng {

struct MeshData;  // render/mesh_data.h

// Material properties by name, as the game sets them: "_MainTex", "_DiffuseBase", "_NormalMap",
// "_Overlay", "_Overlay2", "_Color", ...; the shader picks what it knows.
//   lit          "_MainTex" x "_Color", "_NormalMap", "_Glossiness" (0..1)
//   skin         "_DiffuseBase" (else "_MainTex"), then "_Overlay2" (tattoo) and "_Overlay"
//                (cuts) blended over it by their alpha; "_NormalMap", "_Glossiness", "_Sweat"
//   unlit        "_MainTex" x "_Color" as it is, texels under half alpha cut out
//   transparent  lit, blended by alpha, drawn after the opaque surfaces, far to near
//   additive     unlit, added by alpha (glows, sparks)
// A missing texture draws neutral: white albedo, flat normal, no overlay. Colours are display
// colours (as picked on screen), not linear.
struct MaterialDesc {
  std::string shader = "lit";  // "lit", "skin", "unlit", "transparent", "additive"
  std::map<std::string, std::shared_ptr<const Image>> textures;
  std::map<std::string, glm::vec4> colors;
  std::map<std::string, float> floats;
};

struct DrawItem {
  const MeshData* mesh = nullptr;
  int submesh = -1;  // -1: all
  glm::mat4 model{1};
  const std::vector<glm::mat4>* skin = nullptr;  // joint matrices (world x inverse bind), or null
  const std::vector<float>* blendWeights = nullptr;  // 0..100 per blend shape, or null
  const MaterialDesc* material = nullptr;            // per submesh: material + submesh index
  const std::vector<MaterialDesc>* materials = nullptr;
  bool castShadows = true;
  bool receiveShadows = true;
  int layer = 0;
  // World matrices of copies (the crowd), drawn instead of the one at `model`; empty: one at
  // `model`. Ignored when skinned.
  std::vector<glm::mat4> instances;
  // Not drawn: only shown to the renderer, which readies its code for the materials the first
  // time (an effect before its first particle), so their first real frame does not stall.
  bool warmOnly = false;
};

struct LightDesc {
  enum class Kind { Directional, Point, Spot } kind = Kind::Directional;
  glm::vec3 color{1};
  float intensity = 1;
  glm::vec3 position{0};
  glm::vec3 direction{0, -1, 0};  // where the light shines
  float range = 10;
  float spotAngle = 45;  // degrees
  bool shadows = false;
};

// A light of the scene that is off now (hidden or switched off) and may come on. A new set of
// lights costs the software rasteriser a build of each program on the frame it first shows, so
// the renderer builds them ahead. `at`: the index in FrameDesc::lights it would take.
struct StandbyLight {
  LightDesc light;
  int at = 0;
};

struct CameraDesc {
  glm::vec3 position{0};
  glm::mat4 view{1};       // world to camera, camera looking along +z of its object
  float fieldOfView = 60;  // vertical degrees
  float nearPlane = 0.05f, farPlane = 200;
  bool orthographic = false;
  float orthoSize = 5;             // half height
  glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions from the bottom left
  bool clearColor = true;
  glm::vec4 background{0.05f, 0.05f, 0.06f, 1};
  uint32_t cullingMask = 0xffffffffu;  // layers drawn
};

// The interface, drawn after all cameras, in order, in screen pixels from the bottom left.
struct UiQuad {
  std::shared_ptr<const Image> texture;  // null: plain colour
  glm::vec2 corners[4];                  // bottom left, bottom right, top right, top left
  glm::vec4 uv{0, 0, 1, 1};              // u0, v0, u1, v1 with v0 at the top of the image
  glm::vec4 color{1};
  glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // x0, y0, x1, y1 in pixels
  bool alphaOnly = false;  // texture is a glyph atlas: alpha from red, colour from `color`
};

struct FrameDesc {
  glm::ivec2 size{1280, 720};
  std::vector<CameraDesc> cameras;  // in draw order; the last shown draws over the rest
  std::vector<DrawItem> items;
  std::vector<LightDesc> lights;
  std::vector<StandbyLight> standbyLights;
  glm::vec3 ambient{0.25f, 0.25f, 0.3f};
  float shadowDistance = 15;  // 0: no shadows
  int textureLimit = 0;       // mip levels dropped from every texture (0 full, 1 half, 2 quarter)
  std::vector<UiQuad> ui;
};

}  // namespace eng
