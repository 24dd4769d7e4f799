// The main menu's very first picture: the window draws a scene as soon as it is built, before
// its first frame runs, so the created fighter must already wear his own look and stand in his
// guard then, not in the bind pose with the default shorts.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "driven_game.h"
#include "fighter/fighter_model.h"
#include "fighter/look_keys.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/store/saved_keys.h"

TEST(MainMenuFirstFrame, FighterIsDressedAndPosedBeforeTheFirstStep) {
  DrivenGame g;
  g.run("set int FirstTime 1");
  g.run("set text Cloth MT63");
  g.run("set int Skins 3");
  g.w().loadScene("MainMenu");  // outside a frame: built at once, nothing stepped yet
  ASSERT_EQ(g.w().sceneName(), "MainMenu");
  eng::Object* you = g.w().find("YourFighter");
  ASSERT_TRUE(you);
  auto* model = you->get<fighter::FighterModel>();
  ASSERT_TRUE(model && model->animator && model->body());

  auto& shorts = model->body()->materials[1].textures;
  ASSERT_TRUE(shorts.count("_MainTex"));
  EXPECT_EQ(shorts["_MainTex"].get(), g.w().resources().image("Cloth/MT63").get());
  auto& skin = model->body()->materials[0].textures;
  ASSERT_TRUE(skin.count("_DiffuseBase"));
  EXPECT_EQ(skin["_DiffuseBase"].get(), g.w().resources().image("Skins/Skin3").get());

  // Posed: the joints are evaluated, and the guard holds the fists far above the bind pose's
  // hanging hands (about 1 m up at rest).
  const eng::Animator& anim = *model->animator;
  const auto& joints = anim.jointWorld();
  ASSERT_EQ(joints.size(), model->body()->model->skeleton->size());
  const int fist = anim.jointIndex("LeftFist");
  ASSERT_GE(fist, 0);
  const float above = joints[fist][3].y - you->position().y;
  EXPECT_GT(above, 1.3f) << "the left fist hangs at " << above << " m: the bind pose";
}
