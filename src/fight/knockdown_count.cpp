/*
 * Runs the two sides of a knock-down: a count that steps about once a second, and a bar that taps
 * raise while a periodic decay lowers it. KOText and CornerMiniGame never call each other; they
 * meet in the fighters' HealthScript, where the count sets life to 0 and the game calls
 * StartBackToFight. Each deactivates its own object when it ends.
 */
#include "fight/knockdown_count.h"

#include "fight/ai.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/random_rage.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace fight {

// ---- the count

KOText::KOText() {
  expose("ResetAndKO", &KOText::ResetAndKO);
  expose("KOCounterSoundStart", &KOText::KOCounterSoundStart);
  expose("KOCounterSoundStop", &KOText::KOCounterSoundStop);
}

void KOText::KOCounterSoundStart() {
  // Update calls this every frame, and without the latch the clip would restart each time.
  // KOCounterSoundStop leaves the latch set.
  if (StartOnce) return;
  if (auto* source = object().get<eng::AudioSource>()) {
    source->setEnabled(true);
    if (!KoCounterSound.empty()) source->setClip(KoCounterSound);
    source->play();
  }
  StartOnce = true;
}

void KOText::KOCounterSoundStop() {
  if (auto* source = object().get<eng::AudioSource>()) source->setEnabled(false);
}

void KOText::Update() {
  if (Player1Bool) KOCounterSoundStart();
  Timer += world().deltaTime();
  // The number grows and fades within each second.
  if (KoImageText) {
    // At count 4 and half a second the scale is 0.5 + 0.4 + 1 = 1.9 and the opacity 1 - 0.5 / 1.25
    // = 0.6.
    KoImageText->rect().scale = glm::vec2(Timer + static_cast<float>(KoCounter) / 10 + 1);
    KoImageText->color = glm::vec4(1, 1, 1, 1 - Timer / 1.25f);
  }
  if (Timer <= 1) return;
  // The sprite is chosen before the increment, so the first step shows KOSprites[0]. The tenth
  // shows entry 9, and the eleventh changes no sprite and counts player 1 out.
  if (KoCounter <= 9 && KoImageText && static_cast<std::size_t>(KoCounter) < KOSprites.size())
    KoImageText->sprite = KOSprites[static_cast<std::size_t>(KoCounter)];
  Timer = 0;
  ++KoCounter;
  // This is Player1bool, a different field from the Player1Bool that starts the sound above.
  if (Player1bool) {
    if (KoCounter >= 11) {
      eng::log::info("YOOUUU LOOOSE");
      KoCounter = 9;
      if (KoImageText) KoImageText->sprite = nullptr;
      ResetAndKO();
      KOEyeCloseImg.setActive(false);
      object().setActive(false);
    }
  } else if (KoCounter >= 9) {
    // Player 2's count is only shown; its get-up ends the knock-down first.
    KoCounter = 9;
    if (KoImageText) KoImageText->sprite = nullptr;
    object().setActive(false);
  }
}

void KOText::ResetAndKO() {
  FirstKOCameraGO.setActive(true);
  KOCamera.setActive(false);
  for (const eng::ObjectRef* f : {&Player1GO, &Player2GO})
    if (*f)
      if (auto* h = (*f)->get<HealthScript>()) h->life = 0;
  if (Player1GO) {
    auto* h = Player1GO->get<HealthScript>();
    // SendKoOnce keeps a second call from sending "Win" again.
    if (h && !h->SendKoOnce) {
      h->SendKoOnce = true;
      if (GameLogicGO) GameLogicGO->sendMessage("Win", 1);
    }
    if (auto* r = Player1GO->get<RandomRage>()) r->Reset();
    if (auto* m = Player1GO->get<MotionPlayer>()) m->KOAnimation();
  }
  for (const eng::ObjectRef* f : {&Player1GO, &Player2GO})
    if (*f)
      if (auto* in = (*f)->get<InputScript>())
        in->EnemyBlockChance = in->EnemyBlockChanceBody = in->DodgeChance = 0;
  if (Player2GO)
    if (auto* ai = Player2GO->get<AI>()) ai->CounterAttackChance = 0;
  MiniBarGO.setActive(false);
}

// ---- the get-up game

CornerMiniGame::CornerMiniGame() {
  expose("sizeZero", &CornerMiniGame::sizeZero);
  expose("ButtonPushEnergy", &CornerMiniGame::ButtonPushEnergy);
}

float CornerMiniGame::Height() const { return ProgressBarImg ? ProgressBarImg->sizeDelta.y : 0; }
void CornerMiniGame::SetHeight(float h) {
  if (ProgressBarImg) ProgressBarImg->sizeDelta.y = h;
}

void CornerMiniGame::Awake() {
  // The full height is read from the bar itself, so this must come before SetHeight(0). A height
  // of 200 with 20 taps gives 10 per tap.
  MaxSizeF = Height();
  SizeMultiplicator = IntervallGet > 0 ? MaxSizeF / IntervallGet : MaxSizeF;
  CurrentSize = 0;
  SetHeight(0);
  object().setActive(false);
}

void CornerMiniGame::sizeZero() {
  // Despite the name, progress starts at one tap.
  CurrentSize = 1;
  SetHeight(SizeMultiplicator);
  if (KoCamera) CamStartPos = KoCamera->position();
}

void CornerMiniGame::ButtonPushEnergy() {
  CurrentSize += 1;
  eng::log::info("Press");
  SetHeight(CurrentSize * SizeMultiplicator);
  // The bar must pass its full height, not just reach it: at 10 per tap and a full height of 200,
  // progress 20 is not enough and 21 is.
  if (Height() > MaxSizeF) Success();
}

void CornerMiniGame::Update() {
  timer += world().deltaTime();
  SetHeight(CurrentSize * SizeMultiplicator);
  if (timer > Interval) {
    // With progress 10, HardTime 1, weight 1.5 and 20 taps, one step takes 1.75 x 10 / 20 = 0.875
    // and leaves 9.125. The bar shows it on the next frame.
    CurrentSize = rules::getUpDecay(CurrentSize, HardTime, KoCounter, IntervallGet);
    timer = 0;
    if (Height() > MaxSizeF) Success();
  }
}

// Only the bar is emptied; CurrentSize keeps its value until sizeZero sets it for the next
// knock-down.
void CornerMiniGame::Success() {
  SetHeight(0);
  if (Player1)
    if (auto* h = Player1->get<HealthScript>()) h->StartBackToFight();
  object().setActive(false);
}

}  // namespace fight
