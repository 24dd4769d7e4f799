#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace eng {

void AnimationSystem::enrol(Animator* a) { animators_.emplace_back(a); }
void AnimationSystem::enrol(ClipPlayer* p) { players_.emplace_back(p); }
void AnimationSystem::enrol(BoneFollower* f) { followers_.emplace_back(f); }

namespace {
template <class T>
void prune(std::vector<Ref<T>>& v) {
  std::erase_if(v, [](const Ref<T>& r) { return !r; });
}
}  // namespace

void AnimationSystem::animate(World& world) {
  const float dt = world.deltaTime();
  // At time scale 0 everything stands still: no time, no transitions, no events.
  if (dt > 0) {
    // Index loops: an event may attach new animators (they start next frame).
    for (size_t i = 0, n = animators_.size(); i < n; ++i)
      if (Animator* a = animators_[i].get(); a && a->isActiveAndEnabled()) a->advance(dt);
    for (size_t i = 0, n = players_.size(); i < n; ++i)
      if (ClipPlayer* p = players_[i].get(); p && p->isActiveAndEnabled()) p->advance(dt);
  }
  for (size_t i = 0, n = followers_.size(); i < n; ++i)
    if (BoneFollower* f = followers_[i].get(); f && f->isActiveAndEnabled()) f->LateFollow();
  prune(animators_);
  prune(players_);
  prune(followers_);
}

void AnimationSystem::sceneUnloading(World&) {
  prune(animators_);
  prune(players_);
  prune(followers_);
}

}  // namespace eng
