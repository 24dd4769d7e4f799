// Small behaviours that many scenes carry: screen-shape adaptation, the corner coach, crowd
// fans and fireworks, timed hiding, panels shown and hidden by buttons, quitting, store links,
// press counters, and the test reset. Plus two plain utility types.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class Animator;
class ImageWidget;
class MeshRenderer;
struct Image;
}  // namespace eng

namespace career {

// Viewport that keeps 16:9 with bars: x, y, width, height as fractions.
glm::vec4 letterboxViewport(float w, float h);

class AspectUtility : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AspectUtility)
  void Start() override;
};

class BGScaleXScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BGScaleXScript)
  void Start() override;
};

class ReScaleGO : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ReScaleGO)
  std::vector<eng::ObjectRef> RescaleGOS;
  void Start() override;
};

class reziseSceene : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(reziseSceene)
  float SetUpX = 1280, SetUpY = 720;
  float Dif = 0, DifUsed = 0;  // not used by its operations
  void Awake() override;
};

class CoachScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CoachScript)
  CoachScript();
  std::string Yes = "Sounds/CoachYes", ComeOnUCanDoIt = "Sounds/CoachComeOn",
              YouGotIT = "Sounds/CoachYouGotIt";
  int YellCounter = 0, WaveCounter = 0, WavingYellingCounter = 0;
  float timer = 0;
  eng::Ref<eng::Animator> animator;
  void Update() override;
  void StartYelling();
  void StartWaving();

 private:
  void say(const std::string& clip);
};

class FansRandomAnim : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FansRandomAnim)
  int RandomAnimtation = 0;
  eng::Ref<eng::Animator> FanAnimC;
  float timer = 0;
  float IntervallTime = 4;
  void Start() override;
  void Update() override;

 private:
  void playRandom();
};

class FireWorks : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FireWorks)
  FireWorks();
  std::vector<std::shared_ptr<const eng::Image>> FireWorksPics;
  std::string FireWorksSound = "Sounds/Fireworks";
  float timer = 0;
  int Counter = 0;
  void Start() override;
  void Update() override;
  void PlayFireWorksSound();
};

class HideAfterSomeTime : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HideAfterSomeTime)
  float Timer = 0;
  void Update() override;
};

class LookAtScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LookAtScript)
  eng::ObjectRef PlayerGO;
  void Start() override;
};

// A question panel that pauses the game while it asks.
class AskBack : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AskBack)
  AskBack();
  eng::ObjectRef QuestionBorder;
  void QuestionBorderFunction();
  void HideQuestionBorderFunc();  // time runs again at the speed it had when the border opened

 private:
  float resumeScale_ = 1;  // the slow motion of a knock-down or a replay survives a pause
};

class DisableGameObject : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(DisableGameObject)
  DisableGameObject() { expose("DisableGOFunc", &DisableGameObject::DisableGOFunc); }
  void DisableGOFunc() { object().setActive(false); }
};

class HideGameObject : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HideGameObject)
  HideGameObject() { expose("HideThisGO", &HideGameObject::HideThisGO); }
  eng::ObjectRef GameObjectToHide;
  void HideThisGO() { GameObjectToHide.setActive(false); }
};

class ShowGameObject : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ShowGameObject)
  ShowGameObject() { expose("Show", &ShowGameObject::Show); }
  std::vector<eng::ObjectRef> ShowGameObjectGO, HideGameObjectsGO;
  void Show();
};

class ShowBlackScreen : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ShowBlackScreen)
  ShowBlackScreen() { expose("ShowBlackScrren", &ShowBlackScreen::ShowBlackScrren); }
  eng::Ref<eng::ImageWidget> BlackscrrenGO;
  eng::ObjectRef PannelGO;
  void ShowBlackScrren();
};

// Switches on the sparring behaviour of its target (the gym's sparring start).
class EnableScripts : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(EnableScripts)
  EnableScripts() { expose("ActiavateInactaive", &EnableScripts::ActiavateInactaive); }
  eng::ObjectRef Aktivate;
  std::string behaviourName = "Sparring";
  void ActiavateInactaive();
};

class EXITgame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(EXITgame)
  EXITgame() { expose("ExitGame", &EXITgame::ExitGame); }
  void ExitGame();
};

// Link buttons to another game's store page; hidden when no page is configured.
class Links : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Links)
  Links();
  void Start() override;
  void OpenLink();

 private:
  std::string url_;
};

class TrackPlayerScene : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TrackPlayerScene)
  TrackPlayerScene() { expose("TrackData", &TrackPlayerScene::TrackData); }
  std::string ClickedONString;
  void TrackData();
};

// Test reset of the whole save. No button a player can reach calls it.
class resetall : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(resetall)
  resetall() { expose("ResetAll", &resetall::ResetAll); }
  void ResetAll();
};

class OptionScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(OptionScript)
};

// A threshold counter.
class Counter {
 public:
  Counter() = default;
  explicit Counter(float threshold) : m_Thres(threshold) {}
  float Threshold() const { return m_Thres; }
  void Threshold(float t) { m_Thres = t; }
  float CurVal() const { return m_val; }
  void CurVal(float v) { m_val = v; }
  // Adds v while running; true on the update that takes the value above the threshold.
  bool Update(float v);
  bool SetRunning(bool b);
  void Stop();
  void Rewind() { m_val = 0; }
  void SetToMax() { m_val = m_Thres; }
  void SetAutoRewind(bool b) { m_bAutoRewind = b; }
  void SetAutoStop(bool b) { m_bAutoStop = b; }
  float GetLeftTime() const { return m_Thres - m_val; }

  float m_Thres = 0;
  float m_val = 0;
  bool m_bRunning = true;
  bool m_bAutoRewind = true;
  bool m_bAutoStop = false;
};

// An array of texts with indexed access.
struct MultidimensionalString {
  std::vector<std::string> stringArray;
  std::string& operator[](size_t i) { return stringArray.at(i); }
  const std::string& operator[](size_t i) const { return stringArray.at(i); }
  int Length() const { return static_cast<int>(stringArray.size()); }
  long long LongLength() const { return static_cast<long long>(stringArray.size()); }
};

}  // namespace career
