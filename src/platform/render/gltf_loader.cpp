// Loads glTF models ("Models/Fighter" -> Models/Fighter.gltf or .glb under the resource roots)
// into our meshes, skeleton and materials, converting glTF's right-handed space into our
// left-handed one (see model.h).
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <mutex>

#include "platform/core/log.h"
#include "platform/render/model.h"
#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {

// ---- the mirror z -> -z that takes glTF's space into ours (a rotation (x, y, z, w) becomes
// (-x, -y, z, w); matrices are conjugated by the mirror)

glm::vec3 mirror(glm::vec3 v) { return {v.x, v.y, -v.z}; }
// Conjugating negates the z row and the z column, and their shared element twice, so that one
// stays. A translation of (1, 2, 3) becomes (1, 2, -3), and mirror(a * b) equals mirror(a) *
// mirror(b), so mirrored local transforms still chain.
glm::mat4 mirror(const glm::mat4& m) {
  const glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
  return s * m * s;
}

// ---- accessors

// Reads an accessor as floats, `want` per element (missing components stay `fill`), with
// normalised integers mapped to 0..1. Empty when the accessor is absent or damaged.
std::vector<float> readFloats(const tinygltf::Model& g, int accessorIndex, int want,
                              float fill = 0) {
  std::vector<float> out;
  if (accessorIndex < 0 || accessorIndex >= int(g.accessors.size())) return out;
  const auto& a = g.accessors[size_t(accessorIndex)];
  int comps = tinygltf::GetNumComponentsInType(uint32_t(a.type));
  int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
  if (comps <= 0 || size <= 0) return out;
  // Filled first, so components the file lacks keep a usable value: a three-part COLOR_0 read with
  // want 4 and fill 1 ends up opaque.
  out.assign(a.count * size_t(want), fill);
  if (a.bufferView < 0) return out;  // all zeros by the format's rule
  if (a.bufferView >= int(g.bufferViews.size())) return {};
  const auto& view = g.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(g.buffers.size())) return {};
  const auto& buf = g.buffers[size_t(view.buffer)].data;
  size_t stride = view.byteStride ? view.byteStride : size_t(comps * size);
  size_t start = view.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride: three float vec3 with stride 16
  // end at 2 * 16 + 12 = 44, so a 44-byte buffer passes. The count > 0 test keeps count - 1 from
  // wrapping.
  if (a.count > 0 && start + stride * (a.count - 1) + size_t(comps * size) > buf.size()) return {};
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* p = buf.data() + start + stride * i;
    for (int c = 0; c < std::min(comps, want); ++c) {
      const unsigned char* e = p + c * size;
      float v = 0;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          std::memcpy(&v, e, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          v = *e / (a.normalized ? 255.f : 1.f);
          break;
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          // -128 / 127 falls just under -1, hence the clamp; the short case below needs it for
          // -32768.
          v = a.normalized ? std::max(int8_t(*e) / 127.f, -1.f) : float(int8_t(*e));
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t u;
          std::memcpy(&u, e, 2);
          v = u / (a.normalized ? 65535.f : 1.f);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          int16_t s;
          std::memcpy(&s, e, 2);
          v = a.normalized ? std::max(s / 32767.f, -1.f) : float(s);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t u;
          std::memcpy(&u, e, 4);
          v = float(u);
          break;
        }
        default:
          return {};
      }
      out[i * size_t(want) + size_t(c)] = v;
    }
  }
  return out;
}

