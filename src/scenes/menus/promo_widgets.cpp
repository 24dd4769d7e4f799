/*
 * Assembles small widgets for the promotion panels from the kit's nodes, texts and buttons. The
 * like board is the largest: it builds on the card, adds a MyFBLogin for the like button and uses
 * the page button for the plain visit. Positions are measured from the parent's edges, and text
 * widths follow the size that the caller passes.
 */
#include "scenes/menus/promo_widgets.h"

#include "scenes/kit/theme.h"
#include "services/social_boards.h"

namespace game::promo_ui {

using kit::at;

eng::Button& tickBox(eng::Object& parent, const std::string& name, const kit::Place& p,
                     const kit::Words& caption, eng::Ref<eng::TextWidget>& mark) {
  auto& row = kit::node(parent, name, p);
  auto& box = kit::node(row, "Box", at(0, 0.5f, 0, 0, 48, 48, 0, 0.5f));
  auto& face = box.add<eng::ImageWidget>();
  face.color = kit::theme::kButton;
  // The button sits on the 48 by 48 box and not on the row, so the caption is not part of it.
  // `target` names the face as the button's image.
  auto& b = box.add<eng::Button>();
  b.target = &face;
  auto& edge = kit::image(box, "Edge", at(0.5f, 0, 0, 0, 48, 3, 0.5f, 0), kit::theme::kTextDim);
  // The edge is decoration lying over the box, so it must not catch the pointer in the button's
  // place.
  edge.raycastTarget = false;
  auto& m = kit::text(box, "Mark", at(0.5f, 0.5f, 0, 0, 44, 44), {"", ""}, 34, kit::theme::kGold,
                      "display");
  // The mark starts empty. The caller's reference is the way to fill it later, as nothing in this
  // function writes to it again.
  mark = &m;
  // The caption begins 14 past the box and takes the rest of the row: with a width of 420 it gets
  // 358. A row of 62 or less would leave it no room.
  auto& t = kit::text(row, "Caption", at(0, 0.5f, 62, 0, p.size.x - 62, 40, 0, 0.5f), caption, 22,
                      kit::theme::kTextDim);
  t.align = eng::TextWidget::Align::Left;
  return b;
}

eng::Object& card(eng::Object& parent, const std::string& name, const kit::Place& p,
                  const char* glyph, const kit::Words& title, const kit::Words& body) {
  auto& panel = kit::panel(parent, name, p, false);
  panel.color = kit::theme::kButton;
  eng::Object& c = panel.object();
  float w = p.size.x;
  kit::text(c, "Icon", at(0.5f, 1, 0, -50, 80, 70), {glyph, ""}, 52, kit::theme::kBlue, "icons");
  kit::text(c, "Title", at(0.5f, 1, 0, -118, w - 30, 44), title, 32, kit::theme::kText);
  kit::text(c, "Body", at(0.5f, 1, 0, -172, w - 40, 60), body, 22, kit::theme::kTextDim);
  return c;
}

eng::Button& pageButton(eng::Object& parent, const std::string& name, const kit::Place& p,
                        const kit::Words& words, const char* setting, bool storePage,
                        kit::Style style) {
  auto& b = kit::button(parent, name, p, words, style);
  // The component lives on the button's own object, so the click target exists as long as the
  // button does.
  auto& page = b.object().add<::promo::PageButton>();
  page.setting = setting;
  page.storePage = storePage;
  b.onClick(&page, "OpenPage");
  return b;
}

::promo::MyFBLogin& likeBoard(eng::Object& parent, const std::string& name, const kit::Place& p) {
  auto& c = card(parent, name, p, glyph::kThumbsUp, {"Like our page", "community.like.title"},
                 {"News, tips and events from the ring.", "community.like.body"});
  auto& like = c.add<::promo::MyFBLogin>();
  // At 164 wide and 88 either side of the centre, the two buttons leave 12 between them and span
  // 340, which fits a card of kCardW with 20 to spare on each side.
  auto& button = kit::button(c, "LikeButton", at(0.5f, 0, -88, 54, 164, 68, 0.5f, 0),
                             {"Like, +75 gold", "community.like"}, kit::Style::Blue);
  button.onClick(&like, "Facebook");
  // The whole object is handed over, so the component can hide the button. The visit button has a
  // fixed place and does not move when that happens.
  like.LikeBtn = &button.object();
  pageButton(c, "VisitPageButton", at(0.5f, 0, 88, 54, 164, 68, 0.5f, 0),
             {"Visit", "community.visit"}, "FacebookPageUrl", false);
  auto& status = kit::text(c, "DebugText", at(0.5f, 0, 0, 14, p.size.x - 30, 32, 0.5f, 0), {"", ""},
                           22, kit::theme::kGold);
  like.DebugText = &status;
  return like;
}

}  // namespace game::promo_ui
