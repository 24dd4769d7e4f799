/*
 * Registers the methods by name and sends each clip request through Play, which swaps the clip on
 * the object's own audio source.
 */
#include "fight/fight_sounds.h"

#include "career/menu_keys.h"
#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace fight {

Sounds::Sounds() {
  expose("StartingSoundFunc", &Sounds::StartingSoundFunc);
  expose("BoxingBell", &Sounds::BoxingBell);
  expose("EndRoundBoxingBell", &Sounds::EndRoundBoxingBell);
  expose("MusicBetweenRounds", &Sounds::MusicBetweenRounds);
  expose("RoundEndsTappingFunc", &Sounds::RoundEndsTappingFunc);
  expose("BoxLogoSoundPlay", &Sounds::BoxLogoSoundPlay);
  expose("WinSoundFunc", &Sounds::WinSoundFunc);
  expose("CompleteCiritcalSoundFunc", &Sounds::CompleteCiritcalSoundFunc);
  expose("PlayCriticalSound", &Sounds::PlayCriticalSound);
}

void Sounds::Play(const std::string& clip, bool music) {
  // Returns before last_ changes, so lastPlayed still names the earlier clip.
  if (music && world().store().get(keys::MusicOn) == 2) return;
  // Recorded even when the object has no audio source.
  last_ = clip;
  auto* source = object().get<eng::AudioSource>();
  if (!source) return;
  source->isMusic = music;
  source->setClip(clip);
  source->play();
}

Slowmotion::Slowmotion() { expose("SlowMotionFunc", &Slowmotion::SlowMotionFunc); }

void Slowmotion::SlowMotionFunc(int counter) {
  // The total persists between calls: adding 1 slows the game, and adding 2 after that leaves it
  // slow.
  SlowMotionCounter += counter;
  world().setTimeScale(SlowMotionCounter % 2 != 0 ? 0.25f : 1.0f);
}

}  // namespace fight
