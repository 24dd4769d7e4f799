#include "scenes/creation/creation_widgets.h"

#include "fighter/identity_rules.h"
#include "fighter/look_keys.h"
#include "platform/animation/animator.h"
#include <algorithm>
#include <cmath>

#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "scenes/kit/theme.h"

namespace creation {

using kit::at;
namespace theme = kit::theme;

namespace {

constexpr float kLabelX = 24, kLabelW = 160, kControlX = 190;
constexpr float kControlW = kPanelWidth - kControlX - 24;  // 286

// A flat quad through the corners a, b, c, d (bottom left, top left, top right, bottom right
// as seen from its front), with texture coordinates whose v = 0 is the image's top.
std::shared_ptr<eng::Model> quadModel(const std::string& name, glm::vec3 a, glm::vec3 b,
                                      glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  auto mesh = std::make_shared<eng::MeshData>();
  mesh->name = name;
  mesh->positions = {a, b, c, d};
  mesh->normals = {normal, normal, normal, normal};
  mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  // Front faces turn clockwise on screen (render/model.h).
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->submeshes = {{0, 6, 0}};
  mesh->boundsMin = glm::min(glm::min(a, b), glm::min(c, d));
  mesh->boundsMax = glm::max(glm::max(a, b), glm::max(c, d));
  auto model = std::make_shared<eng::Model>();
  model->path = name;
  model->meshes.push_back(mesh);
  return model;
}

eng::MeshRenderer& quad(eng::World& w, const std::string& name,
                        const std::shared_ptr<eng::Model>& model, eng::MaterialDesc material) {
  auto& o = w.create(name);
  auto& r = o.add<eng::MeshRenderer>();
  r.model = model;
  r.mesh = model->meshes[0].get();
  r.materials = {std::move(material)};
  return r;
}

// Radial: r = 0 at the centre, 1 at the quad's edge (4.5 units).
std::shared_ptr<const eng::Image> floorPool() {
  constexpr int kSize = 256;
  auto img = std::make_shared<eng::Image>();
  img->width = img->height = kSize;
  img->rgba.resize(size_t(kSize) * kSize * 4);
  auto smooth = [](float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(kSize) * 2.0f - 1.0f;
      float r = glm::length(p);
      float pool = 0.03f + 0.16f * (1 - smooth(0.1f, 0.7f, r));
      float shadow = 0.75f * (1 - smooth(0.02f, 0.11f, r));
      float v = pool * (1 - shadow);
      uint8_t* px = &img->rgba[(size_t(y) * kSize + x) * 4];
      px[0] = uint8_t(v * 255);
      px[1] = uint8_t(v * 255);
      px[2] = uint8_t(std::min(1.0f, v * 1.15f) * 255);
      px[3] = 255;
    }
  img->revision = 1;
  return img;
}

eng::Light& light(eng::World& w, const char* name, glm::vec3 from, glm::vec3 color,
                  float intensity) {
  auto& o = w.create(name);
  o.setPosition(from);
  o.lookAt({0, 1, 0});
  auto& l = o.add<eng::Light>();
  l.color = color;
  l.intensity = intensity;
  return l;
}

eng::TextWidget& rowLabel(eng::Object& panel, const std::string& name, float y,
                          const kit::Words& label) {
  auto& t = kit::text(panel, name + "Label", at(0, 1, kLabelX, y, kLabelW, kRowHeight, 0, 0.5f),
                      label, 24, theme::kTextDim);
  t.align = eng::TextWidget::Align::Left;
  return t;
}

}  // namespace

namespace {

// Keeps the preview in its place beside the panels on any screen shape. The panels keep their
// distance from the screen's edges in reference pixels, so the fighter stands `screenX` of a
// 1280-wide reference from the left edge: the camera slides sideways to put it there, and the
// backdrop follows the camera and grows (from its bottom edge) to cover a wider view.
class PreviewFrame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PreviewFrame)
  eng::Ref<eng::Camera> camera;
  eng::ObjectRef backdrop;
  float screenX = 0.5f, distance = 4.6f;
  float backdropDepth = 0, backdropHalfWidth = 1;  // behind the fighter; its own half width
  void Update() override {
    if (!camera) return;
    glm::ivec2 px = camera->pixelSize();
    float aspect = px.y > 0 ? float(px.x) / float(px.y) : 16.0f / 9.0f;
    float tanHalf = std::tan(glm::radians(camera->fieldOfView / 2));
    float halfWidth = distance * tanHalf * aspect;  // of the view at the fighter
    float referenceWidth = std::max(1280.0f, 720.0f * aspect);
    float at = screenX * 1280.0f / referenceWidth;  // fraction of the screen's width
    float side = (0.5f - at) * 2 * halfWidth;
    glm::vec3 eye = camera->object().position();
    camera->object().setPosition({side, eye.y, eye.z});
    if (eng::Object* b = backdrop.get()) {
      float need = (distance + backdropDepth) * tanHalf * aspect * 1.04f;
      float grow = std::max(1.0f, need / backdropHalfWidth);
      glm::vec3 p = b->position();
      b->setPosition({side, p.y, p.z});
      b->local().scale = {grow, grow, 1};
    }
  }
};

}  // namespace

