// Builds the fighter meshes from the fields: mesh, hide what cloth covers, simplify (the face
// kept finer), then weights, occlusion, blend shapes, texture layout and tangents.
#include "model.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <glm/gtc/matrix_transform.hpp>
#include <thread>

#include "body.h"
#include "mesher.h"
#include "skeleton.h"
#include "uv_layout.h"

namespace fighterart {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
constexpr float kPi = 3.14159265f;
constexpr int kShapes = int(kShapeNames.size());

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

// A part of a mesh (one material) before its texture layout splits vertices.
struct Part {
  int material = 0;
  std::vector<vec3> pos, nrm;
  std::vector<uint32_t> idx;
  std::vector<std::array<uint16_t, 4>> joints;
  std::vector<vec4> weights;
  std::vector<float> ao;
  std::vector<vec3> uvPos;  // position the texture layout is taken from (long shorts)
  std::vector<std::vector<vec3>> dpos, dnrm;  // [shape][vertex]
  void resizeShapes() {
    dpos.assign(kShapes, std::vector<vec3>(pos.size(), vec3(0)));
    dnrm.assign(kShapes, std::vector<vec3>(pos.size(), vec3(0)));
  }
};

FieldFn fn(const Field& f) {
  return [&f](vec3 p) { return f.eval(p); };
}

GridSpec boxGrid(vec3 lo, vec3 hi, float cell) {
  return GridSpec{gridAxis(lo.x, hi.x, cell), gridAxis(lo.y, hi.y, cell),
                  gridAxis(lo.z, hi.z, cell)};
}

// Drops triangles for which `hidden` holds at all three corners (or at the centroid).
void dropTriangles(TriMesh& m, const std::function<bool(vec3)>& hidden, bool centroid) {
  std::vector<uint32_t> keep;
  std::vector<int8_t> h(m.positions.size(), -1);
  auto H = [&](uint32_t v) {
    if (h[v] < 0) h[v] = hidden(m.positions[v]) ? 1 : 0;
    return h[v] == 1;
  };
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    bool drop = centroid ? hidden((m.positions[a] + m.positions[b] + m.positions[c]) / 3.0f)
                         : (H(a) && H(b) && H(c));
    if (!drop) keep.insert(keep.end(), {a, b, c});
  }
  m.indices.swap(keep);
}

// Cuts every triangle that crosses the plane y = `y` so that an edge loop runs exactly along
// it (new vertices are shared between neighbours).
void splitAtHeight(TriMesh& m, float y) {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> cut;
  auto at = [&](uint32_t a, uint32_t b) {
    auto key = std::minmax(a, b);
    auto it = cut.find(key);
    if (it != cut.end()) return it->second;
    vec3 pa = m.positions[a], pb = m.positions[b];
    float t = (y - pa.y) / (pb.y - pa.y);
    uint32_t id = uint32_t(m.positions.size());
    m.positions.push_back(glm::mix(pa, pb, t));
    cut[key] = id;
    return id;
  };
  std::vector<uint32_t> out;
  out.reserve(m.indices.size() + m.indices.size() / 4);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    uint32_t v[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
    bool below[3];
    int n = 0;
    for (int k = 0; k < 3; ++k) n += (below[k] = m.positions[v[k]].y < y);
    if (n == 0 || n == 3) {
      out.insert(out.end(), v, v + 3);
      continue;
    }
    // Rotate so that v[0] is the corner alone on its side.
    int lone = 0;
    for (int k = 0; k < 3; ++k)
      if (below[k] == (n == 1)) lone = k;
    uint32_t a = v[lone], b = v[(lone + 1) % 3], c = v[(lone + 2) % 3];
    uint32_t ab = at(a, b), ac = at(a, c);
    out.insert(out.end(), {a, ab, ac, ab, b, c, ab, c, ac});
  }
  m.indices.swap(out);
}

