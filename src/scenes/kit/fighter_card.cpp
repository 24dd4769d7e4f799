/*
 * Builds a fighter card out of panels, images and texts and returns pointers to the parts that
 * change later, so whoever fills the card writes straight to those widgets. A new card is blank:
 * empty name, country and age, zeros for the values, empty bars and a hidden badge. The arrow pair
 * is separate and keeps no state of its own; each button calls an operation on the behaviour it
 * was given.
 */
#include "scenes/kit/fighter_card.h"

#include "scenes/kit/theme.h"

namespace kit {

namespace {

struct Attribute {
  const char* english;
  const char* key;
};
// Row order is also the index into values and bars. wireCardTexts hands out values[0] as Life up
// to values[4] as Speed, so reordering these rows would put numbers under the wrong captions.
const Attribute kAttributes[5] = {{"Health", "card.health"},
                                  {"Power", "card.power"},
                                  {"Defense", "card.defense"},
                                  {"Stamina", "card.stamina"},
                                  {"Speed", "card.speed"}};

constexpr glm::vec2 kCardSize{330, 420};
constexpr glm::vec4 kBarBack{1, 1, 1, 0.08f};

}  // namespace

// Only the anchor, offset and pivot of p count; its size is replaced by kCardSize, because the
// offsets inside are worked out for that size. A caller may pass 0 x 0, as versusCards does.
FighterCard fighterCard(eng::Object& parent, const std::string& name, const Place& p,
                        Corner corner) {
  glm::vec4 tone = corner == Corner::Red ? theme::kRed : theme::kBlue;
  FighterCard c;
  Place place = p;
  place.size = kCardSize;
  auto& edge = panel(parent, name, place, false);
  eng::Object& card = edge.object();
  c.root = &card;
  auto& band = image(card, "Band", at(0, 1, 0, 0, kCardSize.x, 8, 0, 1), tone);
  band.slant = theme::kSlant;

  auto& n =
      text(card, "Name", at(0, 1, 22, -18, 290, 42, 0, 1), {"", ""}, 32, theme::kText, "display");
  n.align = eng::TextWidget::Align::Left;
  n.wrap = false;
  c.name = &n;

  auto& flag = image(card, "Flag", at(0, 1, 22, -66, 44, 33, 0, 1), {1, 1, 1, 1});
  flag.preserveAspect = true;
  c.flag = &flag;
  auto& country =
      text(card, "Country", at(0, 1, 76, -66, 234, 33, 0, 1), {"", ""}, 22, theme::kText);
  country.align = eng::TextWidget::Align::Left;
  c.country = &country;
  auto& age = text(card, "Age", at(0, 1, 22, -104, 290, 26, 0, 1), {"", ""}, 20, theme::kTextDim);
  age.align = eng::TextWidget::Align::Left;
  c.age = &age;

  // Offsets run downwards from the card's top. The rows start at -138, -180, -222, -264 and -306,
  // each 40 high, so the last ends at -346, just above the total, whose box starts 68 above the
  // bottom edge, at -352.
  float y = -138;
  for (int i = 0; i < 5; ++i) {
    auto& row = node(card, kAttributes[i].english, at(0, 1, 22, y, 290, 40, 0, 1));
    auto& label = text(row, "Label", at(0, 1, 0, 0, 200, 24, 0, 1),
                       {kAttributes[i].english, kAttributes[i].key}, 19, theme::kTextDim);
    label.align = eng::TextWidget::Align::Left;
    auto& value =
        text(row, "Value", at(1, 1, 0, 0, 90, 26, 1, 1), {"0", ""}, 24, theme::kText, "display");
    value.align = eng::TextWidget::Align::Right;
    c.values[size_t(i)] = &value;
    auto& back = image(row, "BarBack", at(0, 0, 0, 4, 290, 8, 0, 0), kBarBack);
    back.slant = 4;
    auto& bar = image(back.object(), "Bar", {}, tone);
    bar.rect().stretch();
    bar.slant = 4;
    bar.fill = eng::ImageWidget::Fill::Horizontal;
    bar.fillAmount = 0;
    c.bars[size_t(i)] = &bar;
    y -= 42;
  }

  auto& totalCap = text(card, "TotalCaption", at(0, 0, 22, 22, 150, 26, 0, 0),
                        {"Total strength", "card.total"}, 20, theme::kGold);
  totalCap.align = eng::TextWidget::Align::Left;
  auto& total =
      text(card, "Total", at(1, 0, -22, 10, 140, 58, 1, 0), {"0", ""}, 52, theme::kGold, "display");
  total.align = eng::TextWidget::Align::Right;
  c.total = &total;

  // The badge sits over the card's top edge, in gold.
  auto& badge = image(card, name + "Legend", at(1, 1, -16, 18, 150, 40, 1, 0.5f), theme::kGold);
  badge.slant = theme::kSlant;
  auto& star = text(badge.object(), "Star", at(0, 0.5f, 12, 0, 30, 30, 0, 0.5f), {icon::kStar, ""},
                    22, {0.08f, 0.06f, 0.02f, 1}, "icons");
  (void)star;
  auto& word = text(badge.object(), "Word", at(0, 0.5f, 42, 0, 100, 32, 0, 0.5f),
                    {"Legend", "card.legend"}, 22, {0.08f, 0.06f, 0.02f, 1}, "display");
  word.align = eng::TextWidget::Align::Left;
  badge.object().setActive(false);
  c.badge = &badge.object();
  return c;
}

// The arrows sit inside the two ends of p and are centred on its height. They are never lower than
// kTouchMin: a row 48 high gives side = 64 and buttons of 80 x 64, standing out 8 above and below
// the row.
WrapChooser wrapChooser(eng::Object& parent, const std::string& name, const Place& p,
                        eng::Behaviour* target, const std::string& leftOperation,
                        const std::string& rightOperation) {
  WrapChooser w;
  auto& root = node(parent, name, p);
  w.root = &root;
  float side = std::max(theme::kTouchMin, p.size.y);
  w.left = &button(root, name + "Left", at(0, 0.5f, 0, 0, side + 16, side, 0, 0.5f), {"<", ""},
                   Style::Secondary);
  w.right = &button(root, name + "Right", at(1, 0.5f, 0, 0, side + 16, side, 1, 0.5f), {">", ""},
                    Style::Secondary);
  w.left->onClick(target, leftOperation);
  w.right->onClick(target, rightOperation);
  return w;
}

}  // namespace kit
