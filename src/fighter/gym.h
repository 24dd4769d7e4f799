// The gym: the carousel of the user's fighters (every owned store fighter, then the created
// fighter) with their stats, identity and model; the entry to the training scene, paid with
// experience; and the training scene's small notice panel.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class Button;
class ImageWidget;
class TextWidget;
}  // namespace eng

namespace fighter {

class CareerFighter;
class CreatePrefabPlayer;
class PermanentBoostScript;

// Experience the training entry costs.
inline constexpr float kTrainingEntryCost = 1000;

// The five shown stats (health, power, defense, stamina, speed) and their total.
struct GymStats {
  std::array<float, 5> values{};
  float total() const { return values[0] + values[1] + values[2] + values[3] + values[4]; }
};
// A store fighter's stats with its permanent boost (percent) applied.
GymStats boostedStats(GymStats stored, int boostPercent);

class GymScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GymScript)
  GymScript();
  std::vector<eng::Ref<CareerFighter>> YouStoreCharacters;  // filled when the scene starts
  eng::Ref<eng::TextWidget> Player1TotalStrengthText;
  eng::Ref<eng::TextWidget> Player1HealthTxt, Player1PowerTxt, Player1DefenseTxt, Player1StaminaTxt,
      Player1SpeedTxt;
  eng::Ref<eng::TextWidget> Player1CountryTxt, Player1NameTxt, Player1AgeTxt,
      Player1TournamentNameTxt;
  eng::Ref<eng::TextWidget> AskText;
  eng::Ref<PermanentBoostScript> PermanentBoostGO;
  int SwipeInt = 0;  // 0..count-1 the owned store fighters, count the created fighter
  eng::ObjectRef BoostIconGO, BoostIconGO1;
  eng::Ref<CreatePrefabPlayer> ModelBuilder;  // builds the shown fighter's model
  // Called after each showing with the stats shown (the scene's bars and flag follow them).
  std::function<void(const GymStats&, const std::string& country)> whenShown;

  void Start() override;
  void SwipeLeft();
  void SwipeRight();
  void Recalc();
  int count() const { return static_cast<int>(YouStoreCharacters.size()); }
  bool showingStoreFighter() const { return SwipeInt >= 0 && SwipeInt < count(); }

 private:
  void Show();
  void ShowStoreFighter(CareerFighter& f);
  void ShowCreatedFighter();
  void ShowStats(const GymStats& s);
  std::string country_;
};

// The button into the training scene: usable only with the experience to pay for it, and
// paid once, however often it is pressed while the scene loads.
class CheckEpexerienceHide : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CheckEpexerienceHide)
  CheckEpexerienceHide();
  eng::Ref<eng::TextWidget> ExperiencePointsText;  // the button's label
  eng::Ref<eng::Button> button;
  eng::Ref<eng::ImageWidget> image;
  std::string TrainingScene = "Training";
  void Start() override;
  void Training();
  bool paid() const { return paid_; }

 private:
  bool paid_ = false;
};

class TrainingScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TrainingScript)
  TrainingScript();
  eng::ObjectRef InfoNotEnoughPointsBorder;
  void CloseInfoPoints();
};

}  // namespace fighter
