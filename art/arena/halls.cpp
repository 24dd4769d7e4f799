// The halls round the ring: stands built as mitred bowls of rows, walls, roofs, light rigs
// with glowing lamps and beams, ringside barriers and the seats the crowd fills. The halls are
// drawn unlit from a shading palette, the light of the ring baked into each vertex, so a
// bigger hall costs triangles, not lighting; they grow darker and fuller with their size.
#include <algorithm>
#include <cmath>
#include <random>

#include "arena.h"

namespace arenaart {

namespace {

constexpr float kPi = 3.14159265f;

// How the ring's light falls off over a hall: `ambient` everywhere, plus `spill` near the
// ring, half gone `reach` metres past the ringside.
struct Look {
  float ambient = 0.1f;
  float spill = 0.6f;
  float reach = 6;
  float roof = 12;  // the light fades to a third up here
  float light(glm::vec3 p) const {
    float d = std::max(glm::length(glm::vec2(p.x, p.z)) - 5.0f, 0.0f) / reach;
    float up = 1.0f - 0.66f * std::clamp(p.y / roof, 0.0f, 1.0f);
    return std::clamp((ambient + spill / (1 + d * d)) * up, 0.0f, 1.0f);
  }
};

struct Hall {
  Model& model;
  Shade sh;
  Look look;
  std::mt19937 rng{7};
  Mesh* mesh = nullptr;

  float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

