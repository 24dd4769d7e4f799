/*
 * Turns strings into positioned glyphs and packs glyph bitmaps into atlas pages, using FreeType.
 * Layout decodes the text, picks a font for each character, then breaks and aligns lines from
 * advances alone; bitmaps are made later, when a glyph is first asked for, and cached. Both paths
 * share the font faces, and a face has one current pixel size, so setSize comes before each load.
 * Trimming drops the pages and cached glyphs together and must not happen while a reference
 * returned by glyph is still in use.
 */
#include "platform/ui/text_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/ui/utf8.h"

namespace eng {

namespace {

struct FontFile {
  const char* name;
  const char* bundled;  // file name under "Fonts/" in the resource roots
  const char* system;
};
// Order matters: it is the fallback order after the asked font.
constexpr FontFile kFonts[] = {
    {"body", "wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"display", "BebasNeue-Regular.otf",
     "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"},
    {"icons", "fontawesome-webfont.ttf",
     "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"},
};
// Must equal the number of entries in kFonts. The fallback list in map also spells out the
// indices, so a new font has to be added there too.
constexpr int kFontCount = 3;

constexpr int kAtlasSize = 1024;
constexpr size_t kAtlasBudget = 6;  // pages kept before the atlases start again
constexpr int kMinPixelSize = 4;

// Atlas revisions are unique across all pages ever made: a new page may reuse a freed one's
// address, and the renderer must not take it for the old texture.
uint64_t nextRevision() {
  static std::atomic<uint64_t> counter{1};
  return counter++;
}

// FreeType measures in 1/64 pixel; this rounds to the nearest whole one. 100 is 1.56 pixels and
// gives 2.
int toPixels(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

}  // namespace

struct TextEngine::Impl {
  FT_Library library = nullptr;
  FT_Face faces[kFontCount] = {};
  int faceSize[kFontCount] = {};  // pixel size last set on each face
  FT_Stroker stroker = nullptr;

  struct Mapped {
    int font;
    uint32_t glyph;
  };
  std::unordered_map<uint64_t, Mapped> charMap;  // (asked font, code point) -> glyph
  std::unordered_map<uint64_t, float> advances;  // (font, size, glyph) -> pixels
  std::set<uint32_t> reportedMissing;

  struct Page {
    std::shared_ptr<Image> image;
    int shelfY = 0, shelfHeight = 0, x = 0;  // the open shelf
  };
  std::vector<Page> pages;
  // Keyed by font, glyph, pixel size and outline width. Map nodes do not move on insertion, so
  // references handed out by glyph survive later additions.
  std::map<std::tuple<int, uint32_t, int, int>, GlyphImage> glyphs;
  GlyphImage blank;
  uint64_t rasterised = 0;  // glyph bitmaps made, ever

  // Skips the FreeType call when the face already has this size. A failed change leaves faceSize
  // as it was, so the next call tries again.
  bool setSize(int font, int px) {
    FT_Face f = faces[font];
    if (!f) return false;
    if (faceSize[font] == px) return true;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(px)) != 0) return false;
    faceSize[font] = px;
    return true;
  }

  Mapped map(int asked, uint32_t c) {
    uint64_t key = (uint64_t(asked) << 32) | c;
    if (auto it = charMap.find(key); it != charMap.end()) return it->second;
    Mapped m{-1, 0};
    int order[kFontCount + 1] = {asked, 0, 1, 2};
    for (int f : order) {
      if (!faces[f]) continue;
      // FreeType returns index 0 for a character the font lacks, so 0 moves the search on to the
      // next font.
      if (FT_UInt g = FT_Get_Char_Index(faces[f], c)) {
        m = {f, g};
        break;
      }
    }
    if (m.font < 0) {
      if (reportedMissing.insert(c).second) log::warn("no font has character U+{:04X}", c);
      // Shown as a replacement mark rather than nothing.
      for (uint32_t r : {0xFFFDu, uint32_t('?')})
        if (faces[0])
          if (FT_UInt g = FT_Get_Char_Index(faces[0], r)) {
            m = {0, g};
            break;
          }
      // Last resort is glyph 0 of the asked font. The answer is cached below like any other, so a
      // missing character is searched for once per asked font.
      if (m.font < 0) m = {asked, 0};
    }
    charMap[key] = m;
    return m;
  }

