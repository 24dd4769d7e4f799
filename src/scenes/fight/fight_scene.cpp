// "Fight": the ring, both fighters from the saved keys, the fight logic object with the director
// and every fight-wide behaviour, the cameras of each phase, the ring zones, the sounds and the
// fight display; from the walk-in to the results board and back by the mode.
#include <string>

#include "career/challenge.h"
#include "career/options.h"
#include "career/results_board.h"
#include "career/league_booking.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "fight/ai.h"
#include "fight/camera_script.h"
#include "fight/camera_shots.h"
#include "fight/fight_sounds.h"
#include "fight/fight_tuning.h"
#include "fight/fighter_extras.h"
#include "fight/fighter_rig.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/knockdown_count.h"
#include "fight/player_movement.h"
#include "fight/player_selected.h"
#include "fight/random_rage.h"
#include "fight/replay_script.h"
#include "fight/ring_zones.h"
#include "fight/round_timer.h"
#include "fight/setup_keys.h"
#include "fight/setup_rules.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fight/win_script.h"
#include "fighter/fighter_model.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "services/banner_hooks.h"
#include "services/reward_video_hooks.h"
#include "scenes/arena/arena.h"
#include "scenes/arena/effects.h"
#include "scenes/boards/results_board.h"
#include "scenes/career/fight_parts.h"
#include "fighter/roster.h"
#include "scenes/fight/fight_display.h"
#include "scenes/fight/fight_effects.h"
#include "scenes/fight/fight_sides.h"
#include "scenes/game.h"
#include "scenes/kit/widget_kit.h"