  // A quad shaded from the palette: `factor` scales the baked light (faces turned away).
  void quad(Tone t, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n,
            float factor = 1) {
    auto uv = [&](glm::vec3 p) { return toneUv(t, look.light(p) * factor); };
    mesh->quad(sh.palette, a, b, c, d, n, uv(a), uv(b), uv(c), uv(d));
  }
  // A tube in one tone, shaded by where its vertices are.
  void tube(Tone t, glm::vec3 a, glm::vec3 b, float r, int sides, float factor) {
    Mesh::Part& p = mesh->part(sh.palette);
    size_t from = p.verts.size();
    mesh->tube(sh.palette, a, b, r, sides, 0, true);
    for (size_t i = from; i < p.verts.size(); ++i)
      p.verts[i].uv = toneUv(t, look.light(p.verts[i].pos) * factor *
                                    (0.6f + 0.4f * std::max(p.verts[i].nrm.y, 0.0f)));
  }
  // A box shaded from the palette, its top lighter and its sides by their facing.
  void box(Tone t, glm::vec3 lo, glm::vec3 hi, unsigned faces = 63, float factor = 1) {
    glm::vec3 l = lo, h = hi;
    if (faces & 8)
      quad(t, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z}, {0, 1, 0},
           factor);
    if (faces & 4)
      quad(t, {l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}, {0, -1, 0},
           factor * 0.4f);
    // Sides: the one facing the ring is the brightest.
    auto side = [&](glm::vec3 n) {
      glm::vec3 centre = (lo + hi) * 0.5f;
      float toward =
          glm::dot(n, glm::normalize(glm::vec3(-centre.x, 0, -centre.z) + glm::vec3(1e-4f)));
      return factor * (0.55f + 0.3f * std::max(toward, 0.0f));
    };
    if (faces & 1)
      quad(t, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, {l.x, l.y, l.z}, {-1, 0, 0},
           side({-1, 0, 0}));
    if (faces & 2)
      quad(t, {h.x, h.y, h.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {1, 0, 0},
           side({1, 0, 0}));
    if (faces & 16)
      quad(t, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, {l.x, l.y, l.z}, {0, 0, -1},
           side({0, 0, -1}));
    if (faces & 32)
      quad(t, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, {h.x, l.y, h.z}, {0, 0, 1},
           side({0, 0, 1}));
  }
};

// One side of a hall in its own frame: `along` the side, `out` away from the ring, y up.
struct SideFrame {
  int side;  // 0 +z, 1 +x, 2 -z, 3 -x
  glm::vec3 to(float along, float out, float y) const {
    switch (side) {
      case 0:
        return {along, y, out};
      case 1:
        return {out, y, -along};
      case 2:
        return {-along, y, -out};
      default:
        return {-out, y, along};
    }
  }
  glm::vec3 outward() const { return to(0, 1, 0) - to(0, 0, 0); }
};

struct Bowl {
  float innerX = 7, innerZ = 7;  // where the first riser stands
  int rows = 8;
  float depth = 0.85f, rise = 0.42f, y0 = 0;
  Tone seat = Tone::SeatRed;
  float fill = 0.9f;  // share of seats taken
  bool sides[4] = {true, true, true, true};
  float seatPitch = 0.62f;
  float wallUp = 0;  // a back wall this high above the top row (0: none)
};

void seatsAlong(Hall& h, const SideFrame& f, float half, float out, float y, float fill,
                float pitch) {
  int n = int(2 * half / pitch);
  for (int i = 0; i < n; ++i) {
    if (h.random(0, 1) > fill) continue;
    float along = -half + (float(i) + 0.5f) * (2 * half / float(n)) + h.random(-0.06f, 0.06f);
    glm::vec3 p = f.to(along, out + h.random(-0.05f, 0.05f), y);
    addSeat(h.model, p, -f.outward(), h.look.light(p + glm::vec3(0, 1.2f, 0)));
  }
}

// Rows of seats rising away from the ring on each chosen side, mitred at the corners.
void bowl(Hall& h, const Bowl& b) {
  for (int s = 0; s < 4; ++s) {
    if (!b.sides[s]) continue;
    SideFrame f{s};
    float inner = (s % 2 == 0) ? b.innerZ : b.innerX;
    float halfBase = (s % 2 == 0) ? b.innerX : b.innerZ;
    for (int k = 0; k < b.rows; ++k) {
      float o0 = float(k) * b.depth, o1 = o0 + b.depth;
      float e0 = inner + o0, e1 = inner + o1;
      float y0 = b.y0 + float(k) * b.rise, y1 = y0 + b.rise;
      float w0 = halfBase + o0, w1 = halfBase + o1;  // half widths at the row's two edges
      glm::vec3 in = -f.outward();
      // Riser, then tread.
      h.quad(Tone::Riser, f.to(-w0, e0, y1), f.to(w0, e0, y1), f.to(w0, e0, y0), f.to(-w0, e0, y0),
             in, 0.7f);
      h.quad(Tone::Riser, f.to(-w0, e0, y1), f.to(w0, e0, y1), f.to(w1, e1, y1), f.to(-w1, e1, y1),
             {0, 1, 0}, 0.9f);
      // A band of seats on the tread: front and top.
      float sa = e0 + 0.18f, sb = e0 + 0.55f, sy = y1 + 0.42f;
      float ws = w0 + 0.18f - 0.25f;
      h.quad(b.seat, f.to(-ws, sa, sy), f.to(ws, sa, sy), f.to(ws, sa, y1), f.to(-ws, sa, y1), in,
             0.8f);
      h.quad(b.seat, f.to(-ws, sa, sy), f.to(ws, sa, sy), f.to(ws + 0.37f, sb, sy),
             f.to(-ws - 0.37f, sb, sy), {0, 1, 0}, 1.0f);
      seatsAlong(h, f, ws - 0.2f, e0 + 0.45f, y1, b.fill, b.seatPitch);
    }
    float eTop = inner + float(b.rows) * b.depth, yTop = b.y0 + float(b.rows) * b.rise;
    float wTop = halfBase + float(b.rows) * b.depth;
    // Under the front row, down to the floor.
    h.quad(Tone::Riser, f.to(-halfBase, inner, b.y0), f.to(halfBase, inner, b.y0),
           f.to(halfBase, inner, 0), f.to(-halfBase, inner, 0), -f.outward(), 0.5f);
    if (b.wallUp > 0)
      h.quad(Tone::Wall, f.to(-wTop, eTop, yTop + b.wallUp), f.to(wTop, eTop, yTop + b.wallUp),
             f.to(wTop, eTop, yTop), f.to(-wTop, eTop, yTop), -f.outward(), 0.8f);
  }
}

// Chairs in rows on the floor, between the barrier and the stands.
void floorSeats(Hall& h, float from, int rows, float fill) {
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    for (int k = 0; k < rows; ++k) {
      float out = from + float(k) * 0.95f, half = from + float(k) * 0.95f - 0.6f;
      // A low strip of seat backs, then the fans.
      h.quad(Tone::SeatBlue, f.to(-half, out + 0.25f, 0.85f), f.to(half, out + 0.25f, 0.85f),
             f.to(half, out + 0.25f, 0), f.to(-half, out + 0.25f, 0), -f.outward(), 0.7f);
      seatsAlong(h, f, half - 0.2f, out, 0, fill, 0.62f);
    }
  }
}

// A square floor as a grid, so the ring's pool of light can fade across it.
void floorGrid(Hall& h, Tone t, float half, int cells) {
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      float x0 = -half + 2 * half * float(i) / float(cells),
            x1 = -half + 2 * half * float(i + 1) / float(cells);
      float z0 = -half + 2 * half * float(j) / float(cells),
            z1 = -half + 2 * half * float(j + 1) / float(cells);
      h.quad(t, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}, {0, 1, 0});
    }
}

