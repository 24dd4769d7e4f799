// fighter_sheet BAKED_DIR OUT_DIR: contact sheets of the baked fighter: the body across its
// blend shapes (fighter_shapes.png), the faces (fighter_faces.png), hair and beards
// (fighter_hair.png), skins, tattoos and definition (fighter_skins.png), every shorts item
// (fighter_shorts.png).
#include <cstdio>
#include <filesystem>
#include <string>

#include "model.h"
#include "sheet_render.h"
#include "textures.h"

using namespace fighterart;
using glm::ivec4;
using glm::vec3;
using glm::vec4;

namespace {

struct Library {
  std::string root;
  std::map<std::string, Picture> pics;
  const Picture* get(const std::string& path) {
    auto it = pics.find(path);
    if (it == pics.end()) it = pics.emplace(path, Picture::load(root + "/" + path + ".png")).first;
    return it->second.empty() ? nullptr : &it->second;
  }
};

struct Dress {
  std::string skin = "Skins/Skin3", normal = "Normals/BodyNormal2", tattoo = "Tattoos/Tattoo0",
              cut = "Cuts/MidCut0", cloth = "Cloth/Cloth1";
  vec4 hairColour{0.18f, 0.13f, 0.09f, 1};
};

std::map<int, SheetMaterial> materials(Library& lib, const Dress& d) {
  std::map<int, SheetMaterial> m;
  m[MatBody] = {lib.get(d.skin),   lib.get(d.normal), lib.get(d.cut),
                lib.get(d.tattoo), vec4(1),           0.35f};
  m[MatShorts] = {lib.get(d.cloth), nullptr, nullptr, nullptr, vec4(1), 0.4f};
  m[MatGloves] = {lib.get("Models/FighterGloves"), nullptr, nullptr, nullptr, vec4(1), 0.8f};
  m[MatWraps] = {lib.get("Models/FighterWraps"), nullptr, nullptr, nullptr, vec4(1), 0.1f};
  m[MatEyes] = {lib.get("Models/FighterEyes"), nullptr, nullptr, nullptr, vec4(1), 1.0f};
  m[MatHair] = {lib.get("Models/FighterHair"), nullptr, nullptr, nullptr, d.hairColour, 0.4f};
  m[MatBeard] = {lib.get("Models/FighterBeard"), nullptr, nullptr, nullptr, d.hairColour, 0.2f};
  return m;
}

const SheetMesh* find(const std::vector<SheetMesh>& ms, const std::string& name) {
  for (const auto& m : ms)
    if (m.name == name) return &m;
  return nullptr;
}

const vec4 kBack(0.16f, 0.17f, 0.2f, 1);

bool failed = false;
void save(const Picture& p, const std::string& file, bool small) {
  if ((small ? p.shrunk(2) : p).savePng(file)) return;
  std::fprintf(stderr, "fighter_sheet: cannot write %s\n", file.c_str());
  failed = true;
}

View fullFront(float yaw = 0) {
  vec3 t(0, 0.93f, 0);
  vec3 dir(std::sin(glm::radians(yaw)), 0.05f, std::cos(glm::radians(yaw)));
  return View{t + dir * 5.2f, t, 24};
}
View face(float yaw = 0, float dist = 0.62f) {
  vec3 t(0, 1.715f, 0.02f);
  vec3 dir(std::sin(glm::radians(yaw)), 0.06f, std::cos(glm::radians(yaw)));
  return View{t + dir * dist, t, 24};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fighter_sheet BAKED_DIR OUT_DIR\n");
    return 2;
  }
  std::string baked = argv[1], out = argv[2];
  // --small: half-size copies (for the docs).
  const bool small = argc > 3 && std::string(argv[3]) == "--small";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::string error;
  auto meshes = loadSheetMeshes(baked + "/Models/Fighter.gltf", &error);
  if (meshes.empty()) {
    std::fprintf(stderr, "fighter_sheet: %s\n", error.c_str());
    return 1;
  }
  Library lib{baked, {}};
  const SheetMesh* body = find(meshes, "Body");
  const SheetMesh* body2 = find(meshes, "Body2");
  Dress dress;
  auto mats = materials(lib, dress);
  std::vector<float> none(9, 0.0f);

  // 1. Blend shapes on the whole body, front and three-quarter.
  {
    struct Col {
      const char* label;
      std::vector<std::pair<int, float>> w;
      const SheetMesh* mesh;
    };
    std::vector<Col> cols = {{"base", {}, body},
                             {"fat", {{5, 100}}, body},
                             {"muscle", {{6, 100}}, body},
                             {"slim", {{7, 100}}, body},
                             {"long", {{8, 100}}, body},
                             {"fat+long", {{5, 100}, {8, 100}}, body},
                             {"mus+slim", {{6, 100}, {7, 100}}, body},
                             {"all", {{5, 100}, {6, 100}, {8, 100}, {4, 100}}, body},
                             {"body2", {}, body2}};
    const int cw = 220, ch = 460;
    Canvas c(cw * int(cols.size()), ch * 2, kBack);
    for (size_t i = 0; i < cols.size(); ++i) {
      std::vector<float> w = none;
      for (auto [s, v] : cols[i].w) w[s] = v;
      for (int row = 0; row < 2; ++row) {
        ivec4 cell(int(i) * cw, row * ch, cw, ch);
        c.fill(cell, kBack);
        if (cols[i].mesh) c.draw(*cols[i].mesh, w, mats, fullFront(row ? 40.0f : 0.0f), cell);
        if (const SheetMesh* hair = find(meshes, "Hair2"); hair && row)
          c.draw(*hair, none, mats, fullFront(40.0f), cell);
      }
    }
    save(c.picture, out + "/fighter_shapes.png", small);
  }

