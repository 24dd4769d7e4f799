// Skins, muscle normal maps, tattoos and cuts in the body's texture layout. The body mesh is
// drawn into texture space first (a position map), so paint can follow the 3D body: lips,
// brows and redness where they sit, grooves between the muscles.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "body.h"
#include "paint.h"
#include "skeleton.h"
#include "textures.h"
#include "uv_layout.h"

namespace fighterart {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
constexpr int N = kBodyTextureSize;
constexpr float kPi = 3.14159265f;

struct Texel {
  vec3 p{0}, n{0, 0, 1};
  int8_t chart = -1;
};

// The skin triangles drawn in texture space, then spread a few texels into the gutters so
// filtering at chart edges finds body colours.
std::vector<Texel> positionMap(const OutMesh& m) {
  std::vector<Texel> map(size_t(N) * N);
  const OutSubmesh& sub = m.submeshes[0];
  for (uint32_t t = sub.first; t + 2 < sub.first + sub.count; t += 3) {
    uint32_t id[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
    vec2 s[3];
    for (int k = 0; k < 3; ++k) s[k] = m.uvs[id[k]] * float(N);
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::abs(area) < 1e-9f) continue;
    int chart = chartOfJoint(m.joints[id[0]][0]);
    int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(N - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(N - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        vec2 p(x + 0.5f, y + 0.5f);
        float w0 = ((s[1].x - p.x) * (s[2].y - p.y) - (s[2].x - p.x) * (s[1].y - p.y)) / area;
        float w1 = ((s[2].x - p.x) * (s[0].y - p.y) - (s[0].x - p.x) * (s[2].y - p.y)) / area;
        float w2 = 1 - w0 - w1;
        const float e = -0.02f;  // a hair of overlap closes cracks between triangles
        if (w0 < e || w1 < e || w2 < e) continue;
        Texel& tx = map[size_t(y) * N + x];
        tx.p = m.positions[id[0]] * w0 + m.positions[id[1]] * w1 + m.positions[id[2]] * w2;
        tx.n =
            glm::normalize(m.normals[id[0]] * w0 + m.normals[id[1]] * w1 + m.normals[id[2]] * w2);
        tx.chart = int8_t(chart);
      }
  }
  for (int pass = 0; pass < 10; ++pass) {
    std::vector<Texel> next = map;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        if (map[size_t(y) * N + x].chart >= 0) continue;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= N || yy >= N) continue;
          if (map[size_t(yy) * N + xx].chart >= 0) {
            next[size_t(y) * N + x] = map[size_t(yy) * N + xx];
            break;
          }
        }
      }
    map.swap(next);
  }
  return map;
}

float bump(vec3 p, vec3 c, float r) { return std::exp(-glm::dot(p - c, p - c) / (r * r)); }

vec3 eyePos(float s) { return jointPos(s < 0 ? "LeftEye" : "RightEye"); }

// Face features by 3D position, from the sculpt's own shapes (shared by skins and cuts).
struct FaceMarks {
  float upperLip = 0, lowerLip = 0;  // on the lips' red
  float mouth = 0;                   // the dark between the lips
  float lash = 0;                    // the lash line along the lids' edges
  float waterline = 0;               // the lids' inner rims
  float nostril = 0;
  float lip() const { return std::max(upperLip, lowerLip); }
};
FaceMarks faceMarks(vec3 p) {
  FaceMarks f;
  if (p.y < 1.6f || p.y > 1.78f || p.z < 0.04f) return f;
  if (std::abs(p.x) < kMouthHalfWidth + 0.006f && std::abs(p.y - kLipLine) < 0.016f) {
    f.upperLip = 1.0f - smoothstep(0.0001f, 0.0009f, lipDistance(p, false));
    f.lowerLip = 1.0f - smoothstep(0.0001f, 0.0009f, lipDistance(p, true));
    // Only the lips' fronts are red: their backs turn into the mouth.
    float corner = std::abs(p.x) / kMouthHalfWidth;
    float lipFront = kLipFront - 0.019f * corner * corner;
    // The slit's walls stretch into the open mouth in the expressions: all of them are dark.
    f.mouth = (1.0f - smoothstep(0.8f, 1.02f, corner)) *
              (1.0f - smoothstep(lipFront - 0.0075f, lipFront - 0.0040f, p.z)) *
              (1.0f - smoothstep(0.0040f, 0.0055f, std::abs(p.y - kLipLine)));
    f.upperLip *= 1.0f - f.mouth;
    f.lowerLip *= 1.0f - f.mouth;
  }
  static const Shape lids[2] = {lidCut(-1, 1), lidCut(1, 1)};
  for (float s : {-1.0f, 1.0f}) {
    vec3 q = p - eyePos(s);
    if (glm::length(q) > 0.026f) continue;
    float d = lids[s < 0 ? 0 : 1].dist(p);
    // On the lid shell just outside the cut: the lash line, heavy above, light below and
    // thickening toward the outer corner.
    float outer = smoothstep(-0.004f, 0.012f, q.x * s);
    float width = q.y > 0 ? 0.0007f + 0.0006f * outer : 0.00045f;
    float line = 1.0f - smoothstep(width * 0.5f, width * 1.6f, std::abs(d - width * 0.4f));
    f.lash = std::max(f.lash, line * (q.y > 0 ? 1.0f : 0.45f) * smoothstep(0.002f, 0.006f, q.z));
    f.waterline = std::max(
        f.waterline, (1.0f - smoothstep(-0.0012f, 0.0f, d)) * smoothstep(0.002f, 0.006f, q.z));
  }
  static const std::vector<Shape> nose = nostrils(0);
  if (p.y < 1.70f && std::abs(p.x) < 0.016f)
    for (const Shape& n : nose)
      f.nostril = std::max(f.nostril, 1.0f - smoothstep(0.0f, 0.0012f, n.dist(p)));
  return f;
}