// Simplifies the triangles selected by each region to its target, borders between regions
// locked so they stay joined, then drops unused vertices.
TriMesh simplify(const TriMesh& m,
                 const std::vector<std::pair<std::function<bool(vec3)>, size_t>>& regions) {
  std::vector<std::vector<uint32_t>> sets(regions.size());
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    vec3 c = (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] +
              m.positions[m.indices[t + 2]]) /
             3.0f;
    for (size_t r = 0; r < regions.size(); ++r)
      if (!regions[r].first || regions[r].first(c)) {
        sets[r].insert(sets[r].end(), &m.indices[t], &m.indices[t] + 3);
        break;
      }
  }
  std::vector<uint32_t> all;
  for (size_t r = 0; r < regions.size(); ++r) {
    auto& in = sets[r];
    if (in.empty()) continue;
    std::vector<uint32_t> out(in.size());
    unsigned opts = regions.size() > 1 ? meshopt_SimplifyLockBorder : 0;
    size_t n =
        meshopt_simplify(out.data(), in.data(), in.size(), &m.positions[0].x, m.positions.size(),
                         sizeof(vec3), regions[r].second * 3, 0.05f, opts, nullptr);
    if (std::getenv("FIGHTER_TIMES"))
      std::fprintf(stderr, "  region %zu: %zu -> %zu triangles\n", r, in.size() / 3, n / 3);
    all.insert(all.end(), out.begin(), out.begin() + n);
  }
  TriMesh r;
  std::vector<uint32_t> remap(m.positions.size(), UINT32_MAX);
  for (uint32_t& v : all) {
    if (remap[v] == UINT32_MAX) {
      remap[v] = uint32_t(r.positions.size());
      r.positions.push_back(m.positions[v]);
    }
    r.indices.push_back(remap[v]);
  }
  return r;
}

Part toPart(const TriMesh& m, int material) {
  Part p;
  p.material = material;
  p.pos = m.positions;
  p.idx = m.indices;
  p.uvPos = p.pos;
  return p;
}

void fieldNormals(Part& p, const FieldFn& f) {
  p.nrm.resize(p.pos.size());
  for (size_t i = 0; i < p.pos.size(); ++i) {
    vec3 g = gradientOf(f, p.pos[i]);
    float l = glm::length(g);
    p.nrm[i] = l > 1e-6f ? g / l : vec3(0, 1, 0);
  }
}

// Skin weights from the body field: every shape near the surface at this point pulls on its
// joint, the nearer the stronger; the four strongest joints are kept. `allowed` limits the
// joints (empty: all).
void skinWeights(Part& p, const Field& body, const std::vector<int>& allowed, int threads) {
  p.joints.resize(p.pos.size());
  p.weights.resize(p.pos.size());
  const float sigma = 0.016f;
  parallelFor(int(p.pos.size()), threads, [&](int i) {
    std::vector<float> d;
    body.shapeDistances(p.pos[i], d);
    std::vector<float> w(kJoints.size(), 0.0f);
    float dmin = 1e9f;
    for (size_t s = 0; s < d.size(); ++s) {
      int j = body.shapes[s].joint;
      if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), j) == allowed.end())
        continue;
      dmin = std::min(dmin, d[s]);
    }
    for (size_t s = 0; s < d.size(); ++s) {
      int j = body.shapes[s].joint;
      if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), j) == allowed.end())
        continue;
      if (d[s] > 1e8f) continue;
      w[j] += std::exp(-(d[s] - dmin) / sigma);
    }
    std::array<int, 4> best{0, 0, 0, 0};
    std::vector<int> order(w.size());
    for (size_t j = 0; j < w.size(); ++j) order[j] = int(j);
    std::partial_sort(order.begin(), order.begin() + 4, order.end(),
                      [&](int a, int b) { return w[a] > w[b]; });
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
      best[k] = order[k];
      if (w[order[k]] < 0.02f * w[order[0]]) w[order[k]] = 0;
      sum += w[order[k]];
    }
    vec4 out(0);
    for (int k = 0; k < 4; ++k) out[k] = sum > 0 ? w[best[k]] / sum : (k == 0 ? 1.0f : 0.0f);
    if (sum <= 0) best = {int(joint("Hips")), 0, 0, 0};
    p.joints[i] = {uint16_t(best[0]), uint16_t(best[1]), uint16_t(best[2]), uint16_t(best[3])};
    p.weights[i] = out;
  });
}

void fixedWeights(Part& p, int j) {
  p.joints.assign(p.pos.size(), {uint16_t(j), 0, 0, 0});
  p.weights.assign(p.pos.size(), vec4(1, 0, 0, 0));
}

float jointWeight(const Part& p, size_t v, int j) {
  float w = 0;
  for (int k = 0; k < 4; ++k)
    if (p.joints[v][k] == j) w += p.weights[v][k];
  return w;
}

