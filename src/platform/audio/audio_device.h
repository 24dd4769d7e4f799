// What the audio module's files share about the open device, without the mixer's types.
#pragma once

namespace eng::audio {

struct DeviceInfo {
  bool open = false;
  int generation = 0;  // counts openings; a clip decoded for an earlier one stays silent
  int frequency = 0;   // samples per second
  int channels = 0;
  int bytesPerSample = 0;
};
// Safe from any thread: background scene loads decode clips.
DeviceInfo currentDevice();
// Makes Resources able to load AudioClip and to preload sounds; idempotent.
void registerClipLoader();

}  // namespace eng::audio
