// The older selection screens, which work from lists of fighter templates and per-template
// texts instead of fighter records. PlayerPrefabSelection: two panels (player 1 from the
// templates and the created fighter, player 2 from the templates) and, in its tournament
// variant, an eight-fighter bracket decided by the templates' total strength.
// TournamentSelection: two panels that place a copy of the chosen template in each.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
class ImageWidget;
}  // namespace eng

namespace fighter {

class CreatePrefabPlayer;

// Per-template texts, by template position (scene data).
struct TemplateTexts {
  std::vector<std::string> PlayerPrefabs;  // template names
  std::vector<std::string> PlayerNames, PlayerShortName, PlayerCountrys, PlayerAge;
  std::vector<std::string> Player1Life, Player2Life, Player1Power, Player2Power, Player1Defense,
      Player2Defense, Player1Stamina, Player2Stamina, Player1Speed, Player2Speed;
  std::vector<std::string> TotalStrengthPlayer;  // whole numbers
  int count() const { return int(PlayerPrefabs.size()); }
};

// Lock thresholds shown on arriving at positions 10..13: experience needed.
int lockThreshold(int position);  // 0 for the other positions

// What both screens share: the two panels' texts, positions and lock symbols.
class OlderSelectionPanels : public eng::Behaviour, public TemplateTexts {
 public:
  eng::Ref<eng::TextWidget> TotalStrengthPlayer1TxT, TotalStrengthPlayer2TxT, ViewPlayer1Life,
      ViewPlayer2Life, ViewPlayer1Power, ViewPlayer2Power, ViewPlayer1Defense, ViewPlayer2Defense,
      ViewPlayer1Stamina, ViewPlayer2Stamina, Player1CountryTxt, Player2CountryTxt, Player1NameTxt,
      Player2NameTxt, Player1AgeTxt, Player2AgeTxt, ViewPlayer1SpeedTxt, ViewPlayer2SpeedTxt;
  eng::Ref<eng::ImageWidget> Player1Flag, Player2Flag;  // the panels' flags, by country
  int StartPlayer1ID = 0, StartPlayer2ID = 0;
  eng::ObjectRef CurrentPlayer1GO, CurrentPlayer2GO, Player1Pos, Player2Pos;
  eng::ObjectRef UnlockSymbolPlayer1, UnlockSymbolPlayer2;
  eng::ObjectRef Unlock10KPlayer1, Unlock20KPlayer1, Unlock30KPlayer1, Unlock50KPlayer1;
  eng::ObjectRef Unlock10KPlayer2, Unlock20KPlayer2, Unlock30KPlayer2, Unlock50KPlayer2;
  float realx = 1;

  void Player1SwapLeft() { step(1, -1); }
  void Player1SwapRight() { step(1, +1); }
  void Player2SwapLeft() { step(2, -1); }
  void Player2SwapRight() { step(2, +1); }

 protected:
  OlderSelectionPanels();
  // Moves a panel one step and fills it; positions outside the list fall back to 0.
  void step(int panel, int direction);
  // The last position of a panel: the created fighter's for PlayerPrefabSelection's player 1.
  virtual int lastPosition(int panel) const { return count() - 1 + 0 * panel; }
  virtual void showTemplate(int panel, int position);
  virtual void showCreatedFighter() {}
  virtual void afterStep(int panel, int position);
  void fillTexts(int panel, int position);
  void showFlag(const eng::Ref<eng::ImageWidget>& flag, const std::string& country);
  void hideLocks(int panel);
  void showLock(int panel, int position);
};

class PlayerPrefabSelection : public OlderSelectionPanels {
 public:
  BEHAVIOUR_NAME(PlayerPrefabSelection)
  PlayerPrefabSelection();
  bool CareerBool = false, TournamentSceneBool = false;
  std::array<eng::Ref<eng::TextWidget>, 7> TournamentNames1;  // label 0 is the user's
  std::array<eng::Ref<eng::TextWidget>, 3> TournamentNames2;
  std::array<eng::Ref<eng::TextWidget>, 2> WinnerText;
  bool PlayerWinsBool = false, EndOfTournamentBool = false, LooseTournamentBool = false;
  std::string CurrentPlayer;
  eng::Ref<eng::TextWidget> CurrentPlayerText, CurrentPlayerText2;
  eng::ObjectRef VarniskLogo, WinTextGO, LoseTextGO, FireWorksGO, LeftBtnGO, RightBtnGO, StartBtnGO,
      TournamentWinbord, TournamentLoseBord, RandomizeGO;
  int RandomizeCounter = 0, GetUrNameInt = 0;
  std::vector<int> TotalStrengthTournament = std::vector<int>(6);
  std::vector<int> TotalStrengthPositionTournament, TotalStrengthPositionTournament1;
  float HealthPlayer1 = 0, PowerPlayer1 = 0, DefensePlayer1 = 0, StaminaPlayer1 = 0,
        SpeedPlayer1 = 0;
  eng::Ref<CreatePrefabPlayer> builder;  // the model builder
  std::function<void()> fullScreenAd;    // the full-screen ad hook of a won tournament

  void Start() override;
  void RandomizeFunc();
  void SavedStartSetup();
  void SecondStageClac();
  void LastStageClac();
  void TournamentWinner();
  void ResetTournament();
  void GetStrengthFunc(const std::string& a, const std::string& b);
  void GetStrength(const std::string& a) { GetStrengthFunc(a, a); }  // one-argument button form

 protected:
  int lastPosition(int panel) const override { return panel == 1 ? count() : count() - 1; }
  void showTemplate(int panel, int position) override;
  void showCreatedFighter() override;
  void afterStep(int panel, int position) override;

 private:
  void lose();
  std::string nameAt(int position) const;
  static void setLabel(const eng::Ref<eng::TextWidget>& t, const std::string& s);
  static std::string label(const eng::Ref<eng::TextWidget>& t);
};

class TournamentSelection : public OlderSelectionPanels {
 public:
  BEHAVIOUR_NAME(TournamentSelection)
  TournamentSelection();
  void Start() override;

 protected:
  void showTemplate(int panel, int position) override;
};

}  // namespace fighter
