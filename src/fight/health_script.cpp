// HealthScript: initialisation, life, energy and the pool, the knock-out bar, cuts and face
// damage, the trouble phase and the frame.
#include "fight/health_script.h"

#include <algorithm>

#include "fight/ai.h"
#include "fight/fighter_extras.h"
#include "fight/health_rules.h"
#include "fight/input_script.h"
#include "fight/keys.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/render/components.h"
#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace {
// A missing bar reads as width 0, so the scale derived from it is 0 too and the fight goes on
// without that bar.
float widthOf(const eng::Ref<eng::RectTransform>& bar) { return bar ? bar->sizeDelta.x : 0.0f; }
void setWidth(const eng::Ref<eng::RectTransform>& bar, float w) {
  if (bar) bar->sizeDelta.x = w;
}
// A width of 240 over 120 points gives 2 units per point; zero points give 0 instead of a division
// by zero.
float perPoint(float width, float points) { return points != 0 ? width / points : 0.0f; }
}  // namespace

HealthScript::HealthScript() {
  expose("GetEnergy", &HealthScript::GetEnergy);
  expose("StromatchHit", &HealthScript::StromatchHit);
  expose("CutFunction", &HealthScript::CutFunction);
  expose("ResetKOBar", &HealthScript::ResetKOBar);
  expose("ResetKOBarInstant", &HealthScript::ResetKOBarInstant);
  expose("Restart", &HealthScript::Restart);
  expose("PlayArmsUp", &HealthScript::PlayArmsUp);
  expose("StartKoMiniGame", &HealthScript::StartKoMiniGame);
  expose("StartBackToFight", &HealthScript::StartBackToFight);
}

// ---- links

InputScript* HealthScript::input() const { return object().get<InputScript>(); }
// Callers must test the result, since an absent fighter yields null.
InputScript* HealthScript::controllerOf(const eng::ObjectRef& fighter) const {
  return fighter ? fighter->get<InputScript>() : nullptr;
}
HealthScript* HealthScript::otherHealth() const {
  const eng::ObjectRef& other = Player1Bool ? Player2GO : Player1GO;
  return other ? other->get<HealthScript>() : nullptr;
}
// Player 2 alone is asked, so null covers both a missing player 2 and one without an AI; callers
// then leave the punch timing as it is.
AI* HealthScript::computer() const { return Player2GO ? Player2GO->get<AI>() : nullptr; }
bool HealthScript::koBarShown() const { return KOBarAll && KOBarAll->activeSelf(); }

void HealthScript::Message(const eng::ObjectRef& target, const char* op) {
  if (target) target->sendMessage(op);
}

// ---- initialisation

void HealthScript::Start() {
  LastSceneInt = world().store().get(keys::LastScene);
  // The cut overlays are loaded with the scene but shown only when a cut opens: their decoded
  // pixels go (4 MB each) once the loader's hold on them has passed, and come back on a worker
  // when a cut begins (CutTexture).
  cutsToLetGo_ = 0;
  // Entry 0 is skipped, and the second bound keeps the shift inside the mask. A bit is set only
  // for a present image, which is why LetCutsGo can dereference an entry without testing it again.
  for (std::size_t n = 1; n < Cuts.size() && n < 8 * sizeof cutsToLetGo_; ++n)
    if (Cuts[n] && eng::pixels::reloadable(*Cuts[n])) cutsToLetGo_ |= 1u << n;
  const float full = rules::fullLife(StartLife, lifePercentage);
  // StartLife changes meaning here, from the scene base to full life: a base of 100 at 120 percent
  // becomes 120. The clamps and cut refills in GetLife rely on the new value.
  life = StartLife = full;
  // With full life 120 and a draw of 5000, the cut budget and the knock-out threshold are both 60.
  CutTotalF = rules::cutBudget(full, eng::Random::game().range(4500, 5500));
  StartKOBarLife = full - CutTotalF;  // between 45 % and 55 % of full life
  energy = MaxEnergyPool = StartEnergy;
  LifeBarStartSize = widthOf(LifeBar);
  LifePointMultiplicator = perPoint(LifeBarStartSize, full);
  EnergyBarStartSize = widthOf(EnergyBar);
  if (PracticeBool) {
    EnergyPointMultiplicator = perPoint(EnergyBarStartSize, energy);
  } else {
    KoBarSizeStart = widthOf(KoBar);
    auto* opponent = controllerOf(Player1Bool ? Player2GO : Player1GO);
    // Entry 1 needs a list of at least two. Without an opponent or such a kick the scale becomes 0
    // and damage no longer moves the bar. A bar of width 300, a kick of 20 and defence 0 give 300
    // / (2 x 20 x 0.9), about 8.33 per point, so one such kick takes about 167.
    const float secondKick = opponent && opponent->AttackDamageLegKicksList.size() > 1
                                 ? opponent->AttackDamageLegKicksList[1]
                                 : 0.0f;
    KoBarMultiplicator =
        secondKick > 0 ? rules::koBarMultiplicator(KoBarSizeStart, secondKick, DefenseF) : 0;
    // An unopened bar at width 0 does not count as emptied, because GetLife tests for a width
    // below 0.
    setWidth(KoBar, 0);
    EnergyPointMultiplicator = perPoint(EnergyBarStartSize, StartEnergy);
    // Outside practice the fight begins at 100 energy whatever the cap, while the bar is scaled by
    // the cap: with a cap of 120 and a width of 240 the bar starts at 200.
    energy = 100;
  }
  ShowEnergy();
  ShowLife();
  if (!PracticeBool) energyRegen = rules::energyRegen(StartEnergy);
}