// Advertising boards round the ringside, printed like the apron, lit by the ring.
void barrier(Hall& h, float half, float height) {
  int board =
      h.model.material({"Board", "unlit", "../Ring/Apron.png", {0.85f, 0.85f, 0.88f, 1}, 0});
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    float len = 2 * half / (4 * height);
    h.mesh->quad(board, f.to(-half, half, height), f.to(half, half, height), f.to(half, half, 0),
                 f.to(-half, half, 0), -f.outward(), {0, 0}, {len, 0}, {len, 1}, {0, 1});
    h.box(Tone::Barrier,
          glm::min(f.to(-half, half, height), f.to(half, half + 0.08f, height + 0.06f)),
          glm::max(f.to(-half, half, height), f.to(half, half + 0.08f, height + 0.06f)), 8);
  }
}

// A square truss of four beams round the ring at height y, with lamps that glow and, when
// `beams`, cones of light down to the canvas.
void lightRig(Hall& h, float half, float y, int lampsPerSide, bool beams) {
  const float t = 0.18f;
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    glm::vec3 a = f.to(-half - t, half - t, y - t), b = f.to(half + t, half + t, y + t);
    h.box(Tone::Metal, glm::min(a, b), glm::max(a, b), 63, 0.8f);
    for (int k = 0; k < lampsPerSide; ++k) {
      float along = -half + 2 * half * (float(k) + 0.5f) / float(lampsPerSide);
      glm::vec3 lamp = f.to(along, half, y - 0.35f);
      glm::vec3 aim = f.to(along * 0.3f, half * 0.15f, kCanvasY);
      glm::vec3 dir = glm::normalize(aim - lamp);
      h.tube(Tone::Barrier, lamp - dir * 0.3f, lamp, 0.19f, 8, 1);
      h.mesh->disc(h.sh.glow, lamp + dir * 0.01f, dir, 0.42f, 12);
      if (beams && k == lampsPerSide / 2) {
        // Two crossed planes along the beam, narrow at the lamp, wide towards the canvas; one
        // beam a side, as each costs blending over much of the screen.
        float len = glm::length(aim - lamp);
        glm::vec3 side0 = glm::normalize(glm::cross(dir, glm::vec3(0, 1, 0)));
        for (int p = 0; p < 2; ++p) {
          float ang = float(p) * kPi / 2;
          glm::vec3 w = side0 * std::cos(ang) + glm::cross(dir, side0) * std::sin(ang);
          glm::vec3 end = lamp + dir * len * 0.7f;  // short of the canvas: no seams on it
          h.mesh->quad(h.sh.beam, lamp - w * 0.16f, lamp + w * 0.16f, end + w * 1.0f,
                       end - w * 1.0f, glm::cross(w, dir), {0, 0}, {1, 0}, {1, 1}, {0, 1});
        }
      }
    }
  }
  // Hangers up into the dark.
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    glm::vec3 c = f.to(half, half, y);
    h.tube(Tone::Metal, c, c + glm::vec3(0, 14, 0), 0.03f, 4, 0.4f);
  }
}

void banners(Hall& h, float dist, float y, float width, int perSide, float light) {
  int banner =
      h.model.material({"Banner", "unlit", "../Arena/Banner.png", {light, light, light, 1}, 0});
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    for (int k = 0; k < perSide; ++k) {
      float along = -dist * 0.6f + 1.2f * dist * (float(k) + 0.5f) / float(perSide);
      float hw = width / 2, hh = width / 8;
      h.mesh->quad(banner, f.to(along - hw, dist, y + hh), f.to(along + hw, dist, y + hh),
                   f.to(along + hw, dist, y - hh), f.to(along - hw, dist, y - hh), -f.outward());
    }
  }
}

