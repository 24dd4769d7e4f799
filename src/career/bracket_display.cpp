/*
 * Fills a bracket screen's name and flag widgets from slot numbers, blanking the name and hiding
 * the flag of an entry whose slot is not yet known.
 */
#include "career/bracket_display.h"

#include "career/fighter_display.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {
constexpr glm::vec4 kGold{1.0f, 0.77f, 0.2f, 1};
constexpr glm::vec4 kText{0.96f, 0.95f, 0.93f, 1};
}  // namespace

void BracketDisplay::show(eng::World& world, const std::array<std::string, 8>& surnames,
                          const std::array<std::string, 8>& countries,
                          const bracket::Rounds& rounds, int userSlot) const {
  // Either widget of an entry may be unset, so each is tested on its own. The range test guards
  // the lookups: an undecided slot is -1, which as size_t would index far outside the eight names.
  auto put = [&](const BracketEntry& e, int slot) {
    bool known = slot >= 0 && slot < 8;
    if (e.name) {
      e.name->text = known ? surnames[size_t(slot)] : "";
      e.name->color = slot == userSlot ? kGold : kText;
    }
    if (auto* f = e.flag.get()) {
      if (known)
        showFlag(world, f, countries[size_t(slot)]);
      else
        f->object().setActive(false);
    }
  };
  for (int k = 0; k < 8; ++k) put(first[size_t(k)], k);
  for (int k = 0; k < 4; ++k) put(semi[size_t(k)], rounds.semi[size_t(k)]);
  for (int k = 0; k < 2; ++k) put(final[size_t(k)], rounds.final[size_t(k)]);
  put(champion, rounds.champion);
}

}  // namespace career
