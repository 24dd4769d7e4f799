// The knock-down screen: the referee's count (KOText), which counts player 1 out after eleven
// steps, and the corner get-up game (CornerMiniGame), a bar that taps fill and time drains.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class RectTransform;
struct Image;
}  // namespace eng

namespace fight {

class KOText : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(KOText)
  KOText();

  eng::Ref<eng::ImageWidget> KoImageText;                    // shows the count number
  std::vector<std::shared_ptr<const eng::Image>> KOSprites;  // 10 numbers, shown in order
  float Timer = 0;                                           // seconds since the last count step
  int KoCounter = 0;                                         // count steps so far
  bool Player1bool = false;  // player 1 is being counted: the count can count out
  bool Player1Bool = false;  // the count sound runs
  bool StartOnce = false;
  std::string KoCounterSound;  // clip path, played on this object's audio source
  eng::ObjectRef FirstKOCameraGO, KOCamera, MainCamera;
  eng::ObjectRef KOEyeCloseImg, MiniBarGO;
  eng::ObjectRef Player1GO, Player2GO, GameLogicGO;

  void ResetAndKO();  // the count-out
  void KOCounterSoundStart();
  void KOCounterSoundStop();
  void Update() override;
};

class CornerMiniGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CornerMiniGame)
  CornerMiniGame();

  eng::Ref<eng::RectTransform> ProgressBarImg;  // its height shows the progress
  float IntervallGet = 20;                      // taps that fill the bar from empty
  float Interval = 0.25f;                       // seconds between two decay steps
  float HardTime = 1;                           // base decay rate
  float MaxSizeF = 0;                           // full bar height
  float SizeMultiplicator = 0;
  float CurrentSize = 0;  // progress in taps
  float KoCounter = 0;    // knock-down weight: 1.5 x the knock-down number
  float timer = 0;
  eng::ObjectRef Player1;
  eng::ObjectRef KoCamera;
  glm::vec3 CamStartPos{0};

  void sizeZero();          // prepares the game at a knock-down
  void ButtonPushEnergy();  // the tap button
  void Awake() override;
  void Update() override;

 private:
  void SetHeight(float h);
  float Height() const;
  void Success();
};

namespace rules {
// Progress after one decay step: the step takes a share of the progress itself,
// (hardTime + koWeight x 0.5) / tapsToFill, so it is felt most near the top.
inline float getUpDecay(float progress, float hardTime, float koWeight, float tapsToFill) {
  const float next = progress - (hardTime + koWeight * 0.5f) * progress / tapsToFill;
  return next > 0 ? next : 0;
}
}  // namespace rules

}  // namespace fight
