/*
 * Dresses fighter models from saved keys. Dresser applies one part of a look at a time;
 * CreatePrefabPlayer and GenerateYourPlayer read the keys and call it in order: mesh, textures,
 * then hair, shape and beard. Hair and beard are hidden before a style is shown, because showing
 * one does not hide another. Both components pass colours through their own ColorSwitchString and
 * HairColorSetup, so each look-up overwrites the one before it.
 */
#include "fighter/model_builder.h"

#include "fighter/first_start.h"
#include "fighter/look_keys.h"
#include "fighter/roster_keys.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fighter {

namespace {

constexpr int kFat = 5, kMuscle = 6, kSlim = 7;  // blend shapes of the standard body
constexpr int kShortsLength = 8;
// Positions in the body renderer's material list; every body mesh is expected to keep this order.
constexpr int kBodyMaterial = 0, kShortsMaterial = 1;

void colourFirstMaterial(const eng::ObjectRef& part, glm::vec4 colour) {
  if (!part) return;
  if (auto* r = part->get<eng::MeshRenderer>()) r->setColor("_Color", colour, 0);
}

// Only switches a style on, so the caller hides the previous one first. Style 0, a style past the
// end of the list and an empty entry all show nothing.
void showStyle(const std::vector<eng::ObjectRef>& list, int style, glm::vec4 colour) {
  if (style <= 0 || size_t(style) >= list.size() || !list[size_t(style)]) return;
  list[size_t(style)].setActive(true);
  colourFirstMaterial(list[size_t(style)], colour);
}

}  // namespace

std::string skinPath(int number) { return "Skins/Skin" + std::to_string(number); }
// An unset definition of 0 reads as 1, giving "Normals/BodyNormal1".
std::string normalPath(int definition) {
  return "Normals/BodyNormal" + std::to_string(definition == 0 ? 1 : definition);
}
std::string tattooPath(int number) { return "Tattoos/Tattoo" + std::to_string(number); }
std::string clothPath(const std::string& name) { return "Cloth/" + name; }
// From a fat weight of 50 upwards map 3 replaces the chosen definition: fat 70 with definition 2
// gives 3, while fat 20 with definition 2 gives 2.
int builderNormalMap(float fat, int definition) {
  if (fat >= 50) return 3;
  return definition == 0 ? 1 : definition;
}

// ---- Dresser

void Dresser::body(const std::string& property, const std::string& path) {
  // The image is fetched once and set on every body mesh, not just the visible one, so the look
  // does not depend on which mesh is shown.
  auto tex = world_.resources().image(path);
  for (size_t i = 0; i < model_.meshes.size(); ++i)
    if (auto* r = model_.bodyMesh(int(i))) r->setTexture(property, tex, kBodyMaterial);
}

void Dresser::shorts(const std::string& path) {
  auto tex = world_.resources().image(path);
  for (size_t i = 0; i < model_.meshes.size(); ++i)
    if (auto* r = model_.bodyMesh(int(i))) r->setTexture("_MainTex", tex, kShortsMaterial);
}

// A negative index, one past the end or an empty entry falls back to mesh 0. The index really
// shown is returned, because the caller may need to know whether it is the standard body.
int Dresser::mesh(int index) {
  if (index < 0 || size_t(index) >= model_.meshes.size() || !model_.meshes[size_t(index)])
    index = 0;
  model_.showMesh(index);
  return index;
}

// Only mesh 0 takes these weights. Shorts length, in contrast, goes to every mesh.
void Dresser::shape(float fat, float muscle, float slim) {
  if (auto* r = model_.bodyMesh(0)) {
    r->SetBlendShapeWeight(kFat, fat);
    r->SetBlendShapeWeight(kMuscle, muscle);
    r->SetBlendShapeWeight(kSlim, slim);
  }
}

void Dresser::shortsLength(float weight) {
  for (size_t i = 0; i < model_.meshes.size(); ++i)
    if (auto* r = model_.bodyMesh(int(i))) r->SetBlendShapeWeight(kShortsLength, weight);
}

