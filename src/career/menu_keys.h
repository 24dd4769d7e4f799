// Saved keys of the menus: scene flow, options and the one-time flags they read.
#pragma once
#include "platform/store/saved_keys.h"

namespace keys {

// Mode code of the coming or running fight (see ModeCode).
inline constexpr eng::IntKey LastScene{"LastScene"};
// The scene that the last menu loader left; the back button returns to it.
inline constexpr eng::TextKey LastMenuScene{"LastMenuScene"};
inline constexpr eng::IntKey Arena{"Arena"};
inline constexpr eng::IntKey Champion{"Champion"};

// Options: 1 on / 2 off; Shadows 1 off / 2 on; QualitySettings 1 full / 2 low; CamView 0 far / 1 close.
inline constexpr eng::IntKey MusicOn{"MusicOn"};
inline constexpr eng::IntKey SoundON{"SoundON"};
inline constexpr eng::IntKey Shadows{"Shadows"};
inline constexpr eng::IntKey QualitySettings{"QualitySettings"};
inline constexpr eng::IntKey CamView{"CamView"};

inline constexpr eng::IntKey Gold{"Gold"};
inline constexpr eng::IntKey GameDays{"GameDays"};

}  // namespace keys

// Which competition a fight belongs to; the fight scene and its boards branch on it.
enum class ModeCode : int {
  None = 0,
  QuickFight = 1,
  Tournament = 2,
  Career = 10,
  League = 15,
  PlayOffs = 16,
  StandUpChallenge = 50,
};
