// fighter_sheet BAKED_DIR OUT_DIR [--small]: contact sheets of the baked fighter, drawn by the
// game's renderer under the menu's lights: the body across its blend shapes
// (fighter_shapes.png), face close-ups of the expressions and the swollen face
// (fighter_faces.png), hair and beards (fighter_hair.png), skins, tattoos, definition and cuts
// (fighter_skins.png), every shorts item (fighter_shorts.png), one large body,
// fat in long shorts on the right (fighter_big.png) and one large calm face (fighter_face_big.png).
// --small writes half-size copies (for the docs).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "sheet_studio.h"
#include "textures.h"

using namespace fighterart;
using glm::vec3;
using glm::vec4;

namespace {

bool failed = false;
void save(const Sheet& s, const std::string& file, bool small) {
  if (savePngRgb(small ? s.halved() : s.picture, file)) return;
  std::fprintf(stderr, "fighter_sheet: cannot write %s\n", file.c_str());
  failed = true;
}

vec3 around(float yawDegrees, float up) {
  float a = glm::radians(yawDegrees);
  return glm::normalize(vec3(std::sin(a), up, std::cos(a)));
}
Shot fullBody(float yaw = 0) {
  vec3 t(0, 0.93f, 0);
  return Shot{t + around(yaw, 0.05f) * 5.4f, t, 24};
}
Shot faceShot(float yaw = 0, float dist = 0.62f) {
  vec3 t(0, 1.712f, 0.02f);
  return Shot{t + around(yaw, 0.06f) * dist, t, 24};
}
Shot torsoShot(float yaw) {
  vec3 t(0, 1.28f, 0);
  return Shot{t + around(yaw, 0.05f) * 2.5f, t, 26};
}

std::vector<float> shapes(std::initializer_list<std::pair<int, float>> w) {
  std::vector<float> out(9, 0.0f);
  for (auto [s, v] : w) out[size_t(s)] = v;
  return out;
}

const vec4 kHairColours[] = {{1, 0.914f, 0.663f, 1},
                             {0.671f, 0.565f, 0.373f, 1},
                             {0.192f, 0.145f, 0.11f, 1},
                             {0.05f, 0.05f, 0.05f, 1},
                             {0.78f, 0, 0, 1},
                             {1, 0.47f, 0.27f, 1},
                             {0.714f, 0.714f, 0.714f, 1},
                             {0.658f, 0, 0.75f, 1},
                             {0.2f, 0.2f, 0.9f, 1}};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fighter_sheet BAKED_DIR OUT_DIR [--small]\n");
    return 2;
  }
  const std::string baked = argv[1], out = argv[2];
  const bool small = argc > 3 && std::string(argv[3]) == "--small";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::string error;
  auto studio = Studio::open(baked, &error);
  if (!studio) {
    std::fprintf(stderr, "fighter_sheet: %s\n", error.c_str());
    return 1;
  }
  const Dress dress;
  auto body = [&](std::vector<float> w = {}, Dress d = Dress{}, const char* mesh = "Body") {
    return Actor{mesh, std::move(w), std::move(d)};
  };
  auto part = [&](const std::string& mesh, Dress d = Dress{}) {
    return Actor{mesh, {}, std::move(d)};
  };

  // 1. Blend shapes on the whole body: front, and three-quarter with hair.
  {
    struct Col {
      std::vector<float> w;
      const char* mesh;
    };
    const Col cols[] = {{{}, "Body"},
                        {shapes({{5, 100}}), "Body"},
                        {shapes({{6, 100}}), "Body"},
                        {shapes({{7, 100}}), "Body"},
                        {shapes({{8, 100}}), "Body"},
                        {shapes({{5, 100}, {8, 100}}), "Body"},
                        {shapes({{6, 100}, {7, 100}}), "Body"},
                        {shapes({{5, 100}, {6, 100}, {8, 100}, {4, 100}}), "Body"},
                        {{}, "Body2"}};
    const int n = int(std::size(cols)), cw = 220, ch = 460;
    Sheet s(cw * n, ch * 2);
    for (int i = 0; i < n; ++i)
      for (int row = 0; row < 2; ++row) {
        std::vector<Actor> a = {body(cols[i].w, dress, cols[i].mesh)};
        if (row) a.push_back(part("Hair2"));
        s.paste(studio->shoot(cw, ch, fullBody(row ? 40.0f : 0.0f), a, Pose::ArmsDown), i * cw,
                row * ch);
      }
    save(s, out + "/fighter_shapes.png", small);
  }

  // 2. Faces: calm, the four expressions and the swollen face; front, three-quarter, profile,
  //    and three-quarter again with hair and a full beard (the jaw must stay inside it).
  {
    const int cw = 236, ch = 272;
    Sheet s(cw * 6, ch * 4);
    for (int i = 0; i < 6; ++i) {
      std::vector<float> w = shapes({});
      if (i > 0) w[size_t(i - 1)] = 100;
      const float yaws[] = {0, 35, 90, -35};
      for (int row = 0; row < 4; ++row) {
        std::vector<Actor> a = {body(w)};
        if (row == 3) {
          Dress d = dress;
          d.skin = "Skins/Skin5";
          a = {body(w, d), part("Hair1", d), part("Beard1", d)};
        }
        s.paste(studio->shoot(cw, ch, faceShot(yaws[row], 0.58f), a), i * cw, row * ch);
      }
    }
    save(s, out + "/fighter_faces.png", small);
  }

  // 3. One large front and side view, for close checks.
  {
    Sheet s(1800, 1000);
    Shot front{{0, 1.0f, 4.2f}, {0, 0.95f, 0}, 28}, side{{4.2f, 1.0f, 0.3f}, {0, 0.95f, 0}, 28};
    Shot low{{0.8f, 0.75f, 4.0f}, {0, 0.95f, 0}, 28};
    s.paste(studio->shoot(600, 1000, front, {body()}, Pose::ArmsDown), 0, 0);
    s.paste(studio->shoot(600, 1000, side, {body()}, Pose::ArmsDown), 600, 0);
    s.paste(studio->shoot(600, 1000, low, {body(shapes({{5, 100}, {8, 100}}))}, Pose::ArmsDown),
            1200, 0);
    save(s, out + "/fighter_big.png", small);
    Sheet f(1500, 600);
    const float yaws[] = {0, 35, 90};
    for (int i = 0; i < 3; ++i)
      f.paste(studio->shoot(500, 600, faceShot(yaws[i], 0.75f), {body()}), i * 500, 0);
    save(f, out + "/fighter_face_big.png", small);
  }

  // 4. Hair and beards in colours of the builder's table, on varied skins; the first column is
  //    bare, some styles carry a beard.
  {
    const std::vector<std::string> names = {"",      "Hair1", "Hair2", "Hair3",  "Hair4",
                                            "Hair5", "Hair6", "Hair7", "Beard1", "Beard2"};
    const int cw = 220, ch = 240;
    Sheet s(cw * int(names.size()), ch * 2);
    for (size_t i = 0; i < names.size(); ++i)
      for (int row = 0; row < 2; ++row) {
        Dress d = dress;
        d.skin = "Skins/Skin" + std::to_string(1 + (i + row * 3) % 7);
        d.hairColour = kHairColours[(i * 2 + row * 5) % 9];
        std::vector<Actor> a = {body({}, d)};
        if (!names[i].empty()) a.push_back(part(names[i], d));
        if (i >= 1 && i < 8 && i % 3 == 1) a.push_back(part(i % 2 ? "Beard1" : "Beard2", d));
        s.paste(studio->shoot(cw, ch, faceShot(row ? 140.0f : 35.0f, 0.9f), a), int(i) * cw,
                row * ch);
      }
    save(s, out + "/fighter_hair.png", small);
  }

  // 5. Skins 1-7 with tattoos 1-7 and the four definitions; below, faces with cuts 0-6 and
  //    rising swelling.
  {
    const int cw = 240, ch = 330;
    Sheet s(cw * 7, ch * 2);
    for (int i = 0; i < 7; ++i) {
      Dress d = dress;
      d.skin = "Skins/Skin" + std::to_string(i + 1);
      d.tattoo = "Tattoos/Tattoo" + std::to_string(i + 1);
      d.normal = "Normals/BodyNormal" + std::to_string(1 + i % 4);
      float yaw = (i % 3 == 2) ? 180.0f : (i % 2 ? -30.0f : 30.0f);
      s.paste(studio->shoot(cw, ch, torsoShot(yaw), {body({}, d)}, Pose::ArmsDown), i * cw, 0);
      Dress dc = dress;
      dc.skin = "Skins/Skin" + std::to_string(1 + (i + 2) % 7);
      dc.cut = "Cuts/MidCut" + std::to_string(i);
      s.paste(studio->shoot(cw, ch, faceShot(20, 0.7f), {body(shapes({{4, i * 15.0f}}), dc)}),
              i * cw, ch);
    }
    save(s, out + "/fighter_skins.png", small);
  }

  // 6. Every shorts item.
  {
    auto names = clothNames();
    const int cols = 13, cw = 120, ch = 120;
    int rows = int((names.size() + cols - 1) / cols);
    Sheet s(cw * cols, ch * rows);
    for (size_t i = 0; i < names.size(); ++i) {
      Dress d = dress;
      d.cloth = "Cloth/" + names[i];
      vec3 t(0, 0.88f, 0);
      Shot shot{t + around(25, 0.1f) * 1.5f, t, 24};
      s.paste(studio->shoot(cw, ch, shot, {body({}, d)}, Pose::ArmsDown), int(i % cols) * cw,
              int(i / cols) * ch);
    }
    save(s, out + "/fighter_shorts.png", small);
  }
  if (failed) return 1;
  std::printf("fighter_sheet: sheets written to %s\n", out.c_str());
  return 0;
}
