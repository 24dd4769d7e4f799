// The identity page (first name, surname, age, country by flag arrows or typed) with the look
// randomiser, the flag list, and the fighting-style page. Arrow choices reach the saved keys at
// once, typed texts through the save handlers that the fields call.
#pragma once
#include <string>
#include <vector>

#include "fighter/fighter_model.h"
#include "platform/scene/behaviour.h"

namespace eng {
class ImageWidget;
class InputField;
class Resources;
class TextWidget;
}  // namespace eng

namespace fighter {

class BodySkinCustom;
class CustomBodyMorph;
class HairBeardCustom;
class ClothesTattosCustom;

// The country names of the flag list, in order; each also names its sprite "Flags/" + name.
class FalgScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FalgScript)
  std::vector<std::string> Flags;
  // The baked list "Flags/Countries", one name a line; empty (and logged) when it is missing.
  static std::vector<std::string> load(eng::Resources& resources);
};

class PlayerInfoScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PlayerInfoScript)
  PlayerInfoScript();
  // The screen's own field names, leading underscores included (nothing else uses such names).
  // NOLINTNEXTLINE(bugprone-reserved-identifier)
  eng::Ref<eng::InputField> _PlayerName, _PlayerSurName, _CountryName, _PlayerAge;
  std::string PlayerName, PlayerSurName, CountryName, PlayerAge;  // the accepted texts
  int SwapCountryInt = 0;
  eng::Ref<eng::ImageWidget> CountryFlagImg;
  eng::Ref<eng::TextWidget> CountryText;
  eng::Ref<FalgScript> Flags;
  // The pages the randomiser steps through.
  eng::Ref<BodySkinCustom> BodySkin;
  eng::Ref<CustomBodyMorph> BodyMorph;
  eng::Ref<HairBeardCustom> HairBeard;
  eng::Ref<ClothesTattosCustom> ClothesTattoos;

  void Start() override;
  void PlayerNameFunc();
  void SavePlayerInfo();
  void PlayerSurNameFunc();
  void SaveSurPlayerInfo();
  void CountryNameFunc();
  void SaveCountryNamerInfo();
  void PlayerAgeFunc();
  void SaveAgeFunc();
  void LeftSwap();
  void RightSwap();
  void Randomize();

 private:
  int flagCount() const;
  void showCountry(const std::string& name);
  void swapTo(int position);
};

class FightingStyleScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FightingStyleScript)
  FightingStyleScript();
  int SwapStyleInt = 0;
  std::vector<std::string> StylesString;  // the label of each style
  eng::Ref<eng::TextWidget> ButtonText;
  std::vector<eng::ObjectRef> ButtonNameText;  // one object per style, the shown one lit
  std::vector<int> SpecialAttacksStandard, SpecialAttacksBoxing, SpecialAttacksKickBoxing,
      SpecialAttacksMuhayThai;         // move codes
  eng::Ref<FighterModel> Preview;      // poses in the style's stance (may be empty)
  eng::Ref<eng::TextWidget> BiasText;  // the style's punch and kick strength (may be empty)

  void Start() override;
  void LeftSwap();
  void RightSwap();

 private:
  void apply();
};

}  // namespace fighter