  float advance(int font, uint32_t glyph, int px) {
    // Font, size and glyph take separate bits: 8 at the top, 24 for the size and 32 for the glyph.
    uint64_t key = (uint64_t(font) << 56) | (uint64_t(px) << 32) | glyph;
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    float a = 0;
    // The load flags must match those in render, or the spacing would come from differently hinted
    // shapes. A failed load is cached as width 0.
    if (setSize(font, px) &&
        FT_Load_Glyph(faces[font], glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0)
      a = static_cast<float>(toPixels(faces[font]->glyph->advance.x));
    advances[key] = a;
    return a;
  }

  static Page newPage() {
    Page p;
    p.image = std::make_shared<Image>();
    p.image->width = p.image->height = kAtlasSize;
    p.image->rgba.assign(size_t(kAtlasSize) * kAtlasSize * 4, 0);
    p.image->revision = nextRevision();
    return p;
  }

  // Places a w x h bitmap on a page; returns its page and top left corner, or null when it
  // is larger than a page.
  Page* place(int w, int h, int& x, int& y) {
    // Bitmaps fill shelves from left to right with an empty pixel between them, so filtering does
    // not pick up a neighbour. On a new page a 10x12 bitmap lands at (1, 1), the next one at x 12,
    // and the next shelf's bitmaps at y 14.
    const int pad = 1;
    if (w + 2 * pad > kAtlasSize || h + 2 * pad > kAtlasSize) return nullptr;
    if (pages.empty()) pages.push_back(newPage());
    Page* p = &pages.back();
    if (p->x + w + pad > kAtlasSize) {  // next shelf
      p->shelfY += p->shelfHeight + pad;
      p->shelfHeight = 0;
      p->x = 0;
    }
    if (p->shelfY + h + pad > kAtlasSize) {
      pages.push_back(newPage());
      // push_back may move the pages, so the pointer has to be taken again. For the same reason
      // the returned pointer is good only until the next page is added.
      p = &pages.back();
    }
    x = p->x + pad;
    y = p->shelfY + pad;
    p->x += w + pad;
    p->shelfHeight = std::max(p->shelfHeight, h);
    return p;
  }

  GlyphImage store(const FT_Bitmap& bm, int left, int top) {
    GlyphImage g;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Glyphs without ink, such as a space, come back with no atlas, and drawing skips them.
    if (w == 0 || h == 0) return g;
    int x, y;
    Page* p = place(w, h, x, y);
    if (!p) return g;
    Image& img = *p->image;
    for (int r = 0; r < h; ++r) {
      const uint8_t* src = bm.buffer + r * bm.pitch;
      uint8_t* dst = &img.rgba[(size_t(y + r) * kAtlasSize + x) * 4];
      for (int c = 0; c < w; ++c) {
        // Monochrome bitmaps hold eight pixels to a byte, leftmost in the highest bit: column 10
        // is bit 5 of byte 1.
        uint8_t a = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[c >> 3] >> (7 - (c & 7))) & 1) * 255
                                                        : src[c];
        // Coverage in every channel, so the page also reads right as a plain texture.
        dst[c * 4 + 0] = dst[c * 4 + 1] = dst[c * 4 + 2] = dst[c * 4 + 3] = a;
      }
    }
    // The pixels changed, so the page needs a new revision for the renderer to tell it from the
    // texture it already has.
    img.revision = nextRevision();
    g.atlas = p->image;
    g.uv = {float(x) / kAtlasSize, float(y) / kAtlasSize, float(x + w) / kAtlasSize,
            float(y + h) / kAtlasSize};
    // Left is measured from the pen and top upward from the baseline. Drawing subtracts the
    // height: baseline 100, top 12 and height 15 put the lower edge at 97.
    g.offset = {float(left), float(top)};
    g.size = {float(w), float(h)};
    return g;
  }

  GlyphImage render(int font, uint32_t glyph, int px, int outline) {
    GlyphImage none;
    ++rasterised;
    if (!setSize(font, px)) return none;
    FT_Face f = faces[font];
    if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return none;
    // A glyph that is not an outline cannot be stroked, so it is rendered plain even when a rim
    // was asked for.
    if (outline == 0 || f->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return none;
      return store(f->glyph->bitmap, f->glyph->bitmap_left, f->glyph->bitmap_top);
    }
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(f->glyph, &g) != 0) return none;
    FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    GlyphImage out;
    // Takes the outer border only, which gives the filled shape grown by the rim width; the plain
    // glyph is then drawn over it. Both calls replace g and free the one before, so a single
    // FT_Done_Glyph is enough, and g is a bitmap glyph only if both succeed.
    if (FT_Glyph_StrokeBorder(&g, stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
      out = store(bg->bitmap, bg->left, bg->top);
    }
    FT_Done_Glyph(g);
    return out;
  }

  // One pass of line breaking at a given size.
  TextLayout setLines(const std::vector<CodePoint>& cps, const std::vector<Mapped>& mapped,
                      const TextRequest& rq, int asked, int px, bool breakWords) {
    TextLayout out;
    out.pixelSize = px;
    if (setSize(asked, px)) {
      auto& m = faces[asked]->size->metrics;
      out.ascender = float(toPixels(m.ascender));
      out.descender = float(toPixels(m.descender));
      out.lineHeight = float(toPixels(m.height));
    } else {
      // Without a usable face the metrics are estimated: size 20 gives 16, -4 and 24.
      out.ascender = px * 0.8f, out.descender = -px * 0.2f, out.lineHeight = px * 1.2f;
    }
    const float maxW = rq.box.x + 0.5f;
    std::vector<float> adv(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
      uint32_t c = cps[i].value;
      adv[i] = c < 0x20 && c != '\t' ? 0 : advance(mapped[i].font, mapped[i].glyph, px);
    }
    // Lines as ranges of code points.
    std::vector<std::pair<size_t, size_t>> ranges;
    // Reads the character before i, so i must be past the line's start. Spaces stay at the end of
    // the line they follow; wide scripts may break between characters unless the punctuation rules
    // forbid it; other text breaks only after a space.
    auto canBreakBefore = [&](size_t i) {
      uint32_t c = cps[i].value, p = cps[i - 1].value;
      if (isSpace(c)) return false;
      if (isSpace(p)) return true;
      if (!isWideScript(c) && !isWideScript(p)) return false;
      return !noBreakBefore(c) && !noBreakAfter(p);
    };
    size_t start = 0;
    // The test includes the end, so empty text still gets one line and text ending in a newline
    // gets a last empty one.
    while (start <= cps.size()) {
      size_t end = start;
      while (end < cps.size() && cps[end].value != '\n') ++end;
      // Paragraph [start, end).
      size_t lineStart = start, lastBreak = 0;
      float x = 0;
      for (size_t i = start; i < end; ++i) {
        if (i > lineStart && canBreakBefore(i)) lastBreak = i;
        if (rq.wrap && i > lineStart && !isSpace(cps[i].value) && x + adv[i] > maxW) {
          // A cut of 0 means none, since a real cut always lies past lineStart. With advances of
          // 10 and a box 50 wide, "aaa bbb" overflows at its sixth character: the line is cut at 4
          // and x restarts at 10. With no break and breakWords off, the line overruns and fits
          // turns false below.
          size_t cut = lastBreak > lineStart ? lastBreak : (breakWords ? i : 0);
          if (cut) {
            ranges.emplace_back(lineStart, cut);
            lineStart = cut;
            lastBreak = 0;
            x = 0;
            for (size_t k = cut; k < i; ++k) x += adv[k];
          }
        }
        x += adv[i];
      }
      ranges.emplace_back(lineStart, end);
      if (end >= cps.size()) break;
      start = end + 1;
    }

    float inkHeight = out.ascender - out.descender;
    // The last line adds only its ink, not a full line step: three lines with step 24 and ink 20
    // make 68. In a box 100 high the block's top is then at 100, 68 or 84 for top, bottom or
    // middle.
    float blockHeight = (ranges.size() - 1) * out.lineHeight + inkHeight;
    float top;  // from the box bottom to the top of the block
    if (rq.valign == 0)
      top = rq.box.y;
    else if (rq.valign == 2)
      top = blockHeight;
    else
      top = (rq.box.y + blockHeight) * 0.5f;
    out.fits = blockHeight <= rq.box.y + 0.5f;
    for (size_t l = 0; l < ranges.size(); ++l) {
      auto [b, e] = ranges[l];
      // Trailing spaces do not count toward the width, so they neither shift centred or
      // right-aligned text nor make a line too wide.
      size_t inkEnd = e;
      while (inkEnd > b && isSpace(cps[inkEnd - 1].value)) --inkEnd;
      float w = 0;
      for (size_t k = b; k < inkEnd; ++k) w += adv[k];
      if (w > maxW) out.fits = false;
      LaidLine line;
      // An empty line after the last character has no code point to point at, so it begins at the
      // byte just past the text.
      line.begin =
          b < cps.size() ? cps[b].byte : (cps.empty() ? 0 : cps.back().byte + cps.back().length);
      line.end = inkEnd > b ? cps[inkEnd - 1].byte + cps[inkEnd - 1].length : line.begin;
      line.width = w;
      float x0 = rq.align == 0 ? 0 : rq.align == 2 ? rq.box.x - w : (rq.box.x - w) * 0.5f;
      line.x = std::round(x0);
      // y grows upward, so each further line lowers the baseline. Rounding keeps glyphs on whole
      // pixels.
      line.baseline = std::round(top - out.ascender - l * out.lineHeight);
      float pen = line.x;
      for (size_t k = b; k < inkEnd; ++k) {
        uint32_t c = cps[k].value;
        if (c >= 0x20 || c == '\t')
          out.glyphs.push_back(
              {mapped[k].font, mapped[k].glyph, cps[k].byte, int(l), pen, line.baseline, adv[k]});
        pen += adv[k];
      }
      out.lines.push_back(line);
    }
    return out;
  }
};