void HealthScript::Restart() {
  const float full = rules::fullLife(StartLife, lifePercentage);
  life = StartLife = full;
  // For full life 100, a draw of 4000 gives a budget of 40 and a threshold of 60; a draw of 4999
  // brings the threshold down to 50.01.
  CutTotalF = rules::cutBudget(full, eng::Random::game().range(4000, 5000));
  StartKOBarLife = full - CutTotalF;  // 40 % to 50 %
  energy = MaxEnergyPool = StartEnergy;
  LifePointMultiplicator = perPoint(LifeBarStartSize, full);
  setWidth(LifeBar, LifeBarStartSize);
  EnergyBarStartSize = widthOf(EnergyBar);
  if (!PracticeBool) {
    KoBarSizeCur = KoBarSizeStart;
    setWidth(KoBar, KoBarSizeStart);
    auto* opponent = controllerOf(Player1Bool ? Player2GO : Player1GO);
    const float thirdPunch =
        opponent && opponent->AttackDamageList.size() > 2 ? opponent->AttackDamageList[2] : 0.0f;
    KoBarMultiplicator =
        thirdPunch > 0 ? rules::koBarMultiplicatorRestart(KoBarSizeStart, thirdPunch, DefenseF) : 0;
  }
  // The scale is taken while energy still equals the cap. Setting energy to 100 first would scale
  // the bar by the wrong number whenever the cap is not 100.
  EnergyPointMultiplicator = perPoint(EnergyBarStartSize, energy);
  energy = 100;
  ShowEnergy();
  ShowLife();
  energyRegen = rules::energyRegen(StartEnergy, true);
}

void HealthScript::ShowEnergy() {
  setWidth(EnergyBar, EnergyPointMultiplicator * energy);
  if (EnergyText) EnergyText->text = eng::wholeText(energy);
}

void HealthScript::ShowLife() {
  setWidth(LifeBar, LifePointMultiplicator * life);
  if (LifeText) LifeText->text = eng::wholeText(life);
}

// ---- energy

void HealthScript::StromatchHit(float EnergyLoose) {
  // The argument is signed despite its name: negative costs energy, positive restores it. The
  // result stays between 0 and the current, possibly shrunken, cap.
  energy = rules::changeEnergy(energy, EnergyLoose, StartEnergy);
  ShowEnergy();
}

void HealthScript::GetEnergy(float EnergyLoose) {
  // The change is applied first, so the bite judges the new energy. This holds for regeneration
  // ticks as well: a fighter still below 25 after a tick loses cap. With cap and pool at 100 one
  // bite takes 0.075. Energy cannot end above the lowered cap, since a bite needs energy below 25
  // and a cap of at least 60.
  StromatchHit(EnergyLoose);
  const float cap = rules::poolBite(energy, StartEnergy, MaxEnergyPool,
                                    LastSceneInt == static_cast<int>(Mode::StandUpChallenge));
  if (cap != StartEnergy) {
    StartEnergy = cap;
    setWidth(EnergyPoolBar, EnergyPointMultiplicator * StartEnergy);
  }
}

// ---- life

