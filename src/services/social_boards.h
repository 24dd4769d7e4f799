// The community boards: the menu's like and share boards (MyFBLogin), whose like button
// opens our community page and pays a one-time 75 gold, and the results board's links and
// community boards (FacebookWinBoard), shown at fixed counts of results boards until the
// player ticks their never-again box. No login: the page is simply opened in the browser.
// With FacebookPageUrl unset (and, for the links board, PromotedGameStoreUrl too) nothing is
// counted, shown or opened.
#pragma once
#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace eng {
class TextWidget;
}

namespace promo {

inline constexpr int kLikeReward = 75;  // gold, once per save

// Percent-encoding of the UTF-8 bytes of `text`, a space as "+"; letters, digits and "-_.~"
// stay as they are.
std::string urlEscape(std::string_view text);

// What a share carries; each part is escaped into the share address.
struct ShareFields {
  std::string link, name, caption, description, picture, redirect;
};
// page + "?app_id=" + appId + "&link=" + ... + "&redirect_uri=" + redirect; the page address
// ends with a slash.
std::string shareAddress(const std::string& page, const std::string& appId, const ShareFields& f);

bool communityConfigured();  // FacebookPageUrl set

class MyFBLogin : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MyFBLogin)
  MyFBLogin();
  eng::ObjectRef LikeBtn;               // carries the like button
  eng::ObjectRef ShareBtn;              // the share button
  eng::ObjectRef GoldGO;                // kept for the scene; nothing reads it
  eng::Ref<eng::TextWidget> DebugText;  // the status line
  bool ShareBool = false;               // a share board
  std::string FBLinkString;             // the page the like button opens

  // A like board hides its like button once the reward has been taken.
  void Awake() override;
  // Opens the page, pays kLikeReward the first time, and leaves the button unclickable.
  void Facebook();
  void Shareit() {}  // the share button: no effect
  // Opens the share address built from our page and app id. Nothing in the game calls it.
  void ShareToFacebook(const ShareFields& fields);
};

// Which boards a results board count brings: links every 6th, community at the 5th and every
// 10th from the 20th (not the 10th).
struct WinBoardShows {
  bool links = false, community = false;
};
WinBoardShows boardsAtCount(int count);

class FacebookWinBoard : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(FacebookWinBoard)
  FacebookWinBoard();
  eng::ObjectRef LinksBorderGO;  // the links board
  eng::ObjectRef FBBorderGO;     // the community board
  eng::ObjectRef ThankYouGO;
  // The shade that holds both boards and the never-again box: shown with either board.
  eng::ObjectRef BoardsShadeGO;
  eng::Ref<eng::TextWidget> ButtonText;  // the never-again box's mark
  int PressedBtn = 0;                    // presses of the never-again box on this board

  // Counts this results board and shows what the count brings.
  void Start() override;
  void NeverAgain();
  void StartFB() {}  // no effect
  void Shareit() {}  // no effect
};

// A button of the links board that opens the page of one outside setting.
class PageButton : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PageButton)
  PageButton();
  std::string setting;     // "PromotedGameStoreUrl" or "FacebookPageUrl"
  bool storePage = false;  // may also be a market: address
  void OpenPage();
};

}  // namespace promo
