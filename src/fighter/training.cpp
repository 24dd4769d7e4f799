/*
 * Scores three exercises by one scheme: a start routine resets the state and measures the bar,
 * input or Update grows the bar, and a guarded end routine stops game time, turns the result into
 * points and passes them to NewTrainingPoints. The bag game is driven by presses and a coroutine,
 * and grades the zone flags that SliderCollider sets from animation events. Cardio and sparring
 * run in Update and switch themselves off at the end, so enabling them begins the next exercise.
 * The full bar width is kept in layoutWidth_ because each reset empties the bar itself.
 */
#include "fighter/training.h"

#include <algorithm>
#include <cmath>

#include "fight/fight_sounds.h"
#include "fight/input_script.h"
#include "fight/health_script.h"
#include "fight/ai.h"
#include "fight/player_movement.h"
#include "fight/round_timer.h"
#include "fight/touch_script.h"
#include "fighter/training_keys.h"
#include "fighter/training_rules.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/input/input.h"
#include "platform/core/random.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {
void setText(const eng::Ref<eng::TextWidget>& t, std::string s) {
  if (t) t->text = std::move(s);
}
float widthOf(const eng::Ref<eng::RectTransform>& r) { return r ? r->sizeDelta.x : 0; }
void setWidth(const eng::Ref<eng::RectTransform>& r, float w) {
  if (r) r->sizeDelta.x = w;
}
// An object without a NewTrainingPoints component earns nothing, and no error is raised.
void credit(const eng::ObjectRef& o, int points) {
  if (auto* p = eng::componentOn<NewTrainingPoints>(o)) p->CalcNewTrainingPoints(points);
}
void playOn(eng::Object& o, const std::string& clip) {
  if (clip.empty()) return;
  auto* source = o.get<eng::AudioSource>();
  if (!source) return;
  source->setClip(clip);
  source->play();
}
}  // namespace

// ---------------------------------------------------------------- points

NewTrainingPoints::NewTrainingPoints() {
  expose("CalcNewTrainingPoints", &NewTrainingPoints::CalcNewTrainingPoints);
}

// Two totals move together: the saved one, which outlives the scene, and this display's own, which
// is the one shown.
void NewTrainingPoints::CalcNewTrainingPoints(int n) {
  auto& s = world().store();
  s.addInt(keys::Training.name, n);  // saturates: a damaged save may hold the largest int
  TrainingPoints += n;
  setText(TrainingPtxt, "X" + std::to_string(TrainingPoints) + " Training Points");
}

// ---------------------------------------------------------------- punching bag

TraingMiniGame::TraingMiniGame() {
  expose("StartPunchingBag", &TraingMiniGame::StartPunchingBag);
  expose("JabLeftPressed", &TraingMiniGame::JabLeftPressed);
  expose("EndAnimation", &TraingMiniGame::EndAnimation);
  expose("EndPunshingTraining", &TraingMiniGame::EndPunshingTraining);
}

void TraingMiniGame::Awake() {
  // The full bar is the width the scene lays it out with; a later exercise must not measure
  // the bar the last one filled or emptied.
  if (layoutWidth_ < 0 && ProgressBar) layoutWidth_ = widthOf(ProgressBar);
  // JabLeftPressed raises NextStage as the exercise goes on, so the scene's starting pace is kept
  // here for StartPunchingBag to restore.
  startStage_ = NextStage;
}

void TraingMiniGame::Start() {
  world().setTimeScale(1);
  Prepare(6498);
}

void TraingMiniGame::StartPunchingBag() {
  // Each exercise from its first step, at its first pace and with time running.
  StopAllCoroutines();
  world().setTimeScale(1);
  StageInt = 0;
  NextStage = startStage_;
  PerfectBool = GoodBool = false;
  if (auto* a = eng::componentOn<eng::Animator>(SliderGameGO)) a->setController(SliderController);
  Prepare(6898);
}

