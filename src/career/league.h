// The league: sixteen fighters, the user's and fifteen computer fighters, one fight a game day
// for fifteen days, every other pairing of the day simulated from the fighters' attributes, a
// table of wins, losses, knock-outs and points in the saved keys, and the payout by place.
// The league screen rebuilds everything from the keys each time it opens.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/fighter_display.h"
#include "fighter/career_fighter.h"
#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
class ImageWidget;
}  // namespace eng

namespace fighter {
class CreatePrefabPlayer;
}

namespace career {

class LoadMenuScene;
class PlayOffs;
class LeagueScript;

// One table row and its order: by points only.
struct LeagueSorting {
  std::string name;
  int wins = 0, looses = 0, kos = 0, points = 0;
  // Positive when this row has more points (or the other is missing).
  int CompareTo(const LeagueSorting* other) const { return other ? points - other->points : 1; }
};

// The fighter chooser and the entry of the league scene: it restores or makes the choice,
// then hands over to the league screen.
class LeaguePlayer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LeaguePlayer)
  LeaguePlayer();
  // The owned store fighters, copied in by the store roster before this starts.
  std::vector<eng::Ref<fighter::CareerFighter>> AvaibleCharacters;
  int SwipeInt = 0;          // chooser position; the number of owned fighters: the created one
  int NoMyCharacterInt = 1;  // 1 while the created fighter may not be chosen (not a champion)
  FighterDisplay display;
  eng::Ref<fighter::CareerFighter> YourFighter;  // stands for the user in the league
  eng::Ref<fighter::CreatePrefabPlayer> builder;
  eng::Ref<LeagueScript> league;
  eng::ObjectRef ChooserGO;  // arrows and the start button, hidden once a league runs

  void Start() override;
  void SwipeLeft();
  void SwipeRight();
  void MyCharacterFunc();
  void StoreCharactersFunc();
  void LeagueStarted();
  void LeagueStartedFirstTime();

 private:
  void step(int delta);
  void choose();
  int owned() const { return int(AvaibleCharacters.size()); }
};

class LeagueScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LeagueScript)
  LeagueScript();
  std::vector<eng::Ref<fighter::CareerFighter>> LeaguePlayers;  // the scene's sixteen
  eng::Ref<fighter::CareerFighter> YourFighter;

  int Gamedays2 = 0;
  int YourLeaguePlace = 0;  // 1..8 in the top eight, else 0
  // The top eight in place order, as the table stood before this visit's simulation.
  std::vector<eng::Ref<fighter::CareerFighter>> RealPositionOfPlayerGO;
  eng::Ref<fighter::CareerFighter> NextFighter;

  // Table cells, row 0 at the top.
  std::array<eng::Ref<eng::TextWidget>, 16> PlayerNames, Wins, Looses, KOs, Points;
  std::array<eng::Ref<eng::ImageWidget>, 16> RowBacks;  // optional: row shading
  eng::Ref<eng::TextWidget> LeagueStageText, TESTTEXT, GoldText, LeagueEndText, Player1Text,
      Player2Text;
  eng::Ref<eng::TextWidget> LooseGoldText;  // the losing board's payout (GoldText when unset)
  eng::Ref<eng::ImageWidget> Player1Flag, Player2Flag;
  eng::ObjectRef EndOfLeagueWinBorderGO, EndOfLeagueLooseBorderGO;
  eng::ObjectRef FightButtonGO;  // hidden on the closing visit: there is no sixteenth fight
  std::vector<eng::ObjectRef> HideLeagueElementsGO, ShowLeagueTournamentGO;
  eng::Ref<LoadMenuScene> loader;
  eng::Ref<PlayOffs> playOffs;
  // Shows the play-off screen's objects and hides the chooser's (ShowGameObject's lists).
  std::function<void()> showPlayOffLayout;

  void StartLeagueScript();
  void GetCalcuations();
  void StartNewLeague();
  void FightSim();
  void Fight() { FightSim(); }
  void ShowNextFights();
  void SortFunction();
  void FighterVsFitgher(int firstPlayer, int secoondPlayer);
  void StartFight();

  // The assembled league: fifteen computer fighters, then the user's at position 15.
  const std::vector<fighter::CareerFighter*>& leagueList();

 private:
  void fillTable(bool markUser);
  void endOfLeague();
  std::vector<fighter::CareerFighter*> list_;
};

// In the fight scene: names the record of the user's league fighter, which the results board
// and the give-up booking read.
class LoadLeaguePlayerOnStart : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LoadLeaguePlayerOnStart)
  eng::Ref<fighter::CareerFighter> MyLeagueFighter;  // this object's record when not set
  void Start() override;
};

// A fighter record of the league's scene data without behaviour of its own.
class LegendaryCareerFighter : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(LegendaryCareerFighter)
  LegendaryCareerFighter() {
    expose("CreateLegendaryFighter", &LegendaryCareerFighter::CreateLegendaryFighter);
  }
  int StageInt = 0, ArenaInt = 0, DefinitionInt = 0;
  std::string Name, Surname, Age, CountryName, SkinName, ClothName;
  int HairInt = 0, BeardInt = 0;
  std::string HairColorString, BeardColorString;
  float StrengthMultiPlicator = 1;
  bool Player1Bool = false, Player2Bool = false;
  float Height = 0, Fat = 0, Muscle = 0, Slim = 0;
  float Health = 0, Stamina = 0, Power = 0, Speed = 0, Defense = 0, TotalStrength = 0;
  void CreateLegendaryFighter() {}  // does nothing
};

// The league's surname of the user's fighter: the created fighter's or the Player1 slot's.
std::string leagueFighterSurname(const eng::SavedKeys& store);

}  // namespace career
