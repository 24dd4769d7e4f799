/*
 * Builds a textured quad as a child of a camera and the lit stage that uses it. The stage creates
 * the camera, hangs the quad on it, then adds three directional lights aimed at the same target. A
 * behaviour on the quad resizes it in Update from the current pixel size, starting from a view
 * height computed once when the quad is made.
 */
#include "scenes/kit/backdrop.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace kit {

namespace {

// A unit quad facing -z (towards a camera that looks along +z), v = 0 at the top.
std::shared_ptr<eng::Model> quadModel() {
  auto mesh = std::make_shared<eng::MeshData>();
  mesh->name = "Backdrop";
  mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->submeshes.push_back({0, 6, 0});
  mesh->boundsMin = {-0.5f, -0.5f, 0};
  mesh->boundsMax = {0.5f, 0.5f, 0};
  auto model = std::make_shared<eng::Model>();
  model->path = "(backdrop quad)";
  model->meshes.push_back(mesh);
  return model;
}

// Keeps the 16:9 picture covering the view on any screen shape: wider screens crop its top
// and bottom instead of showing bare sides.
class BackdropFit : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BackdropFit)
  eng::Ref<eng::Camera> camera;
  float viewHeight = 1;  // of the camera's view at the quad's distance
  void Update() override {
    // Without a camera the screen's shape is used, and a height of zero falls back to 16:9 so
    // nothing divides by zero.
    glm::ivec2 px = camera ? camera->pixelSize() : world().screenSize();
    float aspect = px.y > 0 ? float(px.x) / float(px.y) : 16.0f / 9.0f;
    // With viewHeight 9, a 2:1 view gives a width of 18 and a height of 10.125, so 1.125 is
    // cropped. A 4:3 view keeps 16 x 9 and loses the sides instead.
    float width = viewHeight * std::max(aspect, 16.0f / 9.0f);
    object().local().scale = {width, width * 9.0f / 16.0f, 1};
  }
};

}  // namespace

eng::Object& backdrop(eng::Camera& camera, const std::string& sprite, float distance) {
  eng::World& w = camera.world();
  eng::Object& o = w.create("Backdrop", &camera.object());
  // Height of the view at that distance: 60 degrees at 12 gives about 13.86. The field of view is
  // read only here, so it must be set before the call.
  float height = 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  o.local().position = {0, 0, distance};
  o.local().scale = {height * 16.0f / 9.0f, height, 1};
  auto& r = o.add<eng::MeshRenderer>();
  auto model = quadModel();
  r.model = model;
  // This is a raw pointer into the model, which must stay alive as long as the renderer uses it.
  r.mesh = model->meshes[0].get();
  eng::MaterialDesc m;
  m.shader = "unlit";
  if (auto img = w.resources().image(sprite)) m.textures["_MainTex"] = img;
  m.colors["_Color"] = {1, 1, 1, 1};
  r.materials = {m};
  r.castShadows = false;
  r.receiveShadows = false;
  auto& fit = o.add<BackdropFit>();
  fit.camera = &camera;
  fit.viewHeight = height;
  // Sizes the quad at once, without waiting for the first update.
  fit.Update();
  return o;
}

}  // namespace kit

namespace kit {

eng::Camera& menuStage(eng::World& w, glm::vec3 eye, glm::vec3 target, float fieldOfView,
                       const std::string& backdropSprite) {
  auto& camObj = w.create("Main Camera");
  camObj.setPosition(eye);
  camObj.lookAt(target);
  auto& cam = camObj.add<eng::Camera>();
  cam.fieldOfView = fieldOfView;
  cam.background = {0.03f, 0.03f, 0.04f, 1};
  backdrop(cam, backdropSprite);

  struct LightSpec {
    const char* name;
    glm::vec3 from;  // direction the light comes from, relative to the target
    glm::vec3 color;
    float intensity;
    bool shadows;
  };
  const LightSpec lights[] = {
      {"KeyLight", {-2.5f, 4.0f, -3.5f}, {1.0f, 0.9f, 0.78f}, 1.25f, true},
      {"RimLight", {3.0f, 2.5f, 4.0f}, {0.55f, 0.7f, 1.0f}, 1.1f, false},
      {"FillLight", {3.5f, 1.0f, -2.5f}, {0.75f, 0.75f, 0.85f}, 0.35f, false},
  };
  for (const LightSpec& l : lights) {
    auto& o = w.create(l.name);
    // The offset only serves to aim the light through lookAt; being relative to the target, it
    // gives the same direction wherever the target stands.
    o.setPosition(target + l.from);
    o.lookAt(target);
    auto& light = o.add<eng::Light>();
    light.kind = eng::LightDesc::Kind::Directional;
    light.color = l.color;
    light.intensity = l.intensity;
    light.shadows = l.shadows;
  }
  return cam;
}

}  // namespace kit
