/*
 * Turns arrow presses and slider moves into changes of the preview model and of the saved keys. On
 * each look page Start loads the saved values and paints the preview and labels from them; after
 * that a handler steps a counter through a Cycle, or scales the slider value, saves the result and
 * refreshes what is shown. The pages do not call one another: they meet in the saved keys, as when
 * the fat slider reads the definition that the body page stored. A missing preview model or label
 * is skipped, while the key is still written. The carousel and the turn slider save nothing.
 */
#include "fighter/look_pages.h"

#include <glm/gtc/quaternion.hpp>

#include "fight/setup_keys.h"
#include "fighter/first_start.h"
#include "fighter/look_keys.h"
#include "fighter/look_rules.h"
#include "fighter/model_builder.h"  // the look's texture paths
#include "fighter/shorts_items.h"
#include "fighter/text_lookup.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {

// Sets a texture of the preview body's skin or shorts material; a path that loads nothing
// leaves the property without a texture.
void setTexture(const eng::Ref<FighterModel>& model, const char* material, const char* property,
                const std::string& path) {
  // A missing model, body renderer or material of that name ends the call quietly, so page code
  // can call this without checking its references first.
  if (!model) return;
  eng::MeshRenderer* body = model->body();
  if (!body) return;
  eng::MaterialDesc* m = FighterModel::material(*body, material);
  if (!m) return;
  if (auto tex = model->world().resources().image(path))
    m->textures[property] = std::move(tex);
  else
    m->textures.erase(property);
}

void setBlend(const eng::Ref<FighterModel>& model, int shape, float weight) {
  if (!model) return;
  // Shapes live on the standard body (mesh 0), the one the preview shows.
  if (eng::MeshRenderer* body = model->bodyMesh(0)) body->SetBlendShapeWeight(shape, weight);
}

std::string ofMax(int n, int max) { return std::to_string(n) + " / " + std::to_string(max); }

// Any weight other than 0 counts as long.
std::string lengthText(const ShortsLength& l) {
  return localized(l.weight != 0 ? "custom.length.long" : "custom.length.short", l.label);
}

}  // namespace

void showValue(const eng::Ref<eng::TextWidget>& label, const std::string& text) {
  if (label) label->text = text;
}

// ---------------------------------------------------------------- body page

BodySkinCustom::BodySkinCustom() {
  expose("SkinSwapLeft", &BodySkinCustom::SkinSwapLeft);
  expose("SkinSwapRight", &BodySkinCustom::SkinSwapRight);
  expose("DefinitionSwapLeft", &BodySkinCustom::DefinitionSwapLeft);
  expose("DefinitionSwapRight", &BodySkinCustom::DefinitionSwapRight);
  expose("HeightSlider", &BodySkinCustom::HeightSlider);
}

// The counters are read before anything is painted, because the show helpers take their texture
// path and label from them.
void BodySkinCustom::Start() {
  auto& s = world().store();
  SkinsCounter = createdLook(s, keys::Skins);
  // The skin cycle runs from 1 to 7, so an unset 0 is raised to 1; otherwise the label would read
  // "0 / 7". The key itself is not written until the player presses an arrow.
  if (SkinsCounter == 0) SkinsCounter = 1;
  DefinitionCounter = createdLook(s, keys::Normals);
  if (DefinitionCounter == 0) DefinitionCounter = 1;
  showSkin();
  showDefinition();
  // The model's own scale has to be taken before the first applyHeight, which overwrites it. Every
  // later height is computed from this copy, so repeated slider moves do not multiply on top of
  // one another.
  if (PlayerGO) LocalScale = PlayerGO->local().scale;
  PlayerScale = s.get(keys::PlayerHeight);
  // A height of 0 means none was chosen. The default is only shown here and is not saved.
  if (PlayerScale == 0) PlayerScale = kDefaultPreviewHeight;
  applyHeight();
  // The slider takes the saved position from 0 to 1, not the y scale; the scale has a key of its
  // own.
  if (HeightSliderGO) HeightSliderGO->setValue(s.get(keys::PlayerScaleValue), false);
}

