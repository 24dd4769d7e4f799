// Meshes as the renderer takes them, and a loaded model (glTF): meshes, skeleton, materials.
//
// Space and winding: our world is left-handed (x right, y up, z forward). A triangle's front
// is the side its plain cross product (b - a) x (c - a) points to, which is the side seen
// turning clockwise on screen; back faces are culled. glTF files are right-handed: the loader
// mirrors z (positions, normals, tangents with their handedness, rotations, matrices, blend-
// shape deltas) and swaps two corners of every triangle. A bake that writes glTF from our
// space does the same in reverse. Normal maps point green towards the image's top; texture
// coordinates start at the image's top left (v = 0 is its first row).
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/render/frame.h"

namespace eng {

struct BlendShape {
  std::string name;
  std::vector<glm::vec3> positionDeltas;  // one per vertex
  std::vector<glm::vec3> normalDeltas;    // one per vertex, may be empty
};

struct Submesh {
  uint32_t firstIndex = 0, indexCount = 0;
  int material = 0;
};

// A number no other mesh made in this run has.
uint64_t newMeshSerial();

struct MeshData;
// A square in the x-z plane facing +y, `half` wide each way, uvs over the whole square: a floor
// for studio pictures and tests.
std::shared_ptr<MeshData> groundSquare(float half);

struct MeshData {
  std::string name;
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec4> tangents;  // may be empty
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;     // may be empty (baked occlusion in alpha when present)
  std::vector<glm::u16vec4> joints;  // may be empty
  std::vector<glm::vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
  std::vector<BlendShape> blendShapes;  // index = the game's blend-shape index
  glm::vec3 boundsMin{0}, boundsMax{0};
  uint64_t revision = 1;  // bump after changing the arrays in place
  // Tells the renderer's copy of a freed mesh from a new mesh made at the same address.
  uint64_t serial = newMeshSerial();
};

struct Model {
  std::string path;
  std::vector<std::shared_ptr<MeshData>> meshes;
  std::shared_ptr<const Skeleton> skeleton;  // null for static models
  std::vector<MaterialDesc> materials;
  // The mesh of that name, the first when `name` is empty, or null.
  const MeshData* mesh(const std::string& name) const;
};

// Registers the glTF loader for Resources::get<Model>("Models/Fighter"), which reads
// Models/Fighter.glb or .gltf under the resource roots, and the model preloader. Safe to call
// more than once; the renderer and MeshRenderer::setModel call it too. A missing file logs and
// gives null; a damaged one logs the file and the reason and gives null.
//  - each glTF mesh is one MeshData, each triangle primitive one submesh (material = the
//    primitive's index into Model::materials; primitives without one share a default, last);
//  - the first skin becomes the skeleton, joints reordered parents first (JOINTS_0 follows);
//    the rest pose comes from the joint nodes, with non-joint ancestors folded into the root;
//  - morph targets become blend shapes in file order, named by the mesh's extras.targetNames;
//  - materials: base colour texture -> "_MainTex" ("_DiffuseBase" for skin), normal texture ->
//    "_NormalMap", base colour factor -> "_Color", 1 - roughness -> "_Glossiness"; the shader
//    is extras.shader when given, else "unlit" (KHR_materials_unlit), "transparent" (alpha
//    mode BLEND) or "lit".
void registerModelLoader();

}  // namespace eng