TextEngine::TextEngine(const std::vector<std::filesystem::path>& roots)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    log::error("the font library did not start: no text will show");
    impl_->library = nullptr;
    // All faces stay null here, so loaded is false for every font and layout runs on the estimated
    // metrics.
    return;
  }
  FT_Stroker_New(impl_->library, &impl_->stroker);
  for (int i = 0; i < kFontCount; ++i) {
    std::vector<std::filesystem::path> candidates;
    for (auto& r : roots) {
      candidates.push_back(r / "Fonts" / kFonts[i].bundled);
      for (const char* ext : {".ttf", ".otf", ".ttc"})
        candidates.push_back(r / "Fonts" / (std::string(kFonts[i].name) + ext));
    }
    // The system copy is tried last, after each root's bundled file and its files named after the
    // font. The first one FreeType can open wins.
    candidates.emplace_back(kFonts[i].system);
    for (auto& c : candidates) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(c, ec)) continue;
      FT_Face face = nullptr;
      if (FT_New_Face(impl_->library, c.string().c_str(), 0, &face) != 0) {
        log::warn("{}: not a font this game can read", c.string());
        continue;
      }
      FT_Select_Charmap(face, FT_ENCODING_UNICODE);
      impl_->faces[i] = face;
      break;
    }
    if (!impl_->faces[i]) log::error("font \"{}\" not found; its text falls back", kFonts[i].name);
  }
}

