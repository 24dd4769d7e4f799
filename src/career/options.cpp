/*
 * Turns the saved option keys into engine settings and panel display at start, and writes the keys
 * back when a button is pressed. Panels and switches hold the current state in a member, and a
 * press steps on from that member rather than from the key, so Start has to run first. Other
 * objects read the same keys only at their own start, so a new shadow choice reaches a
 * ShadowObjectsOn object the next time one starts. The music loop is kept across scene loads and
 * found again by name.
 */
#include "career/options.h"

#include "platform/audio/audio.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {
constexpr glm::vec4 kOnTint{1, 1, 1, 1};
constexpr glm::vec4 kOffTint{1, 0, 0, 1};

void showOneOf(eng::ObjectRef& shown, eng::ObjectRef& hidden) {
  shown.setActive(true);
  hidden.setActive(false);
}
}  // namespace

int textureLimitFor(int qualityState) { return qualityState == 2 ? 2 : 1; }
float shadowDistanceFor(int shadowState) { return shadowState == 1 ? 0.0f : 15.0f; }

// Stepping on from 2 gives 3, which wraps to 1; stepping back from 1 gives 0, which wraps to 2. A
// state of 0 stepped forward becomes 1.
int nextTwoState(int state, int step) {
  int next = state + step;
  if (next > 2) return 1;
  if (next <= 0) return 2;
  return next;
}

// ---------------------------------------------------------------- both panels

CameraOptions::CameraOptions() {
  expose("ShowOptionsMenu", &CameraOptions::ShowOptionsMenu);
  expose("Accept", &CameraOptions::Accept);
  expose("CamForward", &CameraOptions::CamForward);
  expose("CamBack", &CameraOptions::CamBack);
}

// The panel starts from the saved camera, so it never shows "far" for a close camera.
void CameraOptions::Start() {
  CurrentCam = world().store().get(keys::CamView) == 1 ? 1 : 0;
  if (CurrentCam == 1)
    showOneOf(CamClose, CamFar);
  else
    showOneOf(CamFar, CamClose);
}

void CameraOptions::ShowOptionsMenu() {
  // A time scale of 0 is not remembered, so opening the panel twice still lets Accept restore the
  // running speed, say 0.5, instead of leaving the game stopped.
  if (world().timeScale() > 0) resumeScale_ = world().timeScale();
  world().setTimeScale(0);
  OptionsBorderGO.setActive(true);
}
void CameraOptions::Accept() {
  world().setTimeScale(resumeScale_ > 0 ? resumeScale_ : 1);
  OptionsBorderGO.setActive(false);
}

void CameraOptions::applyCam(int state) {
  CurrentCam = state;
  if (state == 0)
    showOneOf(CamFar, CamClose);
  else
    showOneOf(CamClose, CamFar);
  world().store().set(keys::CamView, state);
}
// With two cameras both buttons flip the choice: 0 becomes 1 and 1 becomes 0.
void CameraOptions::CamForward() {
  int next = CurrentCam + 1;
  applyCam(next > 1 || next < 0 ? 0 : next);
}
void CameraOptions::CamBack() { applyCam(CurrentCam <= 0 ? 1 : 0); }

// ---------------------------------------------------------------- options panel

OptionsMenu::OptionsMenu() {
  expose("Forward", &OptionsMenu::Forward);
  expose("Back", &OptionsMenu::Back);
  expose("ForwardShadow", &OptionsMenu::ForwardShadow);
  expose("BackShadow", &OptionsMenu::BackShadow);
  expose("ResetAll", &OptionsMenu::ResetAll);
}

void OptionsMenu::Start() {
  auto& store = world().store();
  auto& settings = eng::renderSettings(world());
  int q = store.get(keys::QualitySettings);
  if (q == 1 || q == 2) {
    applyQuality(q);
  } else {
    // Without a valid key the default is set directly: nothing is saved, and FullRes and LowRes
    // stay as the scene has them.
    settings.textureLimit = 1;
    CurrentSetting = 1;
  }
  int s = store.get(keys::Shadows);
  if (s == 1 || s == 2) {
    applyShadows(s);
  } else {
    settings.shadowDistance = 15;
    CurrentShadows = 1;
  }
  // This override replaces the base Start, so without this call the saved camera would not be
  // read.
  CameraOptions::Start();
}

// Saving is left to the buttons, so Start can apply a stored state without writing it back.
void OptionsMenu::applyQuality(int state) {
  CurrentSetting = state;
  if (state == 1)
    showOneOf(FullRes, LowRes);
  else
    showOneOf(LowRes, FullRes);
  eng::renderSettings(world()).textureLimit = textureLimitFor(state);
}

void OptionsMenu::applyShadows(int state) {
  CurrentShadows = state;
  if (state == 1)
    showOneOf(ShadowOFFgo, ShadowONgo);
  else
    showOneOf(ShadowONgo, ShadowOFFgo);
  eng::renderSettings(world()).shadowDistance = shadowDistanceFor(state);
}

