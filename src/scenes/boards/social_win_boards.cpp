/*
 * Builds the modal that offers the links card and the community card over the results board, when
 * settings give it something to offer. FacebookWinBoard sits on the results board and holds
 * references to the modal and both cards, which all start hidden. SideBySide then arranges the
 * cards that are active at the moment the modal is enabled. For that reason a card has to be
 * switched on before the modal, or it is left out of the layout.
 */
#include "scenes/boards/social_win_boards.h"

#include <algorithm>
#include <vector>

#include "career/small_behaviours.h"
#include "platform/host/outside_settings.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/promo_widgets.h"
#include "services/page_links.h"
#include "services/social_boards.h"

namespace game {

namespace {
using kit::at;
using promo_ui::kCardH;
using promo_ui::kCardW;

constexpr float kGap = 40;

// Puts the shown boards side by side and fits the box round them, when the shade shows.
class SideBySide : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SideBySide)
  eng::Ref<eng::RectTransform> box;
  std::vector<eng::ObjectRef> boards;
  // Two cards get centres half of (kCardW + kGap) to the left and right of the middle, and a
  // single one gets 0. With none active, positions and box stay as they were.
  void OnEnable() override {
    std::vector<eng::Object*> shown;
    for (auto& b : boards)
      if (b && b->activeSelf()) shown.push_back(b.get());
    if (shown.empty()) return;
    float n = float(shown.size());
    float width = n * kCardW + (n - 1) * kGap;
    float x = -width / 2 + kCardW / 2;
    for (auto* b : shown) {
      b->get<eng::RectTransform>()->anchoredPosition.x = x;
      x += kCardW + kGap;
    }
    // Leaves 40 at each side of the cards, but never goes under 720, so the title, tick box and
    // close button keep their room.
    if (box) box->sizeDelta.x = std::max(width + 80, 720.0f);
  }
};

eng::Object& linksBoard(eng::Object& parent) {
  auto& c = promo_ui::card(parent, "LinksBoard", at(0.5f, 0.5f, 0, 0, kCardW, kCardH),
                           promo_ui::glyph::kLink, {"More from us", "links.title"},
                           {"Our new game and our community page.", "links.body"});
  struct Link {
    const char* name;
    kit::Words words;
    const char* setting;
    bool store;
  };
  const Link links[] = {
      {"PromotedGameButton", {"Our new game", "links.game"}, "PromotedGameStoreUrl", true},
      {"OurPageButton", {"Our page", "links.page"}, "FacebookPageUrl", false},
  };
  // A link without a configured address gets no button, so its place must not be counted either.
  std::vector<const Link*> shown;
  for (const Link& l : links)
    if (!eng::outsideSetting(l.setting).empty()) shown.push_back(&l);
  // Two buttons stand at -88 and 88: 176 apart and 164 wide, which leaves 12 between them. A
  // single button is centred.
  float x = shown.size() == 2 ? -88 : 0;
  for (const Link* l : shown) {
    promo_ui::pageButton(c, l->name, at(0.5f, 0, x, 54, 164, 68, 0.5f, 0), l->words, l->setting,
                         l->store, kit::Style::Blue);
    x += 176;
  }
  return c;
}

}  // namespace

void buildSocialWinBoards(eng::Object& board) {
  bool community = promo::communityConfigured();
  // Returns before the counting behaviour is added, so without either page the results board
  // carries no counter at all.
  if (!community && promo::promotedGameStoreUrl().empty()) return;
  auto& counter = board.add<promo::FacebookWinBoard>();

  auto& shade = kit::modal(board, "SocialBoards");
  counter.BoardsShadeGO = &shade;
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 880, 540));
  eng::Object& b = box.object();
  auto& stripe = kit::image(b, "Stripe", at(0, 1, 0, 0, 0, 6, 0, 1), kit::theme::kBlue);
  // The width given above is 0; moving the right anchor to the parent's right edge makes the
  // stripe span the box at any width SideBySide sets.
  stripe.rect().anchorMax = {1, 1};
  stripe.slant = kit::theme::kSlant;
  kit::text(b, "Title", at(0.5f, 1, 0, -26, 560, 50, 0.5f, 1), {"Stay in touch", "social.title"},
            38, kit::theme::kGold);

  auto& links = linksBoard(b);
  links.setActive(false);
  counter.LinksBorderGO = &links;
  if (community) {
    auto& like = promo_ui::likeBoard(b, "CommunityBoard", at(0.5f, 0.5f, 0, 0, kCardW, kCardH));
    like.object().setActive(false);
    counter.FBBorderGO = &like.object();
  }
  auto& layout = shade.add<SideBySide>();
  layout.box = &box.rect();
  // Without a community page FBBorderGO was not set above; SideBySide tests each reference before
  // using it.
  layout.boards = {&links, counter.FBBorderGO};

  auto& never = promo_ui::tickBox(b, "NeverAgain", at(0, 0, 40, 34, 360, 56, 0, 0),
                                  {"Don't show this again", "social.never"}, counter.ButtonText);
  never.onClick(&counter, "NeverAgain");
  auto& close = kit::button(b, "SocialClose", at(1, 0, -40, 30, 200, 68, 1, 0),
                            {"Close", "common.close"}, kit::Style::Primary);
  close.onClick(&shade.add<career::DisableGameObject>(), "DisableGOFunc");
  shade.setActive(false);
}

}  // namespace game
