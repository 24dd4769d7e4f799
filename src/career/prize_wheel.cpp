/*
 * Draws a weighted random prize and pays it through a spinning wheel. GetItems decides the prize
 * first; gold is paid at once, while any other prize sets one Win flag on the SpinningGamble and
 * starts it. As the wheel turns, Update sends each passing segment's event to its own object, and
 * the handler whose flag is set stops the slowed wheel and messages the GambleScript. That
 * script's Won method saves the reward and starts ShowBoard, which finally resets the wheel and
 * its flags. The two classes talk by message name, so the exposed names and the sent strings must
 * stay equal.
 */
#include "career/prize_wheel.h"

#include <cmath>

#include "career/economy_texts.h"
#include "career/progress_keys.h"
#include "career/store_keys.h"
#include "career/store_players.h"
#include "career/store_previews.h"
#include "fighter/shorts_items.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/ui/widgets.h"
#include "services/reward_video_hooks.h"

namespace career {

// The limits are inclusive. With the default shares 0 to 40 gives shorts, 41 to 70 a boost, 71 to
// 90 gold and anything above a legendary fighter.
PrizeClass prizeClass(int a, const PrizeShares& s) {
  if (float(a) <= s.cloth) return PrizeClass::Shorts;
  if (float(a) <= s.cloth + s.boost) return PrizeClass::Boost;
  if (float(a) <= s.cloth + s.boost + s.gold) return PrizeClass::Gold;
  return PrizeClass::Legendary;
}

// The limits are exclusive here, unlike in prizeClass. With four shares of 25, 24 is still a perk
// and 25 is already training.
BoostKind boostKind(int r, const BoostShares& s) {
  if (float(r) < s.perk) return BoostKind::Perk;
  if (float(r) < s.perk + s.training) return BoostKind::Training;
  if (float(r) < s.perk + s.training + s.experience) return BoostKind::Experience;
  return BoostKind::BoostPoint;
}

// These strings are sent as messages by passed, so each must match a name exposed in the
// SpinningGamble constructor, "Figher" included.
const char* segmentEvent(Segment s) {
  switch (s) {
    case Segment::Fighter:
      return "Figher";
    case Segment::Cloth:
      return "Cloth";
    case Segment::HealthPack:
      return "HealthPack";
    case Segment::Perks:
      return "Perks";
    case Segment::Boosts:
      return "Boosts";
    case Segment::TrainingPoints:
      return "TrainingPoints";
  }
  return "";
}

int segmentUnderArrow(double turns) {
  // The arrow stands still at the top: it reads the wheel at the angle turned back.
  double p = std::fmod(-turns, 1.0);
  // fmod keeps the sign of its first operand, so a wheel turned forward gives a negative part. A
  // quarter turn gives -0.25, then 0.75, and 0.75 * 6 = 4.5 selects segment 4.
  if (p < 0) p += 1;
  // Adding 1 to a tiny negative part can round to exactly 1, which would index one past the last
  // segment; the min prevents that.
  return std::min(kSegments - 1, int(p * kSegments));
}

// ---- SpinningGamble

SpinningGamble::SpinningGamble() {
  expose("StartSpinning", &SpinningGamble::StartSpinning);
  expose("ResetSpinning", &SpinningGamble::ResetSpinning);
  expose("Figher", &SpinningGamble::Figher);
  expose("Cloth", &SpinningGamble::Cloth);
  expose("HealthPack", &SpinningGamble::HealthPack);
  expose("Perks", &SpinningGamble::Perks);
  expose("Boosts", &SpinningGamble::Boosts);
  expose("TrainingPoints", &SpinningGamble::TrainingPoints);
}

// Sets the same speed as StartSpinning, so the order of the two does not matter.
void SpinningGamble::Start() { speed = kStartSpeed; }

// The turn count is kept, so a new spin goes on from where the last one stopped. The Win flags are
// not touched here; spin sets one afterwards.
void SpinningGamble::StartSpinning() {
  speed = kStartSpeed;
  object().setActive(true);
  SpinningArrow.setActive(true);
}

// The speed falls by 1 per second, so going from 5 to 0.85 takes about 4.15 seconds. It then stays
// constant and a full turn takes about 2.35 seconds, which bounds the wait for the wanted segment.
void SpinningGamble::Update() {
  if (speed > kSlowSpeed) speed -= world().deltaTime();
  if (speed <= 0) return;
  // The middles of the segments pass the arrow where turns * kSegments + 0.5 is a whole number.
  double before = turns;
  turns += double(world().deltaTime()) * speed / kSecondsPerTurn;
  double x0 = before * kSegments + 0.5, x1 = turns * kSegments + 0.5;
  // Visits every whole number after x0 up to and including x1, so a long frame skips no segment
  // and none fires twice. From 1.4 to 3.2 it handles 2 and 3.
  for (double n = std::floor(x0) + 1; n <= x1; ++n) {
    // Turning clockwise brings the segments to the arrow in falling order, so the index is -n
    // modulo 6: n = 1 gives 5 and n = 2 gives 4. The outer steps turn a negative remainder into a
    // valid index.
    int i = ((-int(std::fmod(n, kSegments))) % kSegments + kSegments) % kSegments;
    passed(kWheel[size_t(i)]);
    // The handler reached through passed assigns exactly 0, so the equality test is reliable. The
    // frame may have turned past the middle, and for n = 3 the wheel is set back to 2.5 / 6 of a
    // turn.
    if (speed == 0) {  // stopped on this segment: it stays under the arrow
      turns = (n - 0.5) / kSegments;
      break;
    }
  }
  place();
}

// Whole turns are dropped before the conversion to float, so precision does not fade as the count
// grows: 3.25 turns give -90 degrees.
void SpinningGamble::place() {
  eng::RectTransform* r = disc ? disc.get() : object().get<eng::RectTransform>();
  if (r) r->rotation = float(-std::fmod(turns, 1.0) * 360);  // clockwise on screen
}

void SpinningGamble::passed(Segment s) { object().sendMessage(segmentEvent(s)); }

namespace {
struct SegmentRule {
  bool SpinningGamble::*flag;
  const char* handler;
};
}  // namespace

// A segment stops the wheel only for its own prize and only once the wheel has slowed down.
// The decay leaves the speed at or just under the slow speed, so both count as slowed: a
// speed left exactly at it would otherwise never stop the wheel nor pay.
#define SEGMENT_EVENT(event, flagName, handlerName)              \
  void SpinningGamble::event() {                                 \
    if (!(flagName) || speed > kSlowSpeed || speed <= 0) return; \
    speed = 0;                                                   \
    if (GambleGO) GambleGO->sendMessage(handlerName);            \
  }
// Each line ties a segment to its flag and to the GambleScript method that pays it. Setting the
// speed to 0 before the message also blocks a second payment, since a standing wheel fails the
// test.
SEGMENT_EVENT(Cloth, WinClothBool, "WonCloth")
SEGMENT_EVENT(Figher, WinFighterBool, "WonFighter")
SEGMENT_EVENT(Perks, WinPerksBool, "WonPerks")
SEGMENT_EVENT(TrainingPoints, WinTrainingPointsBool, "WonTraining")
SEGMENT_EVENT(HealthPack, WinHealthBool, "WonHealthBoost")
SEGMENT_EVENT(Boosts, WinBoostBool, "WonBoost")
#undef SEGMENT_EVENT

void SpinningGamble::ResetSpinning() {
  // All flags must drop together: one left over would let the next spin stop on the old prize's
  // segment.
  speed = 0;
  WinClothBool = WinFighterBool = WinPerksBool = WinTrainingPointsBool = WinHealthBool =
      WinBoostBool = false;
  SpinningArrow.setActive(false);
  // The models that showed a won fighter go back to the store's own display.
  if (GambleGO && (Fighter1Image || Fighter2Image)) GambleGO->sendMessage("ShowFighter");
  // Blank swatches keep the last won shorts from showing on the next board.
  auto white = world().resources().image("Cloth/WHITE");
  for (auto* swatch : {ClothMesh1.get(), ClothMesh2.get()})
    if (swatch) swatch->sprite = white;
}

// ---- GambleScript

GambleScript::GambleScript() : ClothList(fighter::shortsItems()) {
  expose("GetItems", &GambleScript::GetItems);
  expose("HideGameObject", &GambleScript::HideGameObject);
  expose("WonCloth", &GambleScript::WonCloth);
  expose("WonFighter", &GambleScript::WonFighter);
  expose("WonPerks", &GambleScript::WonPerks);
  expose("WonTraining", &GambleScript::WonTraining);
  expose("WonHealthBoost", &GambleScript::WonHealthBoost);
  expose("WonBoost", &GambleScript::WonBoost);
}

// Null when SpinningGO is unset or carries no wheel; callers test for it.
SpinningGamble* GambleScript::wheel() const {
  return SpinningGO ? SpinningGO->get<SpinningGamble>() : nullptr;
}
StorePlayers* GambleScript::roster() const { return object().get<StorePlayers>(); }

namespace {
void say(const eng::Ref<eng::TextWidget>& t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// The flag is what lets a segment stop the wheel. Without one the wheel would keep turning at its
// slow speed.
void GambleScript::spin(bool SpinningGamble::*flag) {
  if (auto* w = wheel()) {
    w->StartSpinning();
    w->*flag = true;
  }
}

// Only the prize class is settled here for a legendary fighter; which fighter it is gets drawn in
// WonFighter. Shorts are picked now and remembered in RandomINt.
void GambleScript::GetItems() {
  auto& random = eng::Random::game();
  float total = shares.cloth + shares.legendary + shares.boost + shares.gold;
  int a = int(std::floor(random.range(0.0f, total)));
  auto& store = world().store();
  switch (prizeClass(a, shares)) {
    case PrizeClass::Shorts:
      // Leaves before an index is drawn from an empty list; no spin starts and nothing is paid.
      if (ClothList.empty()) return;
      RandomINt = random.range(0, int(ClothList.size()));
      // Has to be read before the spin ends, because WonCloth marks the item as owned before it
      // chooses its text.
      DoIHaveIt = store.get(keys::ShortsOwned(ClothList[size_t(RandomINt)])) == 1;
      ArrowGOSpinningGO.setActive(true);
      spin(&SpinningGamble::WinClothBool);
      return;
    case PrizeClass::Boost: {
      say(HeadLineBoostText, phrase(kCongratulation));
      say(YouWonBoostText, phrase(kWonBoost));
      // Clears the markers of earlier boosts; boostBoard later shows just the one that was won.
      for (auto* m : {&PerkBoostGO, &AbillityBoostGO, &HealthBoostGO, &BoostGO})
        m->setActive(false);
      const BoostShares& b = boostShares;
      float sum = b.perk + b.training + b.experience + b.boost;
      int r = int(std::floor(random.range(0.001f, sum)));
      switch (boostKind(r, b)) {
        case BoostKind::Perk:
          spin(&SpinningGamble::WinPerksBool);
          break;
        case BoostKind::Training:
          spin(&SpinningGamble::WinTrainingPointsBool);
          break;
        case BoostKind::Experience:
          spin(&SpinningGamble::WinHealthBool);
          break;
        case BoostKind::BoostPoint:
          spin(&SpinningGamble::WinBoostBool);
          break;
      }
      return;
    }
    case PrizeClass::Gold:
      CongratulationGoldBorder.setActive(true);
      say(HeadLineGoldText, phrase(kCongratulation));
      say(YouWonGoldText, phrase(kWonFiveGold));
      // Saved before the total is read back, so the label shows the new amount.
      store.addInt(keys::Gold.name, 5);
      say(GoldTextGo, phrase(kPlusFiveGold));
      say(GlobalGoldGO, std::to_string(store.get(keys::Gold)));
      lastPrize = "Gold";
      return;
    case PrizeClass::Legendary:
      spin(&SpinningGamble::WinFighterBool);
      return;
  }
}

// The border is hidden only while the ad reports itself ready; ShowBoard brings it back after a
// prize.
void GambleScript::HideGameObject() {
  auto* ad = object().get<ads::DaxiloTestAd>();
  if (ad && ad->IsReadyBool) HideRollBorderGO.setActive(false);
}

void GambleScript::recalc(const eng::ObjectRef& o, const char* operation) {
  if (o) o->sendMessage(operation);
}

void GambleScript::WonCloth() {
  // ClothList and RandomINt are public and may have changed since the draw, so the index is
  // checked again.
  if (RandomINt < 0 || RandomINt >= int(ClothList.size())) return;
  const std::string& item = ClothList[size_t(RandomINt)];
  world().store().set(keys::ShortsOwned(item), 1);
  auto tex = world().resources().image("Cloth/" + item);
  if (auto* w = wheel())
    for (auto* swatch : {w->ClothMesh1.get(), w->ClothMesh2.get()})
      if (swatch && tex) swatch->sprite = tex;
  // Shorts already owned bring a different text and no compensation, unlike an owned fighter.
  if (DoIHaveIt) {
    say(HeadLineText, phrase(kUnlucky));
    say(YouWonText, phrase(kHaveShorts, item));
  } else {
    say(HeadLineText, phrase(kCongratulation));
    say(YouWonText, phrase(kNewShorts, item));
  }
  lastPrize = "Cloth";
  object().sendMessage("ForgetOwned");
  StartCoroutine(ShowBoard(CongratulationBorder));
}

void GambleScript::WonFighter() {
  StorePlayers* r = roster();
  lastPrize = "Figher";
  if (!r || r->AllStoreCharacters.empty()) {  // nothing to give: the board still ends the spin
    StartCoroutine(ShowBoard(LegendaryBorder));
    return;
  }
  // Runs before the draw, so the index and the ownership test both use the lists as this call
  // leaves them.
  r->CalcAgain();
  int index = eng::Random::game().range(0, int(r->AllStoreCharacters.size()));
  auto* f = r->AllStoreCharacters[size_t(index)].get();
  // The conditional yields a temporary whose life this reference extends, so the name stays valid
  // to the end of the method.
  const std::string& name =
      size_t(index) < r->CompleteRealNames.size() ? r->CompleteRealNames[size_t(index)] : "";
  bool owned = false;
  // Ownership is decided by object identity, not by name.
  for (const auto& o : r->AvaibleCharacters) owned = owned || o.get() == f;
  auto& store = world().store();
  // A fighter the user already has is turned into 1000 gold. With 200 gold saved, the label then
  // shows 1200.
  if (owned) {
    say(HeadLineLegendaryText, phrase(kUnlucky));
    say(YouWonLegendaryText, phrase(kHaveLegend, name));
    store.addInt(keys::Gold.name, 1000);
    say(GlobalGoldGO, std::to_string(store.get(keys::Gold)));
  } else {
    say(HeadLineLegendaryText, phrase(kCongratulation));
    say(YouWonLegendaryText, phrase(kNewLegend, name));
    // The same index is used in AllStoreCharacters, CompleteRealNames and StoreCharacters, so the
    // three lists must keep the same order.
    if (size_t(index) < r->StoreCharacters.size())
      store.set(keys::StoreFighterOwned(r->StoreCharacters[size_t(index)]), 1);
    object().sendMessage("ForgetOwned");  // the store stops offering it
  }
  // The fighter's picture is the live model: the store shows the prize on it until the reset.
  if (f) {
    // Both models are switched on before they are dressed; ResetSpinning sends ShowFighter to undo
    // this.
    if (auto* w = wheel())
      for (auto* m : {w->Fighter1Image.get(), w->Fighter2Image.get()})
        if (m) {
          m->object().setActive(true);
          dressFromRecord(world(), *m, *f);
        }
    object().sendMessage("ShowPrize", f->Surname);
  }
  StartCoroutine(ShowBoard(LegendaryBorder));
}

void GambleScript::boostBoard(const eng::ObjectRef& marker) {
  marker.setActive(true);
  StartCoroutine(ShowBoard(CongratulationBoostBorder));
}

// The four boost handlers save first and message the counter afterwards, so a counter that reads
// the key finds the new value.
void GambleScript::WonPerks() {
  world().store().addInt(keys::Perks.name, 1);
  recalc(GlobalPerksGO, "ReCalc");
  lastPrize = "Perks";
  boostBoard(PerkBoostGO);
}

void GambleScript::WonTraining() {
  auto& store = world().store();
  store.addInt(keys::Training.name, 1);
  say(AbillityText, std::to_string(store.get(keys::Training)));
  recalc(GlobalAbillityGO, "Recalc");
  lastPrize = "TrainingPoints";
  boostBoard(AbillityBoostGO);
}

void GambleScript::WonHealthBoost() {
  auto& store = world().store();
  // PlayerPoints is a float key, so it is read and written back instead of going through addInt.
  store.set(keys::PlayerPoints, store.get(keys::PlayerPoints) + 100);
  recalc(GlobalExpEarnedGO, "calcCurrentPoints");
  lastPrize = "HealthPack";
  boostBoard(HealthBoostGO);
}

void GambleScript::WonBoost() {
  world().store().addInt(keys::BoostPool.name, 1);
  recalc(GloabalBoostGO, "ReCalc");
  lastPrize = "Boosts";
  boostBoard(BoostGO);
}

// The board is taken by value because the coroutine outlives its caller and needs its own
// reference after the wait.
eng::Sequence GambleScript::ShowBoard(eng::ObjectRef board) {
  board.setActive(true);
  HideRollBorderGO.setActive(false);
  co_await eng::Seconds{3};
  SpinningGO.setActive(false);
  // The reset comes after the three seconds because it blanks the swatches and releases the models
  // the board is showing.
  if (auto* w = wheel()) w->ResetSpinning();
  ArrowGOSpinningGO.setActive(false);
  board.setActive(false);
  HideRollBorderGO.setActive(true);
}

}  // namespace career
