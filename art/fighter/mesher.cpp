/*
 * Samples a field on a grid with uneven spacing and turns its zero surface into triangles, with
 * one vertex per crossed cell and one quad per crossed edge. meshField works in three passes over
 * blocks of grid points, and computeNormals can then run on the result. Each pass must end on all
 * threads before the next begins, because blocks read values and vertices made by their
 * neighbours. A thread writes only to the block it was given, and the results are joined in block
 * order, so thread timing doesn't change the mesh.
 */
#include "mesher.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace fighterart {

// The last point lies at or past hi, so the range is covered: 0 to 1 in steps of 0.4 gives 0, 0.4,
// 0.8, 1.2. Steps must be positive or the loop never ends, but a fine of 0 just turns the fine
// band off.
std::vector<float> gridAxis(float lo, float hi, float coarse, float fineLo, float fineHi,
                            float fine) {
  std::vector<float> out;
  float x = lo;
  while (x < hi) {
    out.push_back(x);
    // The step depends on where it starts, so a coarse step can land some way inside the fine
    // band.
    bool inFine = fine > 0 && x >= fineLo && x < fineHi;
    x += inFine ? fine : coarse;
  }
  out.push_back(x);
  return out;
}

namespace {

constexpr int B = 8;  // block edge in grid points

// Both arrays run x fastest, then y, then z. Empty verts means the block was skipped, and -1 marks
// a cell without a vertex. Ids count from 0 within the block.
struct Block {
  bool evaluated = false;
  float sign = 1;              // for blocks that were skipped: all points share it
  std::vector<float> values;   // B^3 when evaluated
  std::vector<int32_t> verts;  // B^3 cell vertex ids (cells whose low corner is here)
};

// The shared counter hands each index to exactly one thread, so uneven work balances itself. An
// exception leaving f would end the program.
template <class F>
void parallelFor(int n, int threads, F&& f) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t)
    pool.emplace_back([&] {
      for (int i; (i = next.fetch_add(1)) < n;) f(i);
    });
  for (auto& th : pool) th.join();
}

}  // namespace

