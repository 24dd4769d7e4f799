// The fight's clip players (Sounds): each object with one plays the bells, the music between
// rounds, the logo swoop, the win music, the last-seconds tapping and the critical sounds on its
// own audio source, a new clip replacing the old. The music-like clips stay silent when music
// is switched off. Slowmotion: the key controls' slow-motion switch.
#pragma once
#include <string>

#include "platform/scene/behaviour.h"

namespace fight {

class Sounds : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Sounds)
  Sounds();
  // Clip paths.
  std::string BoxingBellSound = "Sounds/Bell", CriticalHitSound = "Sounds/CriticalHit",
              StartingSound = "Music/Entrance", RoundEndsTapping = "Sounds/Tapping",
              NewRoundSound = "Music/CornerBreak", BoxLogoSound = "Sounds/LogoSwoop",
              WinSound = "Music/Victory", CompleteCriticalSound = "Sounds/Heartbeat";
  void StartingSoundFunc() { Play(StartingSound, true); }
  void BoxingBell() { Play(BoxingBellSound, false); }
  void EndRoundBoxingBell() { Play(BoxingBellSound, false); }
  void MusicBetweenRounds() { Play(NewRoundSound, true); }
  void RoundEndsTappingFunc() { Play(RoundEndsTapping, false); }
  void BoxLogoSoundPlay() { Play(BoxLogoSound, true); }
  void WinSoundFunc() { Play(WinSound, true); }
  void CompleteCiritcalSoundFunc() { Play(CompleteCriticalSound, false); }
  void PlayCriticalSound() { Play(CriticalHitSound, false); }
  const std::string& lastPlayed() const { return last_; }

 private:
  void Play(const std::string& clip, bool music);
  std::string last_;
};

class Slowmotion : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Slowmotion)
  Slowmotion();
  int SlowMotionCounter = 0;
  // Adds the count of earlier presses; an odd total runs the game at a quarter of its speed.
  void SlowMotionFunc(int counter);
};

}  // namespace fight
