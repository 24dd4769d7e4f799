/*
 * Plays state machines on stacked layers and turns them into joint matrices, parameter values and
 * object properties. An advance first tries the transitions, then moves the layers' clocks while
 * queueing the clip events passed, fires those events, and last blends the layers from the bottom
 * up. Conditions, speeds and blend trees read the shared parameters; clip curves write them at the
 * end of evaluation, so transitions see curve values one frame later. A controller must be
 * installed before Play or the setters have an effect. Bone followers read the finished joint
 * matrices and so must run after the advance.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/animation/animation_system.h"
#include "platform/animation/controller.h"
#include "platform/animation/pose_blend.h"
#include "platform/animation/property_tracks.h"
#include "platform/animation/skeleton.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace eng {

namespace {

// Handed out by reference for a missing layer or state, so the result outlives the call.
const std::string kNoName;

// A state being played on a layer.
struct Playing {
  // An index into the layer's states; at -1 stateDef gives null, so the clock stands still and no
  // clips are added.
  int state = -1;
  double time = 0;         // in passes (1.5 = halfway into the second pass)
  double prev = 0;         // time before the last advance
  bool fresh = true;       // not advanced since entered: events at `time` itself still fire
  bool prevFresh = false;  // the last advance started at the entry
  uint64_t serial = 0;     // changes at every entry, so stale events can be told apart
};

// While a fade runs both clocks advance, but events are collected from cur alone and exit times
// are tested on it, so the state being left falls silent as soon as the fade begins.
struct LayerRun {
  Playing cur;  // the state played, or the one a cross-fade goes to
  Playing src;  // the state a cross-fade leaves
  bool fading = false;
  float fadeElapsed = 0, fadeDuration = 0;  // seconds
  float weight = 1;
  std::vector<float> mask;  // per joint 0 or 1; empty: every joint
  uint64_t playedFrame = 0;
  bool played = false;  // a Play or CrossFade reached this layer in playedFrame
};

// One clip's contribution to a layer this frame.
struct Entry {
  int clip;
  float seconds;
  float weight;
  bool mirror;
};

// Lookups kept per clip of the controller: joints and curves are bound by buildBindings, property
// targets when evaluate first meets the clip.
struct ClipBinding {
  std::vector<int> joints, mirrorJoints;
  std::vector<int> curveParams;  // per curve: float parameter it drives, or -1
  bool propsResolved = false;
  PropertyBinding props;
};

// Points into a clip's event list, so the controller that owns the clip must outlive the queue;
// advance holds a reference for that time.
struct PendingEvent {
  int layer;
  uint64_t serial;
  int clip;
  const ClipEvent* event;
};

// A value for one property of one object, blended over clips and layers in evaluate and applied
// once at the end.
struct PropValue {
  Object* object;
  const PropertyKind* kind;
  float v[4];
  float weight;
};

// Holds for negative times too, which a negative speed produces: -0.25 gives 0.75.
double frac(double x) { return x - std::floor(x); }

}  // namespace

namespace anim_detail {
// The layers, params and bindings run parallel to the controller's lists, and masks and poses
// follow the skeleton's joint order, so a change of either must go through buildBindings.
struct AnimatorState {
  std::shared_ptr<const AnimatorController> controller;
  const AnimatorController* validated = nullptr;
  std::string controllerName;
  std::shared_ptr<const Skeleton> skeleton;
  std::vector<float> params;
  std::vector<LayerRun> layers;
  std::vector<ClipBinding> bindings;
  std::vector<int> curveDriven;  // parameters some clip curve drives
  std::vector<JointPose> pose;
  std::vector<glm::mat4> model, world;
  PoseAccumulator acc;
  std::vector<Entry> entries;
  std::vector<PendingEvent> pending;
  std::vector<PropValue> props;
  std::vector<float> curveSum, curveWeight, layerCurve, layerCurveW;
  uint64_t serial = 0;
  uint64_t generation = 0;
  // Before Start has run, setController leaves the event check to it.
  bool started = false;
  mutable std::set<std::string> warned;  // messages already logged once
};
}  // namespace anim_detail

struct Animator::State : anim_detail::AnimatorState {};

namespace {
using S = anim_detail::AnimatorState;
}  // namespace

// ---------------------------------------------------------------- helpers on the state

namespace {

// True the first time a key comes up on this animator. Prefixes such as param: and type: keep one
// kind of message from silencing another about the same name.
bool warnOnce(const S& s, const std::string& key) { return s.warned.insert(key).second; }

// Null without a controller or for state -1. The layer itself is not checked, so callers must pass
// an index that exists.
const StateDef* stateDef(const S& s, int layer, int state) {
  if (!s.controller || state < 0) return nullptr;
  return &s.controller->layers[layer].states[state];
}

bool stateLoops(const S& s, const StateDef& st) {
  // A setting on the state wins over its clip. A blend tree without one follows its first child,
  // whatever the weights are.
  if (st.loop >= 0) return st.loop == 1;
  int clip = st.clip >= 0 ? st.clip : st.blend.empty() ? -1 : st.blend.front().clip;
  return clip >= 0 && s.controller->clips[clip]->loop;
}

// The children of a blend tree with their weights (at most two are non-zero in 1D).
int blendWeights(const S& s, const StateDef& st, int* clips, float* weights) {
  // Needs a non-empty list sorted by rising threshold and room for two results. Outside the range
  // the end child plays alone.
  const auto& b = st.blend;
  float p = s.params[st.blendParameter];
  if (p <= b.front().threshold || b.size() == 1) {
    clips[0] = b.front().clip, weights[0] = 1;
    return 1;
  }
  if (p >= b.back().threshold) {
    clips[0] = b.back().clip, weights[0] = 1;
    return 1;
  }
  // Finds the first child at or above p, which exists because the ends were handled above. With
  // thresholds 0, 2, 4 and p = 3, i stops at 2 and both neighbours weigh 0.5.
  size_t i = 1;
  while (i < b.size() && b[i].threshold < p) ++i;
  float d = b[i].threshold - b[i - 1].threshold;
  float t = d > 0 ? (p - b[i - 1].threshold) / d : 1;
  clips[0] = b[i - 1].clip, weights[0] = 1 - t;
  clips[1] = b[i].clip, weights[1] = t;
  return 2;
}

// The clips a state plays now, with weights summing to 1.
int stateClips(const S& s, const StateDef& st, int* clips, float* weights) {
  // A clip set on the state wins over a blend tree.
  if (st.clip >= 0) {
    clips[0] = st.clip, weights[0] = 1;
    return 1;
  }
  if (!st.blend.empty()) return blendWeights(s, st, clips, weights);
  return 0;
}

// Blended clips share one pass whose length is their weighted mean: 1 s and 3 s at half weight
// each make a pass of 2 s. The length therefore changes as the blend parameter moves.
float stateLength(const S& s, const StateDef& st) {
  int clips[2];
  float weights[2];
  int n = stateClips(s, st, clips, weights);
  if (n == 0) return 1;  // an empty state runs one pass per second
  float len = 0;
  for (int i = 0; i < n; ++i) len += s.controller->clips[clips[i]]->length * weights[i];
  // Keeps the division in stateRate finite for clips of length 0.
  return std::max(len, 1e-4f);
}

// Passes per second of a state.
double stateRate(const S& s, const StateDef& st, float animatorSpeed) {
  // With state speed 2, animator speed 1, a speed parameter at 0.5 and a 2 s clip, the rate is 0.5
  // passes per second. A parameter at 0 freezes the state, and a negative product plays it
  // backwards.
  float speed = st.speed * animatorSpeed;
  if (st.speedParameter >= 0) speed *= s.params[st.speedParameter];
  return speed / stateLength(s, st);
}

// The clip whose events a state fires: its clip, or the heaviest child of its blend tree, so a
// blend never fires an event twice.
int eventClip(const S& s, const StateDef& st) {
  int clips[2];
  float weights[2];
  int n = stateClips(s, st, clips, weights);
  if (n == 0) return -1;
  // At equal weights the child with the lower threshold fires.
  return n == 2 && weights[1] > weights[0] ? clips[1] : clips[0];
}

bool exitReached(const Playing& p, float exitTime) {
  // From 1 up, the exit time counts passes from time 0 and stays reached once passed. Below 1 it
  // comes round in each pass, and just the advance that crosses it counts.
  if (exitTime >= 1) return p.time >= exitTime;
  // Crossed exitTime + k for some whole k during the last advance (from the entry inclusive).
  double a = p.prev - exitTime - (p.prevFresh ? 1e-9 : 0), b = p.time - exitTime;
  // With exit time 0.9, an advance from 1.85 to 1.95 gives 0.95 and 1.05, whose floors differ, so
  // it is reached. After entering at 0 with exit time 0, the 1e-9 brings the first floor to -1, so
  // the starting point counts as crossed.
  return std::floor(b) > std::floor(a);
}

bool holds(const S& s, const Condition& c) {
  // The parameter types share one float array: a bool or trigger is stored as 0 or 1, an int as a
  // whole number.
  float v = s.params[c.parameter];
  switch (c.mode) {
    case ConditionMode::If:
      return v != 0;
    case ConditionMode::IfNot:
      return v == 0;
    case ConditionMode::Greater:
      return v > c.threshold;
    case ConditionMode::Less:
      return v < c.threshold;
    case ConditionMode::Equals:
      return std::lround(v) == std::lround(c.threshold);
    case ConditionMode::NotEquals:
      return std::lround(v) != std::lround(c.threshold);
  }
  return false;
}

// Resets the clock and ends a fade. The new serial makes events queued under the previous entry
// stale, even when the same state is entered again.
void enter(S& s, LayerRun& l, int state, double normalizedTime) {
  l.cur = Playing{};
  l.cur.state = state;
  l.cur.time = l.cur.prev = normalizedTime;
  l.cur.serial = ++s.serial;
  l.fading = false;
}

void crossFade(S& s, LayerRun& l, int state, float seconds) {
  // Zero seconds means a cut. Returning here also keeps fadeDuration above 0, which layerEntries
  // divides by.
  if (seconds <= 0) {
    enter(s, l, state, 0);
    return;
  }
  // A fade interrupted by another leaves from whichever side showed more.
  if (!l.fading || l.fadeElapsed >= l.fadeDuration * 0.5f) l.src = l.cur;
  // Must follow the choice of src, since enter overwrites cur. If a 0.4 s fade is interrupted at
  // 0.1 s, the old src stays and the half-shown target is dropped; from 0.2 s on, that target
  // becomes src.
  enter(s, l, state, 0);
  l.fading = true;
  l.fadeElapsed = 0;
  l.fadeDuration = seconds;
}

void buildMasks(S& s) {
  for (size_t i = 0; i < s.layers.size(); ++i) {
    auto& run = s.layers[i];
    const LayerDef& def = s.controller->layers[i];
    run.mask.clear();
    if (!s.skeleton || def.mask.empty()) continue;
    const Skeleton& sk = *s.skeleton;
    // Filled with zeros before the names are looked up, so a layer whose names are all unknown
    // keeps a mask of zeros and not an empty one, which would mean the whole skeleton.
    run.mask.assign(sk.size(), 0.0f);
    for (auto& name : def.mask) {
      int j = sk.find(name);
      if (j < 0) {
        if (warnOnce(s, "mask:" + name))
          log::warn("{}: layer \"{}\" masks joint \"{}\", which the skeleton lacks",
                    s.controller->file, def.name, name);
        continue;
      }
      run.mask[j] = 1;
    }
    if (def.maskChildren)  // parents come before children, so one pass spreads the mask down
      for (size_t j = 0; j < sk.size(); ++j)
        if (sk.parents[j] >= 0 && run.mask[sk.parents[j]] > 0) run.mask[j] = 1;
  }
}

// Joint and parameter numbers hold for one pair of controller and skeleton, so both setController
// and setSkeleton come through here.
void buildBindings(S& s) {
  // Until the first evaluation jointWorld stays empty: skins then show the rest pose.
  s.pose = s.skeleton ? s.skeleton->bindPose : std::vector<JointPose>{};
  s.model.clear();
  s.world.clear();
  s.bindings.clear();
  s.curveDriven.clear();
  if (!s.controller) return;
  const auto& c = *s.controller;
  s.bindings.resize(c.clips.size());
  for (size_t i = 0; i < c.clips.size(); ++i) {
    auto& b = s.bindings[i];
    const Clip& clip = *c.clips[i];
    if (s.skeleton) {
      // Both versions are bound because states that differ in their mirror flag may play the same
      // clip.
      b.joints = bindClip(clip, *s.skeleton, false);
      b.mirrorJoints = bindClip(clip, *s.skeleton, true);
    }
    for (auto& curve : clip.curves) {
      int p = c.findParameter(curve.parameter);
      b.curveParams.push_back(p);
      // A parameter is listed once even if several clips drive it; listed twice, evaluate would
      // lay the same curve value over the lower layers twice.
      if (p >= 0 && std::find(s.curveDriven.begin(), s.curveDriven.end(), p) == s.curveDriven.end())
        s.curveDriven.push_back(p);
    }
  }
  // Sized by parameter, not by curve, so the numbers in curveDriven index them directly.
  s.curveSum.assign(c.parameters.size(), 0);
  s.curveWeight.assign(c.parameters.size(), 0);
  s.layerCurve.assign(c.parameters.size(), 0);
  s.layerCurveW.assign(c.parameters.size(), 0);
  buildMasks(s);
}

}  // namespace

// ---------------------------------------------------------------- Animator

Animator::Animator() : s_(std::make_unique<State>()) { registerAnimationLoaders(); }
// Defined here because the unique_ptr needs the complete State to delete it.
Animator::~Animator() = default;

void Animator::onAttach() { world().system<AnimationSystem>().enrol(this); }

void Animator::Start() {
  s_->started = true;
  // A skeleton given through setSkeleton before this point is kept.
  if (!s_->skeleton) {
    // The skinned renderer of this object (or below it) that this animator drives, if any.
    for (auto* r : object().getInChildren<MeshRenderer>())
      if (r->model && r->model->skeleton && (!r->animator || r->animator.get() == this)) {
        setSkeleton(r->model->skeleton);
        break;
      }
  }
  if (s_->controller) {
    // A WiringError raised by the check below goes on to the caller of Start, whereas
    // setController catches and logs it.
    s_->validated = s_->controller.get();
    validateEvents();
  }
}

void Animator::setController(const std::string& name) {
  auto c = world().resources().get<AnimatorController>("animators/" + name);
  if (!c) {
    // The loader has logged the missing file.
    s_->controller.reset();
    // The requested name is kept although nothing was loaded, so controllerName still tells what
    // was asked for.
    s_->controllerName = name;
    s_->layers.clear();
    s_->params.clear();
    s_->bindings.clear();
    return;
  }
  setController(c);
  // Replaces the controller's own name, which the call above stored, with the name it was
  // requested by.
  s_->controllerName = name;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  S& s = *s_;
  uint64_t frame = world().time().frame;
  // Moved aside and not dropped, because the parameters and states to keep are matched by name
  // against the old controller below.
  auto old = std::move(s.controller);
  auto oldParams = std::move(s.params);
  auto oldLayers = std::move(s.layers);
  s.controller = std::move(controller);
  s.controllerName = s.controller ? s.controller->name : std::string();
  s.params.clear();
  s.layers.clear();
  // Tells an advance that is busy firing events that the layers it queued them for have been
  // replaced.
  ++s.generation;
  if (!s.controller) {
    s.bindings.clear();
    return;
  }
  const auto& c = *s.controller;
  for (auto& p : c.parameters) s.params.push_back(p.defaultValue);
  // Parameters marked to survive a reload (the fighter's stance) keep their value.
  if (old)
    for (size_t i = 0; i < c.parameters.size(); ++i) {
      if (!c.parameters[i].keepOnReload) continue;
      int o = old->findParameter(c.parameters[i].name);
      // The type must match as well, since a stored float means something else for a bool than for
      // an int.
      if (o >= 0 && old->parameters[o].type == c.parameters[i].type) s.params[i] = oldParams[o];
    }
  s.layers.resize(c.layers.size());
  for (size_t i = 0; i < c.layers.size(); ++i) {
    // Weights set through SetLayerWeight are not carried over; the layers start again from the
    // controller's own values.
    s.layers[i].weight = i == 0 ? 1 : c.layers[i].weight;
    enter(s, s.layers[i], c.layers[i].defaultState, 0);
  }
  // A state played in this same frame, before the reload, holds.
  if (old)
    for (size_t i = 0; i < oldLayers.size(); ++i) {
      const LayerRun& ol = oldLayers[i];
      // A layer that came to its state by transitions alone goes back to the default state.
      if (!ol.played || ol.playedFrame != frame || ol.cur.state < 0) continue;
      const std::string& layerName = old->layers[i].name;
      const std::string& stateName = old->layers[i].states[ol.cur.state].name;
      int li = -1;
      for (size_t k = 0; k < c.layers.size(); ++k)
        if (c.layers[k].name == layerName) li = static_cast<int>(k);
      // Without a layer of the same name, the one at the same index is tried.
      if (li < 0 && i < c.layers.size()) li = static_cast<int>(i);
      if (li < 0) continue;
      int st = c.layers[li].findState(stateName);
      // The new controller lacks this state, so the layer stays in its default one.
      if (st < 0) continue;
      LayerRun& nl = s.layers[li];
      // The copy keeps its time and fresh flag, so the state goes on where it stood and its entry
      // events can still fire. A fade in progress is not copied: the state shows at full weight at
      // once.
      Playing keep = ol.cur;
      keep.state = st;
      keep.serial = ++s.serial;
      nl.cur = keep;
      nl.played = true;
      nl.playedFrame = frame;
    }
  // Needs the new layers in place, because buildMasks writes the joint masks into them.
  buildBindings(s);
  if (s.started && s.validated != s.controller.get()) {
    s.validated = s.controller.get();
    try {
      validateEvents();
    } catch (const WiringError& e) {
      log::error("{}", e.what());
    }
  }
}

const std::string& Animator::controllerName() const { return s_->controllerName; }

// Puts the pose back to the bind pose and empties the joint matrices until the next evaluation.
// The layers' states, clocks and parameters carry on untouched.
void Animator::setSkeleton(std::shared_ptr<const Skeleton> skeleton) {
  s_->skeleton = std::move(skeleton);
  buildBindings(*s_);
}

// ---- parameters

namespace {

const char* typeName(ParamType t) {
  switch (t) {
    case ParamType::Float:
      return "a float";
    case ParamType::Int:
      return "an int";
    case ParamType::Bool:
      return "a bool";
    case ParamType::Trigger:
      return "a trigger";
  }
  return "?";
}

// Index of a parameter of one of the given types, or -1 (logged once).
int param(const S& s, const Object& o, const std::string& name,
          std::initializer_list<ParamType> types) {
  // Silent without a controller: there is no parameter list to check the name against.
  if (!s.controller) return -1;
  int i = s.controller->findParameter(name);
  if (i < 0) {
    if (warnOnce(s, "param:" + name))
      log::warn("animator of \"{}\": parameter \"{}\" does not exist in \"{}\"", o.name(), name,
                s.controller->file);
    return -1;
  }
  ParamType t = s.controller->parameters[i].type;
  if (std::find(types.begin(), types.end(), t) == types.end()) {
    if (warnOnce(s, "type:" + name))
      log::warn("animator of \"{}\": parameter \"{}\" is {}", o.name(), name, typeName(t));
    return -1;
  }
  return i;
}

}  // namespace

void Animator::SetInteger(const std::string& name, int v) {
  int i = param(*s_, object(), name, {ParamType::Int});
  // A float holds whole numbers exactly up to 16777216 in size; beyond that neighbouring ints
  // merge.
  if (i >= 0) s_->params[i] = static_cast<float>(v);
}
void Animator::SetFloat(const std::string& name, float v) {
  int i = param(*s_, object(), name, {ParamType::Float});
  // On a parameter that a playing clip's curve drives, this value lasts until the next evaluation
  // writes the curve's.
  if (i >= 0) s_->params[i] = v;
}
void Animator::SetBool(const std::string& name, bool v) {
  int i = param(*s_, object(), name, {ParamType::Bool});
  if (i >= 0) s_->params[i] = v ? 1.0f : 0.0f;
}
// The trigger is not cleared at the end of the frame: it waits until a transition that tests it
// fires or ResetTrigger is called.
void Animator::SetTrigger(const std::string& name) {
  int i = param(*s_, object(), name, {ParamType::Trigger});
  if (i >= 0) s_->params[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  int i = param(*s_, object(), name, {ParamType::Trigger});
  if (i >= 0) s_->params[i] = 0;
}
int Animator::GetInteger(const std::string& name) const {
  int i = param(*s_, object(), name, {ParamType::Int});
  return i >= 0 ? static_cast<int>(std::lround(s_->params[i])) : 0;
}
float Animator::GetFloat(const std::string& name) const {
  int i = param(*s_, object(), name, {ParamType::Float});
  return i >= 0 ? s_->params[i] : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  // Triggers can be read as well, which shows whether one is still waiting to be used.
  int i = param(*s_, object(), name, {ParamType::Bool, ParamType::Trigger});
  return i >= 0 && s_->params[i] != 0;
}
bool Animator::hasParameter(const std::string& name) const {
  // Asks the controller directly, so a missing name is not logged as it would be through param.
  return s_->controller && s_->controller->findParameter(name) >= 0;
}

// ---- states and layers

namespace {

// The layer and state a Play or CrossFade means; -1 (logged once) when there is none.
std::pair<int, int> findState(const S& s, const Object& o, const std::string& state, int layer) {
  if (!s.controller) return {-1, -1};
  const auto& ls = s.controller->layers;
  if (layer >= static_cast<int>(ls.size())) {
    if (warnOnce(s, "layer:" + std::to_string(layer)))
      log::warn("animator of \"{}\": there is no layer {}", o.name(), layer);
    return {-1, -1};
  }
  // With a negative layer the search runs from the bottom and the first layer that has the state
  // wins; with a given layer it stops after that one.
  for (int i = layer < 0 ? 0 : layer; i < static_cast<int>(ls.size()); ++i) {
    int st = ls[i].findState(state);
    if (st >= 0) return {i, st};
    if (layer >= 0) break;
  }
  if (warnOnce(s, "state:" + state))
    log::warn("animator of \"{}\": no state \"{}\" in \"{}\"", o.name(), state, s.controller->file);
  return {-1, -1};
}

}  // namespace

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  auto [li, st] = findState(*s_, object(), state, layer);
  if (li < 0) return;
  LayerRun& l = s_->layers[li];
  // Cuts to the state and ends a running fade. Playing the state that is already current restarts
  // it.
  enter(*s_, l, st, normalizedTime);
  l.played = true;
  // Lets setController carry the state over when it is called later in this frame.
  l.playedFrame = world().time().frame;
}

void Animator::CrossFade(const std::string& state, float seconds, int layer) {
  auto [li, st] = findState(*s_, object(), state, layer);
  if (li < 0) return;
  LayerRun& l = s_->layers[li];
  crossFade(*s_, l, st, seconds);
  l.played = true;
  l.playedFrame = world().time().frame;
}

bool Animator::IsInState(int layer, const std::string& state) const {
  return layer >= 0 && layer < layerCount() && currentState(layer) == state;
}

const std::string& Animator::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoName;
  // During a fade this is already the state being faded to.
  const StateDef* st = stateDef(*s_, layer, s_->layers[layer].cur.state);
  return st ? st->name : kNoName;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  // Not wrapped: 2.25 means a quarter into the third pass, also for a state that does not loop.
  return static_cast<float>(s_->layers[layer].cur.time);
}

bool Animator::inTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && s_->layers[layer].fading;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) return;
  // Layer 0 takes a value too, but evaluate plays it at full weight regardless.
  s_->layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}
float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return s_->layers[layer].weight;
}
int Animator::layerCount() const { return static_cast<int>(s_->layers.size()); }

const std::vector<JointPose>& Animator::pose() const { return s_->pose; }
// Holds the matrices of the last evaluation and is empty before the first one, so check the size
// before indexing.
const std::vector<glm::mat4>& Animator::jointWorld() const { return s_->world; }
int Animator::jointIndex(const std::string& jointName) const {
  return s_->skeleton ? s_->skeleton->find(jointName) : -1;
}

// ---- events

void Animator::validateEvents() const {
  if (!s_->controller) return;
  std::vector<Behaviour*> behaviours;
  for (auto& c : object().components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  for (auto& clip : s_->controller->clips)
    for (auto& e : clip->events) {
      // One behaviour that offers the operation is enough, but those that do must each accept the
      // kind of argument, as dispatch calls them all.
      bool offered = false;
      for (auto* b : behaviours)
        if (b->operations().find(e.operation)) {
          offered = true;
          try {
            b->checkOperation(e.operation, kindOf(e.argument));
          } catch (const WiringError& w) {
            // Thrown again with the clip's file and the event's time, so the message leads to the
            // entry concerned.
            throw WiringError(clip->file + ": event at " + std::to_string(e.time) +
                              " s: " + w.what());
          }
        }
      if (!offered)
        throw WiringError(clip->file + ": event '" + e.operation + "' reaches no behaviour of \"" +
                          object().name() + "\"");
    }
}

namespace {

// Calls an event's operation on every behaviour of the object that offers it. A failing
// operation is logged and the others still run.
void dispatch(S& s, Object& o, const Clip& clip, const ClipEvent& e) {
  // Collected before the first call, so a component attached by an operation is not called for
  // this same event.
  std::vector<Behaviour*> targets;
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->operations().find(e.operation))
      targets.push_back(b);
  if (targets.empty()) {
    if (warnOnce(s, "event:" + e.operation))
      log::error("{}: event '{}' reaches no behaviour of \"{}\"", clip.file, e.operation, o.name());
    return;
  }
  for (auto* b : targets) {
    try {
      b->call(e.operation, e.argument);
    } catch (const std::exception& ex) {
      log::error("{}: event '{}' on {} failed: {}", clip.file, e.operation, b->typeName(),
                 ex.what());
    }
  }
}

}  // namespace

// ---- the frame

namespace {

// Starts at most one transition per layer and frame. Any-state transitions are tried first and may
// interrupt a fade; the state's own ones wait until the fade is over.
void checkTransitions(S& s, int li) {
  LayerRun& l = s.layers[li];
  const LayerDef& def = s.controller->layers[li];
  auto tryList = [&](const std::vector<int>& list) {
    for (int ti : list) {
      const Transition& t = def.transitions[ti];
      // Stops an any-state transition whose conditions still hold from restarting its own target
      // frame after frame. Where self-transition is allowed, it still waits until the fade is
      // over.
      if (t.from < 0 && t.to == l.cur.state && (!t.canTransitionToSelf || l.fading)) continue;
      // Runs before this frame's advance, so the crossing tested is the one made in the previous
      // frame.
      if (t.hasExitTime && !exitReached(l.cur, t.exitTime)) continue;
      // A transition without conditions passes, so its exit time alone decides, or it fires at
      // once if it has none.
      bool ok = true;
      for (auto& c : t.conditions)
        if (!holds(s, c)) {
          ok = false;
          break;
        }
      if (!ok) continue;
      for (auto& c : t.conditions)  // a trigger is used up by the transition it fires
        if (s.controller->parameters[c.parameter].type == ParamType::Trigger)
          s.params[c.parameter] = 0;
      crossFade(s, l, t.to, t.duration);
      return true;
    }
    return false;
  };
  if (tryList(def.anyState)) return;
  if (!l.fading && l.cur.state >= 0) tryList(def.states[l.cur.state].transitions);
}

void advancePlay(const S& s, int li, Playing& p, float dt, float speed) {
  // The clock is left unwrapped, so exit times above 1 can be reached. For a 2 s clip at speed 1,
  // a step of 0.1 s adds 0.05.
  p.prev = p.time;
  p.prevFresh = p.fresh;
  const StateDef* st = stateDef(s, li, p.state);
  if (st) p.time += dt * stateRate(s, *st, speed);
}

// Adds a layer's clips this frame (fading side first) to s.entries.
void layerEntries(S& s, int li) {
  s.entries.clear();
  LayerRun& l = s.layers[li];
  // At 0.1 s into a 0.4 s fade, f is 0.25: the old state weighs 0.75 and the new one 0.25.
  float f = l.fading ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 1.0f;
  auto add = [&](const Playing& p, float weight) {
    const StateDef* st = stateDef(s, li, p.state);
    if (!st || weight <= 0) return;
    int clips[2];
    float weights[2];
    int n = stateClips(s, *st, clips, weights);
    bool loop = stateLoops(s, *st);
    // A looping state at 2.25 shows phase 0.25; one that does not loop holds its last moment from
    // 1 on.
    double phase = loop ? frac(p.time) : std::clamp(p.time, 0.0, 1.0);
    // The children of a blend get the same phase, not the same seconds, so clips of different
    // length stay in step.
    for (int i = 0; i < n; ++i) {
      const Clip& c = *s.controller->clips[clips[i]];
      s.entries.push_back(
          {clips[i], static_cast<float>(phase * c.length), weights[i] * weight, st->mirror});
    }
  };
  if (l.fading) add(l.src, 1 - f);
  add(l.cur, f);
}

void evaluate(S& s, Object& o) {
  const auto& c = *s.controller;
  const bool skinned = s.skeleton && !s.skeleton->names.empty();
  if (skinned) {
    // Rebuilt from the bind pose each time, so a joint that no clip moves does not keep last
    // frame's value.
    s.pose = s.skeleton->bindPose;
    s.acc.reset(s.skeleton->size());
  }
  s.props.clear();
  // Weight 0 marks a parameter no layer has written this frame. The sums need no clearing, because
  // the first write replaces them.
  std::fill(s.curveWeight.begin(), s.curveWeight.end(), 0.0f);
  for (size_t li = 0; li < s.layers.size(); ++li) {
    LayerRun& l = s.layers[li];
    const float weight = li == 0 ? 1.0f : l.weight;
    if (weight <= 0) continue;
    layerEntries(s, static_cast<int>(li));
    if (s.entries.empty()) continue;
    const LayerDef& def = c.layers[li];
    const bool additive = def.blending == LayerBlending::Additive;
    const float* mask = l.mask.empty() ? nullptr : l.mask.data();

    if (skinned) {
      // Layer 0 uses the reset above; a higher layer must start empty, or the clips of the layers
      // below would be counted again.
      if (li > 0) s.acc.reset(s.skeleton->size());
      for (auto& e : s.entries) {
        const ClipBinding& b = s.bindings[e.clip];
        accumulateClip(*c.clips[e.clip], e.mirror ? b.mirrorJoints : b.joints, e.seconds, e.weight,
                       e.mirror, additive, mask, s.acc);
      }
      applyLayer(s.pose, s.acc, weight, mask, additive);
    }

    // Curves: averaged within the layer, then laid over the layers below by its weight.
    for (int p : s.curveDriven) s.layerCurve[p] = 0, s.layerCurveW[p] = 0;
    bool anyCurve = false;
    for (auto& e : s.entries) {
      const Clip& clip = *c.clips[e.clip];
      const ClipBinding& b = s.bindings[e.clip];
      for (size_t k = 0; k < clip.curves.size(); ++k) {
        int p = b.curveParams[k];
        if (p < 0) continue;
        s.layerCurve[p] += clip.curves[k].sample(e.seconds) * e.weight;
        s.layerCurveW[p] += e.weight;
        anyCurve = true;
      }
    }
    if (anyCurve)
      for (int p : s.curveDriven) {
        // The layer has no curve for this parameter, so the value from below stands.
        if (s.layerCurveW[p] <= 0) continue;
        // Divided by the weight of the clips that have the curve, so the others do not pull it
        // towards 0: 0.8 at weight 0.25 sums to 0.2 and still yields 0.8.
        float v = s.layerCurve[p] / s.layerCurveW[p];
        // The first layer to write a parameter sets it outright, whatever its weight. A later one
        // moves it: 1 below and 0 above at weight 0.25 give 0.75.
        if (s.curveWeight[p] <= 0)
          s.curveSum[p] = v, s.curveWeight[p] = 1;
        else
          s.curveSum[p] += (v - s.curveSum[p]) * weight;
      }

    // Property tracks, the same way.
    size_t layerStart = s.props.size();
    for (auto& e : s.entries) {
      const Clip& clip = *c.clips[e.clip];
      if (clip.properties.empty()) continue;
      ClipBinding& b = s.bindings[e.clip];
      // Targets are looked up once and reused until buildBindings clears them.
      if (!b.propsResolved) {
        b.props = bindPropertyTracks(o, clip);
        b.propsResolved = true;
      }
      for (size_t k = 0; k < clip.properties.size(); ++k) {
        Object* target = b.props.objects[k].get();
        const PropertyKind* kind = b.props.kinds[k];
        // Tracks whose object or property kind is not there are passed over.
        if (!target || !kind) continue;
        float v[4] = {0, 0, 0, 0};
        clip.properties[k].sample(e.seconds, kind->stepped, v);
        PropValue* slot = nullptr;
        for (size_t q = 0; q < s.props.size(); ++q)
          if (s.props[q].object == target && s.props[q].kind == kind) slot = &s.props[q];
        if (!slot) {
          s.props.push_back({target, kind, {v[0], v[1], v[2], v[3]}, e.weight});
          continue;
        }
        // Within this layer: weighted average; over a lower layer: blend by the layer weight.
        bool sameLayer = static_cast<size_t>(slot - s.props.data()) >= layerStart;
        float t = sameLayer ? e.weight / (slot->weight + e.weight) : weight;
        for (int n = 0; n < kind->components; ++n) slot->v[n] += (v[n] - slot->v[n]) * t;
        slot->weight = sameLayer ? slot->weight + e.weight : e.weight;
      }
    }
  }
  // Written after the last layer, so the blend weights read for the layers do not shift halfway
  // through the evaluation.
  for (int p : s.curveDriven)
    if (s.curveWeight[p] > 0) s.params[p] = s.curveSum[p];
  for (auto& pv : s.props) pv.kind->apply(*pv.object, pv.v);
  if (skinned) {
    modelSpace(*s.skeleton, s.pose, s.model);
    // Both are rigid-with-scale matrices (last row 0 0 0 1): a 3x4 product is enough.
    s.world.resize(s.model.size());
    // Read after the properties are applied, so a track that moves this object already counts for
    // the joints.
    const glm::mat4 w = o.worldMatrix();
    const glm::vec3 c0(w[0]), c1(w[1]), c2(w[2]), t(w[3]);
    for (size_t j = 0; j < s.model.size(); ++j) {
      const glm::mat4& m = s.model[j];
      glm::mat4& out = s.world[j];
      // Columns 0 to 2 are directions with w = 0 and take no translation; column 3 is the joint's
      // origin with w = 1 and does.
      for (int k = 0; k < 4; ++k) {
        glm::vec3 v = c0 * m[k].x + c1 * m[k].y + c2 * m[k].z;
        out[k] = k < 3 ? glm::vec4(v, 0) : glm::vec4(v + t, 1);
      }
    }
  }
}

}  // namespace

void Animator::advance(float dt) {
  S& s = *s_;
  if (!s.controller) return;
  auto keep = s.controller;  // an event may install another controller
  const uint64_t generation = s.generation;

  // Layers share the parameters, so a trigger used up on a lower layer is gone for those above it.
  for (size_t li = 0; li < s.layers.size(); ++li) checkTransitions(s, static_cast<int>(li));

  s.pending.clear();
  for (size_t li = 0; li < s.layers.size(); ++li) {
    LayerRun& l = s.layers[li];
    const int i = static_cast<int>(li);
    if (l.fading) {
      advancePlay(s, i, l.src, dt, speed);
      l.src.fresh = false;
      // Fades follow the animator's speed: at speed 2, a fade of 0.2 s is over in 0.1 s.
      l.fadeElapsed += dt * speed;
      if (l.fadeElapsed >= l.fadeDuration) l.fading = false;
    }
    Playing& p = l.cur;
    advancePlay(s, i, p, dt, speed);
    if (const StateDef* st = stateDef(s, i, p.state)) {
      int clip = eventClip(s, *st);
      if (clip >= 0)
        forEachEventPassed(*s.controller->clips[clip], p.prev, p.time, p.fresh, stateLoops(s, *st),
                           [&](const ClipEvent& e) {
                             // Queued and not fired here, because an operation may enter another
                             // state or replace the layers while l and p still refer to them.
                             s.pending.push_back({i, p.serial, clip, &e});
                           });
    }
    // Cleared after the event scan, which needs it to include events lying exactly at the entry
    // time.
    p.fresh = false;
  }

  // Events, in layer order. One that leaves its state (or reloads the controller) cancels the
  // rest of that state's events this frame.
  if (!s.pending.empty()) {
    // Fired from a local list, so a nested advance that refills s.pending cannot disturb the loop.
    std::vector<PendingEvent> fire;
    fire.swap(s.pending);
    for (auto& e : fire) {
      if (s.generation != generation || object().destroyed()) break;
      if (s.layers[e.layer].cur.serial != e.serial) continue;
      dispatch(s, object(), *keep->clips[e.clip], *e.event);
    }
    fire.clear();
    if (s.pending.empty()) s.pending.swap(fire);  // keep the buffer
  }
  // Tested again because an operation may have removed the controller or destroyed the object.
  if (!s.controller || object().destroyed()) return;
  // Comes after the events, so a state entered by one of them already shows in this frame's pose.
  evaluate(s, object());
}

// ---------------------------------------------------------------- BoneFollower

void BoneFollower::onAttach() { world().system<AnimationSystem>().enrol(this); }

void BoneFollower::LateFollow() {
  Animator* a = animator.get();
  if (!a) return;
  int j = a->jointIndex(joint);
  const auto& jw = a->jointWorld();
  // Covers an unknown joint and matrices not yet evaluated; the object then stays where it is.
  if (j < 0 || j >= static_cast<int>(jw.size())) return;
  const glm::mat4& m = jw[j];
  // The offset is in the joint's own space, so it turns and scales with the joint.
  object().setPosition(glm::vec3(m * glm::vec4(offset, 1)));
  // The axes are normalised to take out the scale, since quat_cast expects a pure rotation.
  glm::mat3 r(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
              glm::normalize(glm::vec3(m[2])));
  object().setRotation(glm::quat_cast(r));
}

}  // namespace eng
