/*
 * Runs the celebration as a chain of timed coroutines and pays the title reward. Start strips the
 * celebration objects from a fight that cannot use them; otherwise Celebration starts Celebrate,
 * which hands over to BoardStep, which picks the closing board. The saved keys link the two
 * behaviours: BoardStep reads the career stage to choose the board, and CareerEndingEarnings then
 * moves that stage on.
 */
#include "career/career_ending.h"

#include <glm/gtc/quaternion.hpp>

#include "career/career_keys.h"
#include "career/career_rules.h"
#include "fight/keys.h"
#include "fighter/boost_keys.h"
#include "fighter/roster_keys.h"
#include "fighter/training_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace career {

WinCareerScript::WinCareerScript() {
  expose("WinCareerFunction", &WinCareerScript::WinCareerFunction);
  expose("Celebration", &WinCareerScript::Celebration);
}

void WinCareerScript::Start() {
  auto& s = world().store();
  if (celebrationKept(s.get(keys::CareerStage), s.get(keys::TournamentStage),
                      s.get(keys::LastScene)))
    return;
  for (auto* o : {&CelebrationCareerCam, &AllENDGO, &EndCarrerCam2GO, &EndingBorderGO})
    if (*o) world().destroy(o->get());
  setEnabled(false);
}

void WinCareerScript::WinCareerFunction() { Celebration(); }

void WinCareerScript::Celebration() {
  // Set before the coroutine starts, so celebrating() is already true when this call returns.
  celebrating_ = true;
  StartCoroutine(Celebrate());
}

eng::Sequence WinCareerScript::Celebrate() {
  if (Player1GO) {
    Player1GO->setPosition(PositionOfPlayer);
    Player1GO->setRotation(glm::quat(glm::radians(RotationOfPlayer)));
  }
  Player2GO.setActive(false);
  AllENDGO.setActive(true);
  RIngGO.setActive(false);
  if (Player1GO) {
    auto* anim = Player1GO->get<eng::Animator>();
    // The animator may sit on the player object itself or on a child; the first one found below it
    // is the fallback.
    if (!anim) {
      auto all = Player1GO->getInChildren<eng::Animator>();
      if (!all.empty()) anim = all.front();
    }
    if (anim) anim->Play(kCareerEndState);
  }
  CelebrationCareerCam.setActive(true);
  co_await eng::Seconds{10};
  StartCoroutine(BoardStep());
}

eng::Sequence WinCareerScript::BoardStep() {
  co_await eng::Seconds{1};
  EndCarrerCam2GO.setActive(true);
  CelebrationCareerCam.setActive(false);
  for (auto& o : DestroyCareerEndingStuff)
    if (o) world().destroy(o.get());
  auto& s = world().store();
  // The stage is read now, after the waits, and may be 69 or 70 depending on whether a results
  // board has already moved it.
  if (endsOnCareerBoard(s.get(keys::LastScene), s.get(keys::CareerStage),
                        s.get(keys::CareerStageFighter)))
    EndingBorderGO.setActive(true);
  else
    RegularWinBoardGO.setActive(true);
}

void CareerEndingEarnings::Start() {
  if (!paid_) {
    // Marked before paying, so a second Start of this instance pays nothing and only repeats the
    // reveal. The flag lives in the object, not in the store.
    paid_ = true;
    auto& s = world().store();
    const TitleReward reward;
    s.addInt(keys::Gold.name, reward.gold);
    s.addInt(keys::Perks.name, reward.perks);
    s.addInt(keys::Training.name, reward.training);
    // Taking the larger value means a stage already at 70 is not advanced a second time.
    s.set(keys::CareerStage, stageAfterTitle(s.get(keys::CareerStage)));
    eng::log::info("career title reward paid; stage {}", s.get(keys::CareerStage));
  }
  StartCoroutine(Reveal());
}

eng::Sequence CareerEndingEarnings::Reveal() {
  co_await eng::Seconds{0.7f};
  ScolvaryGO.setActive(true);
  co_await eng::Seconds{1};
  GoldGO2.setActive(true);
}

}  // namespace career