void OptionsMenu::Forward() {
  applyQuality(nextTwoState(CurrentSetting, 1));
  world().store().set(keys::QualitySettings, CurrentSetting);
}
void OptionsMenu::Back() {
  applyQuality(nextTwoState(CurrentSetting, -1));
  world().store().set(keys::QualitySettings, CurrentSetting);
}
void OptionsMenu::ForwardShadow() {
  applyShadows(nextTwoState(CurrentShadows, 1));
  world().store().set(keys::Shadows, CurrentShadows);
}
void OptionsMenu::BackShadow() {
  applyShadows(nextTwoState(CurrentShadows, -1));
  world().store().set(keys::Shadows, CurrentShadows);
}

// Writes 0, the state of a key with no choice made. The current settings and members stay as they
// are until the next Start, so a press before then steps on from the old state and saves a choice
// again.
void OptionsMenu::ResetAll() {
  world().store().set(keys::Shadows, 0);
  world().store().set(keys::QualitySettings, 0);
}

// ---------------------------------------------------------------- switches

void ToggleSwitch::show(int state) {
  CurrentSetting = state;
  bool on = state == 1;
  if (label) label->text = on ? onLabel_ : offLabel_;
  if (image) image->color = on ? kOnTint : kOffTint;
}

void ToggleSwitch::Start() {
  auto& store = world().store();
  int v = store.get(key_);
  // An unset key is stored as 1, so the switch starts as on. Only the off state calls apply here;
  // for on, the objects keep the state the scene gave them.
  if (v == 0) {
    CurrentSetting = 1;
    store.set(key_, 1);
    show(1);
  } else if (v == 1) {
    show(1);
  } else if (v == 2) {
    show(2);
    apply(false);
  }
}

void ToggleSwitch::click() {
  // 1 becomes 2 and 2 becomes 1; a switch still at 0, after a key value outside 0..2, becomes 1.
  int next = CurrentSetting % 2 == 1 ? 2 : 1;
  show(next);
  world().store().set(key_, next);
  apply(next == 1);
}

MusicOn::MusicOn() : ToggleSwitch(keys::MusicOn, "音乐 开", "音乐 关") {
  expose("MusicOnBtnClick", &MusicOn::MusicOnBtnClick);
}
void MusicOn::apply(bool on) {
  for (auto& o : MusicGO) o.setActive(on);
  eng::setMusicMuted(!on);
}

SoundsOffBtn::SoundsOffBtn() : ToggleSwitch(keys::SoundON, "音效 开", "音效 关") {
  expose("SoundONBtnClick", &SoundsOffBtn::SoundONBtnClick);
}
// Switches the audio sources rather than the objects, so whatever else the objects do goes on.
// References that no longer lead to an object are skipped.
void SoundsOffBtn::apply(bool on) {
  for (auto& o : SoundsGO)
    if (auto* obj = o.get())
      for (auto* src : obj->getAll<eng::AudioSource>()) src->setEnabled(on);
  eng::setEffectsMuted(!on);
}

void MusicOFFCheck::Start() {
  // Tests for 2 rather than for 1, so an unset key counts as on and the result does not depend on
  // whether a MusicOn switch has started yet.
  bool on = world().store().get(keys::MusicOn) != 2;
  for (auto* src : object().getAll<eng::AudioSource>()) src->setEnabled(on);
}

void MusicBetweenScenes::Awake() {
  // Hidden objects are searched too, otherwise a deactivated loop would be missed and a second one
  // made. The name is fixed while the copy comes from InstantiateGO, so a template whose copy is
  // named differently would not be found again.
  eng::Object* loop = world().findIncludingHidden("LoopSound(Clone)");
  if (!MusicLoopSceneBool) {
    if (loop) world().destroy(loop);
    return;
  }
  if (!loop) {
    auto& copy = world().instantiate(InstantiateGO, object().position(), object().rotation());
    // Without this the copy would end with its scene and the music would start over in the next
    // one.
    world().keepAcrossLoads(&copy);
  }
}

void ShadowObjectsOn::Start() {
  auto& store = world().store();
  // Stores the off state for an unset key, so the test below sees 1 or 2.
  if (store.get(keys::Shadows) == 0) store.set(keys::Shadows, 1);
  int s = store.get(keys::Shadows);
  // With shadows off (1) the objects with ShadowGOBool false are hidden; with shadows on (2) those
  // with it true are. The object is only ever hidden here, never shown again.
  if ((!ShadowGOBool && s == 1) || (ShadowGOBool && s == 2)) object().setActive(false);
}

void SingleSound::play() {
  auto* src = object().get<eng::AudioSource>();
  if (!src) src = &object().add<eng::AudioSource>();
  // Set on each play, because several players on one object can share the source and another may
  // have left its own clip there.
  src->setClip(clip);
  src->play();
}

}  // namespace career
