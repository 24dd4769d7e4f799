/*
 * Makes the basic widgets from which the screens are built. The helpers stack: node creates a
 * child object with a rectangle, image and text add a widget to a node, and panels, buttons and
 * headings are put together from those. The references returned are for callers to adjust, fill or
 * bind. Two habits run through it: what image makes lets presses through until a caller changes
 * that, and a text is set up for translation only when its words carry a key.
 */
#include "scenes/kit/widget_kit.h"

#include "career/scene_loaders.h"
#include "platform/resources/resources.h"
#include "scenes/kit/theme.h"
#include "services/localization.h"

namespace kit {

namespace {
// Both anchors are the same point, so the size is absolute and does not follow the parent's; parts
// that must follow it use stretch instead.
void place(eng::RectTransform& r, const Place& p) {
  r.anchorMin = r.anchorMax = p.anchor;
  r.anchoredPosition = p.offset;
  r.sizeDelta = p.size;
  r.pivot = p.pivot;
}

struct StyleColors {
  glm::vec4 face, edge, label;
};
// Secondary, and any value outside the enum, ends up at the neutral colours after the switch.
StyleColors colorsOf(Style s) {
  switch (s) {
    case Style::Primary:
      return {theme::kRed, theme::kGold, theme::kText};
    case Style::Red:
      return {theme::kRed, theme::kRedDark, theme::kText};
    case Style::Blue:
      return {theme::kBlue, {0.05f, 0.15f, 0.45f, 1}, theme::kText};
    case Style::Gold:
      return {theme::kGold, {0.55f, 0.38f, 0.05f, 1}, {0.08f, 0.06f, 0.02f, 1}};
    case Style::Secondary:
      break;
  }
  return {theme::kButton, theme::kPanelEdge, theme::kText};
}
}  // namespace

eng::Object& canvas(eng::World& w, const std::string& name, int order) {
  auto& o = w.create(name);
  auto& c = o.add<eng::Canvas>();
  c.sortOrder = order;
  o.add<eng::RectTransform>();
  return o;
}

eng::Object& node(eng::Object& parent, const std::string& name, const Place& p) {
  auto& o = parent.world().create(name, &parent);
  place(o.add<eng::RectTransform>(), p);
  return o;
}

eng::Object& fill(eng::Object& parent, const std::string& name) {
  auto& o = parent.world().create(name, &parent);
  o.add<eng::RectTransform>().stretch();
  return o;
}

// Press detection is off from the start, so stripes, bars and lamps laid over a button do not take
// its presses. A caller that needs it switches it on afterwards, as edgedPanel does.
eng::ImageWidget& image(eng::Object& parent, const std::string& name, const Place& p,
                        glm::vec4 color, const std::string& sprite) {
  auto& o = node(parent, name, p);
  auto& img = o.add<eng::ImageWidget>();
  img.color = color;
  img.raycastTarget = false;
  if (!sprite.empty()) img.setSprite(sprite);
  return img;
}

eng::ImageWidget& panel(eng::Object& parent, const std::string& name, const Place& p, bool blocks) {
  return edgedPanel(parent, name, p, theme::kPanelEdge, 3, blocks);
}

// The edge is the full rectangle and the face a child inset by edgeWidth: a card of 330 x 420 with
// a width of 3 has a face of 324 x 414. The outer image is returned, so content added to its
// object comes after the face among the children.
eng::ImageWidget& edgedPanel(eng::Object& parent, const std::string& name, const Place& p,
                             glm::vec4 edgeColor, float edgeWidth, bool blocks) {
  auto& edge = image(parent, name, p, edgeColor);
  edge.slant = theme::kSlant;
  edge.raycastTarget = blocks;
  auto& inner = image(edge.object(), "Face", {}, theme::kPanel);
  inner.rect().stretch({edgeWidth, edgeWidth, edgeWidth, edgeWidth});
  inner.slant = theme::kSlant;
  return edge;
}

eng::Object& modal(eng::Object& parent, const std::string& name) {
  auto& shade = fill(parent, name);
  auto& img = shade.add<eng::ImageWidget>();
  img.color = theme::kShade;
  // As long as the shade is active, what lies beneath it takes no presses.
  img.blocksInput = true;
  return shade;
}

eng::TextWidget& text(eng::Object& parent, const std::string& name, const Place& p,
                      const Words& words, float size, glm::vec4 color, const std::string& font) {
  auto& o = node(parent, name, p);
  auto& t = o.add<eng::TextWidget>();
  t.text = words.english;
  t.fontSize = size;
  t.color = color;
  t.font = font;
  // Without a key no LocalizationText is attached, which is what numbers, symbols and English
  // captions rely on to keep the text their code gives them.
  if (!words.key.empty()) o.add<Translator::Runtime::LocalizationText>().key = words.key;
  return t;
}

eng::Button& button(eng::Object& parent, const std::string& name, const Place& p,
                    const Words& words, Style style) {
  StyleColors c = colorsOf(style);
  auto& o = node(parent, name, p);
  auto& face = o.add<eng::ImageWidget>();
  face.color = c.face;
  face.slant = theme::kSlant;
  auto& b = o.add<eng::Button>();
  b.target = &face;
  // A bright edge on the left of the bar, like a corner stripe.
  auto& stripe = image(o, "Stripe", at(0, 0.5f, 0, 0, 6, p.size.y, 0, 0.5f), c.edge);
  stripe.slant = theme::kSlant;
  // A label without a key (a symbol such as "<") needs no caption and fills the button.
  bool captioned = !words.key.empty();
  // The size follows the height up to a cap of 30: a captioned button 64 high gets 26.88, while
  // one 84 high would get 35.28 and is held at 30.
  float labelSize = std::min(30.0f, p.size.y * (captioned ? 0.42f : 0.55f));
  text(o, "Label", at(0.5f, captioned ? 0.58f : 0.5f, 0, 0, p.size.x - 24, p.size.y * 0.56f), words,
       labelSize, c.label);
  if (captioned) {
    // The caption carries no key: it stays English under the Chinese label.
    auto& cap = text(o, "Caption", at(0.5f, 0.2f, 0, 0, p.size.x - 24, p.size.y * 0.3f),
                     {words.english, ""}, std::max(11.0f, p.size.y * 0.2f), c.label, "display");
    cap.color.a = 0.7f;
  }
  return b;
}

eng::Button& iconButton(eng::Object& parent, const std::string& name, const Place& p,
                        const std::string& glyph, const std::string& caption,
                        const std::string& captionKey) {
  auto& o = node(parent, name, p);
  auto& face = o.add<eng::ImageWidget>();
  face.color = theme::kButton;
  face.slant = theme::kSlant * 0.5f;
  auto& b = o.add<eng::Button>();
  b.target = &face;
  // The glyph is passed without a key, as a translation would replace the symbol; only the caption
  // can be translated.
  text(o, "Icon", at(0.5f, 0.62f, 0, 0, p.size.x, p.size.y * 0.55f), {glyph, ""}, p.size.y * 0.4f,
       theme::kText, "icons");
  text(o, "Caption", at(0.5f, 0.18f, 0, 0, p.size.x - 6, p.size.y * 0.28f), {caption, captionKey},
       std::max(11.0f, p.size.y * 0.2f), theme::kTextDim, "body");
  // A thin light along the bottom edge; switches tint it for on and off.
  auto& lamp = image(o, "Lamp", at(0.5f, 0, 0, 0, p.size.x - 16, 4, 0.5f, 0), theme::kTextDim);
  lamp.slant = 2;
  return b;
}

eng::Object& heading(eng::Object& parent, const Words& words) {
  auto& o = node(parent, "Heading", at(0, 1, theme::kMargin, -theme::kMargin, 560, 86, 0, 1));
  auto& bar = image(o, "Bar", at(0, 0, 0, 0, 120, 6, 0, 0), theme::kRed);
  bar.slant = 4;
  // A dark rim keeps both readable over a bright backdrop (the gym's daylight walls).
  auto& t = text(o, "Title", at(0, 1, 0, 0, 560, 54, 0, 1), words, 44, theme::kText);
  t.align = eng::TextWidget::Align::Left;
  t.outline = {0, 0, 0, 0.6f};
  // Built from the English words alone, so it stays English when the title above is translated.
  auto& cap = text(o, "Caption", at(0, 0, 0, 10, 560, 22, 0, 0), {words.english, ""}, 20,
                   theme::kTextDim, "display");
  cap.align = eng::TextWidget::Align::Left;
  cap.outline = {0, 0, 0, 0.75f};
  return o;
}

LoadingScreen loadingScreen(eng::World& w) {
  auto& root = canvas(w, "LoadingCanvas", 100);
  auto& screen = fill(root, "LoadingScreen");
  auto& bg = screen.add<eng::ImageWidget>();
  bg.color = {1, 1, 1, 1};
  bg.setSprite("UI/Loading");
  bg.blocksInput = true;
  auto& label = text(screen, "LoadingText", at(0.5f, 0.22f, 0, 0, 400, 40),
                     {"Loading", "loading.text"}, 30, theme::kText);
  (void)label;
  // A child of the root, not of the screen, so the circle has to be switched on and off
  // separately; hence the pair returned.
  auto& circle = node(root, "LoadingCircle", at(0.5f, 0.4f, 0, 0, 96, 96));
  auto& img = circle.add<eng::ImageWidget>();
  img.raycastTarget = false;
  auto& spin = circle.add<career::LoadingCircle>();
  spin.image = &img;
  for (int i = 0; i < 8; ++i)
    spin.LoadingCircleImages.push_back(w.resources().image("UI/Spinner" + std::to_string(i)));
  // Gives the image a frame before the circle's script first runs.
  img.sprite = spin.LoadingCircleImages[0];
  screen.setActive(false);
  circle.setActive(false);
  return {&screen, &circle};
}

// Sets the same two objects on each loader listed; a later call with another screen replaces them.
void useLoadingScreen(const LoadingScreen& screen,
                      std::initializer_list<career::LoaderBase*> loaders) {
  for (career::LoaderBase* l : loaders) {
    l->LoadingScreen = screen.screen;
    l->LoadingCircle = screen.circle;
  }
}

eng::Button& backButton(eng::Object& parent, eng::Behaviour* target, const std::string& operation) {
  auto& b =
      button(parent, "Back",
             at(0, 0, theme::kMargin, theme::kMargin, theme::kBackSize.x, theme::kBackSize.y, 0, 0),
             {"Back", "common.back"});
  b.onClick(target, operation);
  return b;
}

}  // namespace kit
