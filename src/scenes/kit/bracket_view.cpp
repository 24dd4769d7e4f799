/*
 * Lays out an eight-entry knockout bracket as four columns of boxes joined by lines. Heights are
 * worked out round by round, each entry centred between the two that feed it, and both the lines
 * and the boxes are placed from those heights. The boxes start with empty names and hidden flags;
 * display() passes their widgets on in the form the career code takes.
 */
#include "scenes/kit/bracket_view.h"

#include "scenes/kit/theme.h"

namespace kit {

namespace {

constexpr float kEntryHeight = 40;
constexpr float kCaptionHeight = 34;
constexpr float kLine = 3;
constexpr glm::vec4 kLineColour{0.32f, 0.32f, 0.38f, 1};

// `at_` is the middle of the box's left edge, measured from the parent's bottom left corner, so a
// round's centre height can be passed in unchanged.
BracketEntryView entry(eng::Object& parent, const std::string& name, glm::vec2 at_, float width,
                       bool champion) {
  BracketEntryView e;
  auto& box = image(parent, name, at(0, 0, at_.x, at_.y, width, kEntryHeight, 0, 0.5f),
                    champion ? glm::vec4{0.25f, 0.19f, 0.05f, 0.96f} : theme::kButton);
  box.slant = 6;
  e.root = &box.object();
  auto& flag = image(box.object(), "Flag", at(0, 0.5f, 8, 0, 32, 24, 0, 0.5f), {1, 1, 1, 1});
  flag.preserveAspect = true;
  // Hidden until a picture is set, since an image without one would show as a plain white block.
  flag.object().setActive(false);
  e.flag = &flag;
  auto& n = text(box.object(), "Name", at(0, 0.5f, 46, 0, width - 52, kEntryHeight - 8, 0, 0.5f),
                 {"", ""}, 22, theme::kText, "display");
  n.align = eng::TextWidget::Align::Left;
  n.wrap = false;
  e.name = &n;
  return e;
}

// Meant for level or upright lines: the thin side is widened to kLine, growing right or up from
// the lower corner. The ends may come in either order.
void line(eng::Object& parent, glm::vec2 from, glm::vec2 to) {
  glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
  glm::vec2 size = glm::max(hi - lo, glm::vec2(kLine));
  image(parent, "Line", at(0, 0, lo.x, lo.y, size.x, size.y, 0, 0), kLineColour);
}

}  // namespace

BracketView bracketView(eng::Object& parent, const std::string& name, const Place& p) {
  BracketView v;
  auto& root = node(parent, name, p);
  v.root = &root;
  // Sizes come straight from the place, so it needs a real width and height, not one stretched by
  // its anchors. The captions' strip is taken off the top.
  const float w = p.size.x, h = p.size.y - kCaptionHeight;
  const float gap = 26;
  // Four columns and three gaps fill the width: 1000 gives columns of 230.5, starting at 0, 256.5,
  // 513 and 769.5.
  const float colWidth = (w - 3 * gap) / 4;
  auto columnX = [&](int c) { return float(c) * (colWidth + gap); };

  const Words captions[4] = {{"First round", "bracket.first"},
                             {"Semi-finals", "bracket.semi"},
                             {"Final", "bracket.final"},
                             {"Winner", "bracket.winner"}};
  for (int c = 0; c < 4; ++c) {
    auto& t = text(root, "Caption", at(0, 1, columnX(c), 0, colWidth, kCaptionHeight - 6, 0, 1),
                   captions[c], 20, c == 3 ? theme::kGold : theme::kTextDim, "display");
    t.align = eng::TextWidget::Align::Left;
  }

  // Centre heights of each round's entries, from the top of the drawing area.
  std::array<float, 8> y0{};
  // Heights count up from the bottom, so entry 0 is the topmost. With h = 320 the first round sits
  // at 300, 260 down to 20, the semi-finals at 280, 200, 120 and 40, the final at 240 and 80, and
  // the winner at 160.
  for (int k = 0; k < 8; ++k) y0[size_t(k)] = h - (float(k) + 0.5f) * h / 8;
  std::array<float, 4> y1{};
  for (int k = 0; k < 4; ++k) y1[size_t(k)] = (y0[size_t(2 * k)] + y0[size_t(2 * k + 1)]) / 2;
  std::array<float, 2> y2{(y1[0] + y1[1]) / 2, (y1[2] + y1[3]) / 2};
  float y3 = (y2[0] + y2[1]) / 2;

  // Lines first, so the entries draw over their ends.
  auto join = [&](int col, float ya, float yb, float yTo) {
    // The two feeding lines meet an upright halfway across the gap, and one line runs on from
    // there to the next column.
    float x0 = columnX(col) + colWidth, x1 = x0 + gap / 2, x2 = columnX(col + 1);
    line(root, {x0, ya}, {x1, ya});
    line(root, {x0, yb}, {x1, yb});
    line(root, {x1, yb}, {x1 + kLine, ya});
    line(root, {x1, yTo}, {x2, yTo});
  };
  // Entries 2k and 2k + 1 of a round feed entry k of the next, so first[2] and first[3] lead to
  // semi[1]. The boxes below are stored in the same order.
  for (int k = 0; k < 4; ++k) join(0, y0[size_t(2 * k)], y0[size_t(2 * k + 1)], y1[size_t(k)]);
  for (int k = 0; k < 2; ++k) join(1, y1[size_t(2 * k)], y1[size_t(2 * k + 1)], y2[size_t(k)]);
  join(2, y2[0], y2[1], y3);

  for (int k = 0; k < 8; ++k)
    v.first[size_t(k)] =
        entry(root, "First" + std::to_string(k), {columnX(0), y0[size_t(k)]}, colWidth, false);
  for (int k = 0; k < 4; ++k)
    v.semi[size_t(k)] =
        entry(root, "Semi" + std::to_string(k), {columnX(1), y1[size_t(k)]}, colWidth, false);
  for (int k = 0; k < 2; ++k)
    v.final[size_t(k)] =
        entry(root, "Final" + std::to_string(k), {columnX(2), y2[size_t(k)]}, colWidth, false);
  v.champion = entry(root, "Champion", {columnX(3), y3}, colWidth, true);
  return v;
}

// The result refers to this view's own name and flag widgets, so filling it in changes what is on
// screen, and it is of use only while they exist.
career::BracketDisplay BracketView::display() const {
  career::BracketDisplay d;
  auto copy = [](career::BracketEntry& to, const BracketEntryView& from) {
    to.name = from.name;
    to.flag = from.flag;
  };
  for (size_t k = 0; k < 8; ++k) copy(d.first[k], first[k]);
  for (size_t k = 0; k < 4; ++k) copy(d.semi[k], semi[k]);
  for (size_t k = 0; k < 2; ++k) copy(d.final[k], final[k]);
  copy(d.champion, champion);
  return d;
}

}  // namespace kit
