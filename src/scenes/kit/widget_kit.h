// The shared widget kit: every screen builds its panels, buttons, headings and the loading
// screen from these, so the look and the place of "back" are the same everywhere.
// Texts are written in English and carry a localisation key; headings and buttons also carry
// a small English caption with no key, so a player who reads no Chinese finds the way.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace career {
class LoaderBase;
}

namespace kit {

// Placement in reference pixels: anchor point (fractions), offset of the pivot, size, pivot.
struct Place {
  glm::vec2 anchor{0.5f};
  glm::vec2 offset{0};
  glm::vec2 size{100, 100};
  glm::vec2 pivot{0.5f};
};
inline Place at(float ax, float ay, float x, float y, float w, float h, float px = 0.5f,
                float py = 0.5f) {
  return {{ax, ay}, {x, y}, {w, h}, {px, py}};
}

// An interface root for the scene; `order` stacks canvases (loading screen on top).
eng::Object& canvas(eng::World& w, const std::string& name, int order = 0);
// A bare placed object under `parent`.
eng::Object& node(eng::Object& parent, const std::string& name, const Place& p);
eng::Object& fill(eng::Object& parent, const std::string& name);  // stretched over the parent
eng::ImageWidget& image(eng::Object& parent, const std::string& name, const Place& p,
                        glm::vec4 color, const std::string& sprite = "");
// A near-black slanted panel; `blocks` makes it swallow the presses beneath.
eng::ImageWidget& panel(eng::Object& parent, const std::string& name, const Place& p,
                        bool blocks = true);
// The same panel with an edge of another colour and width (the gold-edged prize boards).
eng::ImageWidget& edgedPanel(eng::Object& parent, const std::string& name, const Place& p,
                             glm::vec4 edge, float edgeWidth, bool blocks = true);
// A full-screen shade that swallows presses, for modal panels.
eng::Object& modal(eng::Object& parent, const std::string& name);

struct Words {
  std::string english;  // the scene's text
  std::string key;      // localisation key ("" for none)
};
eng::TextWidget& text(eng::Object& parent, const std::string& name, const Place& p,
                      const Words& words, float size, glm::vec4 color = {1, 1, 1, 1},
                      const std::string& font = "body");

enum class Style { Primary, Secondary, Red, Blue, Gold };
// A slanted button with its localised label and a small English caption beneath it.
eng::Button& button(eng::Object& parent, const std::string& name, const Place& p,
                    const Words& words, Style style = Style::Secondary);
// A round icon button (FontAwesome glyph) with a caption, localised when a key is given.
eng::Button& iconButton(eng::Object& parent, const std::string& name, const Place& p,
                        const std::string& glyph, const std::string& caption,
                        const std::string& captionKey = "");
// A heading: the localised title and its English caption, top left of the screen.
eng::Object& heading(eng::Object& parent, const Words& words);

// The loading screen and its spinner, hidden; returned for the loaders to show.
struct LoadingScreen {
  eng::Object* screen;
  eng::Object* circle;
};
LoadingScreen loadingScreen(eng::World& w);
// Hands the loading screen and its spinner to each loader.
void useLoadingScreen(const LoadingScreen& screen,
                      std::initializer_list<career::LoaderBase*> loaders);

// "Back", always in the same place (bottom left), bound to `target.operation`.
eng::Button& backButton(eng::Object& parent, eng::Behaviour* target,
                        const std::string& operation = "LoadLevelFunc");

// FontAwesome glyphs used by the screens.
namespace icon {
inline const char* kGear = "\xef\x80\x93";
inline const char* kMusic = "\xef\x80\x81";
inline const char* kVolume = "\xef\x80\xa8";
inline const char* kBack = "\xef\x81\x93";
inline const char* kPower = "\xef\x80\x91";
inline const char* kQuestion = "\xef\x81\x99";
inline const char* kCoin = "\xef\x85\x95";
inline const char* kStar = "\xef\x80\x85";
inline const char* kLock = "\xef\x80\xa3";
inline const char* kTrophy = "\xef\x82\x91";
}  // namespace icon

}  // namespace kit
