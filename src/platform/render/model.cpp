/*
 * Numbers meshes from one counter, builds a flat square, and finds a model's mesh by name.
 */
#include "platform/render/model.h"

#include <atomic>

namespace eng {

uint64_t newMeshSerial() {
  // Starts at 1, so no mesh gets 0 short of wrap-around; atomic, so threads can make meshes
  // concurrently.
  static std::atomic<uint64_t> next{1};
  return next++;
}

std::shared_ptr<MeshData> groundSquare(float half) {
  auto m = std::make_shared<MeshData>();
  m->positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
  m->normals.assign(4, glm::vec3(0, 1, 0));
  m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  m->indices = {0, 1, 2, 0, 2, 3};
  m->submeshes.push_back({0, 6, 0});
  m->boundsMin = {-half, 0, -half};
  m->boundsMax = {half, 0, half};
  return m;
}

const MeshData* Model::mesh(const std::string& name) const {
  if (meshes.empty()) return nullptr;
  // The model keeps ownership of the result.
  if (name.empty()) return meshes.front().get();
  for (auto& m : meshes)
    if (m->name == name) return m.get();
  return nullptr;
}

}  // namespace eng
