// Meshes as the renderer takes them, and a loaded model (glTF): meshes, skeleton, materials.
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

struct MeshData {
  std::string name;
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec4> tangents;  // may be empty
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;    // may be empty (baked occlusion in alpha when present)
  std::vector<glm::u16vec4> joints; // may be empty
  std::vector<glm::vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
  std::vector<BlendShape> blendShapes;  // index = the game's blend-shape index
  glm::vec3 boundsMin{0}, boundsMax{0};
  uint64_t revision = 1;
};

struct Model {
  std::string path;
  std::vector<std::shared_ptr<MeshData>> meshes;
  std::shared_ptr<const Skeleton> skeleton;  // null for static models
  std::vector<MaterialDesc> materials;
  const MeshData* mesh(const std::string& name) const;
};

}  // namespace eng