struct SkinTone {
  vec3 base, lip, hair;
};
const SkinTone kTones[7] = {
    // Bases sit a little below their look under plain light: the game's key and rim are strong.
    {rgb(214, 166, 134), rgb(176, 92, 90), rgb(92, 64, 40)},
    {rgb(202, 150, 114), rgb(166, 82, 78), rgb(70, 48, 30)},
    {rgb(188, 134, 96), rgb(152, 74, 66), rgb(52, 36, 24)},
    {rgb(166, 112, 76), rgb(130, 62, 54), rgb(40, 28, 20)},
    {rgb(140, 92, 60), rgb(104, 52, 46), rgb(30, 22, 16)},
    {rgb(108, 70, 46), rgb(80, 42, 38), rgb(22, 16, 12)},
    {rgb(78, 50, 34), rgb(58, 34, 31), rgb(16, 12, 10)},
};

// Points along a brow, from its inner end (t = 0) to its tail (t = 1), on the skin's chart;
// `up` 0..1 across the brow from its lower to its upper edge.
vec3 browPoint(float s, float t, float up) {
  vec3 a(s * 0.012f, 1.7650f, 0.094f), b(s * 0.036f, 1.7735f, 0.090f),
      c(s * 0.060f, 1.7655f, 0.070f);
  vec3 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
  // Full at the inner end, thin at the tail; the lower edge stays on the arc.
  float height = 0.0085f * (1.0f - t) + 0.0030f * t - 0.004f * t * (1 - t);
  return p + vec3(0, (up - 0.35f) * height, 0);
}

// Brows: a soft base, then short strokes that rise at the inner end and lie outward along the
// rest, as brow hairs grow.
void drawBrows(Paint& pt, vec3 hair) {
  cairo_t* cr = pt.cr();
  auto uv = [](vec3 p) { return chartUV(Head, p); };
  for (float s : {-1.0f, 1.0f}) {
    // Base: a soft fill of the brow's shape.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
      vec2 u = uv(browPoint(s, float(i) / steps, 0.1f));
      i == 0 ? cairo_move_to(cr, u.x, u.y) : cairo_line_to(cr, u.x, u.y);
    }
    for (int i = steps; i >= 0; --i) {
      vec2 u = uv(browPoint(s, float(i) / steps, 0.9f));
      cairo_line_to(cr, u.x, u.y);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, hair.r, hair.g, hair.b, 0.22f);
    cairo_fill(cr);
    const int strokes = 300;
    for (int i = 0; i < strokes; ++i) {
      float r1 = 0.5f + 0.5f * noise2({float(i) * 0.731f, s * 5.3f}, 21);
      float r2 = 0.5f + 0.5f * noise2({float(i) * 1.377f, s * 2.1f}, 22);
      float t = std::fmod(float(i) * 0.6180339f + 0.05f * r1, 1.0f);
      float up = std::clamp(r2 * 1.1f - 0.05f, 0.0f, 1.0f);
      vec3 root = browPoint(s, t, up * 0.85f);
      // Inner hairs rise, the rest lie outward; the upper row tips down, the lower up.
      float rise = (1.0f - smoothstep(0.0f, 0.3f, t)) * 0.9f + 0.15f - 0.35f * (up - 0.5f);
      vec3 dir =
          glm::normalize(vec3(s * (1.0f - 0.7f * (1.0f - smoothstep(0.0f, 0.25f, t))), rise, 0));
      float len = 0.0042f + 0.0022f * r1;
      vec2 u0 = uv(root), u1 = uv(root + dir * len);
      float alpha = (0.28f + 0.4f * r1) * (1.0f - 0.45f * t);
      cairo_set_source_rgba(cr, hair.r * 0.8f, hair.g * 0.8f, hair.b * 0.8f, alpha);
      cairo_set_line_width(cr, (0.7 + 0.5 * r2) / N);
      cairo_move_to(cr, u0.x, u0.y);
      cairo_line_to(cr, u1.x, u1.y);
      cairo_stroke(cr);
    }
  }
}