fighter::FighterModel& previewStage(eng::World& w, float screenX, float distance) {
  constexpr float kFov = 34;
  // How far the camera sits beside the fighter so that it stands at screenX of the width; the
  // frame below moves it for other screen shapes.
  float halfHeight = distance * std::tan(glm::radians(kFov / 2));
  float halfWidth = halfHeight * 16.0f / 9.0f;
  float side = (0.5f - screenX) * 2 * halfWidth;
  auto& camObj = w.create("Main Camera");
  // Aimed a little below the chest, so the feet stay clear of the controls under the preview.
  camObj.setPosition({side, 1.0f, -distance});
  camObj.lookAt({side, 0.84f, 0});
  auto& cam = camObj.add<eng::Camera>();
  cam.fieldOfView = kFov;
  cam.background = {0.03f, 0.03f, 0.04f, 1};

  // Warm key from the front left, cool rim from behind, and a soft fill.
  auto& key = light(w, "KeyLight", {-2.5f, 4, -3}, {1.0f, 0.9f, 0.78f}, 1.5f);
  key.shadows = true;
  light(w, "RimLight", {2.5f, 3, 3.5f}, {0.55f, 0.7f, 1.0f}, 0.9f);
  light(w, "FillLight", {3, 1.5f, -2}, {0.8f, 0.8f, 0.9f}, 0.35f);
  eng::renderSettings(w).ambient = {0.28f, 0.27f, 0.31f};

  // The backdrop: the out-of-focus hall, far enough behind to fill the view. Its corners are
  // round its bottom middle, which the frame keeps below the camera.
  eng::MaterialDesc back;
  back.shader = "unlit";
  back.textures["_MainTex"] = w.resources().image("UI/MenuBackdrop");
  back.colors["_Color"] = {0.8f, 0.8f, 0.85f, 1};
  float bz = 4.5f, bh = 4.6f, bw = bh * 2.4f;
  auto& b = quad(w, "Backdrop",
                 quadModel("Backdrop", {-bw / 2, 0, 0}, {-bw / 2, bh, 0}, {bw / 2, bh, 0},
                           {bw / 2, 0, 0}, {0, 0, -1}),
                 back);
  b.object().setPosition({side, -0.6f, bz});
  b.castShadows = b.receiveShadows = false;
  auto& frame = camObj.add<PreviewFrame>();
  frame.camera = &cam;
  frame.backdrop = &b.object();
  frame.screenX = screenX;
  frame.distance = distance;
  frame.backdropDepth = bz;
  frame.backdropHalfWidth = bw / 2;
  // The floor: a pool of light round the fighter's feet with a soft contact shadow, fading to
  // the background's black at its edges, painted once (the lit shader would rim-light a floor
  // seen this flat and turn it pale).
  eng::MaterialDesc floor;
  floor.shader = "unlit";
  floor.textures["_MainTex"] = floorPool();
  float f = 4.5f;
  auto& fl =
      quad(w, "Floor",
           quadModel("Floor", {-f, 0, -f}, {-f, 0, f}, {f, 0, f}, {f, 0, -f}, {0, 1, 0}), floor);
  fl.castShadows = fl.receiveShadows = false;

  // The menu stance controller: the fight's stances, blended by style, and no fight events.
  auto& model = fighter::buildFighterModel(w, "PlayerGO", nullptr, "CreationPreview");
  // Facing the camera, leaning a touch as the turn slider keeps it.
  model.object().local().rotation = glm::quat(glm::radians(glm::vec3(5.631531f, 180, 0)));
  // Alive in the stance of the saved style.
  if (eng::Animator* a = model.animator.get()) {
    auto style = static_cast<fighter::FightingStyle>(w.store().get(keys::PlayerFightinStyleSawp));
    const fighter::StyleRow& row = fighter::styleRow(style);
    if (a->hasParameter("Stances")) a->SetFloat("Stances", row.stance);
    if (a->hasParameter("IdleStances")) a->SetFloat("IdleStances", row.idleStance);
  }
  return model;
}

