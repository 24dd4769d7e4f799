/*
 * Does nothing at all unless the community page is configured; otherwise it hangs a hidden modal
 * with two boards on the root, and a round button that opens it. The opening behaviour sits on
 * that button, outside the shade, so it can be pressed while the shade is off; the closing one
 * sits on the shade itself. No reference is returned, so the panel is reached only through its own
 * buttons or by name.
 */
#include "scenes/menus/community_panel.h"

#include "career/small_behaviours.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/promo_widgets.h"
#include "services/social_boards.h"

namespace game {

using kit::at;
using promo_ui::kCardH;
using promo_ui::kCardW;

void buildCommunityBoards(eng::Object& root) {
  if (!promo::communityConfigured()) return;
  auto& shade = kit::modal(root, "CommunityBoards");
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 860, 480));
  eng::Object& b = box.object();
  kit::text(b, "Title", at(0.5f, 1, 0, -26, 700, 50, 0.5f, 1), {"Our community", "community.title"},
            38, kit::theme::kGold);

  // The two cards mirror each other, centred 200 left and right of the middle and 30 below it,
  // clear of the title.
  promo_ui::likeBoard(b, "LikeBoard", at(0.5f, 0.5f, -200, -30, kCardW, kCardH));

  // The share board: its button does nothing.
  auto& shareBoard =
      promo_ui::card(b, "ShareBoard", at(0.5f, 0.5f, 200, -30, kCardW, kCardH),
                     promo_ui::glyph::kShare, {"Share the game", "community.share.title"},
                     {"Tell your friends about the ring.", "community.share.body"});
  auto& share = shareBoard.add<promo::MyFBLogin>();
  share.ShareBool = true;
  auto& shareButton = kit::button(shareBoard, "ShareButton", at(0.5f, 0, 0, 54, 220, 68, 0.5f, 0),
                                  {"Share", "community.share"}, kit::Style::Blue);
  // The click goes to the behaviour on this same board, which also gets the button's object.
  shareButton.onClick(&share, "Shareit");
  share.ShareBtn = &shareButton.object();

  auto& close = kit::button(b, "CommunityClose", at(1, 1, -14, -14, 64, 64, 1, 1), {"X", ""},
                            kit::Style::Secondary);
  close.onClick(&shade.add<career::DisableGameObject>(), "DisableGOFunc");
  shade.setActive(false);

  // The way in: top right, under the gold.
  auto& open =
      kit::iconButton(root, "CommunityButton", at(1, 1, -kit::theme::kMargin, -100, 86, 76, 1, 1),
                      promo_ui::glyph::kUsers, "Community", "icon.community");
  auto& show = open.object().add<career::ShowGameObject>();
  show.ShowGameObjectGO = {&shade};
  open.onClick(&show, "Show");
}

}  // namespace game
