// InputScript: hit arming and reactions, guards and block rolls, the guard timers, leg blocks,
// dodges, and the per-frame resolution of this fighter's blocked and landed blows.
#include <array>

#include "fight/camera_script.h"
#include "fight/combat_rules.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace fight {

// ---- arming and reactions

void InputScript::Arm(bool head, bool leg, int left) {
  // One of the two flags is set and the other cleared, so an armed blow resolves as head or body,
  // not both. Any value of left other than 1 picks the right limb. A missing limb or detector arms
  // nothing, yet this fighter is still marked as the attacker.
  HeadPunchBool = head;
  BodyPunchBool = !head;
  const auto& limb = leg ? (left == 1 ? LeftLegCollider : RightLegCollider)
                         : (left == 1 ? LeftHandCollider : RightHandCollider);
  if (limb)
    if (auto* detector = limb->object().get<HitDetector>()) detector->HitOnBool = true;
  SetOwnAttacker(true);
}

namespace {
// The reaction flags in the order of their kind numbers 1..11.
using I = InputScript;
// These are pointers to members, so one table serves both setting a flag by number and clearing
// the whole set. Reordering it changes which reaction a kind number selects.
constexpr std::array<bool I::*, 11> kReactions{
    &I::BodyRightBool, &I::FrontBool,           &I::UpBool,           &I::RightBool,
    &I::LeftBool,      &I::HeadKickBoolRight,   &I::HeadLeftKickBool, &I::BodyLeftBool,
    &I::LowKickBool,   &I::BigStromatchHitBool, &I::MidKickBool};
}  // namespace

void InputScript::ResetPassivKO(int kind) {
  // Clearing first leaves at most one reaction set: kind 3 picks index 2, UpBool, and a kind
  // outside 1..11 leaves none. ResolveHits deals damage for each flag it finds, so a leftover
  // would add a second hit.
  ResetKOValues();
  if (kind >= 1 && kind <= 11) this->*kReactions[static_cast<std::size_t>(kind - 1)] = true;
}

void InputScript::ResetKOValues() {
  for (bool I::*flag : kReactions) this->*flag = false;
}

// ---- guards

void InputScript::MyResetBlock() {
  // The two My resets lower this fighter's own guard; resetBlock and resetBlockBody lower the
  // opponent's.
  if (PlayerAnim) PlayerAnim->SetBool("BlockUp", false);
  BlockUPBool = false;
  BlockTimer = 0;
}

void InputScript::MyResetBodyBlock() {
  if (PlayerAnim) PlayerAnim->SetBool("BlockDown", false);
  BlockDownBool = false;
  BlockTimer = 0;
}

void InputScript::BlockHeadFunc() {
  if (PlayerAnim) {
    PlayerAnim->SetBool("BlockDown", false);
    PlayerAnim->SetBool("BlockUp", true);
  }
  // Head and body guard exclude each other, in the flags as in the animator, because ResolveHits
  // reads the flags to tell a blocked blow from a landed one.
  BlockDownBool = false;
  BlockUPBool = true;
}

void InputScript::BlockBodyFunc() {
  if (PlayerAnim) {
    PlayerAnim->SetBool("BlockUp", false);
    PlayerAnim->SetBool("BlockDown", true);
  }
  BlockUPBool = false;
  BlockDownBool = true;
}

void InputScript::ActivateBlock() {
  // This runs on the attacker's controller and raises the guard of the opponent.
  if (auto* oa = otherAnim()) {
    oa->SetBool("BlockDown", false);
    oa->SetBool("BlockUp", true);
  }
  if (auto* o = other()) o->BlockUPBool = true;
}

void InputScript::ActivateBlockBody() {
  if (auto* oa = otherAnim()) oa->SetBool("BlockDown", true);
  if (auto* o = other()) o->BlockDownBool = true;
  // The flag stays on the attacker's side, where SendLowLegKickBlock waits for it together with
  // LowKickHard1.
  LowLegKickBlock = true;
}

void InputScript::resetBlock() {
  if (auto* oa = otherAnim()) oa->SetBool("BlockUp", false);
  if (auto* o = other()) o->BlockUPBool = false;
  // The leg and mid kick blocks belong to the head guard and end with it, so a later kick does not
  // play a block for a guard that is gone.
  LegBlockBool = MidKickBlockBool = false;
}

