// Saved keys of the created fighter: look, identity, fighting style and the first-start flag.
// Written by the creation screens (and the first start), read by every screen that shows the
// fighter and by the fight set-up.
#pragma once
#include <string>

#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey FirstTime{"FirstTime"};

// Look. Skins 1-7, Normals 1-4 (0 reads as 1), Tattoos 0-7 (0 none), HairStyle and BeardStyle
// 0 for none, HairColor and BeardColor codes of the creation colour table.
inline constexpr eng::IntKey Skins{"Skins"};
inline constexpr eng::TextKey Cloth{"Cloth"};  // shorts item name, "" reads as "Cloth1"
inline constexpr eng::IntKey Normals{"Normals"};
inline constexpr eng::IntKey HairColor{"HairColor"};
inline constexpr eng::IntKey HairStyle{"HairStyle"};
inline constexpr eng::IntKey Tattoos{"Tattoos"};
inline constexpr eng::IntKey BeardStyle{"BeardStyle"};
inline constexpr eng::IntKey BeardColor{"BeardColor"};
inline constexpr eng::IntKey ShortLength{"ShortLength"};  // blend-shape weight: 0 short, 100 long
// Blend-shape weights 0-100.
inline constexpr eng::FloatKey BodyFat{"BodyFat"};
inline constexpr eng::FloatKey BodyMuscle{"BodyMuscle"};
inline constexpr eng::FloatKey BodySlim{"BodySlim"};
// Height: the slider position 0-1 behind the y scale PlayerHeight (1.05 tallest .. 0.975, 0 not
// set), which is declared with the fight set-up's keys.
inline constexpr eng::FloatKey PlayerScaleValue{"PlayerScaleValue"};

// Identity: texts limited in characters (not bytes): names 10, age 2, typed country 12.
inline constexpr eng::TextKey PlayerAge{"PlayerAge"};
inline constexpr eng::TextKey PlayerName{"PlayerName"};
inline constexpr eng::TextKey PlayerSurName{"PlayerSurName"};
inline constexpr eng::TextKey CountryName{"CountryName"};

// Fighting style: 0 Standard, 1 Boxing, 2 KickBoxing, 3 Muay Thai (the key is spelled so), and
// the style's special-attack move codes. The one-hot style flags and the punch-or-kick bias
// that the fight reads are declared with the fight set-up's keys.
inline constexpr eng::IntKey PlayerFightinStyleSawp{"PlayerFightinStyleSawp"};
inline constexpr eng::IntKey PlayerSpecialAttackLength{"PlayerSpecialAttackLength"};
// "PlayerSpecialAttack0", "PlayerSpecialAttack1", ...; readers go by the length key.
inline eng::BuiltKey<int> PlayerSpecialAttack(int index) {
  return {"PlayerSpecialAttack" + std::to_string(index)};
}

}  // namespace keys
