/*
 * Plays one clip at a time on an object, writing its property tracks and calling its events'
 * operations on the object's behaviours. Play loads and binds the clip, resets the playhead and
 * applies the first values. Each advance then moves the playhead, collects the events it passed,
 * writes the tracks and only then fires. The playhead is kept in passes of the clip, and seconds()
 * folds it into a clip time according to the wrap mode.
 */
#include "platform/animation/clip_player.h"

#include <cmath>
#include <set>

#include "platform/animation/animation_system.h"
#include "platform/animation/clip.h"
#include "platform/animation/property_tracks.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace eng {

struct ClipPlayer::State {
  std::shared_ptr<const Clip> clip;
  std::string name;
  PropertyBinding binding;
  double time = 0;  // in passes; ping-pong counts a forth-and-back as two passes
  // Set by Play and cleared by the first advance, so that an event at time 0 fires once at the
  // start.
  bool fresh = true;
  bool playing = false;
  // Raised by each successful Play, even of the same clip, so advance can tell that an event it
  // fired restarted playback.
  uint64_t serial = 0;
  WrapMode mode = WrapMode::Once;
  std::set<std::string> warned;  // operations already reported as unreceived
};

namespace {

WrapMode effective(WrapMode m, const Clip& c) {
  return m == WrapMode::Default ? (c.loop ? WrapMode::Loop : WrapMode::Once) : m;
}

// Where a pass count puts the playhead, in seconds.
float seconds(const Clip& c, WrapMode m, double passes) {
  switch (m) {
    case WrapMode::Loop:
      // In a 0.8 second clip, 2.25 passes leave 0.25, which is 0.2 seconds. A whole number of
      // passes lands on 0, not on the end.
      return static_cast<float>((passes - std::floor(passes)) * c.length);
    case WrapMode::PingPong: {
      // Folds the count into one forth-and-back: 1.25 passes is a quarter of the way back, so 0.75
      // of the length.
      double x = passes - 2 * std::floor(passes / 2);  // 0..2
      return static_cast<float>((x <= 1 ? x : 2 - x) * c.length);
    }
    default:
      return static_cast<float>(std::clamp(passes, 0.0, 1.0) * c.length);
  }
}

}  // namespace

ClipPlayer::ClipPlayer() : s_(std::make_unique<State>()) { registerAnimationLoaders(); }
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::onAttach() { world().system<AnimationSystem>().enrol(this); }

void ClipPlayer::Start() {
  if (!clip.empty()) {
    // Outside any try block, so a malformed clip or an unreceived event throws from Start. A
    // missing clip skips the check.
    if (auto c = world().resources().get<Clip>("Clips/" + clip)) validateEvents(*c);
    // A clip started before Start ran is left playing.
    if (playAutomatically && !s_->playing) Play(clip);
  }
}

bool ClipPlayer::Play(const std::string& clipName) {
  std::shared_ptr<const Clip> c;
  try {
    c = world().resources().get<Clip>("Clips/" + clipName);
  } catch (const std::exception& e) {
    log::error("{}", e.what());
  }
  // Nothing has been changed yet, so after a failed load the previous clip plays on.
  if (!c) return false;
  s_->clip = c;
  s_->name = clipName;
  s_->binding = bindPropertyTracks(object(), *c);
  s_->time = 0;
  s_->fresh = true;
  s_->playing = true;
  // The mode is settled here, so a change to wrapMode takes effect at the next Play.
  s_->mode = effective(wrapMode, *c);
  ++s_->serial;
  // Shows the clip's first values at once instead of leaving the old ones until the next advance.
  applyPropertyTracks(*c, s_->binding, 0);
  return true;
}

// Keeps the clip, its name and the playhead, so playing() and time() still answer. The serial
// doesn't change, so events already collected by a running advance still fire.
void ClipPlayer::Stop() { s_->playing = false; }
bool ClipPlayer::isPlaying() const { return s_->playing; }
bool ClipPlayer::IsPlaying(const std::string& clipName) const {
  return s_->playing && s_->name == clipName;
}
const std::string& ClipPlayer::playing() const { return s_->name; }
float ClipPlayer::time() const { return s_->clip ? seconds(*s_->clip, s_->mode, s_->time) : 0.0f; }

