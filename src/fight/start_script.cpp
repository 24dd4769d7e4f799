// The director: the opening by mode and arena, the intro chain, the walk-in and the bell, the
// switch-on of the fight and the common resets. The corner break is in start_corner.cpp.
#include "fight/start_script.h"

#include "career/small_behaviours.h"
#include "fight/ai.h"
#include "fight/fight_sounds.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/setup_keys.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fight {

namespace {
void place(const eng::ObjectRef& fighter, const Placement& p) {
  if (!fighter) return;
  fighter->setPosition(p.position);
  // Angles past a full turn are fine: 410.0089 degrees for player 2's intro faces the same way as
  // 50.0089.
  fighter->setRotation(eng::yawRotation(p.yaw));
}
// Every fight component that the bell switches on and the stops switch off.
void playSound(const eng::ObjectRef& o, void (Sounds::*op)()) {
  if (auto* s = eng::componentOn<Sounds>(o)) (s->*op)();
}
}  // namespace

// The strings are the names by which other scripts and the scene call these operations, so a
// renamed method must keep its string, odd spellings included.
StartScript::StartScript() {
  expose("RedCornerOn", &StartScript::RedCornerOn);
  expose("BlueCornerOn", &StartScript::BlueCornerOn);
  expose("FirstStartFight", &StartScript::FirstStartFight);
  expose("EnableALL", &StartScript::EnableALL);
  expose("DisableAnimations", &StartScript::DisableAnimations);
  expose("DisableAnimationPlayer1", &StartScript::DisableAnimationPlayer1);
  expose("DisableAnimationPlayer2", &StartScript::DisableAnimationPlayer2);
  expose("DisableInputScript", &StartScript::DisableInputScript);
  expose("DisableAI", &StartScript::DisableAI);
  expose("NextRound", &StartScript::NextRound);
  expose("NextRound1", &StartScript::NextRound1);
  expose("ShowNextRoundQuipment", &StartScript::ShowNextRoundQuipment);
  expose("OutsideViewNextRound", &StartScript::OutsideViewNextRound);
  expose("RedConerView", &StartScript::RedConerView);
  expose("BackToOldCam", &StartScript::BackToOldCam);
  expose("ShowCommercial", &StartScript::ShowCommercial);
  expose("ChallangeNextFight", &StartScript::ChallangeNextFight);
}

// ---- links

InputScript* StartScript::input(const eng::ObjectRef& f) const {
  return eng::componentOn<InputScript>(f);
}
HealthScript* StartScript::health(const eng::ObjectRef& f) const {
  return eng::componentOn<HealthScript>(f);
}
eng::Animator* StartScript::anim(const eng::ObjectRef& f) const { return fighterAnimator(f); }
AI* StartScript::computer() const { return eng::componentOn<AI>(Player2); }
// The linked logic object comes first; without a link the component is looked for on the
// director's own object.
PlayerMovement* StartScript::movement() const {
  return GameLogicGO ? GameLogicGO->get<PlayerMovement>() : object().get<PlayerMovement>();
}

void StartScript::SetBoth(const char* parameter, bool value) {
  for (auto* f : {&Player1, &Player2})
    if (auto* a = anim(*f)) a->SetBool(parameter, value);
}

// ---- the opening

void StartScript::Start() { Opening(false); }
// Not an operation by name: "NextFight" is the challenge's next opponent on the same object.
void StartScript::NextFight() { Opening(true); }

