/*
 * Turns UTF-8 bytes into code points and back, and classifies single code points for line
 * breaking. Decoding, counting and truncating share one strict validator, so they agree on what a
 * character is, broken bytes included. No state is kept between calls.
 */
#include "platform/ui/utf8.h"

#include <algorithm>

#include "platform/ui/widgets.h"

namespace eng {

namespace {
constexpr uint32_t kReplacement = 0xFFFD;

// Length of a valid sequence starting at s[i], or 0.
size_t sequenceAt(std::string_view s, size_t i, uint32_t& out) {
  auto b = [&](size_t k) { return static_cast<uint8_t>(s[i + k]); };
  uint8_t c = b(0);
  if (c < 0x80) {
    out = c;
    return 1;
  }
  size_t n;
  // min is the smallest value that needs n bytes: C0 80 gives 0, below 0x80, and is refused.
  uint32_t v, min;
  if ((c & 0xE0) == 0xC0)
    n = 2, v = c & 0x1F, min = 0x80;
  else if ((c & 0xF0) == 0xE0)
    n = 3, v = c & 0x0F, min = 0x800;
  else if ((c & 0xF8) == 0xF0)
    n = 4, v = c & 0x07, min = 0x10000;
  else
    return 0;
  // Tested before the later bytes are read, so a sequence cut off by the end is refused, not
  // overread.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    // Six bits per continuation byte: E4 B8 AD goes 4, 0x138, 0x4E2D.
    v = (v << 6) | (b(k) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  out = v;
  return n;
}
}  // namespace

std::vector<CodePoint> utf8Decode(std::string_view s) {
  std::vector<CodePoint> out;
  // No code point takes less than a byte, so the vector never regrows.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    uint32_t v = 0;
    size_t n = sequenceAt(s, i, v);
    if (n == 0) {
      out.push_back({kReplacement, i, 1});
      // Only one byte is skipped, so a good character after a broken one survives: E4 B8 41 yields
      // U+FFFD twice, then 'A'.
      i += 1;
    } else {
      out.push_back({v, i, n});
      i += n;
    }
  }
  return out;
}

void utf8Append(std::string& out, uint32_t c) {
  // Replaced before the length is chosen, so a surrogate is written as EF BF BD.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isWideScript(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool noBreakBefore(uint32_t c) {
  static constexpr uint32_t kClosing[] = {
      0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0xFF09, 0x300D,
      0x300F, 0x3011, 0x3009, 0x300B, 0x201D, 0x2019, 0x2026, 0xFF05, 0x30FC, 0x3005,
      '!',    ',',    '.',    ':',    ';',    '?',    ')',    ']',    '%'};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool noBreakAfter(uint32_t c) {
  static constexpr uint32_t kOpening[] = {0xFF08, 0x300C, 0x300E, 0x3010, 0x3008,
                                          0x300A, 0x201C, 0x2018, '(',    '['};
  return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

size_t utf8Length(const std::string& s) { return utf8Decode(s).size(); }

std::string utf8Truncate(const std::string& s, size_t characters) {
  auto cps = utf8Decode(s);
  if (cps.size() <= characters) return s;
  // The first character left out marks the cut, so kept bytes stay as they were, broken ones too.
  return s.substr(0, cps[characters].byte);
}

}  // namespace eng
