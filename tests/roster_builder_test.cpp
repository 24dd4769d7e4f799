// The fighter model and its menu dressers: the object tree from the baked model, the build
// codes 99, 100 and 101 from the saved keys, the colour tables, and looks the model or the
// textures do not hold (no crash, standard body, neutral texture).
#include <gtest/gtest.h>

#include "fighter/fighter_model.h"
#include "fighter/hair_colours.h"
#include "fighter/look_keys.h"
#include "fighter/model_builder.h"
#include "fighter/roster_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace fighter;

namespace {

glm::vec4 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The members are initialised in the order written, and the models and the builder are created in
// the world, so it has to stay first.
struct Menu {
  std::unique_ptr<eng::World> w =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  FighterModel* p1 = &buildFighterModel(*w, "P1", nullptr, "");
  FighterModel* p2 = &buildFighterModel(*w, "P2", nullptr, "");
  CreatePrefabPlayer* builder = &w->create("Builder").add<CreatePrefabPlayer>();
  Menu() {
    builder->Player1 = p1;
    builder->Player2 = p2;
  }
  eng::SavedKeys& keys() { return w->store(); }
  // Gives null both for a property the material lacks and for one set to no texture; the tests
  // take either as the neutral look. Material 0 is the skin, material 1 the shorts.
  const eng::Image* bodyTexture(FighterModel& m, const char* prop, int mesh = 0) {
    auto& t = m.bodyMesh(mesh)->materials[0].textures;
    auto it = t.find(prop);
    return it == t.end() ? nullptr : it->second.get();
  }
  const eng::Image* shortsTexture(FighterModel& m) {
    auto& t = m.bodyMesh(0)->materials[1].textures;
    auto it = t.find("_MainTex");
    return it == t.end() ? nullptr : it->second.get();
  }
  // Resources keeps one picture for each path, so comparing raw pointers tells whether a material
  // holds that very picture.
  const eng::Image* image(const std::string& path) { return w->resources().image(path).get(); }
  // Throws when the material has no _Color, so it suits only parts whose colour entry exists, set
  // or not.
  static glm::vec4 colour(const eng::ObjectRef& part) {
    return part->get<eng::MeshRenderer>()->materials[0].colors.at("_Color");
  }
  // Empty references count as not shown; slot 0 of the hair and beard lists is one.
  static int shownCount(const std::vector<eng::ObjectRef>& list) {
    int n = 0;
    for (auto& o : list) n += o && o->activeSelf();
    return n;
  }
};

}  // namespace

TEST(FighterModelTree, PartsShareOneAnimatorAndStartPlain) {
  Menu m;
  FighterModel& f = *m.p1;
  ASSERT_EQ(f.meshes.size(), 2u);
  // A style number is used directly as the index. Slot 0 stands for no hair or no beard and is
  // left empty, so the highest styles are 7 and 2.
  ASSERT_EQ(f.hair.size(), 8u);
  ASSERT_EQ(f.beard.size(), 3u);
  EXPECT_FALSE(f.hair[0]);
  EXPECT_FALSE(f.beard[0]);
  ASSERT_TRUE(f.animator);
  EXPECT_EQ(&f.animator->object(), &f.object());
  for (auto* r : f.object().getInChildren<eng::MeshRenderer>()) {
    ASSERT_TRUE(r->mesh) << r->object().name();
    EXPECT_EQ(r->animator.get(), f.animator.get()) << r->object().name();
  }
  EXPECT_TRUE(f.meshes[0]->activeSelf());
  EXPECT_FALSE(f.meshes[1]->activeSelf());
  EXPECT_EQ(Menu::shownCount(f.hair) + Menu::shownCount(f.beard), 0);
  EXPECT_EQ(f.body(), f.bodyMesh(0));
  // There are two bodies, 0 and 1; an index past them gives null rather than an error.
  EXPECT_EQ(f.bodyMesh(2), nullptr);
  ASSERT_TRUE(FighterModel::material(*f.body(), "Shorts"));
  EXPECT_EQ(FighterModel::material(*f.body(), "Shorts"), &f.body()->materials[1]);
  EXPECT_EQ(FighterModel::material(*f.body(), "Cape"), nullptr);
  // Hair follows the head: the same skeleton drives it, so its skin has every joint.
  m.p1->showHair(4);
  // The skin matrices are compared only after a frame has been gathered with the hair showing.
  eng::FrameDesc frame;
  eng::gatherFrame(*m.w, frame);
  auto* hair = f.hair[4]->get<eng::MeshRenderer>();
  EXPECT_EQ(hair->skinMatrices.size(), f.bodyMesh(0)->skinMatrices.size());
}