// Chooses the first camera by mode, stage and arena, then starts the intro chain. Start passes
// false; NextFight passes true, which keeps the current camera in the play-offs and does not skip
// the intro again in the challenge.
void StartScript::Opening(bool nextFight) {
  auto& store = world().store();
  const auto mode = currentMode(store);
  store.set(keys::PowerUps, 1);
  if (auto* a = anim(Player1)) a->Play("WarmingUp");
  if (auto* a = anim(Player2)) a->Play(nextFight ? "WarmingUp" : "WarmingUpP2");
  // A next opponent always gets the sound. A first fight gets it unless the arena is 0 or the mode
  // is the stand-up challenge, so a career fight in arena 0 opens without it.
  if (nextFight || (store.get(keys::Arena) != 0 && mode != Mode::StandUpChallenge))
    playSound(SoundsGO, &Sounds::StartingSoundFunc);
  // Kept for BackToOldCam, which starts the later rounds from here. The first walk-in uses the
  // intro places in FirstStartFight instead.
  StartPosPlayer1 = kRoundStartPlayer1;
  StartPosPlayer2 = kRoundStartPlayer2;
  BigPlayerBorderGO.setActive(false);

  auto* skip = object().get<SkipScript>();
  // Going through SkipScript also sets SkipStartBool, so the IntroChain started at the end of this
  // method finds the flag and returns at its first check.
  auto skipIntro = [&] {
    if (skip)
      skip->SkipIntro();
    else
      FirstStartFight();
  };
  const int stage = store.get(keys::TournamentStage);
  switch (mode) {
    case Mode::Tournament:
      // Stages 0 and 1 share the small arena, 2 takes the medium and 3 the big one; a higher stage
      // switches no camera on.
      if (stage < 2)
        FirstStartCamSmallArena.setActive(true);
      else if (stage == 2)
        FirstStartCamMediumArena.setActive(true);
      else if (stage == 3)
        FirstStartCamBigArena.setActive(true);
      break;
    case Mode::QuickFight:
    case Mode::League:
      FirstStartCamBigArena.setActive(true);
      break;
    case Mode::PlayOffs:
      if (!nextFight) FirstStartCamBigArena.setActive(true);
      break;
    case Mode::Career:
      switch (store.get(keys::Arena)) {
        case 0:
          FirstStartCamGymArena.setActive(true);
          skipIntro();
          break;
        case 1:
          FirstStartCamSmallArena.setActive(true);
          break;
        case 2:
          FirstStartCamMediumArena.setActive(true);
          break;
        case 3:
          FirstStartCamBigArena.setActive(true);
          break;
        default:
          break;
      }
      break;
    case Mode::StandUpChallenge:
      if (!nextFight) skipIntro();
      break;
    case Mode::None:
      break;
  }
  StartCoroutine(IntroChain());
}

// Without a skip the red corner shows at 5 s, the blue corner at 7.5 s and the walk-in starts at
// 10 s. The flag is tested again after each wait because the skip can come during it; otherwise
// the corner shots would come on over a walk-in that is already running.
eng::Sequence StartScript::IntroChain() {
  if (SkipStartBool) co_return;
  co_await eng::Seconds{5};
  if (SkipStartBool) co_return;
  RedCornerOn();
  co_await eng::Seconds{2.5f};
  if (SkipStartBool) co_return;
  BlueCornerOn();
  co_await eng::Seconds{2.5f};
  if (SkipStartBool) co_return;
  FirstStartFight();
}

void StartScript::RedCornerOn() {
  GroundLightsGO.setActive(false);
  for (auto* r : {&FirstStartCamBigArena, &FirstStartCamSmallArena, &FirstStartCamMediumArena})
    r->setActive(false);
  RedCornerStart.setActive(true);
}

void StartScript::BlueCornerOn() {
  RedCornerStart.setActive(false);
  BlueCornerStart.setActive(true);
}

// Puts both fighters at their intro places and starts the walk-in. It is reached from the end of
// IntroChain, from the skip, or by name.
void StartScript::FirstStartFight() {
  SetBoth("StartFight", false);
  SetBoth("PlayerAhead", false);
  DisableAnimations();
  WomanGO.setActive(false);
  BlueCornerStart.setActive(false);
  MainCamera.setActive(true);
  place(Player1, kIntroPlayer1);
  place(Player2, kIntroPlayer2);
  // Must come after DisableAnimations, which clears StartFight along with the other booleans.
  SetBoth("StartFight", true);
  for (auto* f : {&Player1, &Player2})
    if (auto* r = eng::componentOn<RandomRage>(*f)) r->setEnabled(true);
  // From here Update moves the fighters through WalkIn, and SkipIntro refuses to run because it
  // sees this flag.
  MoveBool = true;
}

// ---- the frame: corner timers, then the walk-in and the bell

void StartScript::Update() {
  const float dt = world().deltaTime();
  // Timers go first: when BackToOldCam fires here it sets StartGameBool, and the walk-in begins in
  // the same frame.
  if (!SkipCornerBool) CornerTimers(dt);
  if (StartGameBool) WalkIn(dt);
}

