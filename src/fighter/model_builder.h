// Dressing the fighter models of the menu scenes from the saved keys: the model builder
// (CreatePrefabPlayer: the created fighter, a roster fighter the user plays, the opponent) and
// the created-fighter dresser that runs once when its scene starts (GenerateYourPlayer).
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "fighter/fighter_model.h"
#include "fighter/hair_colours.h"
#include "platform/scene/behaviour.h"

namespace fighter {

// Build codes of the fighters (shared with the fight set-up).
enum class BuildCode : int {
  CreatedFighter = 99,  // the user's own fighter as player 1, from the created-fighter keys
  Opponent = 100,       // player 2, from the "Enemy" slot
  RosterFighter = 101,  // a roster fighter as player 1, from the "Player1" slot
};

// Texture paths of the looks.
std::string skinPath(int number);                // "Skins/Skin" + n
std::string normalPath(int definition);          // "Normals/BodyNormal" + n, 0 read as 1
std::string tattooPath(int number);              // "Tattoos/Tattoo" + n, 0 clear
std::string clothPath(const std::string& name);  // "Cloth/" + name
// The builder's muscle-definition rule: fat of 50 or more always shows map 3.
int builderNormalMap(float fat, int definition);

// Shared by both dressers: hands a model its textures, shapes and hair colours.
class Dresser {
 public:
  Dresser(eng::World& world, FighterModel& model) : world_(world), model_(model) {}
  // A texture on a body material property ("_DiffuseBase", ...) of every body mesh; a path that
  // loads nothing leaves the property without a texture, which draws neutral.
  void body(const std::string& property, const std::string& path);
  void shorts(const std::string& path);
  // Shows body mesh `index`; an index the model does not hold shows the standard body.
  // Returns the index shown.
  int mesh(int index);
  // Fat, muscle and slim (blend shapes 5, 6, 7) of the standard body.
  void shape(float fat, float muscle, float slim);
  // The shorts' length (blend shape 8, 0 short .. 100 long) on every body mesh.
  void shortsLength(float weight);
  void hideHairAndBeard();
  // Shows a hair or beard style (none beyond the list) and colours it when it has a renderer.
  void hair(int style, glm::vec4 colour);
  void beard(int style, glm::vec4 colour);

 private:
  eng::World& world_;
  FighterModel& model_;
};

class CreatePrefabPlayer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CreatePrefabPlayer)
  CreatePrefabPlayer();
  eng::Ref<FighterModel> Player1, Player2;  // the two models (player 2 may be absent)
  bool TrainingBool = false;                // a model without hair, beard and body shape (code 99)
  bool YourPlayerOnStart = false;           // dress the created fighter when the scene starts
  std::string ColorSwitchString;            // the colour key looked up last
  glm::vec4 HairColorSetup{0};              // the colour found last; transparent black before any

  // Dresses by build code: 99 only with player1 true, 100 only with it false, 101 only with it
  // true; other codes and combinations do nothing. `playerName` is not used.
  void CreatePlayerFunc(int code, bool player1, const std::string& playerName = "");
  // Looks ColorSwitchString up in the builder's table into HairColorSetup; logs when unknown.
  void ColorSwitchFunc();
  void Start() override;

 private:
  void createdFighter(FighterModel& m);
  void rosterFighter(FighterModel& m, bool opponent);
  glm::vec4 colourOf(const std::string& key);
};

class GenerateYourPlayer : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(GenerateYourPlayer)
  GenerateYourPlayer();
  eng::Ref<FighterModel> Player1;
  bool TrainingBool = false;
  std::string ColorSwitchString;
  glm::vec4 HairColorSetup{0};

  void ColorSwitchFunc();  // the scene-start table; logs the colour's name
  // Dresses and poses the model at once when it is already set (a scene's build sets it before
  // the wakes), so the scene's first picture shows the fighter's look and stance.
  void Awake() override;
  void Start() override;  // dresses the model, unless the wake did

 private:
  void dress();
  bool dressed_ = false;
};

}  // namespace fighter
