// What the audio module's files share about the open device, without the mixer's types.
#pragma once
#include <cstddef>

namespace eng {
struct AudioClip;
}

namespace eng::audio {

struct DeviceInfo {
  bool open = false;
  int generation = 0;  // counts openings; a clip decoded for an earlier one stays silent
  int frequency = 0;   // samples per second
  int channels = 0;
  int bytesPerSample = 0;
  int format = 0;  // the mixer's sample format code
};
// Safe from any thread: background scene loads decode clips.
DeviceInfo currentDevice();
// The bytes the mixer plays for `clip`, in the device's format (none without a device), and
// whether they are read straight from its file rather than held decoded.
struct ClipSamples {
  const unsigned char* data = nullptr;
  size_t bytes = 0;
  bool inFile = false;
};
ClipSamples samplesOf(const AudioClip& clip);
// Makes Resources able to load AudioClip and to preload sounds; idempotent.
void registerClipLoader();

}  // namespace eng::audio
