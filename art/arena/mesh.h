// Static meshes of the arena bake, built in game space (metres; y up, x right, z forward,
// left-handed): a triangle's front is the side (b - a) x (c - a) points to. Each mesh holds
// one primitive per material; a model is a few named meshes sharing one material list.
#pragma once
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace arenaart {

// A material as the game's loader reads it. Colours are display colours (0..1).
struct Material {
  std::string name;
  std::string shader = "lit";  // "lit", "unlit", "transparent", "additive"
  std::string texture;         // image path relative to the model file, or empty
  glm::vec4 color{1};
  float gloss = 0.2f;  // 0..1
};

struct Vertex {
  glm::vec3 pos, nrm;
  glm::vec2 uv;
};

class Mesh {
 public:
  explicit Mesh(std::string name) : name(std::move(name)) {}
  std::string name;
  struct Part {
    int material = 0;
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
  };
  std::vector<Part> parts;

  Part& part(int material);
  // A quad of corners a, b, c, d in order round its edge, facing `n` (flipped to face it when
  // wound the other way), with the corners' texture coordinates.
  void quad(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n,
            glm::vec2 ta = {0, 0}, glm::vec2 tb = {1, 0}, glm::vec2 tc = {1, 1},
            glm::vec2 td = {0, 1});
  // A box between lo and hi; texture coordinates in metres times uvScale (walls wrap round).
  // `faces` masks which faces are made: bit 0 -x, 1 +x, 2 -y, 3 +y, 4 -z, 5 +z.
  void box(int material, glm::vec3 lo, glm::vec3 hi, float uvScale = 1, unsigned faces = 63);
  // A tube of `sides` round an axis from a to b, radius r; u runs along it in metres x uScale,
  // v round it (0..1). Capped at both ends when `caps`.
  void tube(int material, glm::vec3 a, glm::vec3 b, float r, int sides, float uScale = 1,
            bool caps = false);
  // A flat disc facing n.
  void disc(int material, glm::vec3 centre, glm::vec3 n, float r, int sides);
  size_t triangles() const;
};

struct Model {
  std::string name;  // file name under Models/, without extension
  std::vector<Material> materials;
  std::deque<Mesh> meshes;              // a deque: references stay good while meshes are added
  int material(const Material& m);      // index of a material of that name, added when new
  Mesh& mesh(const std::string& name);  // by name, added when new
};

// Writes <folder>/<name>.gltf and .bin. glTF is right-handed: z is mirrored on the way out
// and every triangle re-wound, as the game's loader undoes. Returns false with a reason.
bool writeGltf(const Model& m, const std::string& folder, std::string* error);

}  // namespace arenaart