// Walls and roof of a box-shaped room, from the palette.
void room(Hall& h, float halfX, float halfZ, float height, Tone wall, Tone roof) {
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    float d = (s % 2 == 0) ? halfZ : halfX, w = (s % 2 == 0) ? halfX : halfZ;
    // Split in bands so the light can fade up the wall.
    const int bands = 4;
    for (int k = 0; k < bands; ++k) {
      float y0 = height * float(k) / bands, y1 = height * float(k + 1) / bands;
      h.quad(wall, f.to(-w, d, y1), f.to(w, d, y1), f.to(w, d, y0), f.to(-w, d, y0), -f.outward(),
             0.8f);
    }
  }
  h.quad(roof, {-halfX, height, -halfZ}, {halfX, height, -halfZ}, {halfX, height, halfZ},
         {-halfX, height, halfZ}, {0, -1, 0}, 0.35f);
}

// A screen cube hung over the ring, showing the emblem on each face.
void screenCube(Hall& h, float y, float half, float height) {
  int emblem = h.model.material({"ScreenEmblem", "unlit", "../UI/Emblem.png", {1, 1, 1, 1}, 0});
  int screen = h.model.material({"Screen", "unlit", "", {0.05f, 0.09f, 0.2f, 1}, 0});
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    glm::vec3 n = f.outward();
    h.mesh->quad(screen, f.to(-half, half, y + height), f.to(half, half, y + height),
                 f.to(half, half, y), f.to(-half, half, y), n);
    float e = height * 0.45f;
    h.mesh->quad(emblem, f.to(e, half + 0.02f, y + height / 2 + e),
                 f.to(-e, half + 0.02f, y + height / 2 + e),
                 f.to(-e, half + 0.02f, y + height / 2 - e),
                 f.to(e, half + 0.02f, y + height / 2 - e), n);
  }
  h.box(Tone::Barrier, {-half, y + height, -half}, {half, y + height + 0.6f, half}, 63 & ~4u);
  h.box(Tone::Barrier, {-half, y - 0.5f, -half}, {half, y, half}, 63 & ~8u);
}

Hall makeHall(Model& m, Look look) {
  m.mesh("Hall");
  Hall h{m, shades(m), look};
  h.mesh = &m.mesh("Hall");
  return h;
}

Model smallHall() {
  Model m;
  m.name = "HallSmall";
  Hall h = makeHall(m, {0.3f, 0.7f, 6, 8});
  floorGrid(h, Tone::Floor, 14, 14);
  barrier(h, 5.4f, 0.9f);
  floorSeats(h, 6.2f, 3, 0.72f);
  Bowl b;
  b.innerX = 9.6f;
  b.innerZ = 9.6f;
  b.rows = 5;
  b.rise = 0.4f;
  b.fill = 0.6f;
  b.seat = Tone::SeatBlue;
  b.sides[0] = b.sides[2] = false;
  b.wallUp = 0;
  bowl(h, b);
  room(h, 14, 11, 7, Tone::Brick, Tone::Barrier);
  // Hanging lamps under a low roof: boxes with glowing faces.
  for (int i = -1; i <= 1; i += 2)
    for (int j = -1; j <= 1; j += 2) {
      glm::vec3 c(float(i) * 2.2f, 5.6f, float(j) * 2.2f);
      h.box(Tone::Metal, c - glm::vec3(0.6f, 0.2f, 0.6f), c + glm::vec3(0.6f, 0.2f, 0.6f), 63,
            0.6f);
      h.mesh->quad(h.sh.glow, c + glm::vec3(-0.55f, -0.21f, -0.55f),
                   c + glm::vec3(0.55f, -0.21f, -0.55f), c + glm::vec3(0.55f, -0.21f, 0.55f),
                   c + glm::vec3(-0.55f, -0.21f, 0.55f), {0, -1, 0});
      h.tube(Tone::Metal, c, glm::vec3(c.x, 7, c.z), 0.02f, 4, 0.4f);
    }
  banners(h, 10.95f, 4.6f, 5.2f, 2, 0.55f);
  return m;
}

