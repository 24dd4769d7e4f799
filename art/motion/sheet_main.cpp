// Contact sheets of the motion: a clip drawn as a strip of frames from the side, against an
// opponent standing in its stance at the fight distance, with the game's renderer offscreen.
//   motion_sheet OUT.png CLIP [FRAMES] [--front] [--floor] [--opponent STATE]
// CLIP is a clip name ("LeftJab"); the fighter on the left plays it, the one on the right
// stands in the standard stance. --front looks along the fighters' line instead; --floor
// looks from the side at canvas level, close and wide, to check a fallen body's contact.
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {

// Answers every event of a clip so the animator plays it outside the game.
class Sink : public Behaviour {
 public:
  BEHAVIOUR_NAME(Sink)
  Sink(const std::string& op, ArgKind kind) {
    switch (kind) {
      case ArgKind::None:
        expose(op, &Sink::a);
        break;
      case ArgKind::Int:
        expose(op, &Sink::b);
        break;
      case ArgKind::Float:
        expose(op, &Sink::c);
        break;
      case ArgKind::Text:
        expose(op, &Sink::d);
        break;
    }
  }
  void a() {}
  void b(int) {}
  void c(float) {}
  void d(const std::string&) {}
};

std::shared_ptr<AnimatorController> oneClip(Resources& res, const std::string& clip) {
  std::string json =
      R"({"layers":[{"name":"Base","states":[{"name":"S","clip":")" + clip + R"("}]}]})";
  return parseController(json, "sheet:" + clip,
                         [&](const std::string& name) { return res.get<Clip>("Clips/" + name); });
}

Object& fighter(World& w, const std::string& name, glm::vec3 at, float yaw, int skin,
                const char* cloth) {
  Object& o = w.create(name);
  o.setPosition(at);
  o.setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  auto& mr = o.add<MeshRenderer>();
  mr.setModel("Models/Fighter", "Body");
  auto& anim = o.add<Animator>();
  if (mr.model) anim.setSkeleton(mr.model->skeleton);
  mr.animator = &anim;
  Resources& res = w.resources();
  mr.setTexture("_DiffuseBase", res.image("Skins/Skin" + std::to_string(skin)), 0);
  mr.setTexture("_MainTex", res.image(std::string("Cloth/") + cloth), 1);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: motion_sheet OUT.png CLIP [FRAMES] [--front] [--floor] "
                 "[--opponent STATE]\n");
    return 2;
  }
  const std::string out = argv[1], clipName = argv[2];
  int frames = 8;
  bool front = false, floorView = false;
  std::string opponentState;
  for (int i = 3; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--front"))
      front = true;
    else if (!std::strcmp(argv[i], "--floor"))
      floorView = true;
    else if (!std::strcmp(argv[i], "--opponent") && i + 1 < argc)
      opponentState = argv[++i];
    else
      frames = std::max(1, std::atoi(argv[i]));
  }
  registerAnimationLoaders();
  registerModelLoader();
  World world(SavedKeys::inMemory(), Resources::standard());
  auto clip = world.resources().get<Clip>("Clips/" + clipName);
  if (!clip) {
    std::fprintf(stderr, "motion_sheet: no clip %s\n", clipName.c_str());
    return 1;
  }
  Object& a = fighter(world, "A", {0, 0, 0}, 0, 3, "Cloth1");
  Object& b = fighter(world, "B", {0, 0, 1.375f}, 180, 6, "MT5");
  Animator& aa = *a.get<Animator>();
  aa.setController(oneClip(world.resources(), clipName));
  for (auto& e : clip->events) {
    bool have = false;
    for (auto& other : clip->events)
      if (&other == &e)
        break;
      else if (other.operation == e.operation)
        have = true;
    if (!have) a.add<Sink>(e.operation, kindOf(e.argument));
  }
  Animator& ba = *b.get<Animator>();
  ba.setController(
      oneClip(world.resources(), opponentState.empty() ? "StanceStandard" : opponentState));
  if (auto oc = world.resources().get<Clip>(
          "Clips/" + (opponentState.empty() ? std::string("StanceStandard") : opponentState)))
    for (auto& e : oc->events) b.add<Sink>(e.operation, kindOf(e.argument));

  Object& cam = world.create("Camera");
  auto& camera = cam.add<Camera>();
  camera.fieldOfView = 32;
  camera.background = {0.11f, 0.12f, 0.15f, 1};
  if (floorView) {  // the lying body spans about z -1.2 .. 0.9
    camera.fieldOfView = 9;
    cam.setPosition({7, 0.1f, -0.15f});
    cam.lookAt({0, 0.12f, -0.15f});
  } else if (front) {
    cam.setPosition({-2.6f, 1.3f, -3.2f});
    cam.lookAt({0, 0.95f, 0.69f});
  } else {
    cam.setPosition({4.3f, 1.15f, 0.69f});
    cam.lookAt({0, 0.95f, 0.69f});
  }
  Object& key = world.create("Key");
  auto& k = key.add<Light>();
  k.color = {1.0f, 0.92f, 0.8f};
  k.intensity = 1.2f;
  k.shadows = true;
  key.lookAt({-0.6f, -1, -0.3f});
  key.setRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-0.6f, -1, 0.3f)), {0, 1, 0}));
  Object& rim = world.create("Rim");
  auto& r = rim.add<Light>();
  r.color = {0.55f, 0.7f, 1.0f};
  r.intensity = 0.6f;
  rim.setRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0.7f, -0.3f, -0.6f)), {0, 1, 0}));

  const int w = floorView ? 640 : 300, h = floorView ? 240 : 360;
  std::string error;
  auto renderer = Renderer::createOffscreen(w, h, &error);
  if (!renderer) {
    std::fprintf(stderr, "motion_sheet: %s\n", error.c_str());
    return 1;
  }
  renderer->resize(w, h);
  auto canvas = eng::groundSquare(6);
  MaterialDesc canvasMat;
  canvasMat.colors["_Color"] = {0.42f, 0.44f, 0.5f, 1};
  Image strip;
  strip.width = w * frames;
  strip.height = h;
  strip.rgba.assign(static_cast<size_t>(strip.width) * h * 4, 0);
  // Into the stance first, then the clip from its start.
  for (int i = 0; i < 30; ++i) ba.advance(1.0f / 60);
  aa.advance(0);
  float t = 0;
  for (int f = 0; f < frames; ++f) {
    float target = frames == 1 ? 0 : clip->length * f / (frames - 1);
    float dt = target - t;
    aa.advance(dt);
    ba.advance(dt);
    t = target;
    FrameDesc frame;
    frame.size = {w, h};
    gatherFrame(world, frame);
    frame.size = {w, h};  // the gathered frame takes the screen's size
    DrawItem floor;
    floor.mesh = canvas.get();
    floor.material = &canvasMat;
    frame.items.push_back(floor);
    frame.shadowDistance = 8;
    renderer->draw(frame);
    Image img = renderer->readPixels();
    for (int y = 0; y < h; ++y)
      std::memcpy(&strip.rgba[(static_cast<size_t>(y) * strip.width + f * w) * 4],
                  &img.rgba[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4);
    // A thin divider between frames.
    for (int y = 0; y < h; ++y) {
      uint8_t* p = &strip.rgba[(static_cast<size_t>(y) * strip.width + f * w) * 4];
      p[0] = p[1] = p[2] = 40;
      p[3] = 255;
    }
  }
  if (!strip.savePng(out)) {
    std::fprintf(stderr, "motion_sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