void HealthScript::GetLife(float LifeFloat, int KO) {
  const auto kind = static_cast<HitKind>(KO);
  // Life is left unclamped until the end, so the tests below see the raw result: 0 or less leads
  // to KnockOut, and healing beyond full life is cut back last.
  life += LifeFloat;
  // Practice and sparring have no ending: a fighter there is never knocked out, whatever hits.
  if (PracticeBool) life = std::max(life, 1.0f);

  // The knock-out bar drains only below the threshold; the first damage call after it
  // opened is not counted.
  if (life > 0 && !PracticeBool && !SendKoOnce) {
    // StartKoBar sets the counter to 1. The next call finds 1, drains nothing and lowers it to 0;
    // the call after that drains. It may run on below 0, as only values above 0 block the drain.
    if (koBarShown() && life < StartKOBarLife && DoNotCalcKODmgINT <= 0) {
      // Damage is negative, so the sum shrinks: at 8.33 per point a blow of 20 takes about 167 off
      // a width of 300.
      KoBarSizeCur += KoBarMultiplicator * LifeFloat;
      setWidth(KoBar, KoBarSizeCur);
    }
    if (KoBarSizeCur < 0) {
      ++KoCounterInt;
      Message(CriticalSoundGO, "PlayCriticalSound");
      if (KoCounterInt <= 2) {
        // Knock-down.
        KoBarSizeCur = 0;
        setWidth(KoBar, 0);
        StartKoMiniGame(KO);
        if (GameLogicGO)
          if (auto* combo = GameLogicGO->get<ComboBarsScript>()) combo->HideComboBtns();
        ResetBothRages();
        // This refills the stored width as well as hiding the bar. Left below 0, it would count as
        // another emptying on the next call.
        ResetKOBarInstant();
        SuperPunchBorder.setActive(false);
      } else {
        // The third emptying ends the fight, life or not.
        PlayKoState(KO);
        if (!SendKoOnce) {
          // The flag is set before the message goes out, so a handler that calls back into this
          // fighter cannot cause a second Win.
          SendKoOnce = true;
          if (GameLogicGO) GameLogicGO->sendMessage("Win", Player1Bool ? 1 : 0);
        }
        // Zero life also sends this call through KnockOut below; SendKoOnce is already set, so the
        // result is not announced twice.
        life = 0;
        ResetBothRages();
        if (auto* motion = object().get<MotionPlayer>()) motion->KOAnimation();
      }
    }
    --DoNotCalcKODmgINT;
  }

  if (life <= 0) {
    KnockOut(KO);
  } else if (auto* motion = object().get<MotionPlayer>()) {
    motion->PainAnimation();
  }

  // Practice keeps its life within full life too, and shows it.
  if (PracticeBool) {
    // Practice returns here, before face damage and cuts, so those do not build up.
    life = std::min(life, StartLife);
    ShowLife();
    return;
  }

  if (isHeadHit(kind)) {
    // Face damage counts head blows, not their strength, and is added even for the blow that ends
    // the fight because the SendKoOnce return comes later.
    DamagedFaceValue += 0.175f;
    SetFace();
  }
  if (SendKoOnce) return;

  // Head damage counts double against the budget: a budget of 50 is overdrawn by anything beyond
  // 25 points.
  if (isHeadHit(kind)) CutTotalF += 2 * LifeFloat;
  if (CutTotalF < 0) {
    DamagedFaceValue += 10;
    SetFace();
    ++MidCutInt;
    if (MidCutInt >= 1 && MidCutInt <= 3) {
      // The next cut needs a whole full life of budget, which is more than half of full life in
      // head damage.
      CutTotalF = StartLife;
      // MidCutInt is already at least 1, so the CutFunction call inside StartKoBar returns at
      // once. Raising the counter later would open the first cut twice.
      if (!koBarShown()) StartKoBar(&object());
      StartCoroutine(CutTexture(MidCutInt));
      // The opponent's Effect reads this flag and shows blood instead of drops from now on.
      if (auto* in = input()) in->BloodDropsBool = true;
    } else if (int n = rules::lateCutTexture(kind)) {
      StartCoroutine(CutTexture(n));  // the counter stays negative: every call cuts again
    }
  }

  life = std::min(life, StartLife);
  ShowLife();
}

