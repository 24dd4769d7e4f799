#include "scenes/arena/arena.h"

#include <algorithm>

#include "career/small_behaviours.h"
#include "platform/animation/animator.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "scenes/arena/crowd.h"
#include "scenes/arena/effects.h"
#include "scenes/arena/rope_fade.h"

namespace arena {

namespace {

struct LightSpec {
  glm::vec3 color;
  float intensity;
  glm::vec3 direction;  // where it shines
};

// Each arena: its models and its light. The halls grow darker round a brighter ring.
struct ArenaSpec {
  const char* root;
  const char* hall;
  const char* ring;
  glm::vec3 ambient;
  LightSpec key, rim;
  int spots;  // each light costs on every lit pixel: one or two
  glm::vec3 spotColor;
  float spotIntensity;
  float excitement;
};

const ArenaSpec kArenas[] = {
    {"GymArena",
     "Models/Gym",
     "Models/Ring",
     {0.46f, 0.46f, 0.48f},
     {{1.0f, 0.95f, 0.86f}, 1.2f, {0.55f, -0.7f, 0.38f}},
     {{0.62f, 0.76f, 1.0f}, 0.35f, {-0.5f, -0.35f, -0.6f}},
     1,
     {1.0f, 0.93f, 0.82f},
     0.45f,
     0},
    {"SmallArena",
     "Models/HallSmall",
     "Models/Ring",
     {0.3f, 0.29f, 0.33f},
     {{1.0f, 0.88f, 0.74f}, 0.9f, {0.3f, -1.0f, 0.42f}},
     {{0.45f, 0.6f, 1.0f}, 0.5f, {-0.45f, -0.55f, -0.6f}},
     1,
     {1.0f, 0.9f, 0.78f},
     1.1f,
     0.3f},
    {"MediumArena",
     "Models/HallMedium",
     "Models/Ring",
     {0.22f, 0.22f, 0.28f},
     {{1.0f, 0.87f, 0.72f}, 0.9f, {0.3f, -1.0f, 0.42f}},
     {{0.42f, 0.58f, 1.0f}, 0.6f, {-0.45f, -0.55f, -0.6f}},
     1,
     {1.0f, 0.9f, 0.78f},
     1.35f,
     0.45f},
    {"BigArena",
     "Models/HallBig",
     "Models/Ring",
     {0.15f, 0.15f, 0.21f},
     {{1.0f, 0.86f, 0.7f}, 0.9f, {0.3f, -1.0f, 0.42f}},
     {{0.4f, 0.56f, 1.0f}, 0.7f, {-0.45f, -0.55f, -0.6f}},
     1,
     {1.0f, 0.9f, 0.8f},
     1.6f,
     0.6f},
    {"ChallangeRing",
     "Models/ChallengeRing",
     "Models/ChallengeRing",
     {0.17f, 0.15f, 0.15f},
     {{1.0f, 0.8f, 0.56f}, 0.9f, {-0.25f, -1.0f, 0.35f}},
     {{0.4f, 0.5f, 0.95f}, 0.55f, {0.5f, -0.5f, -0.6f}},
     1,
     {1.0f, 0.82f, 0.6f},
     1.1f,
     0.5f},
};

const ArenaSpec& specOf(int arena) {
  if (arena < 0 || arena >= int(std::size(kArenas))) arena = kBig;
  return kArenas[arena];
}

eng::MeshRenderer& meshChild(eng::World& w, eng::Object& parent, const char* name,
                             const std::string& model, const std::string& mesh, bool casts,
                             bool receives) {
  eng::Object& o = w.create(name, &parent);
  auto& r = o.add<eng::MeshRenderer>();
  r.setModel(model, mesh);
  r.castShadows = casts;
  r.receiveShadows = receives;
  return r;
}

eng::Light& light(eng::World& w, eng::Object& parent, const char* name, eng::LightDesc::Kind kind,
                  glm::vec3 position, glm::vec3 direction, glm::vec3 color, float intensity) {
  eng::Object& o = w.create(name, &parent);
  o.setPosition(position);
  o.lookAt(position + glm::normalize(direction));
  auto& l = o.add<eng::Light>();
  l.kind = kind;
  l.color = color;
  l.intensity = intensity;
  return l;
}

void buildRing(eng::World& w, eng::Object& root, const std::string& model) {
  eng::Object& ring = w.create("Ring", &root);
  meshChild(w, ring, "Canvas", model, "Canvas", false, true);
  meshChild(w, ring, "Posts", model, "Posts", true, true);
  auto& fader = ring.add<RopeFader>();
  fader.ropeHalf = kRopeHalf;
  struct Side {
    const char* mesh;
    glm::vec3 outward;
  };
  for (const Side& s : {Side{"RopesNorth", {0, 0, 1}}, Side{"RopesSouth", {0, 0, -1}},
                        Side{"RopesEast", {1, 0, 0}}, Side{"RopesWest", {-1, 0, 0}}}) {
    auto& r = meshChild(w, ring, s.mesh, model, s.mesh, true, true);
    fader.sides.push_back({&r, s.outward});
    // Its faded look, hidden and readied with the scene: the first frame in which the camera
    // nears the ropes would otherwise have the rasteriser build the see-through program.
    eng::Object& faded = w.create(std::string(s.mesh) + "Faded", &ring);
    auto& f = faded.add<eng::MeshRenderer>();
    f.model = r.model;
    f.mesh = r.mesh;
    f.materials = r.materials;
    for (auto& m : f.materials) m.shader = "transparent";
    f.castShadows = false;
    f.readyUnseen = true;
    faded.setActive(false);
  }
}

void buildLights(eng::World& w, eng::Object& root, const ArenaSpec& s) {
  using Kind = eng::LightDesc::Kind;
  eng::Object& lights = w.create("Lights", &root);
  auto& key = light(w, lights, "KeyLight", Kind::Directional, {0, 12, 0}, s.key.direction,
                    s.key.color, s.key.intensity);
  key.shadows = true;  // the rig over the ring: the one light whose shadows the map holds
  light(w, lights, "RimLight", Kind::Directional, {0, 12, 0}, s.rim.direction, s.rim.color,
        s.rim.intensity);
  const glm::vec3 spots[] = {{-1.6f, 7.8f, -1.2f}, {1.6f, 7.8f, 1.2f}};
  for (int i = 0; i < s.spots; ++i) {
    glm::vec3 at = s.spots == 1 ? glm::vec3(0, 7.8f, 0) : spots[i];
    auto& l = light(w, lights, i ? "SpotLight2" : "SpotLight1", Kind::Spot, at,
                    glm::vec3(0, kCanvasY, 0) - at, s.spotColor, s.spotIntensity);
    l.range = 14;
    l.spotAngle = 52;  // a pool on the canvas that falls off towards the ropes
  }
  eng::renderSettings(w).ambient = s.ambient;
}

// The corner coach: a second copy of the fighter model, dressed in dark kit with focus
// mitts, standing outside the red corner. Its animator plays the "Coach" controller.
void buildCoach(eng::World& w, eng::Object& root) {
  eng::Object& coach = w.create("Coach", &root);
  glm::vec3 at(4.55f, 0, 4.15f);
  coach.setPosition(at);
  coach.setRotation(eng::yawRotation(eng::yawOf(-at)));
  auto& anim = coach.add<eng::Animator>();
  auto& body = coach.add<eng::MeshRenderer>();
  body.setModel("Models/Fighter", "Body");
  if (body.model) anim.setSkeleton(body.model->skeleton);
  try {
    anim.setController("Coach");
  } catch (const eng::DataError& e) {
    // A damaged coach animation leaves the coach standing; the fight goes on.
    eng::log::error("the corner coach stands still: {}", e.what());
  }
  body.animator = &anim;
  body.castShadows = false;  // outside the ropes, where the shadow map spends no texels
  body.setColor("_Color", {0.16f, 0.17f, 0.2f, 1}, 1);  // tracksuit shorts
  body.setColor("_Color", {0.1f, 0.1f, 0.11f, 1}, 2);   // mitts
  eng::Object& hair = w.create("CoachHair", &coach);
  auto& h = hair.add<eng::MeshRenderer>();
  h.setModel("Models/Fighter", "Hair3");
  h.setColor("_Color", {0.35f, 0.33f, 0.3f, 1});  // greying
  h.animator = &anim;
  h.castShadows = false;
  auto& script = coach.add<career::CoachScript>();
  script.animator = &anim;
  script.setEnabled(false);  // the bell switches it on
}

}  // namespace

std::vector<std::string> arenaModels(int arena) {
  const ArenaSpec& s = specOf(arena);
  std::vector<std::string> out = {s.hall};
  if (std::string(s.ring) != s.hall) out.emplace_back(s.ring);
  if (arena != kGym) out.emplace_back("Models/CrowdFigure");
  out.emplace_back("Models/Fighter");
  return out;
}

eng::Object& buildArena(eng::World& w, int arena) {
  if (arena < 0 || arena >= int(std::size(kArenas))) {
    eng::log::warn("arena {} is not known: the big hall stands in", arena);
    arena = kBig;
  }
  const ArenaSpec& s = specOf(arena);
  eng::Object& root = w.create(s.root);
  // Drawn in the order made: the ring and the crowd hide much of the hall behind them.
  buildRing(w, root, s.ring);
  eng::Object& crowd = w.create("Crowd", &root);
  eng::registerModelLoader();
  if (auto hallModel = w.resources().get<eng::Model>(s.hall)) {
    std::vector<Seat> seats = seatsOf(*hallModel);
    if (!seats.empty()) {
      auto& motion = crowd.add<CrowdMotion>();
      motion.excitement = s.excitement;
      motion.fill(seats);
    }
  }
  meshChild(w, root, "Hall", s.hall, "Hall", false, arena == kGym);
  buildLights(w, root, s);
  readyEffects(w);
  buildCoach(w, root);
  eng::Object& carrier = w.create("RingCardCarrier", &root);
  carrier.setPosition({-5.2f, 0, 5.2f});
  carrier.setRotation(eng::yawRotation(135));
  return root;
}

eng::Object& buildTitleSet(eng::World& w) {
  eng::Object& root = w.create("TitleSet");
  meshChild(w, root, "Set", "Models/TitleSet", "Set", true, true);
  using Kind = eng::LightDesc::Kind;
  for (float x : {-3.5f, 3.5f}) {
    glm::vec3 at(x, 6.5f, -3.0f);
    auto& l = light(w, root, x < 0 ? "TitleSpot1" : "TitleSpot2", Kind::Spot, at,
                    glm::vec3(0, 1.4f, 0) - at, {1.0f, 0.85f, 0.6f}, 1.4f);
    l.range = 14;
    l.spotAngle = 50;
  }
  root.setActive(false);
  return root;
}

}  // namespace arena
