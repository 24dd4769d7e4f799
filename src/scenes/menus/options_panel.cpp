/*
 * Turns a table of three two-state settings into rows, each with a title, a back and a forward
 * button and one label per state. The buttons call handlers by name on the OptionsMenu added to
 * `logic`, which also receives the label objects. The restore row is asked for its height first,
 * because the box's size and the rows' positions depend on it. The panel is returned hidden.
 */
#include "scenes/menus/options_panel.h"

#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menus/progress_restore_row.h"

namespace game {

namespace {
using kit::at;

// `name` names the row's objects and also selects the menu fields to fill. `back` and `forward`
// are handler names on the menu and do not follow from `name`: Quality uses plain "Back", Camera
// uses "CamBack".
struct Row {
  const char* name;
  kit::Words title;
  kit::Words first, second;  // the two states' labels
  const char* back;
  const char* forward;
};

// The order of the states matters: `first` ends up in FullRes, ShadowOFFgo and CamFar, and is the
// label left visible.
const Row kRows[] = {
    {"Quality",
     {"Texture quality", "options.quality"},
     {"Full", "options.quality.full"},
     {"Low", "options.quality.low"},
     "Back",
     "Forward"},
    {"Shadows",
     {"Shadows", "options.shadows"},
     {"Off", "options.off"},
     {"On", "options.on"},
     "BackShadow",
     "ForwardShadow"},
    {"Camera",
     {"Fight camera", "options.camera"},
     {"Far", "options.camera.far"},
     {"Close", "options.camera.close"},
     "CamBack",
     "CamForward"},
};
}  // namespace

career::OptionsMenu& buildOptionsPanel(eng::Object& root, eng::Object& logic) {
  auto& menu = logic.add<career::OptionsMenu>();
  auto& shade = kit::modal(root, "OptionsBorder");
  const float extra = progressRestoreRowHeight();  // 0 without the progress service
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 700, 470 + extra));
  auto& head = kit::text(box.object(), "Title", at(0.5f, 1, 0, -12, 600, 52, 0.5f, 1),
                         {"Options", "options.title"}, 42, kit::theme::kText);
  (void)head;
  kit::text(box.object(), "TitleCaption", at(0.5f, 1, 0, -64, 600, 20, 0.5f, 1), {"Options", ""},
            18, kit::theme::kTextDim, "display");
  // The English of a label, small beneath it (a child, so it shows and hides with it).
  auto caption = [](eng::TextWidget& label, const std::string& english, eng::TextWidget::Align a) {
    auto& c = kit::text(label.object(), "Caption", at(0.5f, 0, 0, 6, 250, 18, 0.5f, 1),
                        {english, ""}, 16, kit::theme::kTextDim, "display");
    c.align = a;
  };
  // Half the extra height keeps the first row's centre 115 below the box's top: 235 - 120 without
  // the restore row, 300 - 185 with its 130.
  float y = 120 + extra / 2;
  for (const Row& r : kRows) {
    auto& row = kit::node(box.object(), r.name, at(0.5f, 0.5f, 0, y, 620, 76));
    auto& t = kit::text(row, "Title", at(0, 0.5f, 0, 8, 250, 44, 0, 0.5f), r.title, 28,
                        kit::theme::kTextDim);
    t.align = eng::TextWidget::Align::Left;
    caption(t, r.title.english, eng::TextWidget::Align::Left);
    auto& back = kit::button(row, std::string(r.name) + "Back",
                             at(0, 0.5f, 270, 0, 70, 64, 0, 0.5f), {"<", ""});
    back.onClick(&menu, r.back);
    auto& fwd = kit::button(row, std::string(r.name) + "Forward",
                            at(1, 0.5f, 0, 0, 70, 64, 1, 0.5f), {">", ""});
    fwd.onClick(&menu, r.forward);
    auto& a = kit::text(row, r.first.english, at(0.5f, 0.5f, 115, 8, 180, 44), r.first, 30,
                        kit::theme::kGold);
    auto& b = kit::text(row, r.second.english, at(0.5f, 0.5f, 115, 8, 180, 44), r.second, 30,
                        kit::theme::kGold);
    caption(a, r.first.english, eng::TextWidget::Align::Center);
    caption(b, r.second.english, eng::TextWidget::Align::Center);
    // Both labels share one spot, so only one may be active at a time.
    b.object().setActive(false);
    std::string n = r.name;
    // The comma puts both assignments under the `if`. A new row needs its own line here, or its
    // labels never reach the menu.
    if (n == "Quality") menu.FullRes = &a.object(), menu.LowRes = &b.object();
    if (n == "Shadows") menu.ShadowOFFgo = &a.object(), menu.ShadowONgo = &b.object();
    if (n == "Camera") menu.CamFar = &a.object(), menu.CamClose = &b.object();
    y -= 96;
  }
  // The loop leaves y one step past the last row. With no extra height that is -168, so the top is
  // -130, while the last row (centre -72, height 76) ends at -110.
  buildProgressRestoreRow(box.object(), logic, y + 38);  // 20 below the last row
  auto& accept = kit::button(box.object(), "Accept", at(0.5f, 0, 0, 30, 260, 72, 0.5f, 0),
                             {"Accept", "options.accept"}, kit::Style::Primary);
  accept.onClick(&menu, "Accept");
  menu.OptionsBorderGO = &shade;
  shade.setActive(false);
  return menu;
}

}  // namespace game
