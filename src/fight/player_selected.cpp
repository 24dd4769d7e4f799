/*
 * Builds both fighters from the saved keys when the fight scene wakes. The last scene's mode
 * decides which build codes SetUp passes to PowerFunc; each code first runs Dress for looks,
 * stance and height, then turns the attributes into fight numbers and writes them to the fighter's
 * components. Player 1 has to be built before the opponent, because the opponent's build also
 * adjusts values on player 1's InputScript. HairColorSetup and ColorSwitchString are shared
 * working state that is overwritten for each fighter. Missing components are skipped, so a partly
 * equipped scene still gets what it can take.
 */
#include "fight/player_selected.h"

#include <string>
#include <vector>

#include "fight/ai.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/round_timer.h"
#include "fight/setup_keys.h"
#include "fight/start_script.h"
#include "fighter/fighter_model.h"
#include "fighter/first_start.h"
#include "fighter/hair_colours.h"
#include "fighter/roster_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fight {

namespace {
// A height scale that was never written would flatten the fighter.
constexpr float kDefaultHeight = 0.9875f;
}  // namespace

PlayerSelected::PlayerSelected() {
  expose("PowerFunc", &PlayerSelected::PowerFunc);
  expose("ColorSwitchFunc", &PlayerSelected::ColorSwitchFunc);
}

bool PlayerSelected::challenge() const {
  return currentMode(world().store()) == Mode::StandUpChallenge;
}

void PlayerSelected::Awake() { SetUp(); }

// Besides building the fighters, this advances the saved progress of some modes, so it must run
// once per fight: a second call would count another league day or play-off stage.
void PlayerSelected::SetUp() {
  auto& store = world().store();
  const int mode = store.get(keys::LastScene);
  eng::log::info("LastScene = {} {}", mode, store.getText("Player1Surname"));
  eng::log::info("YourFighter = {}", store.get(keys::YourFighter));
  const auto created = static_cast<int>(BuildCode::CreatedFighter);
  const auto roster = static_cast<int>(BuildCode::RosterFighter);
  const auto opponent = static_cast<int>(BuildCode::Opponent);
  switch (static_cast<Mode>(mode)) {
    case Mode::QuickFight: {
      // Any value other than 0 or 1 leaves player 1 unbuilt, with BuiltPlayer1 false, while the
      // opponent is still built.
      const int yours = store.get(keys::YourFighter);
      if (yours == 0) PowerFunc(roster);
      if (yours == 1) PowerFunc(created);
      PowerFunc(opponent);
      break;
    }
    case Mode::Tournament:
      // In this mode, the league, the play-offs and the challenge, a stored player number of 1000
      // selects the created fighter; other numbers select the roster fighter.
      PowerFunc(store.get(keys::TOURNAMENTPLAYER) == 1000 ? created : roster);
      PowerFunc(opponent);
      break;
    case Mode::Career:
      PowerFunc(created);
      PowerFunc(opponent);
      break;
    case Mode::League:
      PowerFunc(store.get(keys::LeaguePlayer) == 1000 ? created : roster);
      PowerFunc(opponent);
      // Written as the fight opens, so the day counts whatever the result.
      store.set(keys::LeagueGameStarted, 1);
      store.addInt(keys::GameDays.name, 1);  // saturates on a damaged save
      break;
    case Mode::PlayOffs:
      PowerFunc(store.get(keys::LeaguePlayer) == 1000 ? created : roster);
      PowerFunc(opponent);
      store.addInt(keys::PlayOFFStage.name, 1);
      // Cleared before the fight, so a win left from an earlier stage can't be taken for this one.
      store.set(keys::WinPlayOFFS, 0);
      break;
    case Mode::StandUpChallenge:
      PowerFunc(store.get(keys::StandUpPlayer) == 1000 ? created : roster);
      // Must come before the opponent's build, which reads the slot this callback fills.
      if (ChooseChallengeOpponent) ChooseChallengeOpponent(world());
      PowerFunc(opponent);
      break;
    case Mode::None:
      break;
  }
}

