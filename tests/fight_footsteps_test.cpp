// The user's fighter is heard walking: in the real "Fight" scene the walk-in and the steps play
// the footstep at a walking pace, on a source of their own, so a blow's sound on the fighter's
// source is never cut off by a step; the opponent walks silently.
#include <gtest/gtest.h>

#include <string>

#include "fight/touch_script.h"
#include "fight_scene_world.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

namespace {

struct StepFight {
  StepFight() {
    w = fightSceneWorld(5);
    w->loadScene("Fight");
    p1 = w->findIncludingHidden("Player1");
    p2 = w->findIncludingHidden("Player2");
    steps = w->findIncludingHidden("Player1Footsteps");
  }

  // Runs `seconds`, calling `each` before every frame; returns how many footsteps started.
  template <class F>
  int stepsOver(float seconds, F each) {
    auto* source = steps ? steps->get<eng::AudioSource>() : nullptr;
    int started = 0;
    double last = source ? source->startedAt : -1;
    for (int i = 0; i < int(seconds * 60); ++i) {
      each();
      w->step();
      EXPECT_EQ(w->lastError(), "");
      if (source && source->startedAt != last) ++started, last = source->startedAt;
    }
    return started;
  }
  int stepsOver(float seconds) {
    return stepsOver(seconds, [] {});
  }
  bool press(const std::string& name) {
    for (auto* b : eng::pressableButtons(*w))
      if (b->object().name() == name) return eng::pressButton(*w, b);
    return false;
  }

  std::unique_ptr<eng::World> w;
  eng::Object *p1 = nullptr, *p2 = nullptr, *steps = nullptr;
};

TEST(FightFootsteps, TheUserIsHeardWalkingInAndSteppingAtAWalkingPaceWithoutCuttingBlows) {
  StepFight f;
  ASSERT_TRUE(f.p1 && f.p2);
  ASSERT_NE(f.steps, nullptr) << "player 1 has no footstep source";
  EXPECT_EQ(f.w->findIncludingHidden("Player2Footsteps"), nullptr);
  auto* source = f.steps->get<eng::AudioSource>();
  ASSERT_TRUE(source && source->clip) << "the footstep sound is missing";

  f.stepsOver(1);
  ASSERT_TRUE(f.press("SkipButton"));
  // The walk-in: a step for each foot, about two a second.
  f.stepsOver(0.5f);
  int walked = f.stepsOver(2);
  EXPECT_GE(walked, 2);
  EXPECT_LE(walked, 6);

  auto* touch = f.w->findIncludingHidden("GameLogic")->get<fight::TouchScript>();
  for (int i = 0; i < 60 * 20 && !touch->enabled(); ++i) f.w->step();
  ASSERT_TRUE(touch->enabled()) << "the bell never rang";
  f.stepsOver(1);

  // Stepping in: one step a beat of the shuffle, not a clatter.
  auto& anim = *f.p1->get<eng::Animator>();
  auto* own = f.p1->get<eng::AudioSource>();
  own->setClip("Sounds/HeadPunch");
  own->play();
  bool stepOnOwn = false;
  int stepped = f.stepsOver(3, [&] {
    anim.SetBool("StepForward", true);
    stepOnOwn |= own->clip && own->clip->file.find("Footstep") != std::string::npos;
  });
  EXPECT_GE(stepped, 3);
  EXPECT_LE(stepped, 8);
  EXPECT_FALSE(stepOnOwn) << "a step took the fighter's own source, cutting off its blows";
}

}  // namespace
