// The practice scene: a step-by-step tutorial of the controls against a passive partner, then
// free practice. TutorialScript steps through the panels and demonstrations; TouchTutorial is
// the tutorial's own touch controller, which throws the moves and completes a step when the
// gesture it teaches is made; TutorialMiniGame is the button-mashing bar of a late step;
// RoundPracitceTimer is the free practice's clock with the partner's attack and guard switches.
// The mouse works as touch does (left button one finger, right button two).
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class RectTransform;
class TextWidget;
}  // namespace eng

namespace fight {

class InputScript;
class PlayerMovement;

namespace tutorial {
// What a finished touch was, for the tutorial: the gesture, and for taps and swipes the part
// of the screen it began in.
enum class Gesture { None, Tap, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };
// Normalised direction; zero stays zero and reads as no swipe.
Gesture swipeOf(glm::vec2 direction);
// The two button areas (bottom left and bottom right) whose touches the tutorial ignores.
bool inButtonArea(glm::vec2 pixel, glm::vec2 screen);
// The tutorial step a move completes (0 for none): `even` is the second move of a series.
enum class Kind {
  HeadTap,
  BodyTap,
  HeadHook,
  BodyHook,
  Uppercut,
  BodyUppercut,
  TurnLeft,
  TurnRight
};
int stepOf(Kind k, bool even);
}  // namespace tutorial

class TouchTutorial : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TouchTutorial)
  TouchTutorial();
  eng::Ref<eng::TextWidget> InputTouchText;
  glm::vec2 startPos{0}, direction{0};  // pixels from the bottom left
  bool directionChosen = false;
  int HitCountLeftRight = 0;  // moves in the current series
  float HitCountTimer = 0;
  bool EndBool = false;
  eng::ObjectRef Player1, Player2;
  bool BlockingBool = false;
  float BlockTimer = 0;
  int StepCounter = 0;         // the step that may be completed next
  eng::ObjectRef GameLogicGO;  // carries TutorialScript and PlayerMovement

  void Update() override;
  void Restart();  // reloads the practice scene
  // A gesture that may complete step `n`: after 1 s, if the counter was at n, the step runs.
  void HandOver(int n);

 private:
  InputScript* input(const eng::ObjectRef& o) const;
  void Track();
  void Move(tutorial::Kind k, void (InputScript::*left)(), void (InputScript::*right)(),
            const char* leftLabel, const char* rightLabel);
  void Label(const char* text);
  eng::Sequence Step(int n);
  bool tracking_ = false;
  int64_t finger_ = 0;
};

class TutorialScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TutorialScript)
  TutorialScript();
  eng::ObjectRef TutorialBorderGO;
  eng::ObjectRef FirstStepGO, FirstAnimation;
  // Index 2..13: the panel and the demonstration of each step (0 and 1 unused).
  eng::ObjectRef Step[14], Animation[14];
  eng::ObjectRef Step14, Step15, Step18, Step19, Step20;
  eng::ObjectRef Player1;
  eng::ObjectRef ComboButton, ComboBar;
  eng::ObjectRef ComboBtn1, ComboBtn2, ComboBtn3;
  eng::ObjectRef SuperBarBorder, SuperPunchJab, SuperBarBorderRealOne;
  eng::ObjectRef RageImg, RageIcon;
  eng::ObjectRef MiniGameBtn;
  std::string SucessfullSound1, SucessfullSound2, SucessfullSound3;  // clip paths
  eng::ObjectRef CongratulationBorder, CoinsGO, CoinsTextGO;
  eng::ObjectRef AttackBtn, BlockBtn;
  int SoundCounter = 0;
  eng::ObjectRef RingMat;  // carries the ring canvas's renderer
  bool StepOnce[16] = {};  // Step2Once .. Step15Once
  std::string FightScene = "PlayerSelection";
  float Reward = 2500;  // experience of the first completion

  void Start() override;
  void TutorialStart();
  void TutorialSkip();
  void ComboBtnTutorial();
  void SuperPunchBtnTutorial();
  void TutorialStep(int n);  // 2..21
  void TutorialStep15() { TutorialStep(15); }
  void TutorialStep17() { TutorialStep(17); }
  void TutorialStep19() { TutorialStep(19); }
  void TutorialStep20() { TutorialStep(20); }
  void TutorialStep21() { TutorialStep(21); }
  void Fight();
  void Continue();
  void NormalSpeed();
  void SucessSound();

 private:
  void ShowStep(int n, bool shown);
  TouchTutorial* touch() const;
  PlayerMovement* movement() const;
  InputScript* player1() const;
  void SetButton(const eng::ObjectRef& o, bool on);
  eng::Sequence After(float seconds, int step);
  eng::Sequence Rage();
};

// The button-mashing bar: each press fills it, it drains by itself.
class TutorialMiniGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TutorialMiniGame)
  TutorialMiniGame();
  float IntervallGet = 15;                      // presses that fill the bar without drain
  float Interval = 0.25f;                       // seconds between drains
  eng::Ref<eng::RectTransform> ProgressBarImg;  // its height shows the bar
  float MaxSizeF = 0, SizeMultiplicator = 0;
  float timer = 0;
  float HardTime = 0.5f;
  float CurrentSize = 0;
  float KoCounter = 0;
  eng::ObjectRef GameLogicGO;  // carries TutorialScript
  void Awake() override;
  void ButtonPushEnergy();
  void Update() override;

 private:
  void Full();
  float layoutHeight_ = -1;
};

class RoundPracitceTimer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(RoundPracitceTimer)
  RoundPracitceTimer();
  eng::Ref<eng::TextWidget> RoundTimerText;
  float SpeedTime = 1;
  float timer = 0;
  int TimeInt = 0;
  int RoundsInt = 0;
  eng::ObjectRef Player1, Player2;
  int BlockInt = 0, AttackInt = 0;
  eng::Ref<eng::TextWidget> BLockText, AttackText;
  void Start() override;
  void AttackBtnFunc();
  void BlockBtnFunc();
  void ResetTimer();
  void Update() override;
};

}  // namespace fight