void InputScript::resetBlockBody() {
  if (auto* oa = otherAnim()) oa->SetBool("BlockDown", false);
  if (auto* o = other()) o->BlockDownBool = false;
  LowLegKickBlock = false;
}

// ---- block rolls, made for the opponent at the start of a move

void InputScript::BlockingCalc() {
  auto* o = other();
  // An opponent whose guard has just dropped gets no roll, and the guard state is left untouched.
  if (!o || o->NoBlockBool) return;
  const float r = eng::Random::game().range(0.0f, 10000.0f);
  // The attacker's own EnemyBlockChance decides whether the opponent blocks. Success raises the
  // head guard and lets the leg and mid kick block animations play; failure drops both guards so
  // that the blow can land.
  if (rules::blockRollSucceeds(r, EnemyBlockChance)) {
    LegBlockBool = MidKickBlockBool = true;
    ActivateBlock();
    if (auto* oa = otherAnim()) oa->SetBool("BlockDown", false);
  } else {
    resetBlock();
    resetBlockBody();
    LegBlockBool = MidKickBlockBool = false;
    NoBlockBool = false;
    BlockTimer = 0;
  }
}

void InputScript::BlockingBodyCalc() {
  auto* o = other();
  if (!o || o->NoBlockBool) return;
  const float r = eng::Random::game().range(0.0f, 10000.0f);
  auto* oh = otherHealth();
  // The body chance also depends on the opponent's current and full life; without a health script
  // the plain chance is used.
  const float chance = oh ? rules::bodyBlockChance(EnemyBlockChanceBody, oh->life, oh->StartLife)
                          : EnemyBlockChanceBody;
  if (rules::blockRollSucceeds(r, chance)) {
    ActivateBlockBody();
    if (auto* oa = otherAnim()) oa->SetBool("BlockUp", false);
  } else {
    resetBlock();
    resetBlockBody();
  }
}

// ---- guard timers (the holds act only on values given in the scene)

void InputScript::BlockFunc() {
  const float dt = world().deltaTime();
  // NoBlockBool is a pause of half a second after a guard drops, during which the opponent's block
  // rolls for this fighter are skipped. It shares BlockTimer with the holds below.
  if (NoBlockBool) {
    BlockTimer += dt;
    if (BlockTimer > 0.5f) {
      NoBlockBool = false;
      BlockTimer = 0;
    }
  }
  struct Hold {
    // A reference, so clearing it in the loop clears the controller's own flag.
    bool& held;
    void (InputScript::*release)();
    const char* line;
  };
  Hold holds[] = {{BlockBodyBool, &InputScript::resetBlockBody, "Reset BodyBlock"},
                  {BlockHeadBool, &InputScript::resetBlock, "Reset Head Block"}};
  for (Hold& h : holds) {
    if (!h.held) continue;
    BlockTimer += dt;
    if (Player1Bool) {
      // Each second the guard this side holds for the opponent may drop.
      if (BlockTimer > 1) {
        BlockTimer = 0;
        const float r = eng::Random::game().range(100.0f, 10000.0f);
        // The draw divided by 100 lies between 1 and 100. A BlockOffChance of 30 releases the
        // guard for draws up to 3000, about 29 percent of them; below 1 it does not release, and
        // at 100 it does every time.
        if (BlockOffChance >= r / 100) {
          (this->*h.release)();
          eng::log::info("{}", h.line);
          NoBlockBool = true;
          h.held = false;
        } else {
          ActivateBlock();
        }
      }
    } else if (BlockTimer > 2.25f) {
      // The other side holds for a fixed 2.25 s, without a roll.
      BlockTimer = 0;
      (this->*h.release)();
      eng::log::info("{}", h.line);
      NoBlockBool = true;
      h.held = false;
    }
  }
}

// ---- leg blocks (animations only)

void InputScript::SendLegKickBlock() {
  if (HeadLegKickRightBool && LegBlockBool)
    if (auto* oa = otherAnim()) oa->Play("BodyLegBlock");
}

void InputScript::SendLowLegKickBlock() {
  // Both flags are needed, the block granted and the kick thrown, and both are used up below so
  // that one kick plays one block.
  if (!(LowLegKickBlock && LowKickHard1)) return;
  if (auto* oa = otherAnim()) oa->Play("LowLegKickNew");
  eng::log::info("LOOOOOOW KIIIICK");
  LowLegKickBlock = LowKickHard1 = false;
}

