// The store screen: shorts and store fighters for gold. It sells from the prize wheel's shorts
// list on the same object; an ordinary item costs 50 gold, one of the special items at the end
// of the list 150, a fighter its record's price. With everything bought a list is empty: its
// display then says so and its buy buttons do nothing.
#pragma once
#include <string>
#include <vector>

#include "career/fighter_display.h"
#include "fighter/career_fighter.h"
#include "fighter/fighter_model.h"
#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
class ImageWidget;
}  // namespace eng

namespace fighter {
class CreatePrefabPlayer;
}

namespace career {

inline constexpr int kShortsPrice = 50;
inline constexpr int kSpecialShortsPrice = 150;

// The two shorts lists of the store's opening: `onSale` (unowned, ordinary ones first) and
// `owned` (the owned ordinary items), and how many special items end `onSale`.
struct ShortsOnSale {
  std::vector<std::string> onSale, owned;
  int specials = 0;
};
// `items` ends with `specials` special items; an item is owned when its key is 1.
ShortsOnSale shortsOnSale(const std::vector<std::string>& items, int specials,
                          const eng::SavedKeys& store);
// The price of the item at `position` of a list of `size` that ends with `specials` specials.
int shortsPrice(int position, int size, int specials);

class StoreScript : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(StoreScript)
  StoreScript();

  // Scene values.
  int BigPriceInt = 10;  // special items at the end of the wheel's list; then those on sale
  std::vector<eng::Ref<fighter::CareerFighter>> AllFighters;

  // Derived at opening.
  std::vector<std::string> ClothLowPrice, ClothSpecialPrice, AllClothes, EarnedClothList;
  std::vector<eng::Ref<fighter::CareerFighter>> AvaibleFighters;
  int SwapIntCloth = 0, ClothPriceInt = kShortsPrice;
  int SwapInt = 0;

  // Scene references.
  eng::Ref<eng::TextWidget> FighterNameTxt, CountryNameTxt, TotalStrengthText, GoldCostFighterText,
      GoldText, ClothPriceText, ClothNameText;
  FighterDisplay card;  // age, flag and the five attributes of the fighter on sale
  eng::ObjectRef LegendaryGO, AskBuyClothGO, BuyedFighterItemInfoBorderGO,
      YouDoNotHaveEnoughGoldYetGo;
  // What is shown while something is on sale, and the notices shown when a list is empty.
  eng::ObjectRef FighterOfferGO, ClothOfferGO, FightersSoldOutGO, ClothesSoldOutGO;
  eng::Ref<fighter::FighterModel> FighterModel;             // the fighter on sale, live
  eng::Ref<fighter::FighterModel> ClothMesh1;               // wears the shorts on sale
  eng::Ref<fighter::CreatePrefabPlayer> ClothModelBuilder;  // dresses it as the player's own

  void Start() override;
  void SwapLeft();
  void SwapRight();
  void SwapLeftCloth();
  void SwapRightCloth();
  void ShowAskBuyIt();
  void HideAskBuyIt();
  void ShowAskFighterBuyIt();
  void HideAskFighterBuyIt();
  void BuyClothItem();
  void BuyFighter();
  // Drops from the lists on sale what has become owned meanwhile (a prize of the wheel).
  void ForgetOwned();
  // Shows the fighter on sale again (after the wheel showed its prize on the same model).
  void ShowFighter();
  // Shows one of the store's fighters (a prize of the wheel) on the model and the card, until
  // ShowFighter gives them back to the one on sale.
  void ShowPrize(const std::string& surname);

  const fighter::CareerFighter* shownFighter() const;
  const std::string* shownShorts() const;

 private:
  void display(const fighter::CareerFighter& f);
  void stepFighter(int step);
  void stepCloth(int step);
  void showCloth();
  void showGold();
};

}  // namespace career
