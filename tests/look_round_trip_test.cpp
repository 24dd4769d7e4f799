// The created fighter's look, end to end in the real game: every arrow and slider of the
// creation screen dresses the 3D preview in the same frame; a restart on the same save shows
// the same preview; and the fighter who steps into the ring wears the same look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "driver.h"
#include "fighter/fighter_model.h"
#include "platform/animation/animator.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

namespace {

// What the eye sees of a fighter model: its textures, shapes, hair, beard and height.
struct Picture {
  std::map<std::string, std::string> textures;  // material + property: the texture's path
  float fat = 0, muscle = 0, slim = 0, shorts = 0;
  int hair = 0, beard = 0;
  glm::vec4 hairColour{0}, beardColour{0};
  float height = 0;
  float stance = 0, idleStance = 0;  // the fighting style's guard
};

int shownPart(const std::vector<eng::ObjectRef>& parts, glm::vec4& colour) {
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i] && parts[i]->activeSelf()) {
      if (auto* r = parts[i]->get<eng::MeshRenderer>(); r && !r->materials.empty())
        colour = r->materials.front().colors["_Color"];
      return int(i);
    }
  return 0;
}

// The resource path of a look texture ("" for none), so that two runs compare.
std::string pathOf(eng::World& w, const eng::Image* image) {
  if (!image) return "";
  std::vector<std::string> paths = {"Cuts/MidCut0", "Cloth/Cloth1"};
  for (int i = 0; i <= 8; ++i)
    for (const char* family : {"Skins/Skin", "Normals/BodyNormal", "Tattoos/Tattoo"})
      paths.push_back(family + std::to_string(i));
  for (int i = 1; i <= 71; ++i) paths.push_back("Cloth/MT" + std::to_string(i));
  for (auto& path : paths)
    if (w.resources().image(path).get() == image) return path;
  return "?";
}

Picture pictureOf(fighter::FighterModel& m, const eng::Object& root) {
  Picture p;
  eng::World& w = m.object().world();
  eng::MeshRenderer& body = *m.body();
  for (auto [material, property] : {std::pair{"Body", "_DiffuseBase"},
                                    {"Body", "_NormalMap"},
                                    {"Body", "_Overlay2"},
                                    {"Shorts", "_MainTex"}})
    if (auto* mat = fighter::FighterModel::material(body, material))
      p.textures[std::string(material) + property] =
          pathOf(w, mat->textures.count(property) ? mat->textures.at(property).get() : nullptr);
  p.fat = body.GetBlendShapeWeight(5);
  p.muscle = body.GetBlendShapeWeight(6);
  p.slim = body.GetBlendShapeWeight(7);
  p.shorts = body.GetBlendShapeWeight(8);
  p.hair = shownPart(m.hair, p.hairColour);
  p.beard = shownPart(m.beard, p.beardColour);
  p.height = root.local().scale.y;
  if (m.animator) {
    p.stance = m.animator->GetFloat("Stances");
    p.idleStance = m.animator->GetFloat("IdleStances");
  }
  return p;
}

// Plays the game on one save folder that outlives the driver, as a restart does.
struct GameRun {
  std::ostringstream out;
  std::unique_ptr<playtest::Driver> driver;
  explicit GameRun(const std::filesystem::path& save) {
    playtest::DriverOptions o;
    o.save = save;
    driver = std::make_unique<playtest::Driver>(game::setup(), o, out);
  }
  eng::World& w() { return driver->world(); }
  void run(const std::string& line) {
    auto failure = driver->run(line);
    ASSERT_FALSE(failure) << line << ": " << *failure;
  }
  // The model of the object `name`, or the only fighter of the scene.
  fighter::FighterModel& model(const std::string& name = "") {
    for (auto* m : w().findAll<fighter::FighterModel>())
      if (name.empty() || m->object().name() == name) return *m;
    throw std::runtime_error("no fighter model " + name);
  }
  // A touch on the middle of an interface object.
  void tapOn(const std::string& name) {
    eng::layoutUi(w());
    auto* o = w().find(name);
    ASSERT_TRUE(o) << name;
    const glm::vec4 r = o->get<eng::RectTransform>()->screenRect();
    run("tap " + std::to_string((r.x + r.z / 2) / 1280) + " " +
        std::to_string((r.y + r.w / 2) / 720));
  }
  // Drags the handle of a slider to `value` (0..1) along its track, by touch.
  void slide(const std::string& name, float value) {
    eng::layoutUi(w());
    auto* o = w().find(name);
    ASSERT_TRUE(o) << name;
    const glm::vec4 r = o->get<eng::Slider>()->rect().screenRect();
    const float y = (r.y + r.w / 2) / 720;
    const float from = (r.x + r.z * o->get<eng::Slider>()->value()) / 1280;
    const float to = (r.x + r.z * value) / 1280;
    run("swipe " + std::to_string(from) + " " + std::to_string(y) + " " + std::to_string(to) + " " +
        std::to_string(y));
  }
};

