// "Attributes": training points spent on the five attributes, with the boosts and perks panel
// and the point shop, beside the lit created fighter.
#include "career/scene_loaders.h"
#include "career/options.h"
#include "career/small_behaviours.h"
#include "fighter/attributes.h"
#include "fighter/boost_keys.h"
#include "fighter/boosts.h"
#include "fighter/model_builder.h"
#include "fighter/text_lookup.h"
#include "platform/render/components.h"
#include "scenes/creation/creation_scenes.h"
#include "scenes/creation/creation_widgets.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace creation {

namespace {
using kit::at;
namespace theme = kit::theme;

// Width of the track and of the bar lying in it. The track begins at 222 and so ends at 372, just
// before the value text at 380: a width above 158 would run into the number.
constexpr float kBarWidth = 150;

// Icon-font glyphs of the shop's point kinds.
const char* const kBolt = "\xef\x83\xa7";
const char* const kArrowUp = "\xef\x82\xaa";  // one reference pixel per point of value

// One row of the attribute panel as data. The pointers to members let a single loop fill
// differently named fields of AttributesScript, and plus and minus are operation names passed to
// the buttons as text, which the compiler cannot check.
struct AttributeRow {
  const char* name;
  kit::Words words;
  const char* plus;  // SendButtonState operations
  const char* minus;
  eng::Ref<eng::TextWidget> fighter::AttributesScript::*text;
  eng::Ref<eng::ImageWidget> fighter::AttributesScript::*bar;
  glm::vec4 colour;
};
// Listed in the order shown, top to bottom. Mind the operation names: the plus button sends the
// one ending in Pressed and the minus button the one ending in Disabled, which says nothing about
// a button being switched off.
const AttributeRow kRows[] = {
    {"Health",
     {"Health", "attr.health"},
     "SendHealthPressed",
     "SendHealthDisabled",
     &fighter::AttributesScript::ViewPlayer1Life,
     &fighter::AttributesScript::HealthImage,
     {0.86f, 0.2f, 0.22f, 1}},
    {"Power",
     {"Power", "attr.power"},
     "SendPowerPressed",
     "SendPowerDisabled",
     &fighter::AttributesScript::ViewPlayer1Power,
     &fighter::AttributesScript::PowerImage,
     {1.0f, 0.55f, 0.15f, 1}},
    {"Stamina",
     {"Stamina", "attr.stamina"},
     "SendStaminaPressed",
     "SendStaminaDisabled",
     &fighter::AttributesScript::ViewPlayer1Stamina,
     &fighter::AttributesScript::StaminaImage,
     {0.3f, 0.8f, 0.35f, 1}},
    {"Speed",
     {"Speed", "attr.speed"},
     "SendSpeedPressed",
     "SendSpeedDisabled",
     &fighter::AttributesScript::ViewPlayer1SpeedTxt,
     &fighter::AttributesScript::SpeedImage,
     {0.25f, 0.75f, 1.0f, 1}},
    {"Defense",
     {"Defense", "attr.defense"},
     "SendDefensePressed",
     "SendDefenseDisabled",
     &fighter::AttributesScript::ViewPlayer1Defense,
     &fighter::AttributesScript::DefenseImage,
     {0.62f, 0.5f, 1.0f, 1}},
};

// Lays out the fighter's name, country, age and total strength with empty texts and hands the
// widgets to attrs. The fixed caption "Total strength" is the one text here that attrs gets no
// reference to.
void buildIdentityCard(eng::Object& root, fighter::AttributesScript& attrs) {
  auto& card = kit::node(root, "IdentityCard", at(0, 1, theme::kMargin, -128, 330, 200, 0, 1));
  // Makes a left-aligned line whose box is 8 taller than its font. The name at size 32 takes 40,
  // from 0 down to -40, which leaves a gap of 4 before the country at -44.
  auto line = [&](const char* name, float y, float size, glm::vec4 colour) -> eng::TextWidget& {
    auto& t = kit::text(card, name, at(0, 1, 0, y, 330, size + 8, 0, 1), {"", ""}, size, colour);
    t.align = eng::TextWidget::Align::Left;
    return t;
  };
  attrs.Player1NameTxt = &line("Name", 0, 32, theme::kText);
  attrs.Player1CountryTxt = &line("Country", -44, 22, theme::kTextDim);
  attrs.Player1AgeTxt = &line("Age", -74, 22, theme::kTextDim);
  auto& label = kit::text(card, "StrengthLabel", at(0, 1, 0, -114, 200, 28, 0, 1),
                          {"Total strength", "attr.total"}, 22, theme::kTextDim);
  label.align = eng::TextWidget::Align::Left;
  auto& total = kit::text(card, "TotalStrength", at(0, 1, 0, -140, 200, 56, 0, 1), {"", ""}, 54,
                          theme::kGold, "display");
  total.align = eng::TextWidget::Align::Left;
  attrs.TotalStrengthPlayer1TxT = &total;
}

// Plus and minus presses go to send, which holds a reference to attrs, while Reset goes to attrs
// directly. The panel does no sums itself: it creates the widgets and stores them in attrs.
void buildAttributePanel(eng::Object& root, fighter::AttributesScript& attrs,
                         fighter::SendButtonState& send) {
  auto& p =
      kit::panel(root, "AttributesPanel", at(1, 0.5f, -theme::kMargin, 46, 560, 560, 1, 0.5f));
  auto& panel = p.object();
  auto& title = kit::text(panel, "Title", at(0, 1, 28, -40, 300, 44, 0, 0.5f),
                          {"Training points", "attr.free"}, 30, theme::kText);
  title.align = eng::TextWidget::Align::Left;
  auto& cap = kit::text(panel, "Caption", at(0, 1, 28, -70, 300, 20, 0, 0.5f),
                        {"Training points", ""}, 16, theme::kTextDim, "display");
  cap.align = eng::TextWidget::Align::Left;
  auto& free = kit::text(panel, "FreePoints", at(1, 1, -28, -52, 200, 60, 1, 0.5f), {"", ""}, 48,
                         theme::kGold, "display");
  free.align = eng::TextWidget::Align::Right;
  attrs.TotalPointsTxt = &free;

  // Rows are 72 apart, with centres at -128, -200, -272, -344 and -416. The last row's buttons
  // reach down to -448, and Reset begins at -474 in the 560 high panel. A sixth row would overlap
  // it unless the panel grows.
  float y = -128;
  for (const AttributeRow& r : kRows) {
    auto& label = kit::text(panel, std::string(r.name) + "Label", at(0, 1, 24, y, 120, 64, 0, 0.5f),
                            r.words, 24, theme::kText);
    label.align = eng::TextWidget::Align::Left;
    auto& minus = kit::button(panel, std::string(r.name) + "Minus",
                              at(0, 1, 146, y, 64, 64, 0, 0.5f), {"-", ""});
    minus.onClick(&send, r.minus);
    minus.clickSound = "";  // the relay clicks
    auto& track = kit::image(panel, std::string(r.name) + "Track",
                             at(0, 1, 222, y, kBarWidth, 18, 0, 0.5f), theme::kButton);
    track.slant = 4;
    // The bar is a child of the track, fixed to its left edge and made at full width, so a change
    // of its width moves just the right end.
    auto& bar =
        kit::image(track.object(), "Bar", at(0, 0.5f, 0, 0, kBarWidth, 18, 0, 0.5f), r.colour);
    bar.slant = 4;
    // Writes through the pointer to member: for the Health row this is attrs.HealthImage, for the
    // Power row attrs.PowerImage. The value text below is stored in the same way.
    attrs.*r.bar = &bar;
    auto& value = kit::text(panel, std::string(r.name) + "Value", at(0, 1, 380, y, 78, 64, 0, 0.5f),
                            {"", ""}, 28, theme::kText, "display");
    value.align = eng::TextWidget::Align::Right;
    attrs.*r.text = &value;
    auto& plus = kit::button(panel, std::string(r.name) + "Plus", at(1, 1, -24, y, 64, 64, 1, 0.5f),
                             {"+", ""}, kit::Style::Gold);
    plus.onClick(&send, r.plus);
    plus.clickSound = "";
    y -= 72;
  }
  auto& reset = kit::button(panel, "ResetAttributes", at(0, 0, 24, 22, 220, 64, 0, 0),
                            {"Reset", "attr.reset"});
  reset.onClick(&attrs, "Reset");
}

// Makes a caption and a number but returns just the number, because the caption does not change
// afterwards. The number reads "0" until the owner of the returned widget writes to it.
eng::TextWidget& counter(eng::Object& parent, const std::string& name, const kit::Place& label,
                         const kit::Words& words, const kit::Place& value) {
  auto& l = kit::text(parent, name + "Label", label, words, 22, theme::kTextDim);
  (void)l;
  return kit::text(parent, name, value, {"0", ""}, 44, theme::kGold, "display");
}

struct PerkSpec {
  const char* name;
  kit::Words words;
  // Becomes the perk's PerkSaveName. It differs from the object name beside it (PunchPerk against
  // PunchesPerk), so the two cannot be swapped or merged.
  const char* key;
};
// The count of three matters: each PerkSaveScript has exactly two fields for the other perks, and
// buildBoostPanel fills them from this list.
const PerkSpec kPerks[] = {
    {"PunchPerk", {"Double punches", "perk.punches"}, "PunchesPerk"},
    {"KickPerkSwitch", {"Double kicks", "perk.kicks"}, "KickPerk"},
    {"HardKickPerkSwitch", {"Double hard kicks", "perk.hardkicks"}, "HardKickPerk"},
};

// Builds the shop hidden and returns its outer object for the caller to show. The behaviour goes
// on logic, not on the hidden window, and buildBoostPanel fetches it from there.
eng::Object& buildShop(eng::Object& root, eng::Object& logic) {
  auto& shade = kit::modal(root, "ShopBorder");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 760, 560));
  auto& panel = box.object();
  auto& title = kit::text(panel, "Title", at(0.5f, 1, 0, -44, 400, 44),
                          {"Point shop", "shop.title"}, 34, theme::kText);
  (void)title;
  kit::text(panel, "Caption", at(0.5f, 1, 0, -76, 400, 20), {"Point shop", ""}, 16, theme::kTextDim,
            "display");
  auto& shop = logic.add<fighter::BoostPerksShop>();
  // The gold the player holds, top right.
  kit::text(panel, "GoldIcon", at(1, 1, -160, -48, 40, 40), {kit::icon::kCoin, ""}, 30,
            theme::kGold, "icons");
  auto& gold = kit::text(panel, "Gold", at(1, 1, -28, -48, 120, 44, 1, 0.5f), {"0", ""}, 38,
                         theme::kGold, "display");
  gold.align = eng::TextWidget::Align::Right;
  shop.GlobalGoldText = &gold;

  auto& left = kit::button(panel, "ShopLeft", at(0, 0.5f, 40, 60, 64, 96, 0, 0.5f), {"<", ""});
  left.onClick(&shop, "SwapLeft");
  auto& right = kit::button(panel, "ShopRight", at(1, 0.5f, -40, 60, 64, 96, 1, 0.5f), {">", ""});
  right.onClick(&shop, "SwapRight");
  auto& icon = kit::text(panel, "ItemIcon", at(0.5f, 0.5f, -150, 60, 120, 120), {"", ""}, 80,
                         theme::kGold, "icons");
  // The picture is a text widget in the icon font, so changing the item's picture means setting a
  // glyph as its text. The first entry of each item below is that glyph.
  shop.PositionImage = &icon;
  auto& name =
      kit::text(panel, "ItemName", at(0.5f, 0.5f, 60, 100, 300, 44), {"", ""}, 30, theme::kText);
  shop.ItemName = &name;
  auto& amount = kit::text(panel, "ItemAmount", at(0.5f, 0.5f, 60, 50, 300, 56), {"", ""}, 52,
                           theme::kText, "display");
  shop.MultiplikatorText = &amount;
  kit::text(panel, "PriceIcon", at(0.5f, 0.5f, 10, 0, 36, 36), {kit::icon::kCoin, ""}, 26,
            theme::kGold, "icons");
  auto& price = kit::text(panel, "ItemPrice", at(0.5f, 0.5f, 100, 0, 140, 40), {"", ""}, 34,
                          theme::kGold, "display");
  price.align = eng::TextWidget::Align::Left;
  shop.GoldCostText = &price;

  // What the player holds of each kind, along the bottom.
  struct Group {
    const char* name;
    kit::Words words;
    // Pointer to member, so that the loop below can store each counter in its own field of the
    // shop.
    eng::Ref<eng::TextWidget> fighter::BoostPerksShop::*text;
  };
  const Group groups[] = {
      {"ShopPerks", {"Perk points", "shop.perks"}, &fighter::BoostPerksShop::PerksText},
      {"ShopBoosts", {"Boost points", "shop.boosts"}, &fighter::BoostPerksShop::BoostText},
      {"ShopTraining",
       {"Training points", "shop.training"},
       &fighter::BoostPerksShop::TrainingText},
      {"ShopPermanent",
       {"Permanent boosts", "shop.permanent"},
       &fighter::BoostPerksShop::PermanentText}};
  // Four groups 180 apart, centred on the window: -270, -90, 90 and 270. A fifth group would need
  // a new start and step to stay centred.
  float x = -270;
  for (const Group& g : groups) {
    shop.*g.text = &counter(panel, g.name, at(0.5f, 0, x, 170, 170, 28), g.words,
                            at(0.5f, 0, x, 130, 170, 44));
    x += 180;
  }
  auto& buy = kit::button(panel, "BuyButton", at(1, 0, -28, 28, 240, 72, 1, 0), {"Buy", "shop.buy"},
                          kit::Style::Primary);
  buy.onClick(&shop, "BuyStore");
  // The closing behaviour sits on the shade itself. buildBoostPanel adds a second handler to the
  // same button, so a press on Close both hides the shop and refreshes the screens beneath.
  auto& hide = shade.add<career::DisableGameObject>();
  auto& close =
      kit::button(panel, "ShopClose", at(0, 0, 28, 28, 180, 64, 0, 0), {"Close", "common.close"});
  close.onClick(&hide, "DisableGOFunc");

  // The twelve items: three sizes of each kind of points.
  struct Item {
    const char* glyph;
    kit::Words words;
    // The price is in gold and the amount is the number of points received for it.
    int price, amount;
    const char* key;
  };
  // Larger packs cost less per point: perk points come at 300 gold for one, about 267 each in the
  // pack of three and 250 each in the pack of ten. Keep that in mind when changing a single price.
  // The sizes of one kind share the same key.
  const Item items[] = {
      {kit::icon::kStar, {"Perk points", "shop.perks"}, 300, 1, "Perks"},
      {kit::icon::kStar, {"Perk points", "shop.perks"}, 800, 3, "Perks"},
      {kit::icon::kStar, {"Perk points", "shop.perks"}, 2500, 10, "Perks"},
      {kBolt, {"Boost points", "shop.boosts"}, 200, 5, "BoostPool"},
      {kBolt, {"Boost points", "shop.boosts"}, 500, 15, "BoostPool"},
      {kBolt, {"Boost points", "shop.boosts"}, 1500, 50, "BoostPool"},
      {kit::icon::kTrophy, {"Training points", "shop.training"}, 250, 50, "Training"},
      {kit::icon::kTrophy, {"Training points", "shop.training"}, 700, 150, "Training"},
      {kit::icon::kTrophy, {"Training points", "shop.training"}, 2000, 500, "Training"},
      {kArrowUp, {"Permanent boosts", "shop.permanent"}, 1000, 1, "PermanentBoostPool"},
      {kArrowUp, {"Permanent boosts", "shop.permanent"}, 2700, 3, "PermanentBoostPool"},
      {kArrowUp, {"Permanent boosts", "shop.permanent"}, 8000, 10, "PermanentBoostPool"},
  };
  // The shop keeps its items as five parallel lists, where one index means the same item in all.
  // Each pass must push to every list, or a name would be paired with another item's price.
  for (const Item& i : items) {
    shop.PerksBoost.emplace_back(i.glyph);
    // The name is looked up once, here, and stored as plain text. The shop gets neither the text
    // key nor the English words.
    shop.Names.push_back(fighter::localized(i.words.key, i.words.english));
    shop.Price.push_back(i.price);
    shop.Get.push_back(i.amount);
    shop.PlayerPrefString.emplace_back(i.key);
  }
  shade.setActive(false);
  return shade;
}

