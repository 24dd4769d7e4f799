#include "scenes/store/video_gold_button.h"

#include <fmt/format.h>

#include "scenes/kit/gold_display.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "services/ad_manager.h"
#include "services/video_events.h"

namespace game::store {

namespace {
using kit::at;
constexpr const char* kPlayGlyph = "\xef\x85\x84";  // a play sign in a ring
// Reference pixels: the button, its gap to the gold display, the play sign.
constexpr float kWidth = 140, kGap = 12, kIcon = 34;
}  // namespace

eng::Object& videoGoldButton(eng::Object& root) {
  // Same height and top as the gold display, one gap to its left. The amount is a number in
  // the gold display's face and needs no translation; the play sign says "video".
  kit::Place p = kit::goldDisplayTopRight();
  p.offset.x -= p.size.x + kGap;
  p.size.x = kWidth;
  auto& button = kit::button(root, "VideoGoldBtn", p, {fmt::format("+{}", ads::kVideoGold), ""},
                             kit::Style::Gold);
  auto& o = button.object();
  glm::vec4 ink{1};
  if (eng::Object* label = o.findChild("Label")) {
    if (auto* r = label->get<eng::RectTransform>()) {
      r->anchoredPosition.x += kIcon / 2;
      r->sizeDelta.x -= kIcon;
    }
    if (auto* t = label->get<eng::TextWidget>()) {
      t->font = "display";
      t->fontSize = 38;
      ink = t->color;
    }
  }
  kit::text(o, "Play", at(0, 0.5f, 16, 0, kIcon, kIcon, 0, 0.5f), {kPlayGlyph, ""}, 30, ink,
            "icons");
  o.add<ads::Btn_VedioReward>();
  return o;
}

}  // namespace game::store