void bakeSkin(const std::vector<Texel>& map, int tone, const std::filesystem::path& file,
              std::string* error) {
  SkinTone st = kTones[tone];
  // A little of the tone's own grey: under the warm key a full-strength base reads as orange.
  st.base = glm::mix(st.base, vec3(glm::dot(st.base, vec3(0.30f, 0.59f, 0.11f))), 0.12f);
  Paint pt(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const Texel& t = map[size_t(y) * N + x];
      if (t.chart < 0) {
        pt.set(x, y, vec4(st.base, 1));
        continue;
      }
      vec3 p = t.p, n = t.n;
      // Skin is never one flat colour: broad warm and sallow patches, then a finer mottle.
      float broad = fbm3(p * 7.0f, 3, 7), hue = fbm3(p * 11.0f, 2, 17);
      vec3 col = st.base * (1.0f + 0.05f * broad + 0.025f * fbm3(p * 45.0f, 2, 9));
      col *= glm::mix(vec3(1.0f), hue > 0 ? vec3(1.03f, 0.97f, 0.95f) : vec3(0.99f, 1.0f, 0.95f),
                      std::min(std::abs(hue) * 1.8f, 1.0f));
      const bool onHead = t.chart == Head && p.y > 1.58f;
      if (onHead) col *= 1.0f + 0.022f * noise3(p * 520.0f, 4);  // pores and freckles
      // Warm flush: the nose, cheeks, ears, chin and round the lips; knees, elbows, shoulders.
      float red = 0;
      red += 0.55f * bump(p, {0, 1.700f, 0.114f}, 0.013f);
      red += 0.12f * bump(p, {0, 1.618f, 0.092f}, 0.018f);
      red += 0.10f * bump(p, {0, 1.800f, 0.085f}, 0.035f);
      for (float s : {-1.0f, 1.0f}) {
        red += 0.45f * bump(p, {s * 0.0145f, 1.694f, 0.100f}, 0.009f);  // the nose's wings
        red += 0.48f * bump(p, {s * 0.046f, 1.698f, 0.080f}, 0.021f);
        red += 0.50f * bump(p, {s * 0.085f, 1.718f, -0.014f}, 0.022f);  // ears
        red += 0.14f * bump(p, {s * 0.018f, 1.672f, 0.096f}, 0.012f);
        red +=
            0.22f * bump(p, jointPos(s < 0 ? "LeftShin" : "RightShin") + vec3(0, 0, 0.04f), 0.05f);
        red += 0.18f *
               bump(p, jointPos(s < 0 ? "LeftForearm" : "RightForearm") - vec3(0, 0, 0.04f), 0.04f);
        red +=
            0.10f *
            bump(p, jointPos(s < 0 ? "LeftUpperArm" : "RightUpperArm") + vec3(s * 0.03f, 0.04f, 0),
                 0.06f);
      }
      col = glm::mix(col, col * vec3(1.07f, 0.78f, 0.74f), std::min(red, 1.0f));
      if (onHead)
        for (float s : {-1.0f, 1.0f}) {
          // Eye sockets: darker and a touch cooler toward the nose and under the eye; the
          // upper lid's crease deeper still.
          vec3 e = eyePos(s);
          float socket = 0.55f * bump(p, e + vec3(-s * 0.006f, -0.003f, 0.010f), 0.014f) +
                         0.35f * bump(p, e + vec3(s * 0.002f, -0.012f, 0.010f), 0.010f) +
                         0.30f * bump(p, e + vec3(0, 0.010f, 0.009f), 0.009f);
          col = glm::mix(col, col * vec3(0.80f, 0.72f, 0.74f), std::min(socket, 1.0f));
        }
      // Painted light: tops a touch lighter, undersides darker; soles and palms paler.
      col *= 1.0f + 0.09f * n.y;
      if (p.y < 0.012f) col = glm::mix(col, vec3(0.86f, 0.72f, 0.64f), 0.35f);
      // Nipples and navel.
      for (float s : {-1.0f, 1.0f}) {
        vec3 c(s * 0.090f, 1.318f, 0.0f);
        float d = glm::length(glm::vec2(p.x - c.x, p.y - c.y));
        if (p.z > 0.05f) {
          float a = 1.0f - smoothstep(0.008f, 0.012f, d);
          col = glm::mix(col, col * vec3(0.72f, 0.58f, 0.55f), a * 0.8f);
        }
      }
      if (p.z > 0.05f && p.y < 1.2f) {
        float d = glm::length(glm::vec2(p.x, p.y - 1.062f));
        col = glm::mix(col, col * 0.55f, (1.0f - smoothstep(0.003f, 0.007f, d)) * 0.9f);
      }
      if (onHead) {
        FaceMarks fm = faceMarks(p);
        // The upper lip in shade is darker than the lower, which catches the light.
        col = glm::mix(col, st.lip * 0.90f, fm.upperLip * 0.9f);
        col = glm::mix(col, st.lip * (1.0f + 0.06f * noise3(p * 900.0f, 5)), fm.lowerLip * 0.88f);
        col = glm::mix(col, rgb(62, 22, 24), fm.mouth);
        col = glm::mix(col, st.lip * 0.75f, fm.waterline * 0.8f);
        col = glm::mix(col, rgb(70, 36, 32), fm.nostril * 0.8f);
        col = glm::mix(col, st.hair * 0.35f, fm.lash * 0.92f);
        // A faint beard shadow on the jaw and upper lip.
        if (p.y > 1.6f && p.y < 1.69f && p.z > 0.0f) {
          float shadow = smoothstep(1.69f, 1.665f, p.y) * 0.09f * (1.0f - fm.lip());
          col = glm::mix(col, col * vec3(0.82f, 0.84f, 0.9f), shadow);
        }
      }
      pt.set(x, y, vec4(glm::clamp(col, 0.0f, 1.0f), 1));
    }
  pt.commit();
  drawBrows(pt, st.hair);
  pt.save(file, error);
}

