/*
 * Holds the rules behind the identity pages: the text limit test, the age check and the fixed
 * values of each fighting style.
 */
#include "fighter/identity_rules.h"

#include <charconv>

#include "platform/ui/widgets.h"

namespace fighter {

std::string acceptEdit(const std::string& edited, const std::string& accepted, size_t limit) {
  return eng::utf8Length(edited) <= limit ? edited : accepted;
}

AgeCheck checkAge(const std::string& typed) {
  int n = 0;
  const char* end = typed.data() + typed.size();
  auto [ptr, ec] = std::from_chars(typed.data(), end, n);
  // The whole text must be a number: "26a" stops before the end and counts as unparsed, so the age
  // becomes 18.
  bool parsed = !typed.empty() && ec == std::errc() && ptr == end;
  if (!parsed) n = 0;
  return {parsed && n >= 18 ? typed : std::string("18"), parsed, n};
}

const StyleRow& styleRow(FightingStyle style) {
  static const std::array<StyleRow, kStyleCount> rows{{
      {"Standard", {1, 0, 0, 0}, 0.0f, 0.0f, 0.3f},
      {"Boxing", {0, 1, 0, 0}, -0.35f, 1.0f, 0.5f},
      {"KickBoxing", {0, 0, 1, 0}, 0.3f, 0.0f, 0.0f},
      {"Muay Thai", {0, 0, 0, 1}, 0.35f, 0.0f, 1.0f},
  }};
  int i = static_cast<int>(style);
  // A style outside the table gets the Standard row.
  return rows[size_t(i >= 0 && i < kStyleCount ? i : 0)];
}

}  // namespace fighter
