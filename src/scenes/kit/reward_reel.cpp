/*
 * Plays a timed slide show in place of a video. rewardReel builds the widgets, hidden, and lists
 * them in the behaviour, which Awake offers as the rewarded screen. play stores the callback and
 * shows the first frame, Update advances the clock, and show derives the whole picture from the
 * time alone. A run ends in finish, with true at full time and false from the close button, or in
 * the destructor with false. The stored callback doubles as the playing flag.
 */
#include "scenes/kit/reward_reel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number_text.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

namespace {
constexpr float kShotSeconds = RewardReel::kSeconds / RewardReel::kShots;
constexpr float kFade = 0.3f;  // seconds of cross-fade into each shot

// How much of shot `k` shows at time t: it fades in over the end of the shot before it.
float shotAlpha(int k, float t) {
  // Shots last 5 / 4 = 1.25 seconds. Shot 1 begins at 1.25 and fades in from 0.95, so at t = 1.1
  // it shows at 0.5.
  float begin = k * kShotSeconds, end = begin + kShotSeconds;
  if (k > 0 && t < begin) return std::clamp((t - (begin - kFade)) / kFade, 0.0f, 1.0f);
  if (t < begin) return 0;
  // A shot stays at full strength for kFade beyond its end, when the next one is already opaque,
  // then drops to 0. The last shot has no follower and holds until the reel ends.
  if (k + 1 < RewardReel::kShots && t >= end) return t < end + kFade ? 1 : 0;
  return 1;
}
}  // namespace

RewardReel::RewardReel() { expose("CloseReel", &RewardReel::CloseReel); }

RewardReel::~RewardReel() {
  eng::withdrawRewardedScreen(this);
  if (ended_) std::exchange(ended_, {})(false);
}

void RewardReel::Awake() {
  // show places each picture relative to home, so the pictures must be listed before Awake runs;
  // one added later would keep home at 0, 0.
  for (auto& p : pictures)
    if (p.image) p.home = p.image->rect().anchoredPosition;
  eng::offerRewardedScreen(this);
}

void RewardReel::play(std::function<void(bool)> ended) {
  ended_ = std::move(ended);
  t_ = 0;
  screen.setActive(true);
  show(0);
}

void RewardReel::Update() {
  if (!ended_) return;
  // Real seconds: a slowed or paused game does not stretch the video.
  t_ += world().time().unscaledDeltaTime;
  // Ends before drawing, so show gets times below kSeconds and the progress stays under 1.
  if (t_ >= kSeconds) return finish(true);
  show(t_);
}

void RewardReel::CloseReel() {
  if (ended_) finish(false);
}

void RewardReel::finish(bool watched) {
  screen.setActive(false);
  // Emptied before the call, so playing() is already false inside the callback and a new play
  // started there is not wiped afterwards.
  if (auto ended = std::exchange(ended_, {})) ended(watched);
}

void RewardReel::show(float t) {
  for (auto& p : pictures) {
    if (!p.image) continue;
    float a = shotAlpha(p.shot, t);
    p.image->color.a = a;
    p.image->object().setActive(a > 0);
    // Movement spans the fade-in and the shot, 1.55 seconds together. Shot 1 starts moving at 0.95
    // and arrives at 2.5; shot 0 has no fade-in before it and starts at u = 0.3 / 1.55, about
    // 0.19.
    float u = std::clamp((t - p.shot * kShotSeconds + kFade) / (kShotSeconds + kFade), 0.0f, 1.0f);
    auto& r = p.image->rect();
    r.anchoredPosition = p.home + p.drift * u;
    r.scale = glm::vec2(1 + p.zoom * u);
  }
  for (int k = 0; k < int(captions.size()); ++k)
    if (captions[size_t(k)]) {
      float a = shotAlpha(k, t);
      captions[size_t(k)]->color.a = a;
      captions[size_t(k)]->object().setActive(a > 0);
    }
  // At t = 1 this gives ceil(3.9999) = 4; the small subtraction keeps a rounding error just above
  // a whole second from showing the next higher number.
  if (countdown) countdown->text = std::to_string(int(std::ceil(kSeconds - t - 1e-4f)));
  if (progress) progress->fillAmount = t / kSeconds;
}