float segmentDistance(vec3 p, vec3 a, vec3 b) {
  vec3 ba = b - a;
  float h = std::clamp(glm::dot(p - a, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(p - a - ba * h);
}

// The face's fine relief as a height in metres: pores, the folds from the nose to the mouth,
// creases under the eyes and across the brow, fine lines on the lips. It breaks the light's
// sheen up the way skin does.
float faceHeight(vec3 p) {
  auto groove = [](float d, float w) { return std::exp(-(d * d) / (w * w)); };
  float h = 0;
  if (p.z > 0.0f && p.y > 1.6f) {
    // Pores: deepest on the nose and cheeks.
    float pores = 0.6f + 0.8f * bump(p, {0, 1.705f, 0.11f}, 0.02f);
    for (float s : {-1.0f, 1.0f}) pores += 0.5f * bump(p, {s * 0.045f, 1.700f, 0.08f}, 0.022f);
    h += 0.000016f * pores * noise3(p * 1200.0f, 3);
    for (float s : {-1.0f, 1.0f}) {
      // From the nose's wing toward the mouth's corner.
      h -= 0.00020f *
           groove(segmentDistance(p, {s * 0.0205f, 1.690f, 0.097f}, {s * 0.0325f, 1.652f, 0.083f}),
                  0.0020f);
      vec3 e = eyePos(s);
      // Under the eye, and three fine lines at its outer corner.
      float under = std::abs(glm::length(glm::vec2(p.x - e.x, (p.y - e.y) * 1.6f)) - 0.0195f);
      if (p.y < e.y - 0.004f) h -= 0.00007f * groove(under, 0.0012f);
      for (int i = 0; i < 3; ++i) {
        vec3 a = e + vec3(s * 0.017f, 0.003f * (i - 1), 0.002f);
        vec3 b = a + vec3(s * 0.008f, 0.003f * (i - 1) * 1.6f, -0.004f);
        h -= 0.00004f * groove(segmentDistance(p, a, b), 0.0007f);
      }
    }
    // Across the forehead.
    if (std::abs(p.x) < 0.05f)
      for (float yk : {1.790f, 1.801f, 1.812f})
        h -= 0.00004f * groove(p.y - yk - 0.0016f * std::sin(p.x * 90.0f), 0.0011f) *
             (1.0f - smoothstep(0.03f, 0.05f, std::abs(p.x)));
    // Lips: fine lines across their red.
    if (std::abs(p.y - kLipLine) < 0.012f && std::abs(p.x) < kMouthHalfWidth + 0.004f) {
      float onLip =
          1.0f - smoothstep(0.0f, 0.001f, std::min(lipDistance(p, false), lipDistance(p, true)));
      h += 0.000025f * onLip * std::cos(p.x * 2 * kPi / 0.0016f);
    }
  } else {
    h += 0.000016f * noise3(p * 1000.0f, 3);
  }
  return h;
}

// Muscle grooves as a height in metres (negative into the skin), for definition `level`.
float muscleHeight(const Texel& t, int level) {
  vec3 p = t.p, n = t.n;
  float h = 0;
  auto groove = [](float d, float w) { return std::exp(-(d * d) / (w * w)); };
  float front = smoothstep(0.1f, 0.5f, n.z), back = smoothstep(0.1f, 0.5f, -n.z);
  if (t.chart == Torso) {
    float ax = std::abs(p.x);
    // Abdominals: the middle line, three cross lines and the outer edges.
    float absY = smoothstep(0.96f, 1.0f, p.y) * (1.0f - smoothstep(1.22f, 1.26f, p.y));
    h -= 1.0f * groove(ax, 0.006f) * absY * front;
    for (float yk : {1.178f, 1.112f, 1.046f})
      h -= 0.75f * groove(p.y - yk, 0.005f) * (1.0f - smoothstep(0.06f, 0.085f, ax)) * front *
           smoothstep(0.004f, 0.012f, ax);
    h -= 0.6f * groove(ax - (0.088f + 0.05f * (1.22f - p.y)), 0.007f) * absY * front;
    // Lower edge of the chest and the breastbone line.
    float pecEdge =
        1.300f + 1.4f * (ax - 0.085f) * (ax - 0.085f) + 0.10f * std::max(0.0f, ax - 0.11f);
    h -= 1.1f * groove(p.y - pecEdge, 0.008f) * (1.0f - smoothstep(0.15f, 0.18f, ax)) * front *
         smoothstep(0.0f, 0.02f, ax);
    h -= 0.5f * groove(ax, 0.007f) * smoothstep(1.29f, 1.31f, p.y) *
         (1.0f - smoothstep(1.43f, 1.46f, p.y)) * front;
    // Serratus on the sides of the ribs.
    float side = smoothstep(0.11f, 0.13f, ax) * (1.0f - smoothstep(0.17f, 0.19f, ax));
    float band = std::fmod(p.y * 1.0f + ax * 0.5f, 0.026f) / 0.026f;
    h -= 0.2f * groove(band - 0.5f, 0.12f) * side * smoothstep(1.16f, 1.2f, p.y) *
         (1.0f - smoothstep(1.28f, 1.31f, p.y));
    // Spine and the edges of the shoulder blades.
    h -= 0.9f * groove(ax, 0.008f) * back * smoothstep(1.0f, 1.05f, p.y) *
         (1.0f - smoothstep(1.5f, 1.55f, p.y));
    h -= 0.5f * groove(ax - 0.035f - 0.25f * (1.45f - p.y), 0.008f) * back *
         smoothstep(1.28f, 1.3f, p.y) * (1.0f - smoothstep(1.44f, 1.46f, p.y));
    // Collarbones stand out a little.
    h += 0.5f * groove(p.y - (1.474f - 0.02f * ax), 0.006f) * front *
         (1.0f - smoothstep(0.15f, 0.18f, ax));
  } else if (t.chart == RightArm || t.chart == LeftArm || t.chart == RightLeg ||
             t.chart == LeftLeg) {
    const Chart& c = charts()[t.chart];
    vec3 d = p - c.origin;
    float along = glm::dot(d, c.axis);
    vec3 q = d - c.axis * along;
    float ang = std::atan2(glm::dot(q, glm::cross(c.axis, c.front)), glm::dot(q, c.front));
    if (t.chart == RightArm || t.chart == LeftArm) {
      // Deltoid's lower edge, the line between biceps and triceps, forearm lines.
      h -= 0.8f * groove(along - 0.205f + 0.03f * std::cos(ang), 0.009f) *
           smoothstep(0.0f, 0.6f, std::cos(ang) + 0.4f);
      h -= 0.55f * groove(std::abs(ang) - 1.55f, 0.18f) * smoothstep(0.2f, 0.26f, along) *
           (1.0f - smoothstep(0.34f, 0.37f, along));
      h -= 0.35f * groove(ang - 0.5f, 0.2f) * smoothstep(0.4f, 0.44f, along) *
           (1.0f - smoothstep(0.55f, 0.6f, along));
    } else {
      // Quadriceps lines and the teardrop, the calf's lower edge.
      float outward = ang;
      h -= 0.55f * groove(outward - 0.55f, 0.16f) * smoothstep(0.12f, 0.2f, along) *
           (1.0f - smoothstep(0.38f, 0.45f, along));
      h -= 0.6f * groove(along - 0.43f + 0.05f * std::cos(ang + 1.2f), 0.012f) *
           smoothstep(-0.8f, 0.0f, -ang - 0.6f);
      float calf = std::abs(std::abs(ang) - kPi);  // 0 at the back
      h -= 0.7f * groove(along - (0.66f + 0.06f * calf), 0.012f) *
           (1.0f - smoothstep(0.8f, 1.3f, calf));
      h -= 0.4f * groove(calf, 0.12f) * smoothstep(0.5f, 0.55f, along) *
           (1.0f - smoothstep(0.66f, 0.7f, along));
    }
  }
  const float scale[5] = {0, 0.35f, 0.65f, 1.0f, 1.4f};
  h *= 0.0022f * scale[level];
  // Veins over the forearms and biceps on the top definition.
  if (level == 4 && (t.chart == RightArm || t.chart == LeftArm)) {
    float v = std::abs(noise3(p * 38.0f, 11));
    h += 0.0005f * (1.0f - smoothstep(0.0f, 0.06f, v)) *
         smoothstep(0.25f, 0.35f, glm::dot(p - charts()[t.chart].origin, charts()[t.chart].axis));
  }
  if (t.chart == Head) return h + faceHeight(p);
  // Fine skin grain everywhere else.
  return h + 0.00004f * noise3(p * 900.0f, 3);
}

void bakeNormal(const std::vector<Texel>& map, int level, const std::filesystem::path& file,
                std::string* error) {
  std::vector<float> h(size_t(N) * N, 0.0f);
  for (size_t i = 0; i < h.size(); ++i)
    if (map[i].chart >= 0) h[i] = muscleHeight(map[i], level);
  Paint pt(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const Texel& t = map[size_t(y) * N + x];
      auto at = [&](int xx, int yy) -> const Texel& {
        return map[size_t(std::clamp(yy, 0, N - 1)) * N + std::clamp(xx, 0, N - 1)];
      };
      auto H = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, N - 1), yy = std::clamp(yy, 0, N - 1);
        return h[size_t(yy) * N + xx];
      };
      // Metres per texel across and down, from the body itself: charts differ in scale and
      // the head's is warped.
      auto span = [&](int dx, int dy) {
        const Texel &a = at(x - dx, y - dy), &b = at(x + dx, y + dy);
        float even = charts()[t.chart < 0 ? int(Torso) : int(t.chart)].scale / N;
        if (a.chart != t.chart || b.chart != t.chart) return even;
        return std::clamp(glm::length(b.p - a.p) * 0.5f, even * 0.2f, even * 5.0f);
      };
      float du = (H(x + 1, y) - H(x - 1, y)) / (2 * span(1, 0));
      float dv = (H(x, y + 1) - H(x, y - 1)) / (2 * span(0, 1));
      // Green points up the image, that is toward smaller v.
      vec3 nt = glm::normalize(vec3(-du, dv, 1));
      pt.set(x, y, vec4(nt * 0.5f + 0.5f, 1));
    }
  pt.save(file, error);
}