Model mediumHall() {
  Model m;
  m.name = "HallMedium";
  Hall h = makeHall(m, {0.09f, 0.62f, 5, 10});
  floorGrid(h, Tone::Floor, 18, 16);
  barrier(h, 5.6f, 0.95f);
  floorSeats(h, 6.3f, 1, 0.9f);
  Bowl b;
  b.innerX = 7.6f;
  b.innerZ = 7.6f;
  b.rows = 10;
  b.fill = 0.86f;
  b.wallUp = 6;
  bowl(h, b);
  room(h, 18, 18, 12, Tone::Wall, Tone::Barrier);
  lightRig(h, 3.4f, 7.2f, 2, true);
  banners(h, 16.4f, 7.6f, 6, 2, 0.45f);
  return m;
}

Model bigHall() {
  Model m;
  m.name = "HallBig";
  Hall h = makeHall(m, {0.035f, 0.6f, 6, 16});
  floorGrid(h, Tone::Floor, 36, 20);
  barrier(h, 5.6f, 1.0f);
  floorSeats(h, 6.2f, 2, 0.97f);
  Bowl lower;
  lower.innerX = 8.4f;
  lower.innerZ = 8.4f;
  lower.rows = 14;
  lower.depth = 0.8f;
  lower.rise = 0.45f;
  lower.fill = 0.96f;
  bowl(h, lower);
  // The ribbon board between the bowls: a band of light round the hall.
  float eTop = 8.4f + 14 * 0.8f, yTop = 14 * 0.45f;
  int ribbon = m.material({"Ribbon", "unlit", "../Ring/Apron.png", {0.9f, 0.9f, 0.95f, 1}, 0});
  for (int s = 0; s < 4; ++s) {
    SideFrame f{s};
    float w = 8.4f + 14 * 0.8f + 0.4f;
    float len = 2 * w / 4.0f;
    h.mesh->quad(ribbon, f.to(-w, eTop + 0.4f, yTop + 1.2f), f.to(w, eTop + 0.4f, yTop + 1.2f),
                 f.to(w, eTop + 0.4f, yTop + 0.2f), f.to(-w, eTop + 0.4f, yTop + 0.2f),
                 -f.outward(), {0, 0}, {len, 0}, {len, 1}, {0, 1});
  }
  Bowl upper;
  upper.innerX = eTop + 0.4f;
  upper.innerZ = eTop + 0.4f;
  upper.y0 = yTop + 1.2f;
  upper.rows = 13;
  upper.depth = 0.75f;
  upper.rise = 0.58f;
  upper.fill = 0.93f;
  upper.seat = Tone::SeatBlue;
  upper.wallUp = 7;
  bowl(h, upper);
  float outer = upper.innerX + 13 * 0.75f;
  room(h, outer + 13, outer + 13, 30, Tone::Haze, Tone::Barrier);
  lightRig(h, 3.8f, 9.0f, 3, true);
  screenCube(h, 12.5f, 2.6f, 3.2f);
  banners(h, outer - 0.2f, upper.y0 + 13 * 0.58f + 3.5f, 9, 2, 0.5f);
  return m;
}

}  // namespace

Shade shades(Model& m) {
  Shade s;
  s.palette = m.material({"Palette", "unlit", "../Arena/Palette.png", glm::vec4(1), 0});
  s.glow = m.material({"Glow", "additive", "../Arena/Glow.png", glm::vec4(1), 0});
  s.beam = m.material({"Beam", "additive", "../Arena/Beam.png", {1, 0.95f, 0.85f, 0.55f}, 0});
  return s;
}

void addSeat(Model& m, glm::vec3 feet, glm::vec3 facing, float light) {
  Mesh& seats = m.mesh("Seats");
  Mesh::Part& p = seats.part(0);
  auto base = uint32_t(p.verts.size());
  glm::vec3 f = glm::normalize(glm::vec3(facing.x, 0, facing.z)) * 0.1f;
  p.verts.push_back({feet, {0, 1, 0}, {light, 0}});
  p.verts.push_back({feet + f, {0, 1, 0}, {light, 0}});
  p.verts.push_back({feet + glm::vec3(0, 0.1f, 0), {0, 1, 0}, {light, 0}});
  for (uint32_t i = 0; i < 3; ++i) p.idx.push_back(base + i);
}

Model hallModel(int size) {
  if (size <= 1) return smallHall();
  if (size == 2) return mediumHall();
  return bigHall();
}

}  // namespace arenaart
