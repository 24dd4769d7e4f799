/*
 * Runs what follows a knockout: the blow shown again from up to three cameras, then a celebration
 * or the next challenge opponent. FirsCamStart quiets the fight and starts Replay, which loops
 * over CamCounter and finally starts Celebrate or NextOpponent. Celebrate ends in LastCam, which
 * hands over to WinScript, unless a career celebration takes the message. Playerbool is true when
 * player 1 was knocked out, and the choice of striker, animations and cameras follows from it.
 * ReplayCams places each camera when it is enabled and then lets it circle the fighters.
 */
#include "fight/replay_script.h"

#include <algorithm>

#include "career/career_rules.h"
#include "career/challenge.h"
#include "fight/ai.h"
#include "fighter/roster_keys.h"
#include "fight/fight_sounds.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/setup_keys.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fight/win_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fight {

namespace rules {

// Career title fights are every seventh stage from 69 to 139: 69, 76, 83 and so on, eleven in all.
// Stage 70 gives a remainder of 1 and is not one.
bool isTitleFight(int lastScene, int careerStage, int tournamentStage, int playOffStage) {
  switch (static_cast<Mode>(lastScene)) {
    case Mode::Career:
      return careerStage >= 69 && careerStage <= 139 && (careerStage - 69) % 7 == 0;
    case Mode::Tournament:
      return tournamentStage == 2;
    case Mode::PlayOffs:
      return playOffStage == 3;
    default:
      return false;
  }
}

// Null means that the blow has no counter operation, and Replay then throws it through the attack
// queue.
const char* replayCounterOperation(int code) {
  const HeavyRow* row = heavyRow(code);
  return row ? row->counter : nullptr;
}

}  // namespace rules

namespace {
void setBoth(const eng::ObjectRef& a, const eng::ObjectRef& b, const char* p, bool v) {
  for (auto* f : {&a, &b})
    if (auto* an = fighterAnimator(*f)) an->SetBool(p, v);
}
}  // namespace

ReplayScript::ReplayScript() { expose("FirsCamStart", &ReplayScript::FirsCamStart); }

int ReplayScript::challengeStage() const {
  // The challenge keeps the index of the opponent being fought; without it, the first.
  auto* challenge = object().get<career::ChallangeInGame>();
  return challenge ? challenge->ChallangeStageInt : 0;
}

// Sets the block chances to 0 on both fighters, whichever of them strikes, so that the repeated
// blow is not stopped by a guard.
void ReplayScript::NoBlocks() {
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f))
      in->EnemyBlockChance = in->EnemyBlockChanceBody = 0;
}

void ReplayScript::LogoSwoop() {
  if (auto* s = eng::componentOn<Sounds>(WhooshSoundsGO)) s->BoxLogoSoundPlay();
  if (auto* logo = eng::componentOn<eng::Animator>(BoxingLogo)) logo->Play("BoxingLogoAnim");
}

void ReplayScript::FirsCamStart(int player1KnockedOut) {
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(false);
  if (auto* director = object().get<StartScript>()) director->DisableAnimations();
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) in->setEnabled(true);
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  NoBlocks();
  for (auto* f : {&Player1, &Player2})
    if (auto* h = eng::componentOn<HealthScript>(*f)) h->GetEnergy(100);
  // Set before the coroutine starts, because Replay picks the striker and the path through the
  // cameras by it.
  Playerbool = player1KnockedOut != 0;
  StartCoroutine(Replay());
  // Player1WinsBool receives Playerbool, so on the cameras it is true when player 1 was knocked
  // out. It must arrive before a camera is enabled, since OnEnable uses it; Replay waits over
  // three seconds before that.
  for (auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3})
    if (auto* rc = eng::componentOn<ReplayCams>(*cam)) rc->Player1WinsBool = Playerbool;
}

