#include "fighter/career_fighter.h"

#include <algorithm>

#include "career/progress_keys.h"
#include "fighter/roster_keys.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {

void scaleForSecondCareer(FighterRecord& r) {
  float target = secondCareerTarget(r.StageInt);
  r.SecondCareerTotalStrength = target;
  float sum = r.sumOfAttributes();
  if (sum <= 0) return;  // nothing to scale (a record without attributes)
  float factor = target / sum;
  for (float* a : {&r.Health, &r.Stamina, &r.Power, &r.Speed, &r.Defense}) *a *= factor;
  r.Defense = std::min(r.Defense, kSecondCareerDefenseCap);
}

// One slot, in the order the hand-over has always written it.
void writeSlot(const FighterRecord& r, eng::SavedKeys& s, const keys::FighterSlot& slot,
               bool opponent) {
  s.set(slot.CountryName(), r.CountryName);
  s.set(slot.Name(), r.Name);
  s.set(slot.Surname(), r.Surname);
  s.set(slot.Age(), r.Age);
  s.set(keys::FightStage, r.StageInt);
  s.set(slot.Definition(), r.DefinitionInt);
  s.set(keys::Arena, r.ArenaInt);
  s.set(slot.Cloth(), r.ClothName);
  s.set(slot.Skin(), r.SkinName);
  s.set(slot.Height(), r.Height);
  s.set(slot.Fat(), r.Fat);
  s.set(slot.Muscle(), r.Muscle);
  s.set(slot.Slim(), r.Slim);
  s.set(slot.Health(), r.Health);
  s.set(slot.Stamina(), r.Stamina);
  s.set(slot.Power(), r.Power);
  s.set(slot.Speed(), r.Speed);
  s.set(slot.Defense(), r.Defense);
  s.set(slot.TotalStrength(), r.TotalStrength);
  s.set(slot.Hair(), r.HairInt);
  s.set(slot.HairColor(), r.HairColorString);
  s.set(slot.Beard(), r.BeardInt);
  s.set(slot.BeardColor(), r.BeardColorString);
  s.set(slot.MeshInt(), r.MeshInt);
  if (opponent) s.set(keys::CareerStageFighter, r.StageInt);
  s.set(slot.ShortLength(), r.LongShortF);
  s.set(slot.SpecialAttackLength(), int(r.SpecialAttacks.size()));
  for (size_t i = 0; i < r.SpecialAttacks.size(); ++i)
    s.set(slot.SpecialAttack(int(i)), r.SpecialAttacks[i]);
  s.set(slot.PunchesOrKicks(), r.PunchesKicks);

  // Style flags in this order; a later set flag wins; with none set the keys stay as they are.
  const eng::BuiltKey<int> style[4] = {slot.StandardStyle(), slot.BoxerStyle(),
                                       slot.KickBoxerStyle(), slot.MaoThaiStyle()};
  const bool flags[3] = {r.StandardBool, r.BoxerBool, r.KickBoxerBool};
  for (int f = 0; f < 3; ++f) {
    if (!flags[f]) continue;
    for (int k = 0; k < 4; ++k) s.set(style[k], k == f ? 1 : 0);
  }
}

}  // namespace

void handOver(FighterRecord& r, eng::SavedKeys& store, bool player1, bool player2) {
  if (r.CareerBool && store.get(keys::SecondCareer) == 1) scaleForSecondCareer(r);
  if (player2) writeSlot(r, store, keys::Enemy, true);
  if (player1) writeSlot(r, store, keys::Player1, false);
}

CareerFighter::CareerFighter() {
  expose("CareerFight", &CareerFighter::CareerFight);
}

CareerFighter::CareerFighter(const FighterRecord& r) : CareerFighter() {
  static_cast<FighterRecord&>(*this) = r;
}

void CareerFighter::Start() {
  TotalStrength = Speed + Power + Stamina + Health + Defense;
  auto* image = object().get<eng::ImageWidget>();
  auto* button = object().get<eng::Button>();
  if (!image || !button) return;
  bool open = world().store().get(keys::CareerStage) >= StageInt;
  image->color = open ? glm::vec4(1) : glm::vec4(1, 1, 1, 0.4f);
  button->interactable = open;
}

void CareerFighter::StartCareerFight(bool player1, bool player2) {
  handOver(*this, world().store(), player1, player2);
}

void CareerFighter::CareerFight() { StartCareerFight(false, true); }

}  // namespace fighter
