// The animator: plays a controller ("NewBoxerAC 1") on a skeleton or on any object's
// properties (cameras, boards, widgets). Data-defined layers, states, parameters and
// cross-fades, with bone masks, layer weights, float curves and events. Events call the
// operations of the behaviours on the animator's object by name, exactly once per pass at
// any speed, and never after their state was left. Transition conditions test a parameter's
// level, not its change (a trigger parameter is a bool that a transition clears when taken).
// Reloading a controller resets states and parameters, but a state played in that same frame
// holds, and so do parameters the controller marks keepOnReload (the fighter's stance).
// Formats: animation/controller.h (controllers) and animation/clip.h (clips).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace eng {

struct AnimatorController;  // animation/controller.h
struct Skeleton;            // animation/skeleton.h

class Animator : public Behaviour {
 public:
  BEHAVIOUR_NAME(Animator)
  Animator();
  ~Animator() override;

  // Loads a controller by resource name ("NewBoxerAC 1" from assets/animators/). Throws
  // DataError on a malformed file; a missing one logs and leaves the animator empty.
  void setController(const std::string& name);
  // Installs a controller already loaded (or built in code), with the same reset rules.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::string& controllerName() const;
  // Skeleton the poses are computed for (from the model); null animates properties only.
  void setSkeleton(std::shared_ptr<const Skeleton> skeleton);

  void SetInteger(const std::string& name, int v);
  void SetFloat(const std::string& name, float v);
  void SetBool(const std::string& name, bool v);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;  // also reads curve-driven parameters
  bool GetBool(const std::string& name) const;
  bool hasParameter(const std::string& name) const;

  // Plays a state at once (cross-fade 0), on its layer or the given one. The state a cross-fade
  // (or a transition) goes to is the current one from the fade's start: the state it leaves
  // fires no more events.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  void CrossFade(const std::string& state, float seconds, int layer = -1);
  bool IsInState(int layer, const std::string& state) const;
  const std::string& currentState(int layer) const;
  // Of the current state, counting passes (1.5 = halfway into the 2nd).
  float normalizedTime(int layer) const;
  bool inTransition(int layer) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  int layerCount() const;

  float speed = 1;  // multiplies every state's speed
  // Disabled animators stand still; at time scale 0 every animator stands still.

  // Local pose of each joint after the last evaluation (position, rotation, scale), for skins.
  const std::vector<struct JointPose>& pose() const;
  // World matrix of each joint (animator object's world matrix x model-space joint matrix).
  const std::vector<glm::mat4>& jointWorld() const;
  int jointIndex(const std::string& jointName) const;  // -1 when absent

  // Advances by dt seconds, fires events, writes poses and property tracks. The animation
  // system calls this in the frame's animator phase; tests may call it directly.
  void advance(float dt);

  // Throws WiringError unless every event of the controller's clips names an operation that a
  // behaviour of this object offers, with the argument the event passes. Start runs it.
  void validateEvents() const;

  void Start() override;

 private:
  void onAttach() override;
  struct State;
  std::unique_ptr<State> s_;
};

// Keeps an object on a joint of an animator's skeleton (hit colliders on fists and head).
class BoneFollower : public Behaviour {
 public:
  BEHAVIOUR_NAME(BoneFollower)
  Ref<Animator> animator;
  std::string joint;
  glm::vec3 offset{0};  // in the joint's space
  void LateFollow();    // called by the animation system after poses are final

 private:
  void onAttach() override;
};

}  // namespace eng
