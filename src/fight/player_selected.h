// PlayerSelected: the fight set-up. When the fight scene opens, before any other fight behaviour
// initialises (it wakes first), it dresses both fighters from the saved keys (the created
// fighter, or a roster fighter for the user; the opponent from the "Enemy" slot), hands their
// stances to the director and computes each side's fight numbers from the attributes: damage
// percentages, life, energy, regeneration, dodge, defence, block and counter-attack chances.
#pragma once
#include <functional>
#include <string>

#include "fight/setup_rules.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class TextWidget;
}  // namespace eng

namespace fight {

// Build codes of the set-up.
enum class BuildCode : int { CreatedFighter = 99, Opponent = 100, RosterFighter = 101 };

class PlayerSelected : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayerSelected)
  PlayerSelected();
  eng::ObjectRef Player1, Player2;  // FighterModel, InputScript, HealthScript (2: AI)
  eng::ObjectRef GameLogicGO;       // director, round points
  eng::Ref<eng::TextWidget> Player1Name, Player2Name;
  eng::Ref<eng::ImageWidget> Player1Flag, Player2Flag;
  // Names for the results board, written with the labels.
  std::string NamePlayer1, NamePlayer2;
  eng::Ref<eng::TextWidget> BoardName1, BoardName2;
  float CounterAttackChance = 0;
  glm::vec4 HairColorSetup{0, 0, 0, 1};
  std::string ColorSwitchString;
  // The stand-up challenge: writes the next opponent of the pool into the "Enemy" slot. Set by
  // the scene where the challenge's pools are present; without it the slot is used as it is.
  std::function<void(eng::World&)> ChooseChallengeOpponent;
  // Whether each side was built (other modes build no fighter and keep the scene's values).
  bool BuiltPlayer1 = false, BuiltPlayer2 = false;

  // Builds one fighter by its code (99, 100, 101); other codes log "Incorrect Int!".
  void PowerFunc(int code);
  void ColorSwitchFunc();
  void Awake() override;

 private:
  void SetUp();
  void Dress(const eng::ObjectRef& fighter, const std::string& prefix, bool created);
  void Player1Stats(const rules::Attributes& a);
  void Player2Stats(const rules::Attributes& a);
  bool challenge() const;
};

}  // namespace fight