// --- Tattoos: drawn in chart coordinates (angle in radians, along in metres). ---

struct Pen {
  Paint& pt;
  ChartId chart;
  float shift = 0;  // extra angle, to draw a design again one turn over (across the seam)
  vec2 at(float angle, float along) const { return chartUVAt(chart, angle + shift, along); }
  void move(float a, float l) {
    vec2 u = at(a, l);
    cairo_move_to(pt.cr(), u.x, u.y);
  }
  void line(float a, float l) {
    vec2 u = at(a, l);
    cairo_line_to(pt.cr(), u.x, u.y);
  }
  void curve(float a1, float l1, float a2, float l2, float a3, float l3) {
    vec2 u1 = at(a1, l1), u2 = at(a2, l2), u3 = at(a3, l3);
    cairo_curve_to(pt.cr(), u1.x, u1.y, u2.x, u2.y, u3.x, u3.y);
  }
};

const vec4 kInk(0.08f, 0.10f, 0.16f, 0.9f), kRed(0.62f, 0.08f, 0.10f, 0.85f),
    kGold(0.80f, 0.55f, 0.12f, 0.85f);

void fill(Paint& pt, vec4 c) {
  pt.colour(c);
  cairo_fill(pt.cr());
}
void stroke(Paint& pt, vec4 c, float px) {
  pt.colour(c);
  cairo_set_line_width(pt.cr(), px / N);
  cairo_stroke(pt.cr());
}

