// The named object properties that clips may animate ("position", "fillAmount"), so that an
// interface module can make its widgets animatable without the animation module knowing it.
// Built in: "position", "scale" (local, 3 numbers), "rotation" (local Euler degrees, 3) and
// "active" (1, stepped: 0.5 and above shows the object).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace eng {

struct Clip;

struct PropertyKind {
  std::string name;
  int components = 1;    // numbers per key, 1..4
  bool stepped = false;  // holds each key until the next instead of interpolating
  std::function<void(Object&, const float* values)> apply;
};

// Registers or replaces a property kind. Call before the clips that use it are played
// (a scene build or a module's set-up); a clip that names an unknown property logs an error
// when it is first played and leaves that track out.
void registerPropertyTrack(const std::string& name, int components,
                           std::function<void(Object&, const float* values)> apply,
                           bool stepped = false);
// Null when no such kind is registered. The pointer stays valid for the life of the program
// (replacing a kind updates it in place).
const PropertyKind* findPropertyTrack(std::string_view name);

// A clip's property tracks bound to what they drive: per track the object (path "" is `root`,
// "A/B" walks children by name) and the kind, null where the track cannot be bound (logged).
struct PropertyBinding {
  std::vector<ObjectRef> objects;
  std::vector<const PropertyKind*> kinds;
};
PropertyBinding bindPropertyTracks(Object& root, const Clip& clip);
// Writes every bound track of the clip sampled at `seconds`.
void applyPropertyTracks(const Clip& clip, const PropertyBinding& binding, float seconds);

}  // namespace eng
