// The attribute screen: identity lines, the five attributes with their value texts and bars,
// the free training points, raising and lowering by steps, and resetting. Also the raise and
// lower buttons' relay, the menu button that needs earned training points (and seeds the value
// keys of a fresh save), and the free-points display.
#pragma once
#include <array>
#include <string>

#include "platform/scene/behaviour.h"

namespace eng {
class SavedKeys;
class Button;
class ImageWidget;
class TextWidget;
}  // namespace eng

namespace fighter {

enum class Attribute { Health, Power, Stamina, Speed, Defence };
inline constexpr int kAttributeCount = 5;

class AttributesScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AttributesScript)
  AttributesScript();
  eng::Ref<eng::TextWidget> TotalStrengthPlayer1TxT;
  eng::Ref<eng::TextWidget> ViewPlayer1Life, ViewPlayer1Power, ViewPlayer1Defense,
      ViewPlayer1Stamina, ViewPlayer1SpeedTxt;
  eng::Ref<eng::TextWidget> Player1CountryTxt, Player1NameTxt, Player1AgeTxt;
  eng::Ref<eng::TextWidget> TotalPointsTxt;
  eng::Ref<eng::ImageWidget> HealthImage, StaminaImage, PowerImage, SpeedImage, DefenseImage;
  // Width factor of each bar: its width in the scene / 150.
  float HealthMultiP = 0, StaminahMultiP = 0, PowerMultiP = 0, SpeedMultiP = 0, DefenseMultiP = 0;
  int HealthPoints = 0, PowerPoints = 0, StaminaPoints = 0, DefencePoints = 0, SpeedPoints = 0;
  int TotalPoints = 0;        // Training as last read
  int PointsToPut = 0;        // the free points, the screen's running count
  bool MainMenuBool = false;  // only recomputes the value keys, shows nothing

  void Start() override;
  void PlayerCreation();
  void ShowNEWLife();
  void Reset();
  void PlayerLifePlus();
  void PlayerPowerPlus();
  void PlayerStaminaPlus();
  void PlayerSpeedPlus();
  void PlayerDefencePlus();
  void PlayerLifeMinus();
  void PlayerPowerMinus();
  void PlayerStaminaMinus();
  void PlayerSpeedMinus();
  void PlayerDefenceMinus();

  void raise(Attribute a);
  void lower(Attribute a);

 private:
  struct Row;
  Row row(Attribute a);
  void show(Attribute a, float value);
  void showFreeAndTotal();
};

// The ten raise and lower buttons' operations; each relays to the attribute screen and
// clicks, also when nothing changed.
class SendButtonState : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SendButtonState)
  SendButtonState();
  eng::Ref<AttributesScript> AttributesGO;
  std::string ButtonClickSound = "Sounds/Click";
  void SendHealthPressed();
  void SendHealthDisabled();
  void SendPowerPressed();
  void SendPowerDisabled();
  void SendStaminaPressed();
  void SendStaminaDisabled();
  void SendSpeedPressed();
  void SendSpeedDisabled();
  void SendDefensePressed();
  void SendDefenseDisabled();

 private:
  void relay(void (AttributesScript::*op)());
};

// A menu button usable only once training points were earned; seeds the five value keys of a
// fresh save with 5.0.
class AutoTraining : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AutoTraining)
  eng::Ref<eng::TextWidget> TrainingPointsEarned;  // optional: shows Training
  eng::Ref<eng::Button> button;                    // its own button
  void Start() override;
};

// Shows the free training points; `Recalc` after a prize.
class TrainingPointsEarned : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TrainingPointsEarned)
  TrainingPointsEarned();
  eng::Ref<eng::TextWidget> TrainingPointsText;
  void Start() override;
  void Recalc();
};

// Free training points: earned less the five spent keys (never stored).
int freeTrainingPoints(const eng::SavedKeys& store);

// A fresh save's five value keys read 0 until written: while PlayerHealth is below 5, all five
// become the starting 5.0; a save with values keeps them.
void floorAttributeValues(eng::SavedKeys& store);

}  // namespace fighter