// Widens 8, 16 and 32-bit indices to 32 bits. An absent, bufferless or out-of-range accessor gives
// an empty list, which convertMesh turns into a submesh without triangles.
std::vector<uint32_t> readIndices(const tinygltf::Model& g, int accessorIndex) {
  std::vector<uint32_t> out;
  if (accessorIndex < 0 || accessorIndex >= int(g.accessors.size())) return out;
  const auto& a = g.accessors[size_t(accessorIndex)];
  if (a.bufferView < 0 || a.bufferView >= int(g.bufferViews.size())) return out;
  const auto& view = g.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(g.buffers.size())) return out;
  const auto& buf = g.buffers[size_t(view.buffer)].data;
  int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
  size_t stride = view.byteStride ? view.byteStride : size_t(std::max(size, 1));
  size_t start = view.byteOffset + a.byteOffset;
  if (size <= 0 || (a.count > 0 && start + stride * (a.count - 1) + size_t(size) > buf.size()))
    return out;
  out.resize(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* e = buf.data() + start + stride * i;
    uint32_t v = 0;
    if (size == 1) v = *e;
    if (size == 2) {
      uint16_t u;
      std::memcpy(&u, e, 2);
      v = u;
    }
    if (size == 4) std::memcpy(&v, e, 4);
    out[i] = v;
  }
  return out;
}

// -1 for a missing attribute, which readFloats answers with an empty vector, so callers need no
// separate test.
int attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// ---- images and materials

bool decodeImage(tinygltf::Image* image, const int, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // tinygltf calls this for images while it parses, since its own stb decoder is compiled out;
  // loadModel therefore installs it before loading. The reason for a failure goes into `err`,
  // which loadModel logs if the load fails.
  std::string why;
  auto img = Image::decode(std::vector<uint8_t>(bytes, bytes + size), &why);
  if (!img) {
    if (err) *err += "image \"" + image->name + image->uri + "\": " + why + "\n";
    return false;
  }
  // Declared as four 8-bit channels whatever the file held; textureImage checks the byte count
  // against width * height * 4.
  image->width = img->width;
  image->height = img->height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(img->rgba);
  return true;
}

// `folder`: the model file's, where pictures it names by file are read back from.
std::shared_ptr<const Image> textureImage(const tinygltf::Model& g, int textureIndex,
                                          std::vector<std::shared_ptr<const Image>>& images,
                                          const std::filesystem::path& folder) {
  if (textureIndex < 0 || textureIndex >= int(g.textures.size())) return nullptr;
  int source = g.textures[size_t(textureIndex)].source;
  if (source < 0 || source >= int(g.images.size())) return nullptr;
  // One slot per source image: textures and materials that share a source get the same Image, so
  // its pixels are copied once and caches keyed by address see one picture. An unusable image
  // leaves the slot null.
  auto& slot = images[size_t(source)];
  if (!slot) {
    const auto& gi = g.images[size_t(source)];
    if (gi.width <= 0 || gi.height <= 0 ||
        gi.image.size() != size_t(gi.width) * size_t(gi.height) * 4)
      return nullptr;
    auto img = std::make_shared<Image>();
    img->width = gi.width;
    img->height = gi.height;
    img->rgba = gi.image;
    img->revision = 1;
    std::error_code ec;
    // Only a picture with a file of its own can be read again later. Pictures stored inside a .glb
    // have no uri and data: uris carry their bytes inline, so neither is registered.
    if (!gi.uri.empty() && gi.uri.rfind("data:", 0) != 0 &&
        std::filesystem::is_regular_file(folder / gi.uri, ec))
      pixels::makeReloadable(img, folder / gi.uri);
    slot = img;
  }
  return slot;
}

// Later choices win: blend mode, then the unlit extension, then the shader named in the extras.
// The shader has to be settled before textures are stored, because "skin" files the base colour
// under another name.
MaterialDesc convertMaterial(const tinygltf::Model& g, const tinygltf::Material& m,
                             std::vector<std::shared_ptr<const Image>>& images,
                             const std::filesystem::path& folder) {
  MaterialDesc out;
  if (m.alphaMode == "BLEND") out.shader = "transparent";
  if (m.extensions.count("KHR_materials_unlit")) out.shader = "unlit";
  // The bake names our own shaders in the material's extras: {"shader": "skin"}.
  if (m.extras.IsObject() && m.extras.Has("shader") && m.extras.Get("shader").IsString())
    out.shader = m.extras.Get("shader").Get<std::string>();
  const auto& pbr = m.pbrMetallicRoughness;
  if (auto img = textureImage(g, pbr.baseColorTexture.index, images, folder))
    out.textures[out.shader == "skin" ? "_DiffuseBase" : "_MainTex"] = img;
  if (auto img = textureImage(g, m.normalTexture.index, images, folder))
    out.textures["_NormalMap"] = img;
  if (pbr.baseColorFactor.size() == 4) {
    // glTF factors are linear; our "_Color" is a display colour like the rest of the game's.
    glm::vec4 c(float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3]));
    // Linear 0.5 becomes 0.5^(1/2.2), about 0.73. Negative factors are raised to 0 first, as pow
    // is undefined for them; alpha is not a colour and passes unchanged. A factor of all ones
    // stores no "_Color".
    glm::vec3 display = glm::pow(glm::max(glm::vec3(c), glm::vec3(0)), glm::vec3(1 / 2.2f));
    if (c != glm::vec4(1)) out.colors["_Color"] = glm::vec4(display, c.a);
  }
  out.floats["_Glossiness"] = float(1.0 - std::clamp(pbr.roughnessFactor, 0.0, 1.0));
  return out;
}

