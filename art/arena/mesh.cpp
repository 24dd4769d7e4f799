/*
 * Builds triangle geometry by appending corners and indices to parts, one per material, found or
 * created on demand. A shape notes in `base` where its vertices begin and offsets its indices by
 * that, so shapes pile up in one part without disturbing earlier ones. Quads, tubes and discs
 * compare their winding with the wanted normal and reorder the indices when it points the other
 * way. Boxes are made of quads, and tube caps of discs. Models find or add materials and meshes by
 * name in the same way, and the material index returned there is the key for parts.
 */
#include "mesh.h"

#include <cmath>

namespace arenaart {

namespace {
constexpr float kPi = 3.14159265f;

// Any unit vector at right angles to `v`.
glm::vec3 across(glm::vec3 v) {
  // Crossing with a nearly parallel axis would give almost zero length, so a steep `v` takes x
  // instead of y: (0, 1, 0) gives (0, 0, 1). Expects `v` to be of unit length.
  glm::vec3 a = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(a, v));
}
}  // namespace

// The reference points into a vector, so it holds only until a new material adds another part.
Mesh::Part& Mesh::part(int material) {
  for (Part& p : parts)
    if (p.material == material) return p;
  parts.push_back({material, {}, {}});
  return parts.back();
}

void Mesh::quad(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n,
                glm::vec2 ta, glm::vec2 tb, glm::vec2 tc, glm::vec2 td) {
  Part& p = part(material);
  auto base = uint32_t(p.verts.size());
  // `n` needs a length above zero, but not a length of one.
  n = glm::normalize(n);
  p.verts.push_back({a, n, ta});
  p.verts.push_back({b, n, tb});
  p.verts.push_back({c, n, tc});
  p.verts.push_back({d, n, td});
  static constexpr uint32_t kFront[6] = {0, 1, 2, 0, 2, 3}, kBack[6] = {0, 2, 1, 0, 3, 2};
  // The first triangle decides for both, so the corners should lie in one plane. With a (0,0,0), b
  // (1,0,0), c (1,1,0) the cross product is (0,0,1); an `n` of (0,0,-1) gives -1 and picks kBack.
  // Only indices change, so each corner keeps its texture coordinates.
  const uint32_t* order = glm::dot(glm::cross(b - a, c - a), n) >= 0 ? kFront : kBack;
  for (int i = 0; i < 6; ++i) p.idx.push_back(base + order[i]);
}

// Texture coordinates come from the position itself, not from the box's corner, so neighbouring
// boxes of the same scale continue one pattern. They can leave 0..1, which calls for a repeating
// texture: at scale 0.5 a wall from y 0 to 2 has v from 0 up to -1.
void Mesh::box(int material, glm::vec3 lo, glm::vec3 hi, float s, unsigned faces) {
  glm::vec3 x0 = lo, x1 = hi;
  // -x, +x: u along z, v down y
  if (faces & 1)
    quad(material, {x0.x, x1.y, x0.z}, {x0.x, x1.y, x1.z}, {x0.x, x0.y, x1.z}, {x0.x, x0.y, x0.z},
         {-1, 0, 0}, glm::vec2(x0.z, -x1.y) * s, glm::vec2(x1.z, -x1.y) * s,
         glm::vec2(x1.z, -x0.y) * s, glm::vec2(x0.z, -x0.y) * s);
  if (faces & 2)
    quad(material, {x1.x, x1.y, x1.z}, {x1.x, x1.y, x0.z}, {x1.x, x0.y, x0.z}, {x1.x, x0.y, x1.z},
         {1, 0, 0}, glm::vec2(-x1.z, -x1.y) * s, glm::vec2(-x0.z, -x1.y) * s,
         glm::vec2(-x0.z, -x0.y) * s, glm::vec2(-x1.z, -x0.y) * s);
  if (faces & 4)
    quad(material, {x0.x, x0.y, x0.z}, {x1.x, x0.y, x0.z}, {x1.x, x0.y, x1.z}, {x0.x, x0.y, x1.z},
         {0, -1, 0}, glm::vec2(x0.x, x0.z) * s, glm::vec2(x1.x, x0.z) * s,
         glm::vec2(x1.x, x1.z) * s, glm::vec2(x0.x, x1.z) * s);
  if (faces & 8)
    quad(material, {x0.x, x1.y, x1.z}, {x1.x, x1.y, x1.z}, {x1.x, x1.y, x0.z}, {x0.x, x1.y, x0.z},
         {0, 1, 0}, glm::vec2(x0.x, -x1.z) * s, glm::vec2(x1.x, -x1.z) * s,
         glm::vec2(x1.x, -x0.z) * s, glm::vec2(x0.x, -x0.z) * s);
  if (faces & 16)
    quad(material, {x0.x, x1.y, x0.z}, {x1.x, x1.y, x0.z}, {x1.x, x0.y, x0.z}, {x0.x, x0.y, x0.z},
         {0, 0, -1}, glm::vec2(x0.x, -x1.y) * s, glm::vec2(x1.x, -x1.y) * s,
         glm::vec2(x1.x, -x0.y) * s, glm::vec2(x0.x, -x0.y) * s);
  // Seen from +z, x runs to the left, so u is taken from -x to grow rightwards.
  if (faces & 32)
    quad(material, {x1.x, x1.y, x1.z}, {x0.x, x1.y, x1.z}, {x0.x, x0.y, x1.z}, {x1.x, x0.y, x1.z},
         {0, 0, 1}, glm::vec2(-x1.x, -x1.y) * s, glm::vec2(-x0.x, -x1.y) * s,
         glm::vec2(-x0.x, -x0.y) * s, glm::vec2(-x1.x, -x0.y) * s);
}

