// The desktop's rewarded video: a five-second full-screen reel of the game's own pictures
// (title art, the ring, fight posters) with a countdown. Watched to its end it reports a
// completed video to the ad network; the close button ends it early and nothing is paid.
#pragma once
#include <functional>
#include <vector>

#include "platform/host/ad_network.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/widgets.h"

namespace kit {

class RewardReel : public eng::Behaviour, public eng::RewardedScreen {
 public:
  BEHAVIOUR_NAME(RewardReel)
  RewardReel();
  ~RewardReel() override;  // a reel cut short by its scene going counts as closed early
  static constexpr float kSeconds = 5;
  static constexpr int kShots = 4;

  eng::ObjectRef screen;  // the reel's full-screen root, hidden between plays
  // Each picture with the shot it belongs to; shots cross-fade one into the next.
  struct Picture {
    eng::Ref<eng::ImageWidget> image;
    int shot;
    glm::vec2 drift;  // reference pixels travelled over the shot (a slow camera move)
    float zoom;       // growth over the shot, 0.06 = 6 %
    glm::vec2 home{0};
  };
  std::vector<Picture> pictures;
  std::vector<eng::Ref<eng::TextWidget>> captions;  // one per shot, fading with it
  eng::Ref<eng::TextWidget> countdown;              // whole seconds left, rounded up
  eng::Ref<eng::ImageWidget> progress;              // fills along the bottom

  void Awake() override;
  void Update() override;
  void play(std::function<void(bool watched)> ended) override;
  void CloseReel();  // the close button
  bool playing() const { return bool(ended_); }
  float elapsed() const { return t_; }

 private:
  void show(float t);
  void finish(bool watched);
  std::function<void(bool)> ended_;
  float t_ = 0;
};

// Builds the reel on its own canvas over the scene (under the loading screen) and offers it
// to the ad network for as long as the scene stands.
RewardReel& rewardReel(eng::World& w);

}  // namespace kit
