// Sound: clips loaded by resource path ("Sounds/Bell"), played by audio sources on objects.
// With no audio device every call succeeds silently.
#pragma once
#include <memory>
#include <string>

#include "platform/scene/object.h"

namespace eng {

struct AudioClip;  // decoded samples, owned by the resource cache

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnShow = false;  // starts when its object is shown (music objects)
  bool enabled = true;      // a switched-off source is silent and stops what it played
  bool isMusic = false;     // music follows the music switch, effects the sound switch
  void setClip(const std::string& path);
  void play();
  void stop();
  bool isPlaying() const;
  void setEnabled(bool on);
  void onShownChanged(bool shown) override;
  void onDetach() override;
  ~AudioSource() override;
  int channel = -1;  // mixer channel, -1 when silent
};

// Device state: false when no audio device opened (the game plays on in silence).
bool audioAvailable();
// Opens the device; safe to call when there is none. Returns false for silence.
bool openAudio();
void closeAudio();

}  // namespace eng
