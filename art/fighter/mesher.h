// Meshes the zero surface of a field on a rectilinear grid (surface nets). The grid may be
// finer along some spans of each axis (the face); blocks far from the surface are skipped.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "field.h"

namespace fighterart {

struct TriMesh {
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> indices;  // counter-clockwise seen from outside
};

// Grid coordinates along one axis: `coarse` spacing over [lo, hi], `fine` over [fineLo, fineHi].
std::vector<float> gridAxis(float lo, float hi, float coarse, float fineLo = 0, float fineHi = 0,
                            float fine = 0);

struct GridSpec {
  std::vector<float> xs, ys, zs;
};

// Negative inside. `threads` workers evaluate blocks in parallel. Vertices are moved onto the
// surface with a few Newton steps of the field.
TriMesh meshField(const FieldFn& field, const GridSpec& grid, int threads);

// Area-weighted vertex normals.
void computeNormals(const TriMesh& m, std::vector<glm::vec3>& normals);

}  // namespace fighterart
