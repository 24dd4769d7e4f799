// The prize wheel. After a watched rewarded video one prize is drawn: a shorts item, a
// legendary store fighter, a perk point, a training point, 100 experience or a boost point,
// each paid by the wheel segment that stops under the arrow, or 5 gold at once without a spin.
// A board shows the prize for 3 s; then the wheel goes back to idle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "fighter/fighter_model.h"
#include "platform/scene/behaviour.h"

namespace eng {
class RectTransform;
class TextWidget;
class ImageWidget;
}  // namespace eng

namespace career {

class StorePlayers;

enum class PrizeClass { Shorts, Boost, Gold, Legendary };
enum class BoostKind { Perk, Training, Experience, BoostPoint };

struct PrizeShares {
  float cloth = 40, boost = 30, gold = 20, legendary = 10;  // C, B, G, L
};
struct BoostShares {
  float perk = 25, training = 25, experience = 25, boost = 25;  // P, A, H, Q
};
// The class for the whole part `a` of a draw from 0 to C + L + B + G.
PrizeClass prizeClass(int a, const PrizeShares& s);
// The kind for the whole part `r` of a draw from 0.001 to P + A + H + Q.
BoostKind boostKind(int r, const BoostShares& s);

// The wheel's segments, clockwise from the top of the unturned wheel; each fires its event
// while its middle passes the arrow.
enum class Segment { Fighter, Cloth, HealthPack, Perks, Boosts, TrainingPoints };
inline constexpr int kSegments = 6;
inline constexpr std::array<Segment, kSegments> kWheel{Segment::Cloth,      Segment::Perks,
                                                       Segment::Fighter,    Segment::TrainingPoints,
                                                       Segment::HealthPack, Segment::Boosts};
const char* segmentEvent(Segment s);  // "Figher", "Cloth", "HealthPack", ...
// The segment under the arrow when the wheel has turned `turns` turns clockwise.
int segmentUnderArrow(double turns);

// The wheel itself: its speed is the playback speed of its turn (one turn in
// kSecondsPerTurn at speed 1).
class SpinningGamble : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SpinningGamble)
  SpinningGamble();
  static constexpr float kStartSpeed = 5;
  static constexpr float kSlowSpeed = 0.85f;  // the decay ends here; prizes stop only below it
  static constexpr float kSecondsPerTurn = 2;

  float speed = 0;
  double turns = 0;  // how far the wheel has turned, clockwise, in turns
  bool WinClothBool = false, WinFighterBool = false, WinPerksBool = false,
       WinTrainingPointsBool = false, WinHealthBool = false, WinBoostBool = false;
  eng::ObjectRef GambleGO;  // carries the GambleScript
  eng::ObjectRef SpinningArrow;
  eng::Ref<eng::ImageWidget> ClothMesh1, ClothMesh2;  // shorts swatches of the boards
  // The live models that show a won fighter; the reset gives them back to the store display.
  eng::Ref<fighter::FighterModel> Fighter1Image, Fighter2Image;
  eng::Ref<eng::RectTransform> disc;  // the turning picture (this object's own when empty)

  void Start() override;
  void Update() override;
  void StartSpinning();
  void ResetSpinning();
  // The segment events.
  void Figher();
  void Cloth();
  void HealthPack();
  void Perks();
  void Boosts();
  void TrainingPoints();
  bool turning() const { return speed > 0; }
  int segmentShown() const { return segmentUnderArrow(turns); }

 private:
  void passed(Segment s);
  void place();  // turns the wheel's rectangle
};

class GambleScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GambleScript)
  GambleScript();

  PrizeShares shares;
  BoostShares boostShares;
  std::vector<std::string> ClothList;  // the shorts items, the store's and the look's list
  int RandomINt = 0;
  bool DoIHaveIt = false;

  eng::ObjectRef CongratulationBorder, CongratulationGoldBorder, CongratulationBoostBorder,
      LegendaryBorder;
  eng::Ref<eng::TextWidget> HeadLineText, YouWonText, HeadLineGoldText, YouWonGoldText, GoldTextGo,
      HeadLineBoostText, YouWonBoostText, HeadLineLegendaryText, YouWonLegendaryText, AbillityText,
      GlobalGoldGO;
  eng::ObjectRef PerkBoostGO, AbillityBoostGO, HealthBoostGO, BoostGO;
  eng::ObjectRef GlobalPerksGO, GlobalAbillityGO, GloabalBoostGO, GlobalExpEarnedGO;
  eng::ObjectRef HideRollBorderGO;
  eng::ObjectRef SpinningGO;  // carries the SpinningGamble
  eng::ObjectRef ArrowGOSpinningGO;

  void GetItems();
  void HideGameObject();
  void WonCloth();
  void WonFighter();
  void WonPerks();
  void WonTraining();
  void WonHealthBoost();
  void WonBoost();

  // The prize paid last, for the tests and the driver ("" before any).
  std::string lastPrize;

 private:
  SpinningGamble* wheel() const;
  StorePlayers* roster() const;
  void spin(bool SpinningGamble::*flag);
  void recalc(const eng::ObjectRef& o, const char* operation);
  void boostBoard(const eng::ObjectRef& marker);
  eng::Sequence ShowBoard(eng::ObjectRef board);
};

}  // namespace career
