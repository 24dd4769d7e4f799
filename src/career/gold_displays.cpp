/*
 * Shows gold and experience and pays out small rewards, all through the saved keys. The read-outs
 * do not follow the store on their own: they read it when started or when a message asks them to,
 * so a payer has to refresh them after writing. The seasonal gift guards itself with the
 * XMasSpecial key, which makes a second call do nothing.
 */
#include "career/gold_displays.h"

#include <cmath>

#include "career/economy_texts.h"
#include "career/progress_keys.h"
#include "career/store_keys.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace career {

void refreshGoldDisplay(eng::World& world) {
  if (auto* o = world.find(kGoldDisplayName)) o->sendMessage("ReCalc");
}

GoldEarnedScript::GoldEarnedScript() { expose("ReCalc", &GoldEarnedScript::ReCalc); }

void GoldEarnedScript::ReCalc() {
  // Falls back to the text on its own object and keeps it for later calls.
  if (!text) text = object().get<eng::TextWidget>();
  if (text) text->text = std::to_string(world().store().get(keys::Gold));
}

CoinsErnedScript::CoinsErnedScript() {
  expose("calcCurrentPoints", &CoinsErnedScript::calcCurrentPoints);
}

void CoinsErnedScript::calcCurrentPoints() {
  if (!text) text = object().get<eng::TextWidget>();
  // 1234.9 points show as 1234.
  double points = std::trunc(double(world().store().get(keys::PlayerPoints)));
  if (text) text->text = std::to_string(static_cast<long long>(points));
}

RollGold::RollGold() { expose("GetGold", &RollGold::GetGold); }

void RollGold::GetGold() {
  CongratulationGoldBorder.setActive(true);
  if (HeadLineGoldText) HeadLineGoldText->text = phrase(kCongratulation);
  if (YouWonGoldText) YouWonGoldText->text = phrase(kWonFiveGold);
  auto& store = world().store();
  // Paid before GlobalGoldGO is filled, so that text shows the new total.
  store.addInt(keys::Gold.name, 5);
  if (GoldTextGo) GoldTextGo->text = phrase(kPlusFiveGold);
  if (GlobalGoldGO) GlobalGoldGO->text = std::to_string(store.get(keys::Gold));
  if (!NOFireWorksBool) StartCoroutine(Fireworks());
}

eng::Sequence RollGold::Fireworks() {
  FireWorksGo.setActive(true);
  // The method gives control back here and resumes three seconds later to switch the fireworks
  // off.
  co_await eng::Seconds{3};
  FireWorksGo.setActive(false);
}

XMASSpecial::XMASSpecial() {
  expose("StartXmasSpecialFunc", &XMASSpecial::StartXmasSpecialFunc);
  expose("StartAndroid", &XMASSpecial::StartAndroid);
}

bool XMASSpecial::due() const { return XMasBool && world().store().get(keys::XMasSpecial) != 1; }

void XMASSpecial::Start() {
  if (!due()) {
    object().setActive(false);
    return;
  }
  XmasBorder.setActive(true);
  StartXmasSpecialFunc();
}

// All five writes land in the same frame, so a kill leaves the gift whole or not given.
void XMASSpecial::StartXmasSpecialFunc() {
  // Checked again although Start has done so, because the method can also be called by its exposed
  // name.
  if (!due()) return;
  XmasBorder.setActive(true);
  auto& store = world().store();
  store.addInt(keys::Gold.name, 200);
  store.addInt(keys::Perks.name, 10);
  store.addInt(keys::BoostPool.name, 50);
  store.set(keys::ShortsOwned(keys::kGiftShorts), 1);
  store.set(keys::XMasSpecial, 1);
  refreshGoldDisplay(world());
}

void XMASSpecial::StartAndroid() {
  XmasBorder.setActive(false);
  object().setActive(false);
}

void UnlockGym::Start() { PlayerPoints = world().store().get(keys::PlayerPoints); }

}  // namespace career