TextEngine::~TextEngine() {
  impl_->glyphs.clear();
  // The stroker and the faces belong to the library and must be released before it.
  if (impl_->stroker) FT_Stroker_Done(impl_->stroker);
  for (auto* f : impl_->faces)
    if (f) FT_Done_Face(f);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

int TextEngine::fontIndex(const std::string& name) const {
  for (int i = 0; i < kFontCount; ++i)
    if (name == kFonts[i].name) return i;
  // An unknown name gets the first font.
  return 0;
}

bool TextEngine::loaded(int font) const {
  return font >= 0 && font < kFontCount && impl_->faces[font] != nullptr;
}

TextLayout TextEngine::layout(const std::string& text, const TextRequest& rq) {
  auto& im = *impl_;
  int asked = fontIndex(rq.font);
  if (!im.faces[asked]) asked = 0;
  auto cps = utf8Decode(text);
  std::vector<Impl::Mapped> mapped(cps.size());
  for (size_t i = 0; i < cps.size(); ++i) {
    uint32_t c = cps[i].value == '\t' ? ' ' : cps[i].value;
    // Control characters skip the font search, so they are not reported as missing; setLines gives
    // them no width and no glyph.
    mapped[i] = c < 0x20 ? Impl::Mapped{asked, 0} : im.map(asked, c);
  }
  int px = std::max(1, rq.pixelSize);
  if (rq.box.x <= 0 || rq.box.y <= 0) return im.setLines(cps, mapped, rq, asked, px, true);
  if (!rq.shrinkToFit) return im.setLines(cps, mapped, rq, asked, px, true);
  // Words stay whole while shrinking, so a long word makes the text smaller before it is ever
  // split.
  TextLayout best = im.setLines(cps, mapped, rq, asked, px, false);
  if (best.fits) return best;
  // The largest size that fits, by bisection over whole pixel sizes.
  int lo = std::min(kMinPixelSize, px), hi = px - 1;
  TextLayout found;
  bool any = false;
  while (lo <= hi) {
    // Relies on smaller sizes fitting whenever a larger one does. If 13 is the largest fit below
    // 20, the search tries 11, 15, 13 and 14 and keeps the layout made at 13.
    int mid = (lo + hi) / 2;
    TextLayout t = im.setLines(cps, mapped, rq, asked, mid, false);
    if (t.fits) {
      found = std::move(t);
      any = true;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (any) return found;
  // Nothing fits even at the smallest size (a very long word): break inside words.
  return im.setLines(cps, mapped, rq, asked, std::min(kMinPixelSize, px), true);
}

const GlyphImage& TextEngine::glyph(int font, uint32_t glyph, int px, int outline) {
  auto& im = *impl_;
  if (!loaded(font)) return im.blank;
  auto key = std::make_tuple(font, glyph, px, outline);
  auto it = im.glyphs.find(key);
  // A failed render is stored too, as an entry without an atlas, so it is not tried again until
  // trim clears the cache.
  if (it == im.glyphs.end()) it = im.glyphs.emplace(key, im.render(font, glyph, px, outline)).first;
  return it->second;
}

void TextEngine::trim() {
  if (impl_->pages.size() <= kAtlasBudget) return;
  // The old pages stay alive for as long as a frame still holds them.
  impl_->pages.clear();
  // Cached glyphs share ownership of their pages, so clearing the pages alone would free nothing.
  // Character maps and advances do not depend on pages and stay.
  impl_->glyphs.clear();
}

size_t TextEngine::atlasCount() const { return impl_->pages.size(); }
uint64_t TextEngine::glyphsRasterised() const { return impl_->rasterised; }

}  // namespace eng
