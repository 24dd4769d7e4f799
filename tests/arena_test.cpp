// The arenas: each builds from baked files that all exist, the halls grow darker and fuller
// with their size, the crowd faces the ring, the near ropes fade, drops burst on each hit and
// the particle effects live in game time. The picture test draws each arena from the fight
// camera into arena_<name>.png in the build folder, to look at, and checks what a look can
// hide: a dark ring, a black hole where the hall should be, a hall brighter than its ring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "arena_support.h"
#include "platform/render/frame.h"
#include "platform/render/model.h"
#include "platform/render/particles.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "scenes/arena/crowd.h"
#include "scenes/arena/effects.h"
#include "scenes/arena/rope_fade.h"

using namespace arenatest;

namespace {

constexpr int kAllArenas[] = {arena::kGym, arena::kSmall, arena::kMedium, arena::kBig,
                              arena::kChallenge};

size_t fansIn(eng::Object& root) {
  size_t n = 0;
  for (auto* c : root.getInChildren<arena::CrowdMotion>()) n += c->fans();
  return n;
}

// Every picture a baked glTF names, as a file next to it.
std::vector<std::filesystem::path> imagesOf(const std::filesystem::path& gltf) {
  std::vector<std::filesystem::path> out;
  std::ifstream in(gltf);
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) return {gltf / "(unreadable)"};
  for (auto& img : doc.value("images", nlohmann::json::array()))
    out.push_back(gltf.parent_path() / img.value("uri", std::string("(no uri)")));
  return out;
}

}  // namespace

TEST(Arena, EachArenaBuildsFromBakedFilesThatExist) {
  std::set<std::string> models;
  for (int a : kAllArenas) {
    SCOPED_TRACE(a);
    auto w = makeWorld();
    eng::Object& root = arena::buildArena(*w, a);
    for (const char* part : {"Ring", "Hall", "Crowd", "Lights", "Coach", "RingCardCarrier"})
      EXPECT_TRUE(root.findChild(part)) << part;
    for (auto* r : root.getInChildren<eng::MeshRenderer>()) {
      ASSERT_TRUE(r->model) << r->object().name();
      EXPECT_TRUE(r->mesh) << r->object().name();
      models.insert(r->model->path);
    }
    // A key light with shadows, a rim and spots over the ring.
    auto lights = root.getInChildren<eng::Light>();
    EXPECT_GE(lights.size(), 3u);
    EXPECT_TRUE(lights[0]->shadows && lights[0]->kind == eng::LightDesc::Kind::Directional);
    for (const std::string& m : arena::arenaModels(a)) models.insert(m);
  }
  auto w = makeWorld();
  for (auto* r : arena::buildTitleSet(*w).getInChildren<eng::MeshRenderer>()) {
    ASSERT_TRUE(r->mesh);
    models.insert(r->model->path);
  }
  for (const std::string& m : models) {
    auto file = w->resources().locate(m, {".gltf", ".glb"});
    ASSERT_TRUE(file) << m;
    for (const auto& img : imagesOf(*file))
      EXPECT_TRUE(std::filesystem::exists(img)) << m << ": " << img;
  }
}

TEST(Arena, HallsGrowDarkerAndFullerWithTheirSize) {
  float lastAmbient = 1e9f;
  size_t lastFans = 0;
  for (int a : {arena::kSmall, arena::kMedium, arena::kBig}) {
    SCOPED_TRACE(a);
    auto w = makeWorld();
    eng::Object& root = arena::buildArena(*w, a);
    glm::vec3 amb = eng::renderSettings(*w).ambient;
    EXPECT_LT(amb.r + amb.g + amb.b, lastAmbient);
    lastAmbient = amb.r + amb.g + amb.b;
    size_t fans = fansIn(root);
    EXPECT_GT(fans, lastFans * 2);
    lastFans = fans;
  }
  EXPECT_GT(lastFans, 1500u);
  // The gym has no crowd.
  auto w = makeWorld();
  EXPECT_EQ(fansIn(arena::buildArena(*w, arena::kGym)), 0u);
}

