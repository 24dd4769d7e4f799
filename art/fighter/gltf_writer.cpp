// Writes the model as glTF 2.0 (.gltf + .bin). glTF is right-handed and the game is
// left-handed, so z is mirrored on the way out (and by the loader on the way in): in the file
// the fighter faces -z. Triangles are re-wound so they stay counter-clockwise outside.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "model.h"
#include "skeleton.h"

namespace fighterart {

namespace {

using nlohmann::json;

// Collects the binary data and the JSON that describes it. The returned ids are positions in views
// and accessors, so entries may only be appended; removing or reordering one would break the ids
// already stored in the document.
struct Writer {
  std::vector<uint8_t> bin;
  json accessors = json::array(), views = json::array();

  // Padding comes before the offset is taken: with 10 bytes in the buffer, the next view starts at
  // 12. glTF wants offsets aligned to the component size. A target of 0 is left out of the JSON,
  // as for the inverse bind matrices, which are neither vertices nor indices.
  int view(const void* data, size_t bytes, int target) {
    while (bin.size() % 4) bin.push_back(0);
    size_t off = bin.size();
    bin.resize(off + bytes);
    std::memcpy(bin.data() + off, data, bytes);
    json v = {{"buffer", 0}, {"byteOffset", off}, {"byteLength", bytes}};
    if (target) v["target"] = target;
    views.push_back(v);
    return int(views.size()) - 1;
  }
  // The data must be tightly packed, as no stride is written: 3 vertices of 3 floats take 3 * 3 *
  // 4 = 36 bytes. The compBytes argument has to agree with componentType, since nothing derives
  // one from the other.
  int accessor(const void* data, size_t count, int comps, int componentType, size_t compBytes,
               const char* type, int target, bool minmax = false, bool normalized = false) {
    int v = view(data, count * comps * compBytes, target);
    json a = {
        {"bufferView", v}, {"componentType", componentType}, {"count", count}, {"type", type}};
    if (normalized) a["normalized"] = true;
    // The type test guards the cast to float below. glTF requires these bounds for POSITION, so
    // the base positions and the position deltas ask for them.
    if (minmax && componentType == 5126) {
      const float* f = static_cast<const float*>(data);
      std::vector<float> lo(comps, 1e30f), hi(comps, -1e30f);
      for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < comps; ++c) {
          lo[c] = std::min(lo[c], f[i * comps + c]);
          hi[c] = std::max(hi[c], f[i * comps + c]);
        }
      // With no elements the loop leaves the huge starting values, so the bounds become zero.
      if (count == 0) lo.assign(comps, 0), hi.assign(comps, 0);
      a["min"] = lo;
      a["max"] = hi;
    }
    accessors.push_back(a);
    return int(accessors.size()) - 1;
  }
};

// Serves positions, normals and deltas alike. It is linear, so mirroring a base and its delta
// separately gives the same point as mirroring their sum.
glm::vec3 mirror(glm::vec3 v) { return {v.x, v.y, -v.z}; }

}  // namespace