void Dresser::hideHairAndBeard() {
  model_.showHair(0);
  model_.showBeard(0);
}

void Dresser::hair(int style, glm::vec4 colour) { showStyle(model_.hair, style, colour); }
void Dresser::beard(int style, glm::vec4 colour) { showStyle(model_.beard, style, colour); }

// ---- CreatePrefabPlayer

CreatePrefabPlayer::CreatePrefabPlayer() {
  expose("ColorSwitchFunc", &CreatePrefabPlayer::ColorSwitchFunc);
}

void CreatePrefabPlayer::ColorSwitchFunc() {
  if (auto c = hairColour(ColourTable::Builder, ColorSwitchString))
    HairColorSetup = c->rgba;
  else
    eng::log::info("{}", kUnknownColourLine);
}

// Returns a copy, so the hair keeps its colour when the beard's look-up overwrites HairColorSetup.
// A key the table does not know returns the colour of the look-up before it.
glm::vec4 CreatePrefabPlayer::colourOf(const std::string& key) {
  ColorSwitchString = key;
  ColorSwitchFunc();
  return HairColorSetup;
}

// The overlays are set before the optional build, since the created fighter's tattoo goes into
// _Overlay2 and would be overwritten if the order were reversed.
void CreatePrefabPlayer::Start() {
  for (FighterModel* m : {Player1.get(), Player2.get()}) {
    if (!m) continue;
    Dresser d(world(), *m);
    d.body("_Overlay", "Cuts/MidCut0");
    d.body("_Overlay2", "Cuts/MidCut0");
  }
  if (YourPlayerOnStart) CreatePlayerFunc(int(BuildCode::CreatedFighter), true);
}

// The code and the side have to agree: the opponent is built only on Player2, the other two only
// on Player1. Any other pairing, or a missing model, does nothing. The text argument is not used.
void CreatePrefabPlayer::CreatePlayerFunc(int code, bool player1, const std::string&) {
  if (code == int(BuildCode::CreatedFighter) && player1 && Player1)
    createdFighter(*Player1);
  else if (code == int(BuildCode::Opponent) && !player1 && Player2)
    rosterFighter(*Player2, true);
  else if (code == int(BuildCode::RosterFighter) && player1 && Player1)
    rosterFighter(*Player1, false);
}

void CreatePrefabPlayer::createdFighter(FighterModel& m) {
  eng::SavedKeys& s = world().store();
  Dresser d(world(), m);
  d.mesh(0);
  d.body("_Overlay2", tattooPath(createdLook(s, keys::Tattoos)));
  if (createdLook(s, keys::Cloth).empty()) s.set(keys::Cloth, "Cloth1");
  d.shorts(clothPath(createdLook(s, keys::Cloth)));
  // The length chosen on the shorts page goes with the fighter wherever it is shown.
  d.shortsLength(float(s.get(keys::ShortLength)));
  // The fat weight takes part in choosing the map, so a heavy fighter shows map 3 whatever
  // definition is saved.
  d.body("_NormalMap", normalPath(builderNormalMap(createdLook(s, keys::BodyFat),
                                                   createdLook(s, keys::Normals))));
  d.body("_DiffuseBase", skinPath(createdLook(s, keys::Skins)));
  d.hideHairAndBeard();
  // In training the fighter stays without hair and beard, which were hidden just above, and the
  // body shape weights are left as they were.
  if (TrainingBool) return;
  // The colour table is searched by text, so the numeric code is converted first.
  if (int style = createdLook(s, keys::HairStyle); style != 0)
    d.hair(style, colourOf(std::to_string(createdLook(s, keys::HairColor))));
  d.shape(createdLook(s, keys::BodyFat), createdLook(s, keys::BodyMuscle),
          createdLook(s, keys::BodySlim));
  if (int style = s.get(keys::BeardStyle); style != 0)
    d.beard(style, colourOf(std::to_string(s.get(keys::BeardColor))));
}