RewardReel& rewardReel(eng::World& w) {
  namespace theme = kit::theme;
  auto& root = canvas(w, "RewardReel", 90);
  auto& reel = root.add<RewardReel>();
  auto& screen = fill(root, "ReelScreen");
  auto& black = screen.add<eng::ImageWidget>();
  black.color = {0, 0, 0, 1};
  black.blocksInput = true;  // nothing beneath is pressed while the video runs
  reel.screen = &screen;

  auto picture = [&](const char* name, const char* sprite, const Place& p, int shot,
                     glm::vec2 drift, float zoom) {
    auto& img = image(screen, name, p, {1, 1, 1, 1}, sprite);
    img.preserveAspect = true;
    reel.pictures.push_back({&img, shot, drift, zoom});
  };
  // 1: the title art. 2: the ring under the lights. 3: three fight posters. 4: the title
  // over the ring, with what the video pays.
  picture("TitleShot", "UI/Splash", at(0.5f, 0.5f, 0, 0, 1280, 720), 0, {0, 0}, 0.08f);
  picture("RingShot", "UI/MenuBackdrop", at(0.5f, 0.5f, -40, 0, 1380, 776), 1, {80, 10}, 0.04f);
  picture("PosterBackdrop", "UI/Loading", at(0.5f, 0.5f, 0, 0, 1280, 720), 2, {0, 0}, 0.03f);
  picture("PosterLeft", "Gym/Poster1", at(0.5f, 0.5f, -380, 40, 290, 435), 2, {30, 16}, 0.03f);
  picture("PosterMiddle", "Gym/Poster2", at(0.5f, 0.5f, 0, 60, 320, 480), 2, {0, -14}, 0.06f);
  picture("PosterRight", "Gym/Poster3", at(0.5f, 0.5f, 380, 40, 290, 435), 2, {-30, 16}, 0.03f);
  picture("LastBackdrop", "UI/MenuBackdrop", at(0.5f, 0.5f, 0, 0, 1280, 720), 3, {0, 0}, 0.05f);
  picture("LastLogo", "UI/TitleLogo", at(0.5f, 0.5f, 0, 90, 720, 281), 3, {0, 0}, 0.06f);

  const Words lines[] = {
      {"", ""},
      {"Step into the ring", "reel.ring"},
      {"Fight nights every week", "reel.posters"},
      {"Watch to the end: one spin of the prize wheel", "reel.prize"},
  };
  // show matches captions to shots by index, so one is added per shot, even the blank first one.
  for (int k = 0; k < RewardReel::kShots; ++k) {
    auto& t = text(screen, "Caption" + std::to_string(k), at(0.5f, 0, 0, 58, 1000, 64, 0.5f, 0),
                   lines[k], 46, theme::kText, "display");
    t.outline = {0, 0, 0, 0.85f};
    reel.captions.emplace_back(&t);
  }

  // The countdown and the close button, top right; the progress along the bottom.
  auto& badge =
      image(screen, "CountdownBadge", at(1, 1, -theme::kMargin - 92, -theme::kMargin, 76, 76, 1, 1),
            {0, 0, 0, 0.7f});
  badge.slant = theme::kSlant * 0.5f;
  auto& count = text(badge.object(), "Countdown", at(0.5f, 0.5f, 0, 0, 70, 70), {"5", ""}, 52,
                     theme::kGold, "display");
  reel.countdown = &count;
  iconButton(screen, "CloseReel", at(1, 1, -theme::kMargin, -theme::kMargin, 76, 76, 1, 1),
             "\xef\x80\x8d", "Close", "common.close")  // a cross
      .onClick(&reel, "CloseReel");
  auto& track =
      image(screen, "ProgressTrack", at(0.5f, 0, 0, 22, 1100, 10, 0.5f, 0), {1, 1, 1, 0.18f});
  auto& bar = image(track.object(), "Progress", {}, theme::kGold);
  bar.rect().stretch();
  bar.fill = eng::ImageWidget::Fill::Horizontal;
  bar.fillAmount = 0;
  reel.progress = &bar;
  screen.setActive(false);
  return reel;
}

}  // namespace kit
