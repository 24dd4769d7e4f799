/*
 * Builds the shared pieces into the caller's scene and hands back references or pointers to
 * objects that the scene holds. A closing board comes in steps: board makes the hidden shade with
 * its box, title and body, then closeButton and prizeLine add to the box of the Board they are
 * given, so board must run first. Boards, fireworks and banners start inactive until other code
 * switches them on, while the staged fighter stands there from the start.
 */
#include "scenes/league/competition_widgets.h"

#include "career/small_behaviours.h"
#include "fighter/fighter_model.h"
#include "fighter/selection.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/theme.h"

namespace game::competition {

using kit::at;
namespace theme = kit::theme;

fighter::FighterModel& stageWithFighter(eng::World& w, const std::string& backdrop, float x) {
  kit::menuStage(w, {0, 1.25f, -4.9f}, {0, 0.98f, 0}, 38, backdrop);
  auto& m = fighter::buildFighterModel(w, "Player1Model", nullptr, "Player1Selection");
  m.object().setPosition({x, 0, 0.4f});
  m.object().setRotation(eng::yawRotation(160));
  m.object().add<fighter::SelectionAnimation>().Interval = 4.5f;
  return m;
}

career::FighterDisplay displayOf(const kit::FighterCard& card) {
  career::FighterDisplay d;
  d.name = card.name;
  d.country = card.country;
  d.age = card.age;
  d.total = card.total;
  d.flag = card.flag;
  for (size_t i = 0; i < 5; ++i) {
    d.values[i] = card.values[i];
    d.bars[i] = card.bars[i];
  }
  return d;
}

Board board(eng::Object& root, const std::string& name, const kit::Words& title,
            const kit::Words& body, glm::vec4 tone) {
  Board b;
  auto& shade = kit::modal(root, name);
  b.shade = &shade;
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 680, 420));
  b.box = &box.object();
  auto& band = kit::image(box.object(), "Band", at(0, 1, 0, 0, 680, 10, 0, 1), tone);
  band.slant = theme::kSlant;
  kit::text(box.object(), "Title", at(0.5f, 1, 0, -52, 600, 62), title, 46, tone, "display");
  kit::text(box.object(), "TitleCaption", at(0.5f, 1, 0, -92, 600, 20), {title.english, ""}, 17,
            theme::kTextDim, "display");
  auto& t = kit::text(box.object(), "Body", at(0.5f, 1, 0, -140, 600, 100), body, 26, theme::kText);
  b.body = &t;
  shade.setActive(false);
  return b;
}

eng::Button& closeButton(const Board& b, const std::string& name, const kit::Words& words) {
  auto& ok =
      kit::button(*b.box, name, at(0.5f, 0, 0, 28, 260, 72, 0.5f, 0), words, kit::Style::Primary);
  // Added to the shade and not to the button, because hiding the shade takes the box and its
  // contents with it.
  auto& hide = b.shade->add<career::DisableGameObject>();
  ok.onClick(&hide, "DisableGOFunc");
  return ok;
}

eng::Object& prizeLine(const Board& b) {
  auto& t = kit::text(*b.box, "Prize", at(0.5f, 0, 0, 160, 520, 70), {"", ""}, 58, theme::kGold,
                      "display");
  t.object().setActive(false);
  return t.object();
}

eng::Object& fireworks(eng::Object& root) {
  auto& o = kit::node(root, "FireWorks", at(0.5f, 0.5f, 0, 0, 1280, 720));
  const glm::vec3 bursts[] = {
      {-470, 190, 300}, {420, 230, 260}, {-60, 260, 220}, {520, -60, 200}, {-520, -40, 180}};
  // The five bursts take Fire3 to Fire7 in turn; a sixth would start again at Fire3. In each entry
  // x and y are the offset from the centre and z is the side of the square.
  int frame = 3;
  for (auto b : bursts) {
    auto& img = kit::image(o, "Burst", at(0.5f, 0.5f, b.x, b.y, b.z, b.z), {1, 1, 1, 0.9f},
                           "FireWorks/Fire" + std::to_string(frame));
    img.preserveAspect = true;
    frame = frame >= 7 ? 3 : frame + 1;
  }
  o.add<career::FireWorks>();
  o.setActive(false);
  return o;
}

eng::Object& bannerText(eng::Object& root, const std::string& name, const kit::Words& words,
                        glm::vec4 colour, const kit::Place& p) {
  auto& t = kit::text(root, name, p, words, 52, colour, "display");
  t.outline = {0, 0, 0, 0.85f};
  t.object().setActive(false);
  return t.object();
}

}  // namespace game::competition