void CreatePrefabPlayer::rosterFighter(FighterModel& m, bool opponent) {
  eng::SavedKeys& s = world().store();
  const keys::FighterSlot& slot = opponent ? keys::Enemy : keys::Player1;
  Dresser d(world(), m);
  // Keeps the mesh really shown, which differs from the saved number when that one does not exist;
  // the shape step below depends on it.
  int shown = d.mesh(s.get(slot.MeshInt()));
  // Player1's model may have been dressed as the created fighter earlier, so both overlays are set
  // again instead of keeping that fighter's tattoo.
  d.body("_Overlay2", tattooPath(0));
  d.body("_Overlay", tattooPath(0));
  d.shorts(clothPath(s.get(slot.Cloth())));
  d.shortsLength(s.get(slot.ShortLength()));
  d.body("_NormalMap", normalPath(builderNormalMap(s.get(slot.Fat()), s.get(slot.Definition()))));
  // A roster skin is saved as text and completes the path as it stands, unlike the numbered skins
  // that go through skinPath.
  d.body("_DiffuseBase", "Skins/" + s.get(slot.Skin()));
  glm::vec4 hair = colourOf(s.get(slot.HairColor()));  // looked up whether or not hair shows
  d.hideHairAndBeard();
  if (int style = s.get(slot.Hair()); style != 0) d.hair(style, hair);
  // Other bodies carry no shapes of their own and keep what they had.
  if (shown == 0) d.shape(s.get(slot.Fat()), s.get(slot.Muscle()), s.get(slot.Slim()));
  if (int style = s.get(slot.Beard()); style != 0)
    d.beard(style, colourOf(s.get(slot.BeardColor())));
}

// ---- GenerateYourPlayer

GenerateYourPlayer::GenerateYourPlayer() {
  expose("ColorSwitchFunc", &GenerateYourPlayer::ColorSwitchFunc);
}

void GenerateYourPlayer::ColorSwitchFunc() {
  if (auto c = hairColour(ColourTable::SceneStart, ColorSwitchString)) {
    HairColorSetup = c->rgba;
    eng::log::info("{}", c->name);
  } else {
    eng::log::info("{}", kUnknownColourLine);
  }
}

void GenerateYourPlayer::Awake() {
  if (!Player1) return;
  dress();
  Player1->poseNow();
}

// Dresses the model only if Awake found none, so a reference filled in between the two calls still
// works and a dressed model is not dressed again.
void GenerateYourPlayer::Start() {
  if (Player1 && !dressed_) dress();
}

// Uses Player1 without a check, so callers have to make sure it is set.
void GenerateYourPlayer::dress() {
  dressed_ = true;
  eng::SavedKeys& s = world().store();
  Dresser d(world(), *Player1);
  d.mesh(0);
  d.body("_Overlay2", tattooPath(createdLook(s, keys::Tattoos)));
  if (createdLook(s, keys::Cloth).empty()) s.set(keys::Cloth, "MT71");
  d.shorts(clothPath(createdLook(s, keys::Cloth)));
  d.body("_NormalMap", normalPath(createdLook(s, keys::Normals)));
  d.body("_DiffuseBase", skinPath(createdLook(s, keys::Skins)));
  d.hideHairAndBeard();
  // Leaves before hair, shape and beard, as the created fighter's build does in training.
  if (TrainingBool) return;
  // ColorSwitchFunc reads its code from the member, so that is set first. The lambda returns the
  // colour by value, so the beard's look-up cannot change the hair's.
  auto lookUp = [&](int code) {
    ColorSwitchString = std::to_string(code);
    ColorSwitchFunc();
    return HairColorSetup;
  };
  if (int style = createdLook(s, keys::HairStyle); style != 0)
    d.hair(style, lookUp(createdLook(s, keys::HairColor)));
  eng::log::info("MY HAIR: {}", createdLook(s, keys::HairColor));
  d.shape(createdLook(s, keys::BodyFat), createdLook(s, keys::BodyMuscle),
          createdLook(s, keys::BodySlim));
  if (int style = s.get(keys::BeardStyle); style != 0)
    d.beard(style, lookUp(s.get(keys::BeardColor)));
}

}  // namespace fighter