// Builds the boosts and perks window, then the shop that opens from it. The open button is made by
// build() and passed in, so that this function can attach ShowPerks once the behaviour exists.
void buildBoostPanel(eng::Object& root, eng::Object& logic, eng::Button& open) {
  auto& shade = kit::modal(root, "BoostPerksGOBorder");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 1000, 580));
  auto& panel = box.object();
  auto& boosts = logic.add<fighter::BoostPerks>();
  // The behaviour lives on logic and gets the window by reference, so it can show the window while
  // that is inactive.
  boosts.BoostPerksGOBorder = &shade;
  open.onClick(&boosts, "ShowPerks");

  // Left: boosts for the next fight.
  auto& bt = kit::text(panel, "BoostTitle", at(0, 1, 40, -44, 420, 44, 0, 0.5f),
                       {"Boosts for the next fight", "boost.title"}, 30, theme::kText);
  bt.align = eng::TextWidget::Align::Left;
  auto& bc = kit::text(panel, "BoostCaption", at(0, 1, 40, -76, 420, 20, 0, 0.5f),
                       {"Boosts for the next fight", ""}, 16, theme::kTextDim, "display");
  bc.align = eng::TextWidget::Align::Left;
  boosts.TotalBoost = &counter(panel, "BoostPool", at(0, 1, 130, -130, 180, 28),
                               {"Boost points", "boost.pool"}, at(0, 1, 130, -172, 180, 52));
  boosts.BoostText = &counter(panel, "BoostArmed", at(0, 1, 340, -130, 180, 28),
                              {"Armed (max 10)", "boost.armed"}, at(0, 1, 340, -172, 180, 52));
  auto& bonus = kit::text(panel, "BoostBonus", at(0, 1, 235, -240, 380, 60), {"", ""}, 52,
                          theme::kGold, "display");
  boosts.AbillityBoostText = &bonus;
  auto& bonusLabel = kit::text(panel, "BoostBonusLabel", at(0, 1, 235, -286, 420, 28),
                               {"0.5% stronger per armed boost", "boost.per"}, 20, theme::kTextDim);
  (void)bonusLabel;
  auto& arm = kit::button(panel, "ArmBoost", at(0, 1, 40, -360, 220, 72, 0, 0.5f),
                          {"Arm a boost", "boost.arm"}, kit::Style::Gold);
  arm.onClick(&boosts, "BoostPressed");
  auto& ret = kit::button(panel, "ReturnBoosts", at(0, 1, 280, -360, 200, 72, 0, 0.5f),
                          {"Return all", "boost.return"});
  ret.onClick(&boosts, "Reset");

  // Right: the three perks, one at a time.
  auto& divider = kit::image(panel, "Divider", at(0.5f, 0.5f, 0, 20, 3, 440), theme::kPanelEdge);
  (void)divider;
  auto& pt = kit::text(panel, "PerkTitle", at(0.5f, 1, 40, -44, 420, 44, 0, 0.5f),
                       {"Perks for the next fight", "perk.title"}, 30, theme::kText);
  pt.align = eng::TextWidget::Align::Left;
  auto& pc = kit::text(panel, "PerkCaption", at(0.5f, 1, 40, -76, 420, 20, 0, 0.5f),
                       {"Perks for the next fight", ""}, 16, theme::kTextDim, "display");
  pc.align = eng::TextWidget::Align::Left;
  boosts.TotalPerks = &counter(panel, "PerkPoints", at(1, 1, -110, -44, 160, 26),
                               {"Perk points", "perk.points"}, at(1, 1, -110, -84, 160, 48));
  // Collects the perks so that they can be linked to each other after the loop, when all of them
  // exist.
  std::vector<fighter::PerkSaveScript*> perks;
  float y = -150;
  for (const PerkSpec& spec : kPerks) {
    auto& label = kit::text(panel, std::string(spec.name) + "Label",
                            at(0.5f, 1, 40, y, 250, 64, 0, 0.5f), spec.words, 24, theme::kText);
    label.align = eng::TextWidget::Align::Left;
    auto& b = kit::button(panel, spec.name, at(1, 1, -40, y, 160, 64, 1, 0.5f), {"OFF", ""});
    auto& perk = b.object().add<fighter::PerkSaveScript>();
    perk.PerkSaveName = spec.key;
    perk.BoostPerksGO = &boosts;
    // Gives the perk its button's face and label, so that it can show its own state. The label is
    // found by the child name "Label" and used without a test, so kit::button must keep giving it
    // that name.
    perk.image = b.target.get();
    perk.stateText = b.object().findChild("Label")->get<eng::TextWidget>();
    b.onClick(&perk, "PerkActivate");
    perks.push_back(&perk);
    y -= 84;
  }
  for (size_t i = 0; i < perks.size(); ++i) {
    // Links the perks in a ring, so that each one knows the other two: perk 0 gets 1 and 2, perk 1
    // gets 2 and 0, perk 2 gets 0 and 1. The remainder brings the index back to the start of the
    // list.
    perks[i]->OtherPerkGO1 = perks[(i + 1) % perks.size()];
    perks[i]->OtherPerkGO2 = perks[(i + 2) % perks.size()];
  }
  auto& hint = kit::text(panel, "PerkHint", at(0.5f, 1, 250, -380, 420, 50),
                         {"One perk at a time, used up by the next fight.", "perk.hint"}, 20,
                         theme::kTextDim);
  (void)hint;
  auto& resetPerks = kit::button(panel, "ResetPerks", at(1, 1, -40, -444, 200, 64, 1, 0.5f),
                                 {"Return perk", "perk.return"});
  // One button resets all three perks. It is tied to each of them, so this code does not need to
  // know which one is switched on.
  for (auto* p : perks) resetPerks.onClick(p, "Reset");

  // Must come before the get() below, because buildShop is what adds BoostPerksShop to logic.
  auto& shop = buildShop(root, logic);
  auto& openShop = kit::button(panel, "OpenShop", at(1, 0, -40, 28, 260, 64, 1, 0),
                               {"Point shop", "shop.title"}, kit::Style::Blue);
  auto* shopBehaviour = logic.get<fighter::BoostPerksShop>();
  // Refresh runs before the window is shown, so that the shop opens with current figures and not
  // those from its last use.
  openShop.onClick([&shop, shopBehaviour] {
    shopBehaviour->Refresh();
    shop.setActive(true);
  });
  // What was bought shows on the screens beneath once the shop closes: the pools here, and
  // the free training points of the attribute screen (a full recompute, as when it opens).
  auto& shopClose = *shop.findChild("Box")->findChild("ShopClose")->get<eng::Button>();
  // The button was found by the names "Box" and "ShopClose", which must match those in buildShop.
  // The captured references are to an object and a component in the world, not to locals of this
  // function, so they outlast it.
  shopClose.onClick([&boosts, &logic] {
    auto& s = logic.world().store();
    // The two pools are read from the store again, because a purchase changes them while this
    // window still shows the old numbers.
    if (boosts.TotalPerks) boosts.TotalPerks->text = std::to_string(s.get(keys::Perks));
    if (boosts.TotalBoost) boosts.TotalBoost->text = std::to_string(s.get(keys::BoostPool));
    // The attribute behaviour is looked up at the time of the click, and the refresh is skipped if
    // logic has none.
    if (auto* attrs = logic.get<fighter::AttributesScript>()) attrs->ShowNEWLife();
  });
  auto& close =
      kit::button(panel, "BoostClose", at(0, 0, 40, 28, 180, 64, 0, 0), {"Close", "common.close"});
  close.onClick(&boosts, "HidePerks");
  shade.setActive(false);
}