// Translates ColorSwitchString into HairColorSetup. An unknown code leaves the earlier colour in
// place, which is opaque black until a first code is found.
void PlayerSelected::ColorSwitchFunc() {
  if (auto c = fighter::hairColour(fighter::ColourTable::FightSetup, ColorSwitchString)) {
    eng::log::info("{}", c->name);
    HairColorSetup = c->rgba;
  } else {
    eng::log::info("{}", fighter::kUnknownColourLine);
  }
}

// Looks come first, then the numbers, then the Built flag. An unknown code falls out of the switch
// to the log line and changes nothing.
void PlayerSelected::PowerFunc(int code) {
  auto& store = world().store();
  switch (static_cast<BuildCode>(code)) {
    case BuildCode::CreatedFighter: {
      eng::log::info("CREATE YOUR FIGHTER");
      Dress(Player1, "", true);
      rules::Attributes a{store.get(keys::PlayerPower),   store.get(keys::PlayerHealth),
                          store.get(keys::PlayerDefense), store.get(keys::PlayerStamina),
                          store.get(keys::PlayerSpeed),   store.get(keys::PlayerPunchesOrKicks)};
      Player1Stats(rules::withFloor(a));
      BuiltPlayer1 = true;
      return;
    }
    case BuildCode::RosterFighter: {
      eng::log::info("CREATE FIGHTER");
      Dress(Player1, "Player1", false);
      const auto& p = keys::Player1;
      rules::Attributes a{store.get(p.Power()),   store.get(p.Health()),
                          store.get(p.Defense()), store.get(p.Stamina()),
                          store.get(p.Speed()),   store.get(p.PunchesOrKicks())};
      // The permanent boost is stored per surname, so it follows the roster fighter rather than
      // the slot. It is applied before the floor, so the floor acts on the boosted values.
      const int boost = store.get(keys::permanentBoost(store.get(p.Surname())));
      Player1Stats(rules::withFloor(rules::boosted(a, boost)));
      BuiltPlayer1 = true;
      return;
    }
    case BuildCode::Opponent: {
      eng::log::info("CREATE ENEMY");
      Dress(Player2, "Enemy", false);
      const auto& p = keys::Enemy;
      rules::Attributes a{store.get(p.Power()),   store.get(p.Health()),
                          store.get(p.Defense()), store.get(p.Stamina()),
                          store.get(p.Speed()),   store.get(p.PunchesOrKicks())};
      Player2Stats(rules::withFloor(a));
      BuiltPlayer2 = true;
      return;
    }
  }
  eng::log::info("Incorrect Int!");
}