TEST(ModelBuilder, CreatedFighterFollowsItsKeys) {
  Menu m;
  auto& k = m.keys();
  k.set(keys::Skins, 5);
  // Map names are not simply the stored number: Normals 0 with fat 49.9 gives BodyNormal1, and
  // further down Normals 2 with fat 50 gives BodyNormal3.
  k.set(keys::Normals, 0);
  k.set(keys::BodyFat, 49.9f);
  k.set(keys::BodyMuscle, 70);
  k.set(keys::Tattoos, 2);
  k.set(keys::HairStyle, 2);
  k.set(keys::HairColor, 4);
  k.set(keys::BeardStyle, 1);  // BeardColor never written: "0" fails, the beard keeps black
  k.set(keys::Cloth, "");      // emptied (never written reads as the first start's shorts)
  m.builder->CreatePlayerFunc(99, true);
  EXPECT_EQ(k.get(keys::Cloth), "Cloth1");  // written when empty
  EXPECT_EQ(m.shortsTexture(*m.p1), m.image("Cloth/Cloth1"));
  EXPECT_EQ(m.bodyTexture(*m.p1, "_NormalMap"), m.image("Normals/BodyNormal1"));
  EXPECT_EQ(m.bodyTexture(*m.p1, "_DiffuseBase"), m.image("Skins/Skin5"));
  EXPECT_EQ(m.bodyTexture(*m.p1, "_Overlay2"), m.image("Tattoos/Tattoo2"));
  EXPECT_TRUE(m.p1->hair[2]->activeSelf());
  EXPECT_EQ(Menu::shownCount(m.p1->hair), 1);
  EXPECT_EQ(Menu::colour(m.p1->hair[2]), rgb(0, 0, 0));
  EXPECT_TRUE(m.p1->beard[1]->activeSelf());
  EXPECT_EQ(Menu::colour(m.p1->beard[1]), rgb(0, 0, 0));
  // Shape 6 follows BodyMuscle; in the roster tests shape 5 follows the fat and shape 7 the slim
  // value.
  EXPECT_FLOAT_EQ(m.p1->bodyMesh(0)->GetBlendShapeWeight(6), 70);

  // The same model is dressed again without being rebuilt, so each value has to replace what the
  // first call left.
  k.set(keys::BodyFat, 50);
  k.set(keys::Normals, 2);
  k.set(keys::HairColor, 7);
  m.builder->CreatePlayerFunc(99, true);
  EXPECT_EQ(m.bodyTexture(*m.p1, "_NormalMap"), m.image("Normals/BodyNormal3"));
  EXPECT_EQ(Menu::colour(m.p1->hair[2]), rgb(182, 182, 182));

  // A training model: dressed, but no hair, beard or shape.
  m.builder->TrainingBool = true;
  // Differs from the 70 applied earlier, so the unchanged weight below proves that the shapes were
  // not touched.
  k.set(keys::BodyMuscle, 10);
  m.builder->CreatePlayerFunc(99, true);
  // The earlier calls had shown hair 2 and beard 1, so a training model has them taken off, not
  // merely left out.
  EXPECT_EQ(Menu::shownCount(m.p1->hair) + Menu::shownCount(m.p1->beard), 0);
  EXPECT_FLOAT_EQ(m.p1->bodyMesh(0)->GetBlendShapeWeight(6), 70);
}

