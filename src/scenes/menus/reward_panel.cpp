/*
 * Builds two hidden panels, the promotion and the notice of paid gold, and fills the reward
 * service client's fields with their objects. The client is created first, on its own object below
 * `logic`, because the builders bind buttons to it and store pointers in it. The panels are built
 * whether or not the service is configured, so showing them is left to the client.
 */
#include "scenes/menus/reward_panel.h"

#include "career/small_behaviours.h"
#include "platform/scene/world.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/reward_service.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

void buildPromotion(eng::Object& root, services::My_Reward_Server_System& rewards) {
  auto& shade = kit::modal(root, "RewardPannelGO");
  auto& box =
      kit::edgedPanel(shade, "Box", at(0.5f, 0.5f, 0, 0, 760, 560), theme::kGold, 4).object();
  kit::text(box, "Title", at(0.5f, 1, 0, -20, 680, 56, 0.5f, 1),
            {"Try our new game", "reward.title"}, 40, theme::kGold, "display");
  // The picture's frame: a plain card until the cached picture is put over it.
  auto& frame =
      kit::image(box, "PictureFrame", at(0.5f, 1, 0, -88, 640, 320, 0.5f, 1), theme::kPanelEdge);
  kit::text(frame.object(), "Placeholder", at(0.5f, 0.5f, 0, 0, 200, 120), {kit::icon::kTrophy, ""},
            90, theme::kTextDim, "icons");
  // Created with an empty placement, because the stretch on the next line makes it cover the whole
  // frame. It stays inactive until there is a picture, which leaves the trophy placeholder
  // visible.
  auto& picture = kit::image(frame.object(), "RewardImage", {}, {1, 1, 1, 1});
  picture.rect().stretch({0, 0, 0, 0});
  // The frame is 640 by 320, so a picture that is not twice as wide as high keeps its proportions
  // instead of being distorted.
  picture.preserveAspect = true;
  picture.object().setActive(false);
  // Empty and inactive at first: the client receives the widget and has to supply the text before
  // showing it.
  auto& offer = kit::text(box, "RewardGoldOffer", at(0.5f, 0, 0, 112, 680, 44, 0.5f, 0), {"", ""},
                          28, theme::kGold);
  offer.object().setActive(false);
  auto& download = kit::button(box, "DownloadNewGameBtn", at(0.5f, 0, -130, 28, 240, 72, 0.5f, 0),
                               {"Download", "reward.download"}, kit::Style::Gold);
  download.onClick(&rewards, "DownloadNewGameBtn");
  auto& later = kit::button(box, "HideRewardPanel", at(0.5f, 0, 130, 28, 240, 72, 0.5f, 0),
                            {"Not now", "reward.later"}, kit::Style::Secondary);
  // Both buttons of this panel go through the client, so it learns of a refusal too. The gold
  // notice's OK, in contrast, never reaches it.
  later.onClick(&rewards, "HideRewardPanel");
  shade.setActive(false);
  rewards.RewardPannelGO = &shade;
  rewards.RewardImage = &picture;
  rewards.RewardGoldOffer = &offer;
}

// Same pattern as buildPromotion: build, hide, then hand the shade and the text to the client. The
// amount has no text of its own here.
void buildGoldNotice(eng::Object& root, services::My_Reward_Server_System& rewards) {
  auto& shade = kit::modal(root, "GoldBorderGO");
  auto& box =
      kit::edgedPanel(shade, "Board", at(0.5f, 0.5f, 0, 0, 560, 320), theme::kGold, 4).object();
  kit::text(box, "HeadLine", at(0.5f, 1, 0, -16, 520, 56, 0.5f, 1),
            {"REWARD!", "reward.paid.title"}, 44, theme::kGold, "display");
  kit::text(box, "Thanks", at(0.5f, 1, 0, -76, 500, 60, 0.5f, 1),
            {"Thank you for playing our new game!", "reward.paid.body"}, 26, theme::kText);
  auto& row = kit::node(box, "Amount", at(0.5f, 0, 0, 112, 400, 64, 0.5f, 0));
  // The coin, and the amount beginning just right of it: about centred for three digits.
  kit::text(row, "Coin", at(0.5f, 0.5f, -45, 0, 60, 60), {kit::icon::kCoin, ""}, 44, theme::kGold,
            "icons");
  // The box is centred at 90 and 200 wide, so left-aligned digits begin at -10, just after the
  // coin's box, which spans -75 to -15. The pair is centred when the digits are about 85 wide, and
  // longer amounts extend to the right.
  auto& amount = kit::text(row, "GOLD_TEXT_REWARD", at(0.5f, 0.5f, 90, 0, 200, 64), {"", ""}, 52,
                           theme::kGold, "display");
  amount.align = eng::TextWidget::Align::Left;
  auto& ok = kit::button(box, "GoldBorderOK", at(0.5f, 0, 0, 24, 220, 64, 0.5f, 0),
                         {"OK", "common.ok"}, kit::Style::Gold);
  // The closing component is added to the shade, not the box, so it is attached to the object that
  // covers the whole notice.
  ok.onClick(&shade.add<career::DisableGameObject>(), "DisableGOFunc");
  shade.setActive(false);
  rewards.GoldBorderGO = &shade;
  rewards.GOLD_TEXT_REWARD = &amount;
}

}  // namespace

void buildRewardPanel(eng::Object& root, eng::Object& logic) {
  auto& carrier = root.world().create("RewardService", &logic);
  auto& rewards = carrier.add<services::My_Reward_Server_System>();
  buildPromotion(root, rewards);
  buildGoldNotice(root, rewards);
  // The search includes hidden objects, but the label must already have been created. If it is not
  // found, GlobalGoldText is left as it was.
  if (auto* gold = root.world().findIncludingHidden("CoinsEarnedText"))
    rewards.GlobalGoldText = gold->get<eng::TextWidget>();
}

}  // namespace game
