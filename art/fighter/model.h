// The fighter model as baked: skinned meshes with submeshes and blend shapes, in game space
// (y up, facing +z). The writer mirrors it into the glTF file's right-handed space.
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fighterart {

struct OutShape {
  std::string name;
  std::vector<glm::vec3> dpos, dnormal;
};

struct OutSubmesh {
  uint32_t first = 0, count = 0;
  int material = 0;
};

struct OutMesh {
  std::string name;
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec4> tangents, colors;  // colour alpha: baked occlusion
  std::vector<glm::vec2> uvs;
  std::vector<std::array<uint16_t, 4>> joints;
  std::vector<glm::vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<OutSubmesh> submeshes;
  std::vector<OutShape> shapes;
  size_t triangles() const { return indices.size() / 3; }
};

struct OutMaterial {
  std::string name;
  glm::vec4 color{1};
  std::string texture, normalTexture;  // uris relative to the model file, may be empty
  std::string shader = "lit";          // the game's shader family
  float roughness = 0.7f;
};

struct OutModel {
  std::vector<OutMesh> meshes;
  std::vector<OutMaterial> materials;
};

// Materials, by index: the body's first material is the skin, its second the shorts.
enum Material { MatBody, MatShorts, MatGloves, MatWraps, MatEyes, MatHair, MatBeard };

// Blend shapes of the body meshes, by the game's index.
inline constexpr std::array<const char*, 9> kShapeNames{
    "Pain", "Anger", "Joy", "KnockOut", "Swollen", "Fat", "Muscle", "Slim", "LongShorts"};

struct BakeStats {
  std::vector<std::pair<std::string, size_t>> triangles;  // per mesh
};

// Builds the whole model with `threads` workers.
OutModel buildFighter(int threads, BakeStats* stats);

// Writes name.gltf and name.bin.
bool writeGltf(const OutModel& m, const std::string& folder, const std::string& name,
               std::string* error);

}  // namespace fighterart