void BodySkinCustom::showSkin() {
  setTexture(PlayerMesh, "Body", "_DiffuseBase", skinPath(SkinsCounter));
  showValue(SkinText, ofMax(SkinsCounter, cycles::kSkin.highest));
}

void BodySkinCustom::showDefinition() {
  setTexture(PlayerMesh, "Body", "_NormalMap", normalPath(DefinitionCounter));
  showValue(DefinitionText, ofMax(DefinitionCounter, cycles::kDefinition.highest));
}

// Only y is stretched, so the fighter gets taller or shorter without getting wider. With a base y
// of 1 and PlayerScale 1.05, y becomes 1.05 and the label reads "1.94 m" (1.85 x 1.05 = 1.9425).
void BodySkinCustom::applyHeight() {
  if (PlayerGO) PlayerGO->local().scale = {LocalScale.x, LocalScale.y * PlayerScale, LocalScale.z};
  // 1.85 tall at scale 1.
  showValue(HeightText, eng::fixedText(1.85 * PlayerScale, 2) + " m");
}

// The order is step, save, show, so the texture, the label and the key all come from the same
// counter. From skin 1 a left step wraps to 7 and the label reads "7 / 7".
void BodySkinCustom::SkinSwapLeft() {
  SkinsCounter = cycles::kSkin.left(SkinsCounter);
  world().store().set(keys::Skins, SkinsCounter);
  showSkin();
}
void BodySkinCustom::SkinSwapRight() {
  SkinsCounter = cycles::kSkin.right(SkinsCounter);
  world().store().set(keys::Skins, SkinsCounter);
  showSkin();
}
// Works as the skin arrows do, over the four definitions: left from 1 gives 4, and right from 4
// gives 1.
void BodySkinCustom::DefinitionSwapLeft() {
  DefinitionCounter = cycles::kDefinition.left(DefinitionCounter);
  world().store().set(keys::Normals, DefinitionCounter);
  showDefinition();
}
void BodySkinCustom::DefinitionSwapRight() {
  DefinitionCounter = cycles::kDefinition.right(DefinitionCounter);
  world().store().set(keys::Normals, DefinitionCounter);
  showDefinition();
}

// Position and scale are saved as a pair, since Start restores the slider from one and the preview
// from the other. Halfway, v = 0.5 gives 1.05 - 0.0375 = 1.0125, shown as "1.87 m".
void BodySkinCustom::HeightSlider(float v) {
  PlayerScale = heightScale(v);
  auto& s = world().store();
  s.set(keys::PlayerScaleValue, v);
  s.set(keys::PlayerHeight, PlayerScale);
  applyHeight();
  eng::log::info("{}", PlayerScale);
}

// ---------------------------------------------------------------- body shape page

CustomBodyMorph::CustomBodyMorph() {
  expose("FatSlider", &CustomBodyMorph::FatSlider);
  expose("MuscleSlider", &CustomBodyMorph::MuscleSlider);
  expose("SlimSlider", &CustomBodyMorph::SlimSlider);
}

void CustomBodyMorph::Start() {
  auto& s = world().store();
  // Blend shapes 5, 6 and 7 are fat, muscle and slim, the same numbers the model builder uses. The
  // keys hold weights from 0 to 100, so they go in unscaled.
  setBlend(PlayerMesh, 5, createdLook(s, keys::BodyFat));
  setBlend(PlayerMesh, 6, createdLook(s, keys::BodyMuscle));
  setBlend(PlayerMesh, 7, createdLook(s, keys::BodySlim));
  showSliders();
}