void TraingMiniGame::Prepare(int drawUpper) {
  SetSliderSpeed(NextStage + 2);
  // Catches a bar that was not yet set in Awake. It must come before the width is set to 0 below,
  // or the full width would be lost.
  if (layoutWidth_ < 0 && ProgressBar) layoutWidth_ = widthOf(ProgressBar);
  const auto drawn = training::drawAttacks(eng::Random::game(), drawUpper);
  AttackListInt.assign(drawn.begin(), drawn.end());
  // The clamp keeps the drawn number inside AttackStrings: with five names, a drawn 6 shows the
  // last one, index 4.
  if (!AttackStrings.empty())
    setText(TextInfo, AttackStrings[static_cast<size_t>(std::clamp(
                          AttackListInt[size_t(StageInt)], 0, int(AttackStrings.size()) - 1))]);
  StartSizeProgressBar = std::max(layoutWidth_, 0.0f);
  // Width per counter unit: a 400 wide bar over 40 units gives 10, so a perfect hit adds 30 and a
  // good one 10.
  ProgressBarMultiplicator = StartSizeProgressBar / training::kBagBarUnits;
  setWidth(ProgressBar, 0);
  ShowCounter();
  HitCounter = 0;
  ShowCounter();
  running_ = true;
}

void TraingMiniGame::ShowCounter() {
  setText(ProgressText, std::to_string(HitCounter) + "/" + std::to_string(training::kBagCounterOf));
}

void TraingMiniGame::SetSliderSpeed(float s) {
  if (auto* a = eng::componentOn<eng::Animator>(SliderGameGO)) a->speed = s;
}

// One press spends one step: it grades the zone flags, freezes the slider, starts the trainee's
// move and leaves NextAttack to set up the next step a second later.
void TraingMiniGame::JabLeftPressed() {
  if (!running_) return;  // the exercise is over; its results panel is up
  if (StageInt >= training::kBagSteps) {
    EndPunshingTraining();
    return;
  }
  // The attack name has to be read before the grade overwrites the same text.
  const std::string shown = TextInfo ? TextInfo->text : "";
  // A result of 0 keeps the move of the previous press.
  if (int a = training::traineeAttack(shown)) NextAttackInt = a;
  switch (training::grade(PerfectBool, GoodBool)) {
    // A miss adds nothing to the bar, yet it still uses up a step and quickens the slider like a
    // hit.
    case training::Grade::Miss:
      setText(TextInfo, "Miss");
      break;
    case training::Grade::Perfect:
      setText(TextInfo, "Perfect!");
      // The slider is about to be frozen, perhaps inside the zone, so the event that marks its
      // leaving may not come. Clearing both flags here stops the next press from scoring on the
      // old zone.
      PerfectBool = GoodBool = false;
      Grow(3);
      TrainerVoice(TrainerSoundsPerfect);
      break;
    case training::Grade::Good:
      setText(TextInfo, "Good!");
      PerfectBool = GoodBool = false;
      Grow(1);
      TrainerVoice(TrainerSounds);
      break;
  }
  // Going on would start NextAttack after the end routine has stopped all coroutines, and it would
  // set the slider moving again in a finished exercise.
  if (!running_) return;  // the hit filled the bar
  // From a starting NextStage of 0 the slider runs at 2, then at 2.1 after the first press and 2.2
  // after the second.
  NextStage += 0.1f;
  SetSliderSpeed(0);
  if (auto* a = eng::componentOn<eng::Animator>(Player1GO)) a->SetInteger("Attack", NextAttackInt);
  // Started before the step is counted, but NextAttack reads StageInt only after its waits, so it
  // shows the attack of the new step.
  StartCoroutine(NextAttack());
  ++StageInt;
  // On the last step this also stops the NextAttack started just above.
  if (StageInt >= training::kBagSteps) EndPunshingTraining();
}

