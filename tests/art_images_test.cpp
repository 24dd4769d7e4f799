// The baked pictures: every entry of the image catalogue is a PNG of the size it lists.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>

#include "art_catalogue.h"

namespace {

TEST(ArtImages, EveryCataloguePictureIsAPngOfItsListedSize) {
  auto rows = art_test::catalogue(art_test::repoRoot() / "art/images/README.md");
  ASSERT_GT(rows.size(), 50u) << "the image catalogue table did not parse";
  const std::regex size(R"(^\s*(\d+)x(\d+)\s*\|)");
  for (const auto& r : rows) {
    if (r.path.find('<') != std::string::npos || r.path.find('.') != std::string::npos)
      continue;  // the flag pattern and the country list, checked with the flags
    SCOPED_TRACE(r.path);
    std::ifstream in(art_test::bakedDir() / (r.path + ".png"), std::ios::binary);
    ASSERT_TRUE(in) << "missing: build the `bake` target";
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    ASSERT_EQ(std::memcmp(h, "\x89PNG\r\n\x1a\n", 8), 0);
    int w = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    int ht = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.cells, m, size)) << "row lists no size";
    EXPECT_EQ(w, std::stoi(m[1]));
    EXPECT_EQ(ht, std::stoi(m[2]));
  }
}

}  // namespace