// Reads the weights back from the store and updates sliders and labels only. It moves no blend
// shape, so code that changes the weights elsewhere has to update the model itself.
void CustomBodyMorph::showSliders() {
  auto& s = world().store();
  struct Row {
    const eng::Ref<eng::Slider>& slider;
    const eng::Ref<eng::TextWidget>& label;
    float weight;
  };
  // Each Row refers to the page's own slider and label but holds its weight by value, so the three
  // sliders share one loop body.
  for (const Row& r : {Row{FatScrollBar, FatText, createdLook(s, keys::BodyFat)},
                       Row{MuscleScrollBar, MuscleText, createdLook(s, keys::BodyMuscle)},
                       Row{SlimScrollBar, SlimText, createdLook(s, keys::BodySlim)}}) {
    // Sliders run from 0 to 1 and keys from 0 to 100: a saved 40 puts the slider at 0.4.
    if (r.slider) r.slider->setValue(r.weight / 100, false);
    showValue(r.label, eng::wholeText(r.weight));
  }
}

// Fat also picks the normal map. At v = 0.75 the weight is 75, above 50, and map 3 shows; at v =
// 0.25 the saved definition shows. The Normals key is only read, so sliding back down brings the
// chosen definition back.
void CustomBodyMorph::FatSlider(float v) {
  float w = v * 100;
  setBlend(PlayerMesh, 5, w);
  auto& s = world().store();
  s.set(keys::BodyFat, w);
  setTexture(PlayerMesh, "Body", "_NormalMap",
             normalPath(normalMapForFat(w, createdLook(s, keys::Normals))));
  showValue(FatText, eng::wholeText(w));
}
// Muscle and slim work as fat does but leave the normal map alone.
void CustomBodyMorph::MuscleSlider(float v) {
  float w = v * 100;
  setBlend(PlayerMesh, 6, w);
  world().store().set(keys::BodyMuscle, w);
  showValue(MuscleText, eng::wholeText(w));
}
void CustomBodyMorph::SlimSlider(float v) {
  float w = v * 100;
  setBlend(PlayerMesh, 7, w);
  world().store().set(keys::BodySlim, w);
  showValue(SlimText, eng::wholeText(w));
}

// ---------------------------------------------------------------- hair and beard page

HairBeardCustom::HairBeardCustom() {
  expose("HairSwapLeft", &HairBeardCustom::HairSwapLeft);
  expose("HairSwapRight", &HairBeardCustom::HairSwapRight);
  expose("HairColorSwapLeft", &HairBeardCustom::HairColorSwapLeft);
  expose("HairColorSwapRight", &HairBeardCustom::HairColorSwapRight);
  expose("BeardSwapLeft", &HairBeardCustom::BeardSwapLeft);
  expose("BeardSwapRight", &HairBeardCustom::BeardSwapRight);
  expose("BeardColorSwapLeft", &HairBeardCustom::BeardColorSwapLeft);
  expose("BeardColorSwapRight", &HairBeardCustom::BeardColorSwapRight);
}

// Entry 0 stands for no hair and is counted. Without a model the count is 1, a cycle with the
// single position 0, so both arrows stay on no hair.
int HairBeardCustom::hairCount() const { return PlayerMesh ? int(PlayerMesh->hair.size()) : 1; }

// Changes only HairColorSetup. The caller has to run this before colourShown and showLabels, which
// take the colour from there. Until a first code is found the colour is all zeros.
void HairBeardCustom::ColorSwitchFunc() {
  if (auto c = creationColor(ColorSwitchInt)) {
    HairColorSetup = c->rgba;
    eng::log::info("{}", c->name);
  } else {
    eng::log::info("{}", kUnknownColourLine);
  }
}

void HairBeardCustom::ColorBeardSwitchFunc() {
  if (auto c = creationColor(ColorBeardSwitchInt)) {
    BeardColorSetup = c->rgba;
    eng::log::info("{}", c->name);
  } else {
    eng::log::info("{}", kUnknownColourLine);
  }
}

void HairBeardCustom::colourShown(const std::vector<eng::ObjectRef>& list, int style,
                                  glm::vec4 colour) {
  // Style 0 is none, so it is never coloured. The sign is tested before the cast to size_t and the
  // bound before the entry is read, so a style beyond the list, as an old save may hold, is
  // ignored.
  if (style <= 0 || size_t(style) >= list.size() || !list[size_t(style)]) return;
  // A hair object without a renderer is shown but not coloured.
  if (auto* r = list[size_t(style)]->get<eng::MeshRenderer>(); r && !r->materials.empty())
    r->material(0).colors["_Color"] = colour;
}

