// The look pages: wrap-around arrows, the creation colour table, hair and beard rules, the fat
// slider's normal map, height, the shorts length and the owned shorts, and the randomiser.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "creation_fixture.h"
#include "fighter/identity_pages.h"
#include "fighter/look_keys.h"
#include "fighter/look_pages.h"
#include "fighter/look_rules.h"
#include "fighter/wrap_chooser.h"
#include "fight/setup_keys.h"
#include "platform/core/random.h"

using namespace fighter;
using creationtest::CreationWorld;

// Covers the look pages from their index arithmetic up to the dressed preview model. Cycles and
// colours are plain functions checked by tables; the pages share one preview fighter, and a press
// has to change both the save and the model's textures, blend shapes or active parts. A page
// starts in the first frame, so the model is attached and the save filled before it. The
// randomiser goes through the same pages, which is why it keeps to their rules and must cope with
// pages that are not attached.
TEST(CreationLook, ArrowCyclesWrapAtBothEnds) {
  struct Case {
    const char* what;
    // Ends need not be symmetrical. Hair colour runs 1 to 9 going right, yet left from 1 gives 10,
    // so green is reached only by going left; the look pages go from 4 back to 2.
    Cycle cycle;
    int from;
    bool right;
    int to;
  } cases[] = {
      {"skin left from 1", cycles::kSkin, 1, false, 7},
      {"skin right from 7", cycles::kSkin, 7, true, 1},
      {"definition right from 4", cycles::kDefinition, 4, true, 1},
      {"tattoo right from 7 is none", cycles::kTattoo, 7, true, 0},
      {"tattoo left from none", cycles::kTattoo, 0, false, 7},
      {"hair colour left from 1 is green", cycles::kHairColor, 1, false, 10},
      {"hair colour right from 9", cycles::kHairColor, 9, true, 1},
      {"hair colour right from 10", cycles::kHairColor, 10, true, 1},
      {"beard right from 2", cycles::kBeardStyle, 2, true, 0},
      {"beard colour left from 1", cycles::kBeardColor, 1, false, 10},
      {"look pages right from 4", cycles::kLookPages, 4, true, 2},
      {"flags right from 85", Cycle::ofCount(86), 85, true, 0},
      {"flags left from 0", Cycle::ofCount(86), 0, false, 85},
      {"a position beyond the range", cycles::kSkin, 12, true, 1},
      // A damaged save's position steps back into the range, whichever way.
      {"far above, left", cycles::kSkin, INT_MAX, false, 7},
      {"far below, right", cycles::kSkin, INT_MIN, true, 1},
      {"style far above, left", Cycle::ofCount(4), INT_MAX, false, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.right ? c.cycle.right(c.from) : c.cycle.left(c.from), c.to) << c.what;
  // An empty list gives an empty cycle, which has no position to step to.
  EXPECT_TRUE(Cycle::ofCount(0).empty());
  // The last argument is the highest position, itself included. The step must not be added
  // blindly: INT_MAX + 1 and INT_MIN - 1 overflow an int.
  EXPECT_EQ(wrapStep(INT_MAX, +1, 5), 0);
  EXPECT_EQ(wrapStep(INT_MIN, -1, 5), 5);
}

TEST(CreationLook, ColourTableHasItsOwnShadesAndKeysZero) {
  // Scales the colour to 0 to 255. It dereferences the result, so it may be used only for codes in
  // the table.
  auto rgb = [](int code) { return creationColor(code)->rgba * 255.0f; };
  EXPECT_EQ(creationColor(0)->rgba, creationColor(1)->rgba);
  EXPECT_NEAR(rgb(2).r, 200, 0.01f);
  EXPECT_NEAR(rgb(2).g, 192, 0.01f);
  EXPECT_NEAR(rgb(3).g, 47, 0.01f);
  EXPECT_STREQ(creationColor(8)->name, "VIOLETTE");
  EXPECT_EQ(creationColor(10)->rgba, glm::vec4(0, 1, 0, 1));
  // Codes outside 0 to 10 give no colour at all rather than a nearby one, so callers have to test
  // the result.
  for (int bad : {-1, 11, 99}) EXPECT_FALSE(creationColor(bad)) << bad;
  // The menus' builder shows a different brown for the same saved code.
  EXPECT_NE(hairColour(ColourTable::Builder, "3")->rgba, creationColor(3)->rgba);
}

TEST(CreationLook, HairColourWaitsForAStyleAndBeardStyleLeavesItsColour) {
  CreationWorld t;
  t.store().set(keys::HairColor, 4);
  t.store().set(keys::BeardColor, 5);
  t.store().set(keys::BeardStyle, 2);
  auto& hair = t.logic.add<HairBeardCustom>();
  hair.PlayerMesh = &t.preview();
  t.frames();
  hair.HairColorSwapRight();  // no hair: the position moves, nothing is written
  EXPECT_EQ(t.store().get(keys::HairColor), 4);
  // The position has moved from 4 to 5 while the save still holds 4; the next style change writes
  // the 5.
  EXPECT_EQ(hair.ColorSwitchInt, 5);
  hair.HairSwapRight();  // a style: it and the waiting colour are written
  EXPECT_EQ(t.store().get(keys::HairStyle), 1);
  EXPECT_EQ(t.store().get(keys::HairColor), 5);
  EXPECT_TRUE(t.preview().hair[1]->activeSelf());
  auto* r = t.preview().hair[1]->get<eng::MeshRenderer>();
  ASSERT_TRUE(r && !r->materials.empty());
  EXPECT_EQ(r->material(0).colors["_Color"], creationColor(5)->rgba);

  hair.BeardSwapRight();  // from 2 to none
  EXPECT_EQ(t.store().get(keys::BeardStyle), 0);
  // Removing the beard keeps its colour key, so the colour is still there for a later style.
  EXPECT_EQ(t.store().get(keys::BeardColor), 5);
  EXPECT_FALSE(t.preview().beard[2]->activeSelf());
}

TEST(CreationLook, FatAboveHalfShowsMapThreeAndHeightScalesTheRoot) {
  CreationWorld t;
  t.store().set(keys::Normals, 2);
  auto& body = t.logic.add<BodySkinCustom>();
  auto& morph = t.logic.add<CustomBodyMorph>();
  // Both pages dress the same model, so the fat slider and the definition compete for one normal
  // map.
  body.PlayerMesh = morph.PlayerMesh = &t.preview();
  body.PlayerGO = &t.preview().object();
  t.frames();
  EXPECT_FLOAT_EQ(t.preview().object().local().scale.y, kDefaultPreviewHeight);
  morph.FatSlider(0.5f);
  // Exactly half still shows the saved definition, map 2; only above it does map 3 take over,
  // while the stored fat is the slider times 100.
  EXPECT_EQ(t.texture("Body", "_NormalMap"), t.image("Normals/BodyNormal2"));
  EXPECT_FLOAT_EQ(t.store().get(keys::BodyFat), 50);
  morph.FatSlider(0.51f);
  EXPECT_EQ(t.texture("Body", "_NormalMap"), t.image("Normals/BodyNormal3"));
  EXPECT_FLOAT_EQ(t.preview().bodyMesh(0)->GetBlendShapeWeight(5), 51);

  // The slider runs against the height: 0 gives the tallest scale, 1.05, and 1 the smallest,
  // 0.975. Slider position and resulting height are both saved.
  for (auto [v, h] : {std::pair{0.0f, 1.05f}, {1.0f, 0.975f}}) {
    body.HeightSlider(v);
    EXPECT_FLOAT_EQ(t.store().get(keys::PlayerHeight), h);
    EXPECT_FLOAT_EQ(t.store().get(keys::PlayerScaleValue), v);
    EXPECT_FLOAT_EQ(t.preview().object().local().scale.y, h);
  }
  body.SkinSwapLeft();  // from the first-start skin 3 (nothing saved) to 2
  EXPECT_EQ(t.store().get(keys::Skins), 2);
  EXPECT_EQ(t.texture("Body", "_DiffuseBase"), t.image("Skins/Skin2"));
}

TEST(CreationLook, ShortsLengthStartsLongAndOnlyOwnedShortsAreOffered) {
  CreationWorld t;
  t.store().set(keys::ShortLength, 100);
  // Worn but not owned, so it is missing from the list the arrows walk.
  t.store().set(keys::Cloth, "MT63");
  t.store().setInt("MT5", 1);
  t.store().setInt("MT1", 1);
  t.store().setInt("MT2", 2);  // not 1: not owned
  auto& clothes = t.logic.add<ClothesTattosCustom>();
  clothes.PlayerMesh = &t.preview();
  t.frames();
  // The list has its own order: MT5 was stored before MT1 but comes after it.
  EXPECT_EQ(clothes.ClothList, (std::vector<std::string>{"MT1", "MT5"}));
  // With 100 saved the first press still gives 100 and only the second 0, so the page does not
  // begin from the saved length.
  clothes.ShortSwapLeft();
  EXPECT_EQ(t.store().get(keys::ShortLength), 100);
  EXPECT_FLOAT_EQ(t.preview().bodyMesh(0)->GetBlendShapeWeight(8), 100);
  clothes.ShortSwapLeft();
  EXPECT_EQ(t.store().get(keys::ShortLength), 0);
  // The worn shorts are not in the list, so the position starts at 0: the first press right gives
  // entry 1, MT5, and the next wraps to MT1.
  clothes.ClothSwapRight();
  EXPECT_EQ(t.store().get(keys::Cloth), "MT5");
  EXPECT_EQ(t.texture("Shorts", "_MainTex"), t.image("Cloth/MT5"));
  clothes.ClothSwapRight();
  EXPECT_EQ(t.store().get(keys::Cloth), "MT1");
  clothes.TattosSwapLeft();
  EXPECT_EQ(t.store().get(keys::Tattoos), 7);
}

TEST(CreationLook, WithNoShortsOwnedArrowsAndRandomiserKeepTheShorts) {
  CreationWorld t;
  t.store().set(keys::Cloth, "MT63");
  auto& clothes = t.logic.add<ClothesTattosCustom>();
  auto& info = t.logic.add<PlayerInfoScript>();
  clothes.PlayerMesh = &t.preview();
  // Only the clothes page is attached, so Randomize must get by without the others. With nothing
  // owned the list is empty, and neither arrows nor randomiser may write the key.
  info.ClothesTattoos = &clothes;
  t.frames();
  clothes.ClothSwapLeft();
  clothes.ClothSwapRight();
  info.Randomize();
  EXPECT_EQ(t.store().get(keys::Cloth), "MT63");
  EXPECT_EQ(t.texture("Shorts", "_MainTex"), t.image("Cloth/MT63"));
}

TEST(CreationLook, RandomiserSkipsDefinitionFourGreenNoTattooAndTheFirstShorts) {
  CreationWorld t;
  for (const char* s : {"MT1", "MT2", "MT3"}) t.store().setInt(s, 1);
  // Without a hair style the colour would be held back and not written, and the range check below
  // would only see the old value.
  t.store().set(keys::HairStyle, 1);
  t.store().set(keys::HairColor, 1);
  auto& info = t.logic.add<PlayerInfoScript>();
  auto& body = t.logic.add<BodySkinCustom>();
  auto& morph = t.logic.add<CustomBodyMorph>();
  auto& hair = t.logic.add<HairBeardCustom>();
  auto& clothes = t.logic.add<ClothesTattosCustom>();
  body.PlayerMesh = morph.PlayerMesh = hair.PlayerMesh = clothes.PlayerMesh = &t.preview();
  info.BodySkin = &body;
  info.BodyMorph = &morph;
  info.HairBeard = &hair;
  info.ClothesTattoos = &clothes;
  t.frames();
  std::set<int> skins;
  for (int i = 0; i < 300; ++i) {
    // A seed of its own for each round makes a failing round repeatable from its index. The
    // generator is the game's shared one, so it stays at the last seed afterwards.
    eng::Random::game().reseed(uint64_t(i) + 1);
    info.Randomize();
    // Collected over all 300 rounds, to show that no skin is left out and not just that each one
    // drawn is in range.
    skins.insert(t.store().get(keys::Skins));
    EXPECT_NE(t.store().get(keys::Normals), 4);
    EXPECT_GE(t.store().get(keys::HairColor), 1);
    EXPECT_LE(t.store().get(keys::HairColor), 9);
    EXPECT_NE(t.store().get(keys::Tattoos), 0);
    EXPECT_NE(t.store().get(keys::Cloth), "MT1");
    EXPECT_LT(t.store().get(keys::BodyFat), 100);
  }
  EXPECT_EQ(skins.size(), 7u);  // every skin can come up
}
