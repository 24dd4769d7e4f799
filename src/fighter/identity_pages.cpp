/*
 * Lets the player edit the created fighter's identity and fighting style, and rolls a random look.
 * Typed text goes through edit, which keeps the last accepted version in a member, and a separate
 * save handler writes that member to the store; the flag arrows save straight away in swapTo.
 * Randomize sets the counters of the other look pages and calls their own handlers, skipping a
 * page that is not linked. The style page sends both arrows into apply, which writes the style's
 * keys and refreshes the labels and the preview.
 */
#include "fighter/identity_pages.h"

#include <sstream>

#include "fighter/identity_rules.h"
#include "fight/setup_keys.h"
#include "fighter/look_keys.h"
#include "fighter/look_pages.h"
#include "fighter/look_rules.h"
#include "platform/animation/animator.h"
#include "fighter/text_lookup.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/ui/widgets.h"

namespace fighter {

std::vector<std::string> FalgScript::load(eng::Resources& resources) {
  std::vector<std::string> out;
  auto text = resources.text("Flags/Countries");
  if (!text) {
    eng::log::error("the flag list \"Flags/Countries\" is missing; no flags to choose");
    return out;
  }
  std::istringstream in(text->text);
  std::string line;
  // Trailing carriage returns and spaces are cut because the name is compared with the saved
  // country and used to build the sprite path; leading spaces stay.
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

PlayerInfoScript::PlayerInfoScript() {
  expose("PlayerNameFunc", &PlayerInfoScript::PlayerNameFunc);
  expose("SavePlayerInfo", &PlayerInfoScript::SavePlayerInfo);
  expose("PlayerSurNameFunc", &PlayerInfoScript::PlayerSurNameFunc);
  expose("SaveSurPlayerInfo", &PlayerInfoScript::SaveSurPlayerInfo);
  expose("CountryNameFunc", &PlayerInfoScript::CountryNameFunc);
  expose("SaveCountryNamerInfo", &PlayerInfoScript::SaveCountryNamerInfo);
  expose("PlayerAgeFunc", &PlayerInfoScript::PlayerAgeFunc);
  expose("SaveAgeFunc", &PlayerInfoScript::SaveAgeFunc);
  expose("LeftSwap", &PlayerInfoScript::LeftSwap);
  expose("RightSwap", &PlayerInfoScript::RightSwap);
  expose("Randomize", &PlayerInfoScript::Randomize);
}

int PlayerInfoScript::flagCount() const { return Flags ? int(Flags->Flags.size()) : 0; }

void PlayerInfoScript::showCountry(const std::string& name) {
  if (CountryFlagImg) CountryFlagImg->setSprite(flagPath(name));
  if (CountryText) CountryText->text = name;
}

void PlayerInfoScript::Start() {
  auto& s = world().store();
  // The accepted texts start as the saved ones, so a first edit that is too long falls back to the
  // saved value. CountryName is not loaded: it stays empty until something is typed, and saving it
  // before then changes nothing.
  PlayerName = s.get(keys::PlayerName);
  PlayerSurName = s.get(keys::PlayerSurName);
  PlayerAge = s.get(keys::PlayerAge);
  if (_PlayerName) _PlayerName->text = PlayerName;
  if (_PlayerSurName) _PlayerSurName->text = PlayerSurName;
  if (_PlayerAge) _PlayerAge->text = PlayerAge;
  const std::string& country = s.get(keys::CountryName);
  if (country.empty()) {
    // No country yet: the first flag of the list stands for the whole world.
    if (CountryFlagImg) CountryFlagImg->setSprite(flagPath("ARGENTINA"));
    if (CountryText) CountryText->text = "地球";
  } else {
    // Puts the arrows at the saved flag. A country that is not in the list leaves SwapCountryInt
    // as it was, so the next arrow steps from there; with duplicates the last one wins.
    if (Flags)
      for (int i = 0; i < flagCount(); ++i)
        if (Flags->Flags[size_t(i)] == country) SwapCountryInt = i;
    showCountry(country);
  }
  world().setTimeScale(1);
}

namespace {
// Takes the field's text when it fits, else puts the last accepted text back in the field.
void edit(const eng::Ref<eng::InputField>& field, std::string& accepted, size_t limit) {
  if (!field) return;
  accepted = acceptEdit(field->text, accepted, limit);
  if (field->text != accepted) field->text = accepted;
}
}  // namespace

void PlayerInfoScript::PlayerNameFunc() {
  edit(_PlayerName, PlayerName, kNameLimit);
  eng::log::info("{}", eng::utf8Length(PlayerName));
}
void PlayerInfoScript::SavePlayerInfo() { world().store().set(keys::PlayerName, PlayerName); }
void PlayerInfoScript::PlayerSurNameFunc() { edit(_PlayerSurName, PlayerSurName, kSurnameLimit); }
void PlayerInfoScript::SaveSurPlayerInfo() {
  world().store().set(keys::PlayerSurName, PlayerSurName);
}
void PlayerInfoScript::CountryNameFunc() { edit(_CountryName, CountryName, kCountryLimit); }
void PlayerInfoScript::SaveCountryNamerInfo() {
  // An empty field leaves the chosen flag alone.
  if (CountryName.empty()) return;
  world().store().set(keys::CountryName, CountryName);
  showCountry(CountryName);
}
void PlayerInfoScript::PlayerAgeFunc() { edit(_PlayerAge, PlayerAge, kAgeLimit); }

void PlayerInfoScript::SaveAgeFunc() {
  AgeCheck c = checkAge(PlayerAge);
  if (c.parsed) eng::log::info("String is the number: {}", c.number);
  // Replaces the typed text by the checked one before showing and saving it, so member, field and
  // store agree: "17" or "abc" becomes "18".
  PlayerAge = c.age;
  if (_PlayerAge) _PlayerAge->text = PlayerAge;
  world().store().set(keys::PlayerAge, PlayerAge);
}

void PlayerInfoScript::swapTo(int position) {
  if (flagCount() == 0) return;
  // The position is used as an index without a check, so it must already lie inside the list; both
  // arrows get it from Cycle.
  SwapCountryInt = position;
  const std::string& name = Flags->Flags[size_t(SwapCountryInt)];
  world().store().set(keys::CountryName, name);
  showCountry(name);
}
void PlayerInfoScript::LeftSwap() { swapTo(Cycle::ofCount(flagCount()).left(SwapCountryInt)); }
void PlayerInfoScript::RightSwap() { swapTo(Cycle::ofCount(flagCount()).right(SwapCountryInt)); }

void PlayerInfoScript::Randomize() {
  auto& rng = eng::Random::game();
  if (BodySkin) {
    // The random number is only a starting position: the right-arrow handler is called next to
    // step on from it, so the counter has to be set first.
    BodySkin->SkinsCounter = rng.range(0, 7);
    BodySkin->SkinSwapRight();
    BodySkin->DefinitionCounter = rng.range(0, 3);
    BodySkin->DefinitionSwapRight();
  }
  if (HairBeard) {
    // The style position moves unseen; the next hair-style arrow starts from it.
    HairBeard->HairCounter = rng.range(0, HairBeard->hairCount() - 1);
    HairBeard->ColorSwitchInt = rng.range(0, 9);
    HairBeard->ColorBeardSwitchInt = HairBeard->ColorSwitchInt;
    HairBeard->HairColorSwapRight();
  }
  if (BodyMorph) {
    // The cast comes before the division: 37 gives 0.37, while whole-number division would give 0
    // for everything below 100.
    BodyMorph->FatSlider(float(rng.range(0, 100)) / 100);
    BodyMorph->MuscleSlider(float(rng.range(0, 100)) / 100);
    BodyMorph->SlimSlider(float(rng.range(0, 100)) / 100);
    BodyMorph->showSliders();
  }
  if (ClothesTattoos) {
    ClothesTattoos->TattosCounter = rng.range(0, 7);
    ClothesTattoos->TattosSwapRight();
    // With no shorts owned the shorts stay as they are.
    if (!ClothesTattoos->ClothList.empty()) {
      ClothesTattoos->ClothCounter = rng.range(0, int(ClothesTattoos->ClothList.size()) - 1);
      ClothesTattoos->ClothSwapRight();
    }
  }
}

// ---------------------------------------------------------------- fighting style

FightingStyleScript::FightingStyleScript() {
  expose("LeftSwap", &FightingStyleScript::LeftSwap);
  expose("RightSwap", &FightingStyleScript::RightSwap);
}

void FightingStyleScript::Start() {
  SwapStyleInt = world().store().get(keys::PlayerFightinStyleSawp);
  // Shows the saved style again and rewrites all its keys.
  LeftSwap();
  // The right step comes last so that the final apply is for the saved style; the style flags
  // LeftSwap wrote for the neighbour are replaced.
  RightSwap();
}

void FightingStyleScript::LeftSwap() {
  SwapStyleInt = Cycle::ofCount(kStyleCount).left(SwapStyleInt);
  apply();
}
void FightingStyleScript::RightSwap() {
  SwapStyleInt = Cycle::ofCount(kStyleCount).right(SwapStyleInt);
  apply();
}

void FightingStyleScript::apply() {
  for (auto& o : ButtonNameText) o.setActive(false);
  // The cast turns a negative number into a huge one, so this one comparison rejects both ends.
  if (ButtonText && size_t(SwapStyleInt) < StylesString.size())
    ButtonText->text = StylesString[size_t(SwapStyleInt)];
  if (size_t(SwapStyleInt) < ButtonNameText.size())
    ButtonNameText[size_t(SwapStyleInt)].setActive(true);
  auto& s = world().store();
  s.set(keys::PlayerFightinStyleSawp, SwapStyleInt);
  auto style = static_cast<FightingStyle>(SwapStyleInt);
  const StyleRow& row = styleRow(style);
  s.set(keys::PlayerStandardStyle, row.flags[0]);
  s.set(keys::PlayerBoxerStyle, row.flags[1]);
  s.set(keys::PlayerKickBoxerStyle, row.flags[2]);
  s.set(keys::PlayerMaoThaiStyle, row.flags[3]);
  // A negative value favours punches: Boxing's -0.35 reads as 135% punches and 65% kicks in the
  // label below.
  s.set(keys::PlayerPunchesOrKicks, row.punchesOrKicks);
  const std::vector<int>* attacks[] = {&SpecialAttacksStandard, &SpecialAttacksBoxing,
                                       &SpecialAttacksKickBoxing, &SpecialAttacksMuhayThai};
  // This index is not checked, so apply relies on SwapStyleInt having just come out of Cycle; the
  // order of the array must match the rows of styleRow.
  const std::vector<int>& list = *attacks[SwapStyleInt];
  // A shorter list leaves the higher entries of an earlier style in the store: going from 5 moves
  // to 3, entries 3 and 4 remain. The length saved next tells how many belong to the current
  // style.
  for (size_t i = 0; i < list.size(); ++i) s.set(keys::PlayerSpecialAttack(int(i)), list[i]);
  s.set(keys::PlayerSpecialAttackLength, int(list.size()));
  eng::log::info("{}", row.name);
  // Punch and kick damage scale by (1 - bias) and (1 + bias) in the fight.
  if (BiasText)
    BiasText->text = localized("style.punches", "Punches") + " " +
                     eng::wholeText(100 * (1 - row.punchesOrKicks)) + "%   " +
                     localized("style.kicks", "Kicks") + " " +
                     eng::wholeText(100 * (1 + row.punchesOrKicks)) + "%";
  if (Preview && Preview->animator) {
    eng::Animator& a = *Preview->animator;
    if (a.hasParameter("Stances")) a.SetFloat("Stances", row.stance);
    if (a.hasParameter("IdleStances")) a.SetFloat("IdleStances", row.idleStance);
  }
}

}  // namespace fighter