TEST(Arena, SeatsLookAtTheRingFromOutsideTheRopes) {
  auto w = makeWorld();
  for (const char* hall : {"Models/HallSmall", "Models/HallBig", "Models/ChallengeRing"}) {
    SCOPED_TRACE(hall);
    eng::registerModelLoader();
    auto model = w->resources().get<eng::Model>(hall);
    ASSERT_TRUE(model);
    auto seats = arena::seatsOf(*model);
    ASSERT_FALSE(seats.empty());
    for (const arena::Seat& s : seats) {
      glm::vec2 feet(s.feet.x, s.feet.z);
      ASSERT_GT(std::max(std::abs(feet.x), std::abs(feet.y)), 4.5f);
      ASSERT_GT(glm::dot(glm::vec2(s.facing.x, s.facing.z), -feet), 0.0f);
      ASSERT_GE(s.light, 0.0f);
      ASSERT_LE(s.light, 1.0f);
    }
  }
}

TEST(Arena, EveryFanFacesTheCameraWhereTheFrameIsDrawnAndCheers) {
  auto w = makeWorld();
  eng::Object& root = arena::buildArena(*w, arena::kMedium);
  eng::Object& cam = fightCamera(*w);
  size_t fans = fansIn(root);
  ASSERT_GT(fans, 0u);
  struct Crowd {
    std::vector<glm::mat4> cards;  // every card drawn, in the world
    std::vector<size_t> perPicture;
  };
  auto draw = [&] {
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    Crowd c;
    for (const eng::DrawItem& d : f.items) {
      c.cards.insert(c.cards.end(), d.instances.begin(), d.instances.end());
      c.perPicture.push_back(d.instances.size());
    }
    return c;
  };
  auto worstFacing = [&](const Crowd& c) {
    float worst = 1;
    for (const glm::mat4& m : c.cards) {
      glm::vec3 look = cam.position() - glm::vec3(m[3]);
      look.y = 0;
      worst = std::min(worst, glm::dot(glm::normalize(look), glm::vec3(m[2])));
    }
    return worst;
  };
  auto heights = [](const Crowd& c) {
    std::multiset<float> h;
    for (const glm::mat4& m : c.cards) h.insert(m[3].y);
    return h;
  };
  for (int i = 0; i < 10; ++i) w->step();
  Crowd first = draw();
  ASSERT_EQ(first.cards.size(), fans);  // each fan once
  EXPECT_GT(worstFacing(first), 0.9999f);
  // The camera swings to the far side of the ring (a replay): the next frame follows it, even
  // with no step between.
  cam.setPosition({-3.0f, arena::kCanvasY + 2.5f, 3.5f});
  Crowd swung = draw();
  ASSERT_EQ(swung.cards.size(), fans);
  EXPECT_GT(worstFacing(swung), 0.9999f);
  // Seconds later they have hopped or swayed, and some hold their arms otherwise.
  for (int i = 0; i < 3 * 60; ++i) w->step();
  Crowd later = draw();
  EXPECT_NE(heights(later), heights(swung));
  EXPECT_NE(later.perPicture, swung.perPicture);
}

TEST(Arena, TheRopesNearTheCameraFade) {
  struct Case {
    glm::vec3 eye, outward;
    float low, high;
  };
  const Case cases[] = {
      {{0, 2, 0}, {0, 0, -1}, 1, 1},            // from the middle every side stands
      {{0, 2, -4}, {0, 0, -1}, 0.17f, 0.19f},   // outside the south ropes: they nearly vanish
      {{0, 2, -4}, {0, 0, 1}, 1, 1},            // ...and the far side stays
      {{0, 2, -2.9f}, {0, 0, -1}, 0.4f, 0.7f},  // on the way there they fade
      {{3, 2, 0}, {1, 0, 0}, 0.4f, 0.6f},
  };
  for (const Case& c : cases) {
    float a = arena::ropeOpacity(c.eye, c.outward, arena::kRopeHalf);
    EXPECT_GE(a, c.low - 1e-4f) << c.eye.z;
    EXPECT_LE(a, c.high + 1e-4f) << c.eye.z;
  }
  // In the scene: the side between camera and fighters turns see-through and stops casting,
  // and goes once the camera is at it.
  auto w = makeWorld();
  eng::Object& root = arena::buildArena(*w, arena::kBig);
  eng::Object& cam = fightCamera(*w, {0, 2.2f, -2.9f});
  w->step();
  auto* south = root.findChild("RopesSouth")->get<eng::MeshRenderer>();
  auto* north = root.findChild("RopesNorth")->get<eng::MeshRenderer>();
  EXPECT_TRUE(south->enabled);
  EXPECT_EQ(south->materials[0].shader, "transparent");
  EXPECT_LT(south->materials[0].colors["_Color"].a, 0.7f);
  EXPECT_FALSE(south->castShadows);
  EXPECT_EQ(north->materials[0].shader, "lit");
  cam.setPosition({0, 2.2f, -3.95f});
  w->step();
  EXPECT_FALSE(south->enabled);
  EXPECT_TRUE(north->enabled);
  cam.setPosition({0, 2.2f, 0});
  w->step();
  EXPECT_TRUE(south->enabled);
  EXPECT_EQ(south->materials[0].shader, "lit");
}

