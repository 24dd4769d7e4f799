/*
 * Registers each listed name as an operation that leads to the same empty function, so scenes can
 * call hooks by name without effect. The three constructors differ only in their lists.
 */
#include "services/banner_hooks.h"

namespace ads {

AdHooks::AdHooks(std::initializer_list<const char*> hooks) {
  for (const char* name : hooks) expose(name, &AdHooks::none);
}

GameSceneADS::GameSceneADS()
    : AdHooks({"RequestInterstitial", "RequestBanner", "RequestInterstitialFullScreenVideo",
               "TestBanner", "TestFullScreen", "ShowBanner", "HideBanner", "ShowFullScreenVideo"}) {
}

PracticeADS::PracticeADS()
    : AdHooks({"RequestBannerCustomization", "ShowBannerCustomization", "RequestBanner",
               "RequestInterstitialFullScreenVideo", "TestBanner", "ShowBanner",
               "DestroyCustomization", "HideBanner", "ShowFullScreenVideo",
               "ShowFullScreenVideoGold", "ShowFullScreenVideoItem"}) {}

SelectionADS::SelectionADS()
    : AdHooks({"RequestBanner", "TestBanner", "TestFullScreen", "ShowBanner", "HideBanner"}) {}

void HideCommercialOnLoad::Start() {
  // An unset reference ends the work here. The lookups below are independent, so a carrier may
  // have one, several or none of the hook types.
  if (!ADSGO) return;
  if (auto* h = ADSGO->get<GameSceneADS>()) h->HideBanner();
  if (auto* h = ADSGO->get<SelectionADS>()) h->HideBanner();
  if (auto* h = ADSGO->get<PracticeADS>()) h->HideBanner();
}

}  // namespace ads
