// glTF models load into our left-handed space: z mirrored with triangles turned back the
// right way, the skin's joints parents first with the meshes following, a rest pose that
// matches the inverse bind matrices, blend shapes by index and name, materials by property.
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"

namespace {

// Builds a small skinned, morphed glTF file in memory, writes it to a scratch folder and loads it
// back through the resource system. Numeric data goes through put into one byte buffer, base64
// turns that into a data URI, and the JSON text refers to each block by its offset and length. The
// expected joint matrices are computed from the same translations and rotations that go into the
// JSON, so the two must change together. A second test asks for an absent and a truncated model,
// and reads the captured log.
std::string base64(const std::vector<uint8_t>& data) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Each pass turns up to three bytes into four characters, with '=' standing in for absent bytes.
  // The skinned model's buffer is 316 bytes, 105 full groups and one byte over, so its text ends
  // in "==".
  for (size_t i = 0; i < data.size(); i += 3) {
    uint32_t v = uint32_t(data[i]) << 16;
    if (i + 1 < data.size()) v |= uint32_t(data[i + 1]) << 8;
    if (i + 2 < data.size()) v |= data[i + 2];
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += i + 1 < data.size() ? abc[(v >> 6) & 63] : '=';
    out += i + 2 < data.size() ? abc[v & 63] : '=';
  }
  return out;
}

// Appends raw values to the buffer and returns {offset, length}.
template <class T>
std::pair<size_t, size_t> put(std::vector<uint8_t>& buf, const std::vector<T>& values) {
  while (buf.size() % 4) buf.push_back(0);
  // The offset is taken after the padding and the length counts only the values, so padding
  // between blocks belongs to no view.
  size_t at = buf.size(), n = values.size() * sizeof(T);
  buf.resize(at + n);
  // The destination pointer is fetched after resize, which may move the storage. The copy is
  // bytewise, so T must be trivially copyable.
  std::memcpy(buf.data() + at, values.data(), n);
  return {at, n};
}

// GoogleTest makes a new fixture for each test, so each one starts with its own Resources and a
// newly created folder.
class RenderGltf : public ::testing::Test {
 protected:
  RenderGltf() {
    // The process id keeps test processes running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("gltf_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Models");
    eng::registerModelLoader();
    res_ = std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{root_});
  }
  ~RenderGltf() override { std::filesystem::remove_all(root_); }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is flushed before a
    // later get reads the file.
    std::ofstream(root_ / "Models" / name) << text;
  }
  std::filesystem::path root_;
  std::unique_ptr<eng::Resources> res_;
};

// Node transforms, glTF (right-handed) style.
glm::mat4 trs(glm::vec3 t, glm::quat r) {
  // The rotation applies first and the translation second, the order glTF sets for a node's own
  // transform.
  return glm::translate(glm::mat4(1), t) * glm::mat4_cast(r);
}