void occlusion(Part& p, const std::function<float(vec3)>& all, int threads) {
  p.ao.resize(p.pos.size());
  parallelFor(int(p.pos.size()), threads, [&](int i) {
    float occ = 0, weight = 1;
    for (int s = 1; s <= 5; ++s) {
      float h = 0.012f * s;
      float d = all(p.pos[i] + p.nrm[i] * h);
      occ += weight * std::max(h - d, 0.0f) / h;
      weight *= 0.6f;
    }
    p.ao[i] = std::clamp(1.0f - 0.5f * occ, 0.15f, 1.0f);
  });
}

// Moves each vertex (after `warp`) onto `target`; records the delta into shape `s`.
void shapeOnto(Part& p, int s, const Field& target, int threads,
               const std::function<bool(size_t)>& affected = {},
               const std::function<vec3(size_t, vec3)>& warp = {},
               const std::vector<vec3>* from = nullptr) {
  const std::vector<vec3>& base = from ? *from : p.pos;
  parallelFor(int(p.pos.size()), threads, [&](int i) {
    if (affected && !affected(i)) return;
    vec3 q = warp ? warp(i, base[i]) : base[i];
    q = target.project(q, 8);
    p.dpos[s][i] = q - base[i];
    vec3 g = target.gradient(q);
    float l = glm::length(g);
    vec3 n = l > 1e-6f ? g / l : p.nrm[i];
    p.dnrm[s][i] = n - p.nrm[i];
  });
}

// Moves p onto the field's surface across only, keeping its height (the shorts' folded band).
vec3 acrossOnto(const Field& f, vec3 q) {
  for (int s = 0; s < 4; ++s) {
    vec3 g = f.gradient(q);
    g.y = 0;
    float g2 = glm::dot(g, g);
    if (g2 < 1e-8f) break;
    q -= g * (f.eval(q) / g2);
  }
  return q;
}

// Smooth bump for the face warps.
float bump(vec3 p, vec3 c, float r) {
  float d2 = glm::dot(p - c, p - c) / (r * r);
  return std::exp(-d2);
}

vec3 faceWarp(const Part& part, size_t v, vec3 p, const Face& f) {
  const int jaw = joint("Jaw");
  vec3 hinge = jointPos("Jaw");
  float wj = jointWeight(part, v, jaw);
  glm::mat3 rot = glm::mat3(glm::rotate(glm::mat4(1), f.jaw * wj, vec3(1, 0, 0)));
  vec3 q = hinge + rot * (p - hinge);
  for (float s : {-1.0f, 1.0f}) {
    // The brows move as wholes, inner and outer ends apart, with their painted hairs.
    q += vec3(-s * f.browPinch, f.browInner, 0) * bump(p, {s * 0.014f, 1.766f, 0.089f}, 0.017f);
    q += vec3(0, f.browOuter, 0) * bump(p, {s * 0.052f, 1.762f, 0.072f}, 0.018f);
    q += vec3(s * f.wide, f.corner, 0) * bump(p, {s * 0.025f, 1.659f, 0.089f}, 0.012f);
    q += vec3(0, f.cheek, f.cheek * 0.5f) * bump(p, {s * 0.046f, 1.713f, 0.07f}, 0.022f);
  }
  return q;
}

// Texture layout: each triangle takes one chart; vertices are split where charts meet and
// where a cylinder's seam runs, so every triangle's coordinates are continuous.
struct Layout {
  std::function<int(const Part&, uint32_t a, uint32_t b, uint32_t c)> chartOf;
  std::function<vec2(int chart, vec3 p)> uv;
  std::function<vec2(int chart)> period;  // per axis, 0 when not periodic
};

