// The screens before a fight: the versus display (both fighters' models, names, countries, ages,
// attributes and total strength, from the saved keys), the quick-fight roster that browses the
// roster for both corners and starts the quick fight, and the punch preview of a model.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
class ImageWidget;
}  // namespace eng

namespace fighter {

class CareerFighter;
class CreatePrefabPlayer;

// What a panel shows, in the order of its texts.
struct PanelStats {
  float health = 0, power = 0, defense = 0, stamina = 0, speed = 0;
  std::string country, name, age;
  float total() const { return health + power + defense + stamina + speed; }
};

class CareerSelection : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CareerSelection)
  CareerSelection();
  eng::Ref<eng::TextWidget> TotalStrengthPlayer1TxT, TotalStrengthPlayer2TxT;
  eng::Ref<eng::TextWidget> ViewPlayer1Life, ViewPlayer2Life, ViewPlayer1Power, ViewPlayer2Power;
  eng::Ref<eng::TextWidget> ViewPlayer1Defense, ViewPlayer2Defense, ViewPlayer1Stamina,
      ViewPlayer2Stamina;
  eng::Ref<eng::TextWidget> Player1CountryTxt, Player2CountryTxt, Player1NameTxt, Player2NameTxt;
  eng::Ref<eng::TextWidget> Player1AgeTxt, Player2AgeTxt, ViewPlayer1SpeedTxt, ViewPlayer2SpeedTxt;
  // Optional: each panel's flag, and bars in the order health, power, defense, stamina, speed
  // (filled by value / 150).
  eng::Ref<eng::ImageWidget> Player1Flag, Player2Flag;
  std::array<eng::Ref<eng::ImageWidget>, 5> Player1Bars, Player2Bars;

  float realx = 1;                                    // the screen-shape factor
  eng::ObjectRef CurrentPlayer1GO, CurrentPlayer2GO;  // model roots
  eng::ObjectRef Player1Pos, Player2Pos;              // their position markers
  // Which panels the next fill covers; each is cleared once its panel is filled.
  bool YourPlayerBool = false, Player1Bool = false, Player2Bool = false;
  // The roster fighter's attributes after its permanent boost.
  float HealthPlayer1 = 0, PowerPlayer1 = 0, DefensePlayer1 = 0, StaminaPlayer1 = 0,
        SpeedPlayer1 = 0;
  eng::Ref<CreatePrefabPlayer> builder;  // the model builder (on this object when not set)

  void Start() override;
  // Fills the panels that the three flags select.
  void PlayerCreation();

 private:
  CreatePrefabPlayer* modelBuilder();
  void show(int panel, const PanelStats& s);
};

class SelectionALLPlayers : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SelectionALLPlayers)
  SelectionALLPlayers();
  std::vector<eng::Ref<CareerFighter>> ALLPlayers;        // the quick-fight roster
  eng::ObjectRef LegendaryGOPlayer1, LegendaryGOPlayer2;  // the legendary badges
  // Roster positions: player 1 runs 0..size (size is the created fighter), player 2 0..size-1.
  int Player1SwapInt = 0, Player2SwapInt = 0;

  void Start() override;
  void SwapLeftPlayer1();
  void SwapRightPlayer1();
  void SwapLeftPlayer2();
  void SwapRightPlayer2();
  // The fight button: the mode and whose fighter player 1 is, before the loader runs.
  void StatQuickFight();

  bool createdFighterChosen() const { return Player1SwapInt == int(ALLPlayers.size()); }

 private:
  void stepPlayer1(int step);
  void stepPlayer2(int step);
  CareerSelection* versus();
};

// Positions of the quick-fight roster that show the legendary badge.
bool legendaryPosition(int position);

class SelectionAnimation : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SelectionAnimation)
  float Interval = 4;  // seconds between punches
  float timer = 0;
  void Update() override;
};

}  // namespace fighter
