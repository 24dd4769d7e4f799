// The texts that the prize boards, the gold roll and the gift set at run time: English as the
// game writes them, Chinese from the localisation table when it has the key. A "{}" in the
// Chinese text takes the item or fighter name.
#pragma once
#include <string>

namespace career {

struct Phrase {
  const char* key;
  const char* english;  // the name, when there is one, follows it
  const char* englishTail = "";
};

inline constexpr Phrase kCongratulation{"wheel.congratulation", "CONGRATULATION!"};
inline constexpr Phrase kUnlucky{"wheel.unlucky", "UNLUCKY!"};
inline constexpr Phrase kWonBoost{"wheel.won.boost", "YOU WON A NEW BOOST!"};
inline constexpr Phrase kWonFiveGold{"wheel.won.gold", "YOU WON 5 GOLD!"};
inline constexpr Phrase kPlusFiveGold{"wheel.plus.gold", "+5 GOLD!"};
inline constexpr Phrase kHaveShorts{"wheel.have.shorts", "YOU ALLREADY HAVE THIS ", " SHORTS! "};
inline constexpr Phrase kNewShorts{"wheel.new.shorts", "YOU WON A BRAND NEW ", " SHORT! "};
inline constexpr Phrase kHaveLegend{"wheel.have.legend", "YOU ALLREADY HAVE THIS ", " LEGEND! "};
inline constexpr Phrase kNewLegend{"wheel.new.legend",
                                   "WOW! AMAZING! YOU GOT IT! YOU WON A LEGEND! ",
                                   " This Fighter is now yours!"};

std::string phrase(const Phrase& p, const std::string& name = "");

}  // namespace career
