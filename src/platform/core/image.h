// An RGBA8 picture in memory, rows from the top. Decoded from PNG or JPEG bytes, saved as PNG.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
  uint64_t revision = 0;      // bumped when pixels change, so the renderer re-uploads

  static std::optional<Image> decode(const std::vector<uint8_t>& bytes, std::string* error);
  static std::optional<Image> load(const std::filesystem::path& file, std::string* error);
  bool savePng(const std::filesystem::path& file) const;
  uint32_t pixel(int x, int y) const;  // 0xAABBGGRR as stored
};

}  // namespace eng