void TraingMiniGame::Grow(int amount) {
  HitCounter += amount;
  // Worked out before the end routine below, which replaces the hit count in HitCounter with
  // points.
  float w = ProgressBarMultiplicator * float(HitCounter);
  if (w >= StartSizeProgressBar) {
    EndPunshingTraining();
    w = StartSizeProgressBar;
  }
  setWidth(ProgressBar, w);
  ShowCounter();
}

void TraingMiniGame::TrainerVoice(const std::string& clip) {
  // Every second graded hit gets a voice: the first is silent, the second speaks. Misses do not
  // count, and the count runs on from one exercise to the next.
  const bool speak = GoodJobCounter % 2 != 0;
  ++GoodJobCounter;
  if (speak) playOn(object(), clip);
}

// The grade stays up for half a second, the text is blank for another half, and then the next
// attack appears and the slider moves again at its raised pace.
eng::Sequence TraingMiniGame::NextAttack() {
  co_await eng::Seconds{0.5f};
  setText(TextInfo, "");
  if (auto* a = eng::componentOn<eng::Animator>(SliderGameGO)) a->setController(SliderController);
  co_await eng::Seconds{0.5f};
  if (StageInt > training::kBagSteps - 1) {
    EndPunshingTraining();
    co_return;
  }
  if (!AttackStrings.empty())
    setText(TextInfo, AttackStrings[static_cast<size_t>(std::clamp(
                          AttackListInt[size_t(StageInt)], 0, int(AttackStrings.size()) - 1))]);
  SetSliderSpeed(NextStage + 2);
}

void TraingMiniGame::EndAnimation() {
  // Takes back the value that JabLeftPressed set, so the animator does not keep the attack
  // selected.
  if (auto* a = eng::componentOn<eng::Animator>(Player1GO)) a->SetInteger("Attack", 0);
}

void TraingMiniGame::EndPunshingTraining() {
  // Once per exercise: a hit that fills the bar and the last step's check would otherwise
  // end it twice, and a waiting next-attack step would wake in the next exercise.
  if (!running_) return;
  running_ = false;
  StopAllCoroutines();
  SetSliderSpeed(0);
  // From here HitCounter holds points instead of hits, until Prepare sets it to 0 for the next
  // exercise.
  HitCounter = training::bagPoints(HitCounter);
  LastPoints = HitCounter;
  ShowCoach.setActive(true);
  world().setTimeScale(0);
  credit(GesTrainingPointsGO, HitCounter);
}

// ---------------------------------------------------------------- slider and trainee events

SliderCollider::SliderCollider() {
  expose("SendTrue", &SliderCollider::SendTrue);
  expose("SendFalse", &SliderCollider::SendFalse);
  expose("SendPerfektTrue", &SliderCollider::SendPerfektTrue);
  expose("SendPerfektFalse", &SliderCollider::SendPerfektFalse);
}
// The good and perfect flags are set independently, so both can be true at once; JabLeftPressed
// passes the pair to training::grade, which decides.
void SliderCollider::SendTrue() {
  if (MiniGameGO) MiniGameGO->GoodBool = true;
}
void SliderCollider::SendFalse() {
  if (MiniGameGO) MiniGameGO->GoodBool = false;
}
void SliderCollider::SendPerfektTrue() {
  if (MiniGameGO) MiniGameGO->PerfectBool = true;
}
void SliderCollider::SendPerfektFalse() {
  if (MiniGameGO) MiniGameGO->PerfectBool = false;
}

CancleAnimation::CancleAnimation() {
  expose("EndAnimation", &CancleAnimation::EndAnimation);
  expose("Jab", &CancleAnimation::Jab);
  expose("LHook", &CancleAnimation::LHook);
  expose("RHook", &CancleAnimation::RHook);
  expose("PunchSound", &CancleAnimation::PunchSound);
}
void CancleAnimation::EndAnimation() {
  if (auto* a = object().get<eng::Animator>()) a->SetInteger("Attack", 0);
}
void CancleAnimation::Swing(const char* state) {
  if (auto* a = eng::componentOn<eng::Animator>(PunchingBagGO)) a->Play(state);
}
void CancleAnimation::PunchSound() { playOn(object(), JabSound); }

