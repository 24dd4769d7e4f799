// The interface's text engine: the three named fonts, glyphs rasterised on demand at the real
// pixel size into atlas images, and line layout (word wrapping for Latin, character wrapping
// for Chinese, alignment, shrinking to fit). A glyph missing from the asked font is taken from
// the others, so no character shows as a blank box.
#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/image.h"

namespace eng {

struct LaidGlyph {
  int font;        // index of the face it comes from
  uint32_t glyph;  // glyph index in that face
  size_t byte;     // offset of its character in the text
  int line;
  float x, baseline;  // pen position in pixels inside the box, origin bottom left
  float advance;
};

struct LaidLine {
  size_t begin, end;  // bytes of the text on this line, trailing spaces left out
  float x, width;     // start and ink width in pixels after alignment
  float baseline;
};

struct TextLayout {
  int pixelSize = 0;                  // the size it was set in (smaller than asked when shrunk)
  float lineHeight = 0;               // pixels from one baseline to the next
  float ascender = 0, descender = 0;  // of the asked font at pixelSize (descender below 0)
  bool fits = true;                   // every line inside the box
  std::vector<LaidLine> lines;
  std::vector<LaidGlyph> glyphs;
};

struct TextRequest {
  std::string font = "body";
  int pixelSize = 28;
  glm::vec2 box{0};  // pixels
  bool wrap = true;
  bool shrinkToFit = true;
  int align = 1;   // 0 left, 1 centre, 2 right
  int valign = 1;  // 0 top, 1 middle, 2 bottom
  bool operator==(const TextRequest&) const = default;
};

// A rasterised glyph in an atlas. The bitmap sits at offset (left, top edge) from the pen on
// the baseline, y up.
struct GlyphImage {
  std::shared_ptr<const Image> atlas;  // null for blank glyphs (spaces)
  glm::vec4 uv{0};                     // u0, v0 (top), u1, v1
  glm::vec2 offset{0}, size{0};        // pixels
};

class TextEngine {
 public:
  // Looks for the fonts under "Fonts/" in these resource roots first, then in the system.
  explicit TextEngine(const std::vector<std::filesystem::path>& roots);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Index of a font by name ("body", "display", "icons"); unknown names give "body".
  int fontIndex(const std::string& name) const;
  bool loaded(int font) const;

  TextLayout layout(const std::string& text, const TextRequest& request);
  // outline: rim width in pixels, 0 for the plain glyph. Valid until the next trim().
  const GlyphImage& glyph(int font, uint32_t glyph, int pixelSize, int outline);
  // Between frames: when the atlases outgrew their budget they start again, empty.
  void trim();
  size_t atlasCount() const;
  uint64_t glyphsRasterised() const;  // since it was made, for the measuring tools

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