  // 2. Faces: each face shape alone, front and side.
  {
    const char* names[] = {"calm", "pain", "anger", "joy", "knock-out", "swollen"};
    const int cw = 260, ch = 300;
    Canvas c(cw * 6, ch * 2, kBack);
    for (int i = 0; i < 6; ++i) {
      std::vector<float> w = none;
      if (i > 0) w[i - 1] = 100;
      for (int row = 0; row < 2; ++row) {
        ivec4 cell(i * cw, row * ch, cw, ch);
        c.fill(cell, kBack);
        c.draw(*body, w, mats, face(row ? 60.0f : 0.0f), cell);
      }
    }
    (void)names;
    save(c.picture, out + "/fighter_faces.png", small);
  }
  // 3. One large front and side view (for close checks).
  {
    Canvas c(1200, 1000, kBack);
    ivec4 a(0, 0, 600, 1000), b(600, 0, 600, 1000);
    c.fill(a, kBack), c.fill(b, kBack);
    View front{{0, 1.0f, 4.2f}, {0, 0.95f, 0}, 28}, side{{4.2f, 1.0f, 0.3f}, {0, 0.95f, 0}, 28};
    c.draw(*body, none, mats, front, a);
    c.draw(*body, none, mats, side, b);
    save(c.picture, out + "/fighter_big.png", small);
  }
  // 4. Hair and beards, in colours of the builder's table.
  {
    const vec4 colours[] = {{1, 0.914f, 0.663f, 1},
                            {0.671f, 0.565f, 0.373f, 1},
                            {0.192f, 0.145f, 0.11f, 1},
                            {0.05f, 0.05f, 0.05f, 1},
                            {0.78f, 0, 0, 1},
                            {1, 0.47f, 0.27f, 1},
                            {0.714f, 0.714f, 0.714f, 1},
                            {0.658f, 0, 0.75f, 1},
                            {0.2f, 0.2f, 0.9f, 1}};
    std::vector<std::string> names = {"",      "Hair1", "Hair2", "Hair3",  "Hair4",
                                      "Hair5", "Hair6", "Hair7", "Beard1", "Beard2"};
    const int cw = 220, ch = 240;
    Canvas c(cw * int(names.size()), ch * 2, kBack);
    for (size_t i = 0; i < names.size(); ++i)
      for (int row = 0; row < 2; ++row) {
        ivec4 cell(int(i) * cw, row * ch, cw, ch);
        c.fill(cell, kBack);
        Dress d = dress;
        d.skin = "Skins/Skin" + std::to_string(1 + (i + row * 3) % 7);
        d.hairColour = colours[(i * 2 + row * 5) % 9];
        auto m = materials(lib, d);
        View v = face(row ? 140.0f : 35.0f, 0.9f);
        c.draw(*body, none, m, v, cell);
        if (const SheetMesh* h = find(meshes, names[i])) c.draw(*h, none, m, v, cell);
        if (i >= 8 || i == 0) continue;
        // Beards with some of the styles.
        if (i % 3 == 1)
          if (const SheetMesh* b = find(meshes, i % 2 ? "Beard1" : "Beard2"))
            c.draw(*b, none, m, v, cell);
      }
    save(c.picture, out + "/fighter_hair.png", small);
  }

  // 5. Skins 1-7 with tattoos 1-7 and the four definitions; below, cuts 0-6.
  {
    const int cw = 240, ch = 330;
    Canvas c(cw * 7, ch * 2, kBack);
    for (int i = 0; i < 7; ++i) {
      Dress d = dress;
      d.skin = "Skins/Skin" + std::to_string(i + 1);
      d.tattoo = "Tattoos/Tattoo" + std::to_string(i + 1);
      d.normal = "Normals/BodyNormal" + std::to_string(1 + i % 4);
      auto m = materials(lib, d);
      ivec4 cell(i * cw, 0, cw, ch);
      c.fill(cell, kBack);
      float yaw = (i % 3 == 2) ? 180.0f : (i % 2 ? -30.0f : 30.0f);
      vec3 t(0, 1.3f, 0);
      vec3 dir(std::sin(glm::radians(yaw)), 0.05f, std::cos(glm::radians(yaw)));
      c.draw(*body, none, m, View{t + dir * 2.4f, t, 26}, cell);
      Dress dc = dress;
      dc.skin = "Skins/Skin" + std::to_string(1 + (i + 2) % 7);
      dc.cut = "Cuts/MidCut" + std::to_string(i);
      ivec4 cell2(i * cw, ch, cw, ch);
      c.fill(cell2, kBack);
      std::vector<float> w = none;
      w[4] = i * 15.0f;
      c.draw(*body, w, materials(lib, dc), face(20, 0.7f), cell2);
    }
    save(c.picture, out + "/fighter_skins.png", small);
  }

  // 6. Every shorts item.
  {
    auto names = clothNames();
    const int cols = 13, cw = 120, ch = 120;
    int rows = int((names.size() + cols - 1) / cols);
    Canvas c(cw * cols, ch * rows, kBack);
    for (size_t i = 0; i < names.size(); ++i) {
      Dress d = dress;
      d.cloth = "Cloth/" + names[i];
      ivec4 cell(int(i % cols) * cw, int(i / cols) * ch, cw, ch);
      c.fill(cell, kBack);
      vec3 t(0, 0.88f, 0);
      vec3 dir(std::sin(glm::radians(25.0f)), 0.1f, std::cos(glm::radians(25.0f)));
      c.draw(*body, none, materials(lib, d), View{t + dir * 1.5f, t, 24}, cell);
    }
    save(c.picture, out + "/fighter_shorts.png", small);
  }
  if (failed) return 1;
  std::printf("fighter_sheet: sheets written to %s\n", out.c_str());
  return 0;
}
