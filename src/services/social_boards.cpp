/*
 * Opens the community and store pages from buttons and decides at which results boards they are
 * offered. The state lives in the world's store: FBlike marks the like reward as taken,
 * FacebookWin counts results boards and CheckBoxInt holds the never-again choice. An empty
 * community address stops the like and share paths before anything is opened or paid.
 */
#include "services/social_boards.h"

#include "career/gold_displays.h"
#include "career/menu_keys.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "services/page_links.h"
#include "services/promo_keys.h"

namespace promo {

std::string urlEscape(std::string_view text) { return eng::net::urlEscape(text); }

std::string shareAddress(const std::string& page, const std::string& appId, const ShareFields& f) {
  // Only the share fields are escaped; page and appId go in as they are. A name "Big win" becomes
  // "&name=Big+win".
  return page + "?app_id=" + appId + "&link=" + urlEscape(f.link) + "&name=" + urlEscape(f.name) +
         "&caption=" + urlEscape(f.caption) + "&description=" + urlEscape(f.description) +
         "&picture=" + urlEscape(f.picture) + "&redirect_uri=" + urlEscape(f.redirect);
}

bool communityConfigured() { return !communityPageUrl().empty(); }

MyFBLogin::MyFBLogin() : FBLinkString(communityPageUrl()) {
  expose("Facebook", &MyFBLogin::Facebook);
  expose("Shareit", &MyFBLogin::Shareit);
}

void MyFBLogin::Awake() {
  if (!ShareBool && world().store().get(keys::FBlike) == 1) LikeBtn.setActive(false);
}

void MyFBLogin::Facebook() {
  if (FBLinkString.empty()) return;  // no page: nothing to like
  eng::log::info("like button: opening the community page");
  openWebPage(FBLinkString);
  auto& s = world().store();
  // FBlike is still 0 only before the first like, so later presses open the page without paying.
  // It is set to 1 below, after this test.
  if (s.get(keys::FBlike) == 0) {
    s.addInt(keys::Gold.name, kLikeReward);
    if (auto* t = DebugText.get()) t->text = "Got Gold!";
    career::refreshGoldDisplay(world());
  }
  if (auto* o = LikeBtn.get())
    if (auto* b = o->get<eng::Button>()) b->interactable = false;
  s.set(keys::FBlike, 1);
  if (auto* t = DebugText.get()) t->text = "Like Works!";
}

void MyFBLogin::ShareToFacebook(const ShareFields& fields) {
  if (!communityConfigured()) return;
  openWebPage(shareAddress(communityPageUrl(), communityAppId(), fields));
}

WinBoardShows boardsAtCount(int n) {
  // Count 5 brings the community board, 6 the links, 10 neither, 20 the community and 30 both. The
  // n > 0 test keeps a count of 0, which 6 also divides, from showing the links.
  return {n > 0 && n % 6 == 0, n == 5 || (n > 10 && n % 10 == 0)};
}

FacebookWinBoard::FacebookWinBoard() {
  expose("NeverAgain", &FacebookWinBoard::NeverAgain);
  expose("StartFB", &FacebookWinBoard::StartFB);
  expose("Shareit", &FacebookWinBoard::Shareit);
}

void FacebookWinBoard::Start() {
  // The links board leads to either page, the community board only to ours.
  bool community = communityConfigured();
  bool links = community || !promotedGameStoreUrl().empty();
  auto& s = world().store();
  // Leaving before addInt keeps the count where it is while the box is ticked or there is no page
  // to offer.
  if (!links || s.get(keys::CheckBoxInt) != 0) return;
  WinBoardShows shows = boardsAtCount(s.addInt(keys::FacebookWin.name, 1));
  bool any = false;
  if (shows.links) {
    LinksBorderGO.setActive(true);
    any = true;
  }
  // With only the store page set, count 5 shows neither board, and the shade stays hidden as well.
  if (shows.community && community) {
    FBBorderGO.setActive(true);
    any = true;
  }
  if (any) BoardsShadeGO.setActive(true);
}

void FacebookWinBoard::NeverAgain() {
  // PressedBtn 0 ticks, 1 clears, 2 ticks again. Each press is stored at once, so the last one
  // decides whether later boards appear.
  bool tick = PressedBtn % 2 == 0;  // the first press on a board always ticks
  world().store().set(keys::CheckBoxInt, tick ? 1 : 0);
  if (auto* t = ButtonText.get()) t->text = tick ? std::string("X") : std::string();
  ++PressedBtn;
}

PageButton::PageButton() { expose("OpenPage", &PageButton::OpenPage); }

void PageButton::OpenPage() {
  const std::string& url = eng::outsideSetting(setting);
  if (storePage)
    openStorePage(url);
  else
    openWebPage(url);
}

}  // namespace promo
