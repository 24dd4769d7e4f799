/*
 * Renders baked glTF meshes into pictures on the CPU. Picture holds straight RGBA floats and goes
 * to and from PNG through Cairo; loadSheetMeshes joins a mesh's primitives into one vertex list in
 * game space; Canvas rasterises such meshes into a cell of its picture, with a depth buffer of the
 * same size. A cell is an ivec4 of left, top, width and height and must lie within the picture.
 * Filling a cell also resets its depth, and the meshes drawn there afterwards hide one another by
 * depth, whatever their order.
 */
#include "sheet_render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fighterart {

// A file that Cairo cannot read gives an empty picture, which sample then treats as plain white.
Picture Picture::load(const std::string& file) {
  Picture p;
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return p;
  }
  // The PNG may load in another pixel format, so it is repainted into ARGB32 and the loop below
  // can rely on four bytes per pixel with alpha on top.
  cairo_surface_t* c = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  cairo_t* cr = cairo_create(c);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(c);
  p.w = cairo_image_surface_get_width(c);
  p.h = cairo_image_surface_get_height(c);
  int stride = cairo_image_surface_get_stride(c);
  const uint8_t* d = cairo_image_surface_get_data(c);
  p.px.resize(size_t(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      uint32_t v;
      std::memcpy(&v, d + y * stride + x * 4, 4);
      float a = ((v >> 24) & 255) / 255.0f;
      glm::vec3 rgb(((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f);
      // Cairo stores premultiplied colour; at zero alpha there is nothing to divide by and the
      // colour stays as it is.
      if (a > 0) rgb /= a;
      p.px[size_t(y) * p.w + x] = glm::vec4(rgb, a);
    }
  cairo_surface_destroy(c);
  cairo_surface_destroy(s);
  return p;
}

// Bilinear lookup that repeats at the borders. Pixel centres sit at half steps, hence the 0.5:
// with w = 4 and uv.x = 0, x is -0.5, so columns -1 (wrapped to 3) and 0 are mixed half and half.
glm::vec4 Picture::sample(glm::vec2 uv) const {
  if (empty()) return glm::vec4(1);
  float x = uv.x * w - 0.5f, y = uv.y * h - 0.5f;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int xx, int yy) {
    // The remainder of a negative number is negative in C++, so w is added before the second
    // modulo.
    xx = ((xx % w) + w) % w;
    yy = ((yy % h) + h) % h;
    return px[size_t(yy) * w + xx];
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx),
                  glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// Alpha is dropped, not multiplied in. The clamp matters because lit colours can exceed 1 and
// would otherwise spill into the neighbouring channel's bits.
bool Picture::savePng(const std::string& file) const {
  cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  int stride = cairo_image_surface_get_stride(c);
  uint8_t* d = cairo_image_surface_get_data(c);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      glm::vec4 v = glm::clamp(px[size_t(y) * w + x], 0.0f, 1.0f);
      uint32_t o = 0xff000000u | (uint32_t(v.r * 255 + 0.5f) << 16) |
                   (uint32_t(v.g * 255 + 0.5f) << 8) | uint32_t(v.b * 255 + 0.5f);
      std::memcpy(d + y * stride + x * 4, &o, 4);
    }
  cairo_surface_mark_dirty(c);
  bool ok = cairo_surface_write_to_png(c, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(c);
  return ok;
}

// Averages blocks of f by f pixels. Columns and rows that do not fill a block are left out: a
// width of 5 with f = 2 gives 2, and column 4 is not used.
Picture Picture::shrunk(int f) const {
  Picture p;
  p.w = w / f, p.h = h / f;
  p.px.assign(size_t(p.w) * p.h, glm::vec4(0));
  for (int y = 0; y < p.h * f; ++y)
    for (int x = 0; x < p.w * f; ++x) p.px[size_t(y / f) * p.w + x / f] += px[size_t(y) * w + x];
  for (auto& v : p.px) v /= float(f * f);
  return p;
}

// Returns an empty list and sets error if the file does not open or parse. Beyond that it relies
// on the expected layout: tightly packed float attributes and 32-bit indices, copied as raw bytes
// without looking at component types or strides.
std::vector<SheetMesh> loadSheetMeshes(const std::string& file, std::string* error) {
  using nlohmann::json;
  std::vector<SheetMesh> out;
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot open " + file;
    return out;
  }
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = file + " is not JSON";
    return out;
  }
  // Keeps the final slash. Without a slash, npos + 1 wraps to 0 and dir is empty, so the buffer is
  // looked up in the working directory.
  std::string dir = file.substr(0, file.find_last_of('/') + 1);
  std::ifstream bf(dir + doc["buffers"][0]["uri"].get<std::string>(), std::ios::binary);
  std::vector<char> bin((std::istreambuf_iterator<char>(bf)), std::istreambuf_iterator<char>());
  auto data = [&](int acc) -> const char* {
    const json& a = doc["accessors"][acc];
    const json& v = doc["bufferViews"][a["bufferView"].get<int>()];
    return bin.data() + v.value("byteOffset", size_t(0)) + a.value("byteOffset", size_t(0));
  };
  auto count = [&](int acc) { return doc["accessors"][acc]["count"].get<size_t>(); };
  // Used for positions, normals and shape deltas alike, so that all of them are mirrored in z
  // together.
  auto vec3s = [&](int acc) {
    std::vector<glm::vec3> r(count(acc));
    std::memcpy(r.data(), data(acc), r.size() * 12);
    for (auto& p : r) p.z = -p.z;  // back to game space
    return r;
  };
  for (const json& jm : doc["meshes"]) {
    SheetMesh m;
    m.name = jm["name"];
    // Each primitive has its own vertices; they are appended as the game's loader does.
    for (const json& p : jm["primitives"]) {
      const json& a0 = p["attributes"];
      uint32_t base = uint32_t(m.pos.size());
      auto pos = vec3s(a0["POSITION"]), nrm = vec3s(a0["NORMAL"]);
      size_t n = pos.size();
      m.pos.insert(m.pos.end(), pos.begin(), pos.end());
      m.nrm.insert(m.nrm.end(), nrm.begin(), nrm.end());
      std::vector<glm::vec2> uv(n);
      std::memcpy(uv.data(), data(a0["TEXCOORD_0"]), n * 8);
      m.uv.insert(m.uv.end(), uv.begin(), uv.end());
      std::vector<glm::vec4> tan(n, glm::vec4(1, 0, 0, 1));
      if (a0.contains("TANGENT")) {
        std::memcpy(tan.data(), data(a0["TANGENT"]), n * 16);
        // The mirroring also reverses the cross product that gives the bitangent, so the sign in w
        // has to flip along with z.
        for (auto& t : tan) t.z = -t.z, t.w = -t.w;
      }
      m.tan.insert(m.tan.end(), tan.begin(), tan.end());
      std::vector<glm::vec4> col(n);
      std::memcpy(col.data(), data(a0["COLOR_0"]), n * 16);
      for (auto& c : col) m.ao.push_back(c.a);
      SheetMesh::Sub s;
      s.material = p["material"];
      int ia = p["indices"];
      s.idx.resize(count(ia));
      std::memcpy(s.idx.data(), data(ia), s.idx.size() * 4);
      // Indices count from the primitive's own first vertex; after 100 earlier vertices, index 3
      // becomes 103.
      for (auto& v : s.idx) v += base;
      // Mirroring one axis turns triangles inside out. Swapping two corners restores the winding,
      // on which the back-face test in draw depends.
      for (size_t t = 0; t + 2 < s.idx.size(); t += 3) std::swap(s.idx[t + 1], s.idx[t + 2]);
      m.subs.push_back(std::move(s));
      if (p.contains("targets")) {
        const json& ts = p["targets"];
        m.dpos.resize(ts.size()), m.dnrm.resize(ts.size());
        for (size_t k = 0; k < ts.size(); ++k) {
          auto dp = vec3s(ts[k]["POSITION"]), dn = vec3s(ts[k]["NORMAL"]);
          // Pads with zero deltas for earlier primitives that had no targets, so delta i still
          // belongs to vertex i.
          m.dpos[k].resize(base, glm::vec3(0)), m.dnrm[k].resize(base, glm::vec3(0));
          m.dpos[k].insert(m.dpos[k].end(), dp.begin(), dp.end());
          m.dnrm[k].insert(m.dnrm[k].end(), dn.begin(), dn.end());
        }
      }
    }
    out.push_back(std::move(m));
  }
  return out;
}

