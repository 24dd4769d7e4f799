// A single-clip player for objects that need no state machine: camera shots, boards, logos.
// Plays one clip at a time on the properties of its object and the objects below it, and fires
// the clip's events on the behaviours of its object exactly once per pass, like the Animator.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {

struct Clip;

enum class WrapMode {
  Default,  // the clip's own loop flag: Loop or Once
  Once,     // stops at the end and holds the last frame
  Loop,
  PingPong,      // forth and back; events fire on both ways
  ClampForever,  // holds the last frame and keeps playing (isPlaying stays true)
};

class ClipPlayer : public Behaviour {
 public:
  BEHAVIOUR_NAME(ClipPlayer)
  ClipPlayer();
  ~ClipPlayer() override;

  std::string clip;  // played by Play() and, when playAutomatically, on Start
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;
  float speed = 1;

  // Starts a clip ("Clips/<name>") from its beginning; false (logged) when it cannot load.
  bool Play(const std::string& clipName);
  bool Play() { return Play(clip); }
  void Stop();  // leaves the objects where they are
  bool isPlaying() const;
  bool IsPlaying(const std::string& clipName) const;
  const std::string& playing() const;  // name of the clip loaded last ("" before any)
  float time() const;                  // seconds into the clip, within 0..length

  // Throws WiringError unless the behaviours of this object offer every event of the clip.
  void validateEvents(const Clip& clip) const;

  void Start() override;
  void advance(float dt);  // the animation system calls this each frame

 private:
  void onAttach() override;
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace eng
