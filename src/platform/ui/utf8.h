// UTF-8 decoding for the interface: code points with the bytes they came from. A byte that
// does not start a valid sequence decodes as U+FFFD on its own, so nothing read is lost or
// runs past the end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CodePoint {
  uint32_t value;
  size_t byte;    // offset of its first byte
  size_t length;  // bytes it takes
};

std::vector<CodePoint> utf8Decode(std::string_view s);
void utf8Append(std::string& out, uint32_t codePoint);

// Chinese, Japanese and Korean characters: a line may break before or after any of them.
bool isWideScript(uint32_t c);
// Punctuation that may not start a line (closing marks) or end one (opening marks).
bool noBreakBefore(uint32_t c);
bool noBreakAfter(uint32_t c);

}  // namespace eng
