#include "career/shorts_names.h"

#include <array>
#include <cctype>
#include <map>

#include "platform/core/image.h"
#include "platform/resources/resources.h"

namespace career {

namespace {

struct NamedColour {
  glm::vec3 rgb;  // 0..1
  const char* name;
};
// The colours the shorts are dyed in; a picture's pixels count for the nearest.
const std::array<NamedColour, 17> kColours{{
    {{0.78f, 0.09f, 0.13f}, "红色"},
    {{0.09f, 0.25f, 0.70f}, "蓝色"},
    {{0.09f, 0.09f, 0.10f}, "黑色"},
    {{0.94f, 0.94f, 0.93f}, "白色"},
    {{0.85f, 0.66f, 0.16f}, "金色"},
    {{0.09f, 0.55f, 0.27f}, "绿色"},
    {{0.43f, 0.16f, 0.59f}, "紫色"},
    {{0.94f, 0.43f, 0.08f}, "橙色"},
    {{0.06f, 0.12f, 0.31f}, "藏青"},
    {{0.59f, 0.61f, 0.65f}, "灰色"},
    {{0.90f, 0.35f, 0.59f}, "粉色"},
    {{0.08f, 0.59f, 0.59f}, "青色"},
    {{0.47f, 0.08f, 0.14f}, "酒红"},
    {{0.98f, 0.82f, 0.12f}, "黄色"},
    {{0.35f, 0.67f, 0.90f}, "天蓝"},
    {{0.05f, 0.35f, 0.24f}, "墨绿"},
    {{0.27f, 0.08f, 0.43f}, "深紫"},
}};

size_t nearest(glm::vec3 c) {
  size_t best = 0;
  float bestD = 1e9f;
  for (size_t i = 0; i < kColours.size(); ++i) {
    glm::vec3 d = c - kColours[i].rgb;
    float dd = glm::dot(d, d);
    if (dd < bestD) bestD = dd, best = i;
  }
  return best;
}

// The number at the end of the code ("MT63" -> "63"), or "".
std::string trailingNumber(const std::string& code) {
  size_t i = code.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(code[i - 1]))) --i;
  return code.substr(i);
}

// The word that tells the special shorts from the ordinary ones.
std::string kindWord(const std::string& code) {
  if (code.rfind("AWARD", 0) == 0) return "冠军款 ";
  if (code.rfind("XMAS", 0) == 0) return "节日款";
  if (code == "Cloth1") return "经典款";
  return "";
}

}  // namespace

ShortsLook shortsLook(eng::Resources& res, const std::string& code) {
  ShortsLook look{code};
  auto img = res.image("Cloth/" + code);
  if (!img || img->width <= 0 || img->height <= 0 ||
      img->rgba.size() < size_t(img->width) * size_t(img->height) * 4)
    return look;
  // The legs only: rows from below the waistband (0.12) down to the short hem (0.54), so
  // the band and the long-leg part do not outvote the shorts' own colour.
  std::map<size_t, int> votes;
  const int steps = 32;
  for (int j = 0; j < steps; ++j)
    for (int i = 0; i < steps; ++i) {
      int x = (i * img->width) / steps + img->width / (2 * steps);
      int y = int((0.12f + 0.42f * (j + 0.5f) / steps) * float(img->height));
      const uint8_t* p = &img->rgba[(size_t(y) * size_t(img->width) + size_t(x)) * 4];
      ++votes[nearest(glm::vec3(p[0], p[1], p[2]) / 255.f)];
    }
  size_t first = votes.begin()->first, second = first;
  int firstVotes = -1, secondVotes = -1;
  for (auto [colour, n] : votes) {
    if (n > firstVotes) {
      second = first, secondVotes = firstVotes;
      first = colour, firstVotes = n;
    } else if (n > secondVotes) {
      second = colour, secondVotes = n;
    }
  }
  if (secondVotes < 0) second = first;
  look.main = glm::vec4(kColours[first].rgb, 1);
  look.second = glm::vec4(kColours[second].rgb, 1);
  std::string kind = kindWord(code), number = trailingNumber(code);
  look.name = std::string(kColours[first].name) + " " + kind + number;
  while (!look.name.empty() && look.name.back() == ' ') look.name.pop_back();
  return look;
}

}  // namespace career