namespace game {

namespace {

using fight::CameraShot;

// Every camera of the scene comes from here, and MainCamera is the one created shown. The others
// start hidden and are handed to the scripts that switch between them, so a new camera passed as
// shown would compete with the main view from the first frame.
eng::Object& camera(eng::World& w, const std::string& name, float fov, bool shown) {
  auto& o = w.create(name);
  auto& c = o.add<eng::Camera>();
  c.fieldOfView = fov;
  c.nearPlane = 0.1f;
  c.farPlane = 120;
  o.setActive(shown);
  return o;
}

// Returns the shot so that the caller can finish it: each use below goes on to set what it looks
// at, either a fighter or the carrier through focusA, or a point in the hall through fixedFocus.
// The keys are taken by value and moved in.
CameraShot& shot(eng::Object& cam, std::vector<glm::vec3> keys, float seconds,
                 glm::vec3 lookOffset) {
  auto& s = cam.add<CameraShot>();
  s.keys = std::move(keys);
  s.duration = seconds;
  s.lookOffset = lookOffset;
  return s;
}

// `at` is the centre and `size` the full edge lengths; buildZones relies on this when it places a
// slab half its thickness below its top. The box is a trigger, so it reports a meeting without
// pushing anything.
eng::Object& zone(eng::World& w, eng::Object& parent, const std::string& name, glm::vec3 at,
                  glm::vec3 size) {
  auto& o = w.create(name, &parent);
  o.setPosition(at);
  auto& c = o.add<eng::Collider>();
  c.shape = eng::Collider::Shape::Box;
  c.size = size;
  c.isTrigger = true;
  return o;
}

eng::Object& soundObject(eng::World& w, const std::string& name) {
  auto& o = w.create(name);
  o.add<eng::AudioSource>();
  o.add<fight::Sounds>();
  return o;
}

// Drops that fly off a struck head: to its right for a blow from the left, to its left for a
// blow from the right, backward for a straight.
void addDrops(eng::World& w, Side& s) {
  // The index is a contract with wireSides, which reads 0 as left, 1 as right and 2 as front from
  // both arrays. Reordering the yaws or names here without changing it there would send the drops
  // the wrong way.
  const float yaws[3] = {90, -90, 180};
  const char* names[3] = {"Left", "Right", "Front"};
  for (int i = 0; i < 3; ++i)
    for (bool bleeding : {false, true}) {
      // Parented to the head, so the burst starts wherever the head is when struck. Each direction
      // gets a plain and a bleeding version, six objects per fighter, all hidden until a blow
      // shows one.
      auto& o = w.create(std::string(names[i]) + (bleeding ? "HitBlood" : "HitDrops"), s.rig.head);
      o.local().rotation = eng::yawRotation(yaws[i]);
      o.add<arena::DropsBurst>().blood = bleeding;
      o.setActive(false);
      (bleeding ? s.blood : s.drops)[i] = &o;
    }
}

}  // namespace

// Makes one fighter complete in himself: model, corner, presence box, scripts, rig and knock-down
// camera. What needs the opponent is left to wireSides, and what needs the display or the logic
// object to buildFight, so a Side is not ready to fight when it is returned. The damage, life,
// rage and timing numbers come from the tuning and are the same for both.
Side buildSide(eng::World& w, bool player1, const fight::FightTuning& t) {
  Side s;
  s.model = &fighter::buildFighterModel(w, player1 ? "Player1" : "Player2");
  s.o = &s.model->object();
  s.anim = s.model->animator.get();
  eng::Object& o = *s.o;
  o.setTag(player1 ? "Player" : "Enemy");
  const fight::Placement& corner = player1 ? fight::kCornerPlayer1 : fight::kCornerPlayer2;
  o.setPosition(corner.position);
  o.setRotation(eng::yawRotation(corner.yaw));
  o.add<eng::AudioSource>();
  // The fighter's presence in the ring, for the ring zones: a flat box just under the canvas,
  // where the zones lie, out of reach of the fighter's own limbs and zones.
  auto& presence = o.add<eng::Collider>();
  presence.shape = eng::Collider::Shape::Box;
  presence.size = {0.6f, 0.1f, 0.6f};
  // With a height of 0.1 this spans 0.11 to 0.01 below the fighter's origin. The zone slabs lie
  // 0.08 to 0.02 below the canvas, so a fighter standing at canvas height overlaps them fully in
  // height. Moving either one vertically can stop the ring zones from noticing him.
  presence.center = {0, -0.06f, 0};
  presence.isTrigger = true;

  s.in = &o.add<fight::InputScript>();
  s.health = &o.add<fight::HealthScript>();
  s.rage = &o.add<fight::RandomRage>();
  // Rage, input and player 2's AI are left disabled here, as movement, clock and touch are in
  // buildFight, so that building the scene does not already run the bout.
  s.rage->setEnabled(false);
  auto& motion = o.add<fight::MotionPlayer>();
  motion.PlayerMesh = &o;
  motion.AudiSourceGO = &o;
  motion.ComeOnSound = "Sounds/ComeOn";
  motion.WinSoundGO = "Sounds/VictoryShout";
  o.add<fight::PlayerSounds>().Player1Bool = player1;
  o.add<fight::MyRagAnimatorScript>();
  o.add<fight::SendAnimationValues>();
  // The rig hangs on the animator, so without one it keeps its default members. That is why the
  // head is tested before the drops are added, and both bodies before the clinch breakers are.
  if (s.anim) {
    s.rig = fight::attachFighterRig(o, *s.anim);
    fight::connectHitDetectors(s.rig, o, *s.in);
  }
  if (s.rig.head) addDrops(w, s);

  auto& in = *s.in;
  in.Player1Bool = player1;
  in.AIBool = !player1;
  in.PlayerAnim = s.anim;
  // The tables are copied into each fighter's own lists, so changing one fighter's damage later
  // leaves the other's and the tuning alone.
  in.AttackDamageList.assign(t.punchDamage.begin(), t.punchDamage.end());
  in.AttackDamageLegKicksList.assign(t.kickDamage.begin(), t.kickDamage.end());
  in.HeadPunch = "Sounds/HeadPunch";
  in.LegKick = "Sounds/LegKick";
  in.BlockSound = "Sounds/Block";
  in.StartHardSound1 = "Sounds/HardStart1";
  in.StartHardSound2 = "Sounds/HardStart2";
  in.StartHardSound3 = "Sounds/HardStart3";
  in.HardPainSound1 = "Sounds/HardPain1";
  in.HardPainSound2 = "Sounds/HardPain2";
  in.ComboBarInterval = t.comboBarInterval;
  in.SuperPunchIntervall = t.superPunchInterval;
  in.BlockOffChance = t.blockOffChance;
  in.setEnabled(false);

  auto& h = *s.health;
  h.Player1Bool = player1;
  h.StartLife = t.baseLife;
  h.StartEnergy = t.baseEnergy;
  h.IntervalRegen = t.regenInterval;
  // Seven pictures, MidCut0 to MidCut6, pushed in order so that the index in Cuts equals the
  // picture's number. The preload in registerFightScene names the same seven; change both ranges
  // together.
  for (int i = 0; i <= 6; ++i)
    h.Cuts.push_back(w.resources().image("Cuts/MidCut" + std::to_string(i)));

  s.rage->AIBool = !player1;
  s.rage->Interval = t.rageInterval;
  s.rage->RandomRangePercentage = t.rageChance;
  s.rage->AddDamageValue = t.rageDamage;
  s.rage->RageSound = "Sounds/Rage";
  if (!player1) {
    // Only the AI's own input is known here. Its opponent and the movement object are set in
    // buildFight, once player 1 and the logic object are at hand.
    auto& ai = o.add<fight::AI>();
    ai.setEnabled(false);
    ai.InputScriptPlayer2 = s.in;
  }
  // The camera of this fighter's knock-down: low, from the side of the pair, turning slowly
  // round behind the fallen one, with the one left standing whole in the picture too (wireSides
  // adds him to the focus).
  auto& ko = camera(w, player1 ? "Player1KoCam" : "Player2KoCam", 42, false);
  // Over 8 s the keys climb from 0.85 to 1.2 while z goes from 0.45 to -1.6, which carries the
  // view from just before the fighter to behind him. x stays at 3 or more, so the camera keeps to
  // the side.
  auto& koShot = shot(ko, {{3.5f, 0.85f, 0.45f}, {3.0f, 1.2f, -1.6f}}, 8, {0, 0.85f, 0});
  koShot.focusA = &o;
  koShot.followFacing = true;
  koShot.focusShift = {0, 0, -0.8f};
  s.koCam = &ko;
  return s;
}

// Must be called once both sides are built, with player 1 as `a`: the health scripts of both
// fighters get the same pair in that order, not themselves and the other. Only the pointers held
// in the sides are stored, never the addresses of the sides, so the two may be locals of the
// caller.
void wireSides(Side& a, Side& b) {
  a.in->OtherPlayer = b.o;
  b.in->OtherPlayer = a.o;
  a.rage->Enemy = b.o;
  b.rage->Enemy = a.o;
  for (Side* s : {&a, &b}) {
    s->health->Player1GO = a.o;
    s->health->Player2GO = b.o;
  }
  // Each knock-down camera already looks at its own fighter through focusA; this adds the opponent
  // as the second focus. The pairs are walked in both directions so that neither side is
  // forgotten.
  for (auto [fallen, standing] : {std::pair{&a, &b}, std::pair{&b, &a}})
    if (auto* ko = fallen->koCam ? fallen->koCam->get<fight::CameraShot>() : nullptr)
      ko->focusB = standing->o;
  // Effects of a fighter's blows appear on the other one.
  for (auto [attacker, struck] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    // The attacker's script holds effects that sit on the opponent's head: player 1's LeftHitDrops
    // is player 2's drops[0], the one turned by 90 degrees. If a head was missing no drops were
    // made, and the entries are passed on as they stand.
    attacker->in->LeftHitDrops = struck->drops[0];
    attacker->in->RightHitDrops = struck->drops[1];
    attacker->in->FrontHitDrops = struck->drops[2];
    attacker->in->LeftHitBlood = struck->blood[0];
    attacker->in->RightHitBlood = struck->blood[1];
    attacker->in->FrontHitBlood = struck->blood[2];
  }
  // Bodies that meet break the clinch.
  if (a.rig.body && b.rig.body) {
    // Each body watches for the other's and is given its own fighter's object to act on, so both
    // fighters are told of the meeting. With only one body present neither gets the script.
    auto& ba = a.rig.body->add<fight::PlayerCollisonBreak>();
    ba.EnemyBodyCollider = b.rig.body;
    ba.PlayerAnim = a.o;
    auto& bb = b.rig.body->add<fight::PlayerCollisonBreak>();
    bb.EnemyBodyCollider = a.rig.body;
    bb.PlayerAnim = b.o;
  }
}

// Hands one fighter's panel to his health and rage scripts. The rage background comes from the
// whole display rather than from the panel, so both fighters share that one object, while the rage
// icon is his own. The knock-out bar's frame is not passed here; the director and the two winning
// scripts receive it.
void showOnPanel(Side& s, const FighterPanel& p, const FightDisplay& d) {
  auto& h = *s.health;
  h.LifeBar = p.life;
  h.EnergyBar = p.energy;
  h.EnergyPoolBar = p.energyPool;
  h.KoBar = p.koBar;
  h.LifeText = p.lifeText;
  h.EnergyText = p.energyText;
  h.KOBarAll = p.koGroup;
  s.rage->RageImgPlayer = p.rageIcon;
  s.rage->RageBGImage = d.rageBackground;
  s.rage->SoundsGO = s.o;
}

namespace {

// The ring zones: the middle, the ropes and corners that steer the pair, the stop zones just
// inside the ropes, and the referee zones by the posts that lift the camera. The fighters'
// zones are thin slabs just under the canvas that only the fighters' ring colliders reach (not
// their limbs), with gaps between them, so no two zones ever touch.
struct Zones {
  eng::Object* mid = nullptr;
};
// The slabs reach from 0.08 to 0.02 below the canvas. These two constants have to fit the presence
// box that buildSide gives each fighter.
constexpr float kSlabTop = arena::kCanvasY - 0.02f;
constexpr float kSlab = 0.06f;
// From the middle outwards the slabs run: the mid square to 2.3, the steering strips from
// kRopeHalf - 0.75 to - 0.3, the stop strips from - 0.26 to + 0.4. The strips leave 0.04 between
// them, and the mid square stays clear only while kRopeHalf is above 3.05. The logic object and
// the main camera must exist already, as the zones keep pointers to them.
Zones buildZones(eng::World& w, eng::Object& logic, eng::Object& mainCamera) {
  Zones z;
  auto& root = w.create("RingZones");
  const float y = kSlabTop - kSlab / 2;
  auto& mid = zone(w, root, "MidPosition", {0, y, 0}, {4.6f, kSlab, 4.6f});
  mid.add<fight::MidPosition>();
  z.mid = &mid;
  const float rope = arena::kRopeHalf;
  struct Strip {
    glm::vec3 at, size;
  };
  // Four strips between `inner` and `outer` from the middle; each owns its side, the x sides
  // their corners too, so that they do not overlap.
  auto strips = [&](float inner, float outer) {
    // For inner 2 and outer 2.5, c is 2.25 and d is 0.5. The x strips are 5 long and take in the
    // corners; the z strips are 2 * 1.98 = 3.96 long and end 0.02 short of the x strips on either
    // side.
    const float c = (inner + outer) / 2, d = outer - inner, gap = 0.02f;
    const float side = 2 * (inner - gap);
    return std::vector<Strip>{{{c, y, 0}, {d, kSlab, 2 * outer}},
                              {{-c, y, 0}, {d, kSlab, 2 * outer}},
                              {{0, y, c}, {side, kSlab, d}},
                              {{0, y, -c}, {side, kSlab, d}}};
  };
  int n = 0;
  // The number in the name follows the order in which the lambda lists the strips: 1 is +x, 2 is
  // -x, 3 is +z and 4 is -z. The stop zones below are numbered the same way.
  for (const Strip& s : strips(rope - 0.75f, rope - 0.3f)) {
    auto& o = zone(w, root, "RingPos" + std::to_string(++n), s.at, s.size);
    o.add<fight::RingPos>().PlayerMovementGo = &logic;
  }
  n = 0;
  for (const Strip& s : strips(rope - 0.26f, rope + 0.4f)) {
    auto& o = zone(w, root, "StopZone" + std::to_string(++n), s.at, s.size);
    o.add<fight::StopScript>().PlayerMovementGo = &logic;
  }
  n = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      // These boxes reach from 0.4 to 2.8 above the canvas, so they never meet the slabs below it
      // although they overlap the stop strips in plan. They are meant for the small sphere on the
      // main camera, and CamCollider is given that camera to act on.
      auto& o = zone(w, root, "RefereeZone" + std::to_string(++n),
                     {sx * (rope + 0.9f), arena::kCanvasY + 1.6f, sz * (rope + 0.9f)},
                     {1.6f, 2.4f, 1.6f});
      o.add<fight::CamCollider>().MainCamGO = &mainCamera;
    }
  return z;
}

int arenaIndex(fight::rules::ArenaKind k) {
  switch (k) {
    case fight::rules::ArenaKind::Gym:
      return arena::kGym;
    case fight::rules::ArenaKind::Small:
      return arena::kSmall;
    case fight::rules::ArenaKind::Medium:
      return arena::kMedium;
    case fight::rules::ArenaKind::Challenge:
      return arena::kChallenge;
    // Big and Keep leave the switch and end at kBig, as would a value outside the enum, so the
    // result is a usable arena index in each case.
    case fight::rules::ArenaKind::Big:
    case fight::rules::ArenaKind::Keep:
      break;
  }
  return arena::kBig;
}

int currentArena(eng::World& w) {
  auto& store = w.store();
  const int mode = store.get(keys::LastScene);
  if (mode == static_cast<int>(fight::Mode::Career))
    eng::log::info("Arena INt : {}", store.get(keys::Arena));
  if (mode == static_cast<int>(fight::Mode::Tournament))
    eng::log::info("TOURNAMENT STAGE: {}", store.get(keys::TournamentStage));
  // Both stored values are handed over whatever the mode is, and arenaFor gets the mode to choose
  // by. The logs above read a key only in the mode it belongs to and do not affect the choice.
  return arenaIndex(
      fight::rules::arenaFor(mode, store.get(keys::Arena), store.get(keys::TournamentStage)));
}

// Builds the scene in the order its pointers need. The arena comes first because the coach is
// looked up in it, then the logic object, which cameras, zones and health scripts refer to long
// before its own scripts are added. Fighters precede the cameras that look at them, and the
// display precedes the scripts that drive it. The results board comes last of the large parts, so
// a few fields of earlier scripts are filled in after it.
void buildFight(eng::World& w) {
  const int arenaKind = currentArena(w);
  // The arena's models load on the resource workers while the rest builds.
  for (const std::string& m : arena::arenaModels(arenaKind)) w.resources().prefetchModel(m);
  const fight::FightTuning tuning = fight::loadFightTuning(w.resources());
  auto& store = w.store();
  eng::Object& arenaRoot = arena::buildArena(w, arenaKind);
  eng::Object* coach = arenaRoot.findChild("Coach");
  eng::Object* carrierMark = arenaRoot.findChild("RingCardCarrier");

  // ---- the logic object and the sounds
  auto& logic = w.create("GameLogic");
  // The fight has its own music: the menus' loop ends here.
  logic.add<career::MusicBetweenScenes>().MusicLoopSceneBool = false;
  auto& sounds = soundObject(w, "Sounds");
  auto& whoosh = soundObject(w, "WhooshSounds");
  auto& critical = w.create("CriticalSound");
  critical.add<eng::AudioSource>();
  critical.add<fight::PlayCiticalSound>().CriticalHitSound = "Sounds/CriticalHit";
  auto& slowMotion = w.create("SlowMotion");
  slowMotion.add<fight::Slowmotion>();
  auto& ambience = w.create(arenaKind == arena::kGym ? "GymSoundGO" : "NormalSoundGO");
  auto& crowd = ambience.add<eng::AudioSource>();
  crowd.loop = true;
  auto& people = ambience.add<fight::PeopleSounds>();
  people.BGSound = arenaKind == arena::kGym ? "Sounds/GymLoop" : "Sounds/CrowdLoop";
  people.PlayBGBool = true;
  people.PlayBGSound();  // the hall is heard from the first shot on, quieter for a few seconds

  // ---- cameras
  auto& main = camera(w, "MainCamera", fight::kFarView.fieldOfView, true);
  auto& follow = main.add<fight::CameraScript>();
  follow.distance = tuning.cameraDistance;
  follow.CameraAngle = 62;
  follow.GameLogicGO = &logic;
  auto& lens = main.add<eng::Collider>();  // meets the referee zones
  lens.shape = eng::Collider::Shape::Sphere;
  lens.size = glm::vec3(0.2f);
  lens.isTrigger = true;

  // ---- fighters
  Side p1 = buildSide(w, true, tuning);
  Side p2 = buildSide(w, false, tuning);
  wireSides(p1, p2);
  follow.Player1 = p1.o;
  follow.Player2 = p2.o;
  follow.HeadPlayer1 = p1.rig.head;
  follow.HeadPlayer2 = p2.rig.head;

  // Intro shots: the hall, then each corner.
  const glm::vec3 ringMiddle{0, arena::kCanvasY + 1.1f, 0};
  // The order here, big, small, medium, gym, is read by index twice below, for the director and
  // for the skip script. It differs from the order of the cases in arenaIndex, so neither can be
  // used to index the other.
  std::vector<eng::Object*> firstShots;
  for (const char* name : {"FirstStartCamBigArena", "FirstStartCamSmallArena",
                           "FirstStartCamMediumArena", "FirstStartCamGymArena"}) {
    auto& c = camera(w, name, 50, false);
    auto& s = shot(c, {{-9.5f, 5.2f, -5.5f}, {-7.5f, 3.6f, 3.5f}, {-3.5f, 2.6f, 7.5f}}, 5, {});
    s.fixedFocus = ringMiddle;
    firstShots.push_back(&c);
  }
  // One framing serves four cameras: the two introductions at 2.5 s and the two corner breaks at 3
  // s. Red is player 1 and blue is player 2 throughout.
  auto cornerShot = [&](const std::string& name, Side& s, float seconds) -> eng::Object& {
    auto& c = camera(w, name, 40, false);
    auto& sh = shot(c, {{-1.3f, 1.55f, 2.4f}, {0.9f, 1.35f, 2.1f}}, seconds, {0, 1.25f, 0});
    sh.focusA = s.o;
    sh.followFacing = true;
    return c;
  };
  auto& redStart = cornerShot("RedCornerStart", p1, 2.5f);
  auto& blueStart = cornerShot("BlueCornerStart", p2, 2.5f);
  auto& redCorner = cornerShot("RedCornerCam", p1, 3);
  auto& blueCorner = cornerShot("BlueCornerCam", p2, 3);

  // The ring-card carrier: in the middle of the ring during the break, the card over her head.
  auto& carrierModel = fighter::buildFighterModel(w, "WomanGO", nullptr, "Fan");
  eng::Object& carrier = carrierModel.object();
  carrier.add<HoldUpCard>().animator = carrierModel.animator.get();
  carrier.setPosition({0, arena::kCanvasY, 0});
  carrier.setRotation(eng::yawRotation(-135));
  if (auto* body = carrierModel.body())
    if (auto* shorts = fighter::FighterModel::material(*body, "Shorts"))
      shorts->textures["_MainTex"] = w.resources().image("Cloth/WHITE");
  carrierModel.showHair(5);
  eng::Object& card = buildRingCard(w, carrier);
  // Hidden only once her card and pose script are in place. Showing her later runs HoldUpCard's
  // OnEnable, which puts her arms up again each time.
  carrier.setActive(false);
  // Readied with the scene, hidden: her first frame, the corner break's shot, would otherwise
  // upload her and her card and have the rasteriser build their code.
  for (auto* r : carrier.getInChildren<eng::MeshRenderer>()) r->readyUnseen = true;
  (void)carrierMark;
  auto& nextRoundCam = camera(w, "NextRoundCam", 40, false);
  auto& nextShot =
      shot(nextRoundCam, {{-3.4f, 1.3f, -2.9f}, {-2.5f, 1.7f, -3.5f}}, 7, {0, 1.75f, 0});
  nextShot.focusA = &carrier;
  nextRoundCam.add<fight::NextRoundCam>().GameLogicGo = &logic;

  // Replay cameras: three angles round the fallen fighter.
  eng::Object* replay[3];
  // Over the winner's shoulder from above, a low side sweep, and a close high orbit. The sweep
  // starts well round to the side, so that the blow lands square to it and neither fighter
  // hides the other.
  const float replayAngles[3] = {0.7f, -0.6f, 0.5f};
  const float replayStart[3] = {0, -60, 0};
  const float replayDistance[3] = {3.6f, 3.4f, 2.6f};
  const float replayHeight[3] = {2.6f, 1.3f, 2.2f};
  for (int i = 0; i < 3; ++i) {
    // The four tables are read by the same index, so camera 2 has distance 3.4, height 1.3, a
    // start at -60 and a negative angle, opposite in sign to the other two. Names and
    // ReplayCamNumber count from 1, the replay array from 0.
    auto& c = camera(w, "ReplayCam" + std::to_string(i + 1), 45, false);
    auto& rc = c.add<fight::ReplayCams>();
    rc.Player1 = p1.o;
    rc.Player2 = p2.o;
    rc.Player1Head = p1.rig.head;
    rc.Player2Head = p2.rig.head;
    rc.Offset = {0, replayHeight[i], 0};
    rc.distance = replayDistance[i];
    // Begins 0.6 further out than the distance it works to: 4.2 against 3.6 for the first camera,
    // 3.2 against 2.6 for the third.
    rc.StartDistance = replayDistance[i] + 0.6f;
    rc.ReplayCamNumber = i + 1;
    rc.Angle = replayAngles[i];
    rc.StartAngle = replayStart[i];
    rc.SpeedOfCam = 0.06f;  // s: close enough to the target that the orbit keeps its pace
    replay[i] = &c;
  }
  // Celebrations and the closing cameras. The celebration looks at the chest, high enough to
  // keep gloves raised over the head in the picture.
  auto celebration = [&](const std::string& name, eng::Object* winner) -> eng::Object& {
    auto& c = camera(w, name, 42, false);
    auto& s =
        shot(c, {{2.2f, 1.5f, 1.6f}, {0.4f, 1.3f, 2.6f}, {-1.6f, 1.4f, 2.0f}}, 3, {0, 1.35f, 0});
    s.focusA = winner;
    s.followFacing = true;
    return c;
  };
  auto& celebrateWin = celebration("CelebrationCamPlayerWin", p1.o);
  // When player 1 loses the one celebrating is player 2, so this camera follows p2 despite its
  // name.
  auto& celebrateLoose = celebration("CelebrationCamPlayer1Loose", p2.o);
  auto& celebratePoints = celebration("CelebrationWinCamera", p1.o);
  auto& win1 = camera(w, "WinCamera1", 50, false);
  shot(win1, {{6.5f, 4.2f, 6.5f}, {4.5f, 3.2f, 7.5f}}, 2.5f, {}).fixedFocus = ringMiddle;
  auto& win2 = camera(w, "WinCamera2", 45, false);
  // This shot and the gym's are kept by reference because their ends open the results board
  // further down. WinCamera1's shot is not kept, as nothing is hooked to its end.
  auto& win2Shot = shot(win2, {{-4.5f, 2.4f, 5.0f}, {-3.2f, 1.9f, 3.6f}}, 2.2f, {});
  win2Shot.fixedFocus = ringMiddle;
  auto& winGym = camera(w, "WinCameraGym", 45, false);
  auto& winGymShot = shot(winGym, {{5.0f, 3.0f, 5.5f}, {3.5f, 2.0f, 4.2f}}, 3, {});
  winGymShot.fixedFocus = ringMiddle;
  auto& winLight = w.create("WinCamera1Light", &win1);
  auto& wl = winLight.add<eng::Light>();
  wl.kind = eng::LightDesc::Kind::Point;
  wl.intensity = 0.6f;
  wl.range = 9;

  // The spotlight that keeps the fighters lit as they move.
  auto& spot = w.create("FightSpot");
  spot.setPosition({0, 7.5f, 0});
  auto& sl = spot.add<eng::Light>();
  sl.kind = eng::LightDesc::Kind::Spot;
  sl.intensity = 0.55f;
  sl.range = 12;
  sl.spotAngle = 34;
  sl.color = {1, 0.93f, 0.82f};
  auto& spotScript = spot.add<fight::SpotLightScript>();
  spotScript.Player1 = p1.o;
  spotScript.Player2 = p2.o;

  // ---- the display
  FightDisplay d = buildFightDisplay(w);
  auto loading = kit::loadingScreen(w);
  Zones zones = buildZones(w, logic, main);
  auto& confetti = w.create("ParticlePapers");
  confetti.add<ConfettiOnShow>();
  // Shown by the points decision or by the replay script, which both get this object. Being shown
  // is what starts the confetti, so it has to begin hidden.
  confetti.setActive(false);

  // ---- the fight logic object
  auto& movement = logic.add<fight::PlayerMovement>();
  movement.Player1 = p1.o;
  movement.Player2 = p2.o;
  movement.Player1Anim = p1.anim;
  movement.Player2Anim = p2.anim;
  movement.MidPositionGO = zones.mid;
  movement.distance = tuning.fightDistance;
  movement.speed = tuning.stepSpeed;
  movement.speedAroundMovement = tuning.circlingSpeed;
  movement.setEnabled(false);

  // Filled in two steps: the names and flags of the display now, the names on the results board
  // and the choice of a challenge opponent near the end, when those parts exist.
  auto& setup = logic.add<fight::PlayerSelected>();
  setup.Player1 = p1.o;
  setup.Player2 = p2.o;
  setup.GameLogicGO = &logic;
  setup.Player1Name = d.p1.name;
  setup.Player2Name = d.p2.name;
  setup.Player1Flag = d.p1.flag;
  setup.Player2Flag = d.p2.flag;

  // The director's banner messages and the between-rounds commercial land here.
  ads::placeAdHooks<ads::GameSceneADS, ads::DaxiloTestAd>(logic);
  auto& director = logic.add<fight::StartScript>();
  director.Player1 = p1.o;
  director.Player2 = p2.o;
  director.GameLogicGO = &logic;
  // SoundGo and SoundsGO are two separate fields of the director, and both need the same sounds
  // object.
  director.SoundGo = &sounds;
  director.SoundsGO = &sounds;
  director.RedCornerCam = &redCorner;
  director.BlueCornerCam = &blueCorner;
  director.WomanGO = &carrier;
  director.MainCamera = &main;
  director.NextRoundCamGO = &nextRoundCam;
  director.PowerUpBtnGo = &d.powerUp->object();
  director.FirstStartCamBigArena = firstShots[0];
  director.FirstStartCamSmallArena = firstShots[1];
  director.FirstStartCamMediumArena = firstShots[2];
  director.FirstStartCamGymArena = firstShots[3];
  director.RedCornerStart = &redStart;
  director.BlueCornerStart = &blueStart;
  director.RoundPointsGO = d.scoreBoard;
  director.CoachPlayer1 = coach;
  // The same top frame goes to the director, to two fields of the win script, to the points script
  // and to the career celebration's removal list. Whichever of them hides it hides it for all.
  director.BigPlayerBorderGO = d.top;
  director.KOBarBorder1 = d.p1.koBorder;
  director.KOBarBorder2 = d.p2.koBorder;
  director.SuperPunchBorder = d.superZone;
  director.RingPositionsGO = zones.mid;

  auto& resume = logic.add<fight::StartFightScript>();
  resume.Player1 = p1.o;
  resume.Player2 = p2.o;
  // Unlike the SoundsGO of the clock, the points and the replay scripts, this one gets the whoosh
  // object, which has an audio source of its own.
  resume.SoundsGO = &whoosh;
  resume.BoxingLogo = d.logo;

  auto& skip = logic.add<fight::SkipScript>();
  skip.StartCam = firstShots[0];
  skip.StartCamSmalArena = firstShots[1];
  skip.StartCamMediumArena = firstShots[2];
  skip.StartCamGymArena = firstShots[3];
  skip.CornerRedStartCam = &redStart;
  skip.CornerBlueStartCam = &blueStart;
  skip.BtnGO = &d.skip->object();
  d.skip->onClick(&skip, "SkipIntro");

  auto& clock = logic.add<fight::RoundTimer>();
  clock.RoundTimerText = d.clock;
  clock.RoundsText = d.round;
  clock.GameLogicGO = &logic;
  clock.SpeedTime = tuning.roundOneClockSpeed;
  clock.WomanPlaneGO = &card;
  // Entry 0 is the card for round 2: ReadRoundCardSoon, running in round 1, takes index 1 - 1 = 0.
  // The ring card is built with that same picture, so it already fits the first break.
  clock.RoundTextrue = {w.resources().image("UI/RoundCard2"), w.resources().image("UI/RoundCard3")};
  clock.SoundsGO = &sounds;
  clock.setEnabled(false);
  // Has to sit on the same object as the clock, since it looks for the RoundTimer beside itself
  // and does nothing without one.
  logic.add<ReadRoundCardSoon>();

  auto& points = logic.add<fight::RoundPoints>();
  points.GameLogicGO = &logic;
  points.Player1Name = d.boardName1;
  points.Player2Name = d.boardName2;
  for (auto* t : d.scoresP1) points.RoundsTextPlayer1.emplace_back(t);
  for (auto* t : d.scoresP2) points.RoundsTextPlayer2.emplace_back(t);

  auto& winScript = logic.add<fight::WinScript>();
  winScript.HidePlayerBorder = d.top;
  winScript.Player1 = p1.o;
  winScript.Player2 = p2.o;
  winScript.OldCarema = &main;
  winScript.WinCamera1 = &win1;
  winScript.WinCamera2 = &win2;
  winScript.WinCamera1LightGO = &winLight;
  winScript.WinCameraGym = &winGym;
  winScript.BigBorderGO = d.top;
  winScript.ButtonsGO = d.comboZone;
  winScript.KOBarBorder1 = d.p1.koBorder;
  winScript.KOBarBorder2 = d.p2.koBorder;
  winScript.SuperPunchBorder = d.superZone;

  auto& byPoints = logic.add<fight::WinningByPoints>();
  byPoints.Player1 = p1.o;
  byPoints.Player2 = p2.o;
  byPoints.MainCamera = &main;
  byPoints.SoundsGO = &sounds;
  byPoints.KOImage = d.koCount;
  byPoints.MiniGameGO = d.miniGame;
  byPoints.BigBorderGO = d.top;
  byPoints.ComboBarGO = d.comboFrame;
  byPoints.GameLogicGO = &logic;
  byPoints.BoxingLogo = d.logo;
  byPoints.ParticlePapersGO = &confetti;
  byPoints.WinCamera1 = &win1;
  byPoints.CelebrationWinCamera = &celebratePoints;
  byPoints.ButtonsGO = d.comboZone;
  byPoints.KOBarBorder1 = d.p1.koBorder;
  byPoints.KOBarBorder2 = d.p2.koBorder;
  byPoints.SuperPunchBorder = d.superZone;

  auto& replayScript = logic.add<fight::ReplayScript>();
  replayScript.Player1 = p1.o;
  replayScript.Player2 = p2.o;
  replayScript.MainCamera = &main;
  replayScript.ReplayCam1 = replay[0];
  replayScript.ReplayCam2 = replay[1];
  replayScript.ReplayCam3 = replay[2];
  replayScript.CelebrationCamPlayerWin = &celebrateWin;
  replayScript.CelebrationCamPlayer1Loose = &celebrateLoose;
  replayScript.BoxingLogo = d.logo;
  replayScript.SoundsGO = &sounds;
  replayScript.WhooshSoundsGO = &whoosh;
  replayScript.ParticlePapersGO = &confetti;
  replayScript.WinCamera1 = &win1;

  auto& touch = logic.add<fight::TouchScript>();
  touch.Player1 = p1.o;
  touch.Player2 = p2.o;
  touch.InputTouchText = d.gestureLabel;
  touch.setEnabled(false);
  // Key input stays enabled from the start, unlike touch input just above.
  auto& keysInput = logic.add<fight::KeyInputScript>();
  keysInput.Player1GO = p1.o;
  keysInput.Player2GO = p2.o;
  keysInput.SlowMotionGO = &slowMotion;

  auto& combo = logic.add<fight::ComboBarsScript>();
  combo.ComboBtn1 = d.comboButtons[0];
  combo.ComboBtn2 = d.comboButtons[1];
  combo.ComboBtn3 = d.comboButtons[2];
  combo.ComboBarGO = d.comboFrame;

  // ---- player 1's buttons, bars and the knock-down screens
  if (auto* ai = p2.o->get<fight::AI>()) {
    ai->Player1 = p1.o;
    ai->PlayerMovementGO = &logic;
  }
  // Only player 1 gets the buttons and their gauges. Player 2 is driven by the AI, and his input
  // script's button fields are left as they were created.
  auto& in1 = *p1.in;
  in1.ComboBtn1 = d.comboButtons[0];
  in1.ComboBtn2 = d.comboButtons[1];
  in1.ComboBtn3 = d.comboButtons[2];
  // This is the inner bar whose scale shows the progress, while ComboBarsScript and the points
  // script get comboFrame, the gauge around it. Swapping them would scale the whole gauge.
  in1.ComboBar = d.comboBar;
  in1.SuperPunchBtn1 = d.superButtons[0];
  in1.SuperPunchBtn2 = d.superButtons[1];
  in1.SuperPunchBtn3 = d.superButtons[2];
  in1.SuperPunchBar = d.superBar;
  // Methods are bound by their names as text, so the compiler does not notice a renamed one;
  // search for the string when renaming. The position counts too: button 0 calls HardKick1 or
  // SuperKick1.
  const char* kicks[] = {"HardKick1", "HardKick2", "HardKick3"};
  const char* supers[] = {"SuperKick1", "SuperKick2", "SuperKick3"};
  for (int i = 0; i < 3; ++i) {
    // Every object in the two arrays must carry a Button itself, as the result is used at once.
    d.comboButtons[static_cast<std::size_t>(i)]->get<eng::Button>()->onClick(&in1, kicks[i]);
    d.superButtons[static_cast<std::size_t>(i)]->get<eng::Button>()->onClick(&in1, supers[i]);
  }

  auto& count = d.koCount->add<fight::KOText>();
  count.KoImageText = d.koNumber;
  // Count n lands at index n - 1, so Count1 is entry 0 and Count10 is entry 9. Only Count1 is
  // named in the scene's preload list.
  for (int i = 1; i <= 10; ++i)
    count.KOSprites.push_back(w.resources().image("UI/Count" + std::to_string(i)));
  count.KoCounterSound = "Sounds/KoCount";
  count.FirstKOCameraGO = &main;
  // The count and the get-up game both get player 1's knock-down camera. The health scripts in the
  // loop below get each fighter's own.
  count.KOCamera = p1.koCam;
  count.MainCamera = &main;
  count.MiniBarGO = d.miniGame;
  count.Player1GO = p1.o;
  count.Player2GO = p2.o;
  count.GameLogicGO = &logic;
  d.koCount->add<eng::AudioSource>();
  auto& getUp = d.miniGame->add<fight::CornerMiniGame>();
  getUp.ProgressBarImg = d.miniGameBar;
  getUp.IntervallGet = tuning.getUpTaps;
  getUp.Interval = tuning.getUpDecayStep;
  getUp.HardTime = tuning.getUpHardness;
  getUp.Player1 = p1.o;
  getUp.KoCamera = p1.koCam;
  d.miniGameTap->onClick(&getUp, "ButtonPushEnergy");

  // The two arrays pair panel and fighter by index and are used only inside this loop. Everything
  // the two fighters have in common, such as the black screen, the count and the get-up game, is
  // set here to the same objects; only the panel and the knock-down camera differ.
  const FighterPanel* panels[2] = {&d.p1, &d.p2};
  Side* sides[2] = {&p1, &p2};
  for (int i = 0; i < 2; ++i) {
    auto& h = *sides[i]->health;
    showOnPanel(*sides[i], *panels[i], d);
    h.GameLogicGO = &logic;
    h.Sounds = &sounds;
    h.CriticalSoundGO = &critical;
    h.RingMidPos = zones.mid;
    h.SuperPunchBorder = d.superZone;
    h.PlayerKoCam = sides[i]->koCam;
    h.KoBlackScreen = d.koBlackScreen;
    h.MainCam = &main;
    h.KOTextGO = d.koCount;
    h.MiniGameGO = d.miniGame;
    h.LogoTransitionGO = d.logo;
    auto& in = *sides[i]->in;
    in.PlayerMovementGO = &logic;
    in.MainCameraGO = &main;
  }

  // ---- the power-up, pause, camera option and giving up
  auto& power = d.powerUp->object().add<fight::PowerUpScript>();
  power.Player1GO = p1.o;
  power.GameLogicGO = &logic;
  d.powerUp->onClick(&power, "PowerUpBtnClicked");
  // HoldPause sets the time scale to 0 and never back, so code that closes one of these panels
  // also has to see that time runs again.
  d.pausePanel->add<HoldPause>();
  d.optionsPanel->add<HoldPause>();
  auto& pause = logic.add<career::AskBack>();
  pause.QuestionBorder = d.pausePanel;
  d.pause->onClick(&pause, "QuestionBorderFunction");
  d.resume->onClick(&pause, "HideQuestionBorderFunc");
  auto& options = logic.add<career::LittleIngameOptions>();
  options.CamFar = d.camFar;
  options.CamClose = d.camClose;
  options.OptionsBorderGO = d.optionsPanel;
  d.options->onClick(&options, "ShowOptionsMenu");
  d.camBack->onClick(&options, "CamBack");
  d.camForward->onClick(&options, "CamForward");
  d.optionsOk->onClick(&options, "Accept");
  auto& giveUp = logic.add<career::LoadLevel>();
  giveUp.InGameBool = true;
  giveUp.EndGameBool = true;
  giveUp.LoadingScreen = loading.screen;
  giveUp.LoadingCircle = loading.circle;
  // The user's league fighter: the give-up books a league defeat, the board books the result.
  auto& leagueFighter = career::makeLeagueFighterRecord(w);
  giveUp.MyPlayer = &leagueFighter;
  giveUp.bookLeagueGiveUp = career::bookLeagueGiveUp;
  d.giveUp->onClick(&giveUp, "LoadLevelFunc", std::string());

  // ---- the results board, opened by the last closing camera
  ResultsBoardWiring wiring;
  wiring.player1 = p1.o;
  wiring.player2 = p2.o;
  wiring.gameLogic = &logic;
  wiring.loading = loading;
  wiring.myLeaguePlayer = &leagueFighter;
  ResultsBoards boards = buildResultsBoard(*d.canvas, wiring);
  // Shown at a round's end, the fight's end or the way out: their pixels wait in the files.
  auto& later = logic.add<LetPicturesGo>();
  // Each name added here should also have someone to read it back in time: the round cards have
  // ReadRoundCardSoon and the board has the closing cameras below.
  for (const char* pic : {"UI/RoundCard2", "UI/RoundCard3", "UI/ResultsBoard", "UI/Loading"})
    later.pictures.push_back(w.resources().image(pic));
  // Either camera may be the last one, so each gets its own opener with both boards, and the end
  // of its shot calls ShowWinBoard. A further closing camera would need the same three steps or
  // the board would not open after it.
  for (CameraShot* closing : {&win2Shot, &winGymShot}) {
    closing->object().add<ReadPicturesSoon>().pictures = {w.resources().image("UI/ResultsBoard")};
    auto& opener = closing->object().add<career::DisableAnimator>();
    opener.WinBoard = boards.regular;
    opener.WinBoardChallange = boards.challenge;
    opener.GameLogicGO = &logic;
    closing->onEnd(&opener, "ShowWinBoard");
  }
  // Without a board script the set-up keeps its board name fields unset and no decision handler is
  // installed. The lambda copies the pointer b, so the board has to live as long as the points
  // script that calls it.
  if (auto* b = boards.board) {
    setup.BoardName1 = b->NamePlayer1;
    setup.BoardName2 = b->NamePlayer2;
    byPoints.onDecision = [b] { b->WinningByPointsBool = true; };
  }

  // The stand-up challenge brings its pools and its next opponents; the competitions whose
  // finals crown a champion bring the career celebration.
  const auto mode = fight::currentMode(store);
  if (mode == fight::Mode::StandUpChallenge) {
    auto& challenge = logic.add<career::ChallangeInGame>();
    challenge.Player1GO = p1.o;
    challenge.Player2GO = p2.o;
    challenge.RoundTimerGO = d.clockPlate;
    challenge.RoundsGO = &d.round->object();
    careerparts::wireChallenge(challenge, w, *d.canvas, *fighter::loadRoster(w.resources()));
    // Captures the component that the logic object holds, not a local of the builder, so the call
    // stays valid after this function returns. Outside the challenge mode the hook is left empty.
    setup.ChooseChallengeOpponent = [&challenge](eng::World&) { challenge.FirstOpponent(); };
  }
  if (mode == fight::Mode::Career || mode == fight::Mode::Tournament ||
      mode == fight::Mode::PlayOffs) {
    careerparts::CelebrationWiring c;
    c.player1 = p1.o;
    c.player2 = p2.o;
    c.ring = &arenaRoot;
    c.regularBoard = boards.regular;
    c.canvas = d.canvas;
    c.loading = loading;
    // The celebration needs the objects to clear away, not the widgets, hence the object() calls
    // for the pause and camera buttons.
    c.removeBeforeBoard = {d.top, d.comboZone, d.superZone, &d.pause->object(),
                           &d.options->object()};
    careerparts::addCareerCelebration(w, logic, c);
  }

  // The set-up dresses both fighters before their controllers and health initialise.
  w.setWakeOrder({&logic, p1.o, p2.o});
  // Set outright, so the fight begins at normal speed whatever scale was in force when the builder
  // ran.
  w.setTimeScale(1);
}

}  // namespace

// Registers the scene under the name by which it is loaded, with two functions: the first lists
// what to fetch beforehand, the second builds. The lists hold only part of what buildFight asks
// for; the rest is requested as it builds.
void registerFightScene() {
  eng::World::registerScene("Fight",
                            {[](eng::Preload& p) {
                               p.texts = {"fight_tuning"};
                               p.models = {"Models/Fighter"};
                               p.textures = {"UI/TitleLogo", "UI/RoundCard2", "UI/RoundCard3",
                                             "UI/Count1",    "UI/Loading",    "UI/ResultsBoard"};
                               for (int i = 0; i <= 6; ++i)
                                 p.textures.push_back("Cuts/MidCut" + std::to_string(i));
                               p.sounds = {"Sounds/Bell",  "Sounds/HeadPunch", "Sounds/BodyPunch",
                                           "Sounds/Block", "Sounds/CrowdLoop", "Music/Entrance"};
                             },
                             buildFight});
}

}  // namespace game