// Returns false only when a stream has failed, and error may be null. Material ids, index ranges
// and array lengths in the model are used unchecked, so they must already agree.
bool writeGltf(const OutModel& m, const std::string& folder, const std::string& name,
               std::string* error) {
  Writer w;
  json doc;
  doc["asset"] = {{"version", "2.0"}, {"generator", "fighter art bake"}};

  // Joints: one node each, parents first; rest rotations are the identity.
  json nodes = json::array();
  // Joint nodes are pushed first and in table order, so a joint's index is also its node index.
  // The child lists, the skin and the scene roots all rely on this.
  std::vector<std::vector<int>> children(kJoints.size());
  for (size_t j = 0; j < kJoints.size(); ++j)
    if (kJoints[j].parent >= 0) children[kJoints[j].parent].push_back(int(j));
  std::vector<float> ibm;
  for (size_t j = 0; j < kJoints.size(); ++j) {
    const JointDef& d = kJoints[j];
    glm::vec3 p = mirror({d.x, d.y, d.z});
    glm::vec3 parent = d.parent >= 0
                           ? mirror({kJoints[d.parent].x, kJoints[d.parent].y, kJoints[d.parent].z})
                           : glm::vec3(0);
    // With no rest rotations, the local translation is a plain difference. A joint at z 0.10 under
    // a parent at z 0.04 gives -0.10 + 0.04 = -0.06 after the mirror.
    glm::vec3 t = p - parent;
    json n = {{"name", std::string(d.name)}, {"translation", {t.x, t.y, t.z}}};
    if (!children[j].empty()) n["children"] = children[j];
    nodes.push_back(n);
    // Column-major inverse of the joint's model-space transform (a pure translation).
    float mtx[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p.x, -p.y, -p.z, 1};
    ibm.insert(ibm.end(), mtx, mtx + 16);
  }
  int ibmAcc = w.accessor(ibm.data(), kJoints.size(), 16, 5126, 4, "MAT4", 0);
  // The identity list lets the joint ids stored in the vertices go out unchanged, since JOINTS_0
  // indexes this list and not the nodes.
  std::vector<int> jointIds(kJoints.size());
  for (size_t j = 0; j < kJoints.size(); ++j) jointIds[j] = int(j);
  doc["skins"] = json::array({{{"name", "Fighter"},
                               {"inverseBindMatrices", ibmAcc},
                               {"joints", jointIds},
                               {"skeleton", 0}}});

  // Materials and their textures.
  json images = json::array(), textures = json::array(), materials = json::array();
  // Returns the texture for a uri, adding it on first use. Images and textures grow together, so
  // the image index found by the search is also the texture index.
  auto texture = [&](const std::string& uri) {
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]["uri"] == uri) return int(i);
    images.push_back({{"uri", uri}});
    textures.push_back({{"source", int(images.size()) - 1}, {"sampler", 0}});
    return int(textures.size()) - 1;
  };
  // Materials keep the model's order, because each submesh's material number is written as is.
  for (const OutMaterial& mat : m.materials) {
    json pbr = {{"baseColorFactor", {mat.color.r, mat.color.g, mat.color.b, mat.color.a}},
                {"metallicFactor", 0.0},
                {"roughnessFactor", mat.roughness}};
    if (!mat.texture.empty()) pbr["baseColorTexture"] = {{"index", texture(mat.texture)}};
    json jm = {
        {"name", mat.name}, {"pbrMetallicRoughness", pbr}, {"extras", {{"shader", mat.shader}}}};
    if (!mat.normalTexture.empty()) jm["normalTexture"] = {{"index", texture(mat.normalTexture)}};
    materials.push_back(jm);
  }

  json meshes = json::array();
  std::vector<int> meshNodes;
  for (const OutMesh& mesh : m.meshes) {
    // One primitive per submesh, each with its own vertices (a loader may copy a primitive's
    // attributes whole, so shared arrays would be copied once per primitive).
    json prims = json::array();
    json names = json::array();
    for (const OutShape& s : mesh.shapes) names.push_back(s.name);
    for (const OutSubmesh& sub : mesh.submeshes) {
      // Finds the vertex range the submesh uses. Indices from 40 to 99 give n = 60, and index 40
      // becomes 0 when rebased. Unused vertices inside the range are copied too.
      uint32_t lo = UINT32_MAX, hi = 0;
      for (uint32_t i = sub.first; i < sub.first + sub.count; ++i)
        lo = std::min(lo, mesh.indices[i]), hi = std::max(hi, mesh.indices[i]);
      // This must come before n is computed: with no indices, lo is still UINT32_MAX and hi is 0.
      if (sub.count == 0) continue;
      size_t n = hi - lo + 1;
      std::vector<glm::vec3> pos(n), nrm(n);
      // An empty tan also marks a mesh without tangents in the steps below.
      std::vector<glm::vec4> tan(mesh.tangents.empty() ? 0 : n);
      for (size_t i = 0; i < n; ++i) {
        pos[i] = mirror(mesh.positions[lo + i]), nrm[i] = mirror(mesh.normals[lo + i]);
        if (!tan.empty()) {
          glm::vec4 t = mesh.tangents[lo + i];
          tan[i] = {t.x, t.y, -t.z, -t.w};  // the mirror flips the frame's handedness
        }
      }
      json attrs;
      attrs["POSITION"] = w.accessor(pos.data(), n, 3, 5126, 4, "VEC3", 34962, true);
      attrs["NORMAL"] = w.accessor(nrm.data(), n, 3, 5126, 4, "VEC3", 34962);
      if (!tan.empty()) attrs["TANGENT"] = w.accessor(tan.data(), n, 4, 5126, 4, "VEC4", 34962);
      // The mirror doesn't touch these four attributes, so they are read straight from the mesh
      // arrays, starting at lo.
      attrs["TEXCOORD_0"] = w.accessor(&mesh.uvs[lo], n, 2, 5126, 4, "VEC2", 34962);
      attrs["COLOR_0"] = w.accessor(&mesh.colors[lo], n, 4, 5126, 4, "VEC4", 34962);
      attrs["JOINTS_0"] = w.accessor(&mesh.joints[lo], n, 4, 5123, 2, "VEC4", 34962);
      attrs["WEIGHTS_0"] = w.accessor(&mesh.weights[lo], n, 4, 5126, 4, "VEC4", 34962);
      json targets = json::array();
      // Every primitive gets one target per shape, in the same order, so the mesh's weights and
      // targetNames fit all of them.
      for (const OutShape& s : mesh.shapes) {
        std::vector<glm::vec3> dp(n), dn(n);
        for (size_t i = 0; i < n; ++i)
          dp[i] = mirror(s.dpos[lo + i]), dn[i] = mirror(s.dnormal[lo + i]);
        targets.push_back({{"POSITION", w.accessor(dp.data(), n, 3, 5126, 4, "VEC3", 34962, true)},
                           {"NORMAL", w.accessor(dn.data(), n, 3, 5126, 4, "VEC3", 34962)}});
      }
      std::vector<uint32_t> idx(mesh.indices.begin() + sub.first,
                                mesh.indices.begin() + sub.first + sub.count);
      for (uint32_t& v : idx) v -= lo;
      // Mirroring one axis reverses the winding; swapping two corners, (0, 1, 2) to (0, 2, 1),
      // restores it.
      for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
      json p = {{"attributes", attrs},
                {"indices", w.accessor(idx.data(), idx.size(), 1, 5125, 4, "SCALAR", 34963)},
                {"material", sub.material},
                {"mode", 4}};
      if (!targets.empty()) p["targets"] = targets;
      prims.push_back(p);
    }
    json jm = {{"name", mesh.name}, {"primitives", prims}};
    if (!mesh.shapes.empty()) {
      // Zero weights make the mesh start in its base shape.
      jm["weights"] = std::vector<float>(mesh.shapes.size(), 0.0f);
      jm["extras"] = {{"targetNames", names}};
    }
    meshes.push_back(jm);
    nodes.push_back({{"name", mesh.name}, {"mesh", int(meshes.size()) - 1}, {"skin", 0}});
    meshNodes.push_back(int(nodes.size()) - 1);
  }

  // Node 0 brings in the joints below it through the child lists, so the joint table needs its
  // single root first.
  std::vector<int> roots = {0};
  roots.insert(roots.end(), meshNodes.begin(), meshNodes.end());
  doc["scene"] = 0;
  doc["scenes"] = json::array({{{"name", "Fighter"}, {"nodes", roots}}});
  doc["nodes"] = nodes;
  doc["meshes"] = meshes;
  doc["materials"] = materials;
  doc["images"] = images;
  doc["textures"] = textures;
  doc["samplers"] =
      json::array({{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 10497}, {"wrapT", 10497}}});
  doc["accessors"] = w.accessors;
  doc["bufferViews"] = w.views;
  // The length is read here because the buffer is complete only after the last accessor call.
  doc["buffers"] = json::array({{{"uri", name + ".bin"}, {"byteLength", w.bin.size()}}});

  std::ofstream b(folder + "/" + name + ".bin", std::ios::binary);
  b.write(reinterpret_cast<const char*>(w.bin.data()), std::streamsize(w.bin.size()));
  std::ofstream j(folder + "/" + name + ".gltf");
  j << doc.dump(1);
  // A stream that failed to open also fails this test, so one check covers opening and writing.
  if (!b || !j) {
    if (error) *error = "cannot write " + folder + "/" + name + ".gltf";
    return false;
  }
  return true;
}

}  // namespace fighterart
