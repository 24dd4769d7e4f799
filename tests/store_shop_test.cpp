// The gold store: what is on sale, what it costs, what a purchase writes, and the empty lists
// once everything is bought.
#include <gtest/gtest.h>

#include "career/store_keys.h"
#include "career/store_players.h"
#include "career/store_script.h"
#include "fighter/attribute_keys.h"
#include "fighter/roster.h"
#include "fighter/shorts_items.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

using namespace eng;
using career::StoreScript;

namespace {

// Drives the gold store through its script, without real buttons: a test fills an in-memory key
// store, opens the shop with one world step, calls the script's methods and checks keys, lists,
// texts and panels. Keys that decide what is on sale must be set before that step, since it builds
// the lists. Ownership of a fighter is the value 1 under the surname plus "Store"; a shorts item
// uses its own name as the key. The fighters made here carry one value in all five attributes, so
// their total is five times that value.
fighter::FighterRecord record(const std::string& surname, int price, float each) {
  fighter::FighterRecord r;
  r.Name = "Test";
  r.Surname = surname;
  r.CountryName = "USA";
  r.Price = price;
  r.Health = r.Stamina = r.Power = r.Speed = r.Defense = each;
  return r;
}

// A store screen with its texts and panels, and three fighters on sale.
struct Shop {
  // Declared before logic because members are initialized in declaration order and logic is
  // created in this world.
  std::unique_ptr<World> world =
      std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  Object& logic = world->create("StoreLogic");
  StoreScript* store = nullptr;
  TextWidget* price = nullptr;
  TextWidget* gold = nullptr;
  TextWidget* total = nullptr;
  Object* legendary = nullptr;
  Object* noGold = nullptr;
  Object* fightersSoldOut = nullptr;
  Object* clothesSoldOut = nullptr;

  // The default attribute totals are 500, 501 and 450, so the three fighters lie at, above and
  // below the legend limit of 500.
  explicit Shop(const std::vector<fighter::FighterRecord>& fighters = {
                    record("Alpha", 300, 100), record("Bravo", 500, 100.2f),
                    record("Charlie", 800, 90)}) {
    auto& s = logic.add<StoreScript>();
    store = &s;
    for (auto& r : fighters) s.AllFighters.emplace_back(&fighter::placeFighter(*world, r, &logic));
    auto text = [&](const char* name) {
      auto& t = world->create(name).add<TextWidget>();
      return &t;
    };
    auto object = [&](const char* name) {
      auto& o = world->create(name);
      // Starts hidden, so a panel found active later was switched on by the store.
      o.setActive(false);
      return &o;
    };
    // Each assignment sets the script's reference and the test's own pointer to the same object,
    // so tests see exactly what the store changes.
    s.ClothPriceText = price = text("ClothPriceText");
    s.GoldText = gold = text("GoldText");
    s.TotalStrengthText = total = text("TotalStrengthText");
    s.LegendaryGO = legendary = object("LegendaryGO");
    s.YouDoNotHaveEnoughGoldYetGo = noGold = object("NoGold");
    s.FightersSoldOutGO = fightersSoldOut = object("FightersSoldOut");
    s.ClothesSoldOutGO = clothesSoldOut = object("ClothesSoldOut");
    s.AskBuyClothGO = object("AskCloth");
    s.BuyedFighterItemInfoBorderGO = object("AskFighter");
  }
  SavedKeys& keys() { return world->store(); }
  // The first step starts the store script, which reads the keys and fills the lists.
  void open() { world->step(); }
  // Shows the shorts item at `position` as the buttons would.
  void showCloth(int position) {
    while (store->SwapIntCloth != position) store->SwapRightCloth();
  }
};

}  // namespace