Canvas::Canvas(int w, int h, glm::vec4 bg) {
  picture.w = w, picture.h = h;
  picture.px.assign(size_t(w) * h, bg);
  depth_.assign(size_t(w) * h, 1e30f);
}

// Lets later meshes draw over what the cell already shows, leaving its colours alone.
void Canvas::clearDepth(glm::ivec4 c) {
  for (int y = c.y; y < c.y + c.w; ++y)
    for (int x = c.x; x < c.x + c.z; ++x) depth_[size_t(y) * picture.w + x] = 1e30f;
}

void Canvas::fill(glm::ivec4 c, glm::vec4 colour) {
  for (int y = c.y; y < c.y + c.w; ++y)
    for (int x = c.x; x < c.x + c.z; ++x) {
      // A soft vertical gradient behind each figure.
      float t = float(y - c.y) / std::max(1, c.w);
      picture.px[size_t(y) * picture.w + x] = colour * (1.15f - 0.35f * t);
      depth_[size_t(y) * picture.w + x] = 1e30f;
    }
}

// Stretches the whole picture over the cell and blends it by its alpha. Depth is not touched, so
// meshes drawn later are not hidden by it.
void Canvas::blit(const Picture& p, glm::ivec4 c) {
  for (int y = c.y; y < c.y + c.w; ++y)
    for (int x = c.x; x < c.x + c.z; ++x) {
      glm::vec4 s = p.sample({(x - c.x + 0.5f) / c.z, (y - c.y + 0.5f) / c.w});
      glm::vec4& d = picture.px[size_t(y) * picture.w + x];
      d = glm::vec4(glm::mix(glm::vec3(d), glm::vec3(s), s.a), 1);
    }
}