// GetLife comes here whenever life ends at 0 or below, so this can run again after the fight is
// decided; SendKoOnce limits the Win message to one. The state chosen by hit kind is played only
// with both fighters in the ring; otherwise there is just a body or a front version.
void HealthScript::KnockOut(int kind) {
  Message(CriticalSoundGO, "PlayCriticalSound");
  auto* mid = RingMidPos ? RingMidPos->get<MidPosition>() : nullptr;
  if (mid && mid->PlayersInTheRing == 2) {
    PlayKoState(kind);
  } else if (auto* in = input(); in && in->PlayerAnim) {
    in->PlayerAnim->Play(static_cast<HitKind>(kind) == HitKind::Body ? "StromatchKO"
                                                                     : "AnyKOFront");
  }
  if (!SendKoOnce) {
    SendKoOnce = true;
    if (LastSceneInt == static_cast<int>(Mode::StandUpChallenge)) eng::log::info("SEND IT");
    if (GameLogicGO) GameLogicGO->sendMessage("Win", Player1Bool ? 1 : 0);
  }
  life = 0;
  ResetBothRages();
  if (auto* motion = object().get<MotionPlayer>()) motion->KOAnimation();
  // Both fighters lose their block and dodge chances, not just the loser.
  for (const eng::ObjectRef* f : {&Player1GO, &Player2GO})
    if (auto* in = controllerOf(*f))
      in->EnemyBlockChance = in->EnemyBlockChanceBody = in->DodgeChance = 0;
  if (auto* ai = computer()) ai->CounterAttackChance = 0;
  StartCoroutine(CutTexture(6));
}

void HealthScript::PlayKoState(int kind) {
  // An empty name means that the kind has no state, and the animator is then left as it is.
  const char* state = rules::knockOutState(static_cast<HitKind>(kind));
  auto* in = input();
  if (*state && in && in->PlayerAnim) in->PlayerAnim->Play(state);
}

void HealthScript::ResetBothRages() {
  for (const eng::ObjectRef* f : {&Player1GO, &Player2GO})
    if (*f)
      if (auto* r = (*f)->get<RandomRage>()) r->Reset();
}

void HealthScript::SetFace() {
  if (PlayerMesh)
    if (auto* mesh = PlayerMesh->get<eng::MeshRenderer>())
      mesh->SetBlendShapeWeight(4, DamagedFaceValue);
}

void HealthScript::LetCutsGo() {
  // A bit is cleared only when the release succeeds. Update calls this each frame while a bit
  // remains, so a refused image is simply tried again.
  for (std::size_t n = 1; n < Cuts.size(); ++n)
    if ((cutsToLetGo_ >> n & 1u) && eng::pixels::release(*Cuts[n])) cutsToLetGo_ &= ~(1u << n);
}

eng::Sequence HealthScript::CutTexture(int n) {
  // The overlay is read back while the cut opens, so the frame that shows it only uploads it.
  if (n >= 0 && static_cast<std::size_t>(n) < Cuts.size() && Cuts[n]) {
    // The bit must go before the pixels are read back; otherwise LetCutsGo could release them
    // again before the overlay is shown.
    if (n < int(8 * sizeof cutsToLetGo_)) cutsToLetGo_ &= ~(1u << n);
    if (eng::pixels::reloadable(*Cuts[n])) world().resources().readPixelsSoon(Cuts[n]);
  }
  co_await eng::Seconds{0.65f};
  // The index is tested again because the first test guards only the read-ahead and does not end
  // the coroutine.
  if (BodySkin && n >= 0 && static_cast<std::size_t>(n) < Cuts.size() && Cuts[n])
    BodySkin->setTexture("_Overlay", Cuts[n]);
}

void HealthScript::CutFunction() {
  if (MidCutInt > 0) return;
  // The counter is raised before StartKoBar because the two call each other. StartKoBar calls this
  // method, which calls StartKoBar again; that inner call finds MidCutInt at 1, gets past
  // CutFunction and opens the bar. The outer call then sees the bar shown and stops, so a single
  // Trouble is started.
  MidCutInt = 1;
  DamagedFaceValue += 15;
  SetFace();
  if (!koBarShown()) StartKoBar(&object());
  StartCoroutine(CutTexture(1));
  if (auto* in = input()) in->BloodDropsBool = true;
}

void HealthScript::PlayArmsUp() {
  if (auto* in = input(); in && in->PlayerAnim) in->PlayerAnim->SetBool("ArmsUpBool", true);
}

// ---- the knock-out bar and the trouble phase

