/*
 * Moves points between saved counters and what is armed or switched on, and keeps the on-screen
 * texts in step. The saved keys are the shared state: arming a boost, switching a perk, buying an
 * item and spending a permanent boost each write the keys first and then show the result read back
 * or returned. Fields such as BoostInt are working copies filled in Start, so Start has to run
 * before the button operations. Buttons reach the methods by the names exposed in the
 * constructors. Spending a permanent boost also starts the lightning coroutine.
 */
#include "fighter/boosts.h"

#include "career/menu_keys.h"
#include "fighter/boost_keys.h"
#include "platform/core/number_text.h"
#include "platform/render/components.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {
// An unset reference is skipped, so a scene may leave out any of these texts.
void setText(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Each armed boost counts 0.5, so 3 gives "+1.5%". Zero or less gives an empty text, which is how
// showBonus clears the labels after a reset.
std::string boostBonusText(int armed) {
  if (armed <= 0) return "";
  return "+" + eng::fixedText(armed * 0.5, 1) + "%";
}

// ---------------------------------------------------------------- boosts

BoostPerks::BoostPerks() {
  expose("BoostPressed", &BoostPerks::BoostPressed);
  expose("Reset", &BoostPerks::Reset);
  expose("ShowPerks", &BoostPerks::ShowPerks);
  expose("HidePerks", &BoostPerks::HidePerks);
}

void BoostPerks::Start() {
  auto& s = world().store();
  setText(TotalPerks, std::to_string(s.get(keys::Perks)));
  setText(TotalBoost, std::to_string(s.get(keys::BoostPool)));
  // Boosts armed earlier are still in the key, so the count resumes from there instead of from
  // zero.
  BoostInt = s.get(keys::BoostUsable);
  if (BoostInt > 0) {
    setText(BoostText, std::to_string(BoostInt));
    showBonus();
  }
}

void BoostPerks::showBonus() {
  setText(AbillityBoostText, boostBonusText(BoostInt));
  setText(GloabalAbillityBoostText, boostBonusText(BoostInt));
}

void BoostPerks::BoostPressed() {
  auto& s = world().store();
  // Compared before adding: a damaged save may hold the largest int.
  const bool room = BoostInt < kMaxArmedBoosts;
  // The count is raised provisionally and kept only if the pool can pay. With 4 armed and 3 in the
  // pool, the keys become 5 and 2. With an empty pool the else branch reads the stored 4 back, so
  // field and key agree again.
  if (room) ++BoostInt;
  if (s.get(keys::BoostPool) > 0 && room) {
    s.set(keys::BoostUsable, BoostInt);
    s.set(keys::BoostPool, s.get(keys::BoostPool) - 1);
    setText(TotalBoost, std::to_string(s.get(keys::BoostPool)));
    setText(BoostText, std::to_string(BoostInt));
    showBonus();
  } else {
    BoostInt = s.get(keys::BoostUsable);
  }
}

void BoostPerks::Reset() {
  auto& s = world().store();
  // The armed boosts go back to the pool before both the key and the field are cleared; clearing
  // BoostInt first would lose them. With 4 armed and 6 in the pool, the pool becomes 10.
  s.addInt(keys::BoostPool.name, BoostInt);
  s.set(keys::BoostUsable, 0);
  BoostInt = 0;
  setText(TotalBoost, std::to_string(s.get(keys::BoostPool)));
  setText(BoostText, "0");
  showBonus();
}

void BoostPerks::ShowPerks() { BoostPerksGOBorder.setActive(true); }
void BoostPerks::HidePerks() { BoostPerksGOBorder.setActive(false); }

// ---------------------------------------------------------------- perks

PerkSaveScript::PerkSaveScript() {
  expose("PerkActivate", &PerkSaveScript::PerkActivate);
  expose("Reset", &PerkSaveScript::Reset);
}

void PerkSaveScript::Start() {
  auto& s = world().store();
  // The perk's state is not stored separately: it is on exactly when its factor reads 2.0. A
  // BonusDamage other than 2 would therefore show as off after the next Start.
  PerkEnabledBool = s.getFloat(PerkSaveName) == 2.0f;
  show();
  if (BoostPerksGO) setText(BoostPerksGO->TotalPerks, std::to_string(s.get(keys::Perks)));
}

void PerkSaveScript::show() {
  if (auto* i = image.get()) {
    const auto& sprite = PerkEnabledBool ? PerkEnabled : PerkDisabled;
    // Without a sprite for the state the image keeps its present one, and the colour alone tells
    // on from off.
    if (sprite) i->sprite = sprite;
    i->color = PerkEnabledBool ? EnabledColor : DisabledColor;
  }
  setText(stateText, PerkEnabledBool ? "ON" : "OFF");
}

// The one place where a perk changes state, so point, factor and display move together. Switching
// on costs one perk point and writes BonusDamage; switching off returns the point and writes the
// factor 1.0. It checks nothing itself: callers make sure that the state really changes and that a
// point is there to spend.
void PerkSaveScript::switchTo(bool on) {
  auto& s = world().store();
  PerkEnabledBool = on;
  s.addInt(keys::Perks.name, on ? -1 : 1);
  s.setFloat(PerkSaveName, on ? BonusDamage : 1.0f);
  if (BoostPerksGO) {
    BoostPerksGO->PerksInt += on ? -1 : 1;
    setText(BoostPerksGO->TotalPerks, std::to_string(s.get(keys::Perks)));
  }
  show();
}

void PerkSaveScript::PerkActivate() {
  if (world().store().get(keys::Perks) <= 0) return;
  // Perks exclude each other: while either linked perk is on, the press is ignored and that one
  // has to be switched off first.
  if ((OtherPerkGO1 && OtherPerkGO1->PerkEnabledBool) ||
      (OtherPerkGO2 && OtherPerkGO2->PerkEnabledBool))
    return;
  switchTo(!PerkEnabledBool);
}

void PerkSaveScript::Reset() {
  // The test keeps a perk that is already off from handing out a point that was never spent.
  if (PerkEnabledBool) switchTo(false);
}

PerksAvaible::PerksAvaible() { expose("ReCalc", &PerksAvaible::ReCalc); }
void PerksAvaible::Start() { ReCalc(); }
void PerksAvaible::ReCalc() { setText(text, std::to_string(world().store().get(keys::Perks))); }

BoostPoints::BoostPoints() { expose("ReCalc", &BoostPoints::ReCalc); }
void BoostPoints::Start() { ReCalc(); }
void BoostPoints::ReCalc() { setText(text, std::to_string(world().store().get(keys::BoostPool))); }

// ---------------------------------------------------------------- shop

BoostPerksShop::BoostPerksShop() {
  expose("SwapLeft", &BoostPerksShop::SwapLeft);
  expose("SwapRight", &BoostPerksShop::SwapRight);
  expose("BuyStore", &BoostPerksShop::BuyStore);
  expose("ShoppingList", &BoostPerksShop::ShoppingList);
}

void BoostPerksShop::Start() {
  showItem();
  Refresh();
}

void BoostPerksShop::Refresh() {
  showCounters();
  setText(GlobalGoldText, std::to_string(world().store().get(keys::Gold)));
}

void BoostPerksShop::showItem() {
  // The length of Price decides how many items exist. The other lists may be shorter, in which
  // case the matching text stays as it was.
  if (SwapInt < 0 || SwapInt >= count()) return;
  size_t i = size_t(SwapInt);
  if (i < PerksBoost.size()) setText(PositionImage, PerksBoost[i]);
  if (i < Names.size()) setText(ItemName, Names[i]);
  if (i < Get.size()) setText(MultiplikatorText, std::to_string(Get[i]) + "X");
  setText(GoldCostText, std::to_string(Price[i]));
}

void BoostPerksShop::showCounters() {
  auto& s = world().store();
  const eng::Ref<eng::TextWidget>* counters[] = {&PerksText, &BoostText, &TrainingText,
                                                 &PermanentText};
  // Each group's counter is read through the key of its first item (0, 3, 6, 9), so the three
  // items of a group are expected to name the same key.
  for (int g = 0; g < 4; ++g) {
    size_t first = size_t(g * 3);
    if (first < PlayerPrefString.size())
      setText(*counters[g], std::to_string(s.getInt(PlayerPrefString[first])));
  }
}

void BoostPerksShop::SwapLeft() {
  // Steps wrap at both ends: with twelve items, left from 0 goes to 11. With an empty price list
  // this gives -1, which showItem and BuyStore both turn away.
  SwapInt = SwapInt - 1 < 0 ? count() - 1 : SwapInt - 1;
  showItem();
}
void BoostPerksShop::SwapRight() {
  SwapInt = SwapInt + 1 >= count() ? 0 : SwapInt + 1;
  showItem();
}

void BoostPerksShop::BuyStore() {
  if (SwapInt < 0 || SwapInt >= count()) return;
  auto& s = world().store();
  int price = Price[size_t(SwapInt)];
  // Gold equal to the price is enough. Checking before subtracting keeps a purchase from taking
  // the gold below zero.
  if (s.get(keys::Gold) < price) return;
  s.set(keys::Gold, s.get(keys::Gold) - price);
  setText(GlobalGoldText, std::to_string(s.get(keys::Gold)));
  ShoppingList();
}

// Credits the selected item and takes no gold; BuyStore has already charged when it calls this.
void BoostPerksShop::ShoppingList() {
  // A negative SwapInt turns into a huge index here and fails the bounds check below.
  size_t i = size_t(SwapInt);
  if (i >= PlayerPrefString.size() || i >= Get.size()) return;
  auto& s = world().store();
  // Counters saturate rather than wrap.
  int value = s.addInt(PlayerPrefString[i], Get[i]);
  const eng::Ref<eng::TextWidget>* counters[] = {&PerksText, &BoostText, &TrainingText,
                                                 &PermanentText};
  // Items lie in groups of three, so item 7 updates counter 7 / 3 = 2, the training points. Items
  // from 12 on are credited but have no counter.
  if (i < 12) setText(*counters[i / 3], std::to_string(value));
}

// ---------------------------------------------------------------- permanent boosts

PermanentBoostScript::PermanentBoostScript() {
  expose("RecalcPermanentBoosts", &PermanentBoostScript::RecalcPermanentBoosts);
  expose("BoostCharacter", &PermanentBoostScript::BoostCharacter);
}

void PermanentBoostScript::Start() {
  setText(text, std::to_string(world().store().get(keys::PermanentBoostPool)));
}

// Only a preview: with 7 in the pool and n = 2 it shows 5, and the key stays at 7.
void PermanentBoostScript::RecalcPermanentBoosts(int n) {
  setText(text, std::to_string(world().store().get(keys::PermanentBoostPool) - n));
}

void PermanentBoostScript::BoostCharacter() {
  auto& s = world().store();
  if (s.get(keys::PermanentBoostPool) <= 0) {
    ShowBorderGO.setActive(true);
    return;
  }
  // The key is built from the selected surname, so currentPlayerSelected must be set before this
  // runs.
  s.addInt(keys::permanentBoost(currentPlayerSelected).name, 1);
  s.set(keys::PermanentBoostPool, s.get(keys::PermanentBoostPool) - 1);
  if (BoostBlizzard) BoostBlizzard->BlizzardFunc();
  if (OverlayGO) OverlayGO->BlizzardFunc();
  setText(CurrentPermanentBoostPoolText, std::to_string(s.get(keys::PermanentBoostPool)));
  // Sent after both keys are written, so a receiver that reads them finds the new values.
  if (GymGO) GymGO->sendMessage("Recalc");
}

// ---------------------------------------------------------------- lightning

BlizzardScript::BlizzardScript() {
  expose("BlizzardFunc", &BlizzardScript::BlizzardFunc);
  expose("PlayLightingBoltSound", &BlizzardScript::PlayLightingBoltSound);
}

void BlizzardScript::BlizzardFunc() {
  // Lightning ends by switching this object off, so each run has to switch it on again first.
  object().setActive(true);
  StartCoroutine(Lightning());
}

void BlizzardScript::PlayLightingBoltSound() {
  if (!LightningBoltSound.empty())
    world().system<eng::UiSystem>().playSound(world(), LightningBoltSound);
}

void BlizzardScript::showFrame(eng::Object& on, const std::shared_ptr<const eng::Image>& frame) {
  // A renderer with at least one material takes the frame as its main texture; otherwise an image
  // widget on the object gets it as sprite.
  if (auto* r = on.get<eng::MeshRenderer>(); r && !r->materials.empty())
    r->material(0).textures["_MainTex"] = frame;
  else if (auto* i = on.get<eng::ImageWidget>())
    i->sprite = frame;
}

eng::Sequence BlizzardScript::Lightning() {
  constexpr float kFrame = 0.05f;
  PlayLightingBoltSound();
  co_await eng::Seconds{kFrame};
  // Frame 6 is left out of the run.
  for (size_t f : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}) {
    // A missing frame is skipped but its wait is kept, so the timing does not depend on how many
    // textures are given. The short run takes 0.05 + 10 × 0.05 = 0.55 s, and the big effect adds
    // 13 frames, or 0.65 s.
    if (f < BlizzardTexture.size()) showFrame(object(), BlizzardTexture[f]);
    co_await eng::Seconds{kFrame};
  }
  if (BigEffectBool)
    for (size_t f = 11; f <= 23; ++f) {
      if (f < BlizzardTexture.size()) showFrame(object(), BlizzardTexture[f]);
      co_await eng::Seconds{kFrame};
    }
  if (BoltGO) {
    BoltGO.setActive(true);
    auto bolt = BoltTexture.empty() ? nullptr : BoltTexture[0];
    for (int i = 0; i < 3; ++i) {
      showFrame(*BoltGO.get(), bolt);
      co_await eng::Seconds{kFrame};
    }
    if (BoltGO) showFrame(*BoltGO.get(), bolt);
    BoltGO.setActive(true);
  }
  object().setActive(false);
}

}  // namespace fighter