void StartScript::WalkIn(float dt) {
  // The countdown to the bell has to stand before the StopBool return below, since StopBool stays
  // true for the whole delay and the bell would never ring.
  if (StartDelaybool) {
    StartDelayTimer += dt;
    if (StartDelayTimer > kBellDelay) {
      EnableALL();
      StartDelaybool = false;
      StartDelayTimer = 0;
      playSound(SoundGo, &Sounds::BoxingBell);
    }
  }
  if (StopBool || !Player1 || !Player2) return;
  const glm::vec3 p1 = Player1->position(), p2 = Player2->position();
  // Tested before the move, so the two are at least 1.375 m apart when their difference is
  // normalised and the direction is never that of a zero vector.
  if (glm::distance(p1, p2) < kWalkInStop) {
    MoveBool = false;
    StopBool = true;
    StartDelaybool = true;
    SetBoth("StartFight", false);
    return;
  }
  if (!MoveBool) return;
  const glm::vec3 toward = glm::normalize(p2 - p1);
  // Both walk, so the gap closes at 2.2 m per second. From the intro places, about 6.56 m apart,
  // that takes (6.56 - 1.375) / 2.2, or about 2.4 s, and the bell follows 2.5 s later.
  Player1->setPosition(p1 + toward * kWalkInSpeed * dt);
  Player2->setPosition(p2 - toward * kWalkInSpeed * dt);
}

// Undoes what the round's end and the corner break switched off. WalkIn calls it once per meeting,
// when the bell delay has run out.
void StartScript::EnableALL() {
  SetBoth("StartFight", false);
  const bool challenge = currentMode(world().store()) == Mode::StandUpChallenge;
  // The stand-up challenge runs without the round clock, so it stays as it is there.
  if (auto* clock = object().get<RoundTimer>(); clock && !challenge) clock->setEnabled(true);
  if (auto* ai = computer()) ai->setEnabled(true);
  if (auto* mv = movement()) mv->setEnabled(true);
  for (auto* f : {&Player1, &Player2})
    if (auto* in = input(*f)) {
      in->setEnabled(true);
      in->CantAttackBool = false;
    }
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(true);
  if (auto* combo = object().get<ComboBarsScript>()) combo->ShowComboBtns();
  for (auto* f : {&Player1, &Player2})
    if (auto* r = eng::componentOn<RandomRage>(*f)) r->StartAgain();
  if (auto* coach = eng::componentOn<career::CoachScript>(CoachPlayer1)) coach->setEnabled(true);
  for (auto* r : {&BigPlayerBorderGO, &RingPositionsGO, &SuperPunchBorder}) r->setActive(true);
  PowerUpBtnGo.setActive(false);
  // Counterpart of the ShowBanner message that NextRound sends.
  object().sendMessage("HideBanner");
}

// ---- resets

void StartScript::DisableAnimatorValues(eng::Object* fighter) {
  if (!fighter) return;
  if (eng::Animator* a = fighterAnimator(fighter)) {
    for (const char* b : {"Break", "ComboBool", "StepForward", "StepBackward", "StepRight",
                          "StepLeft", "BlockUp", "BlockDown"})
      a->SetBool(b, false);
    a->SetInteger("Attack", 0);
    a->SetInteger("AttackInt", 0);
    for (const char* b :
         {"BigStepBackward", "VictoryBool", "SittingBool", "StopFightBool", "PlayerAhead",
          "TroubleBool", "DodgeBool", "DodgeHookBool", "DodgeRightHookBool", "StartFight"})
      a->SetBool(b, false);
  }
  // Outside the animator test, so a fighter without an animator still has his combat controller
  // reset.
  if (auto* in = fighter->get<InputScript>()) in->ResetInputScript();
}

// A fighter on the canvas, or getting up from it: a reset must not stand him up in one frame.
bool isDownState(const std::string& s) {
  // "KO" may stand anywhere in the name, while "Lying" and "GetUp" must begin it: "LyingFront" and
  // "GetUpBack" are down states, "WarmingUp" is not.
  return s.find("KO") != std::string::npos || s.rfind("Lying", 0) == 0 || s.rfind("GetUp", 0) == 0;
}