// Each behaviour that offers the operation has its argument kind checked, not just the first. Here
// an unreceived event throws, while advance only logs it.
void ClipPlayer::validateEvents(const Clip& c) const {
  for (auto& e : c.events) {
    bool offered = false;
    for (auto& comp : object().components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->operations().find(e.operation)) {
        offered = true;
        b->checkOperation(e.operation, kindOf(e.argument));
      }
    if (!offered)
      throw WiringError(c.file + ": event '" + e.operation + "' reaches no behaviour of \"" +
                        object().name() + "\"");
  }
}

void ClipPlayer::advance(float dt) {
  State& s = *s_;
  if (!s.playing || !s.clip) return;
  // This copy also keeps the clip alive: due holds plain pointers into its events, and a Play
  // during firing replaces s.clip.
  auto clip = s.clip;  // an event may start another clip
  const Clip& c = *clip;
  const uint64_t serial = s.serial;
  double from = s.time;
  // Converts seconds to passes: 0.4 seconds of a 0.8 second clip at speed 1 is 0.5.
  double to = from + dt * speed / c.length;
  bool fresh = s.fresh;
  s.fresh = false;
  if (s.mode == WrapMode::Once) to = std::min(to, 1.0);
  s.time = to;

  // Events: ping-pong passes its events forth, then back.
  std::vector<const ClipEvent*> due;
  if (s.mode == WrapMode::PingPong) {
    // Pass k runs forward when k is even and backward when it is odd.
    long first = static_cast<long>(std::floor(from)), last = static_cast<long>(std::floor(to));
    first = std::max(first, last - kMaxPasses);
    for (long k = first; k <= last; ++k) {
      // Cuts the step to pass k, measured from that pass's start. Going from 0.9 to 1.2 gives 0.9
      // to 1 in pass 0 and 0 to 0.2 in pass 1, which is walked backward as 1 to 0.8. An event at
      // the turn fires once, since the second part leaves out its starting point.
      double a = std::max(from, double(k)) - k, b = std::min(to, double(k + 1)) - k;
      if (b < a) continue;
      bool start = fresh && k == first;
      auto push = [&](const ClipEvent& e) { due.push_back(&e); };
      if (k % 2 == 0)
        forEachEventPassed(c, a, b, start, false, push);
      else
        forEachEventPassed(c, 1 - a, 1 - b, start, false, push);
    }
  } else {
    bool loop = s.mode == WrapMode::Loop;
    forEachEventPassed(c, from, to, fresh, loop, [&](const ClipEvent& e) { due.push_back(&e); });
  }

  applyPropertyTracks(c, s.binding, seconds(c, s.mode, s.time));
  // Cleared before the events fire, so a Play called by an event at the end isn't switched off
  // again.
  if (s.mode == WrapMode::Once && s.time >= 1) s.playing = false;

  for (auto* e : due) {
    if (s.serial != serial || object().destroyed()) break;
    bool any = false;
    // Gathered before any call, since an operation may change the object's components while they
    // would be iterated.
    std::vector<Behaviour*> targets;
    for (auto& comp : object().components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->operations().find(e->operation))
        targets.push_back(b);
    for (auto* b : targets) {
      any = true;
      // A throwing operation is logged, and the remaining behaviours and events still get their
      // calls.
      try {
        b->call(e->operation, e->argument);
      } catch (const std::exception& ex) {
        log::error("{}: event '{}' on {} failed: {}", c.file, e->operation, b->typeName(),
                   ex.what());
      }
    }
    // insert reports true only the first time, so each unreceived operation is logged once per
    // player, not once per pass.
    if (!any && s.warned.insert(e->operation).second)
      log::error("{}: event '{}' reaches no behaviour of \"{}\"", c.file, e->operation,
                 object().name());
  }
}

}  // namespace eng
