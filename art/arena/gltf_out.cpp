// glTF 2.0 output of the arena models: one node per mesh, one primitive per material, the
// textures as image files beside the other baked pictures (referenced, not embedded).
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "mesh.h"

namespace arenaart {

namespace {

using nlohmann::json;

constexpr int kFloat = 5126, kUint = 5125;
constexpr int kArrayBuffer = 34962, kIndexBuffer = 34963;

// One growing binary blob with the JSON that describes it. The add, floats and indices methods
// hand back positions in `views` or `accessors`, and the document refers to data by those numbers,
// so entries may only be appended, never removed or reordered.
struct Buffers {
  std::vector<uint8_t> bin;
  json views = json::array(), accessors = json::array();

  // The padding keeps each view's offset a multiple of 4, as glTF asks for 4-byte components: a
  // blob of 6 bytes grows to 8 before the new data starts.
  int add(const void* data, size_t bytes, int target) {
    while (bin.size() % 4) bin.push_back(0);
    size_t at = bin.size();
    bin.resize(at + bytes);
    std::memcpy(bin.data() + at, data, bytes);
    views.push_back({{"buffer", 0}, {"byteOffset", at}, {"byteLength", bytes}, {"target", target}});
    return int(views.size()) - 1;
  }
  // `v` is a flat list, so its length has to be a multiple of `comps`: 12 floats at 3 comps make a
  // count of 4. glTF demands min and max for positions, so the caller asks for bounds only there.
  int floats(const std::vector<float>& v, int comps, const char* type, bool bounds) {
    json a = {{"bufferView", add(v.data(), v.size() * 4, kArrayBuffer)},
              {"componentType", kFloat},
              {"count", v.size() / size_t(comps)},
              {"type", type}};
    if (bounds) {
      std::vector<float> lo(size_t(comps), 1e30f), hi(size_t(comps), -1e30f);
      // The remainder picks the component: with 3 comps, entry 4 is the y of the second vertex and
      // updates slot 1.
      for (size_t i = 0; i < v.size(); ++i) {
        lo[i % size_t(comps)] = std::min(lo[i % size_t(comps)], v[i]);
        hi[i % size_t(comps)] = std::max(hi[i % size_t(comps)], v[i]);
      }
      a["min"] = lo;
      a["max"] = hi;
    }
    accessors.push_back(a);
    return int(accessors.size()) - 1;
  }
  int indices(const std::vector<uint32_t>& v) {
    accessors.push_back({{"bufferView", add(v.data(), v.size() * 4, kIndexBuffer)},
                         {"componentType", kUint},
                         {"count", v.size()},
                         {"type", "SCALAR"}});
    return int(accessors.size()) - 1;
  }
};

// Display colour to the linear factor glTF holds (the loader turns it back).
double linear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }

}  // namespace