// ---- nodes and skin

glm::mat4 nodeLocal(const tinygltf::Node& n) {
  // A full matrix wins over separate parts. glTF and glm both store matrices column by column, so
  // the 16 values copy straight across.
  if (n.matrix.size() == 16) {
    glm::mat4 m;
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(n.matrix[size_t(i)]);
    return m;
  }
  // Built as T * R * S, so a point is scaled, then rotated, then moved. Absent parts act as
  // identity.
  glm::mat4 m(1);
  if (n.translation.size() == 3)
    m = glm::translate(m, glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
  // glTF stores quaternions as x, y, z, w; this glm constructor takes w first.
  if (n.rotation.size() == 4)
    m *= glm::mat4_cast(glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                                  float(n.rotation[2])));
  if (n.scale.size() == 3) m = glm::scale(m, glm::vec3(n.scale[0], n.scale[1], n.scale[2]));
  return m;
}

// Splits a matrix into the position, rotation and scale a pose holds; skew and perspective are
// dropped.
JointPose decompose(const glm::mat4& m) {
  JointPose p;
  glm::vec3 skew;
  glm::vec4 persp;
  glm::decompose(m, p.scale, p.rotation, p.position, skew, persp);
  return p;
}

// Builds the skeleton of skin `s`, parents before children. remap[gltfJointSlot] gives the
// joint's index in the skeleton, for the meshes' JOINTS_0.
std::shared_ptr<Skeleton> buildSkeleton(const tinygltf::Model& g, const tinygltf::Skin& s,
                                        std::vector<int>& remap) {
  size_t n = s.joints.size();
  std::vector<int> nodeParent(g.nodes.size(), -1);
  for (size_t i = 0; i < g.nodes.size(); ++i)
    for (int c : g.nodes[i].children)
      if (c >= 0 && c < int(g.nodes.size())) nodeParent[size_t(c)] = int(i);
  std::vector<int> slotOfNode(g.nodes.size(), -1);
  for (size_t j = 0; j < n; ++j)
    if (s.joints[j] >= 0 && s.joints[j] < int(g.nodes.size()))
      slotOfNode[size_t(s.joints[j])] = int(j);

  // Each joint's parent is its nearest ancestor that is a joint too; the transforms of the
  // other ancestors fold into the root's rest pose.
  std::vector<int> parentSlot(n, -1);
  std::vector<glm::mat4> restLocal(n);
  for (size_t j = 0; j < n; ++j) {
    int node = s.joints[j];
    if (node < 0 || node >= int(g.nodes.size())) continue;
    restLocal[j] = nodeLocal(g.nodes[size_t(node)]);
    // Climbs until it meets a joint, multiplying each plain node's transform on the left. For
    // joint A above plain node B above joint C, C gets parent A and rest transform B * C, so B's
    // offset is not lost.
    for (int a = nodeParent[size_t(node)]; a >= 0; a = nodeParent[size_t(a)]) {
      if (slotOfNode[size_t(a)] >= 0) {
        parentSlot[j] = slotOfNode[size_t(a)];
        break;
      }
      restLocal[j] = nodeLocal(g.nodes[size_t(a)]) * restLocal[j];
    }
  }
  // Order: depth-first from the roots, keeping the file's order among siblings.
  std::vector<std::vector<int>> kids(n);
  std::vector<int> order;
  for (size_t j = 0; j < n; ++j)
    if (parentSlot[j] >= 0) kids[size_t(parentSlot[j])].push_back(int(j));
  // A joint is emitted before its children, so a parent's index is lower than theirs. With slot 0
  // a child of slot 1, order is {1, 0}, remap {1, 0} and the skeleton's parents {-1, 0}.
  std::function<void(int)> visit = [&](int j) {
    order.push_back(j);
    for (int k : kids[size_t(j)]) visit(k);
  };
  for (size_t j = 0; j < n; ++j)
    if (parentSlot[j] < 0) visit(int(j));

  std::vector<float> ibm = readFloats(g, s.inverseBindMatrices, 16);
  auto sk = std::make_shared<Skeleton>();
  remap.assign(n, 0);
  // Inverts `order`. It has to be complete before the loop below, which translates parent slots
  // through it.
  for (size_t i = 0; i < order.size(); ++i) remap[size_t(order[i])] = int(i);
  for (int j : order) {
    int node = s.joints[size_t(j)];
    sk->names.push_back(node >= 0 && node < int(g.nodes.size()) ? g.nodes[size_t(node)].name : "");
    sk->parents.push_back(parentSlot[size_t(j)] >= 0 ? remap[size_t(parentSlot[size_t(j)])] : -1);
    sk->bindPose.push_back(decompose(mirror(restLocal[size_t(j)])));
    glm::mat4 inv(1);
    // Inverse bind matrices come in the file's slot order, so j picks them, not the new index.
    // Without enough data the joint keeps the identity, the format's default.
    if (ibm.size() >= (size_t(j) + 1) * 16) inv = glm::make_mat4(&ibm[size_t(j) * 16]);
    sk->inverseBind.push_back(mirror(inv));
  }
  return sk;
}