TEST(ModelBuilder, RosterFightersFollowTheirSlots) {
  Menu m;
  auto& k = m.keys();
  // Slots name skin and shorts by their full picture names, where the created fighter stores a
  // skin number.
  k.set(keys::Enemy.Skin(), "Skin2");
  k.set(keys::Enemy.Cloth(), "MT20");
  // With fat 20 the definition is the map number itself: 4 gives BodyNormal4. No tattoo is set,
  // which gives Tattoo0.
  k.set(keys::Enemy.Definition(), 4);
  k.set(keys::Enemy.Fat(), 20);
  k.set(keys::Enemy.Slim(), 33);
  k.set(keys::Enemy.Hair(), 5);
  k.set(keys::Enemy.HairColor(), "gray");
  k.set(keys::Enemy.Beard(), 2);
  k.set(keys::Enemy.BeardColor(), "red");
  m.builder->CreatePlayerFunc(100, false);
  EXPECT_EQ(m.bodyTexture(*m.p2, "_DiffuseBase"), m.image("Skins/Skin2"));
  EXPECT_EQ(m.bodyTexture(*m.p2, "_NormalMap"), m.image("Normals/BodyNormal4"));
  EXPECT_EQ(m.bodyTexture(*m.p2, "_Overlay2"), m.image("Tattoos/Tattoo0"));
  EXPECT_EQ(m.shortsTexture(*m.p2), m.image("Cloth/MT20"));
  EXPECT_EQ(Menu::colour(m.p2->hair[5]), rgb(129, 129, 129));
  EXPECT_EQ(Menu::colour(m.p2->beard[2]), rgb(199, 0, 0));
  EXPECT_FLOAT_EQ(m.p2->bodyMesh(0)->GetBlendShapeWeight(7), 33);

  // The heavy body keeps its own shapes.
  k.set(keys::Enemy.MeshInt(), 1);
  k.set(keys::Enemy.Slim(), 90);
  m.builder->CreatePlayerFunc(100, false);
  EXPECT_TRUE(m.p2->meshes[1]->activeSelf());
  EXPECT_FALSE(m.p2->meshes[0]->activeSelf());
  // Read from the standard body: its weight stays at 33 from the earlier call although the key now
  // says 90, so dressing the heavy body writes no shapes there.
  EXPECT_FLOAT_EQ(m.p2->bodyMesh(0)->GetBlendShapeWeight(7), 33);

  // Code 101 dresses player 1 from the Player1 slot.
  k.set(keys::Player1.Skin(), "Skin6");
  k.set(keys::Player1.Hair(), 1);
  // Colour keys are text in the slots, so a number is looked up as "11", which is white in this
  // table.
  k.set(keys::Player1.HairColor(), "11");
  m.builder->CreatePlayerFunc(101, true);
  EXPECT_EQ(m.bodyTexture(*m.p1, "_DiffuseBase"), m.image("Skins/Skin6"));
  EXPECT_EQ(Menu::colour(m.p1->hair[1]), rgb(255, 255, 255));
}

TEST(ModelBuilder, CodesOutsideTheirCornerChangeNothing) {
  Menu m;
  // Every slot asks for hair 3, so a code accepted in the wrong corner would show itself at once.
  m.keys().set(keys::Enemy.Hair(), 3);
  m.keys().set(keys::HairStyle, 3);
  m.keys().set(keys::Player1.Hair(), 3);
  // 99 and 101 belong to player 1 and 100 to player 2; 14 is none of the builder's codes and is
  // refused even for player 1.
  for (auto [code, player1] : {std::pair{100, true}, {99, false}, {101, false}, {14, true}}) {
    m.builder->CreatePlayerFunc(code, player1);
    EXPECT_EQ(Menu::shownCount(m.p1->hair) + Menu::shownCount(m.p2->hair), 0) << code;
  }
  EXPECT_EQ(m.keys().get(keys::Cloth), "");  // nothing written either
}

