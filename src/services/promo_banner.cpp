/*
 * Three saved integers carry the flow: a count of scene starts decides when the banner appears, a
 * flag stops both count and banner, and a reward state records an opened store page or a payment.
 * The popup's button also starts a timed step that pays, while the banner's button stops after
 * opening the page. Between press and payment only the member rewardPending_ knows that gold is on
 * its way.
 */
#include "services/promo_banner.h"

#include "career/gold_displays.h"
#include "career/menu_keys.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "services/page_links.h"
#include "services/promo_keys.h"

namespace promo {

bool promotionConfigured() { return !promotedGameStoreUrl().empty(); }

CheckDownload::CheckDownload() {
  expose("CheckIt", &CheckDownload::CheckIt);
  expose("ShowBorderGO", &CheckDownload::ShowBorderGO);
  expose("DoNotShotItAgain", &CheckDownload::DoNotShotItAgain);
  expose("ClickOnDownloadPopup", &CheckDownload::ClickOnDownloadPopup);
  expose("ClickOnDownloadBanner", &CheckDownload::ClickOnDownloadBanner);
}

// Without this reset, a step cut short by hiding would leave rewardPending_ set, and later presses
// would start no new one.
void CheckDownload::OnDisable() {
  // Hiding the object ends its reward step; switching the behaviour off does not.
  if (!object().activeInHierarchy()) rewardPending_ = false;
}

void CheckDownload::CheckIt() {
  auto& s = world().store();
  if (!promotionConfigured() || s.get(keys::DoNotShowItAgainBro5) != 0) return;
  // The count is tested after this start is added, so starts 5, 10 and 15 show the banner.
  if (bannerDue(s.addInt(keys::CheckItCounter.name, 1))) ShowDownloadBannerGO.setActive(true);
}

void CheckDownload::ShowBorderGO() { ShowBorderGOSHOW.setActive(true); }

void CheckDownload::DoNotShotItAgain() {
  auto& s = world().store();
  // The parity follows this scene's presses, not the saved flag: presses 1, 2 and 3 write 1, 0 and
  // 1 whatever the save held.
  bool tick = ClickCounterInt % 2 == 0;  // so the first press in a scene always ticks
  s.set(keys::DoNotShowItAgainBro5, tick ? 1 : 0);
  if (auto* t = DontShowItAgainText.get()) t->text = tick ? std::string("X") : std::string();
  ++ClickCounterInt;
}

void CheckDownload::markStorePageOpened() {
  // A paid reward stays recorded as paid: writing 1 over it would make it payable again.
  auto& s = world().store();
  if (s.get(keys::GetReward5) != kRewardPaid) s.set(keys::GetReward5, kStorePageOpened);
}

void CheckDownload::ClickOnDownloadPopup() {
  if (!promotionConfigured()) return;
  bool paidBefore = world().store().get(keys::GetReward5) == kRewardPaid;
  markStorePageOpened();
  openStorePage(promotedGameStoreUrl());
  // Two quick presses pay 1000 once: the first sets rewardPending_, and after the payment the
  // saved state takes over as the block.
  if (paidBefore || rewardPending_) return;
  rewardPending_ = true;
  StartCoroutine(RewardStep());
}

void CheckDownload::ClickOnDownloadBanner() {
  if (!promotionConfigured()) return;
  markStorePageOpened();
  openStorePage(promotedGameStoreUrl());
}

// Nothing is saved before the wait ends, so a step stopped early pays nothing and a later press
// can still earn the gold. After the wait, gold and paid mark are written without another
// suspension between them.
eng::Sequence CheckDownload::RewardStep() {
  co_await eng::Seconds{kRewardDelay};
  rewardPending_ = false;
  auto& s = world().store();
  ShowRewardBannerGO.setActive(true);
  s.addInt(keys::Gold.name, kDownloadReward);
  s.set(keys::DoNotShowItAgainBro5, 1);
  s.set(keys::GetReward5, kRewardPaid);
  career::refreshGoldDisplay(world());
}

}  // namespace promo