// The order follows what each part needs: the attribute behaviour comes before the relay and the
// panels that refer to it, and the boosts button before buildBoostPanel, which attaches its
// handler. All behaviours go on the one logic object, where they can find each other with get().
void build(eng::World& w) {
  auto& logic = kit::menuLogic(w, "AttributesLogic");
  auto& model = previewStage(w, 0.36f);
  logic.add<fighter::GenerateYourPlayer>().Player1 = &model;

  auto& attrs = logic.add<fighter::AttributesScript>();
  auto& send = logic.add<fighter::SendButtonState>();
  // The plus and minus buttons talk to the relay, so without this reference their presses would
  // have no attribute behaviour to act on.
  send.AttributesGO = &attrs;

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Attributes", "attr.title"});
  auto loading = kit::loadingScreen(w);
  auto& back = logic.add<career::BackMenuScene>();
  auto& menu = logic.add<career::LoadMenuScene>();
  // Leaving by the back button and leaving for the skill tree use the same loading screen, so both
  // behaviours are given it in one call.
  kit::useLoadingScreen(loading, {&back, &menu});
  kit::backButton(root, &back);

  buildIdentityCard(root, attrs);
  buildAttributePanel(root, attrs, send);
  // The extra 320 is the 300 width of the boosts button to its right plus a gap of 20. If that
  // button gets wider, this offset has to grow with it.
  auto& skills = kit::button(root, "SkillTreeButton",
                             at(1, 0, -theme::kMargin - 320, theme::kMargin, 230, 72, 1, 0),
                             {"Skill tree", "menu.skilltree"});
  // The argument is the name of the scene to load, passed as a std::string and not as a bare
  // literal. It has to match a registered scene name.
  skills.onClick(&menu, "LoadLevelFunc", std::string("SkillTree"));
  auto& open = kit::button(root, "BoostPerksButton",
                           at(1, 0, -theme::kMargin, theme::kMargin, 300, 72, 1, 0),
                           {"Boosts & perks", "boost.open"}, kit::Style::Primary);
  buildBoostPanel(root, logic, open);
}

}  // namespace

void registerAttributes() {
  eng::World::registerScene("Attributes", {[](eng::Preload& p) { kit::menuPreload(p); }, build});
}

}  // namespace creation