TEST_F(RenderGltf, ASkinnedMorphedModelComesIntoOurSpace) {
  // Nodes: 0 Armature (moved and turned) > 2 Root > 1 Hand; 3 carries the mesh and skin. The
  // skin lists Hand before Root, so the loader must reorder.
  const glm::vec3 tArm(0, 0, 1), tRoot(0, 0, 2), tHand(0, 1, 0.5f);
  const glm::quat rArm = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  // glm's constructor takes w first, so this is the identity. The JSON gives Root no rotation,
  // which means the same.
  const glm::quat rRoot(1, 0, 0, 0);
  const glm::quat rHand = glm::angleAxis(glm::radians(30.f), glm::vec3(1, 0, 0));
  glm::mat4 gRoot = trs(tArm, rArm) * trs(tRoot, rRoot);
  // The quarter turn about y carries z onto x: Root lands at (0,0,1) + (2,0,0) = (2,0,1), and Hand
  // at (2,0,1) + (0.5,1,0) = (2.5,1,1).
  glm::mat4 gHand = gRoot * trs(tHand, rHand);

  std::vector<uint8_t> buf;
  auto pos = put(buf, std::vector<float>{0, 0, 1, 1, 0, 1, 0, 1, 1});
  auto nrm = put(buf, std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
  auto idx = put(buf, std::vector<uint16_t>{0, 1, 2, 0});  // padded to 4 bytes
  auto jnt = put(buf, std::vector<uint16_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0});
  auto wgt = put(buf, std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0});
  auto dlt = put(buf, std::vector<float>{0, 0, 0.5f, 0, 0, 0, 0, 0, 0});
  std::vector<float> ibm(32);
  // Hand's matrix comes first because the matrices must follow the skin's joint list [1,2], not
  // the hierarchy. glm and glTF both store columns first, so the 64 bytes copy across unchanged.
  std::memcpy(ibm.data(), glm::value_ptr(glm::inverse(gHand)), 64);
  std::memcpy(ibm.data() + 16, glm::value_ptr(glm::inverse(gRoot)), 64);
  auto inv = put(buf, ibm);

  auto view = [](std::pair<size_t, size_t> v) {
    return "{\"buffer\":0,\"byteOffset\":" + std::to_string(v.first) +
           ",\"byteLength\":" + std::to_string(v.second) + "}";
  };
  auto vec = [](glm::vec3 v) {
    // std::to_string keeps six decimals, so the loaded pose differs slightly from the
    // full-precision matrices in the buffer; the pose checks therefore use a tolerance.
    return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
  };
  auto quat = [](glm::quat q) {
    // glTF stores a quaternion as x, y, z, w, unlike the w-first glm constructor.
    return "[" + std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z) + "," +
           std::to_string(q.w) + "]";
  };
  // Accessors name views by position, so the order of the view calls, the accessor list and the
  // attribute numbers must stay in step. Component types and counts must also match what put
  // stored: the index accessor reads 3 values and ignores the fourth.
  std::string json = R"({"asset":{"version":"2.0"},
    "buffers":[{"byteLength":)" +
                     std::to_string(buf.size()) +
                     R"(,"uri":"data:application/octet-stream;base64,)" + base64(buf) + R"("}],
    "bufferViews":[)" +
                     view(pos) + "," + view(nrm) + "," + view(idx) + "," + view(jnt) + "," +
                     view(wgt) + "," + view(dlt) + "," + view(inv) + R"(],
    "accessors":[
      {"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,1],"max":[1,1,1]},
      {"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},
      {"bufferView":2,"componentType":5123,"count":3,"type":"SCALAR"},
      {"bufferView":3,"componentType":5123,"count":3,"type":"VEC4"},
      {"bufferView":4,"componentType":5126,"count":3,"type":"VEC4"},
      {"bufferView":5,"componentType":5126,"count":3,"type":"VEC3"},
      {"bufferView":6,"componentType":5126,"count":2,"type":"MAT4"}],
    "materials":[{"name":"Body","extras":{"shader":"skin"},
                  "pbrMetallicRoughness":{"baseColorFactor":[0.5,0.5,0.5,1],"roughnessFactor":0.25}}],
    "meshes":[{"name":"Body","extras":{"targetNames":["Fat"]},"primitives":[{
      "attributes":{"POSITION":0,"NORMAL":1,"JOINTS_0":3,"WEIGHTS_0":4},
      "indices":2,"material":0,"targets":[{"POSITION":5}]}]}],
    "nodes":[
      {"name":"Armature","translation":)" +
                     vec(tArm) + R"(,"rotation":)" + quat(rArm) +
                     R"(,"children":[2]},
      {"name":"Hand","translation":)" +
                     vec(tHand) + R"(,"rotation":)" + quat(rHand) + R"(},
      {"name":"Root","translation":)" +
                     vec(tRoot) + R"(,"children":[1]},
      {"name":"BodyMesh","mesh":0,"skin":0}],
    "skins":[{"joints":[1,2],"inverseBindMatrices":6}],
    "scenes":[{"nodes":[0,3]}],"scene":0})";
  write("Fighter.gltf", json);

  auto model = res_->get<eng::Model>("Models/Fighter");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->meshes.size(), 1u);
  // An empty name finds the model's only mesh, the same object as asking for "Body".
  const eng::MeshData* mesh = model->mesh("");
  ASSERT_EQ(mesh, model->mesh("Body"));
  EXPECT_EQ(model->mesh("Nothing"), nullptr);

  // z mirrored; the second and third corners swapped so the front stays the front.
  ASSERT_EQ(mesh->positions.size(), 3u);
  EXPECT_EQ(mesh->positions[1], glm::vec3(1, 0, -1));
  EXPECT_EQ(mesh->normals[0], glm::vec3(0, 0, -1));
  EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 2, 1}));
  // The corners run (0,0,-1), (0,1,-1), (1,0,-1), so the edges (0,1,0) and (1,0,0) cross to
  // (0,0,-1), matching the mirrored normal.
  glm::vec3 ours =
      glm::cross(mesh->positions[mesh->indices[1]] - mesh->positions[mesh->indices[0]],
                 mesh->positions[mesh->indices[2]] - mesh->positions[mesh->indices[0]]);
  EXPECT_GT(glm::dot(ours, mesh->normals[0]), 0) << "front follows the cross product";
  ASSERT_EQ(mesh->submeshes.size(), 1u);
  EXPECT_EQ(mesh->submeshes[0].indexCount, 3u);
  EXPECT_EQ(mesh->submeshes[0].material, 0);

  // Joints parents first; the vertices' joint numbers follow the new order.
  ASSERT_TRUE(model->skeleton);
  const eng::Skeleton& sk = *model->skeleton;
  EXPECT_EQ(sk.names, (std::vector<std::string>{"Root", "Hand"}));
  // Armature is no joint of the skin, so Root has no parent here although its node has one.
  EXPECT_EQ(sk.parents, (std::vector<int>{-1, 0}));
  // All four slots are renumbered, including the three whose weight is zero.
  EXPECT_EQ(mesh->joints[0], glm::u16vec4(1, 1, 1, 1));  // was Hand (slot 0)
  EXPECT_EQ(mesh->joints[1].x, 0);                       // was Root (slot 1)
  // The rest pose (with the armature folded into the root) undoes the inverse bind.
  std::vector<glm::mat4> rest;
  eng::modelSpace(sk, sk.bindPose, rest);
  for (size_t j = 0; j < sk.size(); ++j) {
    // Joint order matters here too: this gives the identity only if the inverse bind matrices were
    // reordered along with the names.
    glm::mat4 m = rest[j] * sk.inverseBind[j];
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1 : 0, 1e-4) << sk.names[j];
  }
  // And it is the glTF pose seen in the mirror: the hand's place with z negated.
  glm::vec3 hand = glm::vec3(rest[1][3]), gltfHand = glm::vec3(gHand[3]);
  EXPECT_NEAR(hand.x, gltfHand.x, 1e-4);
  EXPECT_NEAR(hand.y, gltfHand.y, 1e-4);
  // Hand's z of 1 in glTF space becomes -1, while x and y stay at 2.5 and 1.
  EXPECT_NEAR(hand.z, -gltfHand.z, 1e-4);

  ASSERT_EQ(mesh->blendShapes.size(), 1u);
  EXPECT_EQ(mesh->blendShapes[0].name, "Fat");
  // Deltas are mirrored like positions: 0.5 along z becomes -0.5.
  EXPECT_EQ(mesh->blendShapes[0].positionDeltas[0], glm::vec3(0, 0, -0.5f));

  ASSERT_GE(model->materials.size(), 1u);
  const eng::MaterialDesc& body = model->materials[0];
  EXPECT_EQ(body.shader, "skin");
  // The file's linear 0.5 arrives gamma-encoded, about 0.73.
  EXPECT_NEAR(body.colors.at("_Color").r, std::pow(0.5f, 1 / 2.2f), 1e-4);
  // Glossiness is one minus roughness: 1 - 0.25 = 0.75.
  EXPECT_NEAR(body.floats.at("_Glossiness"), 0.75f, 1e-6);
}

TEST_F(RenderGltf, MissingAndDamagedModelsGiveNullAndSayWhy) {
  // The capture must exist before the first load, or that load's message would be missed.
  eng::log::Capture capture;
  EXPECT_EQ(res_->get<eng::Model>("Models/Nobody"), nullptr);
  EXPECT_TRUE(capture.contains("Models/Nobody")) << capture.all();
  // The JSON stops inside the meshes array, so the file is found but cannot be parsed.
  write("Broken.gltf", "{\"asset\": {\"version\": \"2.0\"}, \"meshes\": [");
  EXPECT_EQ(res_->get<eng::Model>("Models/Broken"), nullptr);
  // The capture still holds the first load's message, so this looks for a name that only the
  // second load involves.
  EXPECT_TRUE(capture.contains("Broken.gltf")) << capture.all();
}

}  // namespace
