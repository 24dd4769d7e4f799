// Eight-fighter knock-out tournaments in four tiers (easy, medium, hard, legendary): the user
// picks a tier and a fighter, seven opponents are drawn from the tier's pool, the user holds the
// top of the bracket and fights each round for real; every other pairing goes by strength.
#pragma once
#include <array>
#include <vector>

#include "career/bracket_display.h"
#include "career/bracket_rules.h"
#include "career/fighter_display.h"
#include "fighter/career_fighter.h"
#include "platform/scene/behaviour.h"

namespace fighter {
class CreatePrefabPlayer;
}

namespace career {

class StorePlayers;
class Tournament;

inline constexpr int kTournamentTiers = 4;

// The tier chooser; a running tournament comes back without it.
class ChooseTournament : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ChooseTournament)
  ChooseTournament();
  std::array<eng::Ref<Tournament>, kTournamentTiers> tiers;
  eng::ObjectRef ChooserGO;          // the tier panel, hidden once a tier is chosen
  eng::ObjectRef TierScreenGO;       // the running tier's screen, shown then
  eng::ObjectRef NotStrongEnoughGO;  // the store hint of the medium and legendary tiers
  float HintSeconds = 8;

  void Start() override;
  void EasyTournament() { choose(0); }
  void MediumTournament() { choose(1); }
  void HardTournament() { choose(2); }
  void LegendaryTournament() { choose(3); }
  eng::Sequence ShowStoreBord();

 private:
  void choose(int tier);
};

// Hides the re-draw button while a tournament runs, and carries it.
class WhichTournementChoose : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(WhichTournementChoose)
  WhichTournementChoose();
  std::array<eng::Ref<Tournament>, kTournamentTiers> tiers;
  void Start() override;
  void RandomizeTournament();
};

class Tournament : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Tournament)
  Tournament();
  int Tier = 0;                                              // 0 easy .. 3 legendary
  std::vector<eng::Ref<fighter::CareerFighter>> EasyEnemys;  // the tier's pool
  eng::Ref<StorePlayers> storePlayers;
  std::vector<eng::Ref<fighter::CareerFighter>> AvaibleCharacters;  // the owned store fighters
  int SwipeInt = 0;
  int NoMyCharacterInt = 0;  // the created fighter may always enter a tournament
  int TournamentPlayerInt = 0;
  std::array<int, bracket::kOpponents> drawn{};                  // pool indices of positions 0..6
  std::array<float, bracket::kSlots> TotalStrengthTournament{};  // slot 0 the user
  bool PlayerWinsBool = false, LooseTournamentBool = false, EndOfTournamentBool = false;

  FighterDisplay display;
  BracketDisplay bracketView;  // slot 0 the user, slot k + 1 drawn position k
  eng::Ref<fighter::CreatePrefabPlayer> builder;
  eng::ObjectRef RandomizeGO, LeftBtnGO, RightBtnGO, StartBtnGO, VarniskLogo, WinTextGO, LoseTextGO,
      FireWorksGO;
  eng::ObjectRef TournamentWinbord, TournamentLoseBord;

  void Start() override;  // the opening of the tier, once the chooser enables it
  void SwipeLeft();
  void SwipeRight();
  void MyCharacterFunc();
  void StoreCharactersFunc();
  void RandomizeFunc();
  // Shows the saved draw again; false when the pool cannot hold it.
  bool SavedStartSetup();
  void ResetTournament();

 private:
  void step(int delta);
  void appendOwned();
  void showBracket(int fought);
  bool ownFighterExcluded(int& poolIndex) const;
  int owned() const { return int(AvaibleCharacters.size()); }
};

}  // namespace career
