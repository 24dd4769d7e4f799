/*
 * Stops the fight once it is decided and runs the closing cameras. A knock-out enters through Win,
 * which shuts down the fight's scripts and starts the replay; a points decision enters through
 * WinPoints, which shuts down more and runs the Celebration coroutine. Celebration ends by writing
 * the result and then StartWinBoardBool into WinScript, whose Update waits on that flag before it
 * changes cameras. The two classes find each other and the other fight scripts as components of
 * the game logic object, and skip those that are absent.
 */
#include "fight/win_script.h"

#include "career/career_rules.h"
#include "fight/ai.h"
#include "fighter/roster_keys.h"
#include "fight/fight_sounds.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/replay_script.h"
#include "fight/round_timer.h"
#include "fight/setup_keys.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fight {

// ---- the knock-out

WinScript::WinScript() {
  expose("Win", &WinScript::Win);
  expose("ActivaceWinAgain", &WinScript::ActivaceWinAgain);
  expose("WinAnimation", &WinScript::WinAnimation);
}

void WinScript::ShowDisplay(bool shown) {
  for (auto* r : {&BigBorderGO, &ButtonsGO, &ButtonsGO1, &ButtonsGO2, &ButtonsGO3, &KOBarBorder1,
                  &KOBarBorder2, &SuperPunchBorder})
    r->setActive(shown);
}

// The first report decides the result: Win(1) followed by Win(0) leaves Player1KOs true. Further
// reports are dropped until ActivaceWinAgain clears closing_.
void WinScript::Win(int player1KnockedOut) {
  // One ending per fight: both fighters falling at once reports twice.
  if (closing_) return;
  closing_ = true;
  auto* director = object().get<StartScript>();
  if (director) {
    director->DisableAI();
    director->DisableInputScript();
  }
  if (auto* mv = object().get<PlayerMovement>()) mv->setEnabled(false);
  if (auto* clock = object().get<RoundTimer>()) clock->setEnabled(false);
  if (director) director->setEnabled(false);
  Player1KOs = player1KnockedOut != 0;
  if (auto* replay = object().get<ReplayScript>()) replay->FirsCamStart(player1KnockedOut);
  ShowDisplay(false);
}

// Clears the latch, so that a later knock-out is accepted, and brings back the director and the
// display. The AI and both input scripts are held disabled here, so something else has to enable
// them before the fighters act.
void WinScript::ActivaceWinAgain() {
  closing_ = false;
  if (auto* director = object().get<StartScript>()) director->setEnabled(true);
  ShowDisplay(true);
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) in->setEnabled(false);
  if (Player2)
    if (auto* h = Player2->get<HealthScript>()) h->SendKoOnce = false;
}

// ---- the closing cameras

void WinScript::Update() {
  // The timer advances only while the flag is up, so the 2.5 s wait starts when an ending raises
  // it.
  if (!StartWinBoardBool) return;
  timer += world().deltaTime();
  if (timer <= 2.5f) return;
  eng::log::info("LastCAM!!!!");
  OldCarema.setActive(false);
  auto& store = world().store();
  const auto mode = currentMode(store);
  // A career fight in arena 0 and the stand-up challenge close on the single gym camera; other
  // fights get the pair that SecondCamera switches between.
  if ((mode == Mode::Career && store.get(keys::Arena) == 0) || mode == Mode::StandUpChallenge) {
    WinCameraGym.setActive(true);
    if (WinCamera1LightGO) world().destroy(WinCamera1LightGO.get());
  } else {
    WinCamera1.setActive(true);
    timer = 0;
    StartCoroutine(SecondCamera());
  }
  HidePlayerBorder.setActive(false);
  // Makes the switch happen once per raised flag; left up, it would start SecondCamera again and
  // again.
  StartWinBoardBool = false;
}

eng::Sequence WinScript::SecondCamera() {
  co_await eng::Seconds{2.5f};
  WinCamera2.setActive(true);
  WinCamera1.setActive(false);
}

// ---- the points decision

WinningByPoints::WinningByPoints() { expose("WinPoints", &WinningByPoints::WinPoints); }

