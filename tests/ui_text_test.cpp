// Text: UTF-8 counting and cutting, wrapping of Latin and Chinese, shrinking to fit, fallback
// across fonts, and glyphs placed on whole pixels.
#include <gtest/gtest.h>

#include "platform/render/frame.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

using namespace eng;
using uitest::UiWorld;

namespace {

TextEngine& engine() {
  static TextEngine te(Resources::standard()->roots());
  return te;
}

std::vector<std::string> linesOf(const std::string& text, const TextLayout& l) {
  std::vector<std::string> out;
  for (auto& line : l.lines) out.push_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

}  // namespace

TEST(UiText, Utf8CountsAndCutsWholeCharacters) {
  struct Case {
    std::string text;
    size_t length;
    size_t cut;
    std::string cutTo;
  } cases[] = {
      {"Fighter", 7, 5, "Fight"},
      {"中文名字", 4, 2, "中文"},
      {"a中b文", 4, 3, "a中b"},
      {"😀x", 2, 1, "😀"},
      {"ab", 2, 9, "ab"},
      {"\xE4\xB8", 2, 1, "\xE4"},  // a cut-off sequence: each stray byte is one character
      {"\xC0\xAF", 2, 1, "\xC0"},  // an overlong form is not a character
  };
  for (auto& c : cases) {
    EXPECT_EQ(utf8Length(c.text), c.length) << c.text;
    EXPECT_EQ(utf8Truncate(c.text, c.cut), c.cutTo) << c.text;
  }
}

TEST(UiText, LatinBreaksAtSpacesChineseAnywhere) {
  TextEngine& te = engine();
  ASSERT_TRUE(te.loaded(0)) << "the body font is needed";
  TextRequest rq;
  rq.pixelSize = 20;
  rq.box = {160, 400};
  rq.shrinkToFit = false;

  std::string latin = "the quick brown fox jumps over the lazy dog";
  auto l = te.layout(latin, rq);
  auto lines = linesOf(latin, l);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (auto& s : lines) {
    EXPECT_NE(s.front(), ' ');
    EXPECT_NE(s.back(), ' ');
    joined += (joined.empty() ? "" : " ") + s;
  }
  EXPECT_EQ(joined, latin);  // every break was at a space, and no word was split
  for (auto& line : l.lines) EXPECT_LE(line.width, rq.box.x);

  std::string chinese = "这是一段很长的中文文字，可以在任何两个字之间换行。";
  l = te.layout(chinese, rq);
  lines = linesOf(chinese, l);
  ASSERT_GT(lines.size(), 1u);
  joined.clear();
  for (auto& s : lines) joined += s;
  EXPECT_EQ(joined, chinese);
  for (auto& line : l.lines) EXPECT_LE(line.width, rq.box.x);
  // Closing punctuation never starts a line.
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].rfind("，", 0), 0u) << lines[i];
    EXPECT_NE(lines[i].rfind("。", 0), 0u) << lines[i];
  }
  // Explicit line ends are kept.
  EXPECT_EQ(linesOf("one\ntwo", te.layout("one\ntwo", rq)),
            (std::vector<std::string>{"one", "two"}));
}

TEST(UiText, ShrinkToFitKeepsEveryLineInsideTheRectangle) {
  UiWorld u({1920, 1080});
  auto& o = u.box("Label", {0.5f, 0.5f}, {0, 0}, {220, 60});
  auto& t = o.add<TextWidget>();
  t.fontSize = 40;
  t.text = "KNOCK-OUT 击倒 in the second round of the title fight";
  struct Case {
    bool wrap;
    const char* font;
  } cases[] = {{true, "body"}, {false, "body"}, {true, "display"}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wrap << c.font);
    t.wrap = c.wrap;
    t.font = c.font;
    FrameDesc f;
    buildUiQuads(*u.world, f);
    glm::vec4 r = t.rect().screenRect();
    ASSERT_FALSE(f.ui.empty());
    EXPECT_LT(t.shownPixelSize, 40 * 1.5f);  // 1.5 real pixels per reference pixel here
    if (!c.wrap) {
      EXPECT_EQ(t.shownLines.size(), 1u);
    }
    for (auto& q : f.ui) {
      for (auto& p : q.corners) {
        EXPECT_GE(p.x, r.x - 0.5f);
        EXPECT_LE(p.x, r.x + r.z + 0.5f);
        EXPECT_GE(p.y, r.y - 0.5f);
        EXPECT_LE(p.y, r.y + r.w + 0.5f);
      }
    }
  }
  // Lines never overlap: baselines step down by at least the ink height.
  TextRequest rq;
  rq.pixelSize = 30;
  rq.box = {120, 90};
  auto l = engine().layout("a fairly long sentence that must shrink to fit", rq);
  EXPECT_TRUE(l.fits);
  EXPECT_LT(l.pixelSize, 30);
  for (size_t i = 1; i < l.lines.size(); ++i)
    EXPECT_GE(l.lines[i - 1].baseline - l.lines[i].baseline, l.ascender - l.descender - 1);
}

TEST(UiText, MissingGlyphsComeFromAnotherFont) {
  TextEngine& te = engine();
  ASSERT_TRUE(te.loaded(1) && te.loaded(2)) << "display and icon fonts";
  TextRequest rq;
  rq.font = "display";
  rq.box = {1000, 100};
  auto l = te.layout("ROUND 回合 \xEF\x81\x8B", rq);  // U+F04B is an icon
  std::map<char32_t, int> fontOf;
  auto cps = utf8Decode("ROUND 回合 \xEF\x81\x8B");
  for (auto& g : l.glyphs) {
    EXPECT_NE(g.glyph, 0u) << "a blank box at byte " << g.byte;
    for (auto& cp : cps)
      if (cp.byte == g.byte) fontOf[cp.value] = g.font;
  }
  EXPECT_EQ(fontOf[U'R'], te.fontIndex("display"));
  EXPECT_EQ(fontOf[U'回'], te.fontIndex("body"));
  EXPECT_EQ(fontOf[0xF04B], te.fontIndex("icons"));
}

TEST(UiText, GlyphsSitOnWholePixelsAtTheRealSize) {
  // A high-DPI screen: 2 real pixels per reference pixel, so 28 becomes 56 pixel glyphs.
  UiWorld u({2560, 1440});
  auto& o = u.box("Label", {0.5f, 0.5f}, {0.3f, 0.7f}, {600, 80});
  auto& t = o.add<TextWidget>();
  t.text = "Sharp 清晰";
  t.outline = {0, 0, 0, 1};
  FrameDesc f;
  buildUiQuads(*u.world, f);
  EXPECT_EQ(t.shownPixelSize, 56);
  ASSERT_FALSE(f.ui.empty());
  for (auto& q : f.ui) {
    EXPECT_TRUE(q.alphaOnly && q.texture);
    EXPECT_EQ(q.corners[0], glm::round(q.corners[0]));
    glm::vec2 size = q.corners[2] - q.corners[0];
    // One texel per pixel.
    EXPECT_NEAR(size.x, (q.uv.z - q.uv.x) * q.texture->width, 1e-3f);
    EXPECT_NEAR(size.y, (q.uv.w - q.uv.y) * q.texture->height, 1e-3f);
  }
}
