// Saved keys of the created fighter: look, identity and the first-start flag.
#pragma once
#include "platform/store/saved_keys.h"

namespace keys {

inline constexpr eng::IntKey FirstTime{"FirstTime"};
inline constexpr eng::IntKey Skins{"Skins"};
inline constexpr eng::TextKey Cloth{"Cloth"};
inline constexpr eng::IntKey Normals{"Normals"};
inline constexpr eng::IntKey HairColor{"HairColor"};
inline constexpr eng::IntKey HairStyle{"HairStyle"};
inline constexpr eng::IntKey Tattoos{"Tattoos"};
inline constexpr eng::IntKey BeardStyle{"BeardStyle"};
inline constexpr eng::IntKey BeardColor{"BeardColor"};
inline constexpr eng::IntKey ShortLength{"ShortLength"};
inline constexpr eng::TextKey PlayerAge{"PlayerAge"};
inline constexpr eng::TextKey PlayerName{"PlayerName"};
inline constexpr eng::TextKey PlayerSurName{"PlayerSurName"};
inline constexpr eng::TextKey CountryName{"CountryName"};
inline constexpr eng::FloatKey BodyFat{"BodyFat"};
inline constexpr eng::FloatKey BodyMuscle{"BodyMuscle"};
inline constexpr eng::FloatKey BodySlim{"BodySlim"};

}  // namespace keys
