// HealthScript: a fighter's life, energy and shrinking energy pool with their bars and
// numbers, energy regeneration, the knock-out bar (the last resistance before a knock-down),
// face damage and cuts, the short trouble phase in which a hurt fighter can neither attack
// nor defend, and the decision whether a hit ends in a knock-down or a knock-out.
// Split by topic: health_script.cpp (life, energy, knock-out bar, trouble) and
// health_knockdown.cpp (the knock-down, the get-up and the way back into the fight).
//
// Initialises in Start, after both combat controllers have woken (it reads the opponent's
// scaled kick damage). Bars are interface images whose width (sizeDelta.x) shows the value;
// a width may go below 0, only drawing clamps it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "fight/moves.h"
#include "platform/scene/behaviour.h"

namespace eng {
class MeshRenderer;
class RectTransform;
class TextWidget;
struct Image;
}  // namespace eng

namespace fight {

class AI;
class InputScript;
class RandomRage;

class HealthScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HealthScript)
  HealthScript();

  // ---- scene references and values
  eng::ObjectRef Player1GO, Player2GO;
  bool Player1Bool = false;
  eng::Ref<eng::RectTransform> LifeBar, EnergyBar, EnergyPoolBar, KoBar;
  eng::Ref<eng::TextWidget> LifeText, EnergyText;
  eng::ObjectRef KOBarAll;               // the knock-out bar group
  eng::ObjectRef GameLogicGO;            // director, round clock, movement, endings, combo buttons
  eng::ObjectRef Sounds;                 // the fight's clip player
  eng::ObjectRef CriticalSoundGO;        // carries PlayCiticalSound
  eng::ObjectRef RingMidPos;             // carries MidPosition
  eng::Ref<eng::MeshRenderer> BodySkin;  // the body whose "_Overlay" shows cuts
  std::vector<std::shared_ptr<const eng::Image>> Cuts;  // entries 1..6 are used
  eng::ObjectRef SuperPunchBorder;
  bool PracticeBool = false;
  float IntervalRegen = 1;  // seconds between regeneration ticks
  // Knock-down objects.
  eng::ObjectRef PlayerKoCam, KoBlackScreen, MainCam, KOTextGO, MiniGameGO, LogoTransitionGO;

  // ---- state
  float life = 0;
  float StartLife = 100;  // scene base; full life after initialisation
  float lifePercentage = 100;
  float energy = 0;
  float StartEnergy = 100;  // the energy cap, shrinking while exhausted
  float MaxEnergyPool = 100;
  float energyRegen = 0;
  float Timer = 0;
  float LifeBarStartSize = 0, EnergyBarStartSize = 0, KoBarSizeStart = 0;
  float LifePointMultiplicator = 0, EnergyPointMultiplicator = 0, KoBarMultiplicator = 0;
  float StartKOBarLife = 0;  // below it the knock-out bar can open
  float CutTotalF = 0;       // head damage still needed for the next cut
  int MidCutInt = 0;
  float DamagedFaceValue = 0;
  float KoBarSizeCur = 0;
  int KoCounterInt = 0;  // knock-out bar emptyings so far
  bool SendKoOnce = false;
  float KoBarTimer = 0;
  int DoNotCalcKODmgINT = 0;
  float StartDodgeChance = 0, StartBlockChance = 0, StartBlockChanceBody = 0, DefenseF = 0;
  int LastSceneInt = 0;
  eng::ObjectRef PlayerMesh;  // the body mesh (face blend shape 4)

  // ---- operations
  // Negative LifeFloat is damage, positive healing; KO is the hit kind.
  void GetLife(float LifeFloat, int KO);
  void GetLife(float LifeFloat, HitKind kind) { GetLife(LifeFloat, static_cast<int>(kind)); }
  void GetEnergy(float EnergyLoose);     // with the pool drain
  void StromatchHit(float EnergyLoose);  // without it (body hits)
  // Opens this fighter's knock-out bar; `player` is this fighter.
  void StartKoBar(eng::Object* player);
  void CutFunction();
  void ResetKOBar();
  void ResetKOBarInstant();
  void Restart();  // a fresh opponent in the challenge
  void PlayArmsUp();
  // Knock-downs.
  void StartKoMiniGame(int KO);
  void StartBackToFight();

  // The knock-out bar group is shown.
  bool koBarShown() const;
  InputScript* input() const;  // this fighter's combat controller

  void Start() override;
  void Update() override;

 private:
  void ShowEnergy();
  void ShowLife();
  void KnockOut(int kind);
  void ResetBothRages();
  void PlayKoState(int kind);
  eng::Sequence CutTexture(int n);
  void LetCutsGo();
  eng::Sequence Trouble(eng::ObjectRef player);
  eng::Sequence Player1Down();
  eng::Sequence Player2Down(int kind);
  eng::Sequence BackToFight(float wait);
  void SetFace();
  void Message(const eng::ObjectRef& target, const char* op);
  HealthScript* otherHealth() const;
  unsigned cutsToLetGo_ = 0;  // bit n: Cuts[n] still holds decoded pixels it may let go
  AI* computer() const;
  InputScript* controllerOf(const eng::ObjectRef& fighter) const;
};

}  // namespace fight