// Hair style and colour are read through createdLook, the beard's directly from the store. Both
// colours are looked up before the model is touched, because the colouring below uses the results.
void HairBeardCustom::Start() {
  auto& s = world().store();
  HairCounter = createdLook(s, keys::HairStyle);
  ColorSwitchInt = createdLook(s, keys::HairColor);
  ColorSwitchFunc();
  BeardCounter = s.get(keys::BeardStyle);
  ColorBeardSwitchInt = s.get(keys::BeardColor);
  ColorBeardSwitchFunc();
  if (PlayerMesh) {
    PlayerMesh->showHair(HairCounter);
    colourShown(PlayerMesh->hair, HairCounter, HairColorSetup);
    PlayerMesh->showBeard(BeardCounter);
    colourShown(PlayerMesh->beard, BeardCounter, BeardColorSetup);
  }
  showLabels();
}

// The highest hair number is one less than the count, since entry 0 is no hair: with 9 entries,
// style 3 reads "3 / 8" and style 0 reads "-". Names come from the colour positions, swatches from
// the last colours found.
void HairBeardCustom::showLabels() {
  auto styleText = [](int n, int max) { return n == 0 ? std::string("-") : ofMax(n, max); };
  showValue(HairText, styleText(HairCounter, hairCount() - 1));
  showValue(BeardText, styleText(BeardCounter, cycles::kBeardStyle.highest));
  auto colourName = [](int code) {
    auto c = creationColor(code);
    return c ? localized("color." + std::to_string(code), c->name) : std::string("-");
  };
  showValue(HairColorText, colourName(ColorSwitchInt));
  showValue(BeardColorText, colourName(ColorBeardSwitchInt));
  if (HairSwatch) HairSwatch->color = HairColorSetup;
  if (BeardSwatch) BeardSwatch->color = BeardColorSetup;
}

// Saves the colour along with the style, because colour steps made without hair were not saved. If
// the position moved from 3 to 5 with no hair, the next style writes 5 and is shown in that
// colour.
void HairBeardCustom::hairStep(int to) {
  HairCounter = to;
  auto& s = world().store();
  s.set(keys::HairStyle, HairCounter);
  s.set(keys::HairColor, ColorSwitchInt);
  ColorSwitchFunc();
  if (PlayerMesh) {
    PlayerMesh->showHair(HairCounter);
    colourShown(PlayerMesh->hair, HairCounter, HairColorSetup);
  }
  showLabels();
}
// The cycle is built on each press from the current list. With 5 entries, left from 0 gives style
// 4, and right from 4 returns to no hair.
void HairBeardCustom::HairSwapLeft() { hairStep(Cycle::ofCount(hairCount()).left(HairCounter)); }
void HairBeardCustom::HairSwapRight() { hairStep(Cycle::ofCount(hairCount()).right(HairCounter)); }

void HairBeardCustom::hairColorStep(int to) {
  ColorSwitchInt = to;
  // With no hair the position moves and nothing is written; the next style takes it.
  if (HairCounter != 0) {
    world().store().set(keys::HairColor, ColorSwitchInt);
    ColorSwitchFunc();
    if (PlayerMesh) colourShown(PlayerMesh->hair, HairCounter, HairColorSetup);
  }
  showLabels();
}
// Left from 1 lands on 10, which lies above the cycle's highest position of 9. From 10 a left step
// gives 9 and a right step gives 1.
void HairBeardCustom::HairColorSwapLeft() {
  hairColorStep(cycles::kHairColor.left(ColorSwitchInt));
}
void HairBeardCustom::HairColorSwapRight() {
  hairColorStep(cycles::kHairColor.right(ColorSwitchInt));
}

