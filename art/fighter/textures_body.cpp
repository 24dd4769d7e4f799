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

// Face features by 3D position (shared by skins and cuts).
struct FaceMarks {
  float lip = 0, mouth = 0, lash = 0;
};
FaceMarks faceMarks(vec3 p) {
  FaceMarks f;
  if (p.y < 1.6f || p.z < 0.05f) return f;
  float dx = p.x / 0.0250f, dy = (p.y - 1.6580f) / 0.0115f;
  float e = dx * dx + dy * dy;
  f.lip = 1.0f - smoothstep(0.75f, 1.05f, e);
  f.lip *= smoothstep(0.082f, 0.092f, p.z);
  // The dark of the mouth: only what lies well behind the lips' front, which curves back
  // toward the corners.
  float lipFront = 0.1005f - 0.017f * std::min(dx * dx, 1.0f);
  f.mouth = (1.0f - smoothstep(0.7f, 0.95f, dx * dx)) *
            (1.0f - smoothstep(lipFront - 0.0040f, lipFront - 0.0012f, p.z));
  f.mouth *= 1.0f - smoothstep(0.02f, 0.10f, dy * dy);
  for (float s : {-1.0f, 1.0f}) {
    vec3 q = p - eyePos(s);
    float ex = q.x / 0.0150f, ey = (q.y + 0.0006f) / 0.0064f;
    float r = std::sqrt(ex * ex + ey * ey);
    float ring = std::exp(-std::pow((r - 1.0f) / (q.y > 0 ? 0.22f : 0.14f), 2.0f));
    if (q.z > 0.004f) f.lash = std::max(f.lash, ring * (q.y > 0 ? 1.0f : 0.55f));
  }
  return f;
}

struct SkinTone {
  vec3 base, lip, hair;
};
const SkinTone kTones[7] = {
    // Bases sit a little below their look under plain light: the game's key and rim are strong.
    {rgb(214, 166, 134), rgb(190, 108, 104), rgb(92, 64, 40)},
    {rgb(202, 150, 114), rgb(180, 94, 88), rgb(70, 48, 30)},
    {rgb(188, 134, 96), rgb(164, 84, 74), rgb(52, 36, 24)},
    {rgb(166, 112, 76), rgb(142, 70, 60), rgb(40, 28, 20)},
    {rgb(140, 92, 60), rgb(114, 56, 48), rgb(30, 22, 16)},
    {rgb(108, 70, 46), rgb(88, 46, 40), rgb(22, 16, 12)},
    {rgb(78, 50, 34), rgb(64, 36, 32), rgb(16, 12, 10)},
};

// Brow hairs as short strokes along each brow arc.
void drawBrows(Paint& pt, vec3 hair) {
  cairo_t* cr = pt.cr();
  for (float s : {-1.0f, 1.0f}) {
    vec3 a(s * 0.011f, 1.7655f, 0.092f), b(s * 0.034f, 1.7715f, 0.089f),
        c(s * 0.057f, 1.763f, 0.072f);
    for (int i = 0; i < 70; ++i) {
      float t = (i + 0.5f) / 70.0f;
      vec3 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
      float thick = 0.0042f * (1.0f - 0.6f * t);
      float jitter = noise2({float(i) * 1.7f, s * 3.0f}) * thick;
      vec3 q = p + vec3(0, jitter, 0);
      vec3 dir = glm::normalize(vec3(s * (0.6f + 0.4f * t), 0.35f - 0.5f * t, 0));
      vec2 u0 = chartUV(Head, q - dir * 0.0025f), u1 = chartUV(Head, q + dir * 0.0025f);
      cairo_set_source_rgba(cr, hair.r, hair.g, hair.b, 0.55f);
      cairo_set_line_width(cr, 1.3 / N);
      cairo_move_to(cr, u0.x, u0.y);
      cairo_line_to(cr, u1.x, u1.y);
      cairo_stroke(cr);
    }
  }
}

