// The look pages of the creation screen: skin, definition and height; fat, muscle and slim;
// hair and beard with their colours; tattoo, shorts length and shorts; the carousel that
// switches pages and the turn slider. Every step changes the preview at once and writes its
// key at once; there is no save button. Positions are rebuilt from the keys when the scene opens.
#pragma once
#include <string>
#include <vector>

#include "fighter/fighter_model.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class Slider;
class TextWidget;
}  // namespace eng

namespace fighter {

// Shows "n / max" (or a name) on a page's value label; an empty label does nothing.
void showValue(const eng::Ref<eng::TextWidget>& label, const std::string& text);

class BodySkinCustom : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(BodySkinCustom)
  BodySkinCustom();
  eng::Ref<FighterModel> PlayerMesh;  // the preview model
  eng::ObjectRef PlayerGO;            // the preview root, scaled for height
  eng::Ref<eng::Slider> HeightSliderGO;
  eng::Ref<eng::TextWidget> SkinText, DefinitionText, HeightText;  // value labels
  int SkinsCounter = 1, DefinitionCounter = 1;
  glm::vec3 LocalScale{1};
  float PlayerScale = 1;

  void Start() override;
  void SkinSwapLeft();
  void SkinSwapRight();
  void DefinitionSwapLeft();
  void DefinitionSwapRight();
  void HeightSlider(float PlayerScaleValue);  // 0 tallest .. 1 shortest

 private:
  void showSkin();
  void showDefinition();
  void applyHeight();
};

class CustomBodyMorph : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CustomBodyMorph)
  CustomBodyMorph();
  eng::Ref<FighterModel> PlayerMesh;
  eng::Ref<eng::Slider> FatScrollBar, MuscleScrollBar, SlimScrollBar;
  eng::Ref<eng::TextWidget> FatText, MuscleText, SlimText;

  void Start() override;
  void FatSlider(float FatFloat);  // 0..1; weight = v x 100
  void MuscleSlider(float MuscleFloat);
  void SlimSlider(float SlimFloat);
  // The three sliders show the saved weights again (after the randomiser).
  void showSliders();
};

class HairBeardCustom : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HairBeardCustom)
  HairBeardCustom();
  eng::Ref<FighterModel> PlayerMesh;  // its hair and beard lists: entry n is style n, 0 none
  eng::Ref<eng::TextWidget> HairText, HairColorText, BeardText, BeardColorText;
  eng::Ref<eng::ImageWidget> HairSwatch, BeardSwatch;  // the colour found last
  int HairCounter = 0, BeardCounter = 0;
  int ColorSwitchInt = 0, ColorBeardSwitchInt = 0;
  glm::vec4 HairColorSetup{0}, BeardColorSetup{0};

  void Start() override;
  void HairSwapLeft();
  void HairSwapRight();
  void HairColorSwapLeft();
  void HairColorSwapRight();
  void BeardSwapLeft();
  void BeardSwapRight();
  void BeardColorSwapLeft();
  void BeardColorSwapRight();
  // Look-ups of the creation colour table; an unknown code logs and keeps the colour.
  void ColorSwitchFunc();
  void ColorBeardSwitchFunc();
  int hairCount() const;

 private:
  void hairStep(int to);
  void hairColorStep(int to);
  void beardStep(int to);
  void beardColorStep(int to);
  void colourShown(const std::vector<eng::ObjectRef>& list, int style, glm::vec4 colour);
  void showLabels();
};

class ClothesTattosCustom : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ClothesTattosCustom)
  ClothesTattosCustom();
  eng::Ref<FighterModel> PlayerMesh;
  eng::Ref<eng::TextWidget> ShortText;  // "LONG" / "SHORT"
  eng::Ref<eng::TextWidget> TattooText, ClothText;
  int TattosCounter = 0, ShortLengthInt = 0, ClothCounter = 0;
  std::vector<std::string> ClothList;  // the owned shorts, built when the page starts

  void Start() override;
  void TattosSwapLeft();
  void TattosSwapRight();
  void ShortSwapLeft();  // the length button: long, short, long, ...
  void ClothSwapLeft();
  void ClothSwapRight();

 private:
  void tattooStep(int to);
  void clothStep(int to);
  void showCloth(const std::string& name);
};

// Switches the visible page: 1 identity, 2 body, 3 body shape, 4 hair and beard, 5 shorts,
// 6 fighting style. The arrows cycle the look pages 2 to 4; the tabs open any page.
class CustomSwapping : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(CustomSwapping)
  CustomSwapping();
  int counter = 2;
  eng::ObjectRef PlayerInfoGO, BodySkinGO, BodyMorphGO, HairBeardGO, ShortsAndGlovesGO,
      FightingStylesGO;
  // The tab of each page (1 to 6), lit while its page shows; may be empty.
  std::vector<eng::Ref<eng::ImageWidget>> Tabs;

  void Start() override;
  void SwapL();
  void SwapR();
  void ShowPage(int page);

 private:
  void show();
};

// Turns the preview: v 0..1 is a full turn, 0 facing the camera.
class TurnPlayerCustom : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TurnPlayerCustom)
  TurnPlayerCustom();
  eng::ObjectRef PlayerGO;
  void Rotation(float RotationV);
};

}  // namespace fighter