void reloadKeepingTheFall(eng::Animator& a) {
  // State and time are taken before setController, which resets both. The string is a copy, so the
  // reload cannot change it. An animator without layers yields an empty name, which is not a down
  // state.
  const std::string state = a.layerCount() > 0 ? a.currentState(0) : std::string();
  const float at = a.layerCount() > 0 ? a.normalizedTime(0) : 0;
  a.setController(a.controllerName().empty() ? "NewBoxerAC 1" : a.controllerName());
  // A fall goes on from the point it had reached; a fighter in another state is left where the
  // fresh controller starts.
  if (isDownState(state)) a.Play(state, 0, at);
}

void StartScript::ReloadController(const eng::ObjectRef& fighter, float stance, float idle) {
  auto* a = anim(fighter);
  if (!a) return;
  reloadKeepingTheFall(*a);
  // The stance is the set-up's hand-over; a reload must not turn a boxer into a kick-boxer.
  a->SetFloat("Stances", stance);
  a->SetFloat("IdleStances", idle);
}

// The full reset of both fighters: movement stops, values are cleared, controllers are reloaded
// with their stances, and the values are cleared again on the fresh controllers. A caller that
// wants an animator flag set must set it afterwards.
void StartScript::DisableAnimations() {
  if (auto* mv = movement()) mv->StopMovement();
  DisableAnimatorValues(Player1.get());
  DisableAnimatorValues(Player2.get());
  ReloadController(Player1, Player1StanceFloat, Player1IdleStancesFloat);
  ReloadController(Player2, Player2StanceFloat, Player2IdleStancesFloat);
  DisableAnimatorValues(Player1.get());
  DisableAnimatorValues(Player2.get());
  // Ends slow motion, and also a pause made by time scale 0.
  world().setTimeScale(1);
}

// Narrower than DisableAnimations: one controller is reloaded and gets its stance back, while
// movement, the combat controller and the time scale are left alone.
void StartScript::DisableAnimationPlayer1() {
  eng::log::info("NO ANIMATOR PLAYER 1");
  ReloadController(Player1, Player1StanceFloat, Player1IdleStancesFloat);
}

void StartScript::DisableAnimationPlayer2() {
  eng::log::info("NO ANIMATOR PLAYER 2");
  ReloadController(Player2, Player2StanceFloat, Player2IdleStancesFloat);
}

void StartScript::DisableInputScript() {
  // This silences the keyboard too, since KeyInputScript does nothing while the touch controls are
  // disabled.
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(false);
  for (auto* f : {&Player1, &Player2})
    if (auto* in = input(*f)) in->setEnabled(false);
  // A second pass, so both controllers are already off when the first of them is reset.
  for (auto* f : {&Player1, &Player2})
    if (auto* in = input(*f)) in->ResetInputScript();
}

void StartScript::DisableAI() {
  if (auto* ai = computer()) {
    ai->setEnabled(false);
    // No waiting time from before the stop carries over to the moment the computer is switched on
    // again.
    ai->PunchTimer = 0;
  }
}

// ---- resumption after a knock-down

StartFightScript::StartFightScript() { expose("StartFight", &StartFightScript::StartFight); }

void StartFightScript::DisableAnimations() {
  auto* director = object().get<StartScript>();
  for (auto* f : {&Player1, &Player2}) {
    // The director is optional here. Without it the animator is looked for directly on the
    // fighter, and no stances are restored after the reload.
    auto* a = director ? director->anim(*f) : eng::componentOn<eng::Animator>(*f);
    if (a) a->SetBool("StayUpKO", true);
  }
  if (auto* mv = object().get<PlayerMovement>()) mv->StopMovement();
  for (auto* f : {&Player1, &Player2}) {
    auto* a = director ? director->anim(*f) : eng::componentOn<eng::Animator>(*f);
    if (!a) continue;
    const bool p1 = f == &Player1;
    reloadKeepingTheFall(*a);
    if (director) {
      a->SetFloat("Stances", p1 ? director->Player1StanceFloat : director->Player2StanceFloat);
      a->SetFloat("IdleStances",
                  p1 ? director->Player1IdleStancesFloat : director->Player2IdleStancesFloat);
    }
    a->SetBool("StayUpKO", true);  // the reload cleared it; the fighter is getting up
    // The director's reset that follows clears StayUpKO again, so a fighter still lying when
    // the fight resumes is stood up here, not left on the canvas until something hits him.
    const std::string& state = a->currentState(0);
    if (state == "LyingFront") a->Play("GetUpFront", 0);
    if (state == "LyingBack") a->Play("GetUpBack", 0);
  }
}

