// Options: texture quality, shadows and the fight camera, the music and sound switches, the
// music loop that outlives scenes, and the small click and single-sound players.
#pragma once
#include <string>
#include <vector>

#include "career/menu_keys.h"
#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
class ImageWidget;
class AudioSource;
}  // namespace eng

namespace career {

// Texture limit for a quality state: 1 draws every texture one mip level down, 2 two.
int textureLimitFor(int qualityState);
// Shadow distance for a shadow state: 1 off, 2 on (15 units).
float shadowDistanceFor(int shadowState);
// The switch rule of the quality and shadow buttons: two states, wrapping at both ends.
int nextTwoState(int state, int step);

// What both options panels share: showing the panel (which pauses the game) and the choice of
// the fight camera, which starts from the saved value.
class CameraOptions : public eng::Behaviour {
 public:
  eng::ObjectRef CamFar, CamClose, OptionsBorderGO;
  int CurrentCam = 0;
  void Start() override;
  void ShowOptionsMenu();
  void Accept();  // time runs again at the speed it had when the panel opened
  void CamForward();
  void CamBack();

 protected:
  CameraOptions();
  void applyCam(int state);
  float resumeScale_ = 1;
};

class OptionsMenu : public CameraOptions {
 public:
  BEHAVIOUR_NAME(OptionsMenu)
  OptionsMenu();
  eng::ObjectRef FullRes, LowRes, ShadowOFFgo, ShadowONgo;
  int CurrentSetting = 0, CurrentShadows = 0;
  void Start() override;
  void Forward();
  void Back();
  void ForwardShadow();
  void BackShadow();
  void ResetAll();

 protected:
  void applyQuality(int state);
  void applyShadows(int state);
};

// The fight's small panel: the camera choice only.
class LittleIngameOptions : public CameraOptions {
 public:
  BEHAVIOUR_NAME(LittleIngameOptions)
};

// A switch button for a 1 on / 2 off key, shown by its label and its image's tint.
class ToggleSwitch : public eng::Behaviour {
 public:
  int CurrentSetting = 0;
  eng::Ref<eng::TextWidget> label;
  eng::Ref<eng::ImageWidget> image;
  void Start() override;
  void click();

 protected:
  ToggleSwitch(eng::IntKey key, const char* onLabel, const char* offLabel)
      : key_(key), onLabel_(onLabel), offLabel_(offLabel) {}
  virtual void apply(bool on) = 0;

 private:
  void show(int state);
  eng::IntKey key_;
  const char* onLabel_;
  const char* offLabel_;
};

class MusicOn : public ToggleSwitch {
 public:
  BEHAVIOUR_NAME(MusicOn)
  MusicOn();
  std::vector<eng::ObjectRef> MusicGO;
  void MusicOnBtnClick() { click(); }

 protected:
  void apply(bool on) override;
};

class SoundsOffBtn : public ToggleSwitch {
 public:
  BEHAVIOUR_NAME(SoundsOffBtn)
  SoundsOffBtn();
  std::vector<eng::ObjectRef> SoundsGO;
  void SoundONBtnClick() { click(); }

 protected:
  void apply(bool on) override;
};

// The audio source on its own object plays exactly when music is not switched off.
class MusicOFFCheck : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MusicOFFCheck)
  bool NoMusicBool = false;  // not used by its operations
  void Start() override;
};

// Keeps one music loop across the scenes marked for it; other scenes end it.
class MusicBetweenScenes : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MusicBetweenScenes)
  bool MusicLoopSceneBool = false;
  std::string InstantiateGO = "LoopSound";  // the music loop template
  void Awake() override;
};

// A stand-in for real shadows (a blob under a fighter) or a real-shadow object.
class ShadowObjectsOn : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ShadowObjectsOn)
  bool ShadowGOBool = false;
  void Start() override;
};

// Click and single-sound players: each plays its one clip on its own object's audio source.
class SingleSound : public eng::Behaviour {
 public:
  std::string clip;

 protected:
  void play();
};
class ButtonClickSound : public SingleSound {
 public:
  BEHAVIOUR_NAME(ButtonClickSound)
  ButtonClickSound() {
    expose("ButtonPressedSoundFunc", &ButtonClickSound::ButtonPressedSoundFunc);
  }
  void ButtonPressedSoundFunc() { play(); }
};
class ButtonSound : public SingleSound {
 public:
  BEHAVIOUR_NAME(ButtonSound)
  ButtonSound() { expose("PressedBtnSound", &ButtonSound::PressedBtnSound); }
  void PressedBtnSound() { play(); }
};
class ButtonSoundTournament : public SingleSound {
 public:
  BEHAVIOUR_NAME(ButtonSoundTournament)
  ButtonSoundTournament() { expose("PressedBtnSound", &ButtonSoundTournament::PressedBtnSound); }
  void PressedBtnSound() { play(); }
};
class PlaySingleAudio : public SingleSound {
 public:
  BEHAVIOUR_NAME(PlaySingleAudio)
  PlaySingleAudio() { expose("SucessSound", &PlaySingleAudio::SucessSound); }
  void SucessSound() { play(); }
};
class PlaySingleSound : public SingleSound {
 public:
  BEHAVIOUR_NAME(PlaySingleSound)
  PlaySingleSound() { expose("BoxingBell", &PlaySingleSound::BoxingBell); }
  void BoxingBell() { play(); }
};

}  // namespace career