void bakeSkin(const std::vector<Texel>& map, int tone, const std::filesystem::path& file,
              std::string* error) {
  const SkinTone& st = kTones[tone];
  Paint pt(N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const Texel& t = map[size_t(y) * N + x];
      if (t.chart < 0) {
        pt.set(x, y, vec4(st.base, 1));
        continue;
      }
      vec3 p = t.p, n = t.n;
      vec3 col = st.base * (1.0f + 0.035f * fbm3(p * 14.0f, 3, 7));
      // Warm flush on the nose, cheeks, ears, lips' surround, knees, elbows, knuckles.
      float red = 0;
      red += 0.45f * bump(p, {0, 1.70f, 0.115f}, 0.02f);
      for (float s : {-1.0f, 1.0f}) {
        red += 0.30f * bump(p, {s * 0.048f, 1.698f, 0.078f}, 0.024f);
        red += 0.40f * bump(p, {s * 0.083f, 1.72f, -0.008f}, 0.025f);
        red +=
            0.22f * bump(p, jointPos(s < 0 ? "LeftShin" : "RightShin") + vec3(0, 0, 0.04f), 0.05f);
        red += 0.18f *
               bump(p, jointPos(s < 0 ? "LeftForearm" : "RightForearm") - vec3(0, 0, 0.04f), 0.04f);
        red +=
            0.10f *
            bump(p, jointPos(s < 0 ? "LeftUpperArm" : "RightUpperArm") + vec3(s * 0.03f, 0.04f, 0),
                 0.06f);
      }
      col = glm::mix(col, col * vec3(1.06f, 0.80f, 0.76f), std::min(red, 1.0f));
      // Painted light: tops a touch lighter, undersides darker; soles and palms paler.
      col *= 1.0f + 0.06f * n.y;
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
      if (p.z > 0.05f) {
        float d = glm::length(glm::vec2(p.x, p.y - 1.062f));
        col = glm::mix(col, col * 0.55f, (1.0f - smoothstep(0.003f, 0.007f, d)) * 0.9f);
      }
      FaceMarks fm = faceMarks(p);
      col = glm::mix(col, st.lip, fm.lip * 0.6f);
      col = glm::mix(col, rgb(70, 22, 24), fm.mouth);
      col = glm::mix(col, st.hair * 0.6f, fm.lash * 0.85f);
      // A faint beard shadow on the jaw and upper lip.
      if (p.y > 1.6f && p.y < 1.69f && p.z > 0.0f && t.chart == Head) {
        float shadow = smoothstep(1.69f, 1.665f, p.y) * 0.08f * (1.0f - fm.lip);
        col = glm::mix(col, col * vec3(0.82f, 0.84f, 0.9f), shadow);
      }
      pt.set(x, y, vec4(glm::clamp(col, 0.0f, 1.0f), 1));
    }
  pt.commit();
  drawBrows(pt, st.hair);
  pt.save(file, error);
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
  // Fine skin grain everywhere; faint on the face, where it would read as creases in close-up.
  h += (t.chart == Head ? 0.000012f : 0.00004f) * noise3(p * 900.0f, 3);
  return h;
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
      float metresPerTexel = (t.chart == Head ? charts()[Head].scale : charts()[Torso].scale) / N;
      auto H = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, N - 1), yy = std::clamp(yy, 0, N - 1);
        return h[size_t(yy) * N + xx];
      };
      float du = (H(x + 1, y) - H(x - 1, y)) / (2 * metresPerTexel);
      float dv = (H(x, y + 1) - H(x, y - 1)) / (2 * metresPerTexel);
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
  auto bruise = [&](vec3 c, float r, float a) {
    vec2 u = uv(c);
    float rr = r / charts()[Head].scale;
    cairo_pattern_t* g = cairo_pattern_create_radial(u.x, u.y, 0, u.x, u.y, rr);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.12, 0.22, a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.5, 0.15, 0.2, a * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.2, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, u.x, u.y, rr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  auto cut = [&](vec3 a, vec3 b, float width) {
    vec2 u0 = uv(a), u1 = uv(b);
    vec2 m = (u0 + u1) * 0.5f + vec2(0, 0.002f);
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
    vec2 u = uv(from);
    float l = length / charts()[Head].scale;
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
    jobs.push_back([&, i, e] {
      bakeSkin(map, i - 1, out / "Skins" / ("Skin" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 1; i <= 4; ++i, ++e)
    jobs.push_back([&, i, e] {
      bakeNormal(map, i, out / "Normals" / ("BodyNormal" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 0; i <= 7; ++i, ++e)
    jobs.push_back([&, i, e] {
      bakeTattoo(i, out / "Tattoos" / ("Tattoo" + std::to_string(i) + ".png"), &errors[e]);
    });
  for (int i = 0; i <= 6; ++i, ++e)
    jobs.push_back([&, i, e] {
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