// Look, name, flag, stance and height of one fighter. `prefix` is the hand-over slot ("" for the
// created fighter, whose keys have names of their own).
void PlayerSelected::Dress(const eng::ObjectRef& fighter, const std::string& prefix, bool created) {
  auto& store = world().store();
  auto& res = world().resources();
  // Both the empty prefix and "Player1" mean the user's side; only "Enemy" dresses player 2.
  const bool player1 = prefix != "Enemy";
  const bool keepSpares = challenge();  // the next challenge opponent may need them
  const keys::FighterSlot slot(prefix);
  auto* director = GameLogicGO ? GameLogicGO->get<StartScript>() : nullptr;
  auto* in = eng::componentOn<InputScript>(fighter);
  auto* health = eng::componentOn<HealthScript>(fighter);
  auto* model = eng::componentOn<fighter::FighterModel>(fighter);

  // Stance.
  const std::string style = created ? "Player" : prefix;
  // The created fighter's stance keys use the prefix "Player", unlike its other slot prefix, which
  // is empty.
  const keys::FighterSlot styles(style);
  const rules::Stance st = rules::stanceOf(
      store.get(styles.StandardStyle()) == 1, store.get(styles.BoxerStyle()) == 1,
      store.get(styles.KickBoxerStyle()) == 1, store.get(styles.MaoThaiStyle()) == 1);
  // The director receives the stances of both sides; the opponent's animator is also set directly
  // below.
  if (director) {
    (player1 ? director->Player1StanceFloat : director->Player2StanceFloat) = st.stance;
    (player1 ? director->Player1IdleStancesFloat : director->Player2IdleStancesFloat) = st.idle;
  }
  if (!player1 && in && in->PlayerAnim) {
    in->PlayerAnim->SetFloat("Stances", st.stance);
    in->PlayerAnim->SetFloat("IdleStances", st.idle);
  }
  // Special kicks: all eight, whatever the record's list.
  if (in) {
    in->SpecialKicks = {1, 2, 3, 4, 5, 6, 7, 8};
    in->SpecialKicksLength = 8;
    if (created) {
      // Each level adds 5 percent: level 3 gives 3 * 5 / 100 + 1 = 1.15. The cast to float
      // matters, since in integers 15 / 100 would be 0 and the bonus would vanish. Roster fighters
      // and opponents keep the values their component already has.
      in->RegulartKicksExtraDmg = static_cast<float>(store.get(keys::REGULARKICKS)) * 5 / 100 + 1;
      in->HardKicksFastReload = store.get(keys::HARDKICKS);
      in->PunchesExtraDmg = static_cast<float>(store.get(keys::HARDPUNCHES)) * 5 / 100 + 1;
    }
  }
  // Without a model the rest of the dressing is skipped, names and height included, but PowerFunc
  // still computes the fight numbers.
  if (!model) return;

  // Body mesh.
  const int meshIndex = created ? 0 : store.get(slot.MeshInt());
  model->showMesh(meshIndex);
  // Unused body meshes are destroyed, except the opponent's in the challenge. Player 1's go in
  // that mode too.
  for (std::size_t i = 0; i < model->meshes.size(); ++i)
    if (static_cast<int>(i) != meshIndex && model->meshes[i] && !(keepSpares && !player1))
      world().destroy(model->meshes[i].get());
  // May be null; the health script then gets null references and the whole material block is
  // skipped.
  eng::MeshRenderer* body = model->bodyMesh(meshIndex);
  eng::Object* bodyObject = body ? &body->object() : nullptr;
  if (health) health->PlayerMesh = bodyObject;
  if (auto* motion = eng::componentOn<MotionPlayer>(fighter)) motion->PlayerMesh = fighter;
  if (health) health->BodySkin = body;

  // Name and flag.
  const std::string surname =
      created ? fighter::createdLook(store, keys::PlayerSurName) : store.get(slot.Surname());
  const std::string country =
      created ? fighter::createdLook(store, keys::CountryName) : store.get(slot.CountryName());
  auto* points = GameLogicGO ? GameLogicGO->get<RoundPoints>() : nullptr;
  // The name is written to the fight label, the results board and the round points. NamePlayer1 or
  // NamePlayer2 holds a copy that exists even when no label is present.
  if (player1) {
    if (Player1Name) Player1Name->text = surname;
    NamePlayer1 = surname;
    if (BoardName1) BoardName1->text = surname;
    if (Player1Flag) Player1Flag->sprite = res.image("Flags/" + country);
    if (points && points->Player1Name) points->Player1Name->text = surname;
  } else {
    if (Player2Name) Player2Name->text = surname;
    NamePlayer2 = surname;
    if (BoardName2) BoardName2->text = surname;
    if (Player2Flag) Player2Flag->sprite = res.image("Flags/" + country);
    if (points && points->Player2Name) points->Player2Name->text = surname;
  }

  // Materials: no cuts yet, tattoo, shorts, muscle definition, skin.
  if (body) {
    // Gathered first, so that the pictures decode side by side on the resource workers.
    struct Texture {
      const char *material, *property;
      std::string path;
    };
    std::vector<Texture> textures;
    auto set = [&](const char* material, const char* property, const std::string& path) {
      textures.push_back({material, property, path});
    };
    set("Body", "_Overlay", "Cuts/MidCut0");
    const float fat = created ? fighter::createdLook(store, keys::BodyFat) : store.get(slot.Fat());
    // Only the created fighter has a tattoo layer and a fallback for empty shorts.
    if (created) {
      set("Body", "_Overlay2",
          "Tattoos/Tattoo" + std::to_string(fighter::createdLook(store, keys::Tattoos)));
      const std::string cloth = fighter::createdLook(store, keys::Cloth);
      set("Shorts", "_MainTex", "Cloth/" + (cloth.empty() ? std::string("Cloth1") : cloth));
    } else {
      set("Shorts", "_MainTex", "Cloth/" + store.get(slot.Cloth()));
    }
    // Muscle definition shows only below a fat value of 50. Fat 30 with definition 2 loads
    // BodyNormal2, and definition 0 counts as 1; fat 50 or more loads BodyNormal4 whatever the
    // definition.
    if (fat < 50) {
      int n = created ? fighter::createdLook(store, keys::Normals) : store.get(slot.Definition());
      if (n == 0) n = 1;
      set("Body", "_NormalMap", "Normals/BodyNormal" + std::to_string(n));
      if (created) eng::log::info("Normal");
    } else {
      set("Body", "_NormalMap", "Normals/BodyNormal4");
    }
    set("Body", "_DiffuseBase",
        created ? "Skins/Skin" + std::to_string(fighter::createdLook(store, keys::Skins))
                : "Skins/" + store.get(slot.Skin()));
    for (const Texture& t : textures) res.prefetchImage(t.path);
    // A material the body lacks is passed over, so its textures are simply not applied.
    for (const Texture& t : textures)
      if (auto* m = fighter::FighterModel::material(*body, t.material))
        m->textures[t.property] = res.image(t.path);
    body->SetBlendShapeWeight(
        8, created ? float(store.get(keys::ShortLength)) : store.get(slot.ShortLength()));
    // Shapes 5 to 7 carry fat, muscle and slimness and are set on mesh 0 only; the shorts length
    // above goes to whichever mesh is shown.
    if (meshIndex == 0) {
      body->SetBlendShapeWeight(5, fat);
      body->SetBlendShapeWeight(
          6, created ? fighter::createdLook(store, keys::BodyMuscle) : store.get(slot.Muscle()));
      body->SetBlendShapeWeight(
          7, created ? fighter::createdLook(store, keys::BodySlim) : store.get(slot.Slim()));
    }
  }

  // Hair and beard, coloured from the table.
  auto colourOf = [&](eng::ObjectRef& part) {
    // An empty slot is accepted, and only the first material of a part is tinted.
    if (!part) return;
    if (auto* r = part->get<eng::MeshRenderer>(); r && !r->materials.empty())
      r->materials.front().colors["_Color"] = HairColorSetup;
  };
  ColorSwitchString = created ? std::to_string(fighter::createdLook(store, keys::HairColor))
                              : store.get(slot.HairColor());
  // Has to run before colourOf, which paints with whatever HairColorSetup holds at that moment.
  ColorSwitchFunc();
  const int hair = created ? fighter::createdLook(store, keys::HairStyle) : store.get(slot.Hair());
  model->showHair(0);
  // Entry 0 is not a selectable style. An index of 0, a negative one or one past the list leaves
  // the state set by showHair(0).
  if (hair > 0 && static_cast<std::size_t>(hair) < model->hair.size()) {
    if (!player1) eng::log::info("{}", hair);
    model->hair[static_cast<std::size_t>(hair)].setActive(true);
    colourOf(model->hair[static_cast<std::size_t>(hair)]);
  }
  const int beard = created ? store.get(keys::BeardStyle) : store.get(slot.Beard());
  model->showBeard(beard);
  if (beard > 0 && static_cast<std::size_t>(beard) < model->beard.size()) {
    // The beard borrows HairColorSetup because colourOf reads it; the hair colour is put back
    // afterwards. If the beard's code is unknown, the beard takes the hair colour.
    const glm::vec4 hairColour = HairColorSetup;
    const std::string code =
        created ? std::to_string(store.get(keys::BeardColor)) : store.get(slot.BeardColor());
    if (auto c = fighter::hairColour(fighter::ColourTable::FightSetup, code))
      HairColorSetup = c->rgba;
    colourOf(model->beard[static_cast<std::size_t>(beard)]);
    HairColorSetup = hairColour;
  }
  // Must follow the activation above, since whatever is inactive here is destroyed. The challenge
  // keeps the spare parts of both fighters.
  if (!keepSpares)
    for (auto* parts : {&model->hair, &model->beard})
      for (std::size_t i = 1; i < parts->size(); ++i)
        if ((*parts)[i] && !(*parts)[i]->activeSelf()) world().destroy((*parts)[i].get());

  // Height.
  float h = created ? store.get(keys::PlayerHeight) : store.get(slot.Height());
  if (h == 0) h = kDefaultHeight;
  if (director) (player1 ? director->Player1YScale : director->Player2YScale) = h;
  if (fighter) {
    // Height changes y only. The created fighter gets width and depth 1; the others keep their x
    // scale, and z is made equal to it.
    const float x = created ? 1 : fighter->local().scale.x;
    fighter->local().scale = {x, h, x};
  }
}