// Weights are percentages, in the order of the mesh's shapes; missing ones count as zero and
// surplus ones are ignored. The mesh is posed by these shapes alone, then projected, rasterised
// and lit pixel by pixel.
void Canvas::draw(const SheetMesh& m, const std::vector<float>& weights,
                  const std::map<int, SheetMaterial>& materials, const View& v, glm::ivec4 cell) {
  using glm::vec2;
  using glm::vec3;
  using glm::vec4;
  size_t n = m.pos.size();
  std::vector<vec3> P = m.pos, N = m.nrm;
  for (size_t s = 0; s < weights.size() && s < m.dpos.size(); ++s) {
    float w = weights[s] / 100.0f;
    if (w == 0) continue;
    for (size_t i = 0; i < n; ++i) P[i] += m.dpos[s][i] * w, N[i] += m.dnrm[s][i] * w;
  }
  // Adding deltas changes the length of the normals, so they are normalised once all shapes are
  // in.
  for (auto& x : N) x = glm::normalize(x);
  // Left-handed view: camera looks along +z of its own frame; x to the right.
  glm::mat4 view = glm::lookAtLH(v.eye, v.target, vec3(0, 1, 0));
  // fov is the vertical angle in degrees; the aspect ratio comes from the cell, not from the whole
  // picture.
  glm::mat4 proj = glm::perspectiveLH(glm::radians(v.fov), float(cell.z) / cell.w, 0.05f, 50.0f);
  glm::mat4 vp = proj * view;
  std::vector<vec4> clip(n);
  for (size_t i = 0; i < n; ++i) clip[i] = vp * vec4(P[i], 1);
  const vec3 key = glm::normalize(vec3(-0.5f, 0.75f, 0.65f));  // toward the key light
  const vec3 rimDir = glm::normalize(vec3(0.7f, 0.4f, -0.7f));
  const vec3 keyCol(1.0f, 0.93f, 0.82f), rimCol(0.55f, 0.72f, 1.0f), amb(0.36f, 0.37f, 0.42f);

  for (const auto& sub : m.subs) {
    auto mit = materials.find(sub.material);
    // Leaving a material out of the map is thus a way to hide its submeshes.
    if (mit == materials.end()) continue;
    const SheetMaterial& mat = mit->second;
    for (size_t t = 0; t + 2 < sub.idx.size(); t += 3) {
      uint32_t id[3] = {sub.idx[t], sub.idx[t + 1], sub.idx[t + 2]};
      vec4 c[3] = {clip[id[0]], clip[id[1]], clip[id[2]]};
      // There is no clipping: a triangle with even one corner nearer than 0.06 is dropped whole,
      // which keeps the divisions by w below well away from zero.
      if (c[0].w < 0.06f || c[1].w < 0.06f || c[2].w < 0.06f) continue;
      vec2 s[3];
      for (int k = 0; k < 3; ++k)
        s[k] = vec2(cell.x + (c[k].x / c[k].w * 0.5f + 0.5f) * cell.z,
                    cell.y + (0.5f - c[k].y / c[k].w * 0.5f) * cell.w);
      float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
      // Screen y runs down, so a counter-clockwise front face has negative area here... the
      // left-handed projection mirrors once more; front faces come out with area > 0.
      if (area <= 0) continue;
      // Clamping the bounds to the cell keeps a figure from spilling into its neighbours.
      int x0 = std::max(cell.x, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
      int x1 = std::min(cell.x + cell.z - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
      int y0 = std::max(cell.y, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
      int y1 = std::min(cell.y + cell.w - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          vec2 p(x + 0.5f, y + 0.5f);
          // Each value measures the pixel centre against the edge opposite one corner. All three
          // are non-negative inside, and after division by area they sum to 1.
          float w0 = (s[2].x - s[1].x) * (p.y - s[1].y) - (s[2].y - s[1].y) * (p.x - s[1].x);
          float w1 = (s[0].x - s[2].x) * (p.y - s[2].y) - (s[0].y - s[2].y) * (p.x - s[2].x);
          float w2 = (s[1].x - s[0].x) * (p.y - s[0].y) - (s[1].y - s[0].y) * (p.x - s[0].x);
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          w0 /= area, w1 /= area, w2 /= area;
          // 1/w and z/w run linearly across the screen, while uv, normals and positions do not, so
          // those need corrected weights. Halfway between corners at w 2 and 4, iw is 0.25 + 0.125
          // = 0.375, and the weights become 2/3 for the nearer corner and 1/3 for the other.
          float iw = w0 / c[0].w + w1 / c[1].w + w2 / c[2].w;
          float z = (w0 * c[0].z / c[0].w + w1 * c[1].z / c[1].w + w2 * c[2].z / c[2].w);
          float& dref = depth_[size_t(y) * picture.w + x];
          // On equal depth the surface drawn first stays.
          if (z >= dref) continue;
          dref = z;
          float b0 = w0 / c[0].w / iw, b1 = w1 / c[1].w / iw, b2 = w2 / c[2].w / iw;
          auto lerp = [&](auto a, auto b, auto cc) { return a * b0 + b * b1 + cc * b2; };
          vec2 uv = lerp(m.uv[id[0]], m.uv[id[1]], m.uv[id[2]]);
          vec3 nrm = glm::normalize(lerp(N[id[0]], N[id[1]], N[id[2]]));
          vec3 pos = lerp(P[id[0]], P[id[1]], P[id[2]]);
          float ao = lerp(m.ao[id[0]], m.ao[id[1]], m.ao[id[2]]);
          vec4 base = mat.base ? mat.base->sample(uv) : vec4(1);
          vec3 col = vec3(base) * vec3(mat.color);
          // overlay2 goes on before overlay, so overlay covers it where both are opaque.
          if (mat.overlay2) {
            vec4 o = mat.overlay2->sample(uv);
            col = glm::mix(col, vec3(o), o.a);
          }
          if (mat.overlay) {
            vec4 o = mat.overlay->sample(uv);
            col = glm::mix(col, vec3(o), o.a);
          }
          if (mat.normal && !m.tan.empty()) {
            vec4 tt = lerp(m.tan[id[0]], m.tan[id[1]], m.tan[id[2]]);
            // Interpolated tangents are no longer square to the normal; removing the part along it
            // restores a right-angled frame for the normal map.
            vec3 tg = glm::normalize(vec3(tt) - nrm * glm::dot(nrm, vec3(tt)));
            vec3 bt = glm::cross(nrm, tg) * (tt.w < 0 ? -1.0f : 1.0f);
            vec3 tn = vec3(mat.normal->sample(uv)) * 2.0f - 1.0f;
            nrm = glm::normalize(tg * tn.x + bt * tn.y + nrm * tn.z);
          }
          vec3 toEye = glm::normalize(v.eye - pos);
          float diff = std::max(glm::dot(nrm, key), 0.0f);
          // Wrapped light reaches past the edge of the shadow: it fades out at a dot product of
          // -0.4, where diff already ends at 0.
          float wrap = std::max((glm::dot(nrm, key) + 0.4f) / 1.4f, 0.0f);
          vec3 h = glm::normalize(key + toEye);
          float spec = std::pow(std::max(glm::dot(nrm, h), 0.0f), 40.0f) * mat.shine;
          float rim = std::pow(1.0f - std::max(glm::dot(nrm, toEye), 0.0f), 3.0f) *
                      (0.4f + 0.6f * std::max(glm::dot(nrm, rimDir), 0.0f));
          // Occlusion scales ambient, highlight and rim fully, but leaves the key light at least
          // 55 percent. The sum may exceed 1 and is stored unclamped.
          vec3 lit =
              col * (amb * ao + keyCol * (0.25f * wrap + 0.75f * diff) * (0.55f + 0.45f * ao)) +
              keyCol * spec * ao + rimCol * rim * 0.55f * ao;
          picture.px[size_t(y) * picture.w + x] = vec4(lit, 1);
        }
    }
  }
}

}  // namespace fighterart