// ---- meshes

std::shared_ptr<MeshData> convertMesh(const tinygltf::Model& g, const tinygltf::Mesh& gm,
                                      const std::vector<int>* jointRemap, int defaultMaterial,
                                      const std::string& file) {
  auto m = std::make_shared<MeshData>();
  m->name = gm.name;
  size_t shapes = 0;
  // Primitives may carry different numbers of shapes; the mesh takes the largest, and primitives
  // with fewer get zero deltas.
  for (auto& p : gm.primitives) shapes = std::max(shapes, p.targets.size());
  m->blendShapes.resize(shapes);
  if (gm.extras.IsObject() && gm.extras.Has("targetNames")) {
    const auto& names = gm.extras.Get("targetNames");
    for (size_t i = 0; i < std::min(shapes, names.ArrayLen()); ++i)
      if (names.Get(int(i)).IsString())
        m->blendShapes[i].name = names.Get(int(i)).Get<std::string>();
  }
  // Found over all primitives first: once one of them has an attribute, every vertex gets a value
  // for it, so the optional arrays end up either empty or as long as positions.
  bool anyTangents = false, anyColors = false, anyJoints = false;
  for (auto& p : gm.primitives) {
    anyTangents |= attribute(p, "TANGENT") >= 0;
    anyColors |= attribute(p, "COLOR_0") >= 0;
    anyJoints |= attribute(p, "JOINTS_0") >= 0 && attribute(p, "WEIGHTS_0") >= 0;
  }

  for (auto& p : gm.primitives) {
    if (p.mode != TINYGLTF_MODE_TRIANGLES) {
      log::warn("{}: mesh \"{}\": a primitive that is not triangles is skipped", file, gm.name);
      continue;
    }
    auto pos = readFloats(g, attribute(p, "POSITION"), 3);
    size_t count = pos.size() / 3;
    if (count == 0) continue;
    // An attribute whose length does not match the positions counts as absent, so the loop below
    // can index them all by i.
    auto fetch = [&](const char* name, int want, float fill) {
      auto v = readFloats(g, attribute(p, name), want, fill);
      return v.size() == count * size_t(want) ? v : std::vector<float>();
    };
    auto nrm = fetch("NORMAL", 3, 0);
    auto tan = fetch("TANGENT", 4, 1);
    auto uv = fetch("TEXCOORD_0", 2, 0);
    auto col = fetch("COLOR_0", 4, 1);
    auto jnt = fetch("JOINTS_0", 4, 0);
    auto wgt = fetch("WEIGHTS_0", 4, 0);
    // Indices in the file start at 0 for each primitive; base shifts them to where this
    // primitive's vertices begin in the joined arrays.
    uint32_t base = uint32_t(m->positions.size());
    for (size_t i = 0; i < count; ++i) {
      m->positions.push_back(mirror(glm::make_vec3(&pos[i * 3])));
      m->normals.push_back(nrm.empty() ? glm::vec3(0, 1, 0) : mirror(glm::make_vec3(&nrm[i * 3])));
      m->uvs.push_back(uv.empty() ? glm::vec2(0) : glm::make_vec2(&uv[i * 2]));
      if (anyTangents) {
        // Mirroring flips the frame's handedness along with z.
        glm::vec4 t = tan.empty() ? glm::vec4(1, 0, 0, 1) : glm::make_vec4(&tan[i * 4]);
        m->tangents.emplace_back(t.x, t.y, -t.z, -t.w);
      }
      if (anyColors) m->colors.push_back(col.empty() ? glm::vec4(1) : glm::make_vec4(&col[i * 4]));
      if (anyJoints) {
        glm::u16vec4 j(0);
        // In a mesh with skin data, a vertex of a primitive without it follows joint 0 at full
        // weight; all-zero weights would collapse it in the skinning sum.
        glm::vec4 w(1, 0, 0, 0);
        if (!jnt.empty() && !wgt.empty()) {
          for (int c = 0; c < 4; ++c) {
            int slot = int(jnt[i * 4 + size_t(c)]);
            if (jointRemap && slot >= 0 && slot < int(jointRemap->size()))
              slot = (*jointRemap)[size_t(slot)];
            j[c] = uint16_t(std::max(slot, 0));
          }
          w = glm::make_vec4(&wgt[i * 4]);
        }
        m->joints.push_back(j);
        m->weights.push_back(w);
      }
    }
    for (size_t s = 0; s < shapes; ++s) {
      BlendShape& b = m->blendShapes[s];
      b.positionDeltas.resize(base, glm::vec3(0));
      b.normalDeltas.resize(base, glm::vec3(0));
      std::vector<float> dp, dn;
      if (s < p.targets.size()) {
        auto find = [&](const char* name) {
          auto it = p.targets[s].find(name);
          if (it == p.targets[s].end()) return std::vector<float>();
          auto v = readFloats(g, it->second, 3);
          return v.size() == count * 3 ? v : std::vector<float>();
        };
        dp = find("POSITION");
        dn = find("NORMAL");
      }
      // Zeros are pushed when this primitive lacks the shape, keeping the deltas as long as
      // positions; the bounds loop below indexes both with the same i.
      for (size_t i = 0; i < count; ++i) {
        b.positionDeltas.push_back(dp.empty() ? glm::vec3(0) : mirror(glm::make_vec3(&dp[i * 3])));
        b.normalDeltas.push_back(dn.empty() ? glm::vec3(0) : mirror(glm::make_vec3(&dn[i * 3])));
      }
    }

    std::vector<uint32_t> idx;
    if (p.indices >= 0) {
      idx = readIndices(g, p.indices);
    } else {
      idx.resize(count);
      for (size_t i = 0; i < count; ++i) idx[i] = uint32_t(i);
    }
    Submesh sm;
    sm.firstIndex = uint32_t(m->indices.size());
    sm.material =
        p.material >= 0 && p.material < int(g.materials.size()) ? p.material : defaultMaterial;
    // The mirror turns every triangle inside out; swapping two corners turns it back.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      // Tested against this primitive's own count, so a bad index cannot reach another primitive's
      // vertices. The whole triangle goes, which keeps the list a multiple of three. With base
      // 100, the corners 0, 1, 2 are stored as 100, 102, 101.
      if (idx[t] >= count || idx[t + 1] >= count || idx[t + 2] >= count) continue;
      m->indices.push_back(base + idx[t]);
      m->indices.push_back(base + idx[t + 2]);
      m->indices.push_back(base + idx[t + 1]);
    }
    // Measured from what was stored, as dropped triangles make idx.size() too large.
    sm.indexCount = uint32_t(m->indices.size()) - sm.firstIndex;
    m->submeshes.push_back(sm);
  }
  if (!m->positions.empty()) {
    // Starts from a real vertex, not from zero, so a mesh away from the origin gets a tight box. A
    // vertex at x = 1 with a delta of 0.5 stretches it to 1.5.
    m->boundsMin = m->boundsMax = m->positions[0];
    for (size_t i = 0; i < m->positions.size(); ++i) {
      glm::vec3 p = m->positions[i];
      m->boundsMin = glm::min(m->boundsMin, p);
      m->boundsMax = glm::max(m->boundsMax, p);
      for (auto& b : m->blendShapes) {  // a shape at full weight stays inside the box
        m->boundsMin = glm::min(m->boundsMin, p + b.positionDeltas[i]);
        m->boundsMax = glm::max(m->boundsMax, p + b.positionDeltas[i]);
      }
    }
  }
  return m;
}