// ---------------------------------------------------------------- cardio

CardioTraining::CardioTraining() {
  expose("AcitaveThis", &CardioTraining::AcitaveThis);
  expose("ButtonLeft", &CardioTraining::ButtonLeft);
  expose("ButtonRight", &CardioTraining::ButtonRight);
  expose("EndTraining", &CardioTraining::EndTraining);
}

void CardioTraining::AcitaveThis() {
  if (enabled()) Begin();  // already on: a fresh exercise all the same
  setEnabled(true);
}

void CardioTraining::OnEnable() { Begin(); }

float CardioTraining::x() const { return Slider ? Slider->anchoredPosition.x : 0; }
void CardioTraining::setX(float v) {
  if (Slider) Slider->anchoredPosition.x = v;
}

void CardioTraining::Begin() {
  world().setTimeScale(1);
  if (layoutWidth_ < 0 && CadioProgressBar) layoutWidth_ = widthOf(CadioProgressBar);
  StartSizeProgressBar = std::max(layoutWidth_, 0.0f);
  // Width per bar unit: a 300 wide bar with an Interval of 100 gives 3. An Interval of 0 or less
  // gives 0 and avoids the division.
  ProgressBarMultiplicator = Interval > 0 ? StartSizeProgressBar / float(Interval) : 0;
  setWidth(CadioProgressBar, 0);
  auto pos = [](const eng::Ref<eng::RectTransform>& r) { return r ? r->anchoredPosition.x : 0; };
  MinPosition = pos(SliderMin);
  MAxPosition = pos(SliderMax);
  Optimal1F = pos(Optimal1);
  Optimal2F = pos(Optimal2);
  SubOptimal1F = pos(SubOptimal1);
  SubOptimal2F = pos(SubOptimal2);
  GameTimer = 59;
  // Half the marker's width, which turns its left edge into its centre for the zone checks in
  // Update.
  offsetSliderX = Slider ? Slider->sizeDelta.x / 2 : 0;
  // A fresh exercise from its first step: the marker back at the start, the drift slow again.
  Stages = 0;
  timer = 0;
  LeftBool = RightBool = false;
  setX(StartX);
  Pace(StartX);
  CardioUI.setActive(true);
  CardioGOS.setActive(true);
  CoachGO.setActive(false);
}

// A push needs one press of each side, in either order, and clears both flags. Left, right, left,
// right gives two pushes, while left, left, right gives one.
void CardioTraining::ButtonLeft() {
  if (!enabled()) return;
  LeftBool = true;
  if (RightBool) {
    LeftBool = RightBool = false;
    Push();
  }
}

void CardioTraining::ButtonRight() {
  if (!enabled()) return;
  RightBool = true;
  if (LeftBool) {
    LeftBool = RightBool = false;
    Push();
  }
}

void CardioTraining::Push() {
  const float at = x();
  InputValueF = (at - MAxPosition * 0.5f) / -100.0f + 9;
  // However strong the push, the marker's left edge stops at MAxPosition.
  setX(std::min(at + training::cardioPush(at, MAxPosition, Optimal1F), MAxPosition));
}

// Both animators follow the marker: at 300 they run at speed 2, at 0 at half speed. Resetting the
// timer here also spaces out the bar updates, as Update calls this after each one.
void CardioTraining::Pace(float at) {
  const float speed = at / 200 + 0.5f;
  if (PlayerAnimator) PlayerAnimator->speed = speed;
  if (HeartBeatAnimator) HeartBeatAnimator->speed = speed;
  timer = 0;
}

