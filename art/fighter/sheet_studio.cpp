/*
 * Renders the baked fighter offscreen and assembles the shots into sheet pictures for PNG output.
 * Studio::open loads the model and makes the renderer; shoot then builds one frame from the
 * lights, camera, pose and dressed actors, draws it oversized, reads the pixels back and averages
 * them down. Those images go to Sheet::paste, and halved or savePngRgb finish the sheet. The
 * renderer and its current size persist between shots, so shots on one Studio share a single
 * render target.
 */
#include "sheet_studio.h"

#include <cairo.h>

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "model.h"
#include "platform/animation/skeleton.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

namespace fighterart {

namespace {

constexpr int kSuper = 2;  // cells are drawn this many times larger, then filtered down

// The menu stage's lights, turned to a camera on +z looking at the fighter's front: the warm
// key high on the camera's left, the cool rim behind on its right, a dim fill low on its right.
void menuLights(eng::FrameDesc& f) {
  struct Spec {
    glm::vec3 from, colour;
    float intensity;
    bool shadows;
  };
  const Spec specs[] = {{{2.5f, 4.0f, 3.5f}, {1.0f, 0.9f, 0.78f}, 1.25f, true},
                        {{-3.0f, 2.5f, -4.0f}, {0.55f, 0.7f, 1.0f}, 1.1f, false},
                        {{-3.5f, 1.0f, 2.5f}, {0.75f, 0.75f, 0.85f}, 0.35f, false}};
  for (const Spec& s : specs) {
    eng::LightDesc l;
    // `from` points from the scene toward the light, while the light's direction runs the way its
    // rays travel, hence the minus.
    l.direction = -glm::normalize(s.from);
    l.color = s.colour;
    l.intensity = s.intensity;
    l.shadows = s.shadows;
    f.lights.push_back(l);
  }
  f.ambient = {0.25f, 0.25f, 0.3f};  // the scenes' default
}

}  // namespace

std::unique_ptr<Studio> Studio::open(const std::string& bakedDir, std::string* error) {
  std::unique_ptr<Studio> s(new Studio());
  s->res_ = std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{bakedDir});
  eng::registerModelLoader();
  s->model_ = s->res_->get<eng::Model>("Models/Fighter");
  if (!s->model_ || !s->model_->mesh("Body")) {
    if (error) *error = "no fighter model under " + bakedDir;
    return nullptr;
  }
  // The 64 x 64 size is a placeholder: size_ stays 0, so the first shoot with a nonzero size
  // resizes the target.
  s->renderer_ = eng::Renderer::createOffscreen(64, 64, error);
  if (!s->renderer_) return nullptr;
  s->floor_ = eng::groundSquare(1.2f);
  return s;
}

// Defined here because the header only forward-declares Renderer and Resources, and unique_ptr
// needs the complete types to delete them.
Studio::~Studio() = default;

bool Studio::hasMesh(const std::string& name) const { return model_->mesh(name) != nullptr; }

std::vector<eng::MaterialDesc> Studio::materialsFor(const Dress& d) {
  // Works on a copy, so one actor's dress never leaks into the shared model or another actor.
  std::vector<eng::MaterialDesc> m = model_->materials;
  auto tex = [&](int mat, const char* prop, const std::string& path) {
    if (size_t(mat) >= m.size()) return;
    // An image that does not load leaves the model's own texture in place.
    if (auto img = res_->image(path)) m[size_t(mat)].textures[prop] = img;
  };
  tex(MatBody, "_DiffuseBase", d.skin);
  tex(MatBody, "_NormalMap", d.normal);
  tex(MatBody, "_Overlay2", d.tattoo);
  tex(MatBody, "_Overlay", d.cut);
  tex(MatShorts, "_MainTex", d.cloth);
  for (int mat : {int(MatHair), int(MatBeard)})
    if (size_t(mat) < m.size()) m[size_t(mat)].colors["_Color"] = d.hairColour;
  return m;
}

