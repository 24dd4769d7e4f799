/*
 * The clock counts a round down, then either has the next round started or, after the third, the
 * points decided, and switches itself off. The score board adds each round's scores to the totals
 * in WinningByPoints, the component the clock calls at the end. The power-up button trades one
 * saved power-up for some life.
 */
#include "fight/round_timer.h"

#include "fight/fight_sounds.h"
#include "fight/health_script.h"
#include "fight/start_script.h"
#include "fight/win_script.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "fight/setup_keys.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace rules {

// Minute 2 with 59.7 seconds left gives "3:00", and with 5.2 left "2:05".
std::string clockText(int minute, double seconds) {
  std::string s = eng::wholeText(seconds);
  if (s == "60") return std::to_string(minute + 1) + ":00";
  return std::to_string(minute) + (seconds < 9.49 ? ":0" : ":") + s;
}

// A round winner who went down twice against an opponent who never did gets 10 - 2 = 8 to 9, so
// knock-downs can turn the round.
RoundScore roundScore(bool player1WonRound, int knockDownsPlayer1, int knockDownsPlayer2) {
  return {(player1WonRound ? 10 : 9) - knockDownsPlayer1,
          (player1WonRound ? 9 : 10) - knockDownsPlayer2};
}

}  // namespace rules

// ---- the clock

RoundTimer::RoundTimer() { expose("ResetTimer", &RoundTimer::ResetTimer); }

// Round number, clock speed and sound flag keep their values.
void RoundTimer::ResetTimer() {
  timer = 0;
  TimeInt = 3;
}

void RoundTimer::Awake() {
  RoundsInt1 = 1;
  if (RoundTimerText) RoundTimerText->text = "3:00";
}

void RoundTimer::Update() {
  timer -= world().deltaTime() * SpeedTime;
  if (RoundTimerText) RoundTimerText->text = rules::clockText(TimeInt, timer);
  // Below 0.49 the seconds already read as 0, so the minute turns here. The starting state of
  // minute 3 with 0 seconds thus becomes minute 2 with 60, which still reads "3:00".
  if (timer < 0.49f) {
    --TimeInt;
    timer = 60;
  }
  if (TimeInt == 0 && timer < 10 && !PlaySoundOnce) {
    PlaySoundOnce = true;
    SpeedTime = 1;
    if (SoundsGO)
      if (auto* s = SoundsGO->get<Sounds>()) s->RoundEndsTappingFunc();
  }
  if (TimeInt != -1 || !PlaySoundOnce) return;

  // The round is over.
  if (RoundsInt1 == 1 || RoundsInt1 == 2) {
    // RoundsInt1 is still the round just ended, so 1 picks image 0, the card for round 2.
    const auto i = static_cast<std::size_t>(RoundsInt1 - 1);
    if (WomanPlaneGO && i < RoundTextrue.size())
      if (auto* card = WomanPlaneGO->get<eng::MeshRenderer>())
        card->setTexture("_MainTex", RoundTextrue[i]);
  }
  ++RoundsInt1;
  eng::log::info("NEXT ROUND");
  if (RoundsInt1 > 3) {
    if (GameLogicGO)
      if (auto* points = GameLogicGO->get<WinningByPoints>()) points->WinPoints();
    setEnabled(false);
    return;
  }
  if (RoundsText) RoundsText->text = "回合: " + std::to_string(RoundsInt1);
  if (GameLogicGO)
    if (auto* director = GameLogicGO->get<StartScript>()) director->NextRound();
  // This follows NextRound, so a clock enabled in that call would be switched off again below.
  timer = 0;
  TimeInt = 3;
  if (RoundTimerText) RoundTimerText->text = "3:00";
  PlaySoundOnce = false;
  SpeedTime = rules::kLaterRoundsClockSpeed;
  setEnabled(false);
}

// ---- the score board

void RoundPoints::CalcRoundText(bool player1WonRound, int knockDownsPlayer1,
                                int knockDownsPlayer2) {
  eng::log::info("YEAAAH SCOREBOARD");
  ++RoundCounter;
  const auto score = rules::roundScore(player1WonRound, knockDownsPlayer1, knockDownsPlayer2);
  const auto i = static_cast<std::size_t>(RoundCounter - 1);
  for (auto [texts, value] : {std::pair{&RoundsTextPlayer1, score.player1},
                              std::pair{&RoundsTextPlayer2, score.player2}}) {
    // A missing text widget skips only the display; the totals below still grow.
    if (i >= texts->size() || !(*texts)[i]) continue;
    (*texts)[i]->text = std::to_string(value);
    (*texts)[i]->object().setActive(true);
  }
  if (GameLogicGO)
    if (auto* points = GameLogicGO->get<WinningByPoints>()) {
      points->Player1Points += score.player1;
      points->Player2Points += score.player2;
    }
}

// ---- the power-up

PowerUpScript::PowerUpScript() { expose("PowerUpBtnClicked", &PowerUpScript::PowerUpBtnClicked); }

void PowerUpScript::PowerUpBtnClicked() {
  auto& store = world().store();
  store.addInt(keys::PowerUps.name, -1);  // saturates on a damaged save
  // A twentieth of the starting life: 10 points out of 200.
  if (Player1GO)
    if (auto* h = Player1GO->get<HealthScript>()) h->GetLife(h->StartLife / 20, HitKind::None);
  object().setActive(false);
}

}  // namespace fight