ChooserRow chooserRow(eng::Object& panel, const std::string& name, float y, const kit::Words& label,
                      eng::Behaviour* target, const std::string& left, const std::string& right) {
  rowLabel(panel, name, y, label);
  auto& l =
      kit::button(panel, name + "Left", at(0, 1, kControlX, y, 64, kRowHeight, 0, 0.5f), {"<", ""});
  l.onClick(target, left);
  auto& r =
      kit::button(panel, name + "Right",
                  at(0, 1, kControlX + kControlW - 64, y, 64, kRowHeight, 0, 0.5f), {">", ""});
  r.onClick(target, right);
  auto& middle = kit::node(panel, name + "Value",
                           at(0, 1, kControlX + 72, y, kControlW - 144, kRowHeight, 0, 0.5f));
  auto& v = kit::text(middle, "Text", at(0.5f, 0.5f, 0, 0, kControlW - 152, 40), {"", ""}, 26,
                      theme::kText, "body");
  return {&l, &r, &v, &middle};
}

eng::Slider& slider(eng::Object& parent, const std::string& name, const kit::Place& p) {
  auto& o = kit::node(parent, name, p);
  auto& s = o.add<eng::Slider>();
  s.color = {0, 0, 0, 0};  // the slider takes presses over its whole height
  auto& track = kit::image(o, "Track", at(0, 0.5f, 0, 0, p.size.x, 10, 0, 0.5f), theme::kButton);
  track.slant = 3;
  track.rect().anchorMin = {0, 0.5f};
  track.rect().anchorMax = {1, 0.5f};
  track.rect().sizeDelta = {0, 10};
  auto& fill = kit::image(o, "Fill", {}, theme::kRed);
  fill.rect().anchorMin = {0, 0.5f};
  fill.rect().anchorMax = {0.5f, 0.5f};
  fill.rect().pivot = {0, 0.5f};
  fill.rect().sizeDelta = {0, 10};
  fill.slant = 3;
  auto& handle = kit::image(o, "Handle", at(0.5f, 0.5f, 0, 0, 30, 48), theme::kText);
  handle.slant = 6;
  s.fill = &fill;
  s.handle = &handle;
  return s;
}

SliderRow sliderRow(eng::Object& panel, const std::string& name, float y, const kit::Words& label) {
  rowLabel(panel, name, y, label);
  auto& s = slider(panel, name, at(0, 1, kControlX + 12, y, kControlW - 96, kRowHeight, 0, 0.5f));
  auto& v = kit::text(panel, name + "Value",
                      at(0, 1, kControlX + kControlW - 72, y, 72, kRowHeight, 0, 0.5f), {"", ""},
                      28, theme::kGold, "display");
  v.align = eng::TextWidget::Align::Right;
  return {&s, &v};
}

eng::InputField& fieldRow(eng::Object& panel, const std::string& name, float y,
                          const kit::Words& label, int characterLimit) {
  rowLabel(panel, name, y, label);
  auto& o = kit::node(panel, name, at(0, 1, kControlX, y, kControlW, kRowHeight, 0, 0.5f));
  auto& bg = o.add<eng::ImageWidget>();
  bg.color = theme::kButton;
  bg.slant = theme::kSlant * 0.5f;
  auto& f = o.add<eng::InputField>();
  f.color = {0, 0, 0, 0};
  f.characterLimit = characterLimit;
  auto& edge = kit::image(o, "Underline", at(0, 0, 8, 6, kControlW - 16, 3, 0, 0), theme::kRed);
  (void)edge;
  auto& t = kit::text(o, "Text", at(0, 0.5f, 16, 0, kControlW - 32, 44, 0, 0.5f), {"", ""}, 28,
                      theme::kText);
  t.align = eng::TextWidget::Align::Left;
  t.wrap = false;
  f.textView = &t;
  return f;
}

eng::Object& pagePanel(eng::Object& root, const std::string& name, const kit::Words& title) {
  auto& p = kit::panel(root, name, at(1, 0.5f, -theme::kMargin, 30, kPanelWidth, 520, 1, 0.5f));
  auto& t = kit::text(p.object(), "Title", at(0.5f, 1, 0, -40, 300, 44), title, 32, theme::kText);
  (void)t;
  auto& cap = kit::text(p.object(), "Caption", at(0.5f, 1, 0, -72, 300, 20), {title.english, ""},
                        16, theme::kTextDim, "display");
  (void)cap;
  return p.object();
}

}  // namespace creation