// Reads the file, then builds materials, skeleton and meshes in that order, since the meshes need
// the default material's index and the joint remap from the earlier steps. Null when the file is
// missing or cannot be read; a damaged vertex attribute other than the positions only loses that
// attribute.
std::shared_ptr<Model> loadModel(Resources& res, const std::string& path) {
  auto file = res.locate(path, {".glb", ".gltf"});
  if (!file) {
    log::warn("model \"{}\" is missing", path);
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(decodeImage, nullptr);
  tinygltf::Model g;
  std::string err, warn;
  bool ok = file->extension() == ".glb" ? loader.LoadBinaryFromFile(&g, &err, &warn, file->string())
                                        : loader.LoadASCIIFromFile(&g, &err, &warn, file->string());
  if (!warn.empty()) log::warn("{}: {}", file->string(), warn);
  if (!ok) {
    log::error("{}: cannot read the model: {}", file->string(), err);
    return nullptr;
  }

  auto model = std::make_shared<Model>();
  model->path = path;
  std::vector<std::shared_ptr<const Image>> images(g.images.size());
  for (auto& m : g.materials)
    model->materials.push_back(convertMaterial(g, m, images, file->parent_path()));
  // Taken before the push, so it is the index of the plain material: with 3 materials in the file,
  // the default is number 3.
  int defaultMaterial = int(model->materials.size());
  model->materials.push_back(MaterialDesc{});  // for primitives that name none

  std::vector<int> remap;
  if (!g.skins.empty()) {
    model->skeleton = buildSkeleton(g, g.skins[0], remap);
    if (g.skins.size() > 1)
      log::warn("{}: only the first of {} skins is used", file->string(), g.skins.size());
  }
  // Meshes used by a skinned node take that skin's joint order.
  std::vector<bool> skinned(g.meshes.size(), false);
  // A mesh used only with another skin gets no remap, as the skeleton is built from the first skin
  // alone.
  for (auto& n : g.nodes)
    if (n.mesh >= 0 && n.mesh < int(g.meshes.size()) && n.skin == 0) skinned[size_t(n.mesh)] = true;
  for (size_t i = 0; i < g.meshes.size(); ++i)
    model->meshes.push_back(convertMesh(g, g.meshes[i], skinned[i] ? &remap : nullptr,
                                        defaultMaterial, file->string()));
  return model;
}

}  // namespace

// May be called repeatedly and from several threads; the registration runs once. The preloader
// asks for the model and drops the result.
void registerModelLoader() {
  static std::once_flag once;
  std::call_once(once, [] {
    Resources::registerLoader<Model>(loadModel);
    Resources::setModelPreloader([](Resources& r, const std::string& p) { r.get<Model>(p); });
  });
}

}  // namespace eng
