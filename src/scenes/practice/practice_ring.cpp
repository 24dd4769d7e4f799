/*
 * Assembles the practice ring: the gym, sounds, camera, two fighters, the fight display and the
 * scripts that join them. Objects are made before the scripts that point at them, so the order of
 * the blocks matters: sides before camera and movement, display before the buttons and panels. The
 * player's looks and numbers come from the saved keys, the partner's from a roster record that may
 * be missing. Everything is returned in one PracticeRing, with movement and touch input still
 * switched off.
 */
#include "scenes/practice/practice_ring.h"

#include "career/fighter_display.h"
#include "career/small_behaviours.h"
#include "fighter/look_keys.h"
#include "fight/ai.h"
#include "fight/camera_script.h"
#include "fight/fight_sounds.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/setup_keys.h"
#include "fight/setup_rules.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fighter/hair_colours.h"
#include "fighter/model_builder.h"
#include "fighter/roster.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/store/saved_keys.h"
#include "scenes/arena/arena.h"

namespace game {

namespace {

// The partner's look and attributes: the first fighter of the quick-fight roster.
const fighter::FighterRecord* partnerRecord(eng::World& w) {
  auto roster = fighter::loadRoster(w.resources());
  // Keeps the roster alive after the local pointer is gone, since the caller gets a bare pointer
  // into it. Another call replaces the held roster, so a record from an earlier call should not be
  // kept.
  static std::shared_ptr<const fighter::Roster> keep;
  keep = roster;
  if (!roster || roster->fighters.empty()) return nullptr;
  // The quick-fight list holds indices into the fighters. When it is empty, the first fighter of
  // the whole roster is taken.
  const int at = roster->quickFight.empty() ? 0 : roster->quickFight.front();
  return &roster->at(at);
}

void dressPartner(eng::World& w, fighter::FighterModel& m, const fighter::FighterRecord& r) {
  fighter::Dresser d(w, m);
  const int mesh = d.mesh(r.MeshInt);
  d.body("_DiffuseBase", "Skins/" + r.SkinName);
  d.body("_NormalMap", fighter::normalPath(fighter::builderNormalMap(r.Fat, r.DefinitionInt)));
  d.body("_Overlay", "Cuts/MidCut0");
  d.shorts(fighter::clothPath(r.ClothName));
  // Fat, muscle and slim are applied to mesh 0 only; with another mesh the record's values for
  // them are not used here.
  if (mesh == 0) d.shape(r.Fat, r.Muscle, r.Slim);
  // Clears whatever the model shows first, so that only the hair and beard chosen below remain.
  // Called after them, it would hide them again.
  d.hideHairAndBeard();
  const auto hair = fighter::hairColour(fighter::ColourTable::FightSetup, r.HairColorString);
  // A colour name that the table does not know yields no value, and a very dark brown is used
  // instead. The beard below does the same.
  d.hair(r.HairInt, hair ? hair->rgba : glm::vec4(0.1f, 0.08f, 0.06f, 1));
  const auto beard = fighter::hairColour(fighter::ColourTable::FightSetup, r.BeardColorString);
  d.beard(r.BeardInt, beard ? beard->rgba : glm::vec4(0.1f, 0.08f, 0.06f, 1));
}

void setStance(eng::Animator* a, const fight::rules::Stance& s) {
  // A fighter without an animator is skipped, so callers can pass the side's pointer unchecked.
  if (!a) return;
  a->SetFloat("Stances", s.stance);
  a->SetFloat("IdleStances", s.idle);
}

// The fight numbers, by the set-up's own formulas; practice arms no boost and no skills.
void applyNumbers(Side& p1, Side& p2, eng::World& w, const fighter::FighterRecord* partner) {
  auto& s = w.store();
  using fight::rules::Attributes;
  // The values are positional: power, health, defence, stamina, speed, then punches or kicks. The
  // partner's are listed in the same order below, and both sets pass through withFloor before any
  // formula sees them.
  const Attributes a1 = fight::rules::withFloor(
      {s.get(keys::PlayerPower), s.get(keys::PlayerHealth), s.get(keys::PlayerDefense),
       s.get(keys::PlayerStamina), s.get(keys::PlayerSpeed), s.get(keys::PlayerPunchesOrKicks)});
  const auto n = fight::rules::player1Numbers(a1, 0, false, false, {});
  p1.in->DamagePercentage = n.punchPercentage;
  p1.in->DamagePercentageKicks = n.kickPercentage;
  p1.in->DodgeChance = n.dodgeChance;
  p1.health->lifePercentage = n.lifePercentage;
  p1.health->StartEnergy = n.startEnergy;
  p1.health->energyRegen = n.energyRegen;
  p1.health->StartDodgeChance = n.dodgeChance;
  p1.health->DefenseF = n.defense;
  // Used when there is no roster record: a middling partner with 40 in five attributes and 0 in
  // the last.
  Attributes a2{40, 40, 40, 40, 40, 0};
  if (partner)
    a2 = {partner->Power,   partner->Health, partner->Defense,
          partner->Stamina, partner->Speed,  partner->PunchesKicks};
  const auto o = fight::rules::opponentNumbers(fight::rules::withFloor(a2), false, false, 0);
  p2.in->DamagePercentage = o.fight.punchPercentage;
  p2.in->DamagePercentageKicks = o.fight.kickPercentage;
  p2.in->DodgeChance = o.fight.dodgeChance;
  p2.in->DefenseF = o.fight.defense;
  p2.health->lifePercentage = o.fight.lifePercentage;
  p2.health->StartDodgeChance = o.fight.dodgeChance;
  p2.health->DefenseF = o.fight.defense;
  p2.health->StartEnergy = o.fight.startEnergy;
  p2.health->energyRegen = o.fight.energyRegen;
  // This value on the player's side comes from the partner's result, so it can only be set once
  // `o` is computed. The head and body chances get the same number.
  p1.in->EnemyBlockChance = p1.in->EnemyBlockChanceBody = o.playerBlockChance;
  // All eight special kicks on both sides, as the fight arms its fighters: the partner's first
  // attack is a special, and with an empty list he would never throw anything.
  for (Side* side : {&p1, &p2}) {
    side->in->SpecialKicks = {1, 2, 3, 4, 5, 6, 7, 8};
    // The length is stored apart from the list, so both must be changed together.
    side->in->SpecialKicksLength = 8;
  }
  if (auto* ai = p2.o->get<fight::AI>()) {
    // The current and the starting value are set as a pair, here and on the next line, so that
    // they agree from the outset. The interval is fixed, while the counter-attack chance follows
    // from the partner's attributes.
    ai->PunchInterval = ai->StartPunchInterval = 1.3f;
    ai->CounterAttackChance = ai->StartCounterAttackChance = o.counterAttackChance;
    ai->PracticeBool = true;
  }
}

}  // namespace

// Call it once for a fresh world: it creates all objects itself and gives the logic object the
// caller's name. The returned struct holds pointers to objects owned by the world, so it must not
// outlive them.
PracticeRing buildPracticeRing(eng::World& w, const std::string& logicName) {
  PracticeRing r;
  const fight::FightTuning tuning = fight::loadFightTuning(w.resources());
  eng::Object& arenaRoot = arena::buildArena(w, arena::kGym);
  // ringCanvas stays unset when the arena has no "Ring" object, so users of the result must check
  // it.
  if (auto* ring = arenaRoot.findChild("Ring")) r.ringCanvas = ring->findChild("Canvas");

  auto& logic = w.create(logicName);
  r.logic = &logic;
  auto& sounds = w.create("Sounds");
  sounds.add<eng::AudioSource>();
  sounds.add<fight::Sounds>();
  r.sounds = &sounds;
  auto& ambience = w.create("GymSoundGO");
  ambience.add<eng::AudioSource>().loop = true;
  auto& people = ambience.add<fight::PeopleSounds>();
  // The sound's name and the flag are set before PlayBGSound is called by hand below, and the
  // audio source is already on the same object.
  people.BGSound = "Sounds/GymLoop";
  people.PlayBGBool = true;
  people.PlayBGSound();  // the gym is heard from the start, quieter for a few seconds

  auto& main = w.create("MainCamera");
  auto& cam = main.add<eng::Camera>();
  cam.fieldOfView = fight::kFarView.fieldOfView;
  cam.nearPlane = 0.1f;
  cam.farPlane = 120;
  r.mainCamera = &main;

  r.p1 = buildSide(w, true, tuning);
  r.p2 = buildSide(w, false, tuning);
  wireSides(r.p1, r.p2);
  // Face to face in the middle of the ring, at the fight's distance.
  const float half = tuning.fightDistance / 2;
  // 0.7071 is the square root of one half, which puts the fighters on opposite ends of a diagonal.
  // With a fight distance of 2, half is 1 and they stand at (0.7071, 0.7071) and (-0.7071,
  // -0.7071), exactly 2 apart. The yaws of 225 and 45 differ by 180, so they face each other.
  r.p1.o->setPosition({half * 0.7071f, arena::kCanvasY, half * 0.7071f});
  r.p1.o->setRotation(eng::yawRotation(225));
  r.p2.o->setPosition({-half * 0.7071f, arena::kCanvasY, -half * 0.7071f});
  r.p2.o->setRotation(eng::yawRotation(45));

  auto& follow = main.add<fight::CameraScript>();
  follow.PracticeBooL = true;
  follow.distance = tuning.cameraDistance;
  follow.CameraAngle = 62;
  follow.GameLogicGO = &logic;
  follow.Player1 = r.p1.o;
  follow.Player2 = r.p2.o;
  // The camera takes the heads from the rigs, so both sides must be built before this block.
  follow.HeadPlayer1 = r.p1.rig.head;
  follow.HeadPlayer2 = r.p2.rig.head;

  // Looks: the created fighter, and the partner from the roster.
  auto& builder = logic.add<fighter::CreatePrefabPlayer>();
  builder.Player1 = r.p1.model;
  // Its start clears the overlays; dressing again then keeps the tattoo.
  builder.YourPlayerOnStart = true;
  const fighter::FighterRecord* partner = partnerRecord(w);
  auto& s = w.store();
  setStance(r.p1.anim, fight::rules::stanceOf(s.get(keys::PlayerStandardStyle) == 1,
                                              s.get(keys::PlayerBoxerStyle) == 1,
                                              s.get(keys::PlayerKickBoxerStyle) == 1,
                                              s.get(keys::PlayerMaoThaiStyle) == 1));
  // Without a record the partner keeps the look and stance that buildSide gave him. The checks
  // further down likewise leave his name and flag alone.
  if (partner) {
    dressPartner(w, *r.p2.model, *partner);
    // The last flag is the one the player reads from PlayerMaoThaiStyle. It is fixed to false for
    // the partner, so his record can select only the first three styles.
    setStance(r.p2.anim, fight::rules::stanceOf(partner->StandardBool, partner->BoxerBool,
                                                partner->KickBoxerBool, false));
  }

  r.d = buildFightDisplay(w);
  r.loading = kit::loadingScreen(w);

  auto& movement = logic.add<fight::PlayerMovement>();
  movement.Player1 = r.p1.o;
  movement.Player2 = r.p2.o;
  movement.Player1Anim = r.p1.anim;
  movement.Player2Anim = r.p2.anim;
  movement.distance = tuning.fightDistance;
  movement.speed = tuning.stepSpeed;
  movement.speedAroundMovement = tuning.circlingSpeed;
  // Movement stays off, as does the touch input below, and this function turns neither on again.
  // The key input is not switched off.
  movement.setEnabled(false);

  auto& touch = logic.add<fight::TouchScript>();
  touch.Player1 = r.p1.o;
  touch.Player2 = r.p2.o;
  touch.InputTouchText = r.d.gestureLabel;
  touch.setEnabled(false);
  auto& keysInput = logic.add<fight::KeyInputScript>();
  keysInput.Player1GO = r.p1.o;
  keysInput.Player2GO = r.p2.o;
  auto& combo = logic.add<fight::ComboBarsScript>();
  combo.ComboBtn1 = r.d.comboButtons[0];
  combo.ComboBtn2 = r.d.comboButtons[1];
  combo.ComboBtn3 = r.d.comboButtons[2];
  combo.ComboBarGO = r.d.comboBar;

  if (auto* ai = r.p2.o->get<fight::AI>()) {
    ai->Player1 = r.p1.o;
    ai->PlayerMovementGO = &logic;
  }
  auto& in1 = *r.p1.in;
  // The same three buttons and bar are also given to ComboBarsScript above, so a change to the
  // display's combo widgets affects both.
  in1.ComboBtn1 = r.d.comboButtons[0];
  in1.ComboBtn2 = r.d.comboButtons[1];
  in1.ComboBtn3 = r.d.comboButtons[2];
  in1.ComboBar = r.d.comboBar;
  in1.SuperPunchBtn1 = r.d.superButtons[0];
  in1.SuperPunchBtn2 = r.d.superButtons[1];
  in1.SuperPunchBtn3 = r.d.superButtons[2];
  in1.SuperPunchBar = r.d.superBar;
  const char* kicks[] = {"HardKick1", "HardKick2", "HardKick3"};
  const char* supers[] = {"SuperKick1", "SuperKick2", "SuperKick3"};
  for (size_t i = 0; i < 3; ++i) {
    // The index ties the button to its handler: button 0 runs HardKick1 and its super counterpart
    // SuperKick1. Each of these objects must carry a Button, as the result of `get` is used
    // unchecked.
    r.d.comboButtons[i]->get<eng::Button>()->onClick(&in1, kicks[i]);
    r.d.superButtons[i]->get<eng::Button>()->onClick(&in1, supers[i]);
  }

  // Both arrays share one index, 0 for the player and 1 for the partner. They point into the local
  // `r`, so they are good only inside this function.
  const FighterPanel* panels[2] = {&r.d.p1, &r.d.p2};
  Side* sides[2] = {&r.p1, &r.p2};
  for (int i = 0; i < 2; ++i) {
    Side& side = *sides[i];
    side.in->PracticeBool = true;
    side.health->PracticeBool = true;
    side.in->PlayerMovementGO = &logic;
    side.in->MainCameraGO = &main;
    showOnPanel(side, *panels[i], r.d);
    auto& h = *side.health;
    h.GameLogicGO = &logic;
    h.Sounds = &sounds;
    h.SuperPunchBorder = r.d.superZone;
    h.MainCam = &main;
    // Comes last in the loop, so the input script is enabled only when its links, its practice
    // flag and its panel are in place.
    side.in->setEnabled(true);
  }
  applyNumbers(r.p1, r.p2, w, partner);
  // The names on the display.
  if (r.d.p1.name) r.d.p1.name->text = s.get(keys::PlayerSurName);
  if (r.d.p2.name && partner) r.d.p2.name->text = partner->Surname;
  career::showFlag(w, r.d.p1.flag, s.get(keys::CountryName));
  if (partner) career::showFlag(w, r.d.p2.flag, partner->CountryName);

  // No fight frame here: the intro, the power-up and the round clock's round.
  r.d.skip->object().setActive(false);
  r.d.miniGame->setActive(false);
  r.d.powerUp->object().setActive(false);
  if (r.d.round) r.d.round->object().setActive(false);
  // The fighters first, so the created fighter is dressed before its controllers wake.
  w.setWakeOrder({&logic, r.p1.o, r.p2.o});
  // Dresses the player at once. The builder needs its Player1 model, set earlier, before this
  // call.
  builder.CreatePlayerFunc(static_cast<int>(fighter::BuildCode::CreatedFighter), true);
  // As tall as on the creation screen, sized as the fight sizes him (an unset height is the
  // fight's middle one).
  const float height = s.get(keys::PlayerHeight);
  // Only the vertical scale changes: a stored 1.02 gives {1, 1.02, 1}, and a stored 0 counts as
  // unset and gives 0.9875.
  r.p1.o->local().scale = {1, height == 0 ? 0.9875f : height, 1};
  // Time runs at normal speed from here, whatever scale was in force before.
  w.setTimeScale(1);
  return r;
}

}  // namespace game
