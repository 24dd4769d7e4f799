/*
 * Builds the promotion banner and the notice of the paid gold, both hidden, around one
 * CheckDownload on `logic`. The buttons that get the game, open the store or refuse the banner
 * call that component, while "Later" and "OK" only run DisableGameObject components on the shades.
 * The banner must be built first, because the notice's OK button also uses the component that the
 * banner's "Later" button added. Without a configured promotion nothing is created.
 */
#include "scenes/menus/promo_banner_panel.h"

#include "career/small_behaviours.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menus/promo_widgets.h"
#include "services/promo_banner.h"

namespace game {

namespace {
using kit::at;

const char* kCoin = kit::icon::kCoin;

eng::Object& buildBanner(eng::Object& root, promo::CheckDownload& check) {
  auto& shade = kit::modal(root, "DownloadBanner");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 760, 400));
  eng::Object& b = box.object();
  auto& stripe = kit::image(b, "Stripe", at(0, 1, 0, 0, 760, 6, 0, 1), kit::theme::kGold);
  stripe.slant = kit::theme::kSlant;
  kit::text(b, "Icon", at(0, 1, 70, -90, 110, 110), {promo_ui::glyph::kGamepad, ""}, 84,
            kit::theme::kGold, "icons");
  auto& title = kit::text(b, "Title", at(0, 1, 150, -44, 560, 56, 0, 1),
                          {"Our new game is out", "promo.title"}, 40, kit::theme::kGold);
  title.align = eng::TextWidget::Align::Left;
  // The 1000 is plain text, repeated on the button below and in the notice's "+1000". None of the
  // three is read from `check`, so they have to be changed together.
  auto& body = kit::text(b, "Body", at(0, 1, 150, -108, 570, 110, 0, 1),
                         {"A new fight from the makers of this ring. Get it from the store and we "
                          "add 1000 gold to your purse.",
                          "promo.body"},
                         26, kit::theme::kText);
  body.align = eng::TextWidget::Align::Left;
  body.valign = eng::TextWidget::VAlign::Top;

  auto& get = kit::button(b, "GetItButton", at(1, 0, -36, 110, 300, 80, 1, 0),
                          {"Get it, +1000 gold", "promo.get"}, kit::Style::Gold);
  get.onClick(&check, "ClickOnDownloadPopup");
  // Placed from the right edge: the first button spans 36 to 336 inwards, so 356 leaves a gap of
  // 20 between them.
  auto& later = kit::button(b, "LaterButton", at(1, 0, -356, 110, 200, 80, 1, 0),
                            {"Later", "promo.later"}, kit::Style::Secondary);
  later.onClick(&shade.add<career::DisableGameObject>(), "DisableGOFunc");
  // tickBox points check.DontShowItAgainText at the mark inside the box, which gives the component
  // the text it needs to show the choice.
  auto& never =
      promo_ui::tickBox(b, "DontShowItAgain", at(0, 0, 36, 26, 420, 56, 0, 0),
                        {"Don't show this again", "promo.never"}, check.DontShowItAgainText);
  never.onClick(&check, "DoNotShotItAgain");
  shade.setActive(false);
  return shade;
}

// The notice that the gold was paid; its second button opens the store page again (no pay).
eng::Object& buildRewardNotice(eng::Object& root, promo::CheckDownload& check,
                               eng::Object& banner) {
  auto& shade = kit::modal(root, "DownloadReward");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 600, 320));
  eng::Object& b = box.object();
  auto& amount = kit::node(b, "Amount", at(0.5f, 1, 15, -40, 260, 90, 0.5f, 1));
  kit::text(amount, "Coin", at(0, 0.5f, 0, 0, 56, 70, 0, 0.5f), {kCoin, ""}, 56, kit::theme::kGold,
            "icons");
  // Starts 62 from the left, 6 past the coin's 56. Wrapping is off so that the large figure stays
  // on one line.
  auto& n = kit::text(amount, "Gold", at(0, 0.5f, 62, 0, 200, 90, 0, 0.5f), {"+1000", ""}, 84,
                      kit::theme::kGold, "display");
  n.wrap = false;
  n.align = eng::TextWidget::Align::Left;
  kit::text(b, "Thanks", at(0.5f, 0.5f, 0, 0, 540, 60),
            {"Thank you for trying our new game!", "promo.thanks"}, 28, kit::theme::kText);
  auto& ok = kit::button(b, "RewardOK", at(0.5f, 0, 130, 30, 220, 72, 0.5f, 0), {"OK", "common.ok"},
                         kit::Style::Primary);
  ok.onClick(&shade.add<career::DisableGameObject>(), "DisableGOFunc");
  // OK acts on the banner as well as on the notice. `get` finds the component already on the
  // banner's shade, so dropping the "Later" button there would leave this click without its
  // target.
  ok.onClick(banner.get<career::DisableGameObject>(), "DisableGOFunc");
  auto& store = kit::button(b, "StorePageButton", at(0.5f, 0, -130, 30, 220, 72, 0.5f, 0),
                            {"Store page", "promo.storepage"}, kit::Style::Secondary);
  // A different handler from the banner's "Get it" button, which uses ClickOnDownloadPopup. The
  // two must not be swapped.
  store.onClick(&check, "ClickOnDownloadBanner");
  shade.setActive(false);
  return shade;
}

}  // namespace

void buildPromoBanner(eng::Object& root, eng::Object& logic) {
  // Returning before `add` means `logic` carries no CheckDownload at all in this case, so other
  // code must not count on finding one.
  if (!promo::promotionConfigured()) return;
  auto& check = logic.add<promo::CheckDownload>();
  auto& banner = buildBanner(root, check);
  check.ShowDownloadBannerGO = &banner;
  check.ShowRewardBannerGO = &buildRewardNotice(root, check, banner);
}

}  // namespace game
