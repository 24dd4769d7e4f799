// The contact sheets' studio: the baked fighter loaded through the game's own loader and drawn
// by the game's renderer offscreen, under the menu's three lights, so a sheet shows what the
// player sees. Cells are drawn at twice their size and filtered down.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/image.h"
#include "platform/render/frame.h"
#include "platform/render/model.h"

namespace eng {
class Renderer;
class Resources;
}  // namespace eng

namespace fighterart {

// What the fighter wears, as resource paths (the game's dresser sets the same ones).
struct Dress {
  std::string skin = "Skins/Skin3", normal = "Normals/BodyNormal2", tattoo = "Tattoos/Tattoo0",
              cut = "Cuts/MidCut0", cloth = "Cloth/Cloth1";
  glm::vec4 hairColour{0.18f, 0.13f, 0.09f, 1};  // display colour, as the look tables give it
};

struct Shot {
  glm::vec3 eye{0, 1, 4}, target{0, 1, 0};
  float fov = 24;  // vertical degrees
};

// One mesh of the model in a shot.
struct Actor {
  std::string mesh;
  std::vector<float> weights;  // blend shapes, 0..100
  Dress dress;
};

// Arm pose of the body sheets: the rest pose, or the arms let down beside the body.
enum class Pose { Rest, ArmsDown };

class Studio {
 public:
  // Null (and *error set) when the model is not baked or no GL ES 3.0 is available.
  static std::unique_ptr<Studio> open(const std::string& bakedDir, std::string* error);
  ~Studio();

  // Draws the actors into a picture of w x h.
  eng::Image shoot(int w, int h, const Shot& shot, const std::vector<Actor>& actors,
                   Pose pose = Pose::Rest);
  bool hasMesh(const std::string& name) const;

 private:
  Studio() = default;
  std::vector<eng::MaterialDesc> materialsFor(const Dress& d);
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::Renderer> renderer_;
  std::shared_ptr<const eng::Model> model_;
  std::shared_ptr<eng::MeshData> floor_;
  glm::ivec2 size_{0};
};

// A sheet: cells pasted into one picture.
class Sheet {
 public:
  Sheet(int w, int h);
  void paste(const eng::Image& cell, int x, int y);
  eng::Image halved() const;  // box-filtered, for the small copies in the docs
  eng::Image picture;
};

// Writes an opaque picture as an RGB PNG (smaller than RGBA, for the docs).
bool savePngRgb(const eng::Image& img, const std::string& file);

}  // namespace fighterart
