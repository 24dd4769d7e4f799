// HealthScript: the knock-down. The fallen fighter plays its knock-out state, the camera cuts
// to the knock-down view and the count runs; the computer gets up by itself after a fixed
// time, the user's fighter only by winning the corner get-up game before being counted out.
#include "fight/fighter_extras.h"
#include "fight/health_rules.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/knockdown_count.h"
#include "fight/player_movement.h"
#include "fight/start_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace fight {

void HealthScript::StartKoMiniGame(int KO) {
  if (auto* clock = eng::componentOn<RoundTimer>(GameLogicGO)) clock->setEnabled(false);
  Message(GameLogicGO, "DisableAnimations");
  Message(GameLogicGO, "DisableAI");
  Message(GameLogicGO, "DisableInputScript");
  auto* mv = eng::componentOn<PlayerMovement>(GameLogicGO);
  if (mv) mv->setEnabled(false);
  world().setTimeScale(0.85f);  // after DisableAnimations, which sets it back to 1
  if (KO >= 1 && KO <= 6) PlayKoState(KO);
  if (Player1Bool) {
    StartCoroutine(Player1Down());
    if (mv) mv->StopMovement();
    Message(GameLogicGO, "DisableAnimationPlayer2");
  } else {
    StartCoroutine(Player2Down(KO));
    if (mv) mv->StopMovement();
    Message(GameLogicGO, "DisableAnimationPlayer1");
  }
}

eng::Sequence HealthScript::Player1Down() {
  if (PracticeBool) co_return;
  co_await eng::Seconds{3};
  // He stays down: only a won get-up game stands him up (the resumption plays his get-up), so
  // nothing here may ask him up, whether or not the reset below reloads his animator.
  Message(GameLogicGO, "DisableAnimations");
  if (auto* in = input(); in && in->PlayerAnim) in->PlayerAnim->SetBool("StayUpKO", false);
  if (auto* count = eng::componentOn<KOText>(KOTextGO)) count->Player1Bool = true;
  KOTextGO.setActive(true);
  if (auto* count = eng::componentOn<KOText>(KOTextGO)) count->Player1bool = true;
  MiniGameGO.setActive(true);
  if (auto* game = eng::componentOn<CornerMiniGame>(MiniGameGO)) {
    game->sizeZero();
    game->KoCounter = static_cast<float>(KoCounterInt) * 1.5f;
  }
  MainCam.setActive(false);
  PlayerKoCam.setActive(true);
  KoBlackScreen.setActive(true);
  if (auto* director = eng::componentOn<StartScript>(GameLogicGO)) ++director->KOPlayer1ThisRound;
  ResetBothRages();
}

eng::Sequence HealthScript::Player2Down(int kind) {
  co_await eng::Seconds{3};
  if (auto* count = eng::componentOn<KOText>(KOTextGO)) count->Player1Bool = false;
  KOTextGO.setActive(true);
  Message(GameLogicGO, "DisableAnimations");
  // Gets up by itself: slower and later after the second knock-down.
  const bool front =
      kind == static_cast<int>(HitKind::HeadLeft) || kind == static_cast<int>(HitKind::Body);
  const bool first = KoCounterInt <= 1;
  if (auto* in = input(); in && in->PlayerAnim) {
    in->PlayerAnim->Play(front ? "GetUpFront" : "GetUpBack");
    in->PlayerAnim->SetFloat("AnimSpeed", first ? 0.0f : 0.25f);
  }
  const float wait = front ? (first ? 5.5f : 7.5f) : (first ? 4.25f : 7.35f);
  if (auto* director = eng::componentOn<StartScript>(GameLogicGO)) ++director->KOPlayer2ThisRound;
  MainCam.setActive(false);
  PlayerKoCam.setActive(true);
  ResetBothRages();
  StartCoroutine(BackToFight(wait));
}

void HealthScript::StartBackToFight() {
  if (LogoTransitionGO)
    if (auto* a = LogoTransitionGO->get<eng::Animator>()) a->Play("BoxingLogoAnim");
  StartCoroutine(BackToFight(0.5f));
}

eng::Sequence HealthScript::BackToFight(float wait) {
  if (PracticeBool) co_return;
  co_await eng::Seconds{wait};
  auto* count = eng::componentOn<KOText>(KOTextGO);
  if (count) count->Player1bool = false;
  Message(GameLogicGO, "StartFight");
  MainCam.setActive(true);
  PlayerKoCam.setActive(false);
  KoBlackScreen.setActive(false);
  SuperPunchBorder.setActive(true);
  Message(GameLogicGO, "DisableAnimations");
  KOTextGO.setActive(false);
  if (count) {
    count->KoCounter = 0;
    count->Timer = 0;
    if (count->KoImageText && !count->KOSprites.empty())
      count->KoImageText->sprite = count->KOSprites.front();
    count->KOCounterSoundStop();
    count->StartOnce = false;
  }
  if (Player1Bool) MiniGameGO.setActive(false);
  if (auto* combo = eng::componentOn<ComboBarsScript>(GameLogicGO)) combo->ShowComboBtns();
}

}  // namespace fight