void InputScript::SendMidKickBlock() {
  if (!(MidKickBool && MidKickBlockBool)) return;
  if (auto* oa = otherAnim()) oa->Play("BodyLegBlock");
  eng::log::info("MidKickBlock KIIIICK");
  MidKickBool = MidKickBlockBool = false;
}

// ---- dodges: the opponent slips this fighter's blow

void InputScript::Dodge(const char* opponentBool) {
  auto* o = other();
  // An opponent who is attacking or has an attack queued cannot slip.
  if (o && (!o->AttackList.empty() || o->NextAttackBool || o->AttackParam() != 0)) return;
  // Layer 2 of this fighter's animator must be idle, so no dodge starts while another state plays
  // there.
  if (!PlayerAnim || !PlayerAnim->IsInState(2, "None")) return;
  const float r = eng::Random::game().range(0.0f, 10000.0f);
  if (!rules::dodgeRollSucceeds(r, DodgeChance)) return;
  // These stops come before the energy test, so a successful roll halts this fighter even when the
  // opponent is too tired to slip.
  if (auto* mv = movement()) mv->StopMovement();
  StopAnimOnHit();
  auto* oh = otherHealth();
  // The opponent needs more than 15 energy; exactly 15 is refused.
  if (!enabled() || !oh || oh->energy <= 15) return;
  if (auto* oa = otherAnim()) {
    // The layer goes to full weight for the slip; EndDodge, called on the one who slipped, brings
    // it back to 0.6.
    oa->SetLayerWeight(2, 1);
    oa->SetBool(opponentBool, true);
  }
  DodgeBool = true;
  StartCoroutine(DodgeWindow());
}

eng::Sequence InputScript::DodgeWindow() {
  // The fists shrink so that they miss, for 0.7 s of game time.
  for (auto* fist : {LeftHandCollider.get(), RightHandCollider.get()})
    if (fist) fist->setScale(0.2f);
  co_await eng::Seconds{0.7f};
  for (auto* fist : {LeftHandCollider.get(), RightHandCollider.get()})
    if (fist) fist->setScale(1);
  DodgeBool = false;
}

void InputScript::EndDodge(const char* ownBool) {
  StopAnimOnHit();
  if (auto* mv = movement()) mv->StopMovement();
  if (PlayerAnim) {
    PlayerAnim->SetLayerWeight(2, 0.6f);
    PlayerAnim->SetBool(ownBool, false);
  }
  DodgeBool = false;
}

// ---- resolution of this fighter's blows, one frame after the contact

void InputScript::SetOwnAttacker(bool on) {
  // The conditional yields the chosen field itself, so the assignment writes to this fighter's
  // side of the movement script.
  if (auto* mv = movement()) (Player1Bool ? mv->Player1AttackerBool : mv->Player2AttackerBool) = on;
}

void InputScript::ClearOpponentAttacker() {
  if (auto* mv = movement())
    (Player1Bool ? mv->Player2AttackerBool : mv->Player1AttackerBool) = false;
}

void InputScript::SetOpponentLayer2(float weight) {
  if (auto* oa = otherAnim()) oa->SetLayerWeight(2, weight);
}

void InputScript::ShakeCamera(float strength) {
  if (!MainCameraGO) return;
  // The side is set before the message so that the camera script already has it when the shake
  // starts.
  if (auto* cam = MainCameraGO->get<CameraScript>()) cam->Player1Bool = Player1Bool;
  MainCameraGO->sendMessage("StartShake", strength);
}

void InputScript::Count() {
  // A special or heavy blow counts as a kick only while OnceBool is clear, and otherwise as a
  // punch. ResolveHits clears the flag before each landed head blow.
  if ((SuperPunchActivBool || HeavyKickActivBool) && !OnceBool)
    ++TotalKicks;
  else
    ++TotalPunches;
  OnceBool = true;
}

void InputScript::Effect(const eng::ObjectRef& blood, const eng::ObjectRef& drops) {
  auto* o = other();
  // HealthScript sets BloodDropsBool when a cut opens, so a cut opponent shows blood and an uncut
  // one drops.
  const eng::ObjectRef& shown = o && o->BloodDropsBool ? blood : drops;
  if (!shown) return;
  shown->setActive(true);
  if (auto* a = shown->get<eng::Animator>()) a->Play("Drops");
}

