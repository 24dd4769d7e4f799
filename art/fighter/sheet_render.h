// A small software renderer for the contact sheets: reads the baked glTF back (into game
// space), applies blend shapes, and draws lit, textured meshes into an RGBA picture.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fighterart {

struct Picture {
  int w = 0, h = 0;
  std::vector<glm::vec4> px;                        // linear-ish RGBA, rows from the top
  static Picture load(const std::string& pngFile);  // empty when missing
  bool empty() const { return w == 0; }
  glm::vec4 sample(glm::vec2 uv) const;  // bilinear, wrapping
  bool savePng(const std::string& file) const;
  Picture shrunk(int factor) const;  // box-filtered, for small copies
};

struct SheetMesh {
  std::string name;
  std::vector<glm::vec3> pos, nrm;
  std::vector<glm::vec4> tan;
  std::vector<glm::vec2> uv;
  std::vector<float> ao;
  struct Sub {
    std::vector<uint32_t> idx;
    int material;
  };
  std::vector<Sub> subs;
  std::vector<std::vector<glm::vec3>> dpos, dnrm;
};

std::vector<SheetMesh> loadSheetMeshes(const std::string& gltfFile, std::string* error);

struct SheetMaterial {
  const Picture* base = nullptr;
  const Picture* normal = nullptr;
  const Picture* overlay = nullptr;   // cuts
  const Picture* overlay2 = nullptr;  // tattoo
  glm::vec4 color{1};
  float shine = 0.3f;
};

struct View {
  glm::vec3 eye, target;
  float fov = 30;  // vertical degrees
};

class Canvas {
 public:
  Canvas(int w, int h, glm::vec4 background);
  // Draws into the cell (x, y, w, h) of the canvas with its own depth.
  void draw(const SheetMesh& m, const std::vector<float>& weights,
            const std::map<int, SheetMaterial>& materials, const View& v, glm::ivec4 cell);
  void clearDepth(glm::ivec4 cell);
  void fill(glm::ivec4 cell, glm::vec4 colour);
  void blit(const Picture& p, glm::ivec4 cell);  // scaled to the cell
  Picture picture;

 private:
  std::vector<float> depth_;
};

}  // namespace fighterart
