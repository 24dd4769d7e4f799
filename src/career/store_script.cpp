/*
 * Sells shorts and store fighters for gold and keeps the screen in step with what is still
 * unowned. Start filters the full lists by their saved keys; the Swap methods then move an index
 * through each remaining list and redraw, and a purchase takes the gold, marks the item owned,
 * removes it and steps on. The shorts list keeps its special items at the end, and BigPriceInt
 * counts them, so list and count have to change together. After the prize wheel has given
 * something away, ForgetOwned brings both lists up to date.
 */
#include "career/store_script.h"

#include <algorithm>

#include "career/shorts_names.h"
#include "career/store_keys.h"
#include "career/store_previews.h"
#include "career/prize_wheel.h"
#include "fighter/attribute_keys.h"
#include "fighter/model_builder.h"
#include "fighter/shorts_items.h"
#include "fighter/wrap_chooser.h"
#include "platform/core/number_text.h"
#include "platform/ui/widgets.h"

namespace career {

ShortsOnSale shortsOnSale(const std::vector<std::string>& items, int specials,
                          const eng::SavedKeys& store) {
  ShortsOnSale out;
  int n = int(items.size());
  // Clamping covers a list shorter than its count of specials: 4 items with 10 specials give 0
  // ordinary ones, so all 4 are special.
  int ordinary = std::clamp(n - specials, 0, n);
  for (int i = 0; i < ordinary; ++i)
    (store.get(keys::ShortsOwned(items[size_t(i)])) == 1 ? out.owned : out.onSale)
        .push_back(items[size_t(i)]);
  // Specials come second so that they stay at the end of onSale. An owned special goes into
  // neither list.
  for (int i = ordinary; i < n; ++i)
    if (store.get(keys::ShortsOwned(items[size_t(i)])) != 1) {
      out.onSale.push_back(items[size_t(i)]);
      ++out.specials;
    }
  return out;
}

int shortsPrice(int position, int size, int specials) {
  // With 12 items and 10 specials, positions 0 and 1 cost 50 and positions 2 to 11 cost 150.
  return position < size - specials ? kShortsPrice : kSpecialShortsPrice;
}

namespace {
// The total strength the store shows: the five attributes with the permanent boost applied.
float shownStrength(const fighter::FighterRecord& r, int boost) {
  return fighter::boosted(r.Health, boost) + fighter::boosted(r.Stamina, boost) +
         fighter::boosted(r.Power, boost) + fighter::boosted(r.Speed, boost) +
         fighter::boosted(r.Defense, boost);
}
void say(const eng::Ref<eng::TextWidget>& t, std::string s) {
  if (t) t->text = std::move(s);
}
}  // namespace

StoreScript::StoreScript() {
  expose("SwapLeft", &StoreScript::SwapLeft);
  expose("SwapRight", &StoreScript::SwapRight);
  expose("SwapLeftCloth", &StoreScript::SwapLeftCloth);
  expose("SwapRightCloth", &StoreScript::SwapRightCloth);
  expose("ShowAskBuyIt", &StoreScript::ShowAskBuyIt);
  expose("HideAskBuyIt", &StoreScript::HideAskBuyIt);
  expose("ShowAskFighterBuyIt", &StoreScript::ShowAskFighterBuyIt);
  expose("HideAskFighterBuyIt", &StoreScript::HideAskFighterBuyIt);
  expose("BuyClothItem", &StoreScript::BuyClothItem);
  expose("BuyFighter", &StoreScript::BuyFighter);
  expose("ForgetOwned", &StoreScript::ForgetOwned);
  expose("ShowFighter", &StoreScript::ShowFighter);
  expose("ShowPrize", &StoreScript::ShowPrize);
}

void StoreScript::Start() {
  const auto& store = world().store();
  auto* wheel = object().get<GambleScript>();
  const std::vector<std::string>& list = wheel ? wheel->ClothList : fighter::shortsItems();
  int n = int(list.size());
  int ordinary = std::clamp(n - BigPriceInt, 0, n);
  ClothLowPrice.assign(list.begin(), list.begin() + ordinary);
  ClothSpecialPrice.assign(list.begin() + ordinary, list.end());
  ShortsOnSale s = shortsOnSale(list, BigPriceInt, store);
  AllClothes = std::move(s.onSale);
  EarnedClothList = std::move(s.owned);
  // From here the count covers only unowned specials, so the uses of the full count above must
  // come first.
  BigPriceInt = s.specials;

  if (ClothModelBuilder)
    ClothModelBuilder->CreatePlayerFunc(int(fighter::BuildCode::CreatedFighter), true);

  AvaibleFighters.clear();
  for (const auto& f : AllFighters)
    if (f && store.get(keys::StoreFighterOwned(f->object().name())) != 1)
      AvaibleFighters.push_back(f);

  // The steps draw both displays for the first time. With an empty list they still run, which is
  // what puts up the sold-out notice.
  SwapLeft();
  SwapRight();
  SwapRightCloth();
  SwapRightCloth();
}

const fighter::CareerFighter* StoreScript::shownFighter() const {
  if (SwapInt < 0 || SwapInt >= int(AvaibleFighters.size())) return nullptr;
  return AvaibleFighters[size_t(SwapInt)].get();
}

const std::string* StoreScript::shownShorts() const {
  if (SwapIntCloth < 0 || SwapIntCloth >= int(AllClothes.size())) return nullptr;
  return &AllClothes[size_t(SwapIntCloth)];
}

void StoreScript::SwapLeft() { stepFighter(-1); }
void StoreScript::SwapRight() { stepFighter(+1); }
void StoreScript::SwapLeftCloth() { stepCloth(-1); }
void StoreScript::SwapRightCloth() { stepCloth(+1); }

void StoreScript::stepFighter(int step) {
  // An empty list has no last index to wrap at, so the index stays and only the display is
  // refreshed.
  if (!AvaibleFighters.empty())
    SwapInt = fighter::wrapStep(SwapInt, step, int(AvaibleFighters.size()) - 1);
  ShowFighter();
}

void StoreScript::ShowFighter() {
  const fighter::CareerFighter* f = shownFighter();
  FighterOfferGO.setActive(f != nullptr);
  FightersSoldOutGO.setActive(f == nullptr);
  if (FighterModel) FighterModel->object().setActive(f != nullptr);
  if (!f) {
    LegendaryGO.setActive(false);
    return;
  }
  display(*f);
}

// Searches all fighters, because a prize that has become owned may be gone from the list on sale.
// SwapInt is left alone, which lets ShowFighter return to the earlier selection; an unknown
// surname changes nothing.
void StoreScript::ShowPrize(const std::string& surname) {
  for (const auto& f : AllFighters)
    if (f && f->Surname == surname) {
      if (FighterModel) FighterModel->object().setActive(true);
      display(*f);
    }
}

void StoreScript::display(const fighter::CareerFighter& fr) {
  const fighter::CareerFighter* f = &fr;
  // The boost is saved per surname and raises each attribute before the sum, so it can lift a
  // fighter over the legendary limit.
  int boost = world().store().get(keys::PermanentBoost(f->Surname));
  float strength = shownStrength(*f, boost);
  ShownFighter shown{f->Name,
                     f->Surname,
                     f->CountryName,
                     f->Age,
                     {fighter::boosted(f->Health, boost), fighter::boosted(f->Power, boost),
                      fighter::boosted(f->Defense, boost), fighter::boosted(f->Stamina, boost),
                      fighter::boosted(f->Speed, boost)}};
  card.show(world(), shown);
  say(FighterNameTxt, f->Name + " " + f->Surname);
  say(CountryNameTxt, f->CountryName);
  say(GoldCostFighterText, std::to_string(f->Price));
  say(TotalStrengthText, eng::shortestText(strength));
  LegendaryGO.setActive(strength > fighter::kLegendaryStrength);
  if (FighterModel) dressFromRecord(world(), *FighterModel, *f);
}

void StoreScript::stepCloth(int step) {
  if (!AllClothes.empty())
    SwapIntCloth = fighter::wrapStep(SwapIntCloth, step, int(AllClothes.size()) - 1);
  showCloth();
}

void StoreScript::showCloth() {
  const std::string* item = shownShorts();
  ClothOfferGO.setActive(item != nullptr);
  ClothesSoldOutGO.setActive(item == nullptr);
  if (!item) return;
  if (ClothMesh1) dressShorts(world(), *ClothMesh1, *item);
  // BuyClothItem charges this stored price, so showCloth must run after every change to the list,
  // the index or BigPriceInt.
  ClothPriceInt = shortsPrice(SwapIntCloth, int(AllClothes.size()), BigPriceInt);
  say(ClothPriceText, std::to_string(ClothPriceInt));
  say(ClothNameText, shortsLook(world().resources(), *item).name);
}

void StoreScript::showGold() { say(GoldText, std::to_string(world().store().get(keys::Gold))); }

void StoreScript::ShowAskBuyIt() {
  if (shownShorts()) AskBuyClothGO.setActive(true);
}
void StoreScript::HideAskBuyIt() { AskBuyClothGO.setActive(false); }
void StoreScript::ShowAskFighterBuyIt() {
  if (shownFighter()) BuyedFighterItemInfoBorderGO.setActive(true);
}
void StoreScript::HideAskFighterBuyIt() { BuyedFighterItemInfoBorderGO.setActive(false); }

// Every write of a purchase happens inside this one call, so it lands in one frame's commit.
void StoreScript::BuyClothItem() {
  const std::string* item = shownShorts();
  if (!item) {
    HideAskBuyIt();
    return;
  }
  auto& store = world().store();
  // Gold equal to the price is enough. On a refusal nothing has been written yet.
  if (store.get(keys::Gold) < ClothPriceInt) {
    HideAskBuyIt();
    YouDoNotHaveEnoughGoldYetGo.setActive(true);
    return;
  }
  store.set(keys::Gold, store.get(keys::Gold) - ClothPriceInt);
  showGold();
  // The item pointer refers into AllClothes, so the key must be written before the erase below
  // invalidates it.
  store.set(keys::ShortsOwned(*item), 1);
  AllClothes.erase(AllClothes.begin() + SwapIntCloth);
  // A price above the ordinary one marks a special. With 5 items and 2 specials the specials start
  // at 3; selling one leaves 4 and 1, still 3. Without the decrement the start would fall to 2 and
  // an ordinary item would cost 150.
  if (ClothPriceInt > kShortsPrice) --BigPriceInt;
  // After the erase the index names the item that followed the sold one, or lies one past the end;
  // the step moves on from there and redraws the price.
  SwapRightCloth();
  HideAskBuyIt();
}

void StoreScript::BuyFighter() {
  const fighter::CareerFighter* f = shownFighter();
  if (!f) {
    HideAskFighterBuyIt();
    return;
  }
  auto& store = world().store();
  if (store.get(keys::Gold) < f->Price) {
    HideAskFighterBuyIt();
    YouDoNotHaveEnoughGoldYetGo.setActive(true);
    return;
  }
  store.set(keys::Gold, store.get(keys::Gold) - f->Price);
  showGold();
  store.set(keys::StoreFighterOwned(f->object().name()), 1);
  // Erasing drops only the list's reference; AllFighters still holds the fighter, so ShowPrize can
  // find it later.
  AvaibleFighters.erase(AvaibleFighters.begin() + SwapInt);
  SwapRight();
  HideAskFighterBuyIt();
}

void StoreScript::ForgetOwned() {
  const auto& store = world().store();
  // Taken from the old list, because the loop compares old positions. With 6 items and 2 specials
  // this is 4; if item 4 is now owned, 5 items and 1 special remain, and the specials still start
  // at 4.
  int specialsFrom = int(AllClothes.size()) - BigPriceInt;
  std::vector<std::string> kept;
  int specials = 0;
  for (int i = 0; i < int(AllClothes.size()); ++i) {
    const std::string& item = AllClothes[size_t(i)];
    if (store.get(keys::ShortsOwned(item)) == 1) continue;
    kept.push_back(item);
    if (i >= specialsFrom) ++specials;
  }
  if (kept.size() != AllClothes.size()) {
    AllClothes = std::move(kept);
    BigPriceInt = specials;
    // An index still inside the list is kept, though it may now name another item; showCloth then
    // refreshes the item and its price together.
    if (SwapIntCloth >= int(AllClothes.size())) SwapIntCloth = 0;
    showCloth();
  }
  size_t before = AvaibleFighters.size();
  std::erase_if(AvaibleFighters, [&](const eng::Ref<fighter::CareerFighter>& f) {
    return !f || store.get(keys::StoreFighterOwned(f->object().name())) == 1;
  });
  if (AvaibleFighters.size() != before && SwapInt >= int(AvaibleFighters.size())) SwapInt = 0;
  // Runs even when nothing was dropped, which also ends a prize display on the shared model.
  ShowFighter();
}

}  // namespace career