void PlayerSelected::Player1Stats(const rules::Attributes& a) {
  auto& store = world().store();
  const auto mode = currentMode(store);
  const rules::SkillLevels skills{store.get(keys::LIFE), store.get(keys::STAMINA),
                                  store.get(keys::SPEED), store.get(keys::DEFENSE)};
  // The one-time boost, the mode and the trained skill levels all enter here, so the components
  // below receive finished numbers.
  const auto n = rules::player1Numbers(a, store.get(keys::BoostUsable), mode == Mode::Career,
                                       mode == Mode::StandUpChallenge, skills);
  if (auto* in = eng::componentOn<InputScript>(Player1)) {
    in->DamagePercentage = n.punchPercentage;
    in->DamagePercentageKicks = n.kickPercentage;
    // The same dodge chance goes to HealthScript as its start value; change both together, or the
    // two scripts begin with different chances.
    in->DodgeChance = n.dodgeChance;
  }
  if (auto* h = eng::componentOn<HealthScript>(Player1)) {
    h->lifePercentage = n.lifePercentage;
    h->StartEnergy = n.startEnergy;
    h->energyRegen = n.energyRegen;
    h->StartDodgeChance = n.dodgeChance;
    h->DefenseF = n.defense;
  }
  // The boost is used up by this build. Building player 1 again in the same fight would compute
  // its numbers without it.
  store.set(keys::BoostUsable, 0);
}

