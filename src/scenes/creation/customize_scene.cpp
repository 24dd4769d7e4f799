// "Customize": the created fighter's look, identity and fighting style, page by page, on a
// lit preview that changes with every arrow, slider and field. Every change is saved at once.
#include "career/scene_loaders.h"
#include "career/options.h"
#include "career/small_behaviours.h"
#include "fighter/attributes.h"
#include "fighter/identity_pages.h"
#include "fighter/identity_rules.h"
#include "fighter/look_pages.h"
#include "fighter/shorts_items.h"
#include "fighter/text_lookup.h"
#include "platform/render/components.h"
#include "scenes/creation/creation_scenes.h"
#include "scenes/creation/creation_widgets.h"
#include "scenes/kit/menu_scene.h"
#include "scenes/kit/shorts_label.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace creation {

namespace {
using kit::at;
namespace theme = kit::theme;

// Holds the six panels only while `build` runs. The pointers don't own anything: the panels are
// built under the canvas root, and `build` copies each pointer into the matching field of
// `CustomSwapping`.
struct Pages {
  eng::Object* identity;
  eng::Object* body;
  eng::Object* shape;
  eng::Object* hair;
  eng::Object* shorts;
  eng::Object* style;
};

// The carousel's arrows on the look pages' header.
void carouselArrows(eng::Object& page, fighter::CustomSwapping& swapping) {
  // The arrows sit 20 pixels in from the panel's left and right edges, level with the title.
  // `onClick` takes the handler as a string, so "SwapL" and "SwapR" must match names that
  // `CustomSwapping` answers to; the compiler can't check them.
  auto& l = kit::button(page, "PageLeft", at(0, 1, 20, -52, 64, 64, 0, 0.5f), {"<", ""});
  l.onClick(&swapping, "SwapL");
  auto& r = kit::button(page, "PageRight", at(1, 1, -20, -52, 64, 64, 1, 0.5f), {">", ""});
  r.onClick(&swapping, "SwapR");
}

// Builds the rows first, then hands their widgets to `info`, then connects the edit callbacks. The
// callbacks capture `info` by reference, so it must live as long as the fields; `build` passes in
// a behaviour that belongs to the scene's logic object.
void buildIdentityPage(eng::Object& page, fighter::PlayerInfoScript& info) {
  auto& name = fieldRow(page, "FirstNameField", -125, {"First name", "custom.firstname"},
                        int(fighter::kNameLimit));
  auto& surname = fieldRow(page, "SurnameField", -203, {"Surname", "custom.surname"},
                           int(fighter::kSurnameLimit));
  auto& age = fieldRow(page, "AgeField", -281, {"Age", "custom.age"}, int(fighter::kAgeLimit));
  auto flag =
      chooserRow(page, "Flag", -365, {"Country", "custom.country"}, &info, "LeftSwap", "RightSwap");
  // The flag takes the place of the chooser's own value text, which stays empty here. The middle
  // area is 286 - 144 = 142 wide and 64 high, so an 84 by 60 flag fits but leaves little room for
  // a name; the country's name goes in a separate text below the row.
  auto& flagImage =
      kit::image(*flag.middle, "FlagImage", at(0.5f, 0.5f, 0, 0, 84, 60), {1, 1, 1, 1});
  flagImage.preserveAspect = true;
  auto& countryText =
      kit::text(page, "CountryText", at(0, 1, 190, -416, 286, 34), {"", ""}, 24, theme::kGold);
  auto& typed = fieldRow(page, "CountryField", -474, {"Or type it", "custom.country.typed"},
                         int(fighter::kCountryLimit));
  // `localized` takes the key first and the English text second, the reverse of the order in a
  // `kit::Words` literal.
  typed.placeholder = fighter::localized("custom.country.placeholder", "Your country");
  info._PlayerName = &name;
  info._PlayerSurName = &surname;
  info._PlayerAge = &age;
  info._CountryName = &typed;
  info.CountryFlagImg = &flagImage;
  info.CountryText = &countryText;
  // Names are saved as they are typed; the age when the edit ends, so "1" on the way to "19"
  // is not turned into 18.
  name.onValueChanged = [&info](const std::string&) {
    // Both name fields run their `Func` step before the save on each keystroke, then save once
    // more when the edit ends.
    info.PlayerNameFunc();
    info.SavePlayerInfo();
  };
  name.onEndEdit = [&info](const std::string&) { info.SavePlayerInfo(); };
  surname.onValueChanged = [&info](const std::string&) {
    info.PlayerSurNameFunc();
    info.SaveSurPlayerInfo();
  };
  surname.onEndEdit = [&info](const std::string&) { info.SaveSurPlayerInfo(); };
  age.onValueChanged = [&info](const std::string&) { info.PlayerAgeFunc(); };
  age.onEndEdit = [&info](const std::string&) { info.SaveAgeFunc(); };
  // The typed country is split like the age: a keystroke only calls `CountryNameFunc`, and saving
  // waits for the end of the edit, so half a country name is not sent to be saved.
  typed.onValueChanged = [&info](const std::string&) { info.CountryNameFunc(); };
  typed.onEndEdit = [&info](const std::string&) { info.SaveCountryNamerInfo(); };
}

// Chooser rows take a target and method names, while a slider row returns its slider with no
// handler, so the height slider is connected by a lambda. The rows are 90 apart and 64 high, which
// leaves a gap of 26.
void buildBodyPage(eng::Object& page, fighter::BodySkinCustom& body) {
  auto skin = chooserRow(page, "Skin", -140, {"Skin", "custom.skin"}, &body, "SkinSwapLeft",
                         "SkinSwapRight");
  auto def = chooserRow(page, "Definition", -230, {"Definition", "custom.definition"}, &body,
                        "DefinitionSwapLeft", "DefinitionSwapRight");
  auto height = sliderRow(page, "Height", -320, {"Height", "custom.height"});
  height.slider->onValueChanged = [&body](float v) { body.HeightSlider(v); };
  // The row structs are local copies of pointers. The widgets themselves belong to the page, so
  // these addresses stay good after the function returns.
  body.SkinText = skin.value;
  body.DefinitionText = def.value;
  body.HeightText = height.value;
  body.HeightSliderGO = height.slider;
}

// Each slider reports to its own method of `morph`, and `morph` also gets the slider and its value
// text. A new shape slider needs all three links: callback, slider pointer and text pointer.
void buildShapePage(eng::Object& page, fighter::CustomBodyMorph& morph) {
  auto fat = sliderRow(page, "Fat", -140, {"Fat", "custom.fat"});
  auto muscle = sliderRow(page, "Muscle", -230, {"Muscle", "custom.muscle"});
  auto slim = sliderRow(page, "Slim", -320, {"Slim", "custom.slim"});
  fat.slider->onValueChanged = [&morph](float v) { morph.FatSlider(v); };
  muscle.slider->onValueChanged = [&morph](float v) { morph.MuscleSlider(v); };
  slim.slider->onValueChanged = [&morph](float v) { morph.SlimSlider(v); };
  morph.FatScrollBar = fat.slider;
  morph.MuscleScrollBar = muscle.slider;
  morph.SlimScrollBar = slim.slider;
  morph.FatText = fat.value;
  morph.MuscleText = muscle.value;
  morph.SlimText = slim.value;
}

// A colour bar under the colour's name, framed so that black shows on the dark panel.
eng::ImageWidget& swatch(const ChooserRow& row) {
  // The frame is 100 by 12 and the bar inside it 96 by 8, so a border 2 pixels wide shows all
  // round. The inner bar is returned, because that is the part to be recoloured; the frame keeps
  // its dim tone.
  auto& frame =
      kit::image(*row.middle, "SwatchFrame", at(0.5f, 0, 0, 2, 100, 12, 0.5f, 0), theme::kTextDim);
  frame.slant = 3;
  auto& s = kit::image(frame.object(), "Swatch", at(0.5f, 0.5f, 0, 0, 96, 8), {0, 0, 0, 1});
  s.slant = 3;
  return s;
}

// Four rows have to fit here, so they stand 80 apart instead of 90. Just the two colour rows get a
// swatch; the hair and beard rows show their value as text alone.
void buildHairPage(eng::Object& page, fighter::HairBeardCustom& hair) {
  auto style = chooserRow(page, "Hair", -130, {"Hair", "custom.hair"}, &hair, "HairSwapLeft",
                          "HairSwapRight");
  auto colour = chooserRow(page, "HairColor", -210, {"Hair colour", "custom.haircolor"}, &hair,
                           "HairColorSwapLeft", "HairColorSwapRight");
  auto beard = chooserRow(page, "Beard", -290, {"Beard", "custom.beard"}, &hair, "BeardSwapLeft",
                          "BeardSwapRight");
  auto beardColour = chooserRow(page, "BeardColor", -370, {"Beard colour", "custom.beardcolor"},
                                &hair, "BeardColorSwapLeft", "BeardColorSwapRight");
  hair.HairText = style.value;
  hair.HairColorText = colour.value;
  hair.BeardText = beard.value;
  hair.BeardColorText = beardColour.value;
  hair.HairSwatch = &swatch(colour);
  hair.BeardSwatch = &swatch(beardColour);
}

void buildShortsPage(eng::World& w, eng::Object& page, fighter::ClothesTattosCustom& clothes) {
  auto tattoo = chooserRow(page, "Tattoo", -140, {"Tattoo", "custom.tattoo"}, &clothes,
                           "TattosSwapLeft", "TattosSwapRight");
  // Length has one button in place of a chooser, so its label is placed by hand. The numbers
  // repeat the shared row layout: label at 24 and 160 wide, control at 190 and 286 wide. If that
  // layout changes, these must change with it.
  auto& label = kit::text(page, "LengthLabel", at(0, 1, 24, -230, 160, 64, 0, 0.5f),
                          {"Length", "custom.length"}, 24, theme::kTextDim);
  label.align = eng::TextWidget::Align::Left;
  auto& length =
      kit::button(page, "ShortLength", at(0, 1, 190, -230, 286, 64, 0, 0.5f), {"SHORT", ""});
  length.onClick(&clothes, "ShortSwapLeft");
  auto shorts = chooserRow(page, "Shorts", -320, {"Shorts", "custom.shorts"}, &clothes,
                           "ClothSwapLeft", "ClothSwapRight");
  clothes.TattooText = tattoo.value;
  // The button's own caption doubles as the length text. This relies on `kit::button` making a
  // child named "Label" with a text widget on it; the lookup result is used without a null check.
  clothes.ShortText = length.object().findChild("Label")->get<eng::TextWidget>();
  // The behaviour writes the item's code; the row shows its colour and number instead.
  auto& code = kit::text(*shorts.middle, "ClothCode", at(0.5f, 0.5f, 0, 0, 10, 10), {"", ""}, 10);
  // The hidden text is only a channel: `clothes` holds it as `ClothText`, and `ShortsLabel` holds
  // the same widget as `code` and the visible row text as `shown`. The label component sits on the
  // page, so hiding this object does not hide the label.
  code.object().setActive(false);
  clothes.ClothText = &code;
  auto& shown = page.add<kit::ShortsLabel>();
  shown.code = &code;
  shown.shown = shorts.value;
  kit::shortsSwatch(*shorts.middle, shown);
  // Ownership is read once, while the page is being built. Both arrows are switched off together,
  // and the hint is created only in this case.
  if (fighter::ownedShorts(w.store()).empty()) {
    // Nothing to choose yet: the arrows would change nothing, so say where shorts come from.
    shorts.left->interactable = shorts.right->interactable = false;
    kit::text(page, "NoShorts", at(0.5f, 1, 0, -410, 440, 70),
              {"Win shorts on the prize wheel or buy them in the store.", "custom.shorts.none"}, 22,
              theme::kTextDim);
  }
}

// The style's label and description on the style page; one description shows at a time.
struct StyleText {
  kit::Words name, about;
};
// A style's position here becomes its index in both `StylesString` and `ButtonNameText`, so Muay
// Thai is 3 in each. Reordering the rows moves the names and descriptions together, but also
// changes which index they answer to.
const StyleText kStyles[] = {
    {{"Standard", "style.standard"}, {"An even mix of punches and kicks.", "style.standard.about"}},
    {{"Boxing", "style.boxing"},
     {"Heavier punches, lighter kicks. Specials: super punches.", "style.boxing.about"}},
    {{"KickBoxing", "style.kickboxing"},
     {"Kicks hit harder. Specials: hard kick and jumping kicks.", "style.kickboxing.about"}},
    {{"Muay Thai", "style.muaythai"},
     {"The hardest kicks, a low guard. Specials: scissor and stitch kicks.",
      "style.muaythai.about"}},
};

void buildStylePage(eng::Object& page, fighter::FightingStyleScript& style) {
  auto row =
      chooserRow(page, "Style", -140, {"Style", "custom.style"}, &style, "LeftSwap", "RightSwap");
  style.ButtonText = row.value;
  for (const auto& s : kStyles) {
    style.StylesString.push_back(fighter::localized(s.name.key, s.name.english));
    // All the descriptions are laid over one another in the same spot, so `style` receives their
    // objects in order to show one and hide the rest. The key makes each object's name unique, for
    // example "Aboutstyle.boxing".
    auto& about = kit::text(page, "About" + s.name.key, at(0.5f, 1, 0, -260, 464, 120), s.about, 26,
                            theme::kText);
    style.ButtonNameText.emplace_back(&about.object());
  }
  auto& bias = kit::text(page, "StyleBias", at(0.5f, 1, 0, -390, 440, 40), {"", ""}, 30,
                         theme::kGold, "display");
  style.BiasText = &bias;
  // Special-attack move codes of each style (30-32 super punches, 33-35 hard kicks, 36-40
  // super kicks).
  style.SpecialAttacksStandard = {30, 31, 36, 37};
  // KickBoxing and Muay Thai divide codes 33 to 40 between them with no overlap, while Standard
  // borrows two codes each from Boxing and KickBoxing. Boxing has three codes and the others four,
  // so code that picks one must go by the list's size.
  style.SpecialAttacksBoxing = {30, 31, 32};
  style.SpecialAttacksKickBoxing = {33, 36, 37, 38};
  style.SpecialAttacksMuhayThai = {34, 35, 39, 40};
}

struct Tab {
  const char* object;
  kit::Words words;
};
// Order matters: the first entry opens page 1, the third page 3, and so on. Moving an entry
// changes the number its button sends to `ShowPage`.
const Tab kTabs[] = {
    {"TabIdentity", {"Identity", "custom.tab.identity"}},
    {"TabBody", {"Body", "custom.tab.body"}},
    {"TabShape", {"Shape", "custom.tab.shape"}},
    {"TabHair", {"Hair", "custom.tab.hair"}},
    {"TabShorts", {"Shorts", "custom.tab.shorts"}},
    {"TabStyle", {"Style", "custom.tab.style"}},
};

void buildTabs(eng::Object& root, fighter::CustomSwapping& swapping) {
  // Each tab is 64 high and the step is 72, leaving a gap of 8. The sixth tab starts at -128 - 5 *
  // 72 = -488 and ends at -552.
  float y = -128;
  int page = 1;
  for (const Tab& t : kTabs) {
    auto& b = kit::button(root, t.object, at(0, 1, theme::kMargin, y, 210, 64, 0, 1), t.words);
    b.onClick(&swapping, "ShowPage", page);
    auto& lit = kit::image(b.object(), "Lit", at(1, 0.5f, -4, 0, 8, 64, 1, 0.5f), theme::kGold);
    lit.slant = theme::kSlant;
    // The gold marker starts fully transparent, so no tab looks selected yet. Markers are stored
    // in page order from index 0, so page 1 has its marker at `Tabs[0]`.
    lit.color.a = 0;
    swapping.Tabs.emplace_back(&lit);
    y -= 72;
    ++page;
  }
}

void build(eng::World& w) {
  auto& logic = kit::menuLogic(w, "CustomizeLogic");
  // The first visit comes right after the first tutorial: seed the attribute values of a
  // fresh save here too, so the next fight never starts from zero.
  logic.add<fighter::AutoTraining>();
  auto& model = previewStage(w, 0.4f);

  auto& flags = logic.add<fighter::FalgScript>();
  flags.Flags = fighter::FalgScript::load(w.resources());
  auto& info = logic.add<fighter::PlayerInfoScript>();
  auto& body = logic.add<fighter::BodySkinCustom>();
  auto& morph = logic.add<fighter::CustomBodyMorph>();
  auto& hair = logic.add<fighter::HairBeardCustom>();
  auto& clothes = logic.add<fighter::ClothesTattosCustom>();
  auto& swapping = logic.add<fighter::CustomSwapping>();
  auto& turn = logic.add<fighter::TurnPlayerCustom>();
  auto& style = logic.add<fighter::FightingStyleScript>();
  // `info` is linked to the four look behaviours because the Randomize button calls it alone, and
  // these pointers are its way to the rest of the look. The fighting style is not among them.
  info.Flags = &flags;
  info.BodySkin = &body;
  info.BodyMorph = &morph;
  info.HairBeard = &hair;
  info.ClothesTattoos = &clothes;
  // The look behaviours, the style and the turn slider all work on the one preview fighter, so
  // their changes add up on the same model.
  body.PlayerMesh = &model;
  body.PlayerGO = &model.object();
  morph.PlayerMesh = &model;
  hair.PlayerMesh = &model;
  clothes.PlayerMesh = &model;
  style.Preview = &model;
  turn.PlayerGO = &model.object();

  auto& root = kit::canvas(w, "Canvas");
  kit::heading(root, {"Customize", "custom.title"});
  auto loading = kit::loadingScreen(w);
  auto& back = logic.add<career::BackMenuScene>();
  back.LoadingScreen = loading.screen;
  back.LoadingCircle = loading.circle;
  kit::backButton(root, &back);

  // Every page is built up front, and all six panels share one place on the right of the screen.
  // `CustomSwapping` gets them all below, so that switching pages is a matter of showing and
  // hiding, with no rebuilding.
  Pages pages{};
  pages.identity = &pagePanel(root, "PlayerInfoGO", {"Identity", "custom.tab.identity"});
  buildIdentityPage(*pages.identity, info);
  pages.body = &pagePanel(root, "BodySkinGO", {"Body", "custom.tab.body"});
  buildBodyPage(*pages.body, body);
  carouselArrows(*pages.body, swapping);
  pages.shape = &pagePanel(root, "BodyMorphGO", {"Shape", "custom.tab.shape"});
  buildShapePage(*pages.shape, morph);
  carouselArrows(*pages.shape, swapping);
  pages.hair = &pagePanel(root, "HairBeardGO", {"Hair", "custom.tab.hair"});
  buildHairPage(*pages.hair, hair);
  carouselArrows(*pages.hair, swapping);
  pages.shorts = &pagePanel(root, "ShortsAndGlovesGO", {"Shorts", "custom.tab.shorts"});
  buildShortsPage(w, *pages.shorts, clothes);
  pages.style = &pagePanel(root, "FightingStylesGO", {"Style", "custom.tab.style"});
  buildStylePage(*pages.style, style);
  swapping.PlayerInfoGO = pages.identity;
  swapping.BodySkinGO = pages.body;
  swapping.BodyMorphGO = pages.shape;
  swapping.HairBeardGO = pages.hair;
  swapping.ShortsAndGlovesGO = pages.shorts;
  swapping.FightingStylesGO = pages.style;
  buildTabs(root, swapping);

  // Under the preview: the turn slider. Bottom right: the one main action.
  auto& turnSlider = slider(root, "TurnSlider", at(0.4f, 0, 0, 34, 380, 64, 0.5f, 0));
  // The slider is anchored at 0.4 of the width, the same fraction given to `previewStage`, so that
  // it sits under the fighter. Change the two together.
  turnSlider.onValueChanged = [&turn](float v) { turn.Rotation(v); };
  auto& turnLabel = kit::text(root, "TurnLabel", at(0.4f, 0, 0, 96, 380, 24, 0.5f, 0),
                              {"Drag to turn", "custom.turn"}, 18, theme::kTextDim);
  (void)turnLabel;
  auto& randomise =
      kit::button(root, "RandomizeButton", at(1, 0, -theme::kMargin, theme::kMargin, 300, 72, 1, 0),
                  {"Randomize", "custom.randomize"}, kit::Style::Primary);
  randomise.onClick(&info, "Randomize");
}

}  // namespace

void registerCustomize() {
  // Registers two callbacks under the scene's name: one lists what to load, the other is `build`.
  // The country text is added here on top of the menu's usual assets because this scene loads the
  // flags.
  eng::World::registerScene("Customize", {[](eng::Preload& p) {
                                            kit::menuPreload(p);
                                            p.texts = {"Flags/Countries"};
                                          },
                                          build});
}

}  // namespace creation