void HealthScript::StartKoBar(eng::Object* player) {
  if (PracticeBool) return;
  DoNotCalcKODmgINT = 1;
  // Life exactly at the threshold does not open the bar.
  if (koBarShown() || life >= StartKOBarLife) return;
  CutFunction();
  // The first cut opens the bar through this same call; it has then done the rest.
  if (koBarShown()) return;
  Message(Sounds, "CompleteCiritcalSoundFunc");
  KoBarSizeCur = KoBarSizeStart;
  setWidth(KoBar, KoBarSizeCur);
  KOBarAll.setActive(true);
  // ResetKOBarInstant hides the bar as well as its group, so both have to be shown again.
  if (KoBar) KoBar->object().setActive(true);
  if (auto* in = input(); in && in->PlayerAnim) in->PlayerAnim->SetBool("TroubleBool", true);

  auto* p1 = controllerOf(Player1GO);
  auto* p2 = controllerOf(Player2GO);
  if (player && player->get<AI>()) {
    // A controller's EnemyBlockChance is rolled for its opponent, so zeroing player 1's takes the
    // guard away from the hurt computer.
    if (p1) p1->EnemyBlockChance = p1->EnemyBlockChanceBody = 0;
    if (p2) {
      p2->DodgeChance = 0;
      p2->setEnabled(false);
    }
  } else {
    if (GameLogicGO)
      if (auto* touch = GameLogicGO->get<TouchScript>()) touch->NoPunchingBool = true;
    if (p1) {
      p1->setEnabled(false);
      p1->DodgeChance = 0;
    }
    if (p2) p2->EnemyBlockChance = p2->EnemyBlockChanceBody = 0;
    // The computer attacks at half its usual interval while the human is in trouble, 1 s in place
    // of 2 s for example. ResetKOBarInstant restores the interval, not Trouble.
    if (auto* ai = computer()) ai->PunchInterval = ai->StartPunchInterval * 0.5f;
  }
  if (player)
    if (auto* in = player->get<InputScript>()) in->ResetInputScript();
  StartCoroutine(Trouble(player));
}

// The phase ends in two steps: block and dodge chances return after 2.5 s, control after 4 s. The
// reference is taken by value so that the coroutine keeps its own copy across the waits.
eng::Sequence HealthScript::Trouble(eng::ObjectRef player) {
  co_await eng::Seconds{2.5f};
  auto* anim = input() ? input()->PlayerAnim.get() : nullptr;
  // A fighter knocked out during the wait gets nothing back; restoring the chances would undo the
  // zeros set by KnockOut.
  if (life <= 0) {
    if (anim) anim->SetBool("TroubleBool", false);
    co_return;
  }
  auto* p1 = controllerOf(Player1GO);
  auto* p2 = controllerOf(Player2GO);
  if (player && player->get<AI>()) {
    if (p1) {
      p1->EnemyBlockChance = StartBlockChance;
      p1->EnemyBlockChanceBody = StartBlockChanceBody;
    }
    if (p2) p2->DodgeChance = StartDodgeChance;
  } else {
    if (p2) {
      p2->EnemyBlockChance = StartBlockChance;
      p2->EnemyBlockChanceBody = StartBlockChanceBody;
    }
    if (p1) p1->DodgeChance = StartDodgeChance;
    if (GameLogicGO)
      if (auto* touch = GameLogicGO->get<TouchScript>()) touch->NoPunchingBool = false;
  }
  co_await eng::Seconds{1.5f};
  if (player)
    if (auto* in = player->get<InputScript>()) in->setEnabled(true);
  if (anim) anim->SetBool("TroubleBool", false);
}

void HealthScript::ResetKOBar() {
  if (PracticeBool) return;
  ResetKOBarInstant();
}

void HealthScript::ResetKOBarInstant() {
  // KoCounterInt is kept, so emptyings add up over separate openings of the bar until the third.
  KoBarSizeCur = KoBarSizeStart;
  setWidth(KoBar, KoBarSizeStart);
  KOBarAll.setActive(false);
  if (KoBar) KoBar->object().setActive(false);
  if (auto* ai = computer()) ai->PunchInterval = ai->StartPunchInterval;
  KoBarTimer = 0;
}

// ---- the frame

void HealthScript::Update() {
  const float dt = world().deltaTime();
  if (cutsToLetGo_) LetCutsGo();
  if (!PracticeBool && koBarShown()) {
    KoBarTimer += dt;
    // A fighter who lasts this long with the bar open gets it closed and refilled without a
    // knock-down.
    if (KoBarTimer > 7.096f) {
      KoBarTimer = 0;
      ResetKOBar();
    }
  }
  if (auto* in = input(); in && in->PlayerAnim) {
    in->PlayerAnim->SetLayerWeight(1, energy < 30 ? 1.0f : 0.6f);
    in->PlayerAnim->SetBool("NoStaminaBool", energy < 30);
  }
  Timer += dt;
  if (Timer > IntervalRegen) {
    // The timer restarts from 0, so time beyond the interval is dropped. With a cap of 100 a
    // normal fight regains 100 / 35 + 8.5, about 11.4 energy, per tick.
    Timer = 0;
    GetEnergy(energyRegen);
    if (PracticeBool) GetLife(15, HitKind::None);
  }
}

}  // namespace fight
