// The director: the end of a round, the corner break with its cameras and recovery, and the
// stand-up challenge's next opponent.
#include "career/small_behaviours.h"
#include "fight/ai.h"
#include "fight/fight_sounds.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/setup_keys.h"
#include "fight/start_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fight {

namespace {
void playSound(const eng::ObjectRef& o, void (Sounds::*op)()) {
  if (auto* s = eng::componentOn<Sounds>(o)) (s->*op)();
}
void corner(const eng::ObjectRef& fighter, const Placement& p, float scale) {
  if (!fighter) return;
  fighter->setPosition(p.position);
  fighter->setRotation(eng::yawRotation(p.yaw));
  fighter->local().scale = glm::vec3(scale);
}
}  // namespace

// Only the immediate cleanup happens here; the timed part is left to StopFight, which leads on to
// NextRound1 once its waits are over.
void StartScript::NextRound() {
  StartCoroutine(StopFight(2.5f));
  if (auto* coach = eng::componentOn<career::CoachScript>(CoachPlayer1)) coach->setEnabled(false);
  for (auto* f : {&Player1, &Player2}) {
    if (auto* r = eng::componentOn<RandomRage>(*f)) r->Reset();
    if (auto* a = anim(*f)) a->SetInteger("Attack", 0);
  }
  for (auto* r : {&RingPositionsGO, &KOBarBorder1, &KOBarBorder2, &SuperPunchBorder})
    r->setActive(false);
  object().sendMessage("ShowBanner");
}

// The break starts after 1 + (wait - 0.5) seconds, so the 2.5 passed by NextRound gives 3 s from
// bell to corner.
eng::Sequence StartScript::StopFight(float wait) {
  playSound(SoundsGO, &Sounds::EndRoundBoxingBell);
  if (auto* combo = object().get<ComboBarsScript>()) combo->HideComboBtns();
  if (auto* mv = movement()) mv->setEnabled(false);
  SetBoth("StopFightBool", true);
  auto* in1 = input(Player1);
  auto* in2 = input(Player2);
  // Copied before the counters are zeroed below: NextRound1 still needs them after the waits, to
  // decide whose recovery is cut.
  RoundHitsPlayer1 = in1 ? in1->RoundHits : 0;
  RoundHitsPlayer2 = in2 ? in2->RoundHits : 0;
  // A tie counts for player 1: 12 hits each gives true for him and false for player 2, so the two
  // flags always differ.
  const bool ahead = RoundHitsPlayer1 >= RoundHitsPlayer2;
  if (auto* a = anim(Player1)) a->SetBool("PlayerAhead", ahead);
  if (auto* a = anim(Player2)) a->SetBool("PlayerAhead", !ahead);
  // The score text takes the knock-down counts as arguments, so it must come before they are
  // zeroed for the next round.
  if (auto* points = object().get<RoundPoints>())
    points->CalcRoundText(ahead, KOPlayer1ThisRound, KOPlayer2ThisRound);
  for (auto* in : {in1, in2})
    if (in) in->RoundHits = in->HitStrike = 0;
  KOPlayer1ThisRound = KOPlayer2ThisRound = 0;
  DisableInputScript();
  DisableAI();
  co_await eng::Seconds{1};
  playSound(SoundsGO, &Sounds::MusicBetweenRounds);
  co_await eng::Seconds{wait - 0.5f};
  NextRound1();
}

// Arms two timers that start together. CornerTimers turns them into the outside view at 7 s and
// the red corner at 10 s; the return to the ring follows 3 s later, about 13 s in all. With
// SkipCornerBool set nothing is armed, and Update leaves CornerTimers out as well.
void StartScript::ShowNextRoundQuipment() {
  if (SkipCornerBool) return;
  WomanGO.setActive(true);
  StartOutViewTimerBool = RedViewTimerBool = true;
  OutViewTimer = RedViewTimer = 0;
}

void StartScript::NextRound1() {
  // Holds WalkIn back while the fighters are in their corners, although MoveBool is set again
  // below; BackToOldCam lifts the hold.
  StartGameBool = false;
  ShowNextRoundQuipment();
  DisableAnimations();
  for (const char* b : {"BlockUp", "StopFightBool", "PlayerAhead"}) SetBoth(b, false);
  // Must follow DisableAnimations, whose controller reload would throw this state away. It also
  // replaces a fall that the reload has kept.
  if (auto* a = anim(Player1)) a->Play("WarmingUp");
  if (auto* a = anim(Player2)) a->Play("WarmingUpP2");
  corner(Player1, kCornerPlayer1, 1.1f);
  corner(Player2, kCornerPlayer2, 1.1f);
  NextRoundCamGO.setActive(true);
  MainCamera.setActive(false);
  if (world().store().get(keys::PowerUps) >= 1) PowerUpBtnGo.setActive(true);
  Recover(RoundHitsPlayer1 >= RoundHitsPlayer2);
  if (auto* clock = object().get<RoundTimer>()) clock->ResetTimer();
  MoveBool = true;
  StopBool = false;
}

