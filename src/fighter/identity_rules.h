// Rules of the identity and fighting-style pages as pure functions: text limits in
// characters, the age check, and what each fighting style writes.
#pragma once
#include <array>
#include <string>

namespace fighter {

// Limits in characters (code points, so a Chinese name counts its characters, not bytes).
inline constexpr size_t kNameLimit = 10;
inline constexpr size_t kSurnameLimit = 10;
inline constexpr size_t kCountryLimit = 12;
inline constexpr size_t kAgeLimit = 2;

// An edit is accepted when it fits its limit; otherwise the field goes back to `accepted`.
// Returns the text the page keeps.
std::string acceptEdit(const std::string& edited, const std::string& accepted, size_t limit);

// The age to save: a whole number of at least 18, else "18".
struct AgeCheck {
  std::string age;
  bool parsed;  // the text was a whole number
  int number;   // as parsed (0 when not)
};
AgeCheck checkAge(const std::string& typed);

enum class FightingStyle : int { Standard = 0, Boxing = 1, KickBoxing = 2, MuayThai = 3 };
inline constexpr int kStyleCount = 4;

// What a style writes besides its code: the one-hot flags (Standard, Boxer, KickBoxer,
// MaoThai), the punch-or-kick bias, the stance pair the fight and the preview pose with,
// and the name that is logged.
struct StyleRow {
  const char* name;
  std::array<int, 4> flags;
  float punchesOrKicks;
  float stance, idleStance;
};
const StyleRow& styleRow(FightingStyle style);

}  // namespace fighter