// decided_ is never cleared, so one instance decides one fight. onDecision runs before anything is
// shut down, and the input scripts are reset before they are disabled further down.
void WinningByPoints::WinPoints() {
  if (decided_) return;
  decided_ = true;
  if (onDecision) onDecision();
  auto* logic = GameLogicGO ? GameLogicGO.get() : &object();
  auto* director = logic->get<StartScript>();
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) in->ResetInputScript();
  if (director) director->DisableAI();
  if (auto* mv = logic->get<PlayerMovement>()) mv->setEnabled(false);
  if (auto* clock = logic->get<RoundTimer>()) clock->setEnabled(false);
  if (director) director->setEnabled(false);
  MainCamera.setActive(true);
  for (auto* r : {&KOImage, &MiniGameGO, &ComboBarGO, &BigBorderGO, &ButtonsGO, &ButtonsGO1,
                  &ButtonsGO2, &ButtonsGO3, &KOBarBorder1, &KOBarBorder2, &SuperPunchBorder})
    r->setActive(false);
  for (auto* f : {&Player1, &Player2})
    if (auto* a = fighterAnimator(*f)) a->SetBool("StopFightBool", true);
  if (auto* touch = logic->get<TouchScript>()) touch->setEnabled(false);
  for (auto* f : {&Player1, &Player2})
    if (auto* in = eng::componentOn<InputScript>(*f)) {
      in->setEnabled(false);
      in->EnemyBlockChance = in->EnemyBlockChanceBody = 0;
    }
  if (auto* ai = eng::componentOn<AI>(Player2)) ai->setEnabled(false);
  StartCoroutine(Celebration());
  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->BoxingBell();
}

// Runs on after WinPoints has returned: the logo comes at 2.5 s, the celebration at 3 s and the
// hand-over to WinScript at 6 s.
eng::Sequence WinningByPoints::Celebration() {
  co_await eng::Seconds{2.5f};
  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->BoxLogoSoundPlay();
  if (auto* logo = eng::componentOn<eng::Animator>(BoxingLogo)) logo->Play("BoxingLogoAnim");
  co_await eng::Seconds{0.5f};

  auto* logic = GameLogicGO ? GameLogicGO.get() : &object();
  Player2.setActive(false);
  ParticlePapersGO.setActive(true);
  CelebrationWinCamera.setActive(true);
  if (auto* director = logic->get<StartScript>()) director->DisableAnimations();
  if (auto* s = eng::componentOn<Sounds>(SoundsGO)) s->WinSoundFunc();
  // A draw goes to player 1: 28 against 28 is not less, so player2Wins is false.
  const bool player2Wins = Player1Points < Player2Points;
  auto& store = world().store();
  // Only the career's own title fight, won, makes a champion.
  const bool titleWin =
      !player2Wins &&
      career::isCareerTitleFight(store.get(keys::LastScene), store.get(keys::CareerStage),
                                 store.get(keys::CareerStageFighter));
  auto* a1 = fighterAnimator(Player1);
  auto* a2 = fighterAnimator(Player2);
  if (player2Wins) {
    if (a1) a1->SetBool("DefeatBool", true);
    if (a2) a2->Play("WinningGold");
  } else if (titleWin) {
    // The title is saved at once, and the logic object's "Celebration" message takes the place of
    // the two result poses.
    world().store().set(keys::Champion, 1);
    logic->sendMessage("Celebration");
  } else {
    if (a1) a1->Play("WinningGold");
    if (a2) a2->SetBool("DefeatBool", true);
  }
  co_await eng::Seconds{3};

  // Player 2 was hidden during the celebration whoever won, so the result pose is applied again
  // now that the object is active.
  Player2.setActive(true);
  auto* win = logic->get<WinScript>();
  if (player2Wins) {
    if (a2) a2->Play("WinningGold");
    if (win) win->Player1KOs = true;
  } else {
    if (a2) a2->SetBool("DefeatBool", true);
    if (win) win->Player1KOs = false;
  }
  WinCamera1.setActive(true);
  // Raised after Player1KOs is written, so the result is in place before the closing cameras
  // start.
  if (win) win->StartWinBoardBool = true;
  CelebrationWinCamera.setActive(false);
}

}  // namespace fight