// Materials go first and keep their order, so a part's material number is also its index in the
// file. The meshes then fill `buf`, and the document comes last because it records the final blob
// size.
bool writeGltf(const Model& m, const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  Buffers buf;
  json images = json::array(), textures = json::array(), materials = json::array();
  std::vector<std::string> imageUris;
  for (const Material& mat : m.materials) {
    // Only r, g and b are decoded, 0.5 becoming about 0.22; alpha is coverage and stays as it is.
    json pbr = {{"baseColorFactor",
                 {linear(mat.color.r), linear(mat.color.g), linear(mat.color.b), mat.color.a}},
                {"metallicFactor", 0.0},
                {"roughnessFactor", 1.0 - mat.gloss}};
    if (!mat.texture.empty()) {
      // `imageUris`, `images` and `textures` grow together, so `img` indexes all three. Materials
      // using pictures A, B, A get 0, 1, 0, and A is listed once.
      size_t img = 0;
      while (img < imageUris.size() && imageUris[img] != mat.texture) ++img;
      if (img == imageUris.size()) {
        imageUris.push_back(mat.texture);
        images.push_back({{"uri", mat.texture}});
        textures.push_back({{"source", img}});
      }
      pbr["baseColorTexture"] = {{"index", img}};
    }
    // Core glTF has no additive blending, so the exact shader name travels in extras and alphaMode
    // is only the nearest standard match.
    json j = {
        {"name", mat.name}, {"pbrMetallicRoughness", pbr}, {"extras", {{"shader", mat.shader}}}};
    if (mat.shader == "transparent" || mat.shader == "additive") j["alphaMode"] = "BLEND";
    // No alphaCutoff is written, so glTF's default of 0.5 applies. Lit materials get no alphaMode,
    // which means opaque.
    if (mat.shader == "unlit") j["alphaMode"] = "MASK";
    materials.push_back(j);
  }

  json meshes = json::array(), nodes = json::array(), sceneNodes = json::array();
  for (const Mesh& mesh : m.meshes) {
    json prims = json::array();
    for (const Mesh::Part& p : mesh.parts) {
      // glTF doesn't allow an accessor with a count of zero, so a part without triangles is left
      // out.
      if (p.idx.empty()) continue;
      std::vector<float> pos, nrm, uv;
      for (const Vertex& v : p.verts) {
        pos.insert(pos.end(), {v.pos.x, v.pos.y, -v.pos.z});
        nrm.insert(nrm.end(), {v.nrm.x, v.nrm.y, -v.nrm.z});
        uv.insert(uv.end(), {v.uv.x, v.uv.y});
      }
      // The mirror turns triangles inside out; swapping two corners turns them back.
      std::vector<uint32_t> idx = p.idx;
      for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
      // Each part has its own vertex list, so its indices start from 0 and need no offset here.
      // Mode 4 is a plain triangle list.
      prims.push_back({{"attributes",
                        {{"POSITION", buf.floats(pos, 3, "VEC3", true)},
                         {"NORMAL", buf.floats(nrm, 3, "VEC3", false)},
                         {"TEXCOORD_0", buf.floats(uv, 2, "VEC2", false)}}},
                       {"indices", buf.indices(idx)},
                       {"material", p.material},
                       {"mode", 4}});
    }
    meshes.push_back({{"name", mesh.name}, {"primitives", prims}});
    // The mesh was pushed just above, so size minus one is its index; the node and its mesh share
    // a number.
    nodes.push_back({{"name", mesh.name}, {"mesh", meshes.size() - 1}});
    sceneNodes.push_back(nodes.size() - 1);
  }

  // The JSON library turns a list of name and value pairs into an object; the extra braces round
  // scenes and buffers make arrays of one object.
  json doc = {{"asset", {{"version", "2.0"}, {"generator", "arena bake"}}},
              {"scene", 0},
              {"scenes", {{{"nodes", sceneNodes}}}},
              {"nodes", nodes},
              {"meshes", meshes},
              {"materials", materials},
              {"buffers", {{{"uri", m.name + ".bin"}, {"byteLength", buf.bin.size()}}}},
              {"bufferViews", buf.views},
              {"accessors", buf.accessors}};
  // glTF forbids empty top-level arrays, so an untextured model leaves both keys out.
  if (!images.empty()) {
    doc["images"] = images;
    doc["textures"] = textures;
  }
  fs::create_directories(folder);
  // Binary mode keeps newline translation from altering bytes, which would shift every offset
  // recorded in the views.
  std::ofstream bin(fs::path(folder) / (m.name + ".bin"), std::ios::binary);
  bin.write(reinterpret_cast<const char*>(buf.bin.data()), std::streamsize(buf.bin.size()));
  std::ofstream gltf(fs::path(folder) / (m.name + ".gltf"));
  gltf << doc.dump(1);
  // `error` may be null; the false return then is the only sign.
  if (!bin || !gltf) {
    if (error) *error = "cannot write " + (fs::path(folder) / m.name).string();
    return false;
  }
  return true;
}

}  // namespace arenaart
