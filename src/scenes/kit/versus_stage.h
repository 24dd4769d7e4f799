// What every versus screen shares: the two lit fighters standing in their corners of the menu
// stage, turned towards each other and the camera, and the cards wired to the versus display.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "career/scene_loaders.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/selection.h"
#include "platform/scene/world.h"
#include "scenes/kit/fighter_card.h"

namespace kit {

inline constexpr float kRedYaw = 148, kBlueYaw = 212;

// A dressed-able fighter at `at`, facing `yaw`, throwing a punch every `punchEvery` seconds.
fighter::FighterModel& stageFighter(eng::World& w, const char* name, const char* controller,
                                    glm::vec3 at, float yaw, float punchEvery);

// The two corners of a versus screen: their stage marks, the two fighters, the model builder
// that dresses them and the versus display, all wired, on `logic`.
struct VersusStage {
  fighter::FighterModel* red;
  fighter::FighterModel* blue;
  fighter::CreatePrefabPlayer* builder;
  fighter::CareerSelection* vs;
};
VersusStage versusStage(eng::World& w, eng::Object& logic, glm::vec3 redMark, glm::vec3 blueMark);

// Hands one corner's card widgets to the versus display (red: player 1's side).
void wireVersusCard(fighter::CareerSelection& vs, const FighterCard& card, bool red);

// Both corners' cards in the top corners, wired to the versus display, and "VS" between them.
struct VersusCards {
  FighterCard red, blue;
};
VersusCards versusCards(eng::Object& root, fighter::CareerSelection& vs);

// The fight button at the bottom centre and back at the bottom left: the fight button calls
// `prepare.operation` first when it is given, then loads "Fight" through `fightLoader`; both
// loaders show one loading screen.
struct Call {
  eng::Behaviour* target = nullptr;
  std::string operation;
};
void fightAndBack(eng::World& w, eng::Object& root, eng::Object& logic,
                  career::LoaderBase& fightLoader, const Call& prepare = {});

}  // namespace kit
