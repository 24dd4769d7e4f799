// Saved keys of the menus: scene flow, options and the one-time flags they read.
#pragma once
#include "fight/keys.h"
#include "platform/store/saved_keys.h"

namespace keys {

// The scene that the last menu loader left; the back button returns to it.
inline constexpr eng::TextKey LastMenuScene{"LastMenuScene"};
inline constexpr eng::IntKey Arena{"Arena"};
inline constexpr eng::IntKey Champion{"Champion"};

// Options: 1 on / 2 off; Shadows 1 off / 2 on; QualitySettings 1 full / 2 low; CamView 0 far / 1
// close.
inline constexpr eng::IntKey MusicOn{"MusicOn"};
inline constexpr eng::IntKey SoundON{"SoundON"};
inline constexpr eng::IntKey Shadows{"Shadows"};
inline constexpr eng::IntKey QualitySettings{"QualitySettings"};
inline constexpr eng::IntKey CamView{"CamView"};

inline constexpr eng::IntKey Gold{"Gold"};
inline constexpr eng::IntKey GameDays{"GameDays"};

}  // namespace keys
