// The training scene's exercises, which earn training points: the punching-bag timing game
// (a marker runs along a slider and a hit in its good or perfect zone counts), the cardio
// rhythm game (alternating left and right presses push a drifting marker into a target zone)
// and sparring (a timed bout whose landed hits fill a bar). Each exercise ends when its bar is
// full or its time or attacks run out: game time stops, a results panel shows and the points
// are credited through NewTrainingPoints. Every exercise can be played again in the same
// scene; each start puts time back to 1 and the exercise back to its first step.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class Animator;
class RectTransform;
class TextWidget;
}  // namespace eng

namespace fighter {

// Credits training points and shows what this display has credited in the scene.
class NewTrainingPoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(NewTrainingPoints)
  NewTrainingPoints();
  int TrainingPoints = 0;  // credited by this display so far
  eng::Ref<eng::TextWidget> TrainingPtxt;
  eng::ObjectRef EndOfTraining;  // no role
  // Training += n; the text reads "X" + total + " Training Points".
  void CalcNewTrainingPoints(int n);
};

// The punching-bag game. Bars are interface images whose width (sizeDelta.x) shows the value.
class TraingMiniGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TraingMiniGame)
  TraingMiniGame();
  bool PerfectBool = false, GoodBool = false;  // the marker is in a zone (SliderCollider)
  float NextStage = 0;  // slider pace: the slider runs at NextStage + 2; +0.1 per hit
  eng::Ref<eng::TextWidget> TextInfo;      // the attack to perform, then the grade
  eng::ObjectRef SliderGameGO;             // the slider, with its animator
  eng::ObjectRef Player1GO;                // the trainee, with its animator
  std::vector<std::string> AttackStrings;  // attack names, indexes 0..6
  std::vector<int> AttackListInt = std::vector<int>(20, 0);
  int StageInt = 0;  // the current step
  eng::Ref<eng::RectTransform> ProgressBar;
  eng::Ref<eng::TextWidget> ProgressText;
  float ProgressBarMultiplicator = 0, StartSizeProgressBar = 0;  // full width / 40, full width
  eng::ObjectRef ShowCoach;                                      // the results panel
  eng::ObjectRef GesTrainingPointsGO;               // carries the crediting NewTrainingPoints
  std::string TrainerSounds, TrainerSoundsPerfect;  // clip paths
  std::string SliderController = "TrainingSlider 1";
  int GoodJobCounter = 0;  // graded hits so far
  int HitCounter = 0;      // +3 a perfect, +1 a good
  int NextAttackInt = 1;   // the trainee's "Attack"
  int LastPoints = 0;      // points of the last finished exercise

  void Awake() override;
  void Start() override;
  void StartPunchingBag();  // another exercise
  void JabLeftPressed();    // the hit
  void EndAnimation();      // the trainee's move is over
  void EndPunshingTraining();
  bool running() const { return running_; }

 private:
  void Prepare(int drawUpper);
  void Grow(int amount);
  void TrainerVoice(const std::string& clip);
  void SetSliderSpeed(float s);
  void ShowCounter();
  eng::Sequence NextAttack();
  float layoutWidth_ = -1;  // the bar's width as laid out: the full bar
  float startStage_ = 0;
  bool running_ = false;
};

// Animation events of the slider: its zones.
class SliderCollider : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SliderCollider)
  SliderCollider();
  eng::Ref<TraingMiniGame> MiniGameGO;
  void SendTrue();
  void SendFalse();
  void SendPerfektTrue();
  void SendPerfektFalse();
};

// Animation events of the trainee at the bag: the bag swings, the blow sounds.
class CancleAnimation : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CancleAnimation)
  CancleAnimation();
  std::string JabSound;          // clip path
  eng::ObjectRef PunchingBagGO;  // the bag, with its animator
  void EndAnimation();
  void Jab() { Swing("JabAnimation"); }
  void LHook() { Swing("LHookAnimation"); }
  void RHook() { Swing("RHookAnimation"); }
  void PunchSound();

 private:
  void Swing(const char* state);
};

// The cardio game. Positions are horizontal positions (anchoredPosition.x) of interface
// objects on one track; the marker's position is its left edge.
class CardioTraining : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CardioTraining)
  CardioTraining();
  eng::Ref<eng::Animator> PlayerAnimator, HeartBeatAnimator;
  int Interval = 100;  // bar units of a full bar
  eng::Ref<eng::RectTransform> CadioProgressBar;
  float ProgressBarMultiplicator = 0, StartSizeProgressBar = 0;
  eng::Ref<eng::RectTransform> Slider;  // the marker
  float offsetSliderX = 0;
  eng::Ref<eng::RectTransform> SliderMin, SliderMax, Optimal1, Optimal2, SubOptimal1, SubOptimal2;
  float MinPosition = 0, MAxPosition = 0;
  float Optimal1F = 0, Optimal2F = 0, SubOptimal1F = 0, SubOptimal2F = 0;
  float ReduceBarTimeIntervall = 0.5f;  // seconds between bar updates
  float reduceIntervall = 1, AddIntervall = 1, AddIntervallOptimal = 1;  // bar units per update
  eng::ObjectRef GesTrainingPointsGO;
  bool LeftBool = false, RightBool = false;
  eng::ObjectRef CoachGO, CardioUI, CardioGOS, CameraGO;
  float InputValueF = 0;
  float timer = 0;
  eng::Ref<eng::TextWidget> TimerText;
  float GameTimer = 59;
  int Stages = 0;
  float Speed = 25;    // drift, positions per second at the start
  float StartX = 300;  // where the marker waits when an exercise begins
  int LastPoints = 0;

  void AcitaveThis();  // switches the behaviour on, which begins an exercise
  void ButtonLeft();
  void ButtonRight();
  void EndTraining();
  void OnEnable() override;
  void Update() override;

 private:
  void Begin();
  void Push();
  void Pace(float x);
  float x() const;
  void setX(float v);
  float layoutWidth_ = -1;
};

// Sparring: a timed bout against a partner with the fight's controls; landed hits fill the bar.
class Sparring : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Sparring)
  Sparring();
  eng::Ref<eng::TextWidget> RoundTimerText;
  float SpeedTime = 1;      // clock seconds per second
  float timer = 59;         // seconds of the current minute
  int TimeInt = 0;          // minutes
  eng::ObjectRef SoundsGO;  // the fight's Sounds
  bool PlaySoundOnce = false;
  eng::ObjectRef SparringBorder;
  eng::Ref<eng::RectTransform> SparringProgress;
  float ProgressBarMultiplicator = 0, StartSizeProgressBar = 0;  // full width / 37, full width
  eng::ObjectRef ShowTrainingResults;
  eng::ObjectRef Player1GO, Player2GO;  // the user's fighter and the partner
  eng::ObjectRef ComboBtnGO;
  eng::ObjectRef GesTrainingPointsGO, ShowEndOfTrainingGO;
  eng::ObjectRef HealthBorderPlayerGO;
  eng::ObjectRef RingMaterial;  // an object whose renderer carries the ring canvas
  eng::ObjectRef Poster;
  int HitCounter = 0;
  bool justOnce = false;  // the bout has ended
  int LastPoints = 0;

  void Restart();
  void ResetTimer();
  void StartSparring() {}
  void EndPunshingTraining();
  void OnEnable() override;
  void Update() override;

 private:
  void Begin();
  void SetFighters(bool live);
  float layoutWidth_ = -1;
};

}  // namespace fighter
