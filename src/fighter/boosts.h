// Perks, one-fight boosts, permanent boosts and the point shop. Perk points switch on one of
// three damage perks for the next fight; boost points are armed (up to 10, 0.5 % each) for the
// next fight; permanent boost points raise a store fighter's stats for good. The fight uses up
// the armed boosts and the perks.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class TextWidget;
struct Image;
}  // namespace eng

namespace fighter {

inline constexpr int kMaxArmedBoosts = 10;
// "+2.5%" for five armed boosts; "" for none.
std::string boostBonusText(int armed);

class BoostPerks : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BoostPerks)
  BoostPerks();
  eng::Ref<eng::TextWidget> TotalPerks, TotalBoost, BoostText, AbillityBoostText,
      GloabalAbillityBoostText;
  eng::ObjectRef BoostPerksGOBorder;  // the perk panel
  int BoostInt = 0;                   // armed boosts
  int PerksInt = 0;
  void Start() override;
  void BoostPressed();
  void Reset();
  void ShowPerks();
  void HidePerks();

 private:
  void showBonus();
};

class PerkSaveScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PerkSaveScript)
  PerkSaveScript();
  // The switch's face: on and off colours (sprites when given).
  std::shared_ptr<const eng::Image> PerkDisabled, PerkEnabled;
  glm::vec4 DisabledColor{0.3f, 0.3f, 0.34f, 1}, EnabledColor{1, 0.77f, 0.2f, 1};
  eng::Ref<eng::ImageWidget> image;
  eng::Ref<eng::TextWidget> stateText;  // "ON" / "OFF"
  eng::Ref<BoostPerks> BoostPerksGO;    // its TotalPerks text shows the perk points
  eng::Ref<PerkSaveScript> OtherPerkGO1, OtherPerkGO2;
  bool PerkEnabledBool = false;
  float BonusDamage = 2;     // the factor a switched-on perk writes; 2.0 reads back as on
  std::string PerkSaveName;  // PunchesPerk, KickPerk or HardKickPerk
  void Start() override;
  void PerkActivate();
  void Reset();

 private:
  void show();
  void switchTo(bool on);
};

// Counters of the perk points and the boost pool; "ReCalc" after a prize.
class PerksAvaible : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PerksAvaible)
  PerksAvaible();
  eng::Ref<eng::TextWidget> text;
  void Start() override;
  void ReCalc();
};
class BoostPoints : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BoostPoints)
  BoostPoints();
  eng::Ref<eng::TextWidget> text;
  void Start() override;
  void ReCalc();
};

// The gold shop of twelve items in four groups of three: perk points, boost points, training
// points, permanent boost points.
class BoostPerksShop : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BoostPerksShop)
  BoostPerksShop();
  eng::Ref<eng::TextWidget> PositionImage;  // the item's icon glyph
  eng::Ref<eng::TextWidget> ItemName, MultiplikatorText, GoldCostText, GlobalGoldText;
  eng::Ref<eng::TextWidget> PerksText, BoostText, TrainingText, PermanentText;
  std::vector<std::string> PerksBoost;  // icon glyph of each item
  std::vector<std::string> Names;       // label of each item
  std::vector<int> Price, Get;
  std::vector<std::string> PlayerPrefString;  // the key each item adds to
  int SwapInt = 0;
  void Start() override;
  void SwapLeft();
  void SwapRight();
  void BuyStore();
  void ShoppingList();
  // Shows the held points and gold again from the keys: they move outside the shop too (a perk
  // switched on, a boost armed), so the shop calls this whenever it is opened.
  void Refresh();

 private:
  void showItem();
  void showCounters();
  int count() const { return int(Price.size()); }
};

class BlizzardScript;

// Spends permanent boost points on the store fighter the gym shows.
class PermanentBoostScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PermanentBoostScript)
  PermanentBoostScript();
  std::string currentPlayerSelected;  // surname, set by the gym
  eng::ObjectRef ShowBorderGO;        // shown when the pool is empty
  eng::Ref<BlizzardScript> BoostBlizzard, OverlayGO;
  eng::Ref<eng::TextWidget> text, CurrentPermanentBoostPoolText;
  eng::ObjectRef GymGO;  // receives "Recalc" after a point is spent
  void Start() override;
  void RecalcPermanentBoosts(int n);
  void BoostCharacter();
};

// The lightning effect: frames every 0.05 s of game time on its own image or renderer.
class BlizzardScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BlizzardScript)
  BlizzardScript();
  std::vector<std::shared_ptr<const eng::Image>> BlizzardTexture;  // at least 11, 24 when big
  std::vector<std::shared_ptr<const eng::Image>> BoltTexture;
  eng::ObjectRef BoltGO;
  std::string LightningBoltSound = "Sounds/LightningBolt";
  bool BigEffectBool = false;
  void BlizzardFunc();
  void PlayLightingBoltSound();

 private:
  eng::Sequence Lightning();
  void showFrame(eng::Object& on, const std::shared_ptr<const eng::Image>& frame);
};

}  // namespace fighter
