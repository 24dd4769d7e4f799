// "Store": store fighters and shorts for gold, each shown live on a lit model (the fighter on
// sale on the left, the player's own fighter wearing the shorts on sale on the right), and the
// prize wheel that a watched video spins, offered only where rewarded videos are set up.
#include "career/gold_displays.h"
#include "career/options.h"
#include "career/prize_wheel.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "career/store_players.h"
#include "career/store_script.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/selection.h"
#include "platform/scene/world.h"
#include "scenes/game.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/fighter_card.h"
#include "scenes/kit/gold_display.h"
#include "scenes/kit/reward_reel.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/store/store_views.h"
#include "scenes/store/video_gold_button.h"
#include "services/reward_video_hooks.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// The marks and yaws mirror each other: the same distance from the centre, and 20 degrees either
// side of 180. Change them in pairs to keep the stage symmetrical.
constexpr glm::vec3 kFighterMark{-0.75f, 0, 0}, kShortsMark{0.75f, 0, 0};
constexpr float kFighterYaw = 160, kShortsYaw = 200;

// Builds one of the two display models and puts it on its mark. Inside this function the parameter
// "at" hides kit::at, so widget placements cannot be written here.
fighter::FighterModel& standModel(eng::World& w, const char* name, const char* controller,
                                  glm::vec3 at, float yaw, float punchEvery) {
  auto& m = fighter::buildFighterModel(w, name, nullptr, controller);
  m.object().setPosition(at);
  m.object().setRotation(eng::yawRotation(yaw));
  m.object().add<fighter::SelectionAnimation>().Interval = punchEvery;
  return m;
}

// A price pill (coin and amount) and the buy button beside it, under a column.
eng::TextWidget& buyRow(eng::Object& parent, const std::string& name, float ax, float x,
                        eng::Behaviour* store, const char* ask) {
  // ax serves as both anchor and pivot, so the row hugs the left edge with 0 and the right edge
  // with 1, and x is the margin inward: positive on the left, negative on the right. The pill
  // (140) and the button (180) leave 10 between them in the 330 width.
  auto& row = kit::node(parent, name, at(ax, 0, x, 98, 330, 60, ax, 0));
  auto& pill = kit::panel(row, "Price", at(0, 0.5f, 0, 0, 140, 60, 0, 0.5f), false);
  pill.raycastTarget = false;
  kit::text(pill.object(), "Coin", at(0, 0.5f, 12, 0, 36, 40, 0, 0.5f), {kit::icon::kCoin, ""}, 28,
            theme::kGold, "icons");
  auto& price = kit::text(pill.object(), "Amount", at(1, 0.5f, -12, 0, 86, 48, 1, 0.5f), {"", ""},
                          34, theme::kGold, "display");
  price.align = eng::TextWidget::Align::Right;
  // The ask string is both the button's name and the method called on the store, so it must be a
  // name the store exposes. This click only calls the asking method; the purchase itself is wired
  // to the yes button of askPanel().
  auto& buy = kit::button(row, std::string(ask), at(1, 0.5f, 0, 0, 180, 64, 1, 0.5f),
                          {"Buy", "store.buy"}, kit::Style::Primary);
  buy.onClick(store, ask);
  // The caller hands this text to the store, which needs it to show the amount; it starts out
  // empty.
  return price;
}

// A yes/no question over the whole screen.
eng::Object& askPanel(eng::Object& root, const std::string& name, const kit::Words& question,
                      eng::Behaviour* store, const char* yes, const char* no) {
  // Returns the modal, so showing or hiding that one object covers the box and both buttons.
  // Neither button closes the panel by itself: each just calls its store method, and closing is
  // left to the store.
  auto& shade = kit::modal(root, name);
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 600, 260));
  kit::text(box.object(), "Question", at(0.5f, 0.68f, 0, 0, 540, 90), question, 32, theme::kText);
  kit::button(box.object(), std::string(yes), at(0.5f, 0, -130, 30, 220, 64, 0.5f, 0),
              {"Buy", "store.buy"}, kit::Style::Primary)
      .onClick(store, yes);
  kit::button(box.object(), std::string(no), at(0.5f, 0, 130, 30, 220, 64, 0.5f, 0),
              {"Not now", "store.notnow"}, kit::Style::Secondary)
      .onClick(store, no);
  shade.setActive(false);
  return shade;
}