// Life back in the corner: 2 % of the remaining and 2 % of the full life, the round's loser on
// hits getting 65 % of it; energy to the cap, and the cap grows by 5 % up to the pool.
void StartScript::Recover(bool player1Ahead) {
  // A fighter without a HealthScript gets 0 and is passed over. With life 50 of 100 the gain is
  // 0.02 * 50 + 0.02 * 100 = 3, or 1.95 for the one behind on hits.
  auto* h1 = health(Player1);
  auto* h2 = health(Player2);
  const float a1 = h1 ? 0.02f * h1->life + 0.02f * h1->StartLife : 0;
  const float a2 = h2 ? 0.02f * h2->life + 0.02f * h2->StartLife : 0;
  addlife1 = player1Ahead ? a1 : 0.65f * a1;
  addlife2 = player1Ahead ? 0.65f * a2 : a2;
  eng::log::info("New life : {}", h1 ? eng::shortestText(h1->life) : "0");
  if (h1) h1->GetLife(addlife1, HitKind::None);
  if (h2) h2->GetLife(addlife2, HitKind::None);
  for (auto* h : {h1, h2}) {
    if (!h) continue;
    h->GetEnergy(200);
    h->StartEnergy *= 1.05f;
    // Looks one step ahead, so the last rise goes straight to the pool. With a pool of 110, a cap
    // of 100 becomes 105; since 105 * 1.05 = 110.25 is over the pool, it is set to 110 at once.
    if (h->StartEnergy * 1.05f > h->MaxEnergyPool) h->StartEnergy = h->MaxEnergyPool;
  }
}

void StartScript::CornerTimers(float dt) {
  // Each timer fires once: its flag and count are cleared before the camera change, so a handler
  // may arm a timer again.
  if (StartOutViewTimerBool) {
    OutViewTimer += dt;
    if (OutViewTimer > 7) {
      StartOutViewTimerBool = false;
      OutViewTimer = 0;
      OutsideViewNextRound(0);
    }
  }
  if (RedViewTimerBool) {
    RedViewTimer += dt;
    if (RedViewTimer > 10) {
      RedViewTimerBool = false;
      RedViewTimer = 0;
      RedConerView(0);
    }
  }
  // Stands after the red-view block that arms it, so its first dt is counted in that same frame.
  if (StartNewRoundTimerBool) {
    StartNewRoundTimer += dt;
    if (StartNewRoundTimer > 3) {
      StartNewRoundTimerBool = false;
      StartNewRoundTimer = 0;
      BackToOldCam(0);
    }
  }
}

void StartScript::OutsideViewNextRound(int argument) {
  if (argument != 0) return;
  BlueCornerCam.setActive(true);
  NextRoundCamGO.setActive(false);
  RoundPointsGO.setActive(true);
}

void StartScript::RedConerView(int argument) {
  if (argument != 0) return;
  BlueCornerCam.setActive(false);
  RedCornerCam.setActive(true);
  StartNewRoundTimerBool = true;
  StartNewRoundTimer = 0;
}

// Ends the break: the round start places replace the corner places, the corner scale is undone and
// StartGameBool lets WalkIn run. Rotation is left alone, so the fighters walk in with the facing
// they got in the corner.
void StartScript::BackToOldCam(int argument) {
  if (argument != 0) return;
  MainCamera.setActive(true);
  RedCornerCam.setActive(false);
  if (Player1) {
    Player1->setPosition(StartPosPlayer1);
    Player1->local().scale = {1, Player1YScale, 1};
  }
  if (Player2) {
    Player2->setPosition(StartPosPlayer2);
    Player2->local().scale = {1, Player2YScale, 1};
  }
  WomanGO.setActive(false);
  SetBoth("SittingBool", false);
  SetBoth("StartFight", true);
  StartGameBool = true;
  eng::log::info("NEEEEW ANIMC");
  RoundPointsGO.setActive(false);
}

void StartScript::ShowCommercial() { StartCoroutine(Commercial()); }

eng::Sequence StartScript::Commercial() {
  co_await eng::Seconds{1};
  const auto* clock = object().get<RoundTimer>();
  // Read after the wait, so it is the round at that moment. Without a clock it is 0, which matches
  // none of the rounds below.
  const int round = clock ? clock->RoundsInt1 : 0;
  if (round == 3 || round == 5 || round == 8 || round == 11)
    object().sendMessage("ShowShortVideoADS");
}

void StartScript::ChallangeNextFight() {
  DisableAnimations();
  if (auto* mv = movement()) mv->setEnabled(false);
  if (auto* ai = computer()) ai->setEnabled(false);
  if (auto* in = input(Player2)) in->setEnabled(false);
  // A bell still pending from an earlier meeting must not switch the fight on while the next
  // opponent is being set up.
  StartDelaybool = false;
  StartGameBool = false;
  // BackToOldCam below overwrites position and scale again; what remains of this placement is the
  // facing.
  corner(Player1, kCornerPlayer1, 1);
  corner(Player2, kCornerPlayer2, 1);
  if (Player1) Player1->local().scale = {1, Player1YScale, 1};
  if (Player2) Player2->local().scale = {1, Player2YScale, 1};
  auto* in1 = input(Player1);
  auto* in2 = input(Player2);
  // Takes the live counters, not the copies that StopFight keeps for the corner break. A tie again
  // favours player 1.
  const int h1 = in1 ? in1->RoundHits : 0, h2 = in2 ? in2->RoundHits : 0;
  Recover(!(h1 < h2));
  SetBoth("StartFight", true);
  MoveBool = true;
  StopBool = false;
  BackToOldCam(0);
}

}  // namespace fight