eng::Image Studio::shoot(int w, int h, const Shot& shot, const std::vector<Actor>& actors,
                         Pose pose) {
  const glm::ivec2 size(w * kSuper, h * kSuper);
  if (size != size_) renderer_->resize(size.x, size.y), size_ = size;
  eng::FrameDesc f;
  f.size = size;
  f.shadowDistance = 6;
  menuLights(f);
  eng::CameraDesc cam;
  cam.position = shot.eye;
  cam.view = glm::lookAtLH(shot.eye, shot.target, glm::vec3(0, 1, 0));
  cam.fieldOfView = shot.fov;
  cam.nearPlane = 0.05f;
  cam.farPlane = 30;
  cam.background = {0.10f, 0.11f, 0.14f, 1};
  f.cameras.push_back(cam);

  // Joint matrices for the pose (the rest pose needs none).
  std::vector<glm::mat4> skin;
  if (pose == Pose::ArmsDown && model_->skeleton) {
    const eng::Skeleton& s = *model_->skeleton;
    std::vector<eng::JointPose> local = s.bindPose;
    auto turn = [&](const char* joint, float degrees, glm::vec3 axis) {
      int j = s.find(joint);
      // Multiplying on the left turns the joint about its parent's axes, so a forearm's turn
      // follows the upper arm already turned above it. Joints the skeleton lacks are skipped.
      if (j >= 0)
        local[size_t(j)].rotation =
            glm::angleAxis(glm::radians(degrees), axis) * local[size_t(j)].rotation;
    };
    // The sides mirror each other, so turns about z take opposite signs. In the joint table the
    // left upper arm points about 45 degrees below the horizontal; 32 more brings it to about 77,
    // close to the body.
    turn("LeftUpperArm", 32, {0, 0, 1});
    turn("RightUpperArm", -32, {0, 0, 1});
    // Turning about x swings both forearms forward to +z, so both sides share one sign.
    turn("LeftForearm", -12, {1, 0, 0});
    turn("RightForearm", -12, {1, 0, 0});
    std::vector<glm::mat4> world(s.size());
    eng::modelSpace(s, local, world);
    skin.resize(s.size());
    // The inverse bind takes a vertex from model space into the joint's space, and the posed
    // matrix carries it back out.
    for (size_t i = 0; i < s.size(); ++i) skin[i] = world[i] * s.inverseBind[i];
  }

  std::vector<std::vector<eng::MaterialDesc>> mats;
  // Draw items keep pointers to elements of mats; without room for every actor up front, a growing
  // vector would move them and leave those pointers dangling.
  mats.reserve(actors.size());
  for (const Actor& a : actors) {
    const eng::MeshData* mesh = model_->mesh(a.mesh);
    if (!mesh) continue;
    // The renderer takes one material per submesh.
    std::vector<eng::MaterialDesc> all = materialsFor(a.dress), own;
    // A submesh whose material index is out of range takes the last material.
    for (const eng::Submesh& sm : mesh->submeshes)
      own.push_back(size_t(sm.material) < all.size() ? all[size_t(sm.material)] : all.back());
    mats.push_back(std::move(own));
    eng::DrawItem item;
    item.mesh = mesh;
    item.materials = &mats.back();
    item.blendWeights = a.weights.empty() ? nullptr : &a.weights;
    item.skin = skin.empty() ? nullptr : &skin;
    f.items.push_back(item);
  }
  eng::MaterialDesc floorMat;
  floorMat.colors["_Color"] = {0.16f, 0.165f, 0.19f, 1};
  eng::DrawItem floor;
  floor.mesh = floor_.get();
  floor.material = &floorMat;
  floor.castShadows = false;
  f.items.push_back(floor);

  // The items hold only pointers, so mats, skin, floorMat and the actors' weights must stay alive
  // until this returns.
  renderer_->draw(f);
  eng::Image big = renderer_->readPixels();
  // Filter down.
  eng::Image out;
  out.width = w, out.height = h;
  // Filling with 255 makes the alpha opaque; the loop below writes only the three colours.
  out.rgba.assign(size_t(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kSuper; ++dy)
          for (int dx = 0; dx < kSuper; ++dx)
            sum += big.rgba[(size_t(y * kSuper + dy) * big.width + x * kSuper + dx) * 4 + c];
        // Adding half the divisor rounds to nearest: samples 10, 10, 11, 11 sum to 42, and (42 +
        // 2) / 4 gives 11 where plain division gives 10.
        out.rgba[(size_t(y) * w + x) * 4 + c] =
            uint8_t((sum + kSuper * kSuper / 2) / (kSuper * kSuper));
      }
  return out;
}

Sheet::Sheet(int w, int h) {
  picture.width = w, picture.height = h;
  picture.rgba.assign(size_t(w) * h * 4, 255);
  for (size_t i = 0; i < picture.rgba.size(); i += 4)
    picture.rgba[i] = 26, picture.rgba[i + 1] = 28, picture.rgba[i + 2] = 35;
}

void Sheet::paste(const eng::Image& cell, int x0, int y0) {
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) {
      int X = x0 + x, Y = y0 + y;
      // Cells may hang over any edge, even at negative positions; only the overlapping part is
      // copied.
      if (X < 0 || Y < 0 || X >= picture.width || Y >= picture.height) continue;
      for (int c = 0; c < 4; ++c)
        picture.rgba[(size_t(Y) * picture.width + X) * 4 + c] =
            cell.rgba[(size_t(y) * cell.width + x) * 4 + c];
    }
}

eng::Image Sheet::halved() const {
  eng::Image out;
  // An odd last column or row is dropped: a width of 5 gives 2, read from columns 0 to 3.
  out.width = picture.width / 2, out.height = picture.height / 2;
  out.rgba.assign(size_t(out.width) * out.height * 4, 255);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += picture.rgba[(size_t(y * 2 + dy) * picture.width + x * 2 + dx) * 4 + c];
        out.rgba[(size_t(y) * out.width + x) * 4 + c] = uint8_t((sum + 2) / 4);
      }
  return out;
}

bool savePngRgb(const eng::Image& img, const std::string& file) {
  cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height);
  // Cairo may pad its rows, so they are stepped by its stride rather than by width * 4.
  const int stride = cairo_image_surface_get_stride(c);
  uint8_t* d = cairo_image_surface_get_data(c);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
      // Cairo's RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23, so bytes 1,
      // 2, 3 become 0xff010203. The source alpha is dropped.
      uint32_t o = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      std::memcpy(d + y * stride + x * 4, &o, 4);
    }
  // Cairo must be told that the pixels were written directly, before it reads the surface again.
  cairo_surface_mark_dirty(c);
  bool ok = cairo_surface_write_to_png(c, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(c);
  return ok;
}

}  // namespace fighterart