TEST(ModelBuilder, UnknownLooksShowTheStandardBodyAndNeutralTextures) {
  Menu m;
  auto& k = m.keys();
  // Only bodies 0 and 1 exist, so 7 falls back to body 0, which is then shaped as usual: fat 15
  // reaches shape 5. Hair 12 lies past the last slot and beard -3 before the first; both show
  // nothing.
  k.set(keys::Enemy.MeshInt(), 7);
  k.set(keys::Enemy.Hair(), 12);
  k.set(keys::Enemy.Beard(), -3);
  k.set(keys::Enemy.Skin(), "NoSuchSkin");
  k.set(keys::Enemy.Cloth(), "");
  k.set(keys::Enemy.Fat(), 15);
  // Has to exist before the dressing call, as the line about the unknown colour is logged during
  // it.
  eng::log::Capture log;
  m.builder->CreatePlayerFunc(100, false);  // also: "" is not a colour
  EXPECT_TRUE(m.p2->meshes[0]->activeSelf());
  EXPECT_FALSE(m.p2->meshes[1]->activeSelf());
  EXPECT_FLOAT_EQ(m.p2->bodyMesh(0)->GetBlendShapeWeight(5), 15);
  EXPECT_EQ(Menu::shownCount(m.p2->hair) + Menu::shownCount(m.p2->beard), 0);
  EXPECT_EQ(m.bodyTexture(*m.p2, "_DiffuseBase"), nullptr);  // neutral
  EXPECT_EQ(m.shortsTexture(*m.p2), nullptr);
  EXPECT_TRUE(log.contains(kUnknownColourLine));
  eng::FrameDesc frame;
  eng::gatherFrame(*m.w, frame);  // draws without a crash
  EXPECT_FALSE(frame.items.empty());
}

TEST(ModelBuilder, SceneStartDresserUsesItsOwnRules) {
  Menu m;
  auto& k = m.keys();
  k.set(keys::HairStyle, 1);
  k.set(keys::HairColor, 11);  // not a key of this table: the colour stays unset
  k.set(keys::BodyFat, 80);    // fat plays no part in its normal map
  k.set(keys::Normals, 2);
  k.set(keys::Cloth, "");  // emptied: this dresser's own shorts
  auto& dresser = m.w->create("Dresser").add<GenerateYourPlayer>();
  // Assigned before the step, because this dresser has no call of its own here: it does its work
  // when the world steps.
  dresser.Player1 = m.p1;
  eng::log::Capture log;
  m.w->step();
  EXPECT_EQ(k.get(keys::Cloth), "MT71");
  EXPECT_EQ(m.shortsTexture(*m.p1), m.image("Cloth/MT71"));
  EXPECT_EQ(m.bodyTexture(*m.p1, "_NormalMap"), m.image("Normals/BodyNormal2"));
  // All zero, alpha included, which tells an unset colour from black, whose alpha is 1.
  EXPECT_EQ(Menu::colour(m.p1->hair[1]), glm::vec4(0));
  EXPECT_TRUE(log.contains("MY HAIR: 11"));
}

// The same key may mean different shades: "gray" is 129 in the builder's and fight setup's tables
// but 182 at scene start, a shade the builder has under "7". A key missing from a table gives no
// value rather than a default.
TEST(HairColours, EachTableHasItsOwnShades) {
  struct Case {
    ColourTable table;
    const char* key;
    std::optional<glm::vec4> colour;
  } cases[] = {
      {ColourTable::Builder, "gray", rgb(129, 129, 129)},
      {ColourTable::SceneStart, "gray", rgb(182, 182, 182)},
      {ColourTable::FightSetup, "gray", rgb(129, 129, 129)},
      {ColourTable::Builder, "7", rgb(182, 182, 182)},
      {ColourTable::Builder, "brown", rgb(49, 37, 28)},
      {ColourTable::FightSetup, "3", rgb(60, 28, 0)},
      {ColourTable::Builder, "11", rgb(255, 255, 255)},
      {ColourTable::SceneStart, "11", std::nullopt},
      {ColourTable::SceneStart, "white", std::nullopt},
      {ColourTable::Builder, "violette", glm::vec4(0.658f, 0, 0.75f, 1)},
      {ColourTable::Builder, "0", std::nullopt},
      {ColourTable::Builder, "", std::nullopt},
      {ColourTable::Builder, "Black", std::nullopt},  // case counts
  };
  for (const Case& c : cases) {
    auto got = hairColour(c.table, c.key);
    // Stops at the first key whose presence differs, so the colour is compared only where both
    // sides have one.
    ASSERT_EQ(got.has_value(), c.colour.has_value()) << c.key;
    if (got) {
      EXPECT_EQ(got->rgba, *c.colour) << c.key;
    }
  }
  EXPECT_STREQ(hairColour(ColourTable::SceneStart, "8")->name, "VIOLETTE");
}