// The field is called from several threads at once and must allow that. It should behave like a
// distance, negative inside, or the block test may skip part of the surface.
TriMesh meshField(const FieldFn& field, const GridSpec& g, int threads) {
  const int nx = int(g.xs.size()), ny = int(g.ys.size()), nz = int(g.zs.size());
  // Rounds up: 17 points need (17 + 7) / 8 = 3 blocks, the last holding one point.
  const int bx = (nx + B - 1) / B, by = (ny + B - 1) / B, bz = (nz + B - 1) / B;
  std::vector<Block> blocks(size_t(bx) * by * bz);
  auto blockIndex = [&](int i, int j, int k) { return (size_t(k) * by + j) * bx + i; };

  float maxCell = 0;
  for (const auto* axis : {&g.xs, &g.ys, &g.zs})
    for (size_t i = 1; i < axis->size(); ++i)
      maxCell = std::max(maxCell, (*axis)[i] - (*axis)[i - 1]);
  // Cells on a block's high side reach one step beyond its points, so the test needs slack. A
  // largest step of 0.01 gives 0.027, more than that cell's diagonal of 0.0173.
  const float margin = maxCell * 1.8f * 1.5f;

  auto point = [&](int i, int j, int k) { return glm::vec3(g.xs[i], g.ys[j], g.zs[k]); };

  // 1. Evaluate the blocks near the surface.
  parallelFor(int(blocks.size()), threads, [&](int n) {
    int i = n % bx, j = (n / bx) % by, k = n / (bx * by);
    int i1 = std::min(i * B + B, nx) - 1, j1 = std::min(j * B + B, ny) - 1,
        k1 = std::min(k * B + B, nz) - 1;
    glm::vec3 lo = point(i * B, j * B, k * B), hi = point(i1, j1, k1);
    glm::vec3 c = (lo + hi) * 0.5f;
    float fc = field(c);
    float r = glm::length(hi - lo) * 0.5f;
    Block& b = blocks[n];
    // A distance can't change faster than the point moves, so a large value at the centre rules
    // out a crossing. For 8 points 0.01 apart, r is about 0.061 and the block is skipped beyond
    // about 0.103.
    if (std::abs(fc) > r * 1.25f + margin) {
      b.sign = fc < 0 ? -1.0f : 1.0f;
      return;
    }
    b.evaluated = true;
    b.values.assign(B * B * B, 1e3f);
    for (int kk = 0; kk < B; ++kk)
      for (int jj = 0; jj < B; ++jj)
        for (int ii = 0; ii < B; ++ii) {
          int gi = i * B + ii, gj = j * B + jj, gk = k * B + kk;
          if (gi >= nx || gj >= ny || gk >= nz) continue;
          b.values[(kk * B + jj) * B + ii] = field(point(gi, gj, gk));
        }
  });

  // Value at a grid point; a skipped block gives its sign times a large number.
  auto value = [&](int i, int j, int k) -> float {
    const Block& b = blocks[blockIndex(i / B, j / B, k / B)];
    if (!b.evaluated) return b.sign * 1e3f;
    return b.values[((k % B) * B + (j % B)) * B + (i % B)];
  };

  // 2. One vertex per cell that the surface crosses, at the mean of the edge crossings.
  static const int kCorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                    {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  static const int kEdge[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  std::vector<std::vector<glm::vec3>> blockVerts(blocks.size());
  parallelFor(int(blocks.size()), threads, [&](int n) {
    Block& b = blocks[n];
    if (!b.evaluated) return;
    int i0 = (n % bx) * B, j0 = ((n / bx) % by) * B, k0 = (n / (bx * by)) * B;
    b.verts.assign(B * B * B, -1);
    for (int kk = 0; kk < B; ++kk)
      for (int jj = 0; jj < B; ++jj)
        for (int ii = 0; ii < B; ++ii) {
          int i = i0 + ii, j = j0 + jj, k = k0 + kk;
          // The far corners may belong to the next block, which is why all values must be ready.
          if (i + 1 >= nx || j + 1 >= ny || k + 1 >= nz) continue;
          float v[8];
          int mask = 0;
          for (int c = 0; c < 8; ++c) {
            v[c] = value(i + kCorner[c][0], j + kCorner[c][1], k + kCorner[c][2]);
            // A value of exactly 0 counts as outside, here and in the edge tests, so the passes
            // agree on what is crossed.
            if (v[c] < 0) mask |= 1 << c;
          }
          if (mask == 0 || mask == 255) continue;
          glm::vec3 sum(0);
          int count = 0;
          for (auto& e : kEdge) {
            float va = v[e[0]], vb = v[e[1]];
            if ((va < 0) == (vb < 0)) continue;
            glm::vec3 pa = point(i + kCorner[e[0]][0], j + kCorner[e[0]][1], k + kCorner[e[0]][2]);
            glm::vec3 pb = point(i + kCorner[e[1]][0], j + kCorner[e[1]][1], k + kCorner[e[1]][2]);
            // The signs differ, so the divisor can't be 0. Values -0.002 and 0.006 give t = 0.25.
            float t = va / (va - vb);
            sum += pa + (pb - pa) * t;
            ++count;
          }
          glm::vec3 p = sum / float(count);
          // Newton steps onto the surface, kept inside a cell's reach.
          glm::vec3 lo = point(i, j, k), hi = point(i + 1, j + 1, k + 1);
          float reach = glm::length(hi - lo);
          glm::vec3 start = p;
          for (int s = 0; s < 3; ++s) {
            const float h = 2e-4f;
            float d = field(p);
            glm::vec3 grad(field(p + glm::vec3(h, 0, 0)) - field(p - glm::vec3(h, 0, 0)),
                           field(p + glm::vec3(0, h, 0)) - field(p - glm::vec3(0, h, 0)),
                           field(p + glm::vec3(0, 0, h)) - field(p - glm::vec3(0, 0, h)));
            grad /= 2 * h;
            // Dividing by the squared gradient corrects for fields that aren't true distances: a
            // value of 0.004 with slope 2 moves p by 0.002. A nearly flat gradient stops the
            // steps.
            float g2 = glm::dot(grad, grad);
            if (g2 < 1e-8f) break;
            p -= grad * (d / g2);
          }
          // A vertex that strayed more than the cell's diagonal goes back to the mean of the
          // crossings.
          if (glm::length(p - start) > reach) p = start;
          b.verts[(kk * B + jj) * B + ii] = int32_t(blockVerts[n].size());
          blockVerts[n].push_back(p);
        }
  });

  TriMesh out;
  std::vector<uint32_t> base(blocks.size(), 0);
  for (size_t n = 0; n < blocks.size(); ++n) {
    // Blocks with 5, 0 and 3 vertices get bases 0, 5 and 5.
    base[n] = uint32_t(out.positions.size());
    out.positions.insert(out.positions.end(), blockVerts[n].begin(), blockVerts[n].end());
  }
  auto cellVert = [&](int i, int j, int k) -> int64_t {
    size_t n = blockIndex(i / B, j / B, k / B);
    const Block& b = blocks[n];
    if (b.verts.empty()) return -1;
    int32_t v = b.verts[((k % B) * B + (j % B)) * B + (i % B)];
    return v < 0 ? -1 : int64_t(base[n]) + v;
  };

  // 3. A quad around every grid edge with a sign change, wound so the outside sees it
  //    counter-clockwise.
  std::vector<std::vector<uint32_t>> blockTris(blocks.size());
  parallelFor(int(blocks.size()), threads, [&](int n) {
    const Block& b = blocks[n];
    if (!b.evaluated) return;
    int i0 = (n % bx) * B, j0 = ((n / bx) % by) * B, k0 = (n / (bx * by)) * B;
    auto& tris = blockTris[n];
    for (int kk = 0; kk < B; ++kk)
      for (int jj = 0; jj < B; ++jj)
        for (int ii = 0; ii < B; ++ii) {
          int i = i0 + ii, j = j0 + jj, k = k0 + kk;
          // An edge needs cells on both sides, so edges at the grid's border give no quad. A
          // surface that reaches the border is left open there.
          if (i >= nx - 1 || j >= ny - 1 || k >= nz - 1 || i < 1 || j < 1 || k < 1) continue;
          float v0 = value(i, j, k);
          for (int axis = 0; axis < 3; ++axis) {
            int di = axis == 0, dj = axis == 1, dk = axis == 2;
            float v1 = value(i + di, j + dj, k + dk);
            if ((v0 < 0) == (v1 < 0)) continue;
            // The four cells sharing this edge, in order around the axis.
            int64_t q[4];
            if (axis == 0) {
              q[0] = cellVert(i, j - 1, k - 1), q[1] = cellVert(i, j, k - 1);
              q[2] = cellVert(i, j, k), q[3] = cellVert(i, j - 1, k);
            } else if (axis == 1) {
              q[0] = cellVert(i - 1, j, k - 1), q[1] = cellVert(i - 1, j, k);
              q[2] = cellVert(i, j, k), q[3] = cellVert(i, j, k - 1);
            } else {
              q[0] = cellVert(i - 1, j - 1, k), q[1] = cellVert(i, j - 1, k);
              q[2] = cellVert(i, j, k), q[3] = cellVert(i - 1, j, k);
            }
            if (q[0] < 0 || q[1] < 0 || q[2] < 0 || q[3] < 0) continue;
            bool flip = v0 >= 0;  // outside at the low end: the quad must face -axis
            uint32_t a = uint32_t(q[0]), bq = uint32_t(q[1]), c = uint32_t(q[2]),
                     d = uint32_t(q[3]);
            // Swapping the second and fourth corners reverses the loop but keeps a and c opposite,
            // as the diagonal test expects.
            if (flip) std::swap(bq, d);
            // Split along the shorter diagonal.
            const auto& P = out.positions;
            if (glm::length(P[a] - P[c]) <= glm::length(P[bq] - P[d])) {
              tris.insert(tris.end(), {a, bq, c, a, c, d});
            } else {
              tris.insert(tris.end(), {a, bq, d, bq, c, d});
            }
          }
        }
  });
  for (auto& t : blockTris) out.indices.insert(out.indices.end(), t.begin(), t.end());
  return out;
}

// The cross products are summed unnormalised, so larger triangles weigh more. A vertex with no
// area around it gets the up vector.
void computeNormals(const TriMesh& m, std::vector<glm::vec3>& normals) {
  normals.assign(m.positions.size(), glm::vec3(0));
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    normals[a] += n, normals[b] += n, normals[c] += n;
  }
  for (auto& n : normals) {
    float l = glm::length(n);
    n = l > 0 ? n / l : glm::vec3(0, 1, 0);
  }
}

}  // namespace fighterart