void InputScript::HitSoundAndKoBar() {
  if (SuperPunchActivBool) {
    HardPunchSoundSoundFunc();
    // A landed special puts the opponent in trouble.
    auto* own = health();
    auto* oh = otherHealth();
    // StartKoBar checks the life threshold itself, so a special on a healthy opponent opens
    // nothing. The call comes before the damage: it sets the counter that makes GetLife skip one
    // drain, so the blow that opens the bar does not also drain it.
    if (oh && !(own && own->PracticeBool) && !oh->koBarShown()) oh->StartKoBar(OtherPlayer.get());
  } else if (HeavyKickActivBool) {
    LegKickSound();
  } else {
    PunchSound();
  }
}

// Blocked blows are settled before landed ones, and each case clears its contact flags. A flag
// left set would resolve the same contact again on the next call.
void InputScript::ResolveHits() {
  auto* o = other();
  auto* oh = otherHealth();
  if (!o || !oh) return;
  const float rage = AddRageDamageValue;

  auto blocked = [&] {
    const float b = rules::blockedDamage(SendDamage, rage, DefenseF);
    // A blocked blow cannot take the last life: with life 3 and blocked damage 3 nothing is dealt.
    // It can still drain a shown knock-out bar. Blocked head blows also pass the body kind.
    if (oh->life > b) oh->GetLife(-b, HitKind::Body);
    ++HitStrike;
    ++TotalBlocks;
    // Being blocked costs the attacker 5 energy, and through GetEnergy it can also shrink the cap
    // of a tired fighter.
    if (auto* own = health()) own->GetEnergy(-5);
    ShakeCamera(0.25f);
    BlockSoundFunc();
    if (PlayerAnim) PlayerAnim->SetBool("Break", true);
  };

  // A: blocked body blow.
  if (o->BlockDownBool && BodyBool && BodyPunchBool) {
    blocked();
    SuperPunchActivBool = HeadPunchBool = BodyBool = false;
    SetOpponentLayer2(0.6f);
    ClearOpponentAttacker();
  }

  // B: blocked head blow.
  if (o->BlockUPBool && HeadBool && HeadPunchBool) {
    if (SuperPunchActivBool || HeavyKickActivBool) {
      SuperPunchActivBool = HeavyKickActivBool = false;
      SetOpponentLayer2(0.6f);
    }
    blocked();
    // Clearing HeadBool also keeps the landed head case below from taking up the same blow.
    HeadPunchBool = HeadBool = false;
    auto* oa = otherAnim();
    // Whichever punch was armed, the opponent plays the same central block, and the flag is used
    // up with it.
    for (bool* flag : {&FrontBool, &UpBool, &RightBool, &LeftBool}) {
      if (!*flag) continue;
      if (oa) oa->Play("BlockCenter");
      *flag = false;
    }
    SetOpponentLayer2(0.6f);
    ClearOpponentAttacker();
  }

  // Rage multiplies the damage, so a value of 1 changes nothing. The result is positive and has to
  // be negated for GetLife, where a positive number heals.
  const float d = rage * SendDamage;

  // C: landed head blow.
  if (HeadBool && HeadPunchBool && !o->BlockUPBool) {
    OnceBool = false;
    eng::log::info("Head DAMAGE : {}", SendDamage);
    SetOpponentLayer2(0.6f);
    ReplayAttack = ReplayAttackNow;
    ++HitStrike;
    ++RoundHits;
    ComboBarFunc();
    SuperPunchBarFunc();
    HitSoundAndKoBar();
    if (PlayerAnim) PlayerAnim->SetBool("Break", true);

    // Selects the side of the effect and the counter: the Count entries leave the choice between
    // punch and kick to Count, while KickLeft adds a kick directly.
    enum class Then { CountFront, CountRight, CountLeft, KickLeft };
    struct HeadReaction {
      bool InputScript::*flag;
      HitKind kind;
      const char* state;
      float shake;
      Then then;
      bool fullLayerFirst;
    };
    static const HeadReaction kHead[] = {
        {&I::FrontBool, HitKind::Front, "HeadBack", 0.5f, Then::CountFront, false},
        {&I::UpBool, HitKind::Uppercut, "HeadUp", 1, Then::CountFront, false},
        {&I::RightBool, HitKind::HeadRight, "HeadRight", 0.5f, Then::CountRight, false},
        {&I::LeftBool, HitKind::HeadLeft, "HeadLeft", 0.5f, Then::CountLeft, false},
        {&I::HeadKickBoolRight, HitKind::HeavyHead, "BigHitHead", 1.25f, Then::KickLeft, false},
        {&I::HeadLeftKickBool, HitKind::HeadLeft, "BigHitHeadLeft", 1.25f, Then::KickLeft, true},
    };
    // The loop does not stop at the first match, so it relies on a single reaction flag being set
    // per blow.
    for (const HeadReaction& r : kHead) {
      if (!(this->*r.flag)) continue;
      // This has to follow the 0.6 set at the start of the case, or the strong reaction would play
      // at reduced weight.
      if (r.fullLayerFirst) SetOpponentLayer2(1);
      oh->GetLife(-d, r.kind);
      if (auto* oa = otherAnim()) oa->Play(r.state);
      ShakeCamera(r.shake);
      this->*r.flag = false;
      switch (r.then) {
        case Then::CountFront:
          Effect(FrontHitBlood, FrontHitDrops);
          Count();
          break;
        case Then::CountRight:
          Effect(RightHitBlood, RightHitDrops);
          Count();
          break;
        case Then::CountLeft:
          Effect(LeftHitBlood, LeftHitDrops);
          Count();
          break;
        case Then::KickLeft:
          Effect(LeftHitBlood, LeftHitDrops);
          ++TotalKicks;
          break;
      }
    }
    // The blow's kind is cleared last because HitSoundAndKoBar and Count read it above.
    HeadPunchBool = HeadBool = SuperPunchActivBool = HeavyKickActivBool = false;
    ClearOpponentAttacker();
  }

  // D: landed body blow.
  if (BodyBool && BodyPunchBool && !o->BlockDownBool) {
    ++HitStrike;
    ++RoundHits;
    ComboBarFunc();
    SuperPunchBarFunc();
    ReplayAttack = ReplayAttackNow;
    SetOpponentLayer2(0.6f);
    HitSoundAndKoBar();
    ShakeCamera(0.35f);
    // A landed body blow also costs a little energy, without the cap loss that GetEnergy could
    // bring.
    oh->StromatchHit(-0.3f);
    if (PlayerAnim) PlayerAnim->SetBool("Break", true);
    auto play = [&](const char* state) {
      if (auto* oa = otherAnim()) oa->Play(state);
    };
    if (BodyLeftBool) {
      BodyLeftBool = false;
      play("LeftBody");
      oh->GetLife(-d, HitKind::Body);
      Count();
      eng::log::info("DAMAGE : {}", SendDamage);
    }
    if (BodyRightBool) {
      BodyRightBool = false;
      oh->GetLife(-d, HitKind::Body);
      play("RightBody");
      Count();
      eng::log::info("DAMAGE : {}", SendDamage);
    }
    if (LowKickBool) {
      LowKickBool = false;
      // A low kick never knocks out by life and never empties a shown knock-out bar.
      if (!PracticeBool && oh->life > d) {
        if (oh->koBarShown()) {
          const bool raging = this->rage() && this->rage()->RageBool;
          const float mult = oh->KoBarMultiplicator * (raging ? 2.0f : 1.0f);
          const float width = oh->KoBar ? oh->KoBar->sizeDelta.x : oh->KoBarSizeCur;
          // The blow is tested against the bar before it is dealt. With width 100, scale 8 and
          // damage 10, 20 remains and the kick counts; raging doubles the scale to 16, the result
          // is -60 and no life is taken. The reaction and the kick count follow either way.
          if (width - SendDamage * mult >= 0) oh->GetLife(-d, HitKind::Body);
        } else {
          oh->GetLife(-d, HitKind::Body);
        }
      }
      play("GetLegKick");
      ++TotalKicks;
    }
    if (BigStromatchHitBool) {
      BigStromatchHitBool = false;
      // The heavy body reaction replaces the 0.6 set above with full weight.
      SetOpponentLayer2(1);
      oh->GetLife(-d, HitKind::Body);
      play("BigReactionStromatch");
      ++TotalKicks;
    }
    // BodyPunchBool may stay set, since without BodyBool no body case fires and the next Arm
    // overwrites it.
    HeadPunchBool = BodyBool = SuperPunchActivBool = HeavyKickActivBool = false;
    ClearOpponentAttacker();
  }
}

}  // namespace fight