void PlayerSelected::Player2Stats(const rules::Attributes& a) {
  auto& store = world().store();
  const auto mode = currentMode(store);
  if (mode != Mode::Career) eng::log::info("CHALLANGE LAST SCENE = {}", static_cast<int>(mode));
  const auto o = rules::opponentNumbers(a, mode == Mode::Career, mode == Mode::StandUpChallenge,
                                        store.get(keys::REDUCEDDAMAGE));
  auto* in1 = eng::componentOn<InputScript>(Player1);
  auto* in2 = eng::componentOn<InputScript>(Player2);
  auto* h2 = eng::componentOn<HealthScript>(Player2);
  if (in2) {
    in2->DamagePercentage = o.fight.punchPercentage;
    in2->DamagePercentageKicks = o.fight.kickPercentage;
    in2->EnemyBlockChance = in2->EnemyBlockChanceBody = 0;  // player 1 guards by hand
    in2->DodgeChance = o.fight.dodgeChance;
    in2->DefenseF = o.fight.defense;
  }
  // One block chance is written to player 1's InputScript and, as the start value, to player 2's
  // HealthScript, for head and body alike.
  if (in1) in1->EnemyBlockChance = in1->EnemyBlockChanceBody = o.playerBlockChance;
  if (h2) {
    h2->lifePercentage = o.fight.lifePercentage;
    h2->StartBlockChance = h2->StartBlockChanceBody = o.playerBlockChance;
    h2->StartDodgeChance = o.fight.dodgeChance;
    h2->DefenseF = o.fight.defense;
    h2->StartEnergy = o.fight.startEnergy;
    h2->energyRegen = o.fight.energyRegen;
  }
  if (auto* ai = eng::componentOn<AI>(Player2)) {
    // Current and start values are set as a pair, so the opponent begins at its own baseline.
    ai->PunchInterval = ai->StartPunchInterval = 1.3f;
    ai->CounterAttackChance = ai->StartCounterAttackChance = o.counterAttackChance;
  }
  CounterAttackChance = o.counterAttackChance;
  // Scales the punch percentage that Player1Stats assigned; kicks stay unscaled. With 1.2 and a
  // factor of 0.5 the result is 0.6. Building player 1 afterwards would overwrite the scaling, and
  // building the opponent twice would apply it twice.
  if (in1) in1->DamagePercentage *= o.playerPunchFactor;
}

}  // namespace fight