eng::Sequence ReplayScript::Replay() {
  const bool challenge = currentMode(world().store()) == Mode::StandUpChallenge;
  for (;;) {
    ++CamCounter;
    // A challenge win up to stage index 9 shows just the first camera: the second pass raises the
    // counter from 2 to 4 and goes straight to the exit.
    if (challenge && CamCounter == 2 && !Playerbool && challengeStage() <= 9) CamCounter += 2;
    if (CamCounter > 3) {
      // Indexes up to 8 lead to another opponent. Index 9 also has the short replay but ends in
      // the celebration.
      if (challenge && !Playerbool && challengeStage() <= 8)
        StartCoroutine(NextOpponent());
      else
        StartCoroutine(Celebrate());
      co_return;
    }
    co_await eng::Seconds{2.5f};
    LogoSwoop();
    co_await eng::Seconds{0.5f};
    if (auto* director = object().get<StartScript>()) director->DisableAnimations();
    // The replay throws the blow again at a standing fighter; the reset keeps a fall, so the
    // fallen one is stood in his stance for it, and the blow drops him once more.
    for (auto* f : {&Player1, &Player2})
      if (auto* a = fighterAnimator(*f); a && isDownState(a->currentState(0))) a->Play("Stance", 0);
    // Held for 0.2 s and then released, to give both animators time to see it before the blow.
    setBoth(Player1, Player2, "StayUpKO", true);
    co_await eng::Seconds{0.2f};
    setBoth(Player1, Player2, "StayUpKO", false);
    if (CamCounter == 1) {
      ReplayCam1.setActive(true);
      MainCamera.setActive(false);
      CelebrationCamPlayerWin.setActive(false);
      CelebrationCamPlayer1Loose.setActive(false);
    } else if (CamCounter == 2) {
      ReplayCam1.setActive(false);
      ReplayCam2.setActive(true);
    } else {
      ReplayCam2.setActive(false);
      ReplayCam3.setActive(true);
    }
    // The striker throws the finishing blow again.
    const eng::ObjectRef& striker = Playerbool ? Player2 : Player1;
    // The same component is used on both sides of the wait below: the blow is queued first and
    // released after it.
    auto* in = eng::componentOn<InputScript>(striker);
    if (auto* a = fighterAnimator(striker)) a->SetBool("Break", false);
    ReplayHit = in ? in->ReplayAttack : 0;
    const char* counter = rules::replayCounterOperation(ReplayHit);
    // When player 1 was knocked out by a blow with a counter operation, that operation is called
    // by name below, so nothing is queued. In the other cases the code goes into the list and
    // AttackListFunc takes it from there.
    if (in && !(Playerbool && counter)) in->AttackList.push_back(ReplayHit);
    // The wait lets the new camera settle on the scene before the blow; it is longer when player 2
    // strikes.
    co_await eng::Seconds{Playerbool ? 0.35f : 0.15f};
    if (in) {
      if (Playerbool && counter)
        in->call(counter);
      else
        in->AttackListFunc();
    }
  }
}

eng::Sequence ReplayScript::Celebrate() {
  co_await eng::Seconds{3};
  // LastCam sets this flag, so a celebration still waiting when the win board has been opened ends
  // here.
  if (CelebrateOnce) co_return;
  // The quiet state from FirsCamStart is set up again, as the replays and the three-second wait
  // lie in between.
  if (auto* director = object().get<StartScript>()) director->DisableAnimations();
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(false);
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) in->setEnabled(true);
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  NoBlocks();
  ParticlePapersGO.setActive(true);
  LogoSwoop();
  co_await eng::Seconds{0.5f};

  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->WinSoundFunc();
  auto& store = world().store();
  auto* a1 = fighterAnimator(Player1);
  auto* a2 = fighterAnimator(Player2);
  if (Playerbool) {
    if (a1) a1->Play("DefeatCelebration");
    if (a2) a2->Play("VictoryJump");
  } else if (rules::isTitleFight(store.get(keys::LastScene), store.get(keys::CareerStage),
                                 store.get(keys::TournamentStage), store.get(keys::PlayOFFStage))) {
    // Only the career's own title fight makes a champion (not an old fight, not another mode).
    if (career::isCareerTitleFight(store.get(keys::LastScene), store.get(keys::CareerStage),
                                   store.get(keys::CareerStageFighter)))
      store.set(keys::Champion, 1);
    // The career celebration shows its own board; without it the fight closes as usual.
    CareerEndBool = object().sendMessage("WinCareerFunction");
    if (!CareerEndBool) {
      if (a1) a1->Play("VictoryJump");
      if (a2) a2->Play("DefeatCelebration");
    }
  } else {
    if (a1) a1->Play("VictoryJump");
    if (a2) a2->Play("DefeatCelebration");
  }
  ReplayCam3.setActive(false);
  // In the career celebration LastCam is not reached from here, so this coroutine does not open
  // the usual win board.
  if (CareerEndBool) co_return;
  MainCamera.setActive(false);
  (Playerbool ? CelebrationCamPlayer1Loose : CelebrationCamPlayerWin).setActive(true);
  co_await eng::Seconds{3};
  LastCam();
}

// Switches to the winner's camera and lets WinScript show its board. The replay cameras go off
// here too, whichever of them was last in use.
void ReplayScript::LastCam() {
  CelebrationCamPlayerWin.setActive(false);
  CelebrationCamPlayer1Loose.setActive(false);
  WinCamera1.setActive(true);
  MainCamera.setActive(false);
  for (auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3}) cam->setActive(false);
  if (auto* win = object().get<WinScript>()) win->StartWinBoardBool = true;
  CelebrateOnce = true;
}

