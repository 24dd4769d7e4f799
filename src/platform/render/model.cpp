#include "platform/render/model.h"

#include <atomic>

namespace eng {

uint64_t newMeshSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

const MeshData* Model::mesh(const std::string& name) const {
  if (meshes.empty()) return nullptr;
  if (name.empty()) return meshes.front().get();
  for (auto& m : meshes)
    if (m->name == name) return m.get();
  return nullptr;
}

}  // namespace eng
