/*
 * Turns a fighter record into the saved keys from which the next fight is set up. A hand-over
 * first scales the record if a second career asks for it, then passes each value through a
 * KeyWriter into the opponent's slot, the user's slot or both. The behaviour is a thin shell
 * around this: Start totals the attributes and locks or opens a stage button, and pressing the
 * button hands the fighter over as opponent. TotalStrength is written as it stands in the record,
 * so Start has to come before the hand-over.
 */
#include "fighter/career_fighter.h"

#include <algorithm>

#include "career/progress_keys.h"
#include "fighter/roster_keys.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace fighter {

namespace {

// Multiplies all five attributes by one factor, which keeps their proportions. For stage 20 the
// target is 20 × 2.5 + 350 = 400, so a record summing to 200 is doubled. The defence cap comes
// last and its excess is not shared out: a defence of 60 becomes 120, then 115, and the sum ends
// at 395.
void scaleForSecondCareer(FighterRecord& r) {
  float target = secondCareerTarget(r.StageInt);
  r.SecondCareerTotalStrength = target;
  float sum = r.sumOfAttributes();
  if (sum <= 0) return;  // nothing to scale (a record without attributes)
  float factor = target / sum;
  for (float* a : {&r.Health, &r.Stamina, &r.Power, &r.Speed, &r.Defense}) *a *= factor;
  r.Defense = std::min(r.Defense, kSecondCareerDefenseCap);
}

// The type of the key picks the setter, and the value converts to it, so a field cannot be stored
// under the wrong kind of key.
struct Writer {
  KeyWriter& out;
  void operator()(const eng::BuiltKey<int>& k, int v) { out.setInt(k.name, v); }
  void operator()(const eng::BuiltKey<float>& k, float v) { out.setFloat(k.name, v); }
  void operator()(const eng::BuiltKey<std::string>& k, const std::string& v) {
    out.setText(k.name, v);
  }
  void operator()(eng::IntKey k, int v) { out.setInt(k.name, v); }
};

// One slot, in the order the hand-over has always written it.
void writeSlot(const FighterRecord& r, KeyWriter& out, const keys::FighterSlot& slot,
               bool opponent) {
  Writer set{out};
  set(slot.CountryName(), r.CountryName);
  set(slot.Name(), r.Name);
  set(slot.Surname(), r.Surname);
  set(slot.Age(), r.Age);
  set(keys::FightStage, r.StageInt);
  set(slot.Definition(), r.DefinitionInt);
  set(keys::Arena, r.ArenaInt);
  set(slot.Cloth(), r.ClothName);
  set(slot.Skin(), r.SkinName);
  set(slot.Height(), r.Height);
  set(slot.Fat(), r.Fat);
  set(slot.Muscle(), r.Muscle);
  set(slot.Slim(), r.Slim);
  set(slot.Health(), r.Health);
  set(slot.Stamina(), r.Stamina);
  set(slot.Power(), r.Power);
  set(slot.Speed(), r.Speed);
  set(slot.Defense(), r.Defense);
  set(slot.TotalStrength(), r.TotalStrength);
  set(slot.Hair(), r.HairInt);
  set(slot.HairColor(), r.HairColorString);
  set(slot.Beard(), r.BeardInt);
  set(slot.BeardColor(), r.BeardColorString);
  set(slot.MeshInt(), r.MeshInt);
  // This key belongs to no slot; writing it for the user's fighter as well would replace the
  // opponent's stage.
  if (opponent) set(keys::CareerStageFighter, r.StageInt);
  set(slot.ShortLength(), r.LongShortF);
  set(slot.SpecialAttackLength(), int(r.SpecialAttacks.size()));
  // Nothing removes entries left by an earlier fighter with more attacks, so the length written
  // above marks how many are valid.
  for (size_t i = 0; i < r.SpecialAttacks.size(); ++i)
    set(slot.SpecialAttack(int(i)), r.SpecialAttacks[i]);
  set(slot.PunchesOrKicks(), r.PunchesKicks);

  // Style flags in this order; a later set flag wins; with none set the keys stay as they are.
  const eng::BuiltKey<int> style[4] = {slot.StandardStyle(), slot.BoxerStyle(),
                                       slot.KickBoxerStyle(), slot.MaoThaiStyle()};
  // Three flags face four keys: a set flag writes 1 to its own key and 0 to the others, so
  // MaoThaiStyle only ever receives 0 here.
  const bool flags[3] = {r.StandardBool, r.BoxerBool, r.KickBoxerBool};
  for (int f = 0; f < 3; ++f) {
    if (!flags[f]) continue;
    for (int k = 0; k < 4; ++k) set(style[k], k == f ? 1 : 0);
  }
}

struct StoreWriter : KeyWriter {
  eng::SavedKeys& s;
  explicit StoreWriter(eng::SavedKeys& store) : s(store) {}
  void setInt(std::string_view k, int v) override { s.setInt(k, v); }
  void setFloat(std::string_view k, float v) override { s.setFloat(k, v); }
  void setText(std::string_view k, const std::string& v) override { s.setText(k, v); }
};

}  // namespace

void handOver(FighterRecord& r, bool secondCareer, KeyWriter& out, bool player1, bool player2) {
  // Scaling precedes both slots, so they receive the same values.
  if (r.CareerBool && secondCareer) scaleForSecondCareer(r);
  if (player2) writeSlot(r, out, keys::Enemy, true);
  if (player1) writeSlot(r, out, keys::Player1, false);
}

void handOver(FighterRecord& r, eng::SavedKeys& store, bool player1, bool player2) {
  StoreWriter out(store);
  handOver(r, store.get(keys::SecondCareer) == 1, out, player1, player2);
}

CareerFighter::CareerFighter() { expose("CareerFight", &CareerFighter::CareerFight); }

CareerFighter::CareerFighter(const FighterRecord& r) : CareerFighter() {
  // Assigns only the record part of the object; the behaviour part stays as the delegated
  // constructor set it up.
  static_cast<FighterRecord&>(*this) = r;
}

void CareerFighter::Start() {
  // Done before the early return, because fighters without a stage button need their total too.
  TotalStrength = Speed + Power + Stamina + Health + Defense;
  auto* image = object().get<eng::ImageWidget>();
  auto* button = object().get<eng::Button>();
  if (!image || !button) return;
  // Reaching the stage is enough: with CareerStage at 3, stage 3 is open and stage 4 is locked.
  bool open = world().store().get(keys::CareerStage) >= StageInt;
  image->color = open ? glm::vec4(1) : glm::vec4(1, 1, 1, 0.4f);
  button->interactable = open;
}

void CareerFighter::StartCareerFight(bool player1, bool player2) {
  handOver(*this, world().store(), player1, player2);
}

void CareerFighter::CareerFight() { StartCareerFight(false, true); }

}  // namespace fighter