void expectSameLook(const Picture& a, const Picture& b, const std::string& where) {
  for (auto& [k, path] : a.textures) EXPECT_EQ(path, b.textures.at(k)) << where << ": " << k;
  EXPECT_FLOAT_EQ(a.fat, b.fat) << where;
  EXPECT_FLOAT_EQ(a.muscle, b.muscle) << where;
  EXPECT_FLOAT_EQ(a.slim, b.slim) << where;
  EXPECT_FLOAT_EQ(a.shorts, b.shorts) << where;
  EXPECT_EQ(a.hair, b.hair) << where;
  EXPECT_EQ(a.beard, b.beard) << where;
  EXPECT_EQ(a.hairColour, b.hairColour) << where;
  EXPECT_EQ(a.beardColour, b.beardColour) << where;
  EXPECT_NEAR(a.height, b.height, 1e-5f) << where;
  EXPECT_FLOAT_EQ(a.stance, b.stance) << where;
  EXPECT_FLOAT_EQ(a.idleStance, b.idleStance) << where;
}

TEST(LookRoundTrip, EveryControlDressesThePreviewAtOnceAndTheLookSurvivesARestartIntoTheRing) {
  std::string dir = (std::filesystem::temp_directory_path() / "look-trip-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(dir.data()));
  Picture chosen;
  {
    GameRun s(dir);
    s.run("until scene MainMenu 5");
    s.run("set int FirstTime 1");
    s.run("set int MT5 1");
    s.run("open Customize");
    auto& preview = s.model();
    auto look = [&] { return pictureOf(preview, preview.object()); };
    // Each control, and the part of the picture it must change in the same press.
    struct Step {
      const char* what;
      std::function<void()> act;
      std::function<bool(const Picture& before, const Picture& after)> changed;
    };
    auto tex = [](const char* k) {
      return
          [k](const Picture& a, const Picture& b) { return a.textures.at(k) != b.textures.at(k); };
    };
    auto press = [&](const char* b) { return [&s, b] { s.run(std::string("press ") + b); }; };
    const Step steps[] = {
        {"skin", press("SkinRight"), tex("Body_DiffuseBase")},
        {"definition", press("DefinitionRight"), tex("Body_NormalMap")},
        {"height", [&] { s.slide("Height", 1); },
         [](const Picture& a, const Picture& b) { return a.height != b.height; }},
        {"shape page", press("PageRight"), [](const Picture&, const Picture&) { return true; }},
        {"fat", [&] { s.slide("Fat", 0.3f); },
         [](const Picture& a, const Picture& b) { return a.fat != b.fat; }},
        {"muscle", [&] { s.slide("Muscle", 0.8f); },
         [](const Picture& a, const Picture& b) { return a.muscle != b.muscle; }},
        {"slim", [&] { s.slide("Slim", 0.4f); },
         [](const Picture& a, const Picture& b) { return a.slim != b.slim; }},
        {"hair page", press("PageRight"), [](const Picture&, const Picture&) { return true; }},
        {"hair", press("HairRight"),
         [](const Picture& a, const Picture& b) { return a.hair != b.hair; }},
        {"hair colour", press("HairColorRight"),
         [](const Picture& a, const Picture& b) { return a.hairColour != b.hairColour; }},
        {"beard", press("BeardRight"),
         [](const Picture& a, const Picture& b) { return a.beard != b.beard; }},
        // Left from an unset colour: green, a shade all the colour tables share (the
        // creation screen's blonde and brown differ from the ring's on purpose).
        {"beard colour", press("BeardColorLeft"),
         [](const Picture& a, const Picture& b) { return a.beardColour != b.beardColour; }},
        {"shorts page", press("TabShorts"), [](const Picture&, const Picture&) { return true; }},
        {"tattoo", press("TattooRight"), tex("Body_Overlay2")},
        {"length", press("ShortLength"),
         [](const Picture& a, const Picture& b) { return a.shorts != b.shorts; }},
        {"shorts", press("ShortsRight"), tex("Shorts_MainTex")},
        {"style page", press("TabStyle"), [](const Picture&, const Picture&) { return true; }},
        {"style", press("StyleRight"),
         [](const Picture& a, const Picture& b) {
           return a.stance != b.stance || a.idleStance != b.idleStance;
         }},
    };
    for (const Step& step : steps) {
      const Picture before = look();
      step.act();
      EXPECT_TRUE(step.changed(before, look())) << step.what << " left the preview as it was";
    }
    chosen = look();
    // The name, in Chinese, typed into its field.
    s.run("press TabIdentity");
    s.tapOn("SurnameField");
    for (int i = 0; i < 7; ++i) s.run("key backspace");
    s.run("type 龙战士");
    s.run("key return");
    s.run("press Back");
    s.run("until scene MainMenu 5");
  }
  {
    GameRun s(dir);  // the restart
    s.run("until scene MainMenu 5");
    s.run("open Customize");
    auto& preview = s.model();
    expectSameLook(chosen, pictureOf(preview, preview.object()), "after the restart");
    s.run("press TabIdentity");
    s.run("until text 龙战士 1");
    // The ring: a quick fight with the created fighter in the red corner.
    s.run("set int LastScene 1");
    s.run("set int YourFighter 1");
    s.run("open Fight");
    auto& fighter = s.model("Player1");
    s.run("until shown SkipButton 5");
    s.run("press SkipButton");
    s.run("until text 龙战士 10");
    chosen.stance = chosen.idleStance = 0;  // the ring takes the guard when the bell rings
    Picture ring = pictureOf(fighter, fighter.object());
    ring.stance = ring.idleStance = 0;
    expectSameLook(chosen, ring, "in the ring");
    s.run("open Practice");
    auto& sparring = s.model("Player1");
    s.run("until text 龙战士 1");
    Picture practice = pictureOf(sparring, sparring.object());
    practice.stance = practice.idleStance = 0;
    expectSameLook(chosen, practice, "in the practice ring");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
