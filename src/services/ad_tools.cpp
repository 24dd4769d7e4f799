/*
 * Connects components to ads: AdButton offers OnClick by name and can also listen to its own
 * button from wake on, while GameScene quiets the framework's panels at start.
 */
#include "services/ad_tools.h"

#include "platform/host/publisher.h"
#include "platform/ui/widgets.h"

namespace ads {

AdButton::AdButton(AdRequest request, bool clicks) : request_(request), clicks_(clicks) {
  expose("OnClick", &AdButton::OnClick);
}

void AdButton::Awake() {
  if (!clicks_) return;
  if (auto* button = object().get<eng::Button>())
    button->onClick([request = request_] { (ADManager::Instance().*request)(); });
}

void GameScene::Start() {
  auto& framework = eng::publisher();
  framework.hideLoadingPanel();
  framework.showLogCanvas(false);
}

}  // namespace ads
