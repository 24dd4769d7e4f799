/*
 * Builds the clip and controller of an entrance animation, and two widgets, a framed flag picture
 * and a one-button notice. The clip finds its properties by track name, so entranceController
 * registers the tracks itself before it prepares the clip. The widgets go under the parent they
 * are given. A notice starts hidden, and its OK button works through a component on the shade.
 */
#include "scenes/career/career_widgets.h"

#include <glm/gtc/constants.hpp>

#include "career/small_behaviours.h"
#include "platform/animation/controller.h"
#include "platform/animation/property_tracks.h"
#include "scenes/kit/theme.h"

namespace game::careerui {

using kit::at;

void registerInterfaceTracks() {
  eng::registerPropertyTrack("rectScale", 2, [](eng::Object& o, const float* v) {
    // An object without a RectTransform is skipped, so a clip may name this track on it without
    // effect.
    if (auto* r = o.get<eng::RectTransform>()) r->scale = {v[0], v[1]};
  });
  eng::registerPropertyTrack("rectRotation", 1, [](eng::Object& o, const float* v) {
    if (auto* r = o.get<eng::RectTransform>()) r->rotation = v[0];
  });
}

std::shared_ptr<eng::AnimatorController> entranceController(const std::string& state, float seconds,
                                                            float turns) {
  registerInterfaceTracks();
  auto clip = std::make_shared<eng::Clip>();
  clip->name = state;
  clip->file = "(built in)";
  clip->length = seconds;
  // Three key times share six values, an x and y pair for each key. With seconds = 1 the scale is
  // 0.05 at 0, overshoots to 1.06 at 0.8 and settles at 1.
  eng::PropertyTrack scale{"", "rectScale", 2, {0, seconds * 0.8f, seconds}, {}};
  scale.values = {0.05f, 0.05f, 1.06f, 1.06f, 1, 1};
  eng::PropertyTrack turn{"", "rectRotation", 1, {0, seconds * 0.8f, seconds}, {}};
  // The turning ends at the overshoot, before the scale settles: turns = 2 starts at 720 degrees
  // and reaches 0 at 80 percent of the time.
  turn.values = {360 * turns, 0, 0};
  clip->properties = {scale, turn};
  clip->prepare();

  auto c = std::make_shared<eng::AnimatorController>();
  c->name = state;
  c->file = "(built in)";
  c->clips = {clip};
  eng::LayerDef layer;
  layer.name = "Base";
  eng::StateDef rest;
  rest.name = "Rest";
  eng::StateDef enter;
  enter.name = state;
  // An index into c->clips, which holds just the one clip.
  enter.clip = 0;
  enter.loop = 0;
  layer.states = {rest, enter};
  c->layers = {layer};
  return c;
}

eng::ImageWidget& flag(eng::Object& parent, const std::string& name, const kit::Place& p,
                       const std::string& country) {
  // The dark frame shows as a 2-unit edge because the picture is inset by that much on each side.
  // The picture is returned, not the frame, so the caller can change the flag.
  auto& frame = kit::image(parent, name, p, {0, 0, 0, 0.6f});
  // With no country chosen yet the list's first flag shows, as on the identity screen.
  auto& img = kit::image(frame.object(), "Picture", {}, {1, 1, 1, 1},
                         "Flags/" + (country.empty() ? std::string("ARGENTINA") : country));
  img.rect().stretch({2, 2, 2, 2});
  return img;
}

// Box is written without a test, so it must point to a real variable. The caller has to activate
// the returned shade to show the notice.
eng::Object& notice(eng::Object& parent, const std::string& name, glm::vec2 size, eng::Object** box,
                    const std::string& panelSprite) {
  auto& shade = kit::modal(parent, name);
  auto& panel = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, size.x, size.y));
  if (!panelSprite.empty()) {
    auto& art = kit::image(panel.object(), "Art", {}, {1, 1, 1, 1}, panelSprite);
    art.rect().stretch();
    art.border = {56, 56, 56, 56};
  }
  auto& ok = kit::button(panel.object(), name + "OK", at(0.5f, 0, 0, 26, 220, 68, 0.5f, 0),
                         {"OK", "common.ok"}, kit::Style::Primary);
  auto& hide = shade.add<career::DisableGameObject>();
  ok.onClick(&hide, "DisableGOFunc");
  shade.setActive(false);
  *box = &panel.object();
  return shade;
}

}  // namespace game::careerui
