// Pieces shared by the promotion panels of the main menu and the results board: the tick box
// of a never-again choice, the board card and the like board with its status line.
#pragma once
#include "scenes/kit/widget_kit.h"

namespace promo {
class MyFBLogin;
}

namespace game::promo_ui {

// A square tick box and its caption; `mark` gets the box's mark text. Returns the box's button.
eng::Button& tickBox(eng::Object& parent, const std::string& name, const kit::Place& p,
                     const kit::Words& caption, eng::Ref<eng::TextWidget>& mark);

// A card with a glyph, a title and a line of body text; its buttons go along its bottom.
inline constexpr float kCardW = 380, kCardH = 330;
eng::Object& card(eng::Object& parent, const std::string& name, const kit::Place& p,
                  const char* glyph, const kit::Words& title, const kit::Words& body);

// The like board: a like button (pays once, hidden on later visits), a button that always
// leads to our page, and the status line. Returns the board's MyFBLogin.
::promo::MyFBLogin& likeBoard(eng::Object& parent, const std::string& name, const kit::Place& p);

// A button that opens the page of an outside setting.
eng::Button& pageButton(eng::Object& parent, const std::string& name, const kit::Place& p,
                        const kit::Words& words, const char* setting, bool storePage,
                        kit::Style style = kit::Style::Secondary);

namespace glyph {
inline const char* kGamepad = "\xef\x84\x9b";
inline const char* kUsers = "\xef\x83\x80";
inline const char* kThumbsUp = "\xef\x85\xa4";
inline const char* kShare = "\xef\x87\xa0";
inline const char* kLink = "\xef\x83\x81";
}  // namespace glyph

}  // namespace game::promo_ui