// A band of spikes around a limb between along a and b.
void tribalBand(Paint& pt, ChartId chart, float a, float b, int spikes) {
  Pen pen{pt, chart};
  float mid = (a + b) * 0.5f;
  pen.move(-kPi - 0.3f, mid);
  for (int i = 0; i <= spikes; ++i) {
    float t0 = -kPi - 0.3f + (2 * kPi + 0.6f) * i / spikes;
    float t1 = t0 + (2 * kPi + 0.6f) / spikes * 0.5f;
    pen.line(t0, a);
    pen.curve(t0 + 0.05f, mid, t1 - 0.1f, mid, t1, b);
  }
  pen.line(kPi + 0.3f, mid);
  fill(pt, kInk);
  pen.move(-kPi - 0.3f, mid);
  pen.line(kPi + 0.3f, mid);
  stroke(pt, kInk, 5);
}

void star(Pen& pen, float a, float l, float r, float radPerMetre) {
  for (int i = 0; i < 10; ++i) {
    float th = -kPi / 2 + i * kPi / 5;
    float rr = (i % 2 ? 0.42f : 1.0f) * r;
    float aa = a + std::cos(th) * rr * radPerMetre, ll = l + std::sin(th) * rr;
    if (i == 0)
      pen.move(aa, ll);
    else
      pen.line(aa, ll);
  }
  cairo_close_path(pen.pt.cr());
}