// Prepares the next challenge fight after a win. Control is switched off at once and again after
// the three seconds, before the director sets up the next opponent.
eng::Sequence ReplayScript::NextOpponent() {
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  if (auto* mv = object().get<PlayerMovement>()) mv->setEnabled(false);
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(false);
  co_await eng::Seconds{3};
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(false);
  if (auto* director = object().get<StartScript>()) director->ChallangeNextFight();
  for (auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3}) {
    cam->setActive(false);
    // OnEnable places a camera just once, so its position has to be put back by hand for the next
    // fight.
    if (auto* rc = eng::componentOn<ReplayCams>(*cam)) rc->RestartCam();
  }
  MainCamera.setActive(true);
  // Replay counts up from here; without the reset the next knockout would go past the cameras at
  // once.
  CamCounter = 0;
  if (auto* win = object().get<WinScript>()) win->ActivaceWinAgain();
  object().sendMessage("NextFight");
  if (auto* h = eng::componentOn<HealthScript>(Player2)) h->SendKoOnce = false;
  // A short pulse of 0.15 s, released below, for the new opponent's animator.
  if (auto* a = fighterAnimator(Player2)) a->SetBool("StayUpKO", true);
  co_await eng::Seconds{0.15f};
  if (auto* a = fighterAnimator(Player2)) a->SetBool("StayUpKO", false);
  LogoSwoop();
}

// ---- the replay cameras

ReplayCams::ReplayCams() { expose("RestartCam", &ReplayCams::RestartCam); }

void ReplayCams::RestartCam() { object().setPosition(StartPos); }

namespace {
// A vector too short to have a direction gives zero instead of a division by almost nothing, for
// example when both fighters stand on the same spot.
glm::vec3 unit(glm::vec3 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : glm::vec3(0);
}
// Turns about the vertical axis, so the height of the vector does not change.
glm::vec3 turned(glm::vec3 v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}
}  // namespace

void ReplayCams::OnEnable() {
  // placed_ stays false while a fighter is missing, so a later enable can still place the camera.
  if (placed_ || !Player1 || !Player2) return;
  placed_ = true;
  StartPos = object().position();
  // Follows the meaning of the flag set in FirsCamStart: true makes player 2 the winner.
  const eng::ObjectRef& winner = Player1WinsBool ? Player2 : Player1;
  const eng::ObjectRef& loser = Player1WinsBool ? Player1 : Player2;
  dir1 = winner->position() - loser->position();
  dir1.y = 0;
  world().setTimeScale(0.65f);
  // The camera starts on the line from loser to winner, turned by both angles, at StartDistance
  // from the fighters' midpoint.
  dir1 = turned(dir1, StartAngle + Angle);
  const float scales[] = {0.85f, 0.65f, 0.75f};
  // Each camera has its own slow motion: 0.85, 0.65 and 0.75 for numbers 1 to 3. The clamp keeps
  // the index valid; 0 counts as 1 and 5 as 3.
  world().setTimeScale(scales[std::clamp(ReplayCamNumber, 1, 3) - 1]);
  const glm::vec3 mid = (Player1->position() + Player2->position()) * 0.5f;
  object().setPosition(mid + glm::vec3(0, Offset.y / 1.1f, 0) + StartDistance * unit(dir1));
}

void ReplayCams::Update() {
  if (!Player1 || !Player2) return;
  // The camera looks at the head of the fighter who was knocked out, or at his position if no head
  // is set.
  const eng::ObjectRef& head = Player1WinsBool ? Player1Head : Player2Head;
  const glm::vec3 h = head ? head->position() : (Player1WinsBool ? Player1 : Player2)->position();
  // Round the fighters' midpoint on the level. Measured from the head instead, the turn would
  // stop where the head's offset from the midpoint cancels it (the camera settles behind one
  // fighter), and with the height in it the camera would climb until it looked straight down.
  const glm::vec3 mid = (Player1->position() + Player2->position()) * 0.5f;
  dir1 = object().position() - mid;
  dir1.y = 0;
  // The target lies a fixed angle ahead of where the camera is now, not of where it began. As the
  // camera moves, the target moves on with it, and this keeps the circling going.
  dir1 = turned(dir1, Angle);
  object().lookAt(h);
  const glm::vec3 target = mid + distance * unit(dir1) + Offset;
  // velocity carries the smoothing state from frame to frame; clearing it in between would make
  // the movement start from rest each time.
  object().setPosition(
      eng::smoothDamp(object().position(), target, velocity, SpeedOfCam, world().deltaTime()));
}

}  // namespace fight