TEST(StoreShorts, TenSpecialsCostMoreAndAnOwnedItemIsNeverOnSale) {
  const auto& items = fighter::shortsItems();
  auto keys = SavedKeys::inMemory();
  auto all = career::shortsOnSale(items, 10, *keys);
  ASSERT_EQ(all.onSale.size(), items.size());
  EXPECT_EQ(all.specials, 10);
  // Signed, so that n - 10 in the check below cannot wrap. The specials are the last ten
  // positions: i = n - 10 costs 150, the one before it 50.
  int n = int(all.onSale.size());
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(career::shortsPrice(i, n, all.specials), i >= n - 10 ? 150 : 50) << i;

  // One ordinary and one special item owned: neither is offered, the owned ordinary one is
  // listed as earned, and nine specials remain.
  keys->setInt(items.front(), 1);
  // The last item lies in the special range, so owning it lowers the specials from 10 to 9; the
  // first item leaves that count alone.
  keys->setInt(items.back(), 1);
  auto some = career::shortsOnSale(items, 10, *keys);
  EXPECT_EQ(some.onSale.size(), items.size() - 2);
  EXPECT_EQ(some.specials, 9);
  EXPECT_EQ(some.owned, std::vector<std::string>{items.front()});
  for (const auto& item : some.onSale) EXPECT_NE(keys->getInt(item), 1) << item;
}

TEST(StoreShorts, BuyingASpecialLeavesNineAtTheHighPriceAndExactGoldSucceeds) {
  Shop shop;
  shop.keys().setInt("Gold", 150);
  shop.open();
  auto& s = *shop.store;
  int n = int(s.AllClothes.size());
  // BigPriceInt is the number of specials still on sale, not a price.
  ASSERT_EQ(s.BigPriceInt, 10);
  shop.showCloth(n - 1);
  ASSERT_EQ(s.ClothPriceInt, 150);
  // Copied before the purchase, because buying removes the item from AllClothes.
  std::string item = s.AllClothes.back();
  s.BuyClothItem();
  EXPECT_EQ(shop.keys().getInt("Gold"), 0);
  EXPECT_EQ(shop.gold->text, "0");
  EXPECT_EQ(shop.keys().getInt(item), 1);
  EXPECT_EQ(int(s.AllClothes.size()), n - 1);
  EXPECT_EQ(s.BigPriceInt, 9);
  int specials = 0;
  // Each comparison adds 0 or 1. The price depends on position and count together, so both must
  // drop by one; with the old count of 10, an ordinary item would cost 150.
  for (int i = 0; i < n - 1; ++i) specials += career::shortsPrice(i, n - 1, s.BigPriceInt) == 150;
  EXPECT_EQ(specials, 9);

  // No gold left: the next purchase is refused, writes nothing and says why.
  shop.showCloth(0);
  std::string next = s.AllClothes[0];
  s.BuyClothItem();
  EXPECT_EQ(shop.keys().getInt(next), 0);
  EXPECT_TRUE(shop.noGold->activeSelf());
  EXPECT_EQ(shop.keys().getInt("Gold"), 0);
}

TEST(StoreFighters, BuyingWritesTheOwnershipKeyAndTheOwnedListFollows) {
  Shop shop;
  shop.keys().setInt("Gold", 1000);
  shop.keys().setInt("BravoStore", 1);  // already owned: never on sale
  shop.open();
  auto& s = *shop.store;
  // Three fighters less the owned Bravo leaves Alpha and Charlie.
  ASSERT_EQ(s.AvaibleFighters.size(), 2u);
  for (auto& f : s.AvaibleFighters) EXPECT_NE(f->Surname, "Bravo");
  ASSERT_EQ(s.shownFighter()->Surname, "Alpha");
  s.BuyFighter();
  EXPECT_EQ(shop.keys().getInt("AlphaStore"), 1);
  // Alpha's price of 300 is taken from 1000.
  EXPECT_EQ(shop.keys().getInt("Gold"), 700);
  EXPECT_EQ(s.AvaibleFighters.size(), 1u);

  // Every screen that offers owned fighters reads them in roster order.
  auto& players = shop.world->create("Players").add<career::StorePlayers>();
  for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
    // The two lists run in parallel: the same position holds a surname and the fighter placed in
    // the world under it.
    players.StoreCharacters.emplace_back(name);
    players.AllStoreCharacters.emplace_back(shop.world->find(name)->get<fighter::CareerFighter>());
  }
  // Rebuilds the owned list from the keys, so it picks up both Bravo, owned from the start, and
  // Alpha, bought above.
  players.CalcAgain();
  ASSERT_EQ(players.AvaibleCharacters.size(), 2u);
  EXPECT_EQ(players.owned(0)->Surname, "Alpha");
  EXPECT_EQ(players.owned(1)->Surname, "Bravo");
  EXPECT_EQ(players.owned(2), nullptr);  // a saved index beyond the list reads nothing
  EXPECT_EQ(players.owned(-1), nullptr);
}