// Saves the style alone: beardColorStep writes its key on every step, even with no beard, so the
// stored colour is already current. BeardColorSetup likewise holds the colour found at the last
// step or in Start.
void HairBeardCustom::beardStep(int to) {
  BeardCounter = to;
  world().store().set(keys::BeardStyle, BeardCounter);
  if (PlayerMesh) {
    PlayerMesh->showBeard(BeardCounter);
    if (BeardCounter != 0) eng::log::info("{}", BeardCounter);
    colourShown(PlayerMesh->beard, BeardCounter, BeardColorSetup);
  }
  showLabels();
}
void HairBeardCustom::BeardSwapLeft() { beardStep(cycles::kBeardStyle.left(BeardCounter)); }
void HairBeardCustom::BeardSwapRight() { beardStep(cycles::kBeardStyle.right(BeardCounter)); }

// The look-up has to come before the colouring, which takes its result from BeardColorSetup.
void HairBeardCustom::beardColorStep(int to) {
  ColorBeardSwitchInt = to;
  world().store().set(keys::BeardColor, ColorBeardSwitchInt);
  ColorBeardSwitchFunc();
  if (PlayerMesh && BeardCounter != 0)
    colourShown(PlayerMesh->beard, BeardCounter, BeardColorSetup);
  showLabels();
}
void HairBeardCustom::BeardColorSwapLeft() {
  beardColorStep(cycles::kBeardColor.left(ColorBeardSwitchInt));
}
void HairBeardCustom::BeardColorSwapRight() {
  beardColorStep(cycles::kBeardColor.right(ColorBeardSwitchInt));
}

// ---------------------------------------------------------------- tattoo and shorts page

ClothesTattosCustom::ClothesTattosCustom() {
  expose("TattosSwapLeft", &ClothesTattosCustom::TattosSwapLeft);
  expose("TattosSwapRight", &ClothesTattosCustom::TattosSwapRight);
  expose("ShortSwapLeft", &ClothesTattosCustom::ShortSwapLeft);
  expose("ClothSwapLeft", &ClothesTattosCustom::ClothSwapLeft);
  expose("ClothSwapRight", &ClothesTattosCustom::ClothSwapRight);
}

void ClothesTattosCustom::Start() {
  auto& s = world().store();
  TattosCounter = createdLook(s, keys::Tattoos);
  setTexture(PlayerMesh, "Body", "_Overlay", "Cuts/MidCut0");
  setTexture(PlayerMesh, "Body", "_Overlay2", tattooPath(TattosCounter));
  showValue(TattooText, TattosCounter == 0 ? std::string("-") : ofMax(TattosCounter, 7));
  // An empty shorts name is replaced in the store itself, so the read on the next line and later
  // readers get a usable name.
  if (createdLook(s, keys::Cloth).empty()) s.set(keys::Cloth, "Cloth1");
  showCloth(createdLook(s, keys::Cloth));
  ClothList = ownedShorts(s);
  // The saved length shows on the preview; the label waits for the first press.
  if (PlayerMesh)
    if (eng::MeshRenderer* body = PlayerMesh->bodyMesh(0))
      body->SetBlendShapeWeight(8, float(s.get(keys::ShortLength)));
  // shortsLengthFor expects a count of presses, not a weight, so the saved weight is first turned
  // into an odd or even number: 100 becomes 1 and reads as long, 0 stays 0 and reads as short.
  showValue(ShortText, lengthText(shortsLengthFor(s.get(keys::ShortLength) >= 50 ? 1 : 0)));
}

void ClothesTattosCustom::showCloth(const std::string& name) {
  setTexture(PlayerMesh, "Shorts", "_MainTex", clothPath(name));
  showValue(ClothText, name);
}

// Position 0, no tattoo, is part of the cycle: left from 0 gives 7, and right from 7 gives 0,
// labelled "-". The texture is set for 0 as well, so the tattoo shown before does not stay on the
// body.
void ClothesTattosCustom::tattooStep(int to) {
  TattosCounter = to;
  world().store().set(keys::Tattoos, TattosCounter);
  setTexture(PlayerMesh, "Body", "_Overlay2", tattooPath(TattosCounter));
  showValue(TattooText, TattosCounter == 0 ? std::string("-") : ofMax(TattosCounter, 7));
}
void ClothesTattosCustom::TattosSwapLeft() { tattooStep(cycles::kTattoo.left(TattosCounter)); }
void ClothesTattosCustom::TattosSwapRight() { tattooStep(cycles::kTattoo.right(TattosCounter)); }

