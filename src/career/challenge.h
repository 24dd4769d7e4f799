// The stand-up challenge: ten opponents in a row in one visit of the fight scene (two easy,
// three medium, three hard, two legendary), in a normal and a hard-core variant.
// StandUpChallange is the set-up screen ("Challange"): it draws the ten opponents, announces
// them and lets the user choose a fighter; in the fight scene the same behaviour only carries
// the pools. ChallangeInGame switches the rounds off in the fight scene and brings on the next
// opponent after each won fight.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/scene_loaders.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class TextWidget;
}  // namespace eng

namespace fighter {
class CareerFighter;
class CreatePrefabPlayer;
}  // namespace fighter

namespace career {

struct ShownFighter;

inline constexpr int kChallengeOpponents = 10;
// Tier (0 easy, 1 medium, 2 hard, 3 legendary) of opponent n (1..10).
int challengeTierOf(int opponent);
// The set-up's draw from a pool of `size`: 0 .. size - 2, so the last entry is never drawn
// (a pool of one or none yields 0).
int challengeDraw(int size);

using FighterList = std::vector<eng::Ref<fighter::CareerFighter>>;

class StandUpChallange : public LoaderBase {
 public:
  BEHAVIOUR_NAME(StandUpChallange)
  StandUpChallange();
  int StageInt = 0;  // not used by its operations
  std::array<eng::Ref<eng::TextWidget>, kChallengeOpponents> YOUFIGHTVS;  // surnames, in order
  FighterList EasyFighters, MediumFighters, HardFighters, LegendaryFighters;
  FighterList AvaibleCharacters;  // the owned store fighters, filled at start
  eng::ObjectRef StorePlayersGO;  // carries StorePlayers, the owned store fighters
  eng::Ref<eng::TextWidget> Player1HealthTxt, Player1PowerTxt, Player1DefenseTxt, Player1StaminaTxt,
      Player1SpeedTxt, Player1TotalStrengthText, Player1CountryTxt, Player1NameTxt, Player1AgeTxt;
  // Optional: the card's flag and bars (health, power, defense, stamina, speed; value / 150).
  eng::Ref<eng::ImageWidget> Player1Flag;
  std::array<eng::Ref<eng::ImageWidget>, 5> Player1Bars;
  int SwipeInt = -1;         // the start-up's right step shows position 0 first
  int NoMyCharacterInt = 0;  // 1 leaves the created fighter out of the choice
  eng::Ref<fighter::CreatePrefabPlayer> CreatePlayerGO;
  float HealthPlayer1 = 0, PowerPlayer1 = 0, DefensePlayer1 = 0, StaminaPlayer1 = 0,
        SpeedPlayer1 = 0;
  eng::ObjectRef CurrentPlayer1GO;  // not used by its operations
  float realx = 1;                  // not used by its operations
  bool HardCoreBool = false;        // this panel is the hard-core variant
  // In the fight scene the behaviour only carries the pools: its start-up must not draw again.
  bool PoolsOnly = false;

  void Start() override;
  // Shown again after its start-up (the other variant's panel was shown in between): this
  // panel's draw and fighter choice become the ones the fight reads once more.
  void OnEnable() override;
  void SwipeLeft();
  void SwipeRight();
  void LoadLevelFunc(const std::string& scene);

  FighterList& pool(int tier);

 private:
  void writeDraw();
  std::array<int, kChallengeOpponents> drawn_{};
  bool drawnOnce_ = false;
  void choose();
  int lastChoice() const;
  void createdCard();
  void storeCard();
  void card(const ShownFighter& f);
};

class ChallangeInGame : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ChallangeInGame)
  ChallangeInGame();
  eng::ObjectRef RingMaterial;  // not used by its operations
  int ChallangeStageInt = 0;    // 0-based index of the opponent being fought, 0..9
  eng::ObjectRef Player1GO, Player2GO;
  eng::ObjectRef RoundTimerGO, RoundsGO;  // the clock and the round display
  eng::ObjectRef ChallangeBorderGO;       // the challenge display
  eng::Ref<eng::TextWidget> StageText;    // the opponent's number
  eng::Ref<StandUpChallange> HardCoreChallangeGO, StandUpChallangeGO;
  eng::Ref<StandUpChallange> ChallangeGO;  // the pools in use

  void Start() override;
  // The first opponent, for the fight set-up (which runs before this behaviour starts): item
  // StandUpChallangeStage1 of the easy pool goes to the "Enemy" slot and leaves the pool.
  void FirstOpponent();
  void NextFight();
  void ChallangerWinner(int player1KO);
  void StartNextMatch();
  void GeneratePlayers();

 private:
  StandUpChallange* pools();
  // Takes opponent `n` (1..10) out of its pool into the "Enemy" slot; false when its pool is
  // empty. An index beyond the pool (a damaged save) falls back to the pool's first entry.
  bool handOverOpponent(int n);
};

}  // namespace career