void bakeTattoo(int n, const std::filesystem::path& file, std::string* error) {
  Paint pt(N, N);
  const float torsoRad = 1.0f / charts()[Torso].radius;  // radians per metre across the torso
  switch (n) {
    case 1:  // tribal band round the right upper arm
      tribalBand(pt, RightArm, 0.17f, 0.22f, 9);
      break;
    case 2: {  // star over the heart with a ribbon across the chest
      Pen pen{pt, Torso};
      star(pen, 0.50f, 0.29f, 0.032f, torsoRad);
      fill(pt, kRed);
      star(pen, 0.50f, 0.29f, 0.032f, torsoRad);
      stroke(pt, kInk, 3);
      pen.move(-0.85f, 0.20f);
      pen.curve(-0.4f, 0.25f, 0.1f, 0.17f, 0.95f, 0.21f);
      pen.line(0.95f, 0.228f);
      pen.curve(0.1f, 0.19f, -0.4f, 0.27f, -0.85f, 0.218f);
      cairo_close_path(pt.cr());
      fill(pt, kInk);
      break;
    }
    case 3: {  // geometric sleeve on the left upper arm
      Pen pen{pt, LeftArm};
      for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 10; ++i) {
          float a = -kPi + (i + (row % 2) * 0.5f) * 2 * kPi / 10, l = 0.10f + row * 0.03f;
          pen.move(a, l);
          pen.line(a + 0.32f, l);
          pen.line(a + 0.16f, l + 0.026f);
          cairo_close_path(pt.cr());
        }
      fill(pt, kInk);
      tribalBand(pt, LeftArm, 0.285f, 0.30f, 12);
      break;
    }
    case 4: {  // wings across the upper back (drawn on both sides of the seam)
      for (float shift : {0.0f, 2 * kPi}) {
        Pen pen{pt, Torso, shift};
        for (float s : {-1.0f, 1.0f})
          for (int f = 0; f < 7; ++f) {
            float a0 = -kPi + s * 0.06f, l0 = 0.19f + f * 0.006f;
            float a1 = -kPi + s * (0.35f + f * 0.13f), l1 = 0.15f + f * 0.035f;
            pen.move(a0, l0);
            pen.curve(a0 + s * 0.2f, l0 - 0.04f, a1, l1 - 0.05f, a1, l1);
            pen.curve(a1 - s * 0.1f, l1 + 0.02f, a0 + s * 0.2f, l0 + 0.02f, a0, l0 + 0.012f);
            cairo_close_path(pt.cr());
            fill(pt, kInk);
          }
      }
      break;
    }
    case 5: {  // flowing script band on the right forearm and a small star on the left chest
      Pen pen{pt, RightArm};
      pen.move(-kPi - 0.2f, 0.47f);
      for (int i = 0; i < 14; ++i) {
        float a = -kPi + i * 0.46f;
        pen.curve(a + 0.1f, 0.43f, a + 0.3f, 0.43f, a + 0.23f, 0.47f);
        pen.curve(a + 0.16f, 0.51f, a + 0.4f, 0.50f, a + 0.46f, 0.47f);
      }
      stroke(pt, kInk, 3.5f);
      Pen chest{pt, Torso};
      star(chest, -0.55f, 0.29f, 0.02f, torsoRad);
      stroke(pt, kInk, 3);
      break;
    }
    case 6: {  // flames up the left side of the ribs
      Pen pen{pt, Torso};
      for (int i = 0; i < 5; ++i) {
        float a = 1.05f + i * 0.13f, base = 0.56f, top = 0.24f + 0.05f * std::abs(i - 2);
        pen.move(a - 0.09f, base);
        pen.curve(a - 0.13f, base - 0.1f, a + 0.08f, top + 0.1f, a, top);
        pen.curve(a + 0.02f, top + 0.12f, a + 0.15f, base - 0.12f, a + 0.09f, base);
        cairo_close_path(pt.cr());
      }
      fill(pt, kRed);
      for (int i = 0; i < 5; ++i) {
        float a = 1.05f + i * 0.13f, base = 0.56f, top = 0.24f + 0.05f * std::abs(i - 2);
        pen.move(a - 0.09f, base);
        pen.curve(a - 0.13f, base - 0.1f, a + 0.08f, top + 0.1f, a, top);
        pen.curve(a + 0.02f, top + 0.12f, a + 0.15f, base - 0.12f, a + 0.09f, base);
        cairo_close_path(pt.cr());
        stroke(pt, kInk, 3);
      }
      break;
    }
    case 7: {  // a large tribal piece over both pecs and shoulders
      Pen pen{pt, Torso};
      for (float s : {-1.0f, 1.0f}) {
        pen.move(s * 0.08f, 0.22f);
        pen.curve(s * 0.5f, 0.14f, s * 1.1f, 0.18f, s * 1.35f, 0.15f);
        pen.curve(s * 1.1f, 0.24f, s * 0.7f, 0.22f, s * 0.55f, 0.31f);
        pen.curve(s * 0.45f, 0.25f, s * 0.3f, 0.28f, s * 0.22f, 0.35f);
        pen.curve(s * 0.2f, 0.28f, s * 0.24f, 0.26f, s * 0.08f, 0.22f);
        cairo_close_path(pt.cr());
        fill(pt, kInk);
      }
      tribalBand(pt, RightArm, 0.12f, 0.15f, 7);
      tribalBand(pt, LeftArm, 0.12f, 0.15f, 7);
      break;
    }
    default:
      break;  // 0: none
  }
  pt.save(file, error);
}

// --- Cuts and bruises on the face, rising with the number. ---