void emit(const Part& p, const Layout& lay, OutMesh& out) {
  std::map<std::tuple<uint32_t, int, int, int>, uint32_t> made;
  OutSubmesh sub;
  sub.first = uint32_t(out.indices.size());
  sub.material = p.material;
  if (out.shapes.empty()) {
    out.shapes.resize(kShapes);
    for (int s = 0; s < kShapes; ++s) out.shapes[s].name = kShapeNames[s];
  }
  for (size_t t = 0; t < p.idx.size(); t += 3) {
    uint32_t v[3] = {p.idx[t], p.idx[t + 1], p.idx[t + 2]};
    int c = lay.chartOf(p, v[0], v[1], v[2]);
    vec2 uv[3];
    for (int k = 0; k < 3; ++k) uv[k] = lay.uv(c, p.uvPos[v[k]]);
    vec2 per = lay.period(c);
    int wrap[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    for (int axis = 0; axis < 2; ++axis) {
      if (per[axis] <= 0) continue;
      for (int k = 1; k < 3; ++k) {
        while (uv[k][axis] - uv[0][axis] > per[axis] * 0.5f)
          uv[k][axis] -= per[axis], --wrap[k][axis];
        while (uv[k][axis] - uv[0][axis] < -per[axis] * 0.5f)
          uv[k][axis] += per[axis], ++wrap[k][axis];
      }
    }
    for (int k = 0; k < 3; ++k) {
      auto key = std::make_tuple(v[k], c, wrap[k][0], wrap[k][1]);
      auto it = made.find(key);
      uint32_t id;
      if (it != made.end()) {
        id = it->second;
      } else {
        id = uint32_t(out.positions.size());
        made[key] = id;
        out.positions.push_back(p.pos[v[k]]);
        out.normals.push_back(p.nrm[v[k]]);
        out.uvs.push_back(uv[k]);
        out.colors.emplace_back(1, 1, 1, p.ao[v[k]]);
        out.joints.push_back(p.joints[v[k]]);
        out.weights.push_back(p.weights[v[k]]);
        for (int s = 0; s < kShapes; ++s) {
          out.shapes[s].dpos.push_back(p.dpos[s][v[k]]);
          out.shapes[s].dnormal.push_back(p.dnrm[s][v[k]]);
        }
      }
      out.indices.push_back(id);
    }
  }
  sub.count = uint32_t(out.indices.size()) - sub.first;
  out.submeshes.push_back(sub);
}

void computeTangents(OutMesh& m) {
  std::vector<vec3> tan(m.positions.size(), vec3(0)), bit(m.positions.size(), vec3(0));
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    vec3 e1 = m.positions[b] - m.positions[a], e2 = m.positions[c] - m.positions[a];
    vec2 d1 = m.uvs[b] - m.uvs[a], d2 = m.uvs[c] - m.uvs[a];
    float det = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(det) < 1e-12f) continue;
    float r = 1.0f / det;
    vec3 sdir = (e1 * d2.y - e2 * d1.y) * r, tdir = (e2 * d1.x - e1 * d2.x) * r;
    for (uint32_t v : {a, b, c}) tan[v] += sdir, bit[v] += tdir;
  }
  m.tangents.resize(m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    vec3 n = m.normals[i];
    vec3 t = tan[i] - n * glm::dot(n, tan[i]);
    float l = glm::length(t);
    if (l < 1e-8f) {
      t = glm::normalize(glm::cross(n, std::abs(n.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    } else {
      t /= l;
    }
    // The bitangent cross(n, t) * w points up the image (toward smaller v), the way normal
    // maps have green.
    float w = glm::dot(glm::cross(n, t), bit[i]) < 0 ? 1.0f : -1.0f;
    m.tangents[i] = vec4(t, w);
  }
}

// The body's skin layout (uv_layout.h): the chart of the strongest joint of most corners.
Layout bodyLayout() {
  Layout l;
  l.chartOf = [](const Part& p, uint32_t a, uint32_t b, uint32_t c) {
    int ca = chartOfJoint(p.joints[a][0]), cb = chartOfJoint(p.joints[b][0]),
        cc = chartOfJoint(p.joints[c][0]);
    int chart = cb == cc ? cb : ca;
    if (chart == Head) {
      vec3 pa = p.uvPos[a], pb = p.uvPos[b], pc = p.uvPos[c];
      int ear = earChartOf((pa + pb + pc) / 3.0f, p.nrm[a] + p.nrm[b] + p.nrm[c]);
      if (ear >= 0) return ear;
    }
    return chart;
  };
  l.uv = [](int c, vec3 p) { return c >= kChartCount ? earUV(c, p) : chartUV(ChartId(c), p); };
  l.period = [](int c) {
    if (c >= kChartCount) return vec2(0);
    float per = chartPeriod(ChartId(c));
    return charts()[c].alongU ? vec2(0, per) : vec2(per, 0);
  };
  return l;
}

// A UV sphere for an eyeball, its pole looking forward (+z).
TriMesh eyeball(vec3 c, float r) {
  TriMesh m;
  const int rings = 10, segs = 16;
  for (int i = 0; i <= rings; ++i)
    for (int j = 0; j < segs; ++j) {
      float th = kPi * i / rings, ph = 2 * kPi * j / segs;
      m.positions.push_back(
          c + r * vec3(std::sin(th) * std::cos(ph), std::sin(th) * std::sin(ph), std::cos(th)));
    }
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segs; ++j) {
      uint32_t a = i * segs + j, b = i * segs + (j + 1) % segs, cc = a + segs, d = b + segs;
      m.indices.insert(m.indices.end(), {a, cc, b, b, cc, d});
    }
  return m;
}

struct BodyBuild {
  std::string name;
  Build base;
};

OutMesh buildBody(const BodyBuild& bb, int threads, BakeStats* stats) {
  const Build& base = bb.base;
  auto t0 = std::chrono::steady_clock::now();
  auto lap = [&](const char* what) {
    if (std::getenv("FIGHTER_TIMES"))
      std::fprintf(stderr, "  %s %s %.2f s\n", bb.name.c_str(), what,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  };
  Field body = bodyField(base);
  Field shortsShort = shortsField(base, kShortHem);
  Field shortsLong = shortsField(base, kLongHem);
  Field gloves = glovesField(base);
  Field wraps = wrapsField(base);

  // 1. The skin, on a grid finer around the face.
  GridSpec grid;
  grid.xs = gridAxis(-0.74f, 0.74f, 0.0032f, -0.11f, 0.11f, 0.0012f);
  grid.ys = gridAxis(-0.01f, 1.885f, 0.0032f, 1.585f, 1.875f, 0.0012f);
  grid.zs = gridAxis(-0.19f, 0.24f, 0.0032f, -0.11f, 0.13f, 0.0012f);
  TriMesh skin = meshField(fn(body), grid, threads);
  // Skin that cloth covers for good is dropped: it could only poke through.
  dropTriangles(
      skin,
      [&](vec3 p) {
        return shortsShort.eval(p) < -0.006f || gloves.eval(p) < -0.004f || wraps.eval(p) < -0.003f;
      },
      false);
  lap("skin meshed");
  // The head is kept finest, the ears with a share of their own, so their detail does not
  // take the triangles of the planes beside them (long triangles there shade badly). Few
  // parts: a part's border is kept whole, and a long one would starve its inside.
  auto inHead = [](vec3 p) { return p.y > 1.585f && std::abs(p.x) < 0.12f; };
  auto inEar = [&](vec3 p) {
    return inHead(p) && std::abs(p.x) > 0.064f && p.y > 1.670f && p.y < 1.768f && p.z > -0.05f &&
           p.z < 0.02f;
  };
  skin = simplify(skin, {{inEar, 1200}, {inHead, 5300}, {{}, 4200}});

  lap("skin simplified");
  // 2. Cloth shells; what lies inside the body (their cut ends) is dropped.
  auto outsideBody = [&](TriMesh& m) {
    dropTriangles(
        m, [&](vec3 p) { return body.eval(p) < -0.002f; }, true);
  };
  TriMesh shorts = meshField(
      fn(shortsLong), boxGrid({-0.32f, 0.50f, -0.22f}, {0.32f, 1.05f, 0.20f}, 0.003f), threads);
  outsideBody(shorts);
  shorts = simplify(shorts, {{{}, 1400}});
  // An edge loop exactly at the short hem gives the folded hem a straight edge.
  splitAtHeight(shorts, kShortHem);
  TriMesh glv = meshField(fn(gloves),
                          boxGrid({-0.76f, 0.84f, -0.12f}, {0.76f, 1.20f, 0.20f}, 0.003f), threads);
  outsideBody(glv);
  glv = simplify(glv, {{{}, 1100}});
  TriMesh wrp = meshField(
      fn(wraps), boxGrid({-0.22f, 0.02f, -0.12f}, {0.22f, 0.19f, 0.16f}, 0.0025f), threads);
  outsideBody(wrp);
  wrp = simplify(wrp, {{{}, 500}});

  lap("cloth");
  // 3. Per-vertex data.
  auto covering = [&](vec3 p) {
    return std::min(std::min(body.eval(p), shortsShort.eval(p)),
                    std::min(gloves.eval(p), wraps.eval(p)));
  };
  Part skinP = toPart(skin, MatBody), shortsP = toPart(shorts, MatShorts),
       glovesP = toPart(glv, MatGloves), wrapsP = toPart(wrp, MatWraps);
  fieldNormals(skinP, fn(body));
  fieldNormals(glovesP, fn(gloves));
  fieldNormals(wrapsP, fn(wraps));
  skinWeights(skinP, body, {}, threads);
  skinWeights(wrapsP, body, {}, threads);
  std::vector<int> handL = {joint("LeftHand"), joint("LeftForearm")},
                   handR = {joint("RightHand"), joint("RightForearm")};
  {
    Part l = glovesP, r = glovesP;
    skinWeights(l, body, handL, threads);
    skinWeights(r, body, handR, threads);
    glovesP.joints.resize(glovesP.pos.size());
    glovesP.weights.resize(glovesP.pos.size());
    for (size_t i = 0; i < glovesP.pos.size(); ++i) {
      bool left = glovesP.pos[i].x < 0;
      glovesP.joints[i] = left ? l.joints[i] : r.joints[i];
      glovesP.weights[i] = left ? l.weights[i] : r.weights[i];
    }
  }

  // Shorts: built long; the part below the short hem is folded up into a thin band at the
  // hem, and blend shape 8 lets it down.
  std::vector<vec3> longPos = shortsP.pos;
  {
    fieldNormals(shortsP, fn(shortsLong));
    for (size_t i = 0; i < shortsP.pos.size(); ++i) {
      vec3 p = shortsP.pos[i];
      if (p.y >= kShortHem) continue;
      float depth = kShortHem - p.y;
      shortsP.pos[i] = acrossOnto(shortsLong, vec3(p.x, kShortHem - 0.004f - depth * 0.015f, p.z));
    }
    skinWeights(shortsP, body, {}, threads);
  }

  // Eyeballs.
  Part eyesP;
  eyesP.material = MatEyes;
  for (const char* e : {"LeftEye", "RightEye"}) {
    TriMesh ball = eyeball(jointPos(e), kEyeRadius);
    uint32_t off = uint32_t(eyesP.pos.size());
    for (vec3 p : ball.positions) {
      eyesP.pos.push_back(p);
      eyesP.nrm.push_back(glm::normalize(p - jointPos(e)));
      eyesP.joints.push_back({uint16_t(joint(e)), 0, 0, 0});
      eyesP.weights.emplace_back(1, 0, 0, 0);
    }
    for (uint32_t i : ball.indices) eyesP.idx.push_back(i + off);
  }
  eyesP.uvPos = eyesP.pos;

  for (Part* p : {&skinP, &glovesP, &wrapsP, &eyesP}) {
    p->resizeShapes();
    occlusion(*p, covering, threads);
  }
  {
    // The shorts' occlusion is taken let down: folded, the band under the hem would shade
    // the whole of the long legs dark.
    shortsP.resizeShapes();
    std::swap(shortsP.pos, longPos);
    occlusion(shortsP, covering, threads);
    std::swap(shortsP.pos, longPos);
  }

  lap("weights, occlusion");
  // 4. Blend shapes.
  const Face faces[5] = {facePain(), faceAnger(), faceJoy(), faceKnockOut(), faceSwollen()};
  auto headVertex = [&](size_t i) { return skinP.pos[i].y > 1.56f; };
  for (int s = 0; s < 5; ++s) {
    Build b = base;
    b.face = faces[s];
    Field target = bodyField(b);
    shapeOnto(skinP, s, target, threads, headVertex,
              [&](size_t i, vec3 p) { return faceWarp(skinP, i, p, faces[s]); });
  }
  for (int s = 5; s < 8; ++s) {
    Build b = base;
    (s == 5 ? b.fat : s == 6 ? b.muscle : b.slim) = 1.0f;
    shapeOnto(skinP, s, bodyField(b), threads);
    Field longTarget = shortsField(b, kLongHem, false);
    shapeOnto(shortsP, s, longTarget, threads, {}, {}, &longPos);
    // The folded band follows the build at its own height: the let-down cloth's change (an
    // inner thigh's, say) would throw the fold about between the legs.
    for (size_t i = 0; i < shortsP.pos.size(); ++i) {
      if (longPos[i].y >= kShortHem) continue;
      vec3 q = acrossOnto(longTarget, shortsP.pos[i]);
      shortsP.dpos[s][i] = q - shortsP.pos[i];
      vec3 g = longTarget.gradient(q);
      float l = glm::length(g);
      shortsP.dnrm[s][i] = (l > 1e-6f ? g / l : shortsP.nrm[i]) - shortsP.nrm[i];
    }
    shapeOnto(wrapsP, s, wrapsField(b), threads);
  }
  for (size_t i = 0; i < shortsP.pos.size(); ++i) {
    shortsP.dpos[8][i] = longPos[i] - shortsP.pos[i];
    shortsP.dnrm[8][i] = vec3(0);
  }
  shortsP.uvPos = longPos;

  lap("blend shapes");
  // 5. Texture layout.
  OutMesh out;
  out.name = bb.name;
  emit(skinP, bodyLayout(), out);
  {
    // Shorts: around the waist, the seam at the back; v from the waistband top (0) to the
    // long hem (1). Below the crotch each leg is mapped around its own axis onto its half of
    // the width (the outside at the side stripe, the inside seam where front and back centres
    // meet), so the inner thighs take the middle of the design, not the side.
    Layout l;
    // Two charts, front and back, so a triangle on a leg's inside seam takes one side's u.
    l.chartOf = [](const Part& pt, uint32_t a, uint32_t b, uint32_t c) {
      return (pt.uvPos[a].z + pt.uvPos[b].z + pt.uvPos[c].z) >= 0.0f ? 0 : 1;
    };
    l.uv = [](int chart, vec3 p) {
      const float kCrotch = 0.83f, kHips = 0.92f;
      float uWaist = 0.5f + std::atan2(p.x, p.z + 0.01f) / (2 * kPi);
      float v = (kWaist + 0.004f - p.y) / (kWaist - kLongHem + 0.008f);
      float t = std::clamp((p.y - kCrotch) / (kHips - kCrotch), 0.0f, 1.0f);
      if (t >= 1.0f) return vec2(uWaist, v);
      float s = p.x < 0 ? -1.0f : 1.0f;
      float cx = s * (0.102f + 0.02f * (0.935f - p.y) / 0.42f);
      float a = std::atan2(p.z, (p.x - cx) * s);  // 0 outside, +pi/2 front, -pi/2 back
      if (chart == 0 && a < -0.5f * kPi) a += 2 * kPi;
      if (chart == 1 && a > 0.5f * kPi) a -= 2 * kPi;
      float uLeg = s < 0 ? 0.25f + a / kPi * 0.25f : 0.75f - a / kPi * 0.25f;
      while (uWaist - uLeg > 0.5f) uWaist -= 1;
      while (uWaist - uLeg < -0.5f) uWaist += 1;
      t = t * t * (3 - 2 * t);
      return vec2(glm::mix(uLeg, uWaist, t), v);
    };
    l.period = [](int) { return vec2(1, 0); };
    emit(shortsP, l, out);
  }
  {
    // Gloves: around the forearm axis of each hand, one texture for both.
    Layout l;
    l.chartOf = [](const Part& p, uint32_t a, uint32_t, uint32_t) {
      return p.pos[a].x < 0 ? 0 : 1;
    };
    l.uv = [](int c, vec3 p) {
      const char* side = c == 0 ? "Left" : "Right";
      vec3 wr = jointPos((std::string(side) + "Hand").c_str());
      vec3 fi = jointPos((std::string(side) + "Fist").c_str());
      glm::mat3 ax = frameAlong(fi - wr);
      vec3 d = p - wr;
      float along = glm::dot(d, ax[1]);
      float a = std::atan2(glm::dot(d, ax[0]) * (c == 0 ? -1.0f : 1.0f), glm::dot(d, ax[2]));
      return vec2(0.5f + a / (2 * kPi), 0.55f - along / 0.26f);
    };
    l.period = [](int) { return vec2(1, 0); };
    emit(glovesP, l, out);
  }
  {
    Layout l;
    l.chartOf = [](const Part& p, uint32_t a, uint32_t, uint32_t) {
      return p.pos[a].x < 0 ? 0 : 1;
    };
    l.uv = [](int c, vec3 p) {
      vec3 ankle = jointPos(c == 0 ? "LeftFoot" : "RightFoot");
      float a = std::atan2(p.x - ankle.x, p.z - ankle.z);
      return vec2(0.5f + a / (2 * kPi), (0.17f - p.y) / 0.14f);
    };
    l.period = [](int) { return vec2(1, 0); };
    emit(wrapsP, l, out);
  }
  {
    Layout l;
    l.chartOf = [](const Part& p, uint32_t a, uint32_t, uint32_t) {
      return p.pos[a].x < 0 ? 0 : 1;
    };
    l.uv = [](int c, vec3 p) {
      vec3 e = jointPos(c == 0 ? "LeftEye" : "RightEye");
      vec3 d = glm::normalize(p - e);
      float th = std::acos(std::clamp(d.z, -1.0f, 1.0f));
      float ph = std::atan2(d.y, d.x);
      return vec2(0.5f + ph / (2 * kPi), th / kPi);
    };
    l.period = [](int) { return vec2(1, 0); };
    emit(eyesP, l, out);
  }
  computeTangents(out);
  if (stats) stats->triangles.emplace_back(out.name, out.triangles());
  return out;
}

OutMesh buildStyle(int style, int threads, BakeStats* stats) {
  const StyleDef& def = hairStyles()[style];
  Field body = bodyField(Build{});
  FieldFn f = hairField(style, Build{});
  TriMesh m = meshField(
      f, boxGrid({-0.16f, 1.52f, -0.20f}, {0.16f, 1.98f, 0.16f}, def.beard ? 0.0015f : 0.0018f),
      threads);
  dropTriangles(
      m, [&](vec3 p) { return body.eval(p) < -0.001f; }, true);
  m = simplify(m, {{{}, def.beard ? size_t(1600) : size_t(2600)}});
  Part p = toPart(m, def.beard ? MatBeard : MatHair);
  fieldNormals(p, f);
  if (def.beard) {
    skinWeights(p, body, {joint("Head"), joint("Jaw")}, threads);
  } else {
    fixedWeights(p, joint("Head"));
  }
  p.resizeShapes();
  occlusion(
      p, [&](vec3 q) { return std::min(body.eval(q), f(q)); }, threads);
  // Spherical layout about the head: strands run from the crown (v = 0) down.
  Layout l;
  l.chartOf = [](const Part&, uint32_t, uint32_t, uint32_t) { return 0; };
  l.uv = [](int, vec3 q) {
    vec3 d = q - vec3(0, 1.73f, -0.01f);
    float th = std::acos(std::clamp(d.y / std::max(glm::length(d), 1e-6f), -1.0f, 1.0f));
    float ph = std::atan2(d.x, -d.z);
    return vec2(0.5f + ph / (2 * kPi) * 2.0f, th / kPi * 2.0f);
  };
  l.period = [](int) { return vec2(2, 0); };
  OutMesh out;
  out.name = def.name;
  emit(p, l, out);
  out.shapes.clear();  // hair carries no blend shapes
  computeTangents(out);
  if (stats) stats->triangles.emplace_back(out.name, out.triangles());
  return out;
}

}  // namespace

OutModel buildFighter(int threads, BakeStats* stats) {
  OutModel m;
  m.materials = {
      // Skin: a soft sheen, not a gloss (the renderer adds the sweat on top).
      {"Body", vec4(1), "../Skins/Skin1.png", "../Normals/BodyNormal1.png", "skin", 0.74f},
      {"Shorts", vec4(1), "../Cloth/Cloth1.png", "", "lit", 0.45f},
      {"Gloves", vec4(1), "FighterGloves.png", "", "lit", 0.3f},
      {"Wraps", vec4(1), "FighterWraps.png", "", "lit", 0.9f},
      {"Eyes", vec4(1), "FighterEyes.png", "", "lit", 0.15f},
      {"Hair", vec4(0.2f, 0.15f, 0.1f, 1), "FighterHair.png", "FighterHairNormal.png", "lit",
       0.66f},
      {"Beard", vec4(0.2f, 0.15f, 0.1f, 1), "FighterBeard.png", "FighterBeardNormal.png", "lit",
       0.7f},
  };
  std::vector<BodyBuild> bodies = {{"Body", Build{}}, {"Body2", Build{0, 0, 0, 1, Face{}}}};
  // FIGHTER_QUICK=1 bakes the standard body alone (for working on the sculpt).
  const bool quick = std::getenv("FIGHTER_QUICK") != nullptr;
  if (quick) bodies.resize(1);
  // The bodies and the hair are built side by side: their simplification runs on one core.
  const size_t styles = quick ? 0 : hairStyles().size();
  std::vector<OutMesh> meshes(bodies.size() + styles);
  std::vector<BakeStats> part(meshes.size());
  std::vector<std::thread> tasks;
  for (size_t b = 0; b < bodies.size(); ++b)
    tasks.emplace_back([&, b] { meshes[b] = buildBody(bodies[b], threads, &part[b]); });
  tasks.emplace_back([&] {
    for (size_t s = 0; s < styles; ++s)
      meshes[bodies.size() + s] = buildStyle(int(s), threads, &part[bodies.size() + s]);
  });
  for (auto& t : tasks) t.join();
  m.meshes = std::move(meshes);
  if (stats)
    for (auto& p : part)
      stats->triangles.insert(stats->triangles.end(), p.triangles.begin(), p.triangles.end());
  return m;
}

}  // namespace fighterart