// `a` and `b` must differ, or there is no axis to normalize.
void Mesh::tube(int material, glm::vec3 a, glm::vec3 b, float r, int sides, float uScale,
                bool caps) {
  Part& p = part(material);
  glm::vec3 axis = glm::normalize(b - a);
  glm::vec3 s = across(axis), t = glm::cross(axis, s);
  float len = glm::length(b - a);
  auto base = uint32_t(p.verts.size());
  // One pair more than `sides`: the seam is stored twice so v can reach 1 there instead of running
  // back to 0. Eight sides give 18 vertices.
  for (int i = 0; i <= sides; ++i) {
    float ang = 2 * kPi * float(i) / float(sides);
    glm::vec3 n = s * std::cos(ang) + t * std::sin(ang);
    float v = float(i) / float(sides);
    p.verts.push_back({a + n * r, n, {0, v}});
    p.verts.push_back({b + n * r, n, {len * uScale, v}});
  }
  for (int i = 0; i < sides; ++i) {
    // Even offsets lie on the ring at `a`, odd ones on the ring at `b`. With 8 sides the last
    // strip uses offsets 14 to 17.
    uint32_t a0 = base + uint32_t(2 * i), b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
    // Outward: the winding is checked against the normal of the first corner.
    glm::vec3 pa = p.verts[a0].pos, pb = p.verts[b0].pos, pc = p.verts[b1].pos;
    // The sum of two neighbouring normals points out through the middle of the flat strip between
    // them.
    bool facing = glm::dot(glm::cross(pb - pa, pc - pa), p.verts[a0].nrm + p.verts[a1].nrm) >= 0;
    if (facing)
      for (uint32_t k : {a0, b0, b1, a0, b1, a1}) p.idx.push_back(k);
    else
      for (uint32_t k : {a0, b1, b0, a0, a1, b1}) p.idx.push_back(k);
  }
  // The caps bring their own vertices with normals along the axis, so the rim shades as a sharp
  // edge.
  if (caps) {
    disc(material, a, -axis, r, sides);
    disc(material, b, axis, r, sides);
  }
}

// A fan round a centre vertex, its rim closed by a repeated first point: 8 sides make 10 vertices
// and 8 triangles. The texture coordinates trace the circle that just fits the picture, angle 0
// landing at (1, 0.5).
void Mesh::disc(int material, glm::vec3 c, glm::vec3 n, float r, int sides) {
  Part& p = part(material);
  n = glm::normalize(n);
  glm::vec3 s = across(n), t = glm::cross(n, s);
  auto base = uint32_t(p.verts.size());
  p.verts.push_back({c, n, {0.5f, 0.5f}});
  for (int i = 0; i <= sides; ++i) {
    float ang = 2 * kPi * float(i) / float(sides);
    glm::vec3 d = s * std::cos(ang) + t * std::sin(ang);
    p.verts.push_back(
        {c + d * r, n, glm::vec2(0.5f) + 0.5f * glm::vec2(std::cos(ang), std::sin(ang))});
  }
  for (int i = 0; i < sides; ++i) {
    uint32_t a = base + 1 + uint32_t(i), b = a + 1;
    glm::vec3 pa = p.verts[base].pos, pb = p.verts[a].pos, pc = p.verts[b].pos;
    if (glm::dot(glm::cross(pb - pa, pc - pa), n) >= 0)
      for (uint32_t k : {base, a, b}) p.idx.push_back(k);
    else
      for (uint32_t k : {base, b, a}) p.idx.push_back(k);
  }
}

size_t Mesh::triangles() const {
  size_t n = 0;
  for (const Part& p : parts) n += p.idx.size() / 3;
  return n;
}

// Only the name is compared: when it is already there, the other fields of `m` are ignored and the
// first entry stands.
int Model::material(const Material& m) {
  for (size_t i = 0; i < materials.size(); ++i)
    if (materials[i].name == m.name) return int(i);
  materials.push_back(m);
  return int(materials.size()) - 1;
}

// New meshes go at the end, so the order of first use is the node order in the written file.
Mesh& Model::mesh(const std::string& n) {
  for (Mesh& m : meshes)
    if (m.name == n) return m;
  meshes.emplace_back(n);
  return meshes.back();
}

}  // namespace arenaart