void CardioTraining::Update() {
  auto& in = world().input();
  if (in.keyPressed("q")) ButtonLeft();
  if (in.keyPressed("w")) ButtonRight();
  const float dt = world().deltaTime();
  GameTimer -= dt;
  setText(TimerText, std::string(GameTimer < 9.49f ? "0:0" : "0:") + eng::wholeText(GameTimer));
  if (GameTimer < 0.49f) {
    GameTimer = 60;
    EndTraining();
    return;
  }
  // The drift grows with the bar updates counted in Stages: with a Speed of 25 it is 8.75
  // positions per second at first and 15 after 100 updates.
  float at = x() - Speed * dt * (float(Stages) / 400 + 0.35f);
  if (at + offsetSliderX < MinPosition) at = MinPosition;
  setX(at);
  timer += dt;
  const float c = at + offsetSliderX;
  // The marker moves each frame, but the bar waits for the interval to pass. With the centre
  // beyond SubOptimal2F neither branch below runs, so the bar, Stages and the animators' pace stay
  // as they are.
  if (timer <= ReduceBarTimeIntervall) return;
  if (c > SubOptimal1F && c < SubOptimal2F) {
    ++Stages;
    float bar = widthOf(CadioProgressBar) + AddIntervall * ProgressBarMultiplicator;
    // The inner zone's gain comes on top of the outer one's: at 3 wide per unit and the default
    // gains, the bar grows by 3 in the outer zone and by 6 in the inner.
    if (c > Optimal1F && c < Optimal2F) bar += AddIntervallOptimal * ProgressBarMultiplicator;
    if (at > Optimal2F + (Slider ? Slider->sizeDelta.x : 0)) bar = 0;
    setWidth(CadioProgressBar, bar);
    if (bar > StartSizeProgressBar) {
      // EndTraining takes its points from the bar's width, so the overshoot is cut off first.
      setWidth(CadioProgressBar, StartSizeProgressBar);
      EndTraining();
    }
    Pace(at);
  } else if (c < SubOptimal1F) {
    ++Stages;
    setWidth(CadioProgressBar, std::max(0.0f, widthOf(CadioProgressBar) -
                                                  reduceIntervall * ProgressBarMultiplicator));
    Pace(at);
  }
}

void CardioTraining::EndTraining() {
  // Being enabled doubles as the running state: switching off below closes this check, stops
  // Update and makes both buttons do nothing.
  if (!enabled()) return;  // once per exercise
  const int points = training::cardioPoints(widthOf(CadioProgressBar), StartSizeProgressBar);
  LastPoints = points;
  world().setTimeScale(0);
  CoachGO.setActive(true);
  CameraGO.setActive(true);
  CardioUI.setActive(false);
  CardioGOS.setActive(false);
  setEnabled(false);
  eng::log::info("TRAINING 1 Points : {}", points);
  credit(GesTrainingPointsGO, points);
}

// ---------------------------------------------------------------- sparring

Sparring::Sparring() {
  expose("Restart", &Sparring::Restart);
  expose("ResetTimer", &Sparring::ResetTimer);
  expose("StartSparring", &Sparring::StartSparring);
  expose("EndPunshingTraining", &Sparring::EndPunshingTraining);
}

void Sparring::OnEnable() { Begin(); }

void Sparring::Begin() {
  Restart();
  world().setTimeScale(1);
  if (auto* canvas = eng::componentOn<eng::MeshRenderer>(RingMaterial);
      canvas && !canvas->materials.empty())
    canvas->materials.front().textures["_MainTex"] = world().resources().image("Ring/Ring1");
  SetFighters(true);
  Poster.setActive(true);
}

