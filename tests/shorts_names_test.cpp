// The name a pair of shorts is shown by: its main colour, read from its own picture, and the
// number of its code; a code without a readable picture is shown as it is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "career/shorts_names.h"
#include "platform/core/image.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// A shorts picture: `main` over most of the legs, a band of `second` across them.
void writeShorts(const fs::path& dir, const std::string& code, glm::u8vec3 main,
                 glm::u8vec3 second) {
  eng::Image img;
  img.width = img.height = 64;
  img.rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      glm::u8vec3 c = (y >= 20 && y < 28) ? second : main;
      uint8_t* p = &img.rgba[size_t(y * 64 + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  fs::create_directories(dir / "Cloth");
  ASSERT_TRUE(img.savePng(dir / "Cloth" / (code + ".png")));
}

TEST(ShortsNames, ColourAndNumberFromThePictureAndTheCodeWhenThereIsNone) {
  fs::path dir = fs::temp_directory_path() / ("shorts_names_" + std::to_string(::getpid()));
  writeShorts(dir, "MT63", {20, 150, 150}, {16, 30, 80});         // teal with a navy band
  writeShorts(dir, "AWARDCLOTH2", {22, 22, 26}, {230, 176, 40});  // black and gold
  eng::Resources res({dir});

  career::ShortsLook teal = career::shortsLook(res, "MT63");
  EXPECT_EQ(teal.name, "青色 63");
  EXPECT_NEAR(teal.main.g, 150 / 255.f, 0.02f);
  EXPECT_NEAR(teal.second.b, 80 / 255.f, 0.02f);  // the band is the second colour
  EXPECT_EQ(career::shortsLook(res, "AWARDCLOTH2").name, "黑色 冠军款 2");
  // No picture: the code itself, rather than a blank or a made-up name.
  EXPECT_EQ(career::shortsLook(res, "MT9").name, "MT9");
  fs::remove_all(dir);
}

}  // namespace