void StartFightScript::StartFight() {
  DisableAnimations();
  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->BoxLogoSoundPlay();
  if (BoxingLogo)
    if (auto* a = BoxingLogo->get<eng::Animator>()) a->Play("BoxingLogoAnim");
  // The two places are about 1.375 m apart, the distance at which a walk-in ends, and the yaws of
  // 230 and 50 degrees differ by half a turn. The fight therefore resumes at the usual opening
  // distance without a walk.
  Player1Pos = {0.4716225f, 0.58f, 0.5000821f};
  Player2Pos = {-0.4716225f, 0.58f, -0.5000821f};
  Player1Rotation = {0, 230, 0};
  Player2Rotation = {0, 50, 0};
  if (Player1) {
    Player1->setPosition(Player1Pos);
    Player1->setRotation(eng::fromEuler(Player1Rotation));
  }
  if (Player2) {
    Player2->setPosition(Player2Pos);
    Player2->setRotation(eng::fromEuler(Player2Rotation));
  }
  StartCoroutine(Resume());
}

// Waits as long as the delay before the opening bell, then switches clock, computer, movement,
// input, touch and combo buttons on as EnableALL does. It leaves RandomRage, the coach, the
// borders and the banner alone.
eng::Sequence StartFightScript::Resume() {
  co_await eng::Seconds{2.5f};
  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->BoxingBell();
  const bool challenge = currentMode(world().store()) == Mode::StandUpChallenge;
  if (auto* clock = object().get<RoundTimer>(); clock && !challenge) clock->setEnabled(true);
  if (Player2)
    if (auto* ai = Player2->get<AI>()) ai->setEnabled(true);
  if (auto* mv = object().get<PlayerMovement>()) mv->setEnabled(true);
  auto* director = object().get<StartScript>();
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) {
      in->setEnabled(true);
      in->CantAttackBool = false;
    }
  if (auto* touch = object().get<TouchScript>()) touch->setEnabled(true);
  for (auto* f : {&Player1, &Player2}) {
    auto* a = director ? director->anim(*f) : eng::componentOn<eng::Animator>(*f);
    // Held through the whole wait, so the flag is still set while the fighters get up.
    if (a) a->SetBool("StayUpKO", false);
  }
  if (auto* combo = object().get<ComboBarsScript>()) combo->ShowComboBtns();
}

// ---- the intro skip

SkipScript::SkipScript() { expose("SkipIntro", &SkipScript::SkipIntro); }

void SkipScript::Update() {
  auto* director = object().get<StartScript>();
  // MoveBool falls when the walk-in ends, but StopBool rises in the same step, so the two together
  // cover everything after the start. The activeSelf test keeps the button from being switched off
  // anew each frame.
  if (director && (director->MoveBool || director->StopBool) && BtnGO && BtnGO->activeSelf())
    BtnGO.setActive(false);
}

void SkipScript::SkipIntro() {
  auto* started = object().get<StartScript>();
  // A second press, or one after the walk-in has begun, must do nothing: FirstStartFight would put
  // the fighters back at their intro places.
  if (started && (started->SkipStartBool || started->MoveBool || started->StopBool)) return;
  if (GroundLightsGO) world().destroy(GroundLightsGO.get());
  for (auto* r : {&CornerRedStartCam, &CornerBlueStartCam, &CornerRedCam, &CornerBlueCam})
    r->setActive(false);
  for (auto* r : {&StartCam, &StartCamSmalArena, &StartCamGymArena, &StartCamMediumArena})
    if (*r) world().destroy(r->get());
  if (auto* director = object().get<StartScript>()) {
    // Set first, so an IntroChain still waiting ends at its next check and does not start the
    // fight a second time.
    director->SkipStartBool = true;
    director->FirstStartFight();
  }
  BtnGO.setActive(false);
}

}  // namespace fight