TEST(StoreFighters, LegendMarkNeedsMoreThanFiveHundredWithThePermanentBoost) {
  // The limit is exclusive: 5 × 100 = 500 earns no mark, 5 × 100.2 = 501 does. The boost works as
  // a percentage: 5 × 96 = 480, and 5 percent more is 504.
  struct Case {
    float each;
    int boost;
    bool legend;
    const char* total;
  } cases[] = {{100, 0, false, "500"}, {100.2f, 0, true, "501"}, {96, 5, true, "504"}};
  for (const auto& c : cases) {
    // A new shop for each case, so no boost key or shown mark carries over.
    Shop shop({record("Delta", 100, c.each)});
    shop.keys().setInt("DeltaPermanentBoost", c.boost);
    shop.open();
    EXPECT_EQ(shop.legendary->activeSelf(), c.legend) << c.each;
    EXPECT_EQ(shop.total->text, c.total) << c.each;
  }
}

// With everything bought the lists are empty: the display says so, and the buy buttons
// neither spend gold nor write a key.
TEST(StoreSoldOut, EmptyListsShowTheNoticeAndBuyNothing) {
  Shop shop({record("Echo", 10, 50)});
  // More than Echo's price of 10, so a purchase that fails below fails because the list is empty,
  // not for lack of gold.
  shop.keys().setInt("Gold", 100);
  shop.keys().setInt("EchoStore", 1);
  for (const auto& item : fighter::shortsItems()) shop.keys().setInt(item, 1);
  shop.open();
  auto& s = *shop.store;
  EXPECT_TRUE(s.AllClothes.empty());
  EXPECT_TRUE(s.AvaibleFighters.empty());
  EXPECT_TRUE(shop.fightersSoldOut->activeSelf());
  EXPECT_TRUE(shop.clothesSoldOut->activeSelf());
  // With no entries there is no valid position to move to, so the swap and ask methods must return
  // without reading the lists.
  s.SwapLeft();
  s.SwapRightCloth();
  s.ShowAskBuyIt();
  s.ShowAskFighterBuyIt();
  EXPECT_FALSE(s.AskBuyClothGO->activeSelf());
  EXPECT_FALSE(s.BuyedFighterItemInfoBorderGO->activeSelf());
  // Called directly, without the question panels, so the purchase methods need their own check for
  // an empty list.
  s.BuyClothItem();
  s.BuyFighter();
  EXPECT_EQ(shop.keys().getInt("Gold"), 100);
  // An empty list must not be reported as missing gold.
  EXPECT_FALSE(shop.noGold->activeSelf());

  // The last fighter bought empties the list the same way.
  Shop last({record("Foxtrot", 10, 50)});
  last.keys().setInt("Gold", 10);
  last.open();
  last.store->BuyFighter();
  EXPECT_EQ(last.keys().getInt("FoxtrotStore"), 1);
  EXPECT_TRUE(last.store->AvaibleFighters.empty());
  // No world step follows the purchase, so buying itself has to refresh the sold-out notice.
  EXPECT_TRUE(last.fightersSoldOut->activeSelf());
}

TEST(StoreFighters, OwnedCountOfTheRealRosterFollowsTheKeys) {
  World w(SavedKeys::inMemory(), Resources::standard());
  auto roster = fighter::loadRoster(w.resources());
  // back() on an empty list is undefined, so the test stops here if the roster offers no store
  // fighters.
  ASSERT_FALSE(roster->store.empty());
  EXPECT_EQ(career::ownedStoreFighterCount(w), 0);
  // The store list holds roster positions, not fighters, hence the lookup through at(). The last
  // entry is used, and the result below must give that same position back.
  w.store().setInt(roster->at(roster->store.back()).Surname + "Store", 1);
  EXPECT_EQ(career::ownedStoreFighterCount(w), 1);
  EXPECT_EQ(career::ownedStoreFighters(w.store(), *roster), std::vector<int>{roster->store.back()});
}