void bakeCut(int n, const std::filesystem::path& file, std::string* error) {
  Paint pt(N, N);
  cairo_t* cr = pt.cr();
  auto uv = [](vec3 p) { return chartUV(Head, p); };
  // Texture units per metre across and down the face near c (the head's chart is warped).
  auto perMetre = [&](vec3 c) {
    vec2 a = uv(c - vec3(0.002f, 0, 0)), b = uv(c + vec3(0.002f, 0, 0));
    vec2 d = uv(c - vec3(0, 0.002f, 0)), e = uv(c + vec3(0, 0.002f, 0));
    return vec2(glm::length(b - a), glm::length(e - d)) / 0.004f;
  };
  auto bruise = [&](vec3 c, float r, float a) {
    vec2 u = uv(c), k = perMetre(c);
    cairo_save(cr);
    cairo_translate(cr, u.x, u.y);
    cairo_scale(cr, r * k.x, r * k.y);  // a unit circle is the bruise
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.12, 0.22, a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.5, 0.15, 0.2, a * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.2, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  };
  auto cut = [&](vec3 a, vec3 b, float width) {
    vec2 u0 = uv(a), u1 = uv(b);
    vec2 m = (u0 + u1) * 0.5f + vec2(0, 0.002f);
    // Widths are texels of the face, which the head's chart draws about 1.5 times finer.
    width *= 1.5f;
    for (auto [w, c] : {std::pair{width * 2.2f, vec4(0.75f, 0.1f, 0.1f, 0.55f)},
                        std::pair{width, vec4(0.35f, 0.02f, 0.03f, 0.95f)}}) {
      cairo_move_to(cr, u0.x, u0.y);
      cairo_curve_to(cr, m.x, m.y, m.x, m.y, u1.x, u1.y);
      pt.colour(c);
      cairo_set_line_width(cr, w / N);
      cairo_stroke(cr);
    }
  };
  auto drip = [&](vec3 from, float length, float width) {
    width *= 1.5f;
    vec2 u = uv(from);
    float l = length * perMetre(from).y;
    cairo_move_to(cr, u.x, u.y);
    cairo_curve_to(cr, u.x + 0.002f, u.y + l * 0.4f, u.x - 0.002f, u.y + l * 0.7f, u.x + 0.001f,
                   u.y + l);
    pt.colour(vec4(0.55f, 0.03f, 0.04f, 0.85f));
    cairo_set_line_width(cr, width / N);
    cairo_stroke(cr);
    cairo_arc(cr, u.x + 0.001f, u.y + l, width * 0.8f / N, 0, 2 * kPi);
    cairo_fill(cr);
  };
  // Left is the fighter's left (-x).
  if (n >= 1) cut({-0.040f, 1.779f, 0.088f}, {-0.022f, 1.783f, 0.094f}, 2.5f + 0.4f * n);
  if (n >= 2) bruise({-0.034f, 1.742f, 0.085f}, 0.026f, 0.35f + 0.05f * n);
  if (n >= 3) {
    drip({-0.031f, 1.777f, 0.091f}, 0.03f, 2.5f);
    cut({0.052f, 1.716f, 0.079f}, {0.040f, 1.708f, 0.084f}, 2.5f);
    bruise({0.048f, 1.712f, 0.08f}, 0.02f, 0.35f);
  }
  if (n == 4) {  // an uppercut's damage: lip and nose
    cut({-0.004f, 1.652f, 0.104f}, {0.008f, 1.649f, 0.103f}, 3);
    drip({0.006f, 1.686f, 0.11f}, 0.025f, 3);
    drip({-0.006f, 1.686f, 0.11f}, 0.02f, 2.5f);
  }
  if (n == 5) {  // a left hook lands on the right side
    cut({0.024f, 1.784f, 0.094f}, {0.046f, 1.777f, 0.085f}, 4);
    bruise({0.035f, 1.742f, 0.084f}, 0.03f, 0.5f);
    drip({0.035f, 1.779f, 0.09f}, 0.045f, 3);
  }
  if (n == 6) {  // the heaviest: both brows open, the nose bleeds
    cut({0.024f, 1.784f, 0.094f}, {0.048f, 1.776f, 0.084f}, 4.5f);
    cut({-0.048f, 1.776f, 0.084f}, {-0.02f, 1.786f, 0.095f}, 4.5f);
    bruise({0.035f, 1.742f, 0.084f}, 0.03f, 0.55f);
    bruise({-0.034f, 1.742f, 0.085f}, 0.03f, 0.55f);
    drip({0.036f, 1.779f, 0.09f}, 0.05f, 3);
    drip({-0.03f, 1.779f, 0.09f}, 0.06f, 3.5f);
    drip({0.006f, 1.686f, 0.11f}, 0.035f, 3.5f);
    drip({-0.006f, 1.686f, 0.11f}, 0.03f, 3);
    cut({-0.004f, 1.652f, 0.104f}, {0.008f, 1.649f, 0.103f}, 3);
  }
  pt.save(file, error);
}

template <class F>
void runAll(std::vector<F>& jobs, int threads) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i]();
    });
  for (auto& th : pool) th.join();
}

}  // namespace

bool bakeBodyTextures(const OutMesh& body, const std::filesystem::path& out, int threads,
                      std::string* error) {
  std::vector<Texel> map = positionMap(body);
  std::vector<std::string> errors(64);
  std::vector<std::function<void()>> jobs;
  int e = 0;
  for (int i = 1; i <= 7; ++i, ++e)
    jobs.emplace_back([&, i, e] {
      bakeSkin(map, i - 1, out / "Skins" / ("Skin" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 1; i <= 4; ++i, ++e)
    jobs.emplace_back([&, i, e] {
      bakeNormal(map, i, out / "Normals" / ("BodyNormal" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 0; i <= 7; ++i, ++e)
    jobs.emplace_back([&, i, e] {
      bakeTattoo(i, out / "Tattoos" / ("Tattoo" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 0; i <= 6; ++i, ++e)
    jobs.emplace_back([&, i, e] {
      bakeCut(i, out / "Cuts" / ("MidCut" + std::to_string(i) + ".png"), &errors[e]);
    });
  runAll(jobs, threads);
  for (const std::string& s : errors)
    if (!s.empty()) {
      if (error) *error = s;
      return false;
    }
  return true;
}

}  // namespace fighterart