// The count starts at 0 with the page and is not taken from the saved length. The first press
// makes it 1 and writes 100, the second makes it 2 and writes 0.
void ClothesTattosCustom::ShortSwapLeft() {
  ++ShortLengthInt;
  ShortsLength l = shortsLengthFor(ShortLengthInt);
  world().store().set(keys::ShortLength, l.weight);
  showValue(ShortText, lengthText(l));
  if (PlayerMesh)
    if (eng::MeshRenderer* body = PlayerMesh->bodyMesh(0))
      body->SetBlendShapeWeight(8, float(l.weight));
}

void ClothesTattosCustom::clothStep(int to) {
  // With no shorts owned there is nothing to choose: Cloth stays as it is.
  if (ClothList.empty()) return;
  ClothCounter = to;
  const std::string& name = ClothList[size_t(ClothCounter)];
  world().store().set(keys::Cloth, name);
  eng::log::info("{}", ClothCounter);
  showCloth(name);
}
// The cycle follows the size of the owned list. With three shorts, left from 0 gives 2; with one,
// both arrows give 0 again.
void ClothesTattosCustom::ClothSwapLeft() {
  clothStep(Cycle::ofCount(int(ClothList.size())).left(ClothCounter));
}
void ClothesTattosCustom::ClothSwapRight() {
  clothStep(Cycle::ofCount(int(ClothList.size())).right(ClothCounter));
}

// ---------------------------------------------------------------- carousel and turning

CustomSwapping::CustomSwapping() {
  expose("SwapL", &CustomSwapping::SwapL);
  expose("SwapR", &CustomSwapping::SwapR);
  expose("ShowPage", &CustomSwapping::ShowPage);
}

// The body page opens first, whatever value the counter was given before.
void CustomSwapping::Start() {
  counter = 2;
  show();
}

// From page 2 the step to 1 falls below the look pages and wraps to 4, so the arrows do not reach
// the identity page.
void CustomSwapping::SwapL() {
  counter = counter - 1 < cycles::kLookPages.lowest ? cycles::kLookPages.leftWrap : counter - 1;
  show();
}
// Pages 4, 5 and 6 all step to 2, and the identity page 1 moves on to 2.
void CustomSwapping::SwapR() {
  counter = counter + 1 > cycles::kLookPages.highest ? cycles::kLookPages.rightWrap : counter + 1;
  show();
}
void CustomSwapping::ShowPage(int page) {
  counter = page;
  show();
}

void CustomSwapping::show() {
  // The array order is the page numbering, since page n is entry n - 1. A page added or moved here
  // needs the same change in the tabs and in the range check below.
  const eng::ObjectRef* pages[] = {&PlayerInfoGO, &BodySkinGO,        &BodyMorphGO,
                                   &HairBeardGO,  &ShortsAndGlovesGO, &FightingStylesGO};
  // All pages are hidden before one is opened, so two never show together. A number outside 1 to 6
  // leaves them all hidden.
  for (auto* p : pages) p->setActive(false);
  if (counter >= 1 && counter <= 6) pages[counter - 1]->setActive(true);
  for (size_t i = 0; i < Tabs.size(); ++i)
    if (Tabs[i]) Tabs[i]->color.a = int(i) + 1 == counter ? 1.0f : 0.0f;
}

TurnPlayerCustom::TurnPlayerCustom() { expose("Rotation", &TurnPlayerCustom::Rotation); }

void TurnPlayerCustom::Rotation(float v) {
  if (!PlayerGO) return;
  // The angle is set outright rather than added, so it depends only on the slider. v = 0 gives a
  // yaw of 180 degrees, v = 0.25 gives 270, and v = 1 gives 540, the same direction as 180. The
  // small x angle is a fixed tilt.
  PlayerGO->local().rotation = glm::quat(glm::radians(glm::vec3(5.631531f, v * 360 + 180, 0)));
}

}  // namespace fighter