TEST(Arena, DropsBurstOnEveryShowAndHideAgain) {
  auto w = makeWorld();
  eng::Object& drops = w->create("FrontHitBlood");
  drops.setPosition({0.5f, 2.2f, 0});
  drops.add<arena::DropsBurst>().blood = true;
  drops.setActive(false);
  auto countOf = [&](const char* kind) {
    eng::Object* o = arena::arenaEffects(*w).findChild(kind);
    return o ? o->get<eng::ParticleSystem>()->count() : size_t(0);
  };
  drops.setActive(true);
  size_t first = countOf("Blood");
  EXPECT_GT(first, 10u);
  w->step();
  EXPECT_FALSE(drops.activeSelf());
  drops.setActive(true);
  EXPECT_GT(countOf("Blood"), first);
  // Sweat is its own spray.
  arena::burstSweat(*w, {0, 2, 0}, {1, 0, 0});
  EXPECT_GT(countOf("Sweat"), 20u);
}

TEST(Particles, LiveInGameTimeAndDieOnTheFloor) {
  auto w = makeWorld();
  auto& p = w->create("Drops").add<eng::ParticleSystem>();
  p.look.frames = {std::make_shared<eng::Image>()};
  p.look.lifetime = {5, 5};
  p.look.speed = {0, 0};
  p.look.floorY = 0.57f;
  p.burst(10, {0, 1.5f, 0}, {0, 1, 0});
  EXPECT_EQ(p.count(), 10u);
  w->setTimeScale(0);  // a paused game holds its drops in the air
  for (int i = 0; i < 120; ++i) w->step();
  EXPECT_EQ(p.count(), 10u);
  w->setTimeScale(1);
  // Falling 0.93 m from rest takes about 0.44 s.
  for (int i = 0; i < 20; ++i) w->step();
  EXPECT_EQ(p.count(), 10u);
  for (int i = 0; i < 15; ++i) w->step();
  EXPECT_EQ(p.count(), 0u);
}

TEST(Particles, EmitForTheirTimeAndDrawAFlipbookAsOneItem) {
  auto w = makeWorld();
  eng::Object& o = w->create("Fireworks");
  auto& p = o.add<eng::ParticleSystem>();
  for (int i = 0; i < 3; ++i) p.look.frames.push_back(std::make_shared<eng::Image>());
  p.look.gravity = 0;
  p.look.speed = {0, 0};
  p.look.lifetime = {0.9f, 0.9f};
  p.look.maxParticles = 1000;
  p.play(1.0f, 30, {2, 2, 2}, {0, 1, 0});
  for (int i = 0; i < 30; ++i) w->step();  // half a second: 15 out
  EXPECT_NEAR(double(p.count()), 15, 1);
  for (int i = 0; i < 60; ++i) w->step();  // emission over, the first ones gone
  EXPECT_FALSE(p.emitting());
  EXPECT_LT(p.count(), 30u);
  EXPECT_GT(p.count(), 0u);

  eng::FrameDesc f;
  f.cameras.push_back({});
  f.cameras.back().view = glm::mat4(1);
  eng::drawParticles(*w, f);
  ASSERT_EQ(f.items.size(), 1u);
  const eng::DrawItem& item = f.items[0];
  EXPECT_EQ(item.mesh->positions.size(), p.count() * 4);
  // One submesh per picture of the flipbook, older particles on later pictures.
  ASSERT_EQ(item.mesh->submeshes.size(), 3u);
  EXPECT_EQ(item.mesh->submeshes[0].indexCount, 0u);  // nothing left that young
  EXPECT_GT(item.mesh->submeshes[2].indexCount, 0u);
  EXPECT_EQ(item.materials->size(), 3u);
  EXPECT_FALSE(item.castShadows);
}

