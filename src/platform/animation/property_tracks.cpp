/*
 * Keeps one process-wide table of animatable properties by name and uses it to drive objects from
 * clips. Binding looks up each track's kind and target object once; applying then samples the
 * tracks at a given time and hands the numbers to the kind's function. A binding's lists run
 * parallel to the clip's properties, so it must be applied with the clip it was made from.
 */
#include "platform/animation/property_tracks.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/animation/clip.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace eng {

namespace {

std::map<std::string, std::unique_ptr<PropertyKind>, std::less<>>& table() {
  // The built-in kinds are added while the static is initialised, so they are present before the
  // first lookup or registration can touch the table.
  static std::map<std::string, std::unique_ptr<PropertyKind>, std::less<>> t = [] {
    std::map<std::string, std::unique_ptr<PropertyKind>, std::less<>> m;
    auto add = [&](const char* name, int n, bool stepped, auto fn) {
      m[name] = std::make_unique<PropertyKind>(PropertyKind{name, n, stepped, fn});
    };
    add("position", 3, false, [](Object& o, const float* v) {
      o.local().position = {v[0], v[1], v[2]};
    });
    add("rotation", 3, false, [](Object& o, const float* v) {
      o.local().rotation = fromEuler({v[0], v[1], v[2]});
    });
    add("scale", 3, false, [](Object& o, const float* v) { o.local().scale = {v[0], v[1], v[2]}; });
    add("active", 1, true, [](Object& o, const float* v) { o.setActive(v[0] >= 0.5f); });
    return m;
  }();
  return t;
}

std::mutex& tableMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void registerPropertyTrack(const std::string& name, int components,
                           std::function<void(Object&, const float*)> apply, bool stepped) {
  std::lock_guard lock(tableMutex());
  auto& slot = table()[name];
  // An existing kind is overwritten where it lies, so pointers already held in bindings see the
  // replacement.
  if (!slot) slot = std::make_unique<PropertyKind>();
  *slot = PropertyKind{name, components, stepped, std::move(apply)};
}

const PropertyKind* findPropertyTrack(std::string_view name) {
  std::lock_guard lock(tableMutex());
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second.get();
}

namespace {

// Goes down one name at a time: "A/B" finds A under the root, then B under A. Null as soon as a
// name has no match; among children of the same name the first one not destroyed wins.
Object* resolvePath(Object& root, const std::string& path) {
  Object* o = &root;
  size_t start = 0;
  while (o && start < path.size()) {
    size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    Object* next = nullptr;
    for (auto* ch : o->children())
      if (ch->name() == part && !ch->destroyed()) {
        next = ch;
        break;
      }
    o = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return o;
}

}  // namespace

PropertyBinding bindPropertyTracks(Object& root, const Clip& clip) {
  PropertyBinding b;
  for (auto& t : clip.properties) {
    const PropertyKind* kind = findPropertyTrack(t.property);
    Object* o = resolvePath(root, t.path);
    if (!kind) {
      log::error("{}: \"{}\" is not an animatable property", clip.file, t.property);
    } else if (kind->components != t.components) {
      log::error("{}: property \"{}\" takes {} numbers per key, not {}", clip.file, t.property,
                 kind->components, t.components);
      kind = nullptr;
    }
    if (!o) log::error("{}: \"{}\" has no object at \"{}\"", clip.file, root.name(), t.path);
    // A failed track still gets its entry, since applying pairs tracks and entries by index.
    b.objects.emplace_back(o);
    b.kinds.push_back(o ? kind : nullptr);
  }
  return b;
}

void applyPropertyTracks(const Clip& clip, const PropertyBinding& binding, float seconds) {
  for (size_t k = 0; k < clip.properties.size() && k < binding.kinds.size(); ++k) {
    Object* o = binding.objects[k].get();
    const PropertyKind* kind = binding.kinds[k];
    if (!o || !kind) continue;
    // Room for the largest kind, four numbers, whatever the track holds.
    float v[4] = {0, 0, 0, 0};
    clip.properties[k].sample(seconds, kind->stepped, v);
    kind->apply(*o, v);
  }
}

}  // namespace eng
