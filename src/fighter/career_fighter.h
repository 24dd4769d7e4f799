// A roster fighter's record (every fighter the computer can send into a fight and every store
// fighter the user can play) and the behaviour that carries it on a scene object: it hands the
// fighter to the next fight through the saved keys and, on a career stage button, shows whether
// the stage is open.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class SavedKeys;
}

namespace fighter {

// The record's values are roster data (assets/roster.json); field names follow the hand-over
// keys they become.
struct FighterRecord {
  int StageInt = 0;       // career stage; the lock threshold and the value of CareerStageFighter
  int ArenaInt = 0;       // 0 gym, 1 small, 2 medium, 3 big; becomes Arena
  int DefinitionInt = 1;  // body normal map "Normals/BodyNormal" + n, 1..4
  std::string Name, Surname;  // the surname also names the template and built keys
  std::string Age;
  std::string CountryName;      // flag sprite "Flags/" + name, in capitals
  std::string SkinName;         // under "Skins/"
  std::string ClothName;        // under "Cloth/"
  int MeshInt = 0;              // body mesh; 0 the standard body
  int Price = 0;                // gold, store fighters
  int HairInt = 0;              // style, 0 none
  std::string HairColorString;  // "1".."11" or a colour word
  int BeardInt = 0;
  std::string BeardColorString;
  bool Player1Bool = false, Player2Bool = false;  // scene flags; the hand-over takes arguments
  bool CareerBool = false;                        // takes part in the second-career scaling
  float LongShortF = 0;                           // shorts length, 0 short .. 100 long
  std::vector<int> SpecialAttacks;                // move codes, in order
  float Height = 1;
  float Fat = 0, Muscle = 0, Slim = 0;  // blend weights 0..100
  float Health = 0, Stamina = 0, Power = 0, Speed = 0, Defense = 0;
  float TotalStrength = 0;              // the five attributes' sum, set when the object starts
  float SecondCareerTotalStrength = 0;  // target of the last second-career scaling
  float PunchesKicks = 0;  // punches-or-kicks bias: 0 Standard, -0.35 Boxing, 0.3 KickBoxing
  bool StandardBool = false, BoxerBool = false, KickBoxerBool = false;

  float sumOfAttributes() const { return Health + Stamina + Power + Speed + Defense; }
};

// Total strength above which a fighter is a legend (the badges and the store's mark).
inline constexpr float kLegendaryStrength = 500;

// The second-career target for a stage: the five attributes are scaled to sum to it.
inline float secondCareerTarget(int stage) { return float(stage) * 2.5f + 350.0f; }
// Defence never rises above this by the scaling.
inline constexpr float kSecondCareerDefenseCap = 115;

class CareerFighter : public eng::Behaviour, public FighterRecord {
 public:
  BEHAVIOUR_NAME(CareerFighter)
  CareerFighter();
  CareerFighter(const FighterRecord& r);  // NOLINT: a record placed on an object

  // Computes TotalStrength; on a stage button (an image and a button on this object) dims it
  // to alpha 0.4 and switches it off while the career has not reached StageInt.
  void Start() override;
  // Hands this fighter to the next fight: player2 into the "Enemy" slot (the opponent, with
  // CareerStageFighter), player1 into the "Player1" slot; with both, "Enemy" first.
  void StartCareerFight(bool player1, bool player2);
  // The stage button's handler: this fighter becomes the opponent.
  void CareerFight();
};

// Where a hand-over writes its keys, one at a time and in order: the saved keys, or a recorder.
class KeyWriter {
 public:
  virtual ~KeyWriter() = default;
  virtual void setInt(std::string_view key, int v) = 0;
  virtual void setFloat(std::string_view key, float v) = 0;
  virtual void setText(std::string_view key, const std::string& v) = 0;
};

// The hand-over without a scene object: scales `r` for a second career when `secondCareer` is
// on (the record keeps the scaled values), then writes the opponent's slot, then the user's.
void handOver(FighterRecord& r, bool secondCareer, KeyWriter& out, bool player1, bool player2);
// The same into the saved keys, the second career as the key SecondCareer says.
void handOver(FighterRecord& r, eng::SavedKeys& store, bool player1, bool player2);

}  // namespace fighter