namespace {

// Mean display colour of a box of pixels (x, y from the top left, as fractions).
glm::vec3 mean(const eng::Image& img, glm::vec2 from, glm::vec2 to) {
  glm::dvec3 sum(0);
  int n = 0;
  for (int y = int(from.y * img.height); y < int(to.y * img.height); ++y)
    for (int x = int(from.x * img.width); x < int(to.x * img.width); ++x, ++n) {
      const uint8_t* p = img.rgba.data() + (size_t(y) * img.width + x) * 4;
      sum += glm::dvec3(p[0], p[1], p[2]) / 255.0;
    }
  return glm::vec3(sum / double(std::max(n, 1)));
}
float luma(glm::vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

TEST(Arena, PicturesFromTheFightCamera) {
  std::string error;
  auto renderer = eng::Renderer::createOffscreen(960, 540, &error);
  ASSERT_TRUE(renderer) << error;
  const char* bin = std::getenv("FIGHTER_TEST_BIN");
  std::filesystem::path out = std::filesystem::path(bin ? bin : ".");
  const char* names[] = {"gym", "small", "medium", "big", "challenge"};
  float hallLight[5] = {};
  // The contact sheet: every arena at half size, two a row.
  eng::Image sheet;
  sheet.width = 960;
  sheet.height = 270 * 3;
  sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 0);
  for (int a : kAllArenas) {
    SCOPED_TRACE(names[a]);
    auto w = makeWorld({960, 540});
    arena::buildArena(*w, a);
    standFighters(*w);
    fightCamera(*w);
    for (int i = 0; i < 3; ++i) w->step();
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    renderer->draw(f);
    eng::Image img = renderer->readPixels();
    EXPECT_TRUE(img.savePng(out / ("arena_" + std::string(names[a]) + ".png")));
    // The canvas between the fighters' feet is well lit; a hall above the far ropes is
    // darker than it, yet not a black hole.
    float canvas = luma(mean(img, {0.4f, 0.78f}, {0.6f, 0.9f}));
    float hall = luma(mean(img, {0.0f, 0.05f}, {1.0f, 0.25f}));
    EXPECT_GT(canvas, 0.4f);
    if (a != arena::kGym) {  // the gym is a room in daylight
      EXPECT_LT(hall, canvas);
    }
    EXPECT_GT(hall, 0.02f);
    hallLight[a] = hall;
    for (int y = 0; y < 270; ++y)
      for (int x = 0; x < 480; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int k = 0; k < 4; ++k)
            sum += img.rgba[(size_t(2 * y + k / 2) * 960 + size_t(2 * x + k % 2)) * 4 + size_t(c)];
          sheet
              .rgba[(size_t(270 * (a / 2) + y) * 960 + size_t(480 * (a % 2) + x)) * 4 + size_t(c)] =
              uint8_t(sum / 4);
        }
  }
  {
    // The last cell: the big hall celebrating, confetti and fireworks, a spray of sweat and
    // one of blood from a head.
    auto w = makeWorld({960, 540});
    arena::buildArena(*w, arena::kBig);
    standFighters(*w);
    fightCamera(*w);
    arena::startConfetti(*w);
    arena::startFireworks(*w);
    for (int i = 0; i < 150; ++i) w->step();
    arena::burstSweat(*w, {-0.55f, arena::kCanvasY + 1.65f, 0}, {-1, 0.4f, 0});
    arena::burstBlood(*w, {0.55f, arena::kCanvasY + 1.6f, 0}, {1, 0.3f, 0.2f});
    for (int i = 0; i < 6; ++i) w->step();
    eng::FrameDesc f;
    eng::buildFrame(*w, f);
    renderer->draw(f);
    eng::Image img = renderer->readPixels();
    for (int y = 0; y < 270; ++y)
      for (int x = 0; x < 480; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int k = 0; k < 4; ++k)
            sum += img.rgba[(size_t(2 * y + k / 2) * 960 + size_t(2 * x + k % 2)) * 4 + size_t(c)];
          sheet.rgba[(size_t(270 * 2 + y) * 960 + size_t(480 + x)) * 4 + size_t(c)] =
              uint8_t(sum / 4);
        }
    EXPECT_TRUE(img.savePng(out / "arena_celebration.png"));
  }
  EXPECT_TRUE(sheet.savePng(out / "arena_sheet.png"));
  EXPECT_GT(hallLight[arena::kSmall], hallLight[arena::kBig]);
}
