// Animator controllers: the data that an Animator plays. Parameters, layers with masks and
// weights, states (a clip or a 1D blend of clips) and the transitions between them. Hand-written
// under assets/animators/ ("NewBoxerAC 1" is assets/animators/NewBoxerAC 1.json) and checked
// when loaded; the clips they name are loaded with them.
//
// File format (JSON):
//   {
//     "parameters": [ { "name": "Attack", "type": "int" | "float" | "bool" | "trigger",
//                       "default": 0 | 0.5 | false,        // optional, 0 / false
//                       "keepOnReload": true } ],          // optional: survives a reload
//     "layers": [ {                                        // layer 0 is the base layer
//       "name": "Base", "weight": 1,                       // layer 0 always weighs 1
//       "blending": "override" | "additive",               // optional, override
//       "mask": { "joints": ["Spine1"], "children": true },  // optional: all joints
//       "default": "Idle",                                 // optional: the first state
//       "states": [ {
//         "name": "Idle", "clip": "Idle",                  // a clip under Clips/, or:
//         "blend": { "parameter": "Stances",               // a 1D blend tree (float parameter)
//                    "children": [ { "clip": "IdleA", "threshold": 0 }, ... ] },
//         "speed": 1, "speedParameter": "AnimSpeed",       // optional; rate = speed x parameter
//         "loop": true,                                    // optional: the clip's own flag
//         "mirror": false } ],                             // optional, see below
//       "transitions": [ {
//         "from": "Idle" | "Any State", "to": "Jab",
//         "conditions": [ { "parameter": "Attack", "mode": "Equals", "threshold": 1 } ],
//         "hasExitTime": false, "exitTime": 0.9,           // normalised state time
//         "duration": 0.1,                                 // cross-fade, seconds
//         "canTransitionToSelf": false } ] } ]
//   }
// Condition modes: If / IfNot (bool, trigger), Greater / Less (int, float), Equals / NotEquals
// (int). A mirrored state plays its clips reflected through the model's x = 0 plane, with the
// tracks of joints named ...Left... / ...Right... (also _L / _R, .L / .R) swapped; this assumes
// the rig's twin joints have mirror-image rest frames, as the baked fighters do.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace eng {

enum class ParamType { Float, Int, Bool, Trigger };

struct ParameterDef {
  std::string name;
  ParamType type = ParamType::Float;
  float defaultValue = 0;  // bools and triggers: 0 or 1
  bool keepOnReload = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct Condition {
  int parameter = -1;  // index into AnimatorController::parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct Transition {
  int from = -1;  // state index in the layer; -1 is "Any State"
  int to = 0;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // in passes of the source state
  float duration = 0;  // seconds
  bool canTransitionToSelf = false;
};

struct BlendChild {
  int clip = -1;  // index into AnimatorController::clips
  float threshold = 0;
};

struct StateDef {
  std::string name;
  int clip = -1;                  // -1 for a blend tree (or an empty state)
  std::vector<BlendChild> blend;  // sorted by threshold
  int blendParameter = -1;
  float speed = 1;
  int speedParameter = -1;  // float parameter that multiplies the speed
  int loop = -1;            // -1 the clip's flag, else 0 or 1
  bool mirror = false;
  std::vector<int> transitions;  // indices into LayerDef::transitions leaving this state
};

enum class LayerBlending { Override, Additive };

struct LayerDef {
  std::string name;
  float weight = 1;
  LayerBlending blending = LayerBlending::Override;
  std::vector<std::string> mask;  // empty: every joint
  bool maskChildren = true;       // the mask includes the joints below those named
  int defaultState = 0;
  std::vector<StateDef> states;
  std::vector<Transition> transitions;
  std::vector<int> anyState;  // transitions from "Any State", in file order
  int findState(std::string_view name) const;
};

struct AnimatorController {
  std::string name;
  std::string file;
  std::vector<ParameterDef> parameters;
  std::vector<LayerDef> layers;
  std::vector<std::shared_ptr<const Clip>> clips;  // every clip the states use, once each
  int findParameter(std::string_view name) const;
};

// Parses a controller; `clip` finds a clip by name and returns null when it is missing.
// Throws DataError naming the file and the field ("layers[1].transitions[0].to").
std::shared_ptr<AnimatorController> parseController(
    std::string_view json, const std::string& file,
    const std::function<std::shared_ptr<const Clip>(const std::string&)>& clip);

}  // namespace eng
