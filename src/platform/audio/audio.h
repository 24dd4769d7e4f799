// Sound: clips loaded by resource path ("Sounds/Bell"), played by audio sources on objects.
// With no audio device every call succeeds silently.
//
// A source plays for its clip's length on the game's unscaled clock, device or not, so the
// game runs the same with and without sound; time scale does not slow sound.
#pragma once
#include <memory>
#include <string>

#include "platform/scene/object.h"

namespace eng {

// Decoded samples, owned by the resource cache: resources.get<AudioClip>("Sounds/Bell") finds
// .ogg or .wav under the resource roots. Without a device a clip holds only its length.
struct AudioClip {
  std::string file;             // the file it came from, for messages
  float seconds = 0;            // length
  std::shared_ptr<void> chunk;  // the mixer's samples; empty without a device
  int device = 0;               // the device opening it was decoded for
  bool inFile = false;          // the mixer reads the samples from the file as they play
};

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnShow = false;  // starts when its object is shown (music objects)
  bool enabled = true;      // a switched-off source is silent and stops what it played
  bool isMusic = false;     // music follows the music switch, effects the sound switch
  // A missing clip logs once and leaves the source without one: play() then does nothing.
  void setClip(const std::string& path);
  // From the start (again, if it was playing). Nothing while hidden or switched off.
  void play();
  void stop();
  bool isPlaying() const;
  void setEnabled(bool on);
  void onShownChanged(bool shown) override;
  void onDetach() override;
  ~AudioSource() override;
  void onAttach() override;
  int channel = -1;  // mixer channel, -1 when silent

  // ---- kept by the audio module
  double startedAt = -1;     // world real time of play(), -1 when stopped
  bool loopingNow = false;   // loop as it was at play()
  bool seenShown = false;    // shown at the last frame: playOnShow starts on the change
  float appliedVolume = -1;  // last volume given to the mixer
};

// Device state: false when no audio device opened (the game plays on in silence).
bool audioAvailable();
// Opens the device; safe to call when there is none. Returns false for silence.
bool openAudio();
void closeAudio();
// Keeps the device shut (tests, and hosts told to be silent); takes effect at the next open.
void forceNoAudio(bool on);

// The two switches of the options screen; they silence what plays now and what plays later.
void setMusicMuted(bool muted);
void setEffectsMuted(bool muted);
bool musicMuted();
bool effectsMuted();

}  // namespace eng