// A message with a single OK button. Unlike askPanel(), it closes without the store: the button
// calls a behaviour on the modal itself, so the store only has to show it.
eng::Object& notice(eng::Object& root, const std::string& name, const kit::Words& words) {
  auto& shade = kit::modal(root, name);
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 600, 240));
  kit::text(box.object(), "Message", at(0.5f, 0.66f, 0, 0, 540, 90), words, 30, theme::kText);
  auto& hide = shade.add<career::DisableGameObject>();
  kit::button(box.object(), name + "OK", at(0.5f, 0, 0, 28, 220, 64, 0.5f, 0), {"OK", "common.ok"},
              kit::Style::Primary)
      .onClick(&hide, "DisableGOFunc");
  shade.setActive(false);
  return shade;
}

// What a column shows once everything in it is owned.
eng::Object& soldOut(eng::Object& root, const std::string& name, float ax, float x,
                     const kit::Words& words) {
  // Built under the canvas root and not inside the offer node, so it can stay visible while the
  // offer it replaces is hidden.
  auto& box = kit::panel(root, name, at(ax, 0.5f, x, 40, 330, 150, ax, 0.5f), false);
  box.raycastTarget = false;
  kit::text(box.object(), "Star", at(0.5f, 1, 0, -14, 60, 44, 0.5f, 1), {kit::icon::kStar, ""}, 34,
            theme::kGold, "icons");
  kit::text(box.object(), "Message", at(0.5f, 0, 0, 16, 290, 76, 0.5f, 0), words, 26, theme::kText);
  box.object().setActive(false);
  return box.object();
}

// The shorts column: what the item is, whether it is a special one, where it is worn.
void shortsCard(eng::Object& parent, career::StoreScript& store, eng::Object& offer) {
  // Hung under the offer node, so it disappears together with the price row and the chooser once
  // the column is sold out.
  auto& card =
      kit::panel(offer, "ShortsCard", at(1, 1, -theme::kMargin, -120, 330, 300, 1, 1), false);
  auto& c = card.object();
  auto& bar = kit::image(c, "Bar", at(0, 1, 0, 0, 330, 6, 0, 1), theme::kBlue);
  bar.slant = theme::kSlant;
  kit::text(c, "Title", at(0.5f, 1, 0, -22, 290, 44), {"Shorts", "store.shorts"}, 30,
            theme::kTextDim, "body");
  auto& item = kit::text(c, "ClothNameText", at(0.5f, 1, 0, -84, 290, 64), {"", ""}, 54,
                         theme::kText, "display");
  // Only this text changes with the item on sale; the title and the hint below are fixed.
  store.ClothNameText = &item;
  kit::text(c, "Where", at(0.5f, 0, 0, 30, 290, 90),
            {"Wear them in Customize once they are yours.", "store.shorts.where"}, 22,
            theme::kTextDim);
  (void)parent;
}

}  // namespace