// Resets the clock, bar, counters and panels only. Game time and the fighters are switched on by
// Begin, so calling this alone does not revive an ended bout.
void Sparring::Restart() {
  setText(RoundTimerText, "0:59");
  timer = 59;
  TimeInt = 0;
  HealthBorderPlayerGO.setActive(true);
  SparringBorder.setActive(true);
  if (SparringProgress) SparringProgress->object().setActive(true);
  if (layoutWidth_ < 0 && SparringProgress) layoutWidth_ = widthOf(SparringProgress);
  StartSizeProgressBar = std::max(layoutWidth_, 0.0f);
  // Width per landed hit: a 370 wide bar over 37 hits gives 10.
  ProgressBarMultiplicator = StartSizeProgressBar / training::kSparringBarUnits;
  setWidth(SparringProgress, 0);
  ComboBtnGO.setActive(true);
  PlaySoundOnce = false;
  justOnce = false;
  HitCounter = 0;
  // The hits count from this bout's bell: the last bout's would end this one at once.
  if (auto* in = eng::componentOn<fight::InputScript>(Player1GO)) in->RoundHits = 0;
  ShowTrainingResults.setActive(false);
  ShowEndOfTrainingGO.setActive(false);
  eng::log::info("Restart");
}

void Sparring::ResetTimer() {
  timer = 0;
  TimeInt = 3;
}

// Switches the user's controls and both fighters on or off together, skipping components that are
// not there.
void Sparring::SetFighters(bool live) {
  if (auto* touch = object().get<fight::TouchScript>()) touch->setEnabled(live);
  if (auto* keysIn = object().get<fight::KeyInputScript>()) keysIn->setEnabled(live);
  if (auto* mv = object().get<fight::PlayerMovement>()) {
    mv->setEnabled(live);
    // Switching off also halts the movement under way and, below, empties the attack lists, so
    // nothing queued in this bout carries over to the next.
    if (!live) mv->StopMovement();
  }
  for (auto* f : {&Player1GO, &Player2GO}) {
    if (auto* in = eng::componentOn<fight::InputScript>(*f)) {
      in->setEnabled(live);
      in->CantAttackBool = false;
      if (!live) in->AttackList.clear();
    }
    if (auto* ai = eng::componentOn<fight::AI>(*f)) ai->setEnabled(live);
  }
}

void Sparring::Update() {
  timer -= world().deltaTime() * SpeedTime;
  setText(RoundTimerText, fight::rules::clockText(TimeInt, timer));
  // The minute rolls over just before zero. A bout starts at minute 0 with 59 seconds, so after
  // about 58.5 clock seconds TimeInt becomes -1 and the check below ends the bout in the same
  // frame.
  if (timer < 0.49f) {
    --TimeInt;
    timer = 60;
  }
  if (TimeInt < 0 && !PlaySoundOnce) {
    PlaySoundOnce = true;
    world().setTimeScale(0);
    if (auto* s = eng::componentOn<fight::Sounds>(SoundsGO)) s->RoundEndsTappingFunc();
    EndPunshingTraining();
    return;
  }
  // The fighter's own RoundHits is the source of the count, which is why Restart has to clear it
  // there as well as here.
  if (auto* in = eng::componentOn<fight::InputScript>(Player1GO)) HitCounter = in->RoundHits;
  const float w = ProgressBarMultiplicator * float(HitCounter);
  setWidth(SparringProgress, std::min(w, StartSizeProgressBar));
  if (w >= StartSizeProgressBar) EndPunshingTraining();
}

void Sparring::EndPunshingTraining() {
  // A full bar and the clock both lead here; the flag lets only the first of them credit the bout,
  // and Restart lowers it again.
  if (justOnce) return;
  justOnce = true;
  world().setTimeScale(0);
  const int points = training::sparringPoints(HitCounter);
  LastPoints = points;
  credit(ShowEndOfTrainingGO, points);
  HealthBorderPlayerGO.setActive(false);
  SparringBorder.setActive(false);
  if (SparringProgress) SparringProgress->object().setActive(false);
  ComboBtnGO.setActive(false);
  SetFighters(false);
  credit(GesTrainingPointsGO, points);
  // Stops Update, and leaves the behaviour ready for OnEnable to begin another bout.
  setEnabled(false);
  ShowEndOfTrainingGO.setActive(true);
}

}  // namespace fighter
