// Saved keys of the fight hand-over: the two fighter slots that carry a roster fighter into the
// next fight ("Enemy" the opponent, "Player1" a roster fighter the user plays), and the stage
// and choice keys written beside them. Each slot key is the prefix + a fixed suffix; the types
// are fixed by the hand-over and every reader uses the same ones.
#pragma once
#include <string>
#include <string_view>

#include "platform/store/saved_keys.h"

namespace keys {

class FighterSlot {
 public:
  constexpr explicit FighterSlot(std::string_view prefix) : prefix_(prefix) {}
  std::string_view prefix() const { return prefix_; }

  eng::BuiltKey<std::string> CountryName() const { return text("CountryName"); }
  eng::BuiltKey<std::string> Name() const { return text("Name"); }
  eng::BuiltKey<std::string> Surname() const { return text("Surname"); }  // small n
  eng::BuiltKey<std::string> Age() const { return text("Age"); }
  eng::BuiltKey<int> Definition() const { return integer("Definition"); }  // body normal map 1..4
  eng::BuiltKey<std::string> Cloth() const { return text("Cloth"); }       // name under "Cloth/"
  eng::BuiltKey<std::string> Skin() const { return text("Skin"); }         // name under "Skins/"
  eng::BuiltKey<float> Height() const { return real("Height"); }
  eng::BuiltKey<float> Fat() const { return real("Fat"); }  // blend weights 0..100
  eng::BuiltKey<float> Muscle() const { return real("Muscle"); }
  eng::BuiltKey<float> Slim() const { return real("Slim"); }
  eng::BuiltKey<float> Health() const { return real("Health"); }
  eng::BuiltKey<float> Stamina() const { return real("Stamina"); }
  eng::BuiltKey<float> Power() const { return real("Power"); }
  eng::BuiltKey<float> Speed() const { return real("Speed"); }
  eng::BuiltKey<float> Defense() const { return real("Defense"); }
  eng::BuiltKey<float> TotalStrength() const { return real("TotalStrength"); }
  eng::BuiltKey<int> Hair() const { return integer("Hair"); }                 // style, 0 none
  eng::BuiltKey<std::string> HairColor() const { return text("HairColor"); }  // digit or word
  eng::BuiltKey<int> Beard() const { return integer("Beard"); }
  eng::BuiltKey<std::string> BeardColor() const { return text("BeardColor"); }
  eng::BuiltKey<int> MeshInt() const { return integer("MeshInt"); }         // 0 the standard body
  eng::BuiltKey<float> ShortLength() const { return real("ShortLength"); }  // 0 short..100 long
  // Readers go by the length: entries of an earlier, longer list are never removed.
  eng::BuiltKey<int> SpecialAttackLength() const { return integer("SpecialAttackLength"); }
  eng::BuiltKey<int> SpecialAttack(int index) const {
    return integer("SpecialAttack" + std::to_string(index));
  }
  eng::BuiltKey<float> PunchesOrKicks() const { return real("PunchesOrKicks"); }
  // Style flags 0 or 1; a roster fighter is never handed over as Muay Thai.
  eng::BuiltKey<int> StandardStyle() const { return integer("StandardStyle"); }
  eng::BuiltKey<int> BoxerStyle() const { return integer("BoxerStyle"); }
  eng::BuiltKey<int> KickBoxerStyle() const { return integer("KickBoxerStyle"); }
  eng::BuiltKey<int> MaoThaiStyle() const { return integer("MaoThaiStyle"); }

 private:
  std::string name(std::string_view suffix) const {
    return std::string(prefix_) + std::string(suffix);
  }
  eng::BuiltKey<std::string> text(std::string_view s) const { return {name(s)}; }
  eng::BuiltKey<int> integer(std::string_view s) const { return {name(s)}; }
  eng::BuiltKey<float> real(std::string_view s) const { return {name(s)}; }
  std::string_view prefix_;
};

inline constexpr FighterSlot Enemy{"Enemy"};
inline constexpr FighterSlot Player1{"Player1"};

// The stage of the fighter handed over last (no screen reads it).
inline constexpr eng::IntKey FightStage{"FightStage"};
// The stage of the opponent about to be fought; the results board compares it with the career's
// current stage. Written by the opponent's slot only.
inline constexpr eng::IntKey CareerStageFighter{"CareerStageFighter"};
// 1 switches on the second-career scaling of the career fighters.
inline constexpr eng::IntKey SecondCareer{"SecondCareer"};

}  // namespace keys