// Registers two steps under the scene's name: one lists the assets to load, the other builds the
// scene. The build creates the logic behaviours first, because buttons need their addresses, then
// stores the finished widgets back into the behaviours' fields. A widget without that second half
// is drawn but never updated.
void registerStore() {
  eng::World::registerScene(
      "Store",
      {[](eng::Preload& p) {
         p.textures = {"UI/MenuBackdrop", "UI/Loading", "Cloth/WHITE"};
         p.models = {"Models/Fighter"};
         p.texts = {"roster"};
         p.sounds = {"Sounds/Coin", "Sounds/Cash"};
       },
       [](eng::World& w) {
         auto& logic = kit::menuLogic(w, "StoreLogic");
         kit::menuStage(w, {0, 1.22f, -4.4f}, {0, 1.0f, 0}, 38);

         auto& forSale = standModel(w, "StoreFighterModel", "Player1Selection", kFighterMark,
                                    kFighterYaw, 4.5f);
         auto& mine =
             standModel(w, "ShortsModel", "Player2Selection", kShortsMark, kShortsYaw, 6.0f);

         auto& players = logic.add<career::StorePlayers>();
         // Must run before the loop below, which copies the resulting list into the store;
         // fighters added to players afterwards would not be on sale.
         players.fillFromRoster(w);
         auto& gamble = logic.add<career::GambleScript>();
         auto& store = logic.add<career::StoreScript>();
         for (const auto& f : players.AllStoreCharacters) store.AllFighters.push_back(f);
         store.FighterModel = &forSale;
         // Despite the name, this is the whole right-hand model. The dresser below works on the
         // same one, so the store reaches it both directly and through ClothModelBuilder.
         store.ClothMesh1 = &mine;
         auto& dresser = logic.add<fighter::CreatePrefabPlayer>();
         dresser.Player1 = &mine;
         store.ClothModelBuilder = &dresser;
         auto& ad = logic.add<ads::DaxiloTestAd>();
         logic.add<ads::MyFennrok>();
         auto& roll = logic.add<career::RollGold>();

         auto& root = kit::canvas(w, "Canvas");
         kit::heading(root, {"Store", "menu.store"});
         auto& gold = kit::goldDisplay(root);
         // One gold display serves the store, the wheel and the gold roll, so purchases and prizes
         // share the same counter on screen.
         store.GoldText = &gold;
         gamble.GlobalGoldGO = &gold;
         roll.GlobalGoldGO = &gold;
         game::store::videoGoldButton(root);  // the publisher's video: 5000 gold

         // Left: the fighter on sale.
         auto& fighterOffer = kit::node(root, "FighterOfferGO", {});
         // Stretched over the whole canvas so that the anchors of its children refer to the screen
         // edges. The node exists to switch the entire left column with one setActive.
         fighterOffer.get<eng::RectTransform>()->stretch();
         auto card = kit::fighterCard(fighterOffer, "FighterCard",
                                      at(0, 1, theme::kMargin, -120, 0, 0, 0, 1), kit::Corner::Red);
         // Copies the card's widget pointers, not their contents, so the store writes straight
         // into the card. Both arrays need at least five entries, one per attribute.
         store.card.name = card.name;
         store.card.country = card.country;
         store.card.age = card.age;
         store.card.flag = card.flag;
         store.card.total = card.total;
         for (size_t i = 0; i < 5; ++i) {
           store.card.values[i] = card.values[i];
           store.card.bars[i] = card.bars[i];
         }
         // Name, country and total are reachable through two sets of fields, store.card and these.
         // Both point at the same widgets, so the last write is what shows.
         store.FighterNameTxt = card.name;
         store.CountryNameTxt = card.country;
         store.TotalStrengthText = card.total;
         store.LegendaryGO = card.badge;
         store.GoldCostFighterText =
             &buyRow(fighterOffer, "FighterBuy", 0, theme::kMargin, &store, "ShowAskFighterBuyIt");
         // Anchored at 0.361 of the width, with the shorts chooser at 0.639: each 0.139 from the
         // centre, a mirrored pair. The two method names tell the store which column to step.
         kit::wrapChooser(fighterOffer, "FighterChooser", at(0.361f, 0, 0, 30, 220, 64, 0.5f, 0),
                          &store, "SwapLeft", "SwapRight");
         store.FighterOfferGO = &fighterOffer;
         store.FightersSoldOutGO =
             &soldOut(root, "FightersSoldOutGO", 0, theme::kMargin,
                      {"Every store fighter is yours.", "store.fighters.soldout"});

         // Right: the shorts on sale, worn by the player's own fighter.
         auto& clothOffer = kit::node(root, "ClothOfferGO", {});
         clothOffer.get<eng::RectTransform>()->stretch();
         shortsCard(root, store, clothOffer);
         store.ClothPriceText =
             &buyRow(clothOffer, "ClothBuy", 1, -theme::kMargin, &store, "ShowAskBuyIt");
         kit::wrapChooser(clothOffer, "ClothChooser", at(0.639f, 0, 0, 30, 220, 64, 0.5f, 0),
                          &store, "SwapLeftCloth", "SwapRightCloth");
         store.ClothOfferGO = &clothOffer;
         store.ClothesSoldOutGO =
             &soldOut(root, "ClothesSoldOutGO", 1, -theme::kMargin,
                      {"Every pair of shorts is yours.", "store.shorts.soldout"});

         // Centre, only where rewarded videos are set up: the wheel and the gold roll.
         auto& offerGate = kit::node(root, "RollOffer", {});
         offerGate.get<eng::RectTransform>()->stretch();
         auto& offer =
             kit::panel(offerGate, "RollBorderGO", at(0.5f, 1, 0, -22, 460, 140, 0.5f, 1));
         kit::text(offer.object(), "Title", at(0.5f, 1, 0, -8, 440, 36, 0.5f, 1),
                   {"Watch a video for a prize", "store.video.title"}, 22, theme::kTextDim);
         // Fetched from the logic object, so MyFennrok has to be added before this point, as it is
         // above. Both video buttons call methods on this one behaviour.
         auto& fennrok = *logic.get<ads::MyFennrok>();
         kit::button(offer.object(), "StartVideoItem", at(0.5f, 0, -112, 16, 210, 72, 0.5f, 0),
                     {"Spin the wheel", "store.video.wheel"}, kit::Style::Gold)
             .onClick(&fennrok, "StartVideoItem");
         kit::button(offer.object(), "StartVideoGold", at(0.5f, 0, 112, 16, 210, 72, 0.5f, 0),
                     {"+5 gold", "store.video.gold"}, kit::Style::Secondary)
             .onClick(&fennrok, "StartVideoGold");
         ad.RollBorderGO = &offer.object();
         gamble.HideRollBorderGO = &offer.object();
         // Asked once, while the scene is built; a setup that changes later takes effect the next
         // time the store opens.
         offerGate.setActive(ads::rewardedVideosConfigured());

         // Passing the left model lets a won fighter appear where the fighter on sale stands,
         // beside the shaded wheel side. gamble and roll must already exist, since this call fills
         // in their board pointers.
         game::store::buildPrizeWheel(root, logic, gamble, roll, forSale);

         store.AskBuyClothGO =
             &askPanel(root, "AskBuyClothGO", {"Buy these shorts?", "store.ask.shorts"}, &store,
                       "BuyClothItem", "HideAskBuyIt");
         // The fighter's question, for all that its name suggests an info box. It differs from the
         // shorts question above only in its words and in the store methods behind the buttons.
         store.BuyedFighterItemInfoBorderGO = &askPanel(
             root, "BuyedFighterItemInfoBorderGO", {"Buy this fighter?", "store.ask.fighter"},
             &store, "BuyFighter", "HideAskFighterBuyIt");
         store.YouDoNotHaveEnoughGoldYetGo =
             &notice(root, "YouDoNotHaveEnoughGoldYetGo",
                     {"You do not have enough gold yet.", "store.nogold"});

         // The seasonal gift, once per save.
         auto& gift = w.create("XmasGift");
         // The gift has an object of its own, apart from the store logic. It holds the board's
         // pointer, and its StartAndroid method answers the only button on that board.
         auto& xmas = gift.add<career::XMASSpecial>();
         xmas.XMasBool = true;
         auto& giftBoard = kit::modal(root, "XmasBorder");
         auto& giftBox = kit::panel(giftBoard, "Box", at(0.5f, 0.5f, 0, 0, 640, 320));
         kit::text(giftBox.object(), "Title", at(0.5f, 1, 0, -24, 580, 60),
                   {"A gift for you", "store.gift.title"}, 44, theme::kGold, "display");
         // The amounts are plain text and not read from the gift behaviour, so a change to what
         // the gift grants must be repeated here and in the translations.
         kit::text(giftBox.object(), "Body", at(0.5f, 0.5f, 0, 10, 560, 110),
                   {"200 gold, 10 perk points, 50 boost points and the holiday shorts.",
                    "store.gift.body"},
                   26, theme::kText);
         kit::button(giftBox.object(), "StartAndroid", at(0.5f, 0, 0, 28, 240, 64, 0.5f, 0),
                     {"Thanks!", "store.gift.ok"}, kit::Style::Gold)
             .onClick(&xmas, "StartAndroid");
         giftBoard.setActive(false);
         xmas.XmasBorder = &giftBoard;

         // The video itself, where the desktop plays it: over everything but the loading screen.
         kit::rewardReel(w);

         auto loading = kit::loadingScreen(w);
         auto& back = logic.add<career::BackMenuScene>();
         // The back behaviour gets the loading screen and its circle before the button is made, so
         // a click finds both in place.
         back.LoadingScreen = loading.screen;
         back.LoadingCircle = loading.circle;
         kit::backButton(root, &back);
       }});
}

}  // namespace game
